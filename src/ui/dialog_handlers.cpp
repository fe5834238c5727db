#include "dialog_handlers.h"

#include "wiring.h"

namespace pm {

void install_dialog_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
