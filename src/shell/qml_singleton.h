#pragma once

#include <QJSEngine>
#include <QtQml/qqmlregistration.h>

#include <type_traits>

class QQmlEngine;

namespace ovelin {

// The instance a QML_SINGLETON's static `create` hands to an engine: the process-wide
// object, which C++ keeps owning, so that every engine (client, tests, screenshot tool)
// sees the same state and none deletes it when it goes.
template <typename T> T* qmlSingleton(T* instance) {
    // Qt builds a fresh object per engine instead of calling `create` when the type can
    // be default-constructed, so a singleton's constructor must stay out of its reach.
    static_assert(!std::is_default_constructible_v<T>,
                  "a QML singleton must not be default-constructible");
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

} // namespace ovelin
