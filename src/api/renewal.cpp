#include "api/renewal.h"

#include <nlohmann/json.hpp>

#include "api/errors.h"
#include "api/executors_account.h"
#include "app/logger.h"

namespace pm {
namespace {

constexpr std::string_view SECOND_401_TEXT =
    "Le serveur n'a pas reconnu votre session. Réessayez dans un instant ; si le problème continue, "
    "reconnectez-vous ou contactez le support.";

bool is_reauth_required(const ApiError& error) {
    const ApiHttpError* http = http_error(error);
    return http && http->code == "reauth_required";
}

bool is_unauthorized(const ApiError& error) {
    const ApiHttpError* http = http_error(error);
    return http && http->status == 401;
}

// Every 4xx answer to /auth/refresh is a refusal; a 5xx passes.
bool is_refusal(const ApiHttpError& e) { return e.status >= 400 && e.status <= 499; }

ApiError session_error(std::string_view text) { return ApiSessionError{std::string(text)}; }

// Ends the session with the reason the user is told, unless it already
// belongs to another epoch (then it is not the worker's to end, and the
// first end's reason stands). The failure to give back.
ApiError end_session_of(SharedSession& session, std::uint64_t epoch, std::string_view reason) {
    auto lock = lock_session(session);
    if (session.value.epoch == epoch) {
        end_session(session.value);
        session.value.end_text = reason;
    }
    return session_error(reason);
}

}  // namespace

SessionTokens copy_session_tokens(SharedSession& session) {
    auto lock = lock_session(session);
    return {session.value.current.access_token, session.value.current.refresh_token, session.value.epoch,
            session.value.requests_ended};
}

ApiResult<std::string> refresh_access_token(SharedSession& session, std::mutex& renewal_lock, const ApiContext& api,
                                            std::string_view used_token, std::uint64_t epoch) {
    std::lock_guard renewing(renewal_lock);
    const SessionTokens now = copy_session_tokens(session);
    // Another account since the worker started: nothing of its session is left to renew.
    if (now.epoch != epoch) return session_error(SESSION_EXPIRED_TEXT);
    if (!now.access_token.empty() && now.access_token != used_token) return now.access_token;
    if (now.refresh_token.empty()) return end_session_of(session, epoch, SESSION_EXPIRED_TEXT);

    ApiResult<LoginResponse> reply =
        request_login(api, "/auth/refresh", "", nlohmann::json{{"refresh_token", now.refresh_token}});
    if (!reply) {
        ApiError error = std::move(reply).error();
        const ApiHttpError* http = http_error(error);
        if (!http || !is_refusal(*http)) return error;
        log_line("WARN", "session: renouvellement refusé (" + describe_api_error(error) + ")");
        return end_session_of(session, epoch,
                              http->code == "reauth_required" ? REAUTH_REQUIRED_TEXT : SESSION_EXPIRED_TEXT);
    }

    SessionState copy;
    {
        auto lock = lock_session(session);
        SessionState& s = session.value;
        // A sign-out or another sign-in while the request ran: the new
        // tokens belong to nobody now.
        if (s.epoch != epoch || s.current.refresh_token != now.refresh_token)
            return session_error(SESSION_EXPIRED_TEXT);
        s.current = session_from_login(*reply);
        copy = s;
    }
    save_session(copy);
    log_line("INFO", "session: jeton renouvelé");
    return copy.current.access_token;
}

namespace session_detail {

ApiError session_gone() { return session_error(SESSION_EXPIRED_TEXT); }

std::variant<ApiError, std::string> after_first_failure(const HandlerContext& ctx, std::uint64_t epoch,
                                                        const ApiContext& api, const std::string& used_token,
                                                        ApiError error) {
    if (is_reauth_required(error)) return end_session_of(*ctx.session, epoch, REAUTH_REQUIRED_TEXT);
    if (!is_unauthorized(error) || api.demo) return error;
    ApiResult<std::string> renewed = refresh_access_token(*ctx.session, *ctx.renewal_lock, api, used_token, epoch);
    if (!renewed) return std::move(renewed).error();
    return std::move(renewed).value();
}

ApiError after_repeat_failure(const HandlerContext& ctx, std::uint64_t epoch, ApiError error) {
    if (is_reauth_required(error)) return end_session_of(*ctx.session, epoch, REAUTH_REQUIRED_TEXT);
    if (!is_unauthorized(error)) return error;
    log_line("ERROR", "auth: 401 juste après renouvellement — le jeton n'arrive pas au serveur (" +
                          describe_api_error(error) + ")");
    return ApiUserTextError{std::string(SECOND_401_TEXT)};
}

}  // namespace session_detail

}  // namespace pm
