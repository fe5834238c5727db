#include "ui/desktop/links.h"
#include "ui/analytics/analytics_exports.h"

#include <QVariantMap>

#include <filesystem>

#include "analytics/export_file.h"
#include "analytics/live_map.h"
#include "ui/analytics/analytics_results.h"
#include "api/workers_analytics.h"
#include "ui/desktop/desktop_handlers.h"
#include "files/export_folder.h"
#include "ui/window/failure_results.h"
#include "app/logger.h"
#include "ui/session/session_results.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

void copy_with_toast(AppWindow& window, const std::string& text, const std::string& success) {
    if (const std::optional<std::string> error = put_on_clipboard(text)) {
        log_line("WARN", "presse-papiers indisponible: " + *error);
        show_toast(window, "Copie impossible : presse-papiers indisponible.", "error");
        return;
    }
    show_toast(window, success, "success");
}

// A text of blanks only is not copied: `nothing` says so instead.
void copy_unless_blank(AppWindow& window, const std::string& text, const std::string& nothing,
                       const std::string& success) {
    if (trim_white_space(text).empty()) {
        show_toast(window, nothing, "error");
        return;
    }
    copy_with_toast(window, text, success);
}

// One table written as a file in the asked format.
void write_export(AppWindow& window, const std::string& key, const std::string& format, const std::string& title,
                  const std::string& subtitle, const ExportTable& table) {
    const ExportFile file =
        export_file(key, format, analytics_state().query.site, local_wall_clock_now(), title, subtitle, table);
    save_export_file(window, file.name, file.bytes, file.message);
}

}  // namespace

void save_export_file(AppWindow& window, const std::string& name, const std::string& bytes,
                      const std::string& message) {
    const std::string folder = get_analytics_export_dir();
    const SaveResult saved = save_document(folder, name, bytes);
    if (!saved.ok()) {
        show_toast(window, "Impossible d'enregistrer l'export : " + saved.cause, "error");
        return;
    }
    show_toast(window, message, "success");
    open_saved_export(saved.path);
}

void open_saved_export(const std::string& path) {
    open_saved_file(path, std::filesystem::path(path).parent_path().string(), "de l'export");
}

void export_analytics_data(AppWindow& window, const HandlerContext& ctx, const std::string& key,
                           const std::string& format) {
    AnalyticsState& screen = analytics_state();
    if (key != "journal") {
        const WallClockTime now = local_wall_clock_now();
        write_export(window, key, format, export_title(screen.data, key),
                     export_subtitle(screen.query, screen.data, key, now),
                     export_table(screen.query, screen.data, key, now));
        return;
    }
    if (format != "pdf" && format != "xlsx") {
        start_visits_csv_save(window, ctx);
        return;
    }
    UiState& ui = window.ui();
    if (ui.journal_export_busy()) return;
    ui.set_journal_export_busy(true);
    run_session_worker(
        window, ctx, bind_task(fetch_analytics_export_task, screen.query),
        [format](AppWindow& w, const HandlerContext& c, const ApiResult<std::string>& result, bool current) {
            apply_journal_export_result(w, c, format, result, current);
        });
}

void apply_journal_export_result(AppWindow& window, const HandlerContext& ctx, const std::string& format,
                                 const ApiResult<std::string>& result, bool current) {
    window.ui().set_journal_export_busy(false);
    if (!current) return;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure(window, ctx, result.error()))
            show_toast(window, "Export impossible : " + *text, "error");
        return;
    }
    const AnalyticsState& screen = analytics_state();
    write_export(window, "journal", format, export_title(screen.data, "journal"),
                 export_subtitle(screen.query, screen.data, "journal", local_wall_clock_now()),
                 read_service_csv(*result));
}

void export_complete_workbook(AppWindow& window) {
    const AnalyticsState& screen = analytics_state();
    const ExportFile file = complete_workbook_file(screen.query, screen.data, local_wall_clock_now());
    save_export_file(window, file.name, file.bytes, file.message);
}

void copy_analytics_block(AppWindow& window, const std::string& key) {
    const AnalyticsState& screen = analytics_state();
    const ExportTable table = export_table(screen.query, screen.data, key, local_wall_clock_now());
    if (table.size() < 2) {
        show_toast(window, "Rien à copier dans ce bloc pour le moment.", "error");
        return;
    }
    copy_with_toast(window, clipboard_table_text(table), "Bloc copié : collez-le dans Excel ou Word (Ctrl+V).");
}

void copy_analytics_summary(AppWindow& window) {
    copy_unless_blank(window, ss(window.ui().analytics_summary_text()), "Aucun résumé à copier pour le moment.",
                      "Résumé copié : collez-le dans un e-mail ou un document (Ctrl+V).");
}

void copy_tracking_script(AppWindow& window) {
    copy_unless_blank(window, ss(window.ui().script_tag()), "Aucun script à copier pour le moment.",
                      "Script copié dans le presse-papiers.");
}

void refresh_live_map(AppWindow& window, const HandlerContext& ctx) {
    AnalyticsState& screen = analytics_state();
    run_session_worker(window, ctx, bind_task(fetch_live_map_task, screen.query),
                       [generation = screen.generation, request = ++screen.live_map_requests](
                           AppWindow& w, const HandlerContext&, const ApiResult<LaCarteResp>& result, bool current) {
                           apply_live_map_result(w, {generation, request}, result, current);
                       });
}

void apply_live_map_result(AppWindow& window, LiveMapRequest request, const ApiResult<LaCarteResp>& result,
                           bool current) {
    AnalyticsState& screen = analytics_state();
    if (!current || request.generation != screen.generation || !result) return;
    // Two refreshes may be out at once: the later one's answer stays.
    if (request.number < screen.live_map_shown) return;
    screen.live_map_shown = request.number;
    show_live_map(window.ui(), live_map_view(result->carte));
}

void show_live_map(UiState& ui, const LiveMapView& view) {
    QVariantList markers;
    for (const LiveMapMarker& m : view.markers)
        markers.append(QVariantMap{{QStringLiteral("tooltip"), qs(m.tooltip)},
                                   {QStringLiteral("colour"), qs(m.colour)},
                                   {QStringLiteral("radius"), m.radius},
                                   {QStringLiteral("x"), m.x},
                                   {QStringLiteral("y"), m.y},
                                   {QStringLiteral("active"), m.active}});
    QVariantList places;
    for (const LiveMapPlace& p : view.places)
        places.append(QVariantMap{{QStringLiteral("label"), qs(p.label)},
                                  {QStringLiteral("value"), qs(p.value)},
                                  {QStringLiteral("ratio"), p.ratio}});
    ui.set_map_shown(true);
    ui.set_map_view_x(view.view_x);
    ui.set_map_view_y(view.view_y);
    ui.set_map_view_width(view.view_width);
    ui.set_map_view_height(view.view_height);
    ui.set_map_aspect(view.view_height / view.view_width);
    ui.set_map_markers(markers);
    ui.set_map_places(places);
    ui.set_map_summary(qs(view.summary));
    ui.set_live_map_ia(view.ia);
    if (ui.map_outline().isEmpty()) {
        const std::string_view outline = world_outline_path();
        ui.set_map_outline(QString::fromUtf8(outline.data(), static_cast<qsizetype>(outline.size())));
    }
}

}  // namespace pm
