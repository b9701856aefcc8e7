/*
 * Fills the fake panel's wallet with the demo data and works out deposit bonuses. seed first
 * empties what earlier use left behind, then gives the demo account figures that agree with one
 * another. Money is counted in whole fen.
 */
#include "wallet_state.h"

#include "demo_data.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

void WalletState::seed(int demoAccountId, qint64 now) {
    invites.clear();
    withdrawClose = false;
    withdrawMethods = Json::array({"支付宝", "USDT"});
    transferMinFen = 100;
    withdrawals = Json::array();
    transfers = Json::array();
    redeemed.clear();
    // The demo account used GIFT-USED before.
    redeemed[demoAccountId].insert(QStringLiteral("GIFT-USED"));

    Invite& demo = invites[demoAccountId];
    demo.invitedUsers = 3;
    demo.totalFen = 12345;
    demo.confirmingFen = 600;
    demo.ratePercent = 20;
    demo.codes = Json::array({{{"id", 1},
                               {"user_id", demoAccountId},
                               {"code", kDemoInviteCode.toStdString()},
                               {"status", 0},
                               {"pv", 12},
                               {"created_at", now - 40 * 86400},
                               {"updated_at", now - 40 * 86400}}});
    // The three amounts add up to totalFen, 12345, and each is 20 % of its order: 1234 of 6170.
    const qint64 amounts[] = {1234, 3000, 8111};
    for (int i = 0; i < 3; ++i) {
        demo.records.push_back({{"id", i + 1},
                                {"order_amount", amounts[i] * 5},
                                {"get_amount", amounts[i]},
                                {"created_at", now - (i + 1) * 7 * 86400 - i * 3671}});
    }
}

qint64 depositBonus(qint64 fen) {
    // The higher step is tested first, and division drops fractions: 50000 earns 5000, 49999 earns
    // 2499, 9999 nothing.
    if (fen >= 50000)
        return fen / 10;
    if (fen >= 10000)
        return fen / 20;
    return 0;
}

} // namespace fakepanel
