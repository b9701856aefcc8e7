#pragma once

#include "panel/models/user_subscribe.h"

#include <QString>

namespace ovelin::tool {

// The texts of the home page's subscription card, now.
struct SubscriptionCardTexts {
    QString planName;
    QString used;
    QString total;
    QString expireText;
    QString badge;
    int percent = 0;
};
SubscriptionCardTexts subscriptionCardTexts(const SubscribeData& sub);

} // namespace ovelin::tool
