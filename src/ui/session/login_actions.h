// The login screen's new-customer card: the account creation opens in the
// browser.
#pragma once

#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Opens the account-creation page in the default browser and says so in an
// info toast.
void open_account_creation(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
