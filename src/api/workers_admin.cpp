#include "api/workers_admin.h"

#include "api/renewal.h"
#include "api/workers.h"
#include "text/unicode.h"

namespace pm {

ApiResult<AdminStatus> fetch_admin_status_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, fetch_admin_status);
}

ApiResult<AdminClients> search_admin_clients_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                  const std::string& search) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return search_admin_clients(api, search, token);
    });
}

ApiResult<AdminFicheResp> fetch_admin_fiche_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                 const std::string& email) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return fetch_admin_fiche(api, email, token);
    });
}

ApiResult<AdminResilResp> confirm_admin_resiliation_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                         const std::string& email) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return confirm_admin_resiliation(api, email, token);
    });
}

ApiResult<AdminLive> fetch_admin_live_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_admin_live(api, token);
    });
}

std::string client_display_name(const UserProfile& user) {
    std::string name(trim_white_space(user.prenom));
    const std::string_view family = trim_white_space(user.nom);
    if (!name.empty() && !family.empty()) name += ' ';
    name += family;
    return name;
}

ApiResult<ClientSessionEntered> impersonate_client_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                        const std::string& email) {
    ApiResult<LoginResponse> reply = call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        // Runs to its end even once the session ends: a late reply's client
        // tokens are then signed out below, not left valid on the service.
        ApiContext to_the_end = api;
        to_the_end.ended.reset();
        return impersonate_client(to_the_end, email, token);
    });
    if (!reply) return std::move(reply).error();

    const StoredSession client = session_from_login(*reply);
    ClientSessionEntered entered;
    {
        auto lock = lock_session(*ctx.session);
        SessionState& s = ctx.session->value;
        // A renewal of the administrator's token meanwhile keeps the session
        // theirs: the renewed tokens are the ones put aside.
        const bool still_ours = s.epoch == epoch && !s.admin_saved;
        if (still_ours) {
            entered.admin_requests = enter_client_session(s, client);
            entered.session = s;
        }
    }
    if (!entered.session.admin_saved) {
        // Another account holds the session now (a sign-out, a sign-in, a
        // first entry into a client's account): the client's new tokens
        // must not stay valid on the service unused.
        logout_task(snapshot_api_context(ctx), client.access_token, client.refresh_token, std::nullopt);
        return ApiUserTextError{std::string(IMPERSONATION_OUTDATED_TEXT)};
    }
    entered.display_name = client_display_name(reply->user);
    return entered;
}

}  // namespace pm
