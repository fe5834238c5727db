#include "analytics_handlers.h"

#include "wiring.h"

namespace pm {

void install_analytics_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
