// The UI side of the administrator mode: the status check after sign-in,
// the client search, a client's card, the entry into a client's account,
// the confirmation of a client's cancellation request and the live view.
#pragma once

#include <QPointer>
#include <cstdint>
#include <optional>
#include <QString>
#include <QTimer>
#include <string>

#include "api/workers_admin.h"
#include "ui/window/ui_rows.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// After the profile is read: nothing in discovery mode; inside a client's
// account the banner's status, else the administrator status.
void check_admin_status(AppWindow& window, const HandlerContext& ctx);
void apply_admin_status(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminStatus>& result,
                        bool current);
void refresh_impersonation_status(AppWindow& window, const HandlerContext& ctx);
void show_impersonation_status(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminStatus>& result,
                               bool current);

// The count line of a search: "Aucun résultat · 12 clients actifs", "1 résultat · ...",
// "3 résultats · ...", or "57 résultats (les 50 premiers sont affichés, affinez la
// recherche) · ..." (before translation).
std::string admin_clients_count_text(const AdminClients& found);

// One search at a time: a search asked for while one runs (Enter in the
// field, for instance) is ignored. Its reply is shown only while it is still
// the outstanding search: one dropped by the screen's reset shows nothing
// and frees nothing.
void search_admin_clients(AppWindow& window, const HandlerContext& ctx);
// The search's turn for a new request (admin_searching set), or none
// while one is outstanding.
std::optional<std::uint64_t> take_admin_search_turn(UiState& ui);
void show_admin_clients(AppWindow& window, const HandlerContext& ctx, std::uint64_t turn,
                        const ApiResult<AdminClients>& result, bool current);

// One card at a time, for an administrator only; the card shows its e-mail
// and "Chargement…" until the reply.
void load_admin_client_card(AppWindow& window, const HandlerContext& ctx, const std::string& email);
void show_admin_fiche_result(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminFicheResp>& result,
                             bool current);
// The card's record of the service's card: the labels in the UI language,
// the town with its country, the sites listed once.
AdminClientCard show_admin_client_card(const AdminFicheInfo& client);

// The client card's CRM button: opens the address only for an administrator
// and only when it is an https address on the CRM's own host.
inline constexpr std::string_view CRM_HOST = "crm.pivomark.fr";
bool is_crm_address(const QString& url);
void handle_open_link_request(AppWindow& window, const QString& url);

// Acting inside a client's account: admin_connecting_email holds the account
// meanwhile, and a second click, on any connect button, does nothing.
void start_client_impersonation(AppWindow& window, const HandlerContext& ctx, const std::string& email);
void show_impersonation_result(AppWindow& window, const HandlerContext& ctx,
                               const ApiResult<ClientSessionEntered>& result, bool current);

// The cancellation request of the client whose account is shown.
void start_resiliation_confirmation(AppWindow& window, const HandlerContext& ctx);
void show_admin_resiliation_result(AppWindow& window, const HandlerContext& ctx,
                                   const ApiResult<AdminResilResp>& result, bool current);

// --- The live view of connected users and running jobs

// One live request at a time (admin_live_loading meanwhile), only for an
// administrator in their own account and never in discovery mode.
void refresh_admin_live(AppWindow& window, const HandlerContext& ctx);
// The live view's turn for a new request (admin_live_loading set), or
// none while one is outstanding.
std::optional<std::uint64_t> take_admin_live_turn(UiState& ui);
// Its reply frees the request, also when it belongs to an earlier session,
// unless the screen's reset dropped it: a late reply never frees, nor
// overwrites, a newer request. A failure keeps the last figures and shows
// the live view's notice.
void show_admin_live(AppWindow& window, const HandlerContext& ctx, std::uint64_t turn,
                     const ApiResult<AdminLive>& result, bool current);
// The whole live view of one snapshot: counts, system lines, the three
// lists and the time (the local time when the service sent none).
void apply_admin_live(UiState& ui, const AdminLive& live);

// The session reset of the screen: every list and figure emptied, the
// outstanding search and live request dropped.
void reset_admin_screen(UiState& ui);

// The discovery mode's sample: the search's clients and the live snapshot
// on the admin screen; the client card of one of them; `acting_as_client`
// shows the banner of an administrator inside that client's account.
void show_demo_admin_data(AppWindow& window, bool acting_as_client);
void show_demo_admin_client_card(AppWindow& window);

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
