// The main window's own handlers: the assistant launcher's toggle, the
// component licence notices, the exports folder, and closing the overlays
// that show account data when a session ends.
#pragma once

#include "ui/window/app_window.h"

class UiState;

namespace pm {

// Closes the assistant panel when it is open; otherwise asks for it to be
// opened (raises open_assistant).
void toggle_assistant_panel(AppWindow& window);

// Writes the licence notices into their private folder and opens them with
// the desktop's viewer; a failed write is only logged, a failed opening is
// logged and shown as an error toast.
void open_licence_notices(AppWindow& window);

// Creates the folder that receives the program's exports when missing and
// shows it in the file manager.
void open_exports_folder(AppWindow& window);

// Closes the client card, the confirmations, the account menu and the
// company-number prompt.
void close_account_overlays(UiState& ui);

// From now on, whenever the application state becomes "login" (sign-out,
// log-out, expired session), the overlays that show account data close, so
// that none stays drawn above the login screen. Stops with the window.
void close_account_overlays_on_session_end(AppWindow& window);

}  // namespace pm
