#include "ui/analytics/analytics_publish.h"

#include "files/images.h"
#include "text/unicode.h"
#include "ui/analytics/analytics_exports.h"
#include "ui/pictures/pictures_results.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {


void show_chart(UiState& ui, const ChartView& chart) {
    std::vector<ChartBarPoint> bars;
    bars.reserve(chart.bars.size());
    for (const BarChartRow& r : chart.bars) bars.push_back({qs(r.label), qs(r.short_label), r.ratio, r.value});
    ui.chart_bars_list().replace(std::move(bars));
    ui.set_chart_axis_labels(qs_list({chart.axis_labels.begin(), chart.axis_labels.end()}));
}

std::vector<RingSegment> ring_segments(const RingView& ring) {
    std::vector<RingSegment> segments;
    for (const RingSlice& s : ring.slices) segments.push_back({qs(s.key), qs(s.label), qs(s.path), qs(s.colour), s.value});
    return segments;
}

TrendValue badge(const TrendBadge& trend) { return {qs(trend.kind), qs(trend.text), trend.up}; }

void show_trends(UiState& ui, const TrendsView& t) {
    ui.set_views_trend(badge(t.views));
    ui.set_visitors_trend(badge(t.visitors));
    ui.set_duration_trend(badge(t.duration));
    ui.set_conversions_trend(badge(t.conversions));
    ui.set_lcp_trend(badge(t.lcp));
    ui.set_fast_pages_trend(badge(t.fast_pages));
    ui.set_inp_trend(badge(t.inp));
    ui.set_cls_trend(badge(t.cls));
    ui.set_ttfb_trend(badge(t.ttfb));
}

void show_speed(UiState& ui, const SpeedView& v) {
    ui.set_speed_card_shown(v.shown);
    ui.set_lcp_text(qs(v.lcp.text));
    ui.set_lcp_level(v.lcp.level);
    ui.set_lcp_gauge(v.lcp.gauge);
    ui.set_inp_text(qs(v.inp.text));
    ui.set_inp_level(v.inp.level);
    ui.set_inp_gauge(v.inp.gauge);
    ui.set_cls_text(qs(v.cls.text));
    ui.set_cls_level(v.cls.level);
    ui.set_cls_gauge(v.cls.gauge);
    ui.set_ttfb_text(qs(v.ttfb.text));
    ui.set_ttfb_level(v.ttfb.level);
    ui.set_ttfb_gauge(v.ttfb.gauge);
    ui.set_speed_summary(qs(v.summary));
    ui.set_speed_verdict(qs(v.verdict));
}

std::vector<PathRow> path_rows(const std::vector<PathRowView>& rows) {
    std::vector<PathRow> out;
    for (const PathRowView& r : rows) out.push_back({qs(r.title), qs(r.subtitle), qs(r.figure), r.ia, r.contact});
    return out;
}

void show_paths(UiState& ui, const PathsView& v) {
    ui.set_paths_header(qs(v.header));
    ui.set_goal_text(qs(v.goal_text));
    ui.path_rows_list().replace(path_rows(v.paths));
    ui.goal_path_rows_list().replace(path_rows(v.goal_paths));
    ui.recent_visit_rows_list().replace(path_rows(v.recent_visits));
}

void show_figures(UiState& ui, const KeyFiguresView& f) {
    ui.set_views_text(qs(f.views));
    ui.set_visitors_text(qs(f.visitors));
    ui.set_views_24h_text(qs(f.views_24h));
    ui.set_live_now_text(qs(f.live_now));
    ui.set_avg_duration_text(qs(f.avg_duration));
    ui.set_pages_per_visit_text(qs(f.pages_per_visit));
    ui.set_conversions_text(qs(f.conversions));
}

// The figures of the chosen period; the chart and the ring blocks replace
// those of the plain reply.
void show_stats(UiState& ui, const StatsView& v) {
    ui.set_analytics_script_mode(qs(v.mode_text));
    ui.set_old_script_stats(v.old_script);
    ui.set_conversions_unavailable(v.conversions_unavailable);
    ui.set_analytics_period_days(v.period_days);
    ui.set_period_label(qs(v.period_label));
    show_figures(ui, v.figures);
    show_chart(ui, v.chart);
    clear_comparison(ui);
    const ComparisonView& c = v.comparison;
    ui.set_comparison_shown(c.shown);
    ui.set_comparison_legend(qs(c.legend));
    show_trends(ui, c.trends);
    ui.set_summary_sentences(qs_list(v.summary_sentences));
    QVariantList ratios, values;
    for (float r : c.previous_ratios) ratios.append(r);
    for (std::int32_t n : c.previous_values) values.append(n);
    ui.set_previous_bar_ratios(ratios);
    ui.set_previous_bar_values(values);
    ui.set_paths_available(v.paths.has_value());
    if (v.paths) show_paths(ui, *v.paths);
    ui.set_map_shown(v.live_map.has_value());
    if (v.live_map) show_live_map(ui, *v.live_map);
    show_speed(ui, v.speed);
}

QVariantList filter_chips(const AnalyticsData& data) {
    QVariantList chips;
    if (data.last_stats)
        for (const LaPuce& filter : data.last_stats->filtres)
            chips.append(QVariantMap{{QStringLiteral("key"), qs(filter.cle)},
                                     {QStringLiteral("label"), qs(translate(filter.label))},
                                     {QStringLiteral("text"), qs(translate(filter.texte))}});
    return chips;
}

}  // namespace

void clear_comparison(UiState& ui) {
    ui.set_comparison_shown(false);
    ui.set_comparison_legend(QString());
    ui.set_previous_bar_ratios({});
    ui.set_previous_bar_values({});
    show_trends(ui, {});
    ui.set_summary_sentences({});
    ui.set_speed_verdict(QString());
}

void fill_breakdown_list(UiState& ui, const BreakdownView& view) {
    if (view.ring) {
        const std::vector<RingSegment> segments = ring_segments(view.slices);
        const QString total = qs(view.slices.total_text);
        if (view.key == "origines") {
            ui.origines_segments_list().replace(segments);
            ui.set_origines_total_text(total);
        } else if (view.key == "navigateurs") {
            ui.navigateurs_segments_list().replace(segments);
            ui.set_navigateurs_total_text(total);
        } else {
            ui.device_segments_list().replace(segments);
            ui.set_devices_total_text(total);
        }
        return;
    }
    using ItemList = RowList<BreakdownItem>& (UiState::*)();
    static const std::pair<std::string_view, ItemList> kLists[] = {
        {"ia", &UiState::ia_items_list},
        {"moteurs", &UiState::moteurs_items_list},
        {"reseaux", &UiState::reseaux_items_list},
        {"referents", &UiState::referents_items_list},
        {"campagnes", &UiState::campagnes_items_list},
        {"systemes", &UiState::systemes_items_list},
        {"pays", &UiState::pays_items_list},
        {"villes", &UiState::villes_items_list},
        {"pages", &UiState::pages_items_list},
        {"entrees", &UiState::entrees_items_list},
        {"sorties", &UiState::sorties_items_list},
        {"conversions", &UiState::conversions_items_list},
        {"ecrans", &UiState::ecrans_items_list},
        {"langues", &UiState::langues_items_list},
    };
    for (const auto& [key, list] : kLists) {
        if (key != view.key) continue;
        std::vector<BreakdownItem> items;
        items.reserve(view.rows.size());
        for (const RankedRow& r : view.rows) items.push_back({qs(r.key), qs(r.label), qs(r.value), r.ratio});
        (ui.*list)().replace(std::move(items));
        return;
    }
}

void fill_cross_tables(UiState& ui, const CrossTablesView& view) {
    const auto cards = [](const std::vector<CrossCardView>& views) {
        std::vector<CrossTableCard> out;
        for (const CrossCardView& v : views) {
            QVariantList lines;
            for (const CrossLineView& l : v.lines)
                lines.append(QVariant::fromValue(CrossLineRow{qs(l.lead), qs(l.label), qs(l.value), l.ratio}));
            out.push_back({qs(v.help), qs(v.key), qs(v.title), qs(v.empty_text), lines, qs_list(v.phrases)});
        }
        return out;
    };
    ui.set_cross_tables_shown(view.shown());
    ui.cross_tables_first_list().replace(cards(view.first));
    ui.cross_tables_rest_list().replace(cards(view.rest));
}

void show_stored_analytics_capture(UiState& ui, const std::string& address) {
    const bool stored = !address.empty() && find_cached_image(address) != nullptr;
    if (stored) ui.set_analytics_capture(qs(address));
    ui.set_analytics_capture_ready(stored);
}

void publish_analytics_reply(AppWindow& window, const AnalyticsReplyView& view, const std::string& capture_address) {
    UiState& ui = window.ui();
    show_stored_analytics_capture(ui, capture_address);
    if (!ui.analytics_capture_ready() && !capture_address.empty()) request_pictures(window, {capture_address});
    publish_reply_header(ui, view);
}

void publish_reply_header(UiState& ui, const AnalyticsReplyView& view) {
    ui.set_no_site(view.no_site);
    ui.set_analytics_site_names(qs_list(view.site_titles));
    ui.set_analytics_site_index(view.site_index);
    ui.set_site_address(qs(view.site_address));
    ui.set_script_tag(qs(view.script_tag));
    ui.set_pixel_tag(qs(view.pixel_tag));
    ui.set_analytics_click_filters(filter_chips(view.data));
    ui.set_total_text(qs(view.total_text));
    ui.set_total_24h_text(qs(view.total_24h_text));
    ui.set_series_total_text(qs(view.series_total_text));
    show_chart(ui, view.chart);
    ui.device_segments_list().replace(ring_segments(view.devices));
    ui.set_devices_total_text(qs(view.devices.total_text));
    ui.set_mobile_share_text(qs(view.mobile_share_text));
    ui.set_visits_page(view.visits_page);
    if (view.visits_page_size) ui.set_visits_page_size(*view.visits_page_size);
    ui.set_visits_caption(qs(view.visits_caption));
    ui.set_analytics_summary_text(qs(view.server_summary));
    for (const BreakdownView& block : view.blocks) fill_breakdown_list(ui, block);
    if (view.stats) {
        show_stats(ui, *view.stats);
        fill_cross_tables(ui, view.cross_tables);
        // Last, so that the blocks made for the statistics are made with
        // every figure of the reply in place, each once; a fetch of the
        // whole screen ends with it.
        ui.set_stats_loaded_with_fetch_over();
        return;
    }
    ui.set_stats_loaded(false);
    ui.set_cross_tables_shown(false);
    ui.set_map_shown(false);
    ui.set_paths_available(false);
    ui.set_analytics_script_mode(QString());
    ui.set_old_script_stats(false);
    clear_comparison(ui);
}

void clear_analytics_cards(UiState& ui) {
    publish_reply_header(ui, analytics_reply_view({}, {}, {}));
    for (const BlockInfo& block : breakdown_blocks()) fill_breakdown_list(ui, *breakdown_view({}, block.key));
    fill_cross_tables(ui, {});
    ui.set_period_label(QString());
    show_figures(ui, {});
    show_paths(ui, {});
    show_speed(ui, {});
    ui.set_no_site(false);
    ui.set_analytics_capture(QString());
    ui.set_analytics_capture_ready(false);
}

void refill_searched_block(UiState& ui, const AnalyticsData& data, const std::string& key) {
    if (key.starts_with("x_")) {
        fill_cross_tables(ui, cross_tables_view(data));
        return;
    }
    if (const std::optional<BreakdownView> view = breakdown_view(data, key)) fill_breakdown_list(ui, *view);
}

}  // namespace pm
