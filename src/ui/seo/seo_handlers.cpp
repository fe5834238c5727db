#include "ui/desktop/links.h"
#include "ui/seo/seo_handlers.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "api/workers_chat.h"
#include "files/export_folder.h"
#include "ui/window/failure_results.h"
#include "app/fileio.h"
#include "files/images.h"
#include "app/logger.h"
#include "app/paths.h"
#include "ui/pictures/pictures_results.h"
#include "seo/seo_audit.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

namespace pm {
namespace {

std::vector<std::string> std_texts(const QStringList& list) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(list.size()));
    for (const QString& text : list) texts.push_back(ss(text));
    return texts;
}

SeoRowItem row_item(const SeoRow& r) {
    return {qs(r.badge), qs(r.tone), qs(r.label), qs(r.note), qs(r.value), r.level, r.ratio};
}

std::vector<SeoRowItem> row_items(const std::vector<SeoRow>& rows) {
    std::vector<SeoRowItem> items;
    items.reserve(rows.size());
    for (const SeoRow& r : rows) items.push_back(row_item(r));
    return items;
}

SeoBlockItem block_item(const SeoBlock& b) {
    QVariantList items;
    items.reserve(static_cast<qsizetype>(b.items.size()));
    for (const SeoRow& r : b.items) items.append(QVariant::fromValue(row_item(r)));
    return {qs(b.body), qs(b.kind), qs(b.subtitle), qs(b.title), std::move(items)};
}

// The screenshot shown once the picture store holds it.
void show_stored_thumb(UiState& ui, const std::string& address) {
    const bool stored = !address.empty() && find_cached_image(address) != nullptr;
    ui.set_seo_thumb(stored ? qs(address) : QString());
    ui.set_seo_thumb_ready(stored);
}

void show_seo_reply(AppWindow& window, const nlohmann::json& reply) {
    UiState& ui = window.ui();
    const SeoAuditView view = read_seo_audit(reply);
    ui.set_seo_sites(qs_list(view.sites));
    ui.set_seo_no_sites(view.sites.empty());
    ui.set_seo_site_index(view.site_index);
    ui.set_seo_site_url(qs(view.site_url));
    ui.set_seo_has_analysis(view.has_analysis);
    ui.set_seo_audit_url(qs(view.audit_url));
    ui.set_seo_is_custom(view.is_custom);
    ui.set_seo_audit_error(qs(view.audit_error));
    ui.set_seo_score(view.score);
    ui.set_seo_score_label(qs(view.score_label));
    ui.set_seo_score_kind(qs(view.score_kind));
    ui.set_seo_good_points(qs_list(view.good_points));
    ui.set_seo_bad_points(qs_list(view.bad_points));
    ui.seo_summary_rows_list().replace(row_items(view.summary_rows));
    keep_seo_reply(seo_stats_state(), reply, view);
    refresh_seo_blocks(window);
    // A new language rewrites the rating, the captions and the blocks from
    // the reply kept; a request out brings its own. The discovery samples
    // write their points in the language asked: they are asked for again.
    keep_language_rebuild("seo-audit", [](AppWindow& w) {
        const nlohmann::json& kept = seo_stats_state().last_reply;
        if (kept.is_null() || w.ui().seo_loading()) return;
        if (w.ui().discovery_mode())
            emit w.ui().seo_refresh();
        else
            show_seo_reply(w, kept);
    });
    show_stored_thumb(ui, view.thumb_url);
    if (!ui.seo_thumb_ready() && !view.thumb_url.empty()) request_pictures(window, {view.thumb_url});
}

std::tm local_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

SeoReportFile build_report(UiState& ui, bool pdf) {
    const SeoReportInput input = seo_report_input(ui);
    const nlohmann::json& reply = seo_stats_state().last_reply;
    return pdf ? build_seo_pdf_report(input, reply, local_now()) : build_seo_csv_report(input, reply, local_now());
}

bool export_allowed(UiState& ui) { return ui.seo_has_analysis() && !ui.seo_loading(); }

}  // namespace

void load_seo_audit(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    ui.set_seo_fetch_error(QString());
    ui.set_seo_loading(true);
    const SeoAuditRequest request = begin_seo_audit_request(seo_stats_state());
    run_session_worker(
        window, ctx, bind_task(fetch_seo_audit_task, request.query),
        [seq = request.seq](AppWindow& w, const HandlerContext& c, const ApiResult<nlohmann::json>& result,
                            bool current) { apply_seo_audit(w, c, seq, result, current); });
}

void apply_seo_audit(AppWindow& window, const HandlerContext& ctx, std::uint64_t seq,
                     const ApiResult<nlohmann::json>& result, bool current) {
    if (seq != seo_stats_state().request_seq) return;
    UiState& ui = window.ui();
    ui.set_seo_loading(false);
    if (!current) return;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
            ui.set_seo_fetch_error(qs(seo_fetch_error_text(*text)));
        return;
    }
    show_seo_reply(window, *result);
}

void select_seo_site(AppWindow& window, const HandlerContext& ctx, int index) {
    if (!choose_seo_site(seo_stats_state(), index)) return;
    UiState& ui = window.ui();
    ui.set_seo_custom_url(QString());
    ui.set_seo_site_index(index);
    load_seo_audit(window, ctx);
}

void start_custom_page_audit(AppWindow& window, const HandlerContext& ctx, std::string_view url) {
    choose_seo_page(seo_stats_state(), url);
    window.ui().set_seo_tab(QStringLiteral("score"));
    load_seo_audit(window, ctx);
}

void select_seo_tab(AppWindow& window, std::string_view tab) {
    window.ui().set_seo_tab(qs(std::string(tab)));  // an id the page switches on, never translated
    refresh_seo_blocks(window);
}

void refresh_seo_blocks(AppWindow& window) {
    UiState& ui = window.ui();
    std::vector<SeoBlockItem> blocks;
    for (const SeoBlock& block : build_seo_blocks(ss(ui.seo_tab()), seo_stats_state().last_reply))
        blocks.push_back(block_item(block));
    ui.seo_blocks_list().replace(std::move(blocks));
}

void reset_seo_audit(AppWindow& window) {
    forget_seo_audit(seo_stats_state());
    window.ui().set_seo_has_analysis(false);
    window.ui().seo_blocks_list().replace({});
}

SeoReportInput seo_report_input(UiState& ui) {
    SeoReportInput input;
    input.audited_page = ss(ui.seo_is_custom() ? ui.seo_audit_url() : ui.seo_site_url());
    input.score = ui.seo_score();
    input.score_label = ss(ui.seo_score_label());
    input.score_kind = ss(ui.seo_score_kind());
    for (const SeoRowItem& r : ui.seo_summary_rows_list().rows())
        input.summary_rows.push_back({ss(r.badge), ss(r.tone), ss(r.label), ss(r.note), ss(r.value), r.level, r.ratio});
    input.good_points = std_texts(ui.seo_good_points());
    input.bad_points = std_texts(ui.seo_bad_points());
    return input;
}

void save_seo_csv_report(AppWindow& window) {
    UiState& ui = window.ui();
    if (!export_allowed(ui)) return;
    const SeoReportFile report = build_report(ui, false);
    const std::string folder = seo_stats_export_folder();
    const SaveResult saved = save_document(folder, report.file_name, report.bytes);
    if (!saved.ok()) {
        show_toast(window, "Export CSV impossible : " + saved.cause, "error");
        return;
    }
    show_toast(window, csv_export_saved_text(folder), "success");
    open_saved_file(saved.path, folder, "du CSV");
}

void save_seo_pdf_report(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.seo_pdf_busy() || !export_allowed(ui)) return;
    ui.set_seo_pdf_busy(true);
    // Drawing the report embeds font subsets (large ones for Japanese): it
    // runs on a worker from a copy of what the page shows.
    run_session_worker(
        window, ctx,
        [input = seo_report_input(ui), reply = seo_stats_state().last_reply, now = local_now(),
         folder = seo_stats_export_folder()](const HandlerContext&, std::uint64_t) {
            const SeoReportFile report = build_seo_pdf_report(input, reply, now);
            return std::pair{folder, save_document(folder, report.file_name, report.bytes)};
        },
        [](AppWindow& w, const HandlerContext&, const std::pair<std::string, SaveResult>& result, bool current) {
            w.ui().set_seo_pdf_busy(false);
            if (!current) return;
            const auto& [folder, saved] = result;
            if (!saved.ok()) {
                show_toast(w, "Erreur lors de la création du PDF : " + saved.cause, "error");
                return;
            }
            show_toast(w, pdf_report_saved_text(folder), "success");
            open_saved_file(saved.path, folder, "du PDF");
        });
}

namespace {

// Writes the report to the path the scene names (`variable`), else to
// `file_name` in the temporary folder; the scene names the file, so its
// folder is never made.
void demo_export_seo(AppWindow& window, bool pdf, const char* variable, const char* file_name) {
    std::string path;
    if (std::optional<std::string> out = env_var(variable); out && is_valid_utf8(*out)) {
        path = *out;
    } else {
        const std::optional<std::string> tmp = env_var("TMPDIR");
        path = (tmp ? *tmp : std::string("/tmp")) + "/" + file_name;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!std::filesystem::is_directory(folder.empty() ? "." : folder, error)) return;
    write_file_atomic(path, build_report(window.ui(), pdf).bytes);
}

}  // namespace

void demo_export_seo_pdf(AppWindow& window) { demo_export_seo(window, true, "PM_PDF_OUT", "audit-seo-demo.pdf"); }

void demo_export_seo_csv(AppWindow& window) { demo_export_seo(window, false, "PM_CSV_OUT", "audit-seo-demo.csv"); }

void install_seo_handlers(AppWindow& window, const HandlerContext& ctx) {
    install_handler(window, &UiState::seo_refresh, ctx, load_seo_audit);
    install_handler(window, &UiState::seo_select_site, ctx, [](AppWindow& w, const HandlerContext& c, int index) {
        select_seo_site(w, c, index);
    });
    install_handler(window, &UiState::seo_audit_page_url, ctx, [](AppWindow& w, const HandlerContext& c, const QString& url) {
        start_custom_page_audit(w, c, ss(url));
    });
    install_handler(window, &UiState::seo_select_tab, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& tab) { select_seo_tab(w, ss(tab)); });
    install_handler(window, &UiState::seo_export_pdf, ctx, save_seo_pdf_report);
    install_handler(window, &UiState::seo_export_csv, ctx, [](AppWindow& w, const HandlerContext&) { save_seo_csv_report(w); });

    // A screenshot that arrives after the reply is shown when it is the one
    // of the audited site.
    static QMetaObject::Connection thumb_watch;
    watch_arriving_pictures(window, thumb_watch, [](AppWindow& w) {
        if (!w.ui().seo_thumb_ready()) show_stored_thumb(w.ui(), seo_stats_state().thumb_url);
    });
}

}  // namespace pm
