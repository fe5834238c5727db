// The window's side of the desktop integration: deep links handed over by
// another instance, the start-at-login switch, the background music's
// state and desktop notifications.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// A message of the single-instance socket, on the listener thread: a page
// it names is posted to the UI thread, which brings the window forward and
// opens the page when signed in, or keeps it for after the sign-in.
void on_deep_link_message(const HandlerContext& ctx, WeakWindow window, std::string_view bytes);

// Start-up's listener step: the primary instance listens for deep links;
// another one logs that it does not.
void listen_for_deep_links(AppWindow& window, const HandlerContext& ctx);

// Start-up's desktop settings, once the preferences are on the window: the
// start-at-login flags, and the volume sent to the audio thread.
void apply_desktop_prefs(AppWindow& window);

// The start-at-login switch: writes or deletes the autostart entry, says
// how it went in a toast and shows the state found on disk.
void set_autostart(AppWindow& window, const HandlerContext& ctx, bool on);

// True when the background music should play: a job runs, is not finished
// nor paused, and the sound is on.
bool music_should_play(bool job_running, bool job_finished, bool job_paused, bool muted);
// Sends Music on or off after the window's job and sound state.
void update_music(AppWindow& window);

// Puts the text on the system clipboard without its NUL characters (a
// program that pastes reads up to the first one); the reason when the
// session has no clipboard. UI thread.
std::optional<std::string> put_on_clipboard(const std::string& text);

// On the UI thread: unless notifications are off in the preferences, sends
// the two texts, translated, as a desktop notification from a new thread.
void show_rerezez_notification(const std::string& summary, const std::string& body);

}  // namespace pm
