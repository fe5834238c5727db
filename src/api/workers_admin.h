// The administrator's workers: the status, the client search, a client's
// card, the confirmation of a cancellation request, the live view, and the
// entry into a client's account, which also swaps the shared session.
#pragma once

#include <cstdint>
#include <string>

#include "api/endpoints_admin.h"
#include "api/executors_account.h"
#include "api/session.h"
#include "app/handler_context.h"

namespace pm {

// GET /admin/status; the same request serves the administrator's own
// session and a client's session an administrator acts in.
ApiResult<AdminStatus> fetch_admin_status_task(const HandlerContext& ctx, std::uint64_t epoch);
// The status read while an administrator acts in a client's account.
inline ApiResult<AdminStatus> fetch_impersonation_status_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return fetch_admin_status_task(ctx, epoch);
}
ApiResult<AdminClients> search_admin_clients_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                  const std::string& search);
ApiResult<AdminFicheResp> fetch_admin_fiche_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                 const std::string& email);
ApiResult<AdminResilResp> confirm_admin_resiliation_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                         const std::string& email);
ApiResult<AdminLive> fetch_admin_live_task(const HandlerContext& ctx, std::uint64_t epoch);

// Inside a client's account: the session (the client's texts, the
// administrator's own kept aside), its epoch, and the client's name.
struct ClientSessionEntered {
    SessionState session;
    std::string display_name;
    // Raised by the completion: the administrator's requests still out stop.
    std::shared_ptr<std::atomic<bool>> admin_requests;
};

// The client's display name: first name and family name, each trimmed,
// joined by one blank, the whole trimmed.
std::string client_display_name(const UserProfile& user);

// POST /admin/impersonate {"email"} with the administrator's token. On
// success the session is swapped under one hold of its lock: the
// administrator's five texts set aside, the client's in their place, a new
// epoch. The swap is made only while the session is still the
// administrator's own one that sent the request (same epoch, nothing set
// aside; a token renewed meanwhile is still theirs); otherwise the client's new session
// is signed out at once and the result is a failure with its user text.
ApiResult<ClientSessionEntered> impersonate_client_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                        const std::string& email);

// The user text of an entry into a client's account that came too late.
inline constexpr std::string_view IMPERSONATION_OUTDATED_TEXT =
    "La connexion au compte client n'a pas pu se faire : votre session a changé entre-temps. Réessayez.";

}  // namespace pm
