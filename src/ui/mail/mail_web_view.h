// The original view of an e-mail: its page prepared off the UI thread, then
// shown by a WebKitGTK web view in a native window of its own, kept over the
// area the viewer reserves for it (on X11) or beside the main window (on a
// Wayland session). The view runs no script, keeps nothing, loads nothing
// but the page it is given and follows no link: a clicked link goes to the
// desktop's browser. The view and GTK come from a module loaded with the
// first original view; a machine where it is missing or GTK cannot start
// keeps showing the formatted body.
#pragma once

#include <string>
#include <string_view>

#include "app/handler_context.h"
#include "ui/window/app_window.h"

namespace pm {

// What the view does with a navigation: the page the program gave it
// (`own_document`, which WebKit names "about:blank") loads; a link the user
// clicked goes to the desktop's browser (which opens only web and mail
// addresses); anything else, whatever its address, is refused: after its own
// document the view loads nothing.
enum class MailViewNavigation { load, to_desktop, refuse };
MailViewNavigation mail_view_navigation(std::string_view address, bool user_clicked, bool own_document);

// The detail of e-mail `email_id` came with this HTML: its page is made on a
// worker (pictures and fonts fetched through the capture cache) and handed
// to show_original_mail, mail_view_preparing meanwhile.
void prepare_original_mail(AppWindow& window, const HandlerContext& ctx, int email_id, std::string html);

// Loads the prepared page of e-mail `email_id` when it is still the open one
// in the session shown (`current`); mail_view_web_shown once the view holds
// it, or a WARN line and the formatted body when no view can be had.
void show_original_mail(AppWindow& window, int email_id, const std::string& page, bool current);

// Before another e-mail, and with the session: both flags cleared, the view
// hidden and blanked so that the previous e-mail never shows again.
void reset_mail_web_view(UiState& ui);

// One tick of the 60 ms pump: GTK's pending events when Qt's loop does not
// run them, then the native window shown where the area is visible, hidden
// otherwise.
void pump_mail_web_view(AppWindow& window);

// Whether the native window is on screen now, and whether the view is still
// loading its page (or waiting for its request filter) (for tests).
bool mail_web_view_visible();
bool mail_web_view_loading();

}  // namespace pm
