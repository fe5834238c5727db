#include "demo/demo_jobs.h"

#include <algorithm>

#include "demo/demo_dates.h"
#include "demo/demo_reply.h"
#include "text/unicode.h"
#include "text/view.h"

namespace pm {
namespace {

bool is_ai_engine(std::string_view key) { return key == "chatgpt" || key == "gemini" || key == "perplexity"; }

std::string current_action(const DemoJob& job, std::size_t done, bool running) {
    if (job.paused) return "Processus en pause…";
    if (!running) return "Finalisation…";
    const DemoStep& step = job.steps[done];
    if (step.engine.empty()) return step.label;
    if (step.label == "PING") return fill_placeholders("Envoi du PING pour l’URL {}", {step.target});
    if (step.label == "SITEMAP") return fill_placeholders("Crawl en cours… {}", {step.target});
    return fill_placeholders("{} — {} @ {}", {step.label, step.target, step.engine});
}

std::string log_text(const DemoStep& step) {
    if (step.engine.empty()) return step.label;
    if (step.label == "PING") return fill_placeholders("Envoi du PING pour l’URL {} à {}", {step.target, step.engine});
    if (step.label == "SITEMAP") return fill_placeholders("Exploration de {}", {step.target});
    return fill_placeholders("{} pour le mot-clé « {} » sur {}", {step.label, step.target, step.engine});
}

int32_t share(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0 : static_cast<int32_t>(part * 100 / whole);
}

std::string process_label(std::string_view kind) {
    if (kind == "ping") return "Ping URL";
    if (kind == "new") return "Nouveau référencement";
    if (kind == "sitemap") return "Générateur de sitemap";
    return "Mise à jour du référencement";
}

}  // namespace

std::vector<DemoStep> build_referencing_steps(std::string_view url, std::string_view title,
                                              std::string_view description, const std::vector<std::string>& keywords,
                                              const std::vector<std::string>& engine_keys) {
    static constexpr std::array<std::string_view, 4> AI_LABELS = {
        "Traitement sémantique", "Génération du contexte", "Vérification de la pertinence",
        "Validation et envoi du PING"};
    static constexpr std::array<std::string_view, 4> CLASSIC_LABELS = {
        "Traitement & soumission", "Mise en file d’attente", "Envoi du signal d’indexation",
        "Confirmation de l’indexation"};
    std::vector<DemoStep> steps = {
        {"", "", fill_placeholders("Validation de l'URL : {}", {url})},
        {"", "", fill_placeholders("Traitement du Titre : {}", {title})},
        {"", "", fill_placeholders("Traitement de la Description : {}", {description})},
    };
    steps.reserve(3 + 4 * keywords.size() * engine_keys.size() + 1);
    for (const std::string& keyword : keywords)
        for (const std::string& key : engine_keys)
            for (std::string_view label : is_ai_engine(key) ? AI_LABELS : CLASSIC_LABELS)
                steps.push_back({engine_display_name(key), keyword, std::string(label)});
    steps.push_back({"", "", "Finalisation du référencement"});
    return steps;
}

std::vector<DemoStep> build_sitemap_steps(const std::vector<std::string>& pages, std::string_view site) {
    const std::string_view base = without_trailing_slashes(site);
    std::vector<DemoStep> steps;
    steps.reserve(pages.size());
    for (const std::string& page : pages) steps.push_back({"Sitemap", std::string(base) + page, "SITEMAP"});
    return steps;
}

nlohmann::json demo_process_status(const DemoJob& job, Instant now) {
    const std::size_t total = job.steps.size();
    const std::size_t done = std::min(job.position, total);
    const bool running = job.position < total;

    struct EngineEntry {
        std::string name;
        std::size_t done = 0, total = 0;
    };
    std::vector<EngineEntry> entries;
    for (std::size_t i = 0; i < total; ++i) {
        const DemoStep& step = job.steps[i];
        if (step.engine.empty()) continue;
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == step.engine; });
        if (it == entries.end()) it = entries.insert(entries.end(), {step.engine});
        ++it->total;
        if (i < done) ++it->done;
    }
    nlohmann::json engines = nlohmann::json::array();
    for (const EngineEntry& e : entries)
        engines.push_back({{"engine", e.name},
                           {"key", to_lower_full(e.name)},
                           {"done", e.done},
                           {"total", e.total},
                           {"progress", share(e.done, e.total)}});

    nlohmann::json logs = nlohmann::json::array();
    for (std::size_t k = 0; k < std::min<std::size_t>(done, 10); ++k) {
        const DemoStep& step = job.steps[done - 1 - k];
        logs.push_back({{"id", done - k},
                        {"text", log_text(step)},
                        {"engine", step.engine},
                        {"keyword", step.target},
                        {"time", local_time_of_day_text(now - static_cast<Instant>(k))},
                        {"percent", share(done - k, total)}});
    }

    return {
        {"running", running},
        {"finished", !running},
        {"paused", job.paused},
        {"idref", 4242},
        {"process_type", job.kind},
        {"process_label", process_label(job.kind)},
        {"process_url", job.subject},
        {"progress", share(done, total)},
        {"step", done},
        {"total_steps", total},
        {"remaining", total - done},
        {"current_action", current_action(job, done, running)},
        {"active_engine", running ? job.steps[job.position].engine : std::string()},
        {"engines", std::move(engines)},
        {"logs", std::move(logs)},
        {"advanceable", true},
    };
}

nlohmann::json demo_engines() {
    static constexpr std::array<std::pair<std::string_view, bool>, 8> ENGINES = {{
        {"google", false}, {"bing", false}, {"yahoo", false}, {"yandex", false},
        {"baidu", false}, {"chatgpt", true}, {"gemini", true}, {"perplexity", true},
    }};
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, geo] : ENGINES)
        list.push_back({{"key", key},
                        {"label", engine_display_name(key)},
                        {"geo", geo},
                        {"available", true},
                        {"locked_reason", ""}});
    return list;
}

nlohmann::json demo_ping_engines() {
    nlohmann::json list = nlohmann::json::array();
    for (std::string_view key : {"google", "bing", "yahoo", "yandex", "baidu"})
        list.push_back({{"key", key}, {"available", true}});
    return list;
}

nlohmann::json demo_activity_items(const nlohmann::json& sites, std::size_t limit) {
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t i = 0; i < std::min(limit, sites.size()); ++i) {
        const nlohmann::json& site = sites[i];
        const bool is_new = member(site, "is_new") == true;
        items.push_back({{"site_id", member(site, "id")},
                         {"url", member(site, "url")},
                         {"domain", member(site, "domain")},
                         {"kind", is_new ? "new" : "update"},
                         {"label", is_new ? "Référencement lancé" : "Référencement mis à jour"},
                         {"when", member(site, "updated_ago")},
                         {"screenshot_url", member(site, "screenshot_url")}});
    }
    return items;
}

nlohmann::json demo_visits_series(const std::array<int32_t, 14>& counts, Instant now) {
    const int64_t today = utc_day_number(now);
    nlohmann::json points = nlohmann::json::array();
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int64_t day = today - 13 + static_cast<int64_t>(i);
        points.push_back({{"date", ""},
                          {"label", weekday_day_month_text(day)},
                          {"short", day_month_text(day)},
                          {"count", counts[i]}});
    }
    return points;
}

nlohmann::json demo_majauto_sites(const nlohmann::json& sites, const std::vector<std::string>& cancelled_urls,
                                  Instant now) {
    nlohmann::json list = nlohmann::json::array();
    for (const nlohmann::json& site : sites) {
        const std::string url = text_of(member(site, "url"));
        const bool active = member(site, "maj_auto_active") == true &&
                            std::find(cancelled_urls.begin(), cancelled_urls.end(), url) == cancelled_urls.end();
        // The site's own last update, as the update page shows it, and the
        // next one three days later, or today once that day has passed.
        const std::optional<int64_t> updated = day_of_date_text(text_of(member(site, "updated_label")));
        const int64_t last = updated ? utc_day_number(now) - *updated : 0;
        std::string next;
        if (updated) next = last >= 3 ? "Aujourd’hui" : demo_date_label(now, last - 3, false);
        list.push_back({{"id", member(site, "id")},
                        {"url", url},
                        {"title", member(site, "title")},
                        {"last_maj", updated ? demo_date_label(now, last, false) : ""},
                        {"next_maj", std::move(next)},
                        {"active", active},
                        {"auto_until", active ? demo_date_label(now, -21, false) : ""},
                        {"thumb", member(site, "screenshot_url")}});
    }
    return list;
}

nlohmann::json demo_sitemap_sites(const nlohmann::json& sites,
                                  const std::vector<std::pair<std::int32_t, std::string>>& labels, Instant now) {
    nlohmann::json list = nlohmann::json::array();
    for (const nlohmann::json& site : sites) {
        const nlohmann::json& id_value = member(site, "id");
        const int32_t id = id_value.is_number_integer() ? id_value.get<int32_t>() : 0;
        const auto label = std::find_if(labels.begin(), labels.end(), [id](const auto& l) { return l.first == id; });
        std::string last = label != labels.end() ? label->second : id == 101 ? demo_date_label(now, 34, true) : "";
        list.push_back({{"id", id},
                        {"url", member(site, "url")},
                        {"title", member(site, "title")},
                        {"thumb", member(site, "screenshot_url")},
                        {"last_sitemap", std::move(last)}});
    }
    return list;
}

std::string demo_sitemap_xml(std::string_view site) {
    const std::string_view base = without_trailing_slashes(site);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                      "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\r\n";
    for (std::string_view page : DEMO_SITEMAP_PAGES) {
        xml.append("  <url>\r\n    <loc>").append(base).append(page).append("</loc>\r\n");
        xml.append("    <changefreq>daily</changefreq>\r\n    <priority>0.8</priority>\r\n  </url>\r\n");
    }
    xml.append("</urlset>");
    return xml;
}

}  // namespace pm
