// The UI side of the administrator mode: the status check after sign-in,
// the client search, a client's card, the entry into a client's account,
// the confirmation of a client's cancellation request and the live view.
#pragma once

#include <string>

#include "api/workers_admin.h"
#include "app_window.h"
#include "handler_context.h"

namespace pm {

// After the profile is read: nothing in discovery mode; inside a client's
// account the banner's status, else the administrator status.
void check_admin_status(AppWindow& window, const HandlerContext& ctx);
void show_admin_status(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminStatus>& result,
                       bool current);
void refresh_impersonation_status(AppWindow& window, const HandlerContext& ctx);
void show_impersonation_status(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminStatus>& result,
                               bool current);

// The count line of a search: "Aucun résultat · 12 clients actifs", "1 résultat · ...",
// "3 résultats · ...", or "57 résultats (les 50 premiers sont affichés, affinez la
// recherche) · ..." (before translation).
std::string admin_clients_count_text(const AdminClients& found);

void start_admin_client_search(AppWindow& window, const HandlerContext& ctx);
void show_admin_clients(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminClients>& result,
                        bool current);

void load_admin_client_card(AppWindow& window, const HandlerContext& ctx, const std::string& email);
void show_admin_fiche_result(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminFicheResp>& result,
                             bool current);

// Acting inside a client's account; a second click while one runs does nothing.
void start_client_impersonation(AppWindow& window, const HandlerContext& ctx, const std::string& email);
void show_impersonation_result(AppWindow& window, const HandlerContext& ctx,
                               const ApiResult<ClientSessionEntered>& result, bool current);

// The cancellation request of the client whose account is shown.
void start_resiliation_confirmation(AppWindow& window, const HandlerContext& ctx);
void show_admin_resiliation_result(AppWindow& window, const HandlerContext& ctx,
                                   const ApiResult<AdminResilResp>& result, bool current);

void refresh_admin_live(AppWindow& window, const HandlerContext& ctx);
void show_admin_live(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminLive>& result, bool current);

}  // namespace pm
