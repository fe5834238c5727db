#include "ui/chat/teaser_results.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "ui/chat/assistant_results.h"
#include "chat/chat_actions.h"
#include "chat/chat_teaser.h"
#include "text/translate.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

struct TeaserSlot {
    QPointer<QTimer> timer;  // held from the first entry until the reset
    bool started = false;
    bool suppressed = false;
};

TeaserSlot& teaser_slot() {
    static TeaserSlot slot;
    return slot;
}

bool user_has_asked(const ChatState& chat) {
    return std::any_of(chat.messages.begin(), chat.messages.end(),
                       [](const ChatMessage& m) { return m.role == "user"; });
}

}  // namespace

void start_chat_teaser_timer(AppWindow& window) {
    TeaserSlot& slot = teaser_slot();
    if (slot.started || slot.suppressed || chat_state().presented) return;
    slot.started = true;
    auto* timer = new QTimer(&window);
    timer->setSingleShot(true);
    timer->setInterval(CHAT_TEASER_DELAY_MS);
    QObject::connect(timer, &QTimer::timeout, timer, [weak = WeakWindow(&window)]() {
        if (AppWindow* w = weak.data()) show_chat_teaser(*w);
    });
    timer->start();
    slot.timer = timer;
}

void suppress_chat_teaser() { teaser_slot().suppressed = true; }

void show_teaser_text(AppWindow& window, std::string_view french) {
    const QString shown = qs(translate(french));
    window.ui().set_assistant_teaser(shown);
    keep_language_rebuild("chat-teaser", [french = std::string(french), shown](AppWindow& w) {
        if (w.ui().assistant_teaser() == shown) show_teaser_text(w, french);
    });
}

void reset_chat_teaser() {
    TeaserSlot& slot = teaser_slot();
    delete slot.timer.data();
    slot = TeaserSlot{};
}

void show_chat_teaser(AppWindow& window) {
    UiState& ui = window.ui();
    // Shown or not, the teaser has had its time in this sign-in.
    chat_state().presented = true;
    if (user_has_asked(chat_state()) || ui.assistant_open()) return;
    if (ui.app_state() != QLatin1String("app") || chat_teaser_page_busy(ss(ui.current_page()))) return;
    const std::string_view word = chat_page_word(ss(ui.current_page()), ss(ui.current_subpage()));
    show_teaser_text(window, chat_teaser_text(word));
    // Emptied when it fires, even after a question or the panel emptied or
    // replaced the text earlier.
    QTimer::singleShot(CHAT_TEASER_SHOWN_MS, &window, [weak = WeakWindow(&window)]() {
        if (AppWindow* w = weak.data()) w->ui().set_assistant_teaser(QString());
    });
}

}  // namespace pm
