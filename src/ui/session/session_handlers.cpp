#include "ui/session/session_handlers.h"

#include "app/deeplink.h"
#include "ui/session/discovery_results.h"
#include "ui/desktop/links.h"
#include "ui/nav/nav_hooks.h"
#include "ui/session/prefs_sync.h"
#include "ui/session/session_results.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

namespace pm {

// A word the program does not know opens the dashboard.
void open_app_link(AppWindow& window, const HandlerContext& ctx, const std::string& link) {
    const auto page = page_for_link_word(std::string_view(link).substr(0, link.find('&')));
    open_page(window, ctx, std::string(page.value_or("dashboard")));
}

void follow_message_link(AppWindow& window, const HandlerContext& ctx, const std::string& link) {
    if (is_message_link(link)) open_message_link(qs(link));
    else open_app_link(window, ctx, link);
}

void install_session_handlers(AppWindow& window, const HandlerContext& ctx) {
    using W = AppWindow;
    using C = HandlerContext;
    install_handler(window, &UiState::start_login, ctx, start_login);
    install_handler(window, &UiState::sign_out, ctx, sign_out);
    install_handler(window, &UiState::exit_to_login, ctx, log_out);
    install_handler(window, &UiState::leave_discovery, ctx, quit_discovery_mode);
    install_handler(window, &UiState::return_to_admin_account, ctx, return_to_admin_account);
    install_handler(window, &UiState::open_page, ctx, [](W& w, const C& c, const QString& page) { open_page(w, c, ss(page)); });
    install_handler(window, &UiState::navigate, ctx, [](W& w, const C& c, const QString& page) { open_menu_page(w, c, ss(page)); });
    install_handler(window, &UiState::navigate_back, ctx, [](W& w, const C& c) { nav_step(w, c, -1); });
    install_handler(window, &UiState::navigate_forward, ctx, [](W& w, const C& c) { nav_step(w, c, 1); });
    install_handler(window, &UiState::open_url, ctx,
                    [](W&, const C&, const QString& url) { open_link(url); });
    // A site's own address opens like any other link of the program.
    install_handler(window, &UiState::open_site_address, ctx,
                    [](W&, const C&, const QString& url) { open_link(url); });
    install_handler(window, &UiState::open_app_link, ctx, [](W& w, const C& c, const QString& link) { open_app_link(w, c, ss(link)); });
    install_handler(window, &UiState::follow_message_link, ctx, [](W& w, const C& c, const QString& link) { follow_message_link(w, c, ss(link)); });
    install_handler(window, &UiState::open_activity_item, ctx, [](W& w, const C& c, const QString& route) { open_app_link(w, c, ss(route)); });
    init_prefs_sync(window, ctx);
}

}  // namespace pm
