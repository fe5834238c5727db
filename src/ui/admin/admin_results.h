// The UI side of the administrator mode: the status check after sign-in,
// the client search, a client's card, the entry into a client's account,
// the confirmation of a client's cancellation request and the live view.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <string>

#include "api/workers_admin.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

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

// --- The live view of connected users and running jobs

// One live request at a time (admin_live_refreshing meanwhile), only for an
// administrator in their own account and never in discovery mode.
void refresh_admin_live(AppWindow& window, const HandlerContext& ctx);
// Its reply frees the request even when it belongs to an earlier session; a
// failure keeps the last figures and shows the live view's notice.
void show_admin_live(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminLive>& result, bool current);

inline constexpr int ADMIN_LIVE_PAGE_PERIOD_MS = 15'000;  // while the admin page shows
inline constexpr int ADMIN_LIVE_PERIOD_MS = 30'000;

int admin_live_period_ms(const QString& current_page);

// The one repeated refresh timer: (re)started with the period of the
// current page unless it already runs with it, then a refresh when the view
// holds no data yet. Nothing in discovery mode.
void start_admin_live_timer(AppWindow& window, const HandlerContext& ctx);
// Stopped when the user is no administrator and by the session reset.
void stop_admin_live_timer();
// A tick of the session that started the timer: a refresh, and the period
// changed 10 ms later when the page changed.
void on_admin_live_tick(AppWindow& window, const HandlerContext& ctx);
QPointer<QTimer>& admin_live_timer();

}  // namespace pm
