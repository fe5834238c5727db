#include "ui/admin/admin_results.h"

#include <QTimer>
#include <QVariantMap>

#include "admin/client_card.h"
#include "ui/window/failure_results.h"
#include "app/logger.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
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

// The failure as an error toast, unless the session-expiry handling took it.
void show_failure(AppWindow& window, const HandlerContext& ctx, const ApiError& error) {
    if (std::optional<std::string> text = unhandled_failure_text(window, ctx, error)) show_toast(window, *text, "error");
}

// The first letters of the first two words of a name, upper-cased.
QString initials_of(const std::string& name) {
    QString out;
    for (const QString& word : qs(name).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        out += word.front().toUpper();
        if (out.size() == 2) break;
    }
    return out;
}

}  // namespace

void check_admin_status(AppWindow& window, const HandlerContext& ctx) {
    const bool inside = acting_in_client_account(ctx);
    window.ui().set_admin_acting_as_client(inside);
    if (in_discovery_mode(ctx)) return;
    if (inside) {
        refresh_impersonation_status(window, ctx);
        return;
    }
    run_session_worker(window, ctx, fetch_admin_status_task, show_admin_status);
}

void show_admin_status(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminStatus>& result,
                       bool current) {
    if (!current) return;
    UiState& ui = window.ui();
    const bool admin = result && result->is_admin && result->impersonated_by.empty();
    ui.set_user_is_admin(admin);
    if (admin) {
        start_admin_live_timer(window, ctx);
        return;
    }
    stop_admin_live_timer();
    if (ui.current_page() == QLatin1String("admin")) ui.set_current_page(QStringLiteral("dashboard"));
}

void refresh_impersonation_status(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, fetch_admin_status_task, show_impersonation_status);
}

void show_impersonation_status(AppWindow& window, const HandlerContext&, const ApiResult<AdminStatus>& result,
                               bool current) {
    if (!current || !result || result->impersonated_by.empty()) return;
    window.ui().set_client_resiliation(static_cast<int>(result->client_resiliation));
}

std::string admin_clients_count_text(const AdminClients& found) {
    const std::int64_t rows = static_cast<std::int64_t>(found.clients.size());
    const std::int64_t results = found.matches >= 1 ? found.matches : rows;
    const std::string active = " · " + std::to_string(found.total) + " clients actifs";
    if (results == 0) return "Aucun résultat" + active;
    if (results > rows)
        return std::to_string(results) + " résultats (les " + std::to_string(rows) +
               " premiers sont affichés, affinez la recherche)" + active;
    return std::to_string(results) + (results == 1 ? " résultat" : " résultats") + active;
}

void start_admin_client_search(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const std::string search(trim_white_space(ss(ui.admin_search_text())));
    ui.set_admin_search_loading(true);
    run_session_worker(
        window, ctx,
        [search](const HandlerContext& c, std::uint64_t epoch) { return search_admin_clients_task(c, epoch, search); },
        show_admin_clients);
}

void show_admin_clients(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminClients>& result,
                        bool current) {
    UiState& ui = window.ui();
    ui.set_admin_search_loading(false);
    if (!current) return;
    if (!result) {
        show_failure(window, ctx, result.error());
        return;
    }
    QVariantList rows;
    for (const AdminClientInfo& client : result->clients)
        rows.append(QVariantMap{{QStringLiteral("email"), qs(client.email)},
                                {QStringLiteral("name"), qs(client.name)},
                                {QStringLiteral("societe"), qs(client.societe)},
                                {QStringLiteral("pack"), qs(client.pack)},
                                {QStringLiteral("pack_label"), qs(client.pack_label)},
                                {QStringLiteral("licence"), qs(client.licence)},
                                {QStringLiteral("etat"), qs(client.etat)}});
    ui.set_admin_clients(rows);
    ui.set_admin_clients_count_text(qs(translate(admin_clients_count_text(*result))));
}

void load_admin_client_card(AppWindow& window, const HandlerContext& ctx, const std::string& email) {
    UiState& ui = window.ui();
    AdminClientCard loading;
    loading.email = qs(email);
    loading.status_text = qs(translate("Chargement…"));
    ui.set_admin_client_card(loading);
    ui.set_client_card_open(true);
    run_session_worker(
        window, ctx,
        [email](const HandlerContext& c, std::uint64_t epoch) { return fetch_admin_fiche_task(c, epoch, email); },
        show_admin_fiche_result);
}

void show_admin_fiche_result(AppWindow& window, const HandlerContext& ctx, const ApiResult<AdminFicheResp>& result,
                             bool current) {
    UiState& ui = window.ui();
    AdminClientCard card = ui.admin_client_card();
    card.status_text.clear();
    if (!current || !result) {
        ui.set_admin_client_card(card);
        if (current) show_failure(window, ctx, result.error());
        return;
    }
    const AdminFicheInfo& client = result->client;
    card.crm_url = qs(client.crm_url);
    card.email = qs(client.email);
    card.name = qs(client.name);
    card.initials = initials_of(client.name);
    card.societe = qs(client.societe);
    card.siren = qs(client.siren);
    card.telephone = qs(client.telephone);
    card.ville = qs(client.ville);
    card.resiliation = static_cast<int>(client.resiliation);
    card.resiliation_label = qs(client.resiliation_label);
    const ClientCardSites sites = client_card_sites(client.sites, client.sites_count);
    card.sites = qs(sites.text);
    card.sites_count = static_cast<int>(sites.count);
    card.messages_count = static_cast<int>(client.messages_count);
    card.messages_last = qs(client.messages_last);
    ui.set_admin_client_card(card);
}

void start_client_impersonation(AppWindow& window, const HandlerContext& ctx, const std::string& email) {
    UiState& ui = window.ui();
    if (ui.admin_impersonation_busy()) return;
    ui.set_admin_impersonation_busy(true);
    run_session_worker(
        window, ctx,
        [email](const HandlerContext& c, std::uint64_t epoch) { return impersonate_client_task(c, epoch, email); },
        show_impersonation_result);
}

void show_impersonation_result(AppWindow& window, const HandlerContext& ctx,
                               const ApiResult<ClientSessionEntered>& result, bool current) {
    UiState& ui = window.ui();
    ui.set_admin_impersonation_busy(false);
    if (!current) return;
    if (!result) {
        show_failure(window, ctx, result.error());
        return;
    }
    log_line("INFO", "mode admin: connexion à un compte client");
    ui.set_client_card_open(false);
    ui.set_client_session_name(qs(result->display_name));
    ui.set_client_session_email(qs(result->session.current.email));
    ui.set_client_resiliation(0);
    ui.set_user_is_admin(false);
    ui.set_admin_acting_as_client(true);
    switch_account_session(window, ctx, result->session.current, result->session.epoch);
    show_toast(window, "Vous êtes connecté au compte de " + result->display_name + ".", "info");
}

void start_resiliation_confirmation(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.validate_cancellation_busy()) return;
    ui.set_validate_cancellation_busy(true);
    const std::string email = ss(ui.client_session_email());
    run_session_worker(
        window, ctx,
        [email](const HandlerContext& c, std::uint64_t epoch) {
            return confirm_admin_resiliation_task(c, epoch, email);
        },
        show_admin_resiliation_result);
}

void show_admin_resiliation_result(AppWindow& window, const HandlerContext& ctx,
                                   const ApiResult<AdminResilResp>& result, bool current) {
    UiState& ui = window.ui();
    ui.set_validate_cancellation_busy(false);
    if (!current) return;
    if (!result) {
        show_failure(window, ctx, result.error());
        return;
    }
    ui.set_validate_cancellation_open(false);
    ui.set_client_resiliation(2);
    log_line("INFO", "mode admin: résiliation validée");
    show_toast(window, result->message.empty() ? std::string("Résiliation validée.") : result->message, "success");
    refresh_impersonation_status(window, ctx);
}

void refresh_admin_live(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (in_discovery_mode(ctx) || ui.admin_live_refreshing() || !ui.user_is_admin() || ui.admin_acting_as_client())
        return;
    ui.set_admin_live_refreshing(true);
    run_session_worker(window, ctx, fetch_admin_live_task, show_admin_live);
}

void show_admin_live(AppWindow& window, const HandlerContext&, const ApiResult<AdminLive>& result, bool current) {
    UiState& ui = window.ui();
    ui.set_admin_live_refreshing(false);  // also for a reply of an earlier session
    if (!current) return;
    if (!result) {
        log_line("WARN", "admin/live: " + describe_api_error(result.error()));
        ui.set_admin_live_notice(qs(translate(ui.admin_live_updated_at().isEmpty()
                                                  ? "Liste indisponible pour le moment (fichiers du serveur à mettre à jour ?)."
                                                  : "Actualisation impossible pour le moment : nouvel essai automatique.")));
        return;
    }
    ui.set_admin_live_notice(QString());
    ui.set_admin_live_web_count(result->web.count);
    ui.set_admin_live_rerezez_count(result->rerezez.count);
    ui.set_admin_live_running_count(result->running.count);
    ui.set_admin_live_updated_at(qs(result->server_time));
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
    if (!ui.admin_live_refreshing() && ui.admin_live_updated_at().isEmpty()) refresh_admin_live(window, ctx);
}

void stop_admin_live_timer() { delete admin_live_timer().data(); }

void on_admin_live_tick(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (!ui.user_is_admin() || ui.admin_acting_as_client() || ui.app_state() != QLatin1String("app")) return;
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
