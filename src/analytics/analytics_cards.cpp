#include "analytics/analytics_cards.h"

#include "analytics/export_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "text/brand.h"
#include "text/format.h"
#include "text/i18n.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kDash = "\u2014";
constexpr std::string_view kPageGap = "  \u203a  ";
constexpr std::string_view kDetailGap = " \u00b7 ";

// A count the service sends as a number: truncated, 0 for not a number,
// held within 64 bits.
std::int64_t count_of(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string count_text(double value) { return format_thousands(count_of(value)); }

std::int64_t rounded(double value) { return count_of(std::round(value)); }

std::string fixed_text(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::int32_t clamp32(std::int64_t n) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<std::int32_t>::max()));
}

// The change against a previous value, in percent with one decimal (0 below
// 0.05); the previous value is above 0.
double percent_change(double current, double previous) {
    const double change = std::round((current - previous) * 1000 / previous) / 10;
    return std::abs(change) < 0.05 ? 0 : change;
}

// 12.5 % is written 13, 5 % is written 5,0 (in French).
std::string change_magnitude(double change) {
    const double magnitude = std::abs(change);
    return magnitude >= 10 ? format_thousands(rounded(magnitude)) : one_decimal_text(magnitude);
}

std::string joined(const std::vector<std::string>& parts, std::string_view gap) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += gap;
        out += parts[i];
    }
    return out;
}

}  // namespace

TrendBadge trend_badge(double current, double previous, bool lower_is_better) {
    if (!(previous > 0)) return current > 0 ? TrendBadge{"nouveau", translate("nouveau"), true} : TrendBadge{};
    const double change = percent_change(current, previous);
    if (change == 0) return {"egal", "= 0 %", true};
    const bool up = change > 0;
    return {up != lower_is_better ? "bon" : "mauvais",
            translate(std::string(up ? "+" : kMinus) + change_magnitude(change) + " %"), up};
}

std::string one_decimal_text(double value) {
    std::string text = fixed_text(value, 1);
    if (current_lang() == "fr") std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string previous_period_words(std::int32_t days) {
    switch (days) {
        case 1: return "les 24 heures d'avant";
        case 7: return "la semaine d'avant";
        case 365: return "l'année d'avant";
        default: return "les " + std::to_string(days) + " jours d'avant";
    }
}

std::string duration_text(std::int64_t seconds) {
    if (seconds <= 0) return std::string(kDash);
    if (seconds < 60) return std::to_string(seconds) + " s";
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + " min " + (rest < 10 ? "0" : "") + std::to_string(rest) + " s";
}

std::string date_text(std::string_view text) {
    const std::size_t first = text.find('-');
    if (first == std::string_view::npos) return std::string(text);
    const std::size_t second = text.find('-', first + 1);
    if (second == std::string_view::npos || text.find('-', second + 1) != std::string_view::npos)
        return std::string(text);
    return std::string(text.substr(second + 1)) + "/" + std::string(text.substr(first + 1, second - first - 1)) +
           "/" + std::string(text.substr(0, first));
}

std::vector<VisitPoint> series_buckets(const std::vector<LaPoint>& points) {
    std::vector<VisitPoint> bars;
    const std::size_t n = points.size();
    const std::size_t each = std::max<std::size_t>(1, (n + 30) / 31);
    for (std::size_t start = 0; start < n; start += each) {
        const std::size_t end = std::min(n, start + each);
        std::int64_t sum = 0;
        for (std::size_t i = start; i < end; ++i) sum = add_count(sum, points[i].vues);
        const LaPoint& head = points[start];
        bars.push_back({head.date,
                        end - start == 1 ? head.label : head.court + " \u2013 " + points[end - 1].court,
                        head.court,
                        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()))});
    }
    return bars;
}

RingView ring_view(const std::vector<BlockRow>& rows) {
    static constexpr std::string_view kPalette[] = {"#4f46e5", "#10b981", "#f59e0b", "#ef4444",
                                                    "#0ea5e9", "#8b5cf6", "#ec4899", "#64748b"};
    std::int64_t total = 0;
    double share_total = 0;  // the angles stay in proportion when the sum stops at the largest count
    int filled = 0;
    for (const BlockRow& row : rows) {
        total = add_count(total, row.count);
        share_total += static_cast<double>(std::max<std::int64_t>(row.count, 0));
        if (row.count > 0) ++filled;
    }
    const double gap = filled >= 2 ? 1.0 : 0.0;
    RingView view;
    double angle = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t value = std::max<std::int64_t>(rows[i].count, 0);
        std::string path;
        const double sweep = total >= 1 ? static_cast<double>(value) * 360 / share_total : 0;
        if (sweep > 0) {
            path = donut_segment_path(angle + gap, angle + sweep - gap);
            angle += sweep;
        }
        view.slices.push_back({rows[i].key, rows[i].label, std::move(path), std::string(kPalette[i % 8]), clamp32(value)});
    }
    view.total_text = format_thousands(total);
    return view;
}

bool is_ring_block(std::string_view key) { return key == "origines" || key == "appareils" || key == "navigateurs"; }

std::optional<BreakdownView> breakdown_view(const AnalyticsData& data, std::string_view key) {
    const BlockInfo* block = find_breakdown_block(key);
    if (!block) return std::nullopt;
    const VisibleBlockRows visible = visible_block_rows(data, std::string(key));
    const std::size_t n = visible.rows.size();
    const std::size_t limit = static_cast<std::size_t>(block->limit);
    BreakdownView view;
    view.key = std::string(key);
    view.ring = is_ring_block(key);
    if (view.ring) {
        std::vector<BlockRow> shown(visible.rows.begin(), visible.rows.begin() + static_cast<long>(std::min(limit, n)));
        std::int64_t rest = 0;
        for (std::size_t i = limit; i < n; ++i) rest += std::max<std::int64_t>(visible.rows[i].count, 0);
        if (rest > 0) shown.push_back({translate("Autres"), rest, ""});
        view.slices = ring_view(shown);
        return view;
    }
    const std::size_t count = std::min(n, visible.searching ? std::size_t{200} : limit);
    const float largest = static_cast<float>(std::max<std::int64_t>(visible.max_count, 1));
    for (std::size_t i = 0; i < count; ++i) {
        const BlockRow& row = visible.rows[i];
        view.rows.push_back({row.key, row.label, format_thousands(row.count), static_cast<float>(row.count) / largest});
    }
    return view;
}

CrossTablesView cross_tables_view(const AnalyticsData& data) {
    CrossTablesView view;
    for (const LaXBloc& block : data.cross_blocks) {
        const auto found = data.block_search.find(block.id);
        const std::string search = found == data.block_search.end() ? std::string() : found->second;
        const std::vector<LaXLigne> lines = filter_cross_lines(block.lignes, search);
        const std::size_t shown = std::min(lines.size(), trim_white_space(search).empty() ? std::size_t{8} : std::size_t{200});
        // The closing sentences are shown as the service wrote them.
        CrossCardView card{translate(block.aide), block.id, translate(block.titre),
                           translate("Pas encore de données sur la période."), {}, block.phrases};
        for (std::size_t i = 0; i < shown; ++i)
            card.lines.push_back({"", translate(lines[i].l), translate(lines[i].v),
                                  std::isnan(lines[i].r) ? 0.f : std::clamp(lines[i].r, 0.f, 1.f)});
        (view.first.size() < 2 ? view.first : view.rest).push_back(std::move(card));
    }
    return view;
}

namespace {

std::string pages_text(const std::vector<std::string>& steps) { return joined(steps, kPageGap); }

std::string plural_s(std::int64_t n) { return n >= 2 ? "s" : ""; }

}  // namespace

std::string percent_text(double value) { return one_decimal_text(value) + " %"; }

PathsView paths_view(const LaParcours& paths) {
    PathsView view;
    const std::string span =
        paths.jours < 2 ? "les dernières 24 h" : "les " + std::to_string(paths.jours) + " derniers jours";
    for (const LaPcSuite& suite : paths.suites)
        view.paths.push_back({translate(pages_text(suite.etapes)), "",
                              translate(std::to_string(suite.visites) + " (" + percent_text(suite.part) + ")"), false,
                              false});
    std::string header =
        paths.visites == 0
            ? translate("Aucune visite sur " + span + ".")
            : translate(std::to_string(paths.visites) + " visite" + plural_s(paths.visites) + " sur " + span +
                        ", dont " + std::to_string(paths.une_page) +
                        " d'une seule page (le visiteur est reparti tout de suite).");
    if (paths.limite) header += " " + translate("Parcours calculés sur les 30 derniers jours au plus.");
    // The service's note is translated on its own: the sentences before it
    // are already in the UI language.
    if (!paths.note.empty()) header += " " + translate(paths.note);
    view.header = std::move(header);
    const LaPcObjectif& goal = paths.objectif;
    const std::string reached = std::to_string(goal.visites) + " visite" + plural_s(goal.visites) + " (" +
                                percent_text(goal.taux) + ")";
    if (goal.mode == "clics")
        view.goal_text = translate(reached + " avec un clic de contact (appel, e-mail, formulaire...). Le chemin le plus fréquent :");
    else if (goal.mode == "pages")
        view.goal_text = translate(reached + " arrivées sur une page contact, devis ou rendez-vous. Le chemin le plus fréquent :");
    else
        view.goal_text = translate(
            "Aucun visiteur n'a encore cliqué sur un contact ni ouvert une page contact, devis ou rendez-vous sur " +
            span + ".");
    for (const LaPcSuite& suite : goal.suites)
        view.goal_paths.push_back({translate(pages_text(suite.etapes)), "", translate(std::to_string(suite.visites)),
                                   false, false});
    for (const LaPcRecent& visit : paths.recents) {
        std::string title = pages_text(visit.etapes);
        if (visit.plus > 0) title += "  +" + std::to_string(visit.plus);
        std::vector<std::string> details;
        for (const std::string* part : {&visit.quand, &visit.ville, &visit.appareil, &visit.source})
            if (!part->empty()) details.push_back(*part);
        if (visit.duree > 0) details.push_back(duration_text(visit.duree));
        view.recent_visits.push_back(
            {translate(title), translate(joined(details, kDetailGap)), "", visit.ia, visit.contact});
    }
    return view;
}

namespace {

bool old_script(const LaStats& stats) { return stats.mode == "ancien" || !stats.colonnes; }

// Rated against the good and the poor thresholds; a measure that is not a
// number is poor with a full gauge. The gauge is capped at its end only: the
// row that draws it gives every value its small sliver.
SpeedMeasureView speed_measure(double value, const std::string& text, double good, double poor, double full) {
    if (std::isnan(value)) return {translate(text), 2, 1.f};
    return {translate(text), value <= good ? 0 : value <= poor ? 1 : 2,
            static_cast<float>(std::min(1.0, value / full))};
}

std::string ms_text(double value) { return std::to_string(rounded(value)) + " ms"; }

}  // namespace

SpeedView speed_view(const LaStats& stats) {
    const LaVitesse& speed = stats.vitesse;
    const bool old = old_script(stats);
    SpeedView view;
    view.shown = speed.mesures > 0 && !old;
    view.lcp = speed_measure(speed.lcp, ms_text(speed.lcp), 2500, 4000, 6000);
    view.inp = speed_measure(speed.inp, ms_text(speed.inp), 200, 500, 750);
    // The layout-shift score is a bare number, read the same in every language:
    // a point even in French, where the explanation texts use a comma.
    view.cls = speed_measure(speed.cls, fixed_text(speed.cls, 2), 0.1, 0.25, 0.4);
    view.ttfb = speed_measure(speed.ttfb, ms_text(speed.ttfb), 800, 1800, 2700);
    const std::string fast = std::to_string(rounded(speed.lcp_bon));
    view.summary = translate(fast + " % des pages s'affichent vite · " + std::to_string(rounded(speed.mesures)) +
                             " mesures");
    if (old || !(speed.mesures > 0)) return view;
    std::string verdict =
        speed.lcp <= 2500 ? "Votre site s'affiche vite : " + fast + " % des pages en moins de 2,5 secondes."
        : speed.lcp <= 4000
            ? "Votre site s'affiche correctement mais pourrait être plus rapide : " + fast +
                  " % des pages en moins de 2,5 secondes."
            : "Votre site est lent à s'afficher : seulement " + fast +
                  " % des pages en moins de 2,5 secondes. Allégez les images et l'hébergement.";
    verdict = translate(verdict);
    if (stats.precedent && stats.precedent->vitesse.mesures > 0 && stats.precedent->vitesse.lcp > 0) {
        const double change = percent_change(speed.lcp, stats.precedent->vitesse.lcp);
        const std::string words = previous_period_words(stats.jours > 0 ? stats.jours : 30);
        if (change < 0) verdict += " " + translate("Il est plus rapide que " + words + ".");
        if (change > 0) verdict += " " + translate("Il est plus lent que " + words + ".");
    }
    view.verdict = std::move(verdict);
    return view;
}

std::optional<std::pair<std::string, std::string>> custom_range(const AnalyticsQuery& query) {
    if (query.du.empty()) return std::nullopt;
    return std::make_pair(query.du, query.au);
}

StatsContext stats_context(const AnalyticsQuery& query, std::string_view site_address) {
    StatsContext context;
    context.site_address = std::string(site_address);
    context.custom_range = custom_range(query);
    context.period_days = context.custom_range ? 0 : query.jours;  // no day count while a range is in force
    return context;
}

namespace {

ChartView chart_of(const std::vector<VisitPoint>& bars, std::int32_t at_least, std::int32_t* axis_max) {
    std::vector<ChartPoint> points;
    points.reserve(bars.size());
    for (const VisitPoint& bar : bars) points.push_back({bar.label, bar.short_label, bar.count});
    BarChart chart = bar_chart_rows(points, at_least);
    if (axis_max) *axis_max = chart.axis_max;
    return {std::move(chart.rows), std::move(chart.ticks)};
}

// The previous period as the sentences name it: its name (after "sur") and
// its label (after "par rapport").
struct PreviousPeriodTexts {
    std::string name;
    std::string label;
};

PreviousPeriodTexts previous_period_texts(const LaStats& stats, const StatsContext& context) {
    if (stats.precedent && context.custom_range) {
        const std::string name =
            "la période du " + date_text(stats.precedent->du) + " au " + date_text(stats.precedent->au);
        return {name, "à " + name};
    }
    const std::string name = previous_period_words(stats.jours > 0 ? stats.jours : context.period_days);
    return {name, name.starts_with("les ") ? "aux " + name.substr(4) : "à " + name};
}

ComparisonView comparison_of(const LaStats& stats, const StatsContext& context, const std::vector<VisitPoint>& previous,
                             std::int32_t axis_max) {
    ComparisonView view;
    if (!stats.precedent) return view;
    const LaPrecedent& before = *stats.precedent;
    view.shown = true;
    const std::string dates = date_text(before.du) + " au " + date_text(before.au);
    view.legend = context.custom_range
                      ? translate("En gris : " + previous_period_texts(stats, context).name)
                      : translate("En gris : " + previous_period_texts(stats, context).name + " (du " + dates + ")");
    for (const VisitPoint& bar : previous) {
        view.previous_ratios.push_back(axis_max > 0 ? static_cast<float>(bar.count) / static_cast<float>(axis_max) : 0.f);
        view.previous_values.push_back(bar.count);
    }
    const LaResume& now = stats.resume;
    if (now.vues > 0 && !(before.resume.vues > 0)) {
        view.legend = translate("Flèches de comparaison : aucune visite mesurée du " + dates +
                                ". Elles s'afficheront dès qu'il y en aura.");
        return view;
    }
    TrendsView& t = view.trends;
    t.views = trend_badge(now.vues, before.resume.vues, false);
    t.visitors = trend_badge(now.visiteurs, before.resume.visiteurs, false);
    t.duration = trend_badge(now.duree_moyenne, before.resume.duree_moyenne, false);
    t.conversions = trend_badge(now.conversions, before.resume.conversions, false);
    if (stats.vitesse.mesures > 0 && before.vitesse.mesures > 0) {
        t.lcp = trend_badge(stats.vitesse.lcp, before.vitesse.lcp, true);
        t.fast_pages = trend_badge(stats.vitesse.lcp_bon, before.vitesse.lcp_bon, false);
        t.inp = trend_badge(stats.vitesse.inp, before.vitesse.inp, true);
        t.cls = trend_badge(stats.vitesse.cls, before.vitesse.cls, true);
        t.ttfb = trend_badge(stats.vitesse.ttfb, before.vitesse.ttfb, true);
    }
    return view;
}

constexpr std::string_view kNoVisit =
    "Aucune visite mesurée sur cette période. Vérifiez que le nouveau script Zeza Vevivozar est bien posé sur toutes "
    "vos pages.";

std::vector<std::string> summary_sentences(const LaStats& stats, const PreviousPeriodTexts& previous) {
    const LaResume& r = stats.resume;
    std::string first;
    if (stats.precedent && stats.precedent->resume.vues > 0) {
        const double change = percent_change(r.vues, stats.precedent->resume.vues);
        if (change > 0)
            first = "Vos pages vues ont augmenté de " + change_magnitude(change) + " % par rapport " + previous.label + ".";
        else if (change < 0)
            first = "Vos pages vues ont baissé de " + change_magnitude(change) + " % par rapport " + previous.label + ".";
        else
            first = "Vos pages vues sont stables par rapport " + previous.label + ".";
    } else if (stats.precedent) {
        first = r.vues > 0 ? "Premières visites : il n'y en avait aucune sur " + previous.name + "." : std::string(kNoVisit);
    } else {
        first = r.vues > 0 ? count_text(r.vues) + " pages vues par " + count_text(r.visiteurs) + " visiteurs sur la période."
                           : std::string(kNoVisit);
    }
    std::vector<std::string> sentences{translate(first)};
    if (old_script(stats)) return sentences;
    double sources = 0;  // in floating point: only the share is shown
    for (const LaItem& item : stats.origines) sources += static_cast<double>(std::max<std::int64_t>(item.total, 0));
    const auto top = std::find_if(stats.origines.begin(), stats.origines.end(),
                                  [](const LaItem& item) { return item.total > 0 && item.cle != "inconnu"; });
    if (sources > 0 && top != stats.origines.end()) {
        const std::string name = trim_white_space(top->label).empty() ? top->cle : top->label;
        sentences.push_back(translate("Première source de visites : " + name + ", avec " +
                                      std::to_string(rounded(static_cast<double>(top->total) * 100 / sources)) +
                                      " % de vos visites."));
    }
    if (r.visiteurs > 0 && r.duree_moyenne > 0)
        sentences.push_back(translate("En moyenne, chaque visiteur regarde " + one_decimal_text(r.pages_par_visite) +
                                      " page(s) et reste " + duration_text(rounded(r.duree_moyenne)) + " par page."));
    if (r.conversions > 0 && stats.evenements)
        sentences.push_back(translate(count_text(r.conversions) +
                                      " prise(s) de contact (appel, e-mail, formulaire…) : " +
                                      one_decimal_text(r.taux_conversion) + " % de vos visiteurs vous ont contacté."));
    return sentences;
}

}  // namespace

StatsView stats_view(const LaStats& stats, const StatsContext& context) {
    StatsView view;
    view.mode_text = translate(stats.mode);
    view.old_script = old_script(stats);
    view.conversions_unavailable = !stats.evenements || view.old_script;
    view.period_days = context.period_days;
    if (context.custom_range) {
        view.period_label = translate("Du " + date_text(context.custom_range->first) + " au " +
                                      date_text(context.custom_range->second));
    } else {
        if (view.period_days == 0) view.period_days = 30;
        if (stats.jours > 0) view.period_days = stats.jours;
        view.period_label = period_label_text(view.period_days);
    }
    const LaResume& r = stats.resume;
    view.figures = {count_text(r.vues),
                    count_text(r.visiteurs),
                    count_text(r.vues_24h),
                    count_text(r.en_direct),
                    translate(duration_text(rounded(r.duree_moyenne))),
                    // The two one-decimal key figures keep their point in every
                    // language, French included; sentences use the French comma.
                    fixed_text(r.pages_par_visite, 1),
                    translate(count_text(r.conversions) + " (" + fixed_text(r.taux_conversion, 1) + " %)")};
    const std::vector<VisitPoint> previous =
        stats.precedent ? series_buckets(stats.precedent->serie) : std::vector<VisitPoint>();
    std::int32_t largest_before = 0;
    for (const VisitPoint& bar : previous) largest_before = std::max(largest_before, bar.count);
    std::int32_t axis_max = 0;
    view.chart = chart_of(series_buckets(stats.serie), previous.empty() ? 0 : largest_before, &axis_max);
    view.comparison = comparison_of(stats, context, previous, axis_max);
    view.summary_sentences = summary_sentences(stats, previous_period_texts(stats, context));
    view.speed = speed_view(stats);
    if (stats.parcours) view.paths = paths_view(*stats.parcours);
    if (stats.carte) view.live_map = live_map_view(*stats.carte);
    return view;
}

namespace {

std::string visits_caption(std::int64_t total, std::int32_t page_size, std::int32_t page, std::size_t rows) {
    if (total == 0) return translate("Aucune visite");
    if (page_size <= 0) return translate(format_thousands(total) + " visite" + plural_s(total));
    const std::int64_t first = static_cast<std::int64_t>(page - 1) * page_size + 1;
    const std::int64_t last = std::max(first, static_cast<std::int64_t>(page - 1) * page_size +
                                                  static_cast<std::int64_t>(rows));
    return translate(format_thousands(first) + " \u2013 " + format_thousands(last) + " sur " +
                     format_thousands(total) + " visites");
}

std::int64_t device_count(const std::map<std::string, std::int64_t>& devices, const char* code) {
    const auto it = devices.find(code);
    return it == devices.end() ? 0 : std::max<std::int64_t>(it->second, 0);
}

}  // namespace

AnalyticsReplyView analytics_reply_view(AnalyticsInfo info, const AnalyticsQuery& query,
                                        const std::map<std::string, std::string>& block_search) {
    AnalyticsReplyView view;
    view.site = info.site;
    view.page = info.page;
    view.no_site = info.sites.empty();
    // The titles as the service names the sites, in the language it was
    // asked in; an empty title is an empty entry.
    for (const AnalyticsSiteDto& site : info.sites) view.site_titles.push_back(site.title);
    const auto shown = std::find_if(info.sites.begin(), info.sites.end(),
                                    [&](const AnalyticsSiteDto& site) { return site.slug == info.site; });
    if (shown != info.sites.end()) view.site_index = static_cast<std::int32_t>(shown - info.sites.begin());
    view.site_address = info.site_url;
    const bool no_address = trim_white_space(info.site_url).empty();
    view.script_tag = no_address ? info.script : tracking_script_tag(info.site_url);
    view.pixel_tag = no_address ? info.script_ancien : tracking_pixel_tag(info.site_url);
    view.total_text = format_thousands(info.total);
    view.total_24h_text = format_thousands(info.total_24h);
    std::int64_t series_total = 0;
    for (const VisitPoint& point : info.series) series_total += point.count;
    view.series_total_text = format_thousands(series_total);
    view.chart = chart_of(info.series, INT32_MIN, nullptr);
    const std::int64_t desktop = device_count(info.devices, "1"), mobile = device_count(info.devices, "2"),
                       tablet = device_count(info.devices, "3");
    view.devices = ring_view({{translate("Ordinateur"), desktop, ""},
                              {translate("Mobile"), mobile, ""},
                              {translate("Tablette"), tablet, ""}});
    // In 128 bits: a hundred times the sum of the largest counts still fits.
    const __int128 handheld = static_cast<__int128>(mobile) + tablet, all = handheld + desktop;
    view.mobile_share_text =
        all > 0 ? std::to_string(static_cast<std::int64_t>((handheld * 100 + all / 2) / all)) + " %"
                : std::string(kDash);
    view.visits_page = std::max(info.page, 1);
    view.visits_pages = std::max(info.pages, 1);
    if (info.limit != 0) view.visits_page_size = info.limit;
    view.visits_caption = visits_caption(info.total, info.limit, view.visits_page, info.rows.size());
    view.server_summary = translate(info.la_resume);
    view.data.block_search = block_search;
    store_analytics_reply(view.data, info);
    if (info.la) {
        view.stats = stats_view(*info.la, stats_context(query, info.site_url));
        for (const BlockInfo& block : breakdown_blocks())
            view.blocks.push_back(*breakdown_view(view.data, block.key));
        view.cross_tables = cross_tables_view(view.data);
    } else {
        for (std::string_view key : {"pays", "pages"}) view.blocks.push_back(*breakdown_view(view.data, key));
    }
    return view;
}

}  // namespace pm
