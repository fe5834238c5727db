#include "demo/demo_analytics_summary.h"

#include <array>

#include "demo/demo_la_stats.h"
#include "demo/demo_reply.h"
#include "text/translate.h"

namespace pm {
namespace {

// A figure as JSON writes it: 12, 2.3, 7.0, "text", or null when missing.
std::string figure(const nlohmann::json& resume, std::string_view key) { return member(resume, key).dump(); }

}  // namespace

std::string demo_period_label(int64_t days) {
    if (days == 1) return "dernières 24 heures";
    if (days == 365) return "12 derniers mois";
    return std::to_string(days) + " derniers jours";
}

std::string demo_analytics_summary(std::string_view site, int64_t days, Instant now) {
    return demo_summary_of(site, days, demo_la_stats(demo_visits(site, now), site, days, now));
}

std::string demo_summary_of(std::string_view site, int64_t days, const nlohmann::json& stats, SummaryLabels labels) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> TOP_LISTS = {{
        {"origines", "Provenance"},
        {"ia", "Intelligences artificielles"},
        {"pages", "Pages les plus vues"},
        {"conversions", "Conversions"},
    }};
    const nlohmann::json& resume = member(stats, "resume");
    std::string text = fill_placeholders("Zeza Vevivozar — {} — {}", {std::string(site), demo_period_label(days)});
    text += "\n" + fill_placeholders("Pages vues : {} | Visiteurs : {} | 24 h : {} | En direct : {}",
                          {figure(resume, "vues"), figure(resume, "visiteurs"), figure(resume, "vues_24h"),
                           figure(resume, "en_direct")});
    text += "\n" + fill_placeholders("Temps moyen par page : {} s | Pages par visiteur : {} | Conversions : {} ({} %)",
                          {figure(resume, "duree_moyenne"), figure(resume, "pages_par_visite"),
                           figure(resume, "conversions"), figure(resume, "taux_conversion")});
    for (const auto& [key, title] : TOP_LISTS) {
        const nlohmann::json& list = member(stats, key);
        if (!list.is_array() || list.empty()) continue;
        std::string items;
        for (std::size_t i = 0; i < std::min<std::size_t>(list.size(), 5); ++i) {
            // A source or conversion named by the program ("Accès direct",
            // "Formulaire envoyé") reads in the UI language inside its
            // translated line.
            const std::string label = text_of(member(list[i], "label"));
            items += (i == 0 ? "" : ", ") +
                     fill_placeholders("{} ({})", {labels == SummaryLabels::ui_language ? translate(label) : label,
                                                   member(list[i], "total").dump()});
        }
        text += "\n" + fill_placeholders("{} : {}", {std::string(title), items});
    }
    return text;
}

}  // namespace pm
