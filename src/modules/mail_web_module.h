// The native side of the e-mail original view, built as the shared module
// pivomark-mail-view.so: GTK started with the first view, one WebKitGTK web
// view in a window of its own, locked down (no script, no storage, no load
// but the page it is given, no connection opened ahead of a click, and no
// network: its connections all go to a proxy that cannot be reached). The
// program loads it with the first original view and drives it from the UI
// thread only.
#pragma once

#include <optional>
#include <string>

#include "mail/mail_web_geometry.h"

namespace pm {

inline constexpr const char* MAIL_WEB_MODULE_FILE = "pivomark-mail-view.so";
inline constexpr const char* MAIL_WEB_MODULE_ENTRY = "pivomark_mail_web_module";
// Raised whenever the table below changes.
inline constexpr int MAIL_WEB_MODULE_VERSION = 4;

// The proxy the program gives the view: a closed port of the machine
// itself, so that no connection of the view ever leaves it.
inline constexpr const char* MAIL_WEB_CLOSED_PROXY = "http://127.0.0.1:1";

// What the view asks of the program, on the UI thread.
struct MailWebHooks {
    // Whether the view loads `address` itself; the program hands a clicked
    // link to the desktop meanwhile. `own_document` is set for the load of
    // the page the program gave, and for nothing after it.
    bool (*navigate)(const std::string& address, bool user_clicked, bool own_document);
    // The view can no longer show the page (its process ended, the load failed).
    void (*failed)(const std::string& why);
    void (*warn)(const std::string& message);
};

struct MailWebModule {
    int version;
    // Starts GTK and creates the view, over the main window (`glued`, X11)
    // or in a window of its own; the request filter is compiled into
    // `filter_folder` (none when empty); every connection the view's network
    // side opens goes to `proxy`, no host left out. The reason when it
    // cannot.
    std::optional<std::string> (*create)(const MailWebHooks& hooks, bool glued, const std::string& filter_folder,
                                         const std::string& proxy);
    // The page shown from now on; the window of its own takes `title` and
    // comes back if the user closed it.
    void (*show_page)(const std::string& page, const std::string& title);
    // Hidden and blanked.
    void (*reset)();
    void (*hide)();
    // The window where `at` puts it, shown, the corner it names left out.
    void (*place)(const MailWebPlacement& at);
    // GTK's pending events, for a loop that does not run them.
    void (*run_pending_events)();
    int (*scale_factor)();
    bool (*visible)();
    bool (*loading)();
    // The user closed the window of its own since the last show_page.
    bool (*dismissed)();
};

}  // namespace pm
