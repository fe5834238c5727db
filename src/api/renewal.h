// Token renewal after HTTP 401, and the standard session handling of every
// authenticated worker: one call, and one repeat after a renewal, never a
// third; never a repeat under another account than the one the worker was
// started for.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "api/api_error.h"
#include "api/context.h"
#include "api/session.h"
#include "app/handler_context.h"

namespace pm {

// The tokens and the epoch, copied under the session's mutex, with the
// epoch's end for the requests made with them.
struct SessionTokens {
    std::string access_token;
    std::string refresh_token;
    std::uint64_t epoch = 0;
    RequestsEnded ended;
};
SessionTokens copy_session_tokens(SharedSession& session);

// Asks for a new token pair after a 401 on `used_token`, for a worker
// started under `epoch`. Workers that arrive together queue on the renewal
// lock; a later one finds the token already renewed and gets it without a
// request. Returns the token to repeat with, or the failure: a Session
// error (refused renewal, no refresh token, another account meanwhile), or
// the renewal request's own Network, Decode, 408, 429 or 5xx failure (the
// session is kept).
ApiResult<std::string> refresh_access_token(SharedSession& session, std::mutex& renewal_lock, const ApiContext& api,
                                            std::string_view used_token, std::uint64_t epoch);

namespace session_detail {

// After the first call failed with `error`: the failure to give back, or
// the token to call again with.
std::variant<ApiError, std::string> after_first_failure(const HandlerContext& ctx, std::uint64_t epoch,
                                                        const ApiContext& api, const std::string& used_token,
                                                        ApiError error);
// After the repeat failed with `error`: the failure to give back.
ApiError after_repeat_failure(const HandlerContext& ctx, std::uint64_t epoch, ApiError error);
// The failure given when the worker's epoch is over or the session is empty.
ApiError session_gone();

}  // namespace session_detail

// Runs call(ApiContext snapshot, access token, args...) -> ApiResult<T> with
// the session's token: a lambda, or an endpoint whose token comes second,
// passed as it is with its other arguments. Both tokens empty, or the
// session no longer of `epoch`: Session error, nothing sent. The requests
// stop once the session of `epoch` ends, with the Session error too.
// "reauth_required": the session ends. A 401 outside discovery mode: one
// renewal and one repeat; a second 401 is logged at ERROR and gives the
// UserText failure, the session kept.
template <class Call, class... Args>
auto call_with_session(const HandlerContext& ctx, std::uint64_t epoch, Call&& call, const Args&... args)
    -> std::invoke_result_t<Call&, const ApiContext&, const std::string&, const Args&...> {
    ApiContext api = snapshot_api_context(ctx);
    const SessionTokens tokens = copy_session_tokens(*ctx.session);
    api.ended = tokens.ended;
    if (tokens.epoch != epoch || (tokens.access_token.empty() && tokens.refresh_token.empty()))
        return session_detail::session_gone();

    auto first = call(api, tokens.access_token, args...);
    if (first) return first;
    // Stopped, or failed, as its session ended: the session is gone.
    if (tokens.ended->load()) return session_detail::session_gone();
    std::variant<ApiError, std::string> next =
        session_detail::after_first_failure(ctx, epoch, api, tokens.access_token, std::move(first).error());
    if (auto* failure = std::get_if<ApiError>(&next)) return std::move(*failure);

    auto again = call(api, std::get<std::string>(next), args...);
    if (again) return again;
    if (tokens.ended->load()) return session_detail::session_gone();
    return session_detail::after_repeat_failure(ctx, epoch, std::move(again).error());
}

}  // namespace pm
