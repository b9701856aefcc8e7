#pragma once

#include "shell/qml_singleton.h"

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>

namespace ovelin {

// Opens the buy sheet from any view: the plan cards, and the subscription cards for a
// renewal or a traffic reset.
class BuySheets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static BuySheets* instance();
    static BuySheets* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // `plan` as planToVariant writes it; `price` in fen. With `showResetPrice` the sheet
    // sells only the traffic reset. Returns at once; nothing comes back to the caller.
    Q_INVOKABLE void showBuySheet(QQuickItem* context, const QVariantMap& plan, qint64 price,
                                  const QString& periodKey, bool showResetPrice = false);

private:
    BuySheets() = default;
};

} // namespace ovelin
