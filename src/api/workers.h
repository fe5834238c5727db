// The thread bodies of the API actions. A handler on the UI thread starts
// one per action on a detached thread; the body takes what it needs from
// the shared state, makes its request(s) and returns one result, which the
// UI side posts back to the UI thread (src/ui/session/session_results.h). Results
// carry the session epoch their worker was started under.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "api/api_error.h"
#include "api/context.h"
#include "api/executors_account.h"
#include "api/session.h"
#include "app/handler_context.h"

namespace pm {

// Runs body on a new detached thread; an exception that escapes it becomes
// an ERROR line "PANIC: ..." instead of ending the process.
void start_worker(std::function<void()> body);

// --- Sign-in and session workers

// What the login form hands to the sign-in worker.
struct LoginRequest {
    std::string email;
    std::string password;
    std::string device_id;  // the host name
    bool remember = false;
};

// The sign-in went through: the new session's texts and its epoch.
struct SignedIn {
    StoredSession session;
    std::uint64_t epoch = 0;
};
// The sign-in failed: the error's code (empty unless the service sent one)
// and the French user text.
struct SignInFailed {
    std::string code;
    std::string message;
};
using LoginOutcome = std::variant<SignedIn, SignInFailed>;

// POST /auth/login {device_id, email, password}, no token. On success the
// saved login follows the remember-me box ("login_v1" written, or deleted),
// the session is replaced and saved, unless another sign-in or sign-out
// came first since `epoch` (then nothing is stored and the outcome is a
// failure). A refusal with "invalid_credentials" deletes the saved login.
LoginOutcome login_task(const HandlerContext& ctx, std::uint64_t epoch, const LoginRequest& request);

// GET /me under the standard session handling.
ApiResult<MeResponse> reload_user_task(const HandlerContext& ctx, std::uint64_t epoch);

// GET /presence with the current access token, no renewal, reply dropped;
// nothing is sent while signed out.
void presence_task(const HandlerContext& ctx);

// POST /admin/return {} with the client's token (reply dropped), then the
// administrator's own session put back when one was kept aside: the session
// as it is afterwards, and the end flag of the client's requests for the
// completion to raise (none when nothing was kept aside, the session then
// left as it is: the client's end already put the administrator's back).
struct ClientSessionLeft {
    SessionState session;
    std::shared_ptr<std::atomic<bool>> client_requests;
};
ClientSessionLeft admin_return_task(const HandlerContext& ctx);

// POST /auth/logout {refresh_token} with the access token, once for the
// session's tokens and once for the administrator's set-aside ones when
// given; replies dropped; then the INFO line "déconnexion".
void logout_task(const ApiContext& api, const std::string& access_token, const std::string& refresh_token,
                 const std::optional<StoredSession>& admin_session);

}  // namespace pm
