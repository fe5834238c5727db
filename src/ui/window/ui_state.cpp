#include "ui/window/ui_state.h"

#include <QHash>
#include <QQmlEngine>
#include <array>

#include "text/ui_messages.h"
#include "ui/window/qml_singleton.h"

UiState* UiState::instance() {
    static UiState* self = new UiState;  // lives as long as the process
    return self;
}

UiState* UiState::create(QQmlEngine*, QJSEngine*) { return pm::cpp_owned_singleton(instance()); }

QString UiState::ui_text(const QString& key, const QString& lang) const {
    // Converted once on first use; the UI thread is the only reader.
    static const auto* catalogue = [] {
        auto* map = new QHash<QString, std::array<QString, 8>>;
        for (const auto& [k, texts] : pm::load_ui_messages()) {
            std::array<QString, 8> row;
            for (size_t i = 0; i < 8; ++i) row[i] = QString::fromStdString(texts[i]);
            map->insert(QString::fromStdString(k), row);
        }
        return map;
    }();
    auto it = catalogue->constFind(key);
    if (it == catalogue->constEnd()) return key;
    for (size_t i = 0; i < pm::UI_MESSAGE_LANGS.size(); ++i) {
        if (lang.toUtf8().constData() == pm::UI_MESSAGE_LANGS[i]) {
            const QString& text = (*it)[i];
            return text.isEmpty() ? (*it)[0].isEmpty() ? key : (*it)[0] : text;
        }
    }
    return (*it)[0].isEmpty() ? key : (*it)[0];
}
