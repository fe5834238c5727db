// Text properties of UiState whose default is a UI message.
#pragma once

#include <QMetaObject>
#include <QString>
#include <optional>

// A text that shows the UI message `french` in the current catalogue
// language until the hand-written code writes it; from then on it keeps what
// was written, until it is reset.
#define PM_DEFAULT_TEXT(name, french)                                                        \
    Q_PROPERTY(QString name READ name WRITE set_##name RESET reset_##name NOTIFY name##_changed) \
public:                                                                                      \
    QString name() const { return m_##name ? *m_##name : ui_text(QStringLiteral(french), m_ui_lang); } \
    void set_##name(const QString& v) {                                                      \
        if (m_##name && *m_##name == v) return;                                              \
        m_##name = v;                                                                        \
        emit name##_changed();                                                               \
    }                                                                                        \
    void reset_##name() {                                                                    \
        if (!m_##name) return;                                                               \
        m_##name.reset();                                                                    \
        emit name##_changed();                                                               \
    }                                                                                        \
    Q_SIGNAL void name##_changed();                                                          \
                                                                                             \
private:                                                                                     \
    std::optional<QString> m_##name;                                                         \
    QMetaObject::Connection m_##name##_follows_lang =                                        \
        connect(this, &UiState::ui_lang_changed, this, [this] {                              \
            if (!m_##name) emit name##_changed();                                            \
        });
