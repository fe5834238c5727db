#include "header_handlers.h"

#include "wiring.h"

namespace pm {

void install_header_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
