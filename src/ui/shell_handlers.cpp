#include "shell_handlers.h"

#include "wiring.h"

namespace pm {

void install_shell_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
