/*
 * Builds a modal sheet and its content from QML, joins the two and returns a promise for the
 * sheet's result. Both objects are created in two stages, so that parent and properties can be set
 * before creation completes. If building fails, the caller gets an already resolved promise and
 * its handler still runs; without an engine it gets a plain undefined value.
 */
#include "shell/components/bottom_sheets.h"

#include "shell/app_logger.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace ovelin {

namespace {

const QUrl kSheetUrl(QStringLiteral("qrc:/Ovelin/AppBottomSheet.qml"));

QJSValue settled(QJSEngine* engine) {
    return engine->evaluate(QStringLiteral("Promise.resolve(undefined)"));
}

// The builder as a component: the caller's Component, or one loaded from a URL that is
// resolved against the calling view.
QQmlComponent* contentComponent(QQmlEngine* engine, QQuickItem* context, const QJSValue& builder,
                                std::unique_ptr<QQmlComponent>& owned) {
    // The caller's component is only borrowed; one made from a URL is held by `owned`, which must
    // outlive the returned pointer.
    if (auto* component = qobject_cast<QQmlComponent*>(builder.toQObject()))
        return component;
    QUrl url(builder.toString());
    if (const QQmlContext* ctx = qmlContext(context))
        url = ctx->resolvedUrl(url);
    owned = std::make_unique<QQmlComponent>(engine, url);
    return owned.get();
}

} // namespace

BottomSheets* BottomSheets::instance() {
    static BottomSheets* sheets = new BottomSheets;
    return sheets;
}

QJSValue BottomSheets::showAppBottomSheet(QQuickItem* context, const QJSValue& builder,
                                          const QVariantMap& properties) {
    QQmlEngine* engine = context ? qmlEngine(context) : nullptr;
    if (!engine)
        return {};
    std::unique_ptr<QQmlComponent> owned;
    QQmlComponent* component = contentComponent(engine, context, builder, owned);
    QQmlComponent sheetComponent(engine, kSheetUrl);
    QObject* sheet = sheetComponent.beginCreate(qmlContext(context));
    // Nothing waits for loading here, so a component that is still loading is treated as a failure
    // too.
    if (!sheet || !component->isReady()) {
        appLogger.w(QStringLiteral("[Sheet] cannot build the sheet: ") + component->errorString() +
                    sheetComponent.errorString());
        delete sheet;
        return settled(engine);
    }
    sheet->setParent(context);
    sheetComponent.completeCreate();

    // A Component written inside a QML file keeps the context it was declared in, so its ids stay
    // reachable; one loaded from a URL has none and uses the root context.
    QQmlContext* creation =
        component->creationContext() ? component->creationContext() : engine->rootContext();
    QObject* content = component->beginCreate(creation);
    if (!content) {
        appLogger.w(QStringLiteral("[Sheet] cannot build the content: ") +
                    component->errorString());
        delete sheet;
        return settled(engine);
    }
    component->setInitialProperties(content, properties);
    // The check avoids adding a dynamic property to content that does not declare `sheet`.
    if (content->metaObject()->indexOfProperty("sheet") >= 0)
        content->setProperty("sheet", QVariant::fromValue(sheet));
    component->completeCreate();
    // The content lives and dies with its sheet.
    content->setParent(sheet);
    sheet->setProperty("content", QVariant::fromValue(content));
    // The string form is needed because `finished` is declared in QML. Deletion is deferred, so
    // the promise's own handler for the same signal can still run.
    connect(sheet, SIGNAL(finished(QVariant)), sheet, SLOT(deleteLater()));

    QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
    // `resolve` is connected before `open()`, so a sheet that finishes at once still settles the
    // promise.
    QJSValue open = engine->evaluate(
        QStringLiteral("(function (sheet) { return new Promise(function (resolve) {"
                       " sheet.finished.connect(resolve); sheet.open(); }); })"));
    return open.call({engine->newQObject(sheet)});
}

} // namespace ovelin
