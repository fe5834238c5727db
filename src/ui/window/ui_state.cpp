#include "ui/window/ui_state.h"

#include <QHash>
#include <QQmlEngine>
#include <algorithm>
#include <array>
#include <memory>

#include "chat/chat.h"
#include "text/ui_messages.h"
#include "ui/window/qml_singleton.h"

UiState* UiState::instance() {
    static UiState* self = new UiState;  // lives as long as the process
    return self;
}

const UiState& UiState::pristine() {
    static const UiState* defaults = new UiState;
    return *defaults;
}

UiState* UiState::create(QQmlEngine*, QJSEngine*) { return pm::cpp_owned_singleton(instance()); }

QString UiState::support_phone() const {
    return QString::fromUtf8(pm::SUPPORT_PHONE.data(), static_cast<qsizetype>(pm::SUPPORT_PHONE.size()));
}

QString UiState::ui_text(const QString& key, const QString& lang) const {
    // French is the key itself. Another language's texts are converted on
    // that language's first use, one column of the catalogue only; the UI
    // thread is the only reader.
    static std::array<std::unique_ptr<const QHash<QString, QString>>, pm::UI_MESSAGE_LANGS.size()> columns;
    const QByteArray code = lang.toUtf8();
    const auto found = std::find(pm::UI_MESSAGE_LANGS.begin() + 1, pm::UI_MESSAGE_LANGS.end(),
                                 std::string_view(code.constData(), static_cast<size_t>(code.size())));
    if (found == pm::UI_MESSAGE_LANGS.end()) return key;
    const auto column = static_cast<size_t>(found - pm::UI_MESSAGE_LANGS.begin());
    if (!columns[column]) {
        auto texts = std::make_unique<QHash<QString, QString>>();
        for (const auto& [k, text] : pm::load_ui_message_column(column))
            texts->insert(QString::fromStdString(k), QString::fromStdString(text));
        columns[column] = std::move(texts);
    }
    return columns[column]->value(key, key);
}
