// The assistant's teaser bubble on the UI thread: one 25 s timer per
// sign-in, kept in a single slot until the session is reset, whose body
// shows the page's teaser for 12 s unless the user is busy or already
// talked to the assistant.
#pragma once

#include <string_view>

#include "ui/window/app_window.h"

namespace pm {

// Entering the app: starts the 25 s timer unless one was started since the
// last session reset, the panel was opened or the teaser had its time in
// this sign-in, or the teaser was suppressed.
void start_chat_teaser_timer(AppWindow& window);

// A start-up page given on the command line: no teaser timer is started
// again until the next session reset; one already running still fires.
void suppress_chat_teaser();

// The teaser bubble shows `french` in the UI language, and in the new one
// after a change of language while it still shows.
void show_teaser_text(AppWindow& window, std::string_view french);

// The session reset: the timer stopped and the slot emptied, the
// suppression lifted, so the next sign-in offers the teaser again.
void reset_chat_teaser();

// The 25 s timer's body. Skipped when the conversation holds a question
// of the user, the panel is open, the window is not in the app, the page is
// a busy one or the teaser was suppressed; otherwise the page's text,
// translated, for 12 s.
void show_chat_teaser(AppWindow& window);

}  // namespace pm
