#include "window_interface.h"

#include <QJSEngine>

OverlayState* OverlayState::instance() {
    static OverlayState* self = new OverlayState;  // lives as long as the process
    return self;
}

OverlayState* OverlayState::create(QQmlEngine*, QJSEngine*) {
    OverlayState* s = instance();
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}
