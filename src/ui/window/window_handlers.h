// Handlers and timer bodies of the main window itself: toasts, the window
// title, back/forward input, closing, sound and theme settings.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "ui/window/app_window.h"
#include "app/handler_context.h"

class QEvent;

namespace pm {

// Shows a toast ("success", "error", "info" or "warning") for 4.2 s after
// the latest call; the text is translated first.
void show_toast(AppWindow& window, const std::string& text, const std::string& kind);

// A copy a screen asks for: the text as given on the clipboard, and the toast that says it is there (`confirmation`) or
// that it is not.
void copy_text_for_user(AppWindow& window, const std::string& text,
                        const std::string& confirmation = "Texte copié : collez-le avec Ctrl+V.");

// The window-title text of a running job: "42 % – Référencement (en pause) –
// Pivomark"; empty when no job runs.
std::string window_title_for_job(bool running, int progress, const std::string& kind, bool paused,
                                 int failed_step_requests, const std::string& brand);
// Body of the 700 ms title timer.
void update_window_title(AppWindow& window);

// Back/forward from the mouse's side buttons; returns true when the event
// was taken.
class WindowEventHook : public QObject {
public:
    WindowEventHook(AppWindow& window, HandlerContext ctx);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WeakWindow window_;
    HandlerContext ctx_;
};
// -1 for the mouse's back button, +1 for its forward button, else 0.
int navigation_step(Qt::MouseButton button);
int navigation_step_for_event(QEvent* event);

// The close request: keeps the side menu's state in the preferences.
// Returns false when the window must stay open.
bool on_close_requested(AppWindow& window);

// Settings handlers.
void on_volume_changed(AppWindow& window, double volume);
void on_sound_toggled(AppWindow& window);
void set_dark_theme(AppWindow& window, bool on);
void set_compact_mode(AppWindow& window, bool on);
void set_notifications(AppWindow& window, bool on);
void change_language(AppWindow& window, const HandlerContext& ctx, const std::string& code);
// The UI language switched to `code` on screen, however it came (the
// settings, the preferences synced from the service): direction and brand,
// every kept text rebuilt, and the page shown opened again so that its
// texts are written in the new language. Returns the language set.
std::string show_ui_language(AppWindow& window, const HandlerContext& ctx, const std::string& code);

// Announces a newer version found by the update check.
void show_update_available(AppWindow& window, const std::string& version);

// Applies a language code to the UI state: language text, reading direction
// and brand names.
void apply_ui_language(UiState& ui, const std::string& code);

// Saves the current preferences.
void save_current_prefs();

// Conversions at the UI boundary.
inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
inline QStringList qs_list(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) list.append(qs(text));
    return list;
}

}  // namespace pm
