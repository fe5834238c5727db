// The SEO audit page's handlers: choosing the site, a page of it or a tab,
// the audit request and its reply (the newest request alone is applied),
// and the CSV and PDF reports of the audit shown. UI thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "api/api_error.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"
#include "seo/seo_reports.h"

class UiState;

namespace pm {

// Installs the handlers of seo_refresh, seo_select_site,
// seo_audit_page_url, seo_select_tab, seo_export_pdf and seo_export_csv,
// replacing the ones they had, and keeps the screenshot in step with the
// pictures that arrive.
void install_seo_handlers(AppWindow& window, const HandlerContext& ctx);

// Starts one audit request of the chosen site and page: the page shows it
// as analysing and the previous failure goes.
void load_seo_audit(AppWindow& window, const HandlerContext& ctx);
// The request's result: applied only when `seq` is the newest request's
// number; `current` is false once the window shows another session (the
// loading mark then only goes).
void apply_seo_audit(AppWindow& window, const HandlerContext& ctx, std::uint64_t seq,
                     const ApiResult<nlohmann::json>& result, bool current);

// The site at that place of the list, its home page (the index kept as
// given until the reply names the site's place); an index past the list
// does nothing.
void select_seo_site(AppWindow& window, const HandlerContext& ctx, int index);
// A page of the site, trimmed (empty: the home page), shown from its score.
void start_custom_page_audit(AppWindow& window, const HandlerContext& ctx, std::string_view url);
// Another tab, its blocks rebuilt from the kept reply without a request.
void select_seo_tab(AppWindow& window, std::string_view tab);
void refresh_seo_blocks(AppWindow& window);

// The session reset of the audit: no reply kept, no audit shown, no blocks.
void reset_seo_audit(AppWindow& window);

// What the page shows, as the reports read it.
SeoReportInput seo_report_input(UiState& ui);

// The user's exports into the DIR Uviro folder, opened once written; they
// do nothing without an audit shown or while one is loading (the PDF also
// while it is being written, on a worker: its toast comes when it is saved).
void save_seo_csv_report(AppWindow& window);
void save_seo_pdf_report(AppWindow& window, const HandlerContext& ctx);

// The scripted exports of the discovery mode's scenes: the report of
// whatever the page holds, written to PM_PDF_OUT / PM_CSV_OUT or to
// audit-seo-demo.pdf / .csv in the temporary folder; every failure is
// silent.
void demo_export_seo_pdf(AppWindow& window);
void demo_export_seo_csv(AppWindow& window);

}  // namespace pm
