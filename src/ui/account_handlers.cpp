#include "account_handlers.h"

#include "wiring.h"

namespace pm {

void install_account_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
