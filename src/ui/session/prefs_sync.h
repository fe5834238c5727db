// Keeping eight preferences in step with the service for the signed-in
// account: one GET /prefs on entering the app (the service's values win,
// hidden-site lists united), then every local save sent 1.5 s after the
// last change as one PUT, only when the set differs from the last one
// exchanged. Never in discovery mode, on the sign-in or administrator
// screens, or while an administrator acts inside a client's account.
// UI thread only.
#pragma once

#include "api/endpoints_account.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// The signed-in account's key: its e-mail address trimmed and lower-cased,
// read under the session's lock; empty when no one is signed in. It keys the
// hidden onboarding sites and tells a late result which account asked.
std::string session_account_key(const HandlerContext& ctx);

// Records the window and the context, and has every preference save
// schedule a synchronisation.
void init_prefs_sync(AppWindow& window, const HandlerContext& ctx);

// (Re)starts the 1.5 s debounce; nothing before init or while merging.
void schedule_prefs_sync();

// Whether this window's session may exchange its preferences now.
bool prefs_sync_allowed(AppWindow& window, const HandlerContext& ctx);

// Entering the app: forgets the set last exchanged and fetches the
// service's one.
void start_prefs_sync(AppWindow& window, const HandlerContext& ctx);

// The fetched set merged into the local preferences and shown.
void apply_server_prefs(AppWindow& window, const HandlerContext& ctx, const ApiResult<PrefsResp>& result,
                        const std::string& account);

}  // namespace pm
