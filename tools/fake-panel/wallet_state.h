#pragma once

#include "panel_switches.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace fakepanel {

struct Account;

// The money outside orders: deposit bonuses, gift cards, invitation codes, commission
// records, withdrawal requests and commission transfers.
class WalletState {
public:
    struct Invite {
        nlohmann::ordered_json codes = nlohmann::ordered_json::array();
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        int invitedUsers = 0;
        qint64 totalFen = 0;
        qint64 confirmingFen = 0;
        int ratePercent = 0;
    };

    // The demo account: three invited users, one code, three commission records.
    void seed(int demoAccountId, qint64 now);
    Invite& inviteOf(int accountId) { return invites[accountId]; }

    std::map<int, Invite> invites;
    // "user/comm/config": withdrawal switched off, and the methods offered.
    bool withdrawClose = false;
    nlohmann::ordered_json withdrawMethods = nlohmann::ordered_json::array({"支付宝", "USDT"});
    // The smallest commission transfer, in fen (the panel's "transfer_min").
    qint64 transferMinFen = 100;
    // {account_id, withdraw_method, withdraw_account, amount} per withdrawal ticket.
    nlohmann::ordered_json withdrawals = nlohmann::ordered_json::array();
    // {account_id, transfer_amount} per transfer.
    nlohmann::ordered_json transfers = nlohmann::ordered_json::array();
    // Gift-card codes each account has redeemed.
    std::map<int, std::set<QString>> redeemed;
};

class PanelState;
class PanelServer;
struct Call;
struct Reply;

// "user/order/save" with the period "deposit": an order of `deposit_amount` fen with its
// bonus. Paying it credits deposit plus bonus (settleDeposit).
Reply saveDeposit(PanelState& state, const Call& call, Account& account);
void settleDeposit(PanelState& state, int accountId, const nlohmann::ordered_json& order);

// The bonus a deposit of `fen` earns: 5 % from 100 yuan, 10 % from 500 yuan.
qint64 depositBonus(qint64 fen);

} // namespace fakepanel
