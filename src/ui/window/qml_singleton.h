// The QML singletons the C++ side owns (UiState, AnimationClock): each is
// one instance made on first use and never destroyed, so that a late reader
// never meets a dead object, and QML is handed that same instance.
#pragma once

#include <QJSEngine>

namespace pm {

// The instance for a singleton's create(), marked as owned by C++ so that
// the QML engine never deletes it.
template <class T>
T* cpp_owned_singleton(T* instance) {
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

}  // namespace pm
