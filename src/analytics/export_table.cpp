#include "analytics/export_table.h"

#include "analytics/analytics_cards.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/i18n.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {

std::string export_cell_text(const ExportCell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    const double x = std::get<double>(cell);
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) return std::to_string(static_cast<long long>(x));
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr;
    std::string out(buffer, end);
    if (current_lang() == "fr")
        for (char& c : out)
            if (c == '.') c = ',';
    return out;
}

namespace {

ExportCell header_cell(std::string_view french) { return translate(french); }

ExportRow header_row(std::initializer_list<std::string_view> labels) {
    ExportRow row;
    for (std::string_view label : labels) row.push_back(header_cell(label));
    return row;
}

double one_decimal(double x) { return std::round(x * 10) / 10; }

std::string two_digits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::string date_time_text(const WallClockTime& t) {
    return two_digits(static_cast<int>(t.day)) + "/" + two_digits(static_cast<int>(t.month)) + "/" +
           std::to_string(t.year) + " " + two_digits(t.hour) + ":" + two_digits(t.minute);
}

std::string site_label(const AnalyticsQuery& query, const AnalyticsData& data) {
    for (const AnalyticsSiteDto& site : data.sites)
        if (site.slug == query.site) return site.title;
    return query.site;
}

ExportTable journal_table(const AnalyticsData& data) {
    ExportTable table{header_row({"N°", "Date", "IP", "Ville", "CP", "Région", "Pays", "Appareil", "Page"})};
    for (const AnalyticsRowDto& r : data.rows)
        table.push_back({static_cast<double>(r.row), r.date, r.ip, r.ville, r.cp, r.region, r.pays,
                         translate(r.device), r.url});
    return table;
}

// The change in per cent against the previous value, or "nouveau", or "".
ExportCell change_cell(double current, double previous) {
    if (previous > 0) {
        const double x = std::round(1000 * (current - previous) / previous) / 10;
        return std::fabs(x) < 0.05 ? 0.0 : one_decimal(x);
    }
    return current > 0 ? ExportCell(translate("nouveau")) : ExportCell(std::string());
}

ExportTable summary_table(const AnalyticsQuery& query, const AnalyticsData& data, const WallClockTime& now) {
    ExportTable table{header_row({"Chiffre", "Valeur", "Période précédente", "Évolution (%)"})};
    if (data.last_stats) {
        struct Figure {
            std::string_view label;
            double LaResume::*field;
            bool compared;
            double (*shape)(double);
        };
        const auto as_is = [](double x) { return x; };
        const auto rounded = [](double x) { return std::round(x); };
        const Figure figures[] = {
            {"Pages vues", &LaResume::vues, true, as_is},
            {"Visiteurs", &LaResume::visiteurs, true, as_is},
            {"Dernières 24 h", &LaResume::vues_24h, false, as_is},
            {"En direct", &LaResume::en_direct, false, as_is},
            {"Temps moyen / page (s)", &LaResume::duree_moyenne, true, rounded},
            {"Pages par visiteur", &LaResume::pages_par_visite, true, one_decimal},
            {"Conversions", &LaResume::conversions, true, as_is},
            {"Taux de conversion (%)", &LaResume::taux_conversion, true, one_decimal},
        };
        const LaStats& stats = *data.last_stats;
        for (const Figure& f : figures) {
            const double current = f.shape(stats.resume.*f.field);
            ExportRow row{header_cell(f.label), current};
            if (f.compared && stats.precedent) {
                const double previous = f.shape(stats.precedent->resume.*f.field);
                row.push_back(previous);
                row.push_back(change_cell(current, previous));
            } else {
                row.push_back(std::string());
                row.push_back(std::string());
            }
            table.push_back(std::move(row));
        }
    }
    table.push_back({header_cell("Site"), site_label(query, data), std::string(), std::string()});
    table.push_back({header_cell("Période"), period_label_text(query.jours), std::string(), std::string()});
    table.push_back({header_cell("Créé le"), date_time_text(now), std::string(), std::string()});
    return table;
}

ExportTable series_table(const AnalyticsData& data) {
    if (!data.last_stats) {
        ExportTable table{header_row({"Date", "Visites"})};
        for (const VisitPoint& p : data.series)
            table.push_back({p.label.empty() ? p.date : p.label, static_cast<double>(p.count)});
        return table;
    }
    const LaStats& stats = *data.last_stats;
    std::vector<LaPoint> previous;
    if (stats.precedent && stats.precedent->serie.size() == stats.serie.size()) previous = stats.precedent->serie;
    ExportTable table{previous.empty() ? header_row({"Date", "Pages vues", "Visiteurs"})
                                       : header_row({"Date", "Pages vues", "Visiteurs", "Période précédente"})};
    for (std::size_t i = 0; i < stats.serie.size(); ++i) {
        const LaPoint& p = stats.serie[i];
        ExportRow row{p.label, static_cast<double>(p.vues), static_cast<double>(p.visiteurs)};
        if (i < previous.size()) row.push_back(static_cast<double>(previous[i].vues));
        table.push_back(std::move(row));
    }
    return table;
}

ExportTable speed_table(const AnalyticsData& data) {
    ExportTable table{header_row({"Indicateur", "Valeur"})};
    if (!data.last_stats || !(data.last_stats->vitesse.mesures > 0)) return table;
    const LaVitesse& v = data.last_stats->vitesse;
    const std::pair<std::string_view, double> figures[] = {
        {"Affichage (LCP, ms)", std::round(v.lcp)},
        {"Pages rapides (LCP < 2,5 s, %)", std::round(v.lcp_bon)},
        {"Réactivité (INP, ms)", std::round(v.inp)},
        {"Stabilité (CLS)", std::round(v.cls * 1000) / 1000},
        {"Réponse du serveur (TTFB, ms)", std::round(v.ttfb)},
        {"Mesures", std::round(v.mesures)},
    };
    for (const auto& [label, value] : figures) table.push_back({header_cell(label), value});
    return table;
}

ExportCell json_cell(const nlohmann::json& value) {
    if (value.is_null()) return std::string();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::string block_search_text(const AnalyticsData& data, std::string_view key) {
    const auto it = data.block_search.find(std::string(key));
    return it == data.block_search.end() ? std::string() : it->second;
}

ExportTable cross_table(const AnalyticsData& data, std::string_view key) {
    const LaXBloc* block = find_cross_block(data, key);
    if (!block) return {{header_cell("Nom")}};
    ExportRow header;
    for (const std::string& column : block->colonnes) header.push_back(column);
    ExportTable table{std::move(header)};
    for (const LaXLigne& line : filter_cross_lines(block->lignes, block_search_text(data, key))) {
        ExportRow row;
        for (const nlohmann::json& cell : line.c) row.push_back(json_cell(cell));
        table.push_back(std::move(row));
    }
    return table;
}

ExportTable block_table(const AnalyticsData& data, std::string_view key, std::string_view heading) {
    ExportTable table{header_row({heading, "Visites", "Part (%)"})};
    const VisibleBlockRows visible = visible_block_rows(data, std::string(key));
    for (const BlockRow& row : visible.rows) {
        const double share =
            visible.total > 0 ? std::round(static_cast<double>(row.count) * 1000 / visible.total) / 10 : 0.0;
        table.push_back({row.label, static_cast<double>(row.count), share});
    }
    return table;
}

bool is_cross_key(std::string_view key) { return key.size() >= 2 && key.starts_with("x_"); }

}  // namespace

ExportTable export_table(const AnalyticsQuery& query, const AnalyticsData& data, std::string_view key,
                         const WallClockTime& now) {
    if (key == "serie") return series_table(data);
    if (key == "resume") return summary_table(query, data, now);
    if (key == "vitesse") return speed_table(data);
    if (key == "journal") return journal_table(data);
    if (key.size() < 2) return block_table(data, key, "Nom");
    if (is_cross_key(key)) return cross_table(data, key);
    const BlockInfo* block = find_breakdown_block(key);
    return block_table(data, key, block ? block->heading : "Nom");
}

std::string export_title(const AnalyticsData& data, std::string_view key) {
    static constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
        {"serie", "Visites par jour"},
        {"resume", "Résumé"},
        {"vitesse", "Vitesse du site"},
        {"journal", "Journal des visites"},
    };
    for (const auto& [known, title] : kTitles)
        if (known == key) return translate(title);
    if (is_cross_key(key)) {
        const LaXBloc* block = find_cross_block(data, key);
        return block ? block->titre : "Croisements";
    }
    if (const BlockInfo* block = find_breakdown_block(key)) return translate(block->title);
    return translate("Zeza Vevivozar");
}

std::string period_label_text(int days) {
    if (days == 1) return translate("Dernières 24 heures");
    if (days == 365) return translate("12 derniers mois");
    return translate(std::to_string(days) + " derniers jours");
}

std::string export_subtitle(const AnalyticsQuery& query, const AnalyticsData& data, std::string_view key,
                            const WallClockTime& now) {
    const std::string site = site_label(query, data);
    const bool journal = key == "journal";
    const std::string search(trim_white_space(journal ? query.search : block_search_text(data, key)));
    std::string text = site;
    if (!journal) {
        const auto range = custom_range(query);
        text += " - " + (range ? translate("Du " + date_text(range->first) + " au " + date_text(range->second))
                               : period_label_text(query.jours));
    }
    if (!search.empty()) text += " - " + translate("recherche : « " + search + " »");
    return text + " - " + date_time_text(now);
}

std::vector<std::string> workbook_keys(const AnalyticsData& data) {
    std::vector<std::string> keys{"resume", "serie"};
    if (data.last_stats) {
        for (const BlockInfo& block : breakdown_blocks()) keys.emplace_back(block.key);
    } else {
        keys.insert(keys.end(), {"appareils", "pays", "pages"});
    }
    if (data.last_stats) keys.emplace_back("vitesse");
    for (std::string_view id : {"x_ia", "x_sources", "x_rebond", "x_villes"}) {
        const LaXBloc* block = find_cross_block(data, id);
        if (block && !block->lignes.empty()) keys.emplace_back(id);
    }
    return keys;
}

std::string clipboard_table_text(const ExportTable& table) {
    std::string text;
    for (std::size_t r = 0; r < table.size(); ++r) {
        if (r > 0) text += "\r\n";
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            if (c > 0) text += '\t';
            std::string cell = export_cell_text(table[r][c]);
            for (char& ch : cell)
                if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
            text += cell;
        }
    }
    return text;
}

ExportTable read_service_csv(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const std::string text = utf8_lossy(bytes);
    ExportTable table;
    ExportRow row;
    std::string cell;
    bool quoted = false;
    bool row_started = false;
    const auto end_cell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        row_started = true;
        if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            end_cell();
        } else if (c == '\n') {
            end_cell();
            table.push_back(std::move(row));
            row.clear();
            row_started = false;
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (row_started || quoted) {
        end_cell();
        table.push_back(std::move(row));
    }
    return table;
}

}  // namespace pm
