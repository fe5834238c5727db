// The start-up steps that act on the main window.
#pragma once

#include <QSize>
#include <functional>
#include <string>

#include "ui/window/app_window.h"
#include "app/cmdline.h"
#include "app/handler_context.h"
#include "app/prefs.h"

namespace pm {

// The UI's catalogue language follows set_current_lang from now on.
void install_catalogue_switch();

// The API base (PM_API_BASE when usable, else the brand's) and the context
// every handler shares.
HandlerContext make_startup_context();

// The UI language a start opens in: with --demo, that of a --page scene
// that names its language ("de:sites"), so that no frame shows in another
// first; else --lang's; else the preferences'.
std::string startup_language(const std::string& prefs_lang, const StartupArgs& args);

// Applies the stored preferences and the display words of the command line
// to the UI state (before the window is built), then keeps the preferences
// as the UI thread's own.
void apply_startup_prefs(UiState& ui, Prefs prefs, const StartupArgs& args);

// --size is in physical pixels: the window's size in the logical pixels Qt
// sizes windows in, at a device pixel ratio (at least one pixel each way),
// at most the screen's available size (logical; an empty side: no bound).
QSize logical_window_size(const WindowSize& physical, qreal device_pixel_ratio, const QSize& screen);

// Closing the window asks on_close_requested first, then whether the
// discovery mode's e-mail prompt keeps it open.
void install_close_handler(AppWindow& window);

// Whether a saved login may fill the login form: the box was left ticked by
// someone who signed in here. Without one the credential store is first
// asked once the login screen shows.
bool saved_login_expected(const Prefs& prefs);

// The login screen: a stored session is deleted, never resumed (once the
// screen shows, unless the login is remembered); the saved login fills the
// form, read at once when one is expected, else after the first frame.
void show_login_screen(AppWindow& window);

// Enters the discovery mode: the sample account, nothing sent.
void start_discovery_mode(AppWindow& window, const HandlerContext& ctx);
// --page: the discovery scene of that name 0.9 s after start.
void schedule_demo_scene(AppWindow& window, const HandlerContext& ctx, const std::string& scene);

// Work the first frame does not need: run on the UI thread once the main
// window's first frame is on screen, or at once after that.
void after_first_frame(std::function<void()> work);

// Starts what waits for the first frame. With PM_STARTUP_PROBE set, also
// prints the peak resident memory so far and the time of the first frame of
// the login screen (in discovery mode: of the filled dashboard) on standard
// output and quits (start-up benchmark).
void watch_first_frame(AppWindow& window, bool demo);

}  // namespace pm
