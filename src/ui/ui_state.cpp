#include "ui_state.h"

#include <QJSEngine>
#include <QQmlEngine>

UiState* UiState::instance() {
    static UiState* self = new UiState;  // lives as long as the process
    return self;
}

UiState* UiState::create(QQmlEngine*, QJSEngine*) {
    UiState* s = instance();
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

QString UiState::ui_text(const QString& key, const QString&) const { return key; }
