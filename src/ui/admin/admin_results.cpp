#include "ui/admin/admin_results.h"

#include <QTime>
#include <QTimer>
#include <QUrl>

#include "admin/admin_live.h"
#include "admin/client_card.h"
#include "api/errors.h"
#include "demo/demo_admin.h"
#include "jobs/step_gate.h"
#include "text/text.h"
#include "ui/desktop/links.h"
#include "ui/window/failure_results.h"
#include "app/logger.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/language_texts.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

bool in_discovery_mode(const HandlerContext& ctx) {
    std::lock_guard lock(ctx.api->mutex);
    return ctx.api->value.demo;
}

bool acting_in_client_account(const HandlerContext& ctx) {
    auto lock = lock_session(*ctx.session);
    return ctx.session->value.admin_saved.has_value();
}

// The one outstanding request of a kind: the gate holds the turn that took
// it, so that only that request's reply frees it and is shown.
struct AdminRequest {
    StepGate gate;
    std::uint64_t last_turn = 0;

    std::optional<std::uint64_t> take() {
        const std::uint64_t turn = ++last_turn;
        if (!gate.try_take(turn)) return std::nullopt;
        return turn;
    }
};

// Never destroyed: a late worker's reply may still reach them.
AdminRequest& search_request() {
    static AdminRequest* request = new AdminRequest;
    return *request;
}
AdminRequest& live_request() {
    static AdminRequest* request = new AdminRequest;
    return *request;
}

// A new turn of the request, its busy property on the screen set; none while
// that property says a request is outstanding.
std::optional<std::uint64_t> take_turn(AdminRequest& request, UiState& ui, bool (UiState::*busy)() const,
                                       void (UiState::*set_busy)(const bool&)) {
    if ((ui.*busy)()) return std::nullopt;
    const std::optional<std::uint64_t> turn = request.take();
    if (turn) (ui.*set_busy)(true);
    return turn;
}

QString local_time_text() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

AdminLiveRow live_row(const AdminLiveEntry& e) {
    return {qs(e.email), qs(e.initials), qs(e.licence),     qs(e.line2),   qs(e.line3), qs(e.name),
            qs(e.pack),  qs(e.status),   qs(e.status_kind), e.progress, e.has_progress};
}

std::vector<AdminLiveRow> live_rows(const std::vector<AdminLiveEntry>& entries) {
    std::vector<AdminLiveRow> rows;
    rows.reserve(entries.size());
    for (const AdminLiveEntry& e : entries) rows.push_back(live_row(e));
    return rows;
}

void show_client_rows(UiState& ui, const AdminClients& found) {
    std::vector<AdminClientRow> rows;
    rows.reserve(found.clients.size());
    for (const AdminClientInfo& client : found.clients) {
        const AdminClientEntry e = admin_client_entry(client);
        rows.push_back({qs(e.email), qs(e.initials), qs(e.licence), qs(e.name), qs(e.pack), qs(e.pack_label),
                        qs(e.societe)});
    }
    ui.admin_clients_list().replace(std::move(rows));
    ui.set_admin_search_status(qs(translate(admin_clients_count_text(found))));
    keep_language_rebuild("admin-clients", [found](AppWindow& w) { show_client_rows(w.ui(), found); });
}

// The live view of one snapshot taken at `local_time` (the time shown when
// the service sent none), kept to be written again in a new language.
void show_admin_live_view(UiState& ui, const AdminLive& live, const std::string& local_time) {
    const AdminLiveView view = admin_live_view(live, local_time);
    ui.set_admin_live_error(QString());
    ui.set_admin_live_web_count(view.web_count);
    ui.set_admin_live_rerezez_count(view.rerezez_count);
    ui.set_admin_live_web_on_progress(view.progress_count);
    ui.set_admin_live_running_count(view.running_count);
    ui.set_admin_live_platforms(qs(view.platforms));
    ui.set_admin_live_message(qs(view.message));
    // Each snapshot is a new list: the lists make all their rows again.
    ui.admin_live_web_list().reset(live_rows(view.web_users));
    ui.admin_live_rerezez_list().reset(live_rows(view.rerezez_users));
    ui.admin_live_running_list().reset(live_rows(view.jobs));
    ui.set_admin_live_updated_at(qs(view.updated_at));
    keep_language_rebuild("admin-live", [live, local_time](AppWindow& w) {
        // A failure's notice shown over the last figures stays.
        const QString notice = w.ui().admin_live_error();
        show_admin_live_view(w.ui(), live, local_time);
        if (!notice.isEmpty()) w.ui().set_admin_live_error(notice);
    });
}

// The client card of `client`, written again in a new language while it
// is still the card shown.
void show_client_card(UiState& ui, const AdminFicheInfo& client) {
    const AdminClientCard card = show_admin_client_card(client);
    ui.set_client_card(card);
    keep_language_rebuild("admin-card", [client, email = card.email](AppWindow& w) {
        UiState& shown = w.ui();
        if (!shown.admin_card_loading() && shown.client_card().email == email)
            shown.set_client_card(show_admin_client_card(client));
    });
}

}  // namespace

void check_admin_status(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const bool inside = acting_in_client_account(ctx);
    ui.set_admin_acting_as_client(inside);
    if (inside) {
        ui.set_is_admin(false);  // the client's account offers no admin mode
        if (!in_discovery_mode(ctx)) refresh_impersonation_status(window, ctx);
        return;
    }
    ui.set_client_resiliation(0);  // a client's cancellation state ends with the client's account
    // Discovery mode has no administrator: its admin screens are shown only
    // by the scripted scenes.
    if (in_discovery_mode(ctx)) {
        ui.set_is_admin(false);
        return;
    }
    run_session_worker(window, ctx, fetch_admin_status_task, apply_admin_status);
}

void apply_admin_status(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminStatus>& result,
                        bool current) {
    if (!current) return;
    UiState& ui = window.ui();
    const bool admin = result && result->is_admin && result->impersonated_by.empty();
    ui.set_is_admin(admin);
    if (admin) {
        start_admin_live_timer(window, ctx);
        return;
    }
    stop_admin_live_timer();
    if (ui.current_page() == QLatin1String("admin")) ui.set_current_page(QStringLiteral("dashboard"));
}

void refresh_impersonation_status(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, fetch_impersonation_status_task, show_impersonation_status);
}

void show_impersonation_status(AppWindow& window, const HandlerContext&, const ApiResult<AdminStatus>& result,
                               bool current) {
    if (!current || !result || result->impersonated_by.empty()) return;
    window.ui().set_client_resiliation(result->client_resiliation);
}

std::string admin_clients_count_text(const AdminClients& found) {
    // What the line counts is the rows listed; the service's match count
    // only says that more exist than are listed.
    const std::int64_t rows = static_cast<std::int64_t>(found.clients.size());
    const std::int64_t results = found.matches >= 1 ? found.matches : rows;
    const std::string active = " · " + std::to_string(found.total) + " clients actifs";
    if (rows == 0) return "Aucun résultat" + active;
    if (rows < results)
        return std::to_string(results) + " résultats (les " + std::to_string(rows) +
               " premiers sont affichés, affinez la recherche)" + active;
    return std::to_string(rows) + (rows == 1 ? " résultat" : " résultats") + active;
}

std::optional<std::uint64_t> take_admin_search_turn(UiState& ui) {
    return take_turn(search_request(), ui, &UiState::admin_searching, &UiState::set_admin_searching);
}

void search_admin_clients(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const std::optional<std::uint64_t> turn = take_admin_search_turn(ui);
    if (!turn) return;
    const std::string search(trim_white_space(ss(ui.admin_search_text())));
    run_session_worker(
        window, ctx, bind_task(search_admin_clients_task, search),
        [turn = *turn](AppWindow& w, const HandlerContext& c, const ApiResult<AdminClients>& result, bool current) {
            show_admin_clients(w, c, turn, result, current);
        });
}

void show_admin_clients(AppWindow& window, const HandlerContext& ctx, std::uint64_t turn,
                        const ApiResult<AdminClients>& result, bool current) {
    if (!search_request().gate.release(turn)) return;  // dropped by the reset: a newer search owns the screen
    UiState& ui = window.ui();
    ui.set_admin_searching(false);
    if (!current || failure_toasted(window, ctx, result)) return;
    show_client_rows(ui, *result);
}

void load_admin_client_card(AppWindow& window, const HandlerContext& ctx, const std::string& email) {
    UiState& ui = window.ui();
    if (!ui.is_admin() || ui.admin_card_loading()) return;
    // The address asked for at once; the rest of the previous card stays
    // until the reply.
    AdminClientCard loading = ui.client_card();
    loading.email = qs(email);
    ui.set_client_card(loading);
    ui.set_admin_card_loading(true);
    run_session_worker(window, ctx, bind_task(fetch_admin_fiche_task, email), show_admin_fiche_result);
}

AdminClientCard show_admin_client_card(const AdminFicheInfo& client) {
    // Every text in the UI language: a French label the service sends as a
    // whole is translated; names, numbers and addresses are the client's own
    // and come through unchanged, never rewritten line by line.
    const auto shown = [](std::string_view text) { return qs(translate_whole(text)); };
    AdminClientCard card;
    card.crm_url = shown(client.crm_url);
    card.email = shown(client.email);
    card.name = shown(client.name);
    card.initials = shown(name_initials(client.name, client.email));
    card.societe = shown(client.societe);
    card.siren = shown(client.siren);
    card.telephone = shown(client.telephone);
    card.ville = shown(client_card_town(client.ville, client.pays));
    card.resiliation = static_cast<int>(client.resiliation);
    card.resiliation_label = qs(translate(client.resiliation_label));
    const ClientCardSites sites = client_card_sites(client.sites, client.sites_count);
    card.sites = shown(sites.text);
    card.sites_count = static_cast<int>(sites.count);
    card.messages_count = static_cast<int>(client.messages_count);
    card.messages_last = qs(translate(client.messages_last));
    return card;
}

void show_admin_fiche_result(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminFicheResp>& result,
                             bool current) {
    UiState& ui = window.ui();
    ui.set_admin_card_loading(false);
    if (!current || !result) {
        if (current) show_failure_toast(window, ctx, result.error());
        return;
    }
    show_client_card(ui, result->client);
    // The card opens once it has its client; a failed load opens nothing.
    ui.set_client_card_open(true);
}

bool is_crm_address(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == QLatin1String("https") && parsed.userInfo().isEmpty() &&
           parsed.host() == QLatin1String(CRM_HOST.data(), static_cast<qsizetype>(CRM_HOST.size())) &&
           (parsed.port() == -1 || parsed.port() == 443);
}

void handle_open_link_request(AppWindow& window, const QString& url) {
    if (!window.ui().is_admin()) return;
    if (!is_crm_address(url)) {
        log_line("WARN", "mode admin: adresse du CRM refusée");
        return;
    }
    open_link(url);
}

void start_client_impersonation(AppWindow& window, const HandlerContext& ctx, const std::string& email) {
    UiState& ui = window.ui();
    // Only an administrator in their own account opens a client's, one at a time.
    if (!ui.is_admin() || !ui.admin_connecting_email().isEmpty()) return;
    ui.set_admin_connecting_email(qs(email));
    run_session_worker(window, ctx, bind_task(impersonate_client_task, email), show_impersonation_result);
}

void show_impersonation_result(AppWindow& window, const HandlerContext& ctx,
                               const ApiResult<ClientSessionEntered>& result, bool current) {
    UiState& ui = window.ui();
    ui.set_admin_connecting_email(QString());
    // The administrator's requests still out stop once their results are no
    // longer current, at the end of this completion.
    struct StopAdminRequests {
        const ApiResult<ClientSessionEntered>& result;
        ~StopAdminRequests() {
            if (result && result->admin_requests) result->admin_requests->store(true);
        }
    } stop{result};
    if (!current || failure_toasted(window, ctx, result)) return;
    log_line("INFO", "mode admin: connexion à un compte client");
    ui.set_client_card_open(false);
    // A client without a name is shown by the address.
    const std::string& email = result->session.current.email;
    const std::string name = result->display_name.empty() ? email : result->display_name;
    ui.set_client_session_name(qs(name));
    ui.set_client_session_email(qs(email));
    ui.set_client_resiliation(0);
    ui.set_is_admin(false);
    ui.set_admin_acting_as_client(true);
    switch_account_session(window, ctx, result->session.current, result->session.epoch);
    show_toast(window, "Vous êtes connecté au compte de " + bidi_isolated(name) + ".", "info");
}

void start_resiliation_confirmation(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    // Only from inside the client's account, whose address it sends.
    if (!ui.admin_acting_as_client() || ui.validate_cancellation_busy()) return;
    ui.set_validate_cancellation_busy(true);
    const std::string email = ss(ui.client_session_email());
    run_session_worker(window, ctx, bind_task(confirm_admin_resiliation_task, email), show_admin_resiliation_result);
}

void show_admin_resiliation_result(AppWindow& window, const HandlerContext& ctx,
                                   const ApiResult<AdminResilResp>& result, bool current) {
    UiState& ui = window.ui();
    // The question closes with its answer, whatever the answer: a failure
    // is told by its toast.
    ui.set_validate_cancellation_busy(false);
    ui.set_validate_cancellation_open(false);
    if (!current) return;
    if (!result) {
        // A refused validation may still have changed the request (validated
        // meanwhile by someone else): the banner reads the client's state
        // again, unless the client's session has ended with it.
        if (std::optional<std::string> text = unhandled_failure(window, ctx, result.error())) {
            show_toast(window, *text, "error");
            refresh_impersonation_status(window, ctx);
        }
        return;
    }
    ui.set_client_resiliation(2);
    log_line("INFO", "mode admin: résiliation validée");
    show_toast(window, result->message.empty() ? std::string("Résiliation validée.") : result->message, "success");
    refresh_impersonation_status(window, ctx);
}

std::optional<std::uint64_t> take_admin_live_turn(UiState& ui) {
    return take_turn(live_request(), ui, &UiState::admin_live_loading, &UiState::set_admin_live_loading);
}

void refresh_admin_live(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (in_discovery_mode(ctx) || !ui.is_admin() || ui.admin_acting_as_client()) return;
    const std::optional<std::uint64_t> turn = take_admin_live_turn(ui);
    if (!turn) return;
    run_session_worker(window, ctx, fetch_admin_live_task,
                       [turn = *turn](AppWindow& w, const HandlerContext& c, const ApiResult<AdminLive>& result,
                                      bool current) { show_admin_live(w, c, turn, result, current); });
}

void show_admin_live(AppWindow& window, const HandlerContext&, std::uint64_t turn, const ApiResult<AdminLive>& result,
                     bool current) {
    if (!live_request().gate.release(turn)) return;  // dropped by the reset
    UiState& ui = window.ui();
    ui.set_admin_live_loading(false);  // also for a reply of an earlier session
    if (!current) return;
    if (!result) {
        log_line("WARN", "admin/live: " + user_message_for_api_error(result.error()));
        ui.set_admin_live_error(qs(translate(ui.admin_live_updated_at().isEmpty()
                                                  ? "Liste indisponible pour le moment (fichiers du serveur à mettre à jour ?)."
                                                  : "Actualisation impossible pour le moment : nouvel essai automatique.")));
        return;
    }
    apply_admin_live(ui, *result);
}

void apply_admin_live(UiState& ui, const AdminLive& live) { show_admin_live_view(ui, live, ss(local_time_text())); }

void reset_admin_screen(UiState& ui) {
    search_request().gate.reset();
    live_request().gate.reset();
    ui.set_admin_searching(false);
    ui.set_admin_live_loading(false);
    ui.set_admin_card_loading(false);
    ui.set_admin_connecting_email(QString());
    ui.admin_clients_list().replace({});
    ui.set_admin_search_status(QString());
    ui.set_admin_live_updated_at(QString());
    ui.set_admin_live_error(QString());
    ui.set_admin_live_message(QString());
    ui.set_admin_live_platforms(QString());
    ui.set_admin_live_web_count(0);
    ui.set_admin_live_rerezez_count(0);
    ui.set_admin_live_web_on_progress(0);
    ui.set_admin_live_running_count(0);
    ui.admin_live_web_list().replace({});
    ui.admin_live_rerezez_list().replace({});
    ui.admin_live_running_list().replace({});
}

void show_demo_admin_data(AppWindow& window, bool acting_as_client) {
    UiState& ui = window.ui();
    show_client_rows(ui, demo_admin_clients());
    apply_admin_live(ui, demo_admin_live());
    const AdminFicheInfo client = demo_admin_client_card();
    ui.set_is_admin(!acting_as_client);
    ui.set_admin_acting_as_client(acting_as_client);
    ui.set_client_session_name(acting_as_client ? qs(client.name) : QString());
    ui.set_client_session_email(acting_as_client ? qs(client.email) : QString());
    ui.set_client_resiliation(acting_as_client ? client.resiliation : 0);
}

void show_demo_admin_client_card(AppWindow& window) {
    show_demo_admin_data(window, false);
    UiState& ui = window.ui();
    show_client_card(ui, demo_admin_client_card());
    ui.set_client_card_open(true);
}

int admin_live_period_ms(const QString& current_page) {
    return current_page == QLatin1String("admin") ? ADMIN_LIVE_PAGE_PERIOD_MS : ADMIN_LIVE_PERIOD_MS;
}

void start_admin_live_timer(AppWindow& window, const HandlerContext& ctx) {
    if (in_discovery_mode(ctx)) return;
    UiState& ui = window.ui();
    const int period = admin_live_period_ms(ui.current_page());
    QPointer<QTimer>& slot = admin_live_timer();
    if (!slot || !slot->isActive() || slot->interval() != period) {
        delete slot.data();
        auto* timer = new QTimer(&window);
        timer->setInterval(period);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [weak = WeakWindow(&window), ctx, epoch = shown_session_epoch(ctx)]() {
                             AppWindow* w = weak.data();
                             if (w && epoch == shown_session_epoch(ctx)) on_admin_live_tick(*w, ctx);
                         });
        timer->start();
        slot = timer;
    }
    if (!ui.admin_live_loading() && ui.admin_live_updated_at().isEmpty()) refresh_admin_live(window, ctx);
}

void stop_admin_live_timer() { delete admin_live_timer().data(); }

void on_admin_live_tick(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (!ui.is_admin() || ui.admin_acting_as_client() || ui.app_state() != QLatin1String("app")) return;
    refresh_admin_live(window, ctx);
    QTimer* timer = admin_live_timer().data();
    if (timer && timer->interval() != admin_live_period_ms(ui.current_page())) {
        // Not restarted from inside its own timeout.
        QTimer::singleShot(10, &window, [weak = WeakWindow(&window), ctx]() {
            if (AppWindow* w = weak.data()) start_admin_live_timer(*w, ctx);
        });
    }
}

QPointer<QTimer>& admin_live_timer() {
    static QPointer<QTimer> slot;
    return slot;
}

}  // namespace pm
