#include "nav_hooks.h"

#include "ui_state.h"
#include "window_handlers.h"

namespace pm {

void open_page(AppWindow& window, const HandlerContext&, const std::string& page) {
    window.ui().set_current_page(qs(page));
}

void reopen_page(AppWindow& window, const HandlerContext& ctx, const std::string& page) {
    open_page(window, ctx, page);
}

// The back/forward history arrives with the page opener; until then the
// recorder and the steps have nothing to act on.
void nav_record_current(AppWindow&) {}
void nav_step(AppWindow&, const HandlerContext&, int) {}

}  // namespace pm
