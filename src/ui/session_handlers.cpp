#include "session_handlers.h"

#include "wiring.h"

namespace pm {

void install_session_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
