#include "tools_handlers.h"

#include "wiring.h"

namespace pm {

void install_tools_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
