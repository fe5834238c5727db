#include "demo/demo_account.h"

#include <algorithm>
#include <array>

#include "text/brand.h"
#include "demo/demo_dates.h"
#include "demo/demo_jobs.h"
#include "demo/demo_sites.h"
#include "text/unicode.h"

namespace pm {
namespace {

// The dashboard's visits of the last fourteen days, oldest first.
constexpr std::array<int32_t, 14> DASHBOARD_VISITS = {38, 44, 41, 52, 61, 34, 29, 47, 58, 63, 71, 66, 49, 74};

std::string upper_case(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) out += to_upper_full(next_code_point(text, i));
    return out;
}

// The entries of a JSON array for which `counts` holds; 0 for anything
// but an array.
template <typename Pred>
int32_t count_entries(const nlohmann::json& list, Pred counts) {
    if (!list.is_array()) return 0;
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), counts));
}

int32_t count_status(const nlohmann::json& list, std::string_view status) {
    return count_entries(list, [&](const nlohmann::json& entry) {
        const nlohmann::json& value = member(entry, "status");
        return value.is_string() && value.get_ref<const std::string&>() == status;
    });
}

int32_t sum_keywords_count(const nlohmann::json& sites) {
    int32_t total = 0;
    for (const nlohmann::json& site : sites) {
        const nlohmann::json& count = member(site, "keywords_count");
        if (count.is_number_integer()) total += count.get<int32_t>();
    }
    return total;
}

nlohmann::json dashboard_alerts(const DemoState& state, int32_t expired) {
    nlohmann::json alerts = nlohmann::json::array();
    if (expired > 0)
        alerts.push_back({{"level", "warning"},
                          {"title", "MAJ auto à renouveler"},
                          {"text", expired == 1 ? std::string("1 site a une mise à jour automatique expirée.")
                                                : std::to_string(expired) +
                                                      " sites ont une mise à jour automatique expirée."},
                          {"action", "Gérer"},
                          {"target", "page:majauto"}});
    if (state.job)
        alerts.push_back({{"level", "info"},
                          {"title", "Traitement en cours"},
                          {"text", "Un référencement est en cours de traitement. Vous pouvez suivre sa progression "
                                   "moteur par moteur."},
                          {"action", "Suivre la progression"},
                          {"target", "page:progress"}});
    return alerts;
}

nlohmann::json invoice(Instant now, int64_t days_back, int32_t id, std::string_view brand_name) {
    static constexpr std::array<std::string_view, 12> MONTHS = {
        "Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre",
        "Décembre"};
    const DemoDate d = date_of_day(utc_day_number(now) - days_back);
    const std::string number =
        two_digits(d.day) + "-" + two_digits(d.month) + "-" + std::to_string(d.year) + "-" + std::to_string(id);
    return {{"id", id},
            {"name", "Facture n°" + number},
            {"date_label", two_digits(d.day) + "/" + two_digits(d.month) + "/" + std::to_string(d.year)},
            {"year", std::to_string(d.year)},
            {"month", MONTHS[static_cast<std::size_t>(d.month - 1)]},
            {"file_name", "Facture " + upper_case(brand_name) + " n°" + number + ".pdf"}};
}

}  // namespace

int32_t count_status_auto(const nlohmann::json& list) { return count_status(list, "auto"); }

int32_t count_status_auto_expired(const nlohmann::json& list) { return count_status(list, "auto_expiree"); }

int32_t count_active(const nlohmann::json& list) {
    return count_entries(list, [](const nlohmann::json& entry) {
        const nlohmann::json& value = member(entry, "active");
        return value.is_boolean() && value.get<bool>();
    });
}

nlohmann::json demo_user(const DemoState& state, const nlohmann::json& sites) {
    return {{"email", DEMO_EMAIL},
            {"prenom", "Elvane"},
            {"nom", "Tervac"},
            {"version", "1"},
            {"sites_count", sites.size()},
            {"nbr_sites_quota", state.site_credits}};
}

nlohmann::json default_demo_billing() {
    return {{"nom", "Tervac"},
            {"prenom", "Elvane"},
            {"societe", "STUDIO TERVAC"},
            {"siren", "512345678"},
            {"telephone", "0639984217"},
            {"adresse", "24 rue de l'Exemple"},
            {"code_postal", "69002"},
            {"ville", "Lyon"},
            {"pays", "France"}};
}

DemoAnswer reply_me(DemoCall& call) { return demo_ok({{"user", call.user}}); }

DemoAnswer reply_account(DemoCall& call) {
    nlohmann::json account = {{"email", DEMO_EMAIL},
                              {"professionnel", "2"},
                              {"credits_sites", call.state.site_credits},
                              {"credits_sitemap", call.state.sitemap_credits},
                              {"credits_ping", call.state.ping_credits}};
    account.update(call.state.billing_override ? *call.state.billing_override : default_demo_billing());
    return demo_ok({{"account", std::move(account)}});
}

DemoAnswer reply_admin_status(DemoCall&) { return demo_ok({{"is_admin", false}, {"impersonated_by", ""}}); }

DemoAnswer reply_logout(DemoCall&) { return demo_ok(); }

DemoAnswer reply_save_billing(DemoCall& call) {
    static constexpr std::array<std::string_view, 9> FIELDS = {
        "nom", "prenom", "societe", "siren", "telephone", "adresse", "code_postal", "ville", "pays"};
    nlohmann::json billing = nlohmann::json::object();
    for (std::string_view field : FIELDS) billing[std::string(field)] = trimmed_body_text(call.body, "clients_" + std::string(field));
    std::vector<std::string> messages;
    if (billing["nom"].get_ref<const std::string&>().empty()) messages.push_back("Merci d’indiquer votre nom.");
    if (billing["prenom"].get_ref<const std::string&>().empty()) messages.push_back("Merci d’indiquer votre prénom.");
    if (!messages.empty()) return ApiError(demo_validation_error(messages));
    billing["societe"] = upper_case(billing["societe"].get_ref<const std::string&>());
    call.state.billing_override = std::move(billing);
    return demo_ok({{"message", "Vos informations de facturation ont été mises à jour."}});
}

DemoAnswer reply_refuse_email_change(DemoCall&) {
    return ApiError(demo_validation_error({"L'adresse mail ne peut pas être modifiée en mode découverte : "
                                           "connectez-vous à votre compte pour utiliser cette fonction."}));
}

DemoAnswer reply_refuse_password_change(DemoCall&) {
    return ApiError(demo_validation_error({"Le mot de passe ne peut pas être modifié en mode découverte : "
                                           "connectez-vous à votre compte pour utiliser cette fonction."}));
}

DemoAnswer reply_refuse_password_reset(DemoCall&) {
    return ApiError(demo_validation_error({"Fonction indisponible en mode découverte."}));
}

DemoAnswer reply_dashboard(DemoCall& call) {
    const nlohmann::json& sites = call.sites;
    const int32_t count = static_cast<int32_t>(sites.size());
    const int32_t active = count_status_auto(sites);
    const int32_t expired = count_status_auto_expired(sites);
    return demo_ok({{"dashboard",
                     {{"email", call.user["email"]},
                      {"prenom", "Elvane"},
                      {"sites_count", count},
                      {"maj_auto_active", active},
                      {"maj_auto_expiree", expired},
                      {"maj_manuel", count - active - expired},
                      {"credits_remaining", call.state.site_credits},
                      {"keywords_total", sum_keywords_count(sites)},
                      {"keywords_max_per_site", 100},
                      {"engines_available", 8},
                      {"visits_24h", 74},
                      {"visits_30d", 1486},
                      {"visits_series", demo_visits_series(DASHBOARD_VISITS, call.now)},
                      {"alerts", dashboard_alerts(call.state, expired)},
                      {"activity", demo_activity_items(sites, 5)},
                      {"process_active", call.state.job.has_value()},
                      {"process_type", call.state.job ? call.state.job->kind : std::string()},
                      {"unread_support", 0}}}});
}

DemoAnswer reply_sites(DemoCall& call) {
    return demo_ok({{"sites", call.sites}, {"count", call.sites.size()}, {"credits_remaining", call.state.site_credits}});
}

DemoAnswer reply_site_detail(DemoCall&, const nlohmann::json& site) {
    return demo_ok({{"site", site}, {"engines", demo_engines()}, {"keywords_min", 10}, {"keywords_max", 50}});
}

DemoAnswer reply_engines(DemoCall& call) {
    return demo_ok({{"engines", demo_engines()},
                    {"keywords_min", 10},
                    {"keywords_max", 100},
                    {"temps_etape_ms", 2000},
                    {"credits_remaining", call.state.site_credits}});
}

DemoAnswer reply_invoices(DemoCall& call) {
    const std::string brand = brand_for_lang(call.lang).name;
    nlohmann::json invoices = nlohmann::json::array();
    for (const auto& [days_back, id] : {std::pair{12, 4820}, {132, 4303}, {377, 3786}, {742, 3269}})
        invoices.push_back(invoice(call.now, days_back, id, brand));
    return demo_ok({{"invoices", std::move(invoices)}});
}

DemoAnswer reply_majauto(DemoCall& call) {
    nlohmann::json sites = demo_majauto_sites(call.sites, call.state.cancelled_majauto_urls, call.now);
    std::stable_sort(sites.begin(), sites.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return text_of(member(a, "last_maj")) < text_of(member(b, "last_maj"));
    });
    const int32_t active = count_active(sites);
    const int32_t inactive = static_cast<int32_t>(sites.size()) - active;
    return demo_ok(
        {{"sites", std::move(sites)}, {"total_actifs", active}, {"total_inactifs", inactive}, {"can_activate", true}});
}

DemoAnswer reply_ping_tool(DemoCall& call) {
    return demo_ok({{"credits", call.state.ping_credits},
                    {"credits_total", 5000},
                    {"per_send", 500},
                    {"engines", demo_ping_engines()}});
}

DemoAnswer reply_sitemap_tool(DemoCall& call) {
    return demo_ok({{"credits", call.state.sitemap_credits},
                    {"credits_total", 100},
                    {"crawl_limit", 2500},
                    {"sites", demo_sitemap_sites(call.sites, call.state.sitemap_labels, call.now)}});
}

// A sitemap run's step as the service gives it: how far the crawl is, the
// pages found and still waiting, the pause and whether the run goes on, and
// the pages the crawler found since the previous step. A ping run is moved
// by its process record alone.
DemoAnswer reply_tool_step(DemoCall& call) {
    const std::optional<DemoJob>& job = call.state.job;
    if (!job || job->kind != "sitemap") return demo_ok({{"web_only", true}});
    const std::size_t total = job->steps.size();
    const std::size_t done = std::min(job->position, total);
    const std::vector<SitemapCrawlLine> lines = crawl_lines_since(call.state.crawl_feed, call.state.crawl_lines_reported);
    call.state.crawl_lines_reported += lines.size();
    nlohmann::json found = nlohmann::json::array();
    for (const SitemapCrawlLine& line : lines) found.push_back(line.page);
    const std::string action = done >= total                    ? std::string()
                               : job->steps[done].target.empty() ? job->steps[done].label
                                                                 : fill_placeholders("Crawl en cours… {}", {job->steps[done].target});
    return demo_ok({{"active", true},
                    {"progress", total ? static_cast<double>(done * 100 / total) : 0.0},
                    {"step", static_cast<std::int32_t>(done)},
                    {"total_steps", static_cast<std::int32_t>(total)},
                    {"current_action_text", action},
                    {"paused", job->paused},
                    {"sitemap_found", static_cast<std::int32_t>(done)},
                    {"sitemap_queue", static_cast<std::int32_t>(total - done)},
                    {"new_urls_found", std::move(found)},
                    {"finished", false}});
}

DemoAnswer reply_analytics_status(DemoCall&) { return demo_ok({{"sites", nlohmann::json::array()}}); }

}  // namespace pm
