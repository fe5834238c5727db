// The workers that carry the life of a session: signing in, re-reading the
// user, the presence heartbeat, an administrator's return from a client
// account and signing out.
#include <nlohmann/json.hpp>

#include "api/errors.h"
#include "api/renewal.h"
#include "api/vault.h"
#include "api/workers.h"
#include "app/logger.h"

namespace pm {
namespace {

// POST /auth/logout; the reply and any failure are dropped (the request's
// own log line stays).
void logout_request(const ApiContext& api, const std::string& access_token, const std::string& refresh_token) {
    call_api_json(api, "POST", "/auth/logout", access_token, nlohmann::json{{"refresh_token", refresh_token}});
}

// The API client for a request of the current session, and its token.
std::pair<ApiContext, std::string> session_request(const HandlerContext& ctx) {
    SessionTokens tokens = copy_session_tokens(*ctx.session);
    ApiContext api = snapshot_api_context(ctx);
    api.ended = std::move(tokens.ended);
    return {std::move(api), std::move(tokens.access_token)};
}

}  // namespace

LoginOutcome login_task(const HandlerContext& ctx, std::uint64_t epoch, const LoginRequest& request) {
    const ApiContext api = snapshot_api_context(ctx);
    const nlohmann::json body{{"email", request.email}, {"password", request.password}, {"device_id", request.device_id}};
    ApiResult<LoginResponse> reply = request_login(api, "/auth/login", "", body);
    if (!reply) {
        const ApiError& error = reply.error();
        log_line("WARN", "connexion refusée: " + describe_api_error(error));
        const ApiHttpError* http = http_error(error);
        if (http && http->code == "invalid_credentials") forget_saved_login();
        return SignInFailed{http ? http->code : std::string(), user_message_for_api_error(error)};
    }

    if (request.remember) {
        if (VaultFailure failed = save_saved_login({request.email, request.password}))
            log_line("WARN", "se souvenir de moi: enregistrement impossible (" + *failed + ")");
    } else {
        forget_saved_login();
    }

    SessionState copy;
    {
        auto lock = lock_session(*ctx.session);
        SessionState& s = ctx.session->value;
        // A sign-out or another sign-in since the form was sent: this reply
        // must not replace the session that now holds.
        if (s.epoch != epoch) return SignInFailed{"", std::string(SESSION_EXPIRED_TEXT)};
        begin_session(s, session_from_login(*reply));
        copy = s;
    }
    save_session(copy);
    log_line("INFO", "connexion réussie");
    return SignedIn{copy.current, copy.epoch};
}

ApiResult<MeResponse> reload_user_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, fetch_me);
}

void presence_task(const HandlerContext& ctx) {
    const auto [api, token] = session_request(ctx);
    if (token.empty()) return;
    call_api_json(api, "GET", "/presence", token);
}

ClientSessionLeft admin_return_task(const HandlerContext& ctx) {
    const auto [api, token] = session_request(ctx);
    call_api_json(api, "POST", "/admin/return", token, nlohmann::json::object());
    auto lock = lock_session(*ctx.session);
    SessionState& s = ctx.session->value;
    std::shared_ptr<std::atomic<bool>> client_requests;
    if (s.admin_saved) client_requests = leave_client_session(s);
    return ClientSessionLeft{s, std::move(client_requests)};
}

void logout_task(const ApiContext& api, const std::string& access_token, const std::string& refresh_token,
                 const std::optional<StoredSession>& admin_session) {
    logout_request(api, access_token, refresh_token);
    if (admin_session) logout_request(api, admin_session->access_token, admin_session->refresh_token);
    log_line("INFO", "déconnexion");
}

}  // namespace pm
