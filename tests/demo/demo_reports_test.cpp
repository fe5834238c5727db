// The PDF reports of the discovery mode in every UI language: each file
// passes qpdf, and its text, read back with pdftotext, carries the report's
// title and a heading in that language; a site title in Japanese or Hebrew
// from the service comes through as it is in a French report.
#include <gtest/gtest.h>

#include "analytics/analytics_data.h"
#include "analytics/export_file.h"
#include "api/records_analytics.h"
#include "demo/demo_fixture.h"
#include "demo/demo_files.h"
#include "demo/demo_router.h"
#include "demo/demo_state.h"
#include "files/export_folder.h"
#include "pdf_check.h"
#include "seo/seo_audit.h"
#include "seo/seo_reports.h"
#include "test_support.h"
#include "text/i18n.h"
#include "text/translate.h"

namespace pm::test {
namespace {

using DemoReports = DemoFixture;

const WallClockTime NOW{2026, 11, 15, 10, 0, 0};

const std::tm MOMENT = [] {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 10;
    t.tm_mday = 15;
    t.tm_hour = 10;
    return t;
}();

std::string seo_report_text(const nlohmann::json& reply) {
    const SeoAuditView view = read_seo_audit(reply);
    const SeoReportInput input{view.is_custom ? view.audit_url : view.site_url, view.score, view.score_label,
                               view.score_kind, view.summary_rows, view.good_points, view.bad_points};
    return checked_pdf_text(build_seo_pdf_report(input, reply, MOMENT).bytes);
}

std::string statistics_report_text(const std::string& query = "site=studio-tervac.fr&jours=30") {
    const std::optional<DemoAnswer> answer = demo_file_reply("GET", "/analytics/pdf?" + query);
    const DemoFile* file = answer ? std::get_if<DemoFile>(&*answer) : nullptr;
    if (!file) {
        ADD_FAILURE() << "no statistics report";
        return {};
    }
    return checked_pdf_text(file->bytes);
}

bool holds(const std::string& text, const std::string& piece) {
    return pdf_letters(text).find(pdf_letters(piece)) != std::string::npos;
}

TEST_F(DemoReports, EveryUiLanguageHasItsTitleAndHeadings) {
    for (std::string_view lang : SUPPORTED_LANGS) {
        SCOPED_TRACE(std::string(lang));
        ScopedLang scoped{std::string(lang)};
        const std::string seo = seo_report_text(ok("GET", "/seostats"));
        EXPECT_TRUE(holds(seo, "Rapport d'Audit SEO")) << seo;
        EXPECT_TRUE(holds(seo, translate("Indicateurs clés"))) << seo;

        // The service's summary stays as it was written; the report around it
        // is the program's.
        const std::string statistics = statistics_report_text();
        EXPECT_TRUE(holds(statistics, "Zeza Vevivozar")) << statistics;

        AnalyticsData data;
        store_analytics_reply(data, read<AnalyticsInfo>("GET", "/analytics?jours=30"));
        const AnalyticsQuery query;
        for (const char* key : {"resume", "pages", "villes"}) {
            SCOPED_TRACE(key);
            const ExportTable table = export_table(query, data, key, NOW);
            ASSERT_GE(table.size(), 2u);
            const ExportFile file = export_file(key, "pdf", "studio-tervac", NOW, export_title(data, key),
                                                export_subtitle(query, data, key, NOW), table);
            const std::string block = checked_pdf_text(file.bytes);
            EXPECT_TRUE(holds(block, export_title(data, key))) << block;
            const std::string heading = export_cell_text(table.front().at(1));
            EXPECT_TRUE(holds(block, heading)) << heading << "\n" << block;
        }
    }
}

TEST_F(DemoReports, JapaneseAndHebrewSiteTitlesSurviveInFrench) {
    ScopedLang french{"fr"};
    for (const char* title : {"東京のパン屋・焼きたて", "מאפיית תל אביב – לחם טרי"}) {
        SCOPED_TRACE(title);
        nlohmann::json reply = ok("GET", "/seostats");
        reply["analysis"]["title"] = title;
        const std::string seo = seo_report_text(reply);
        EXPECT_TRUE(holds(seo, title)) << seo;

        const std::string summary = checked_pdf_text(pdf_finish_document(
            draw_demo_analytics_report(std::string("Zeza Vevivozar — ") + title + " — 30 derniers jours")));
        EXPECT_TRUE(holds(summary, title)) << summary;
        EXPECT_TRUE(holds(summary, "Zeza Vevivozar")) << summary;

        const std::string block = checked_pdf_text(
            build_export_pdf("Pages les plus vues", std::string(title) + " - 30 derniers jours",
                             {{"Page", "Visites"}, {std::string(title), 12.0}}));
        EXPECT_TRUE(holds(block, title)) << block;
        EXPECT_TRUE(holds(block, "derniers jours")) << block;
        EXPECT_EQ(block.find('?'), std::string::npos) << block;
    }
}

// The report sums up the site's last 30 days over all its visits, whatever
// period and click filters the screen shows. The statistics reply it is
// compared with is answered from the program's own sample data, as the
// report is.
TEST_F(DemoReports, TheStatisticsReportSumsUpTheLastThirtyDaysOfAllVisits) {
    ScopedLang french{"fr"};
    const auto summary_of = [](const std::string& query) {
        const DemoAnswer answer = demo_respond(process_demo_state(), "GET", "/analytics?" + query, nullptr);
        const nlohmann::json* reply = std::get_if<nlohmann::json>(&answer);
        return reply ? read_record<AnalyticsInfo>(*reply).la_resume : std::string();
    };
    const std::string summary = summary_of("jours=30");
    ASSERT_FALSE(summary.empty());
    for (const std::string report_query :
         {"jours=30", "jours=7", "jours=30&f%5Bsource%5D=google", "jours=90&f%5Bappareil%5D=2&f%5Bpays%5D=FR"}) {
        SCOPED_TRACE(report_query);
        const std::string report = statistics_report_text(report_query);
        // Its heading and its first line of figures.
        std::size_t from = 0;
        for (int line = 0; line < 2; ++line) {
            const std::size_t end = summary.find('\n', from);
            ASSERT_NE(end, std::string::npos) << summary;
            EXPECT_TRUE(holds(report, summary.substr(from, end - from))) << summary.substr(from, end - from) << "\n"
                                                                          << report;
            from = end + 1;
        }
    }
}

}  // namespace
}  // namespace pm::test
