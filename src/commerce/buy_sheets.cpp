/*
 * Opens the buy sheet by handing its QML page and start values to the shared bottom sheet host,
 * under the property names given as map keys.
 */
#include "commerce/buy_sheets.h"

#include "shell/components/bottom_sheets.h"

namespace ovelin {

BuySheets* BuySheets::instance() {
    // Created on first use; later calls return the same object.
    static BuySheets* sheets = new BuySheets;
    return sheets;
}

void BuySheets::showBuySheet(QQuickItem* context, const QVariantMap& plan, qint64 price,
                             const QString& periodKey, bool showResetPrice) {
    BottomSheets::instance()->showAppBottomSheet(
        context, QJSValue(QStringLiteral("qrc:/Ovelin/BuySheet.qml")),
        {{QStringLiteral("plan"), plan},
         {QStringLiteral("price"), price},
         {QStringLiteral("periodKey"), periodKey},
         {QStringLiteral("showResetPrice"), showResetPrice}});
}

} // namespace ovelin
