#pragma once

#include "shell/qml_singleton.h"

#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QVariantMap>

namespace ovelin {

// Opens modal bottom sheets in the shared sheet look (AppBottomSheet.qml).
//
//   BottomSheets.showAppBottomSheet(item, Qt.resolvedUrl("BuySheet.qml"), { plan: plan })
//       .then(function (result) { … })
//
// `builder` is a Component or the URL of a QML file; its root gets `properties` and, when
// it declares `property AppBottomSheet sheet`, the sheet itself, whose `dismiss(result)` closes it.
// The returned Promise settles with that result, or undefined when the sheet was tapped
// away, dragged down or closed with Escape.
class BottomSheets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static BottomSheets* instance();
    static BottomSheets* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    Q_INVOKABLE QJSValue showAppBottomSheet(QQuickItem* context, const QJSValue& builder,
                                            const QVariantMap& properties = {});

private:
    BottomSheets() = default;
};

} // namespace ovelin
