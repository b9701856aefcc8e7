#pragma once

#include "commerce/deposit_sheet_state.h"
#include "commerce/invite_page_state.h"

#include <QVariantMap>

// The deposit and invitation screens' controllers as views' tests and screenshot scenes
// hand them in: they show what `show` gives them and ask no panel. The gift-card page and
// the commission sheets ask nothing before a tap, so they run on their real controllers.
namespace ovelin {

// Registers DepositStandIn and InviteStandIn in the module "OvelinStandIns" 1.0.
void registerWalletStandIns();

class DepositStandIn : public DepositSheetState {
    Q_OBJECT
public:
    using DepositSheetState::DepositSheetState;
    // amountText; for step 2: tradeNo, order (an order detail object), methods, methodId.
    Q_INVOKABLE void show(const QVariantMap& state);
};

class InviteStandIn : public InvitePageState {
    Q_OBJECT
public:
    using InvitePageState::InvitePageState;
    // stat, codes, details, config (the panel's data of the three reads), loading, error.
    Q_INVOKABLE void show(const QVariantMap& state);
    void load() override {}
    void generateCode() override {}
};

} // namespace ovelin
