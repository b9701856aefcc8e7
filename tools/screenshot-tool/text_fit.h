#pragma once

// Finds texts that do not fit: every visible Text of a window whose `truncated` is true,
// except user data, which may elide (a FlagText, or a Text that declares
// `property bool elidesUserData: true`). Actions and figures must show whole.

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace ovelin::textfit {

inline bool shown(const QQuickItem* item) {
    if (!item->isVisible())
        return false;
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (i->opacity() <= 0.01)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

inline bool isUserData(const QQuickItem* item) {
    if (item->property("elidesUserData").toBool())
        return true;
    for (const QMetaObject* m = item->metaObject(); m; m = m->superClass()) {
        if (QByteArray(m->className()).startsWith("FlagText_QMLTYPE"))
            return true;
    }
    return false;
}

// One line per cut text: its words, and the object names of the item and its ancestors.
inline QStringList truncatedTexts(QQuickWindow* window) {
    QStringList found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && item->property("truncated").toBool() && shown(item) &&
            !isUserData(item)) {
            QStringList path;
            for (QQuickItem* i = item; i; i = i->parentItem()) {
                if (!i->objectName().isEmpty())
                    path.prepend(i->objectName());
            }
            found << QStringLiteral("\"%1\" (%2, %3 px wide, in %4)")
                         .arg(item->property("text").toString().left(80),
                              QString::fromLatin1(item->metaObject()->className()))
                         .arg(item->width())
                         .arg(path.join(QLatin1Char('/')));
        }
        const auto children = item->childItems();
        for (QQuickItem* child : children)
            walk(child);
    };
    walk(window->contentItem());
    return found;
}

} // namespace ovelin::textfit
