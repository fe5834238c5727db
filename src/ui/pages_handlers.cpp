#include "pages_handlers.h"

#include "wiring.h"

namespace pm {

void install_pages_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
