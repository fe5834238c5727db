// The two reports of the SEO audit shown on the page: the CSV table and the
// multi-page PDF, each with the file name it proposes. Both are built from
// what the page shows and from the blocks of every report section rebuilt
// from the kept reply; their fixed labels are French in every language.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "seo/seo_blocks.h"

namespace pm {

// What the page shows of the audit.
struct SeoReportInput {
    std::string audited_page;  // the chosen page while one is audited, else the site
    std::int32_t score = 0;
    std::string score_label;  // already translated
    std::string score_kind;   // "success", "warning" or "danger"
    std::vector<SeoRow> summary_rows;
    std::vector<std::string> good_points, bad_points;
};

// One section of both reports: a tab id and its French title.
struct SeoReportSection {
    std::string_view key;
    std::string_view title;
};
// score, text, structure, links, images, social, perf, in that order.
const std::vector<SeoReportSection>& seo_report_sections();

struct SeoReportFile {
    std::string file_name;
    std::string bytes;
};

// "audit_seo_<slug of the page>_<%Y%m%d_%H%M%S>.csv" and the table: UTF-8
// with a byte-order mark, ";" separators, CR LF.
SeoReportFile build_seo_csv_report(const SeoReportInput& input, const nlohmann::json& reply, const std::tm& local);

// "Audit-SEO-<page without scheme and final slashes, other characters than
// ASCII letters, digits, "-" and "." made "-">-<%d-%m-%Y>.pdf"
std::string seo_pdf_file_name(std::string_view page, const std::tm& local);
// The cover with the score ring, then one page group per section.
SeoReportFile build_seo_pdf_report(const SeoReportInput& input, const nlohmann::json& reply, const std::tm& local);

}  // namespace pm
