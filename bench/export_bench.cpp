// Speed of the export writers: a 100,000-row CSV file, the same rows as an
// Excel workbook, and a 50-page PDF report, each built whole in memory as the
// exports do. Prints the time and the rate of each; each should stay under
// one second, and the workbook beside the figures of its uncompressed writer.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include "analytics/xlsx.h"
#include "files/csv.h"
#include "files/pdf.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The Excel writer of these rows when it stored its parts uncompressed:
// measured before the parts were deflated, best of five.
constexpr size_t STORED_XLSX_BYTES = 46366338;
constexpr double STORED_XLSX_CPU_S = 0.60;

std::vector<std::vector<std::string>> visit_rows(size_t n) {
    static const char* const pages[] = {"/", "/contact", "/tarifs; promotions", "/blog/\"nouveautés\"", "/équipe"};
    static const char* const sources[] = {"google.fr", "=chatgpt.com", "Accès direct", "-bing.com", "@newsletter"};
    std::vector<std::vector<std::string>> rows;
    rows.reserve(n);
    for (size_t i = 0; i < n; ++i)
        rows.push_back({"2026-03-13 10:" + std::to_string(i % 60) + ":00", pages[i % 5], sources[(i / 5) % 5],
                        "France", std::to_string(i % 900), "Visite n° " + std::to_string(i) + "\nsuite"});
    return rows;
}

std::string report_pdf(int pages) {
    const pm::Rgb ink{0x1E, 0x29, 0x3B};
    const pm::Rgb band{0x4F, 0x46, 0xE5};
    // Latin, Japanese and Hebrew paragraphs in turn: every page is shaped
    // with the three families.
    const std::string paragraphs[] = {
        "Les visites de la semaine progressent de 12 % : la page « Tarifs » reste la plus vue, et les "
        "intelligences artificielles envoient désormais un visiteur sur dix. Prix moyen 10 € (HT).",
        "今週の訪問者数は12%増加しました。「料金」ページが最も閲覧されており、AIからの訪問者は10人に1人になりました。",
        "מספר המבקרים השבוע עלה ב־12%: דף „מחירים” נשאר הנצפה ביותר, ובינה מלאכותית מביאה כעת מבקר אחד מכל עשרה.",
    };
    pm::PdfDocument doc;
    for (int p = 0; p < pages; ++p) {
        pm::pdf_new_page(doc);
        pm::pdf_fill_rect(doc, band, 0, 0, 210, 28);
        pm::pdf_text(doc, "Rapport de visites — page " + std::to_string(p + 1), pm::PdfFont::Bold,
                     pm::Rgb{255, 255, 255}, 15, 17, 18);
        float y = 40;
        for (int k = 0; y < 280; ++k) {
            for (const auto& line : pm::pdf_wrap_text(paragraphs[k % 3], pm::PdfFont::Regular, 10, 180)) {
                pm::pdf_text(doc, line, pm::PdfFont::Regular, ink, 15, y, 10);
                y += 5;
            }
            pm::pdf_draw_line(doc, ink, 15, y, 195, y, 0.2f);
            y += 4;
        }
    }
    return pm::pdf_finish_document(std::move(doc));
}

}  // namespace

int main() {
    const size_t rows_count = 100000;
    const auto rows = visit_rows(rows_count);
    auto start = Clock::now();
    const std::string csv =
        pm::build_csv({"Date", "Page", "Provenance", "Pays", "Durée (s)", "Note"}, rows);
    const double csv_s = seconds_since(start);
    std::printf("CSV: %zu rows, %zu bytes in %.3f s (%.0f rows/s)%s\n", rows_count, csv.size(), csv_s,
                rows_count / csv_s, csv_s < 1.0 ? "" : "  SLOWER THAN 1 s");

    pm::XlsxSheet sheet{"Journal", {{"Date", "Page", "Provenance", "Pays", "Durée (s)", "Note"}}};
    for (size_t i = 0; i < rows.size(); ++i)
        sheet.rows.push_back({rows[i][0], rows[i][1], rows[i][2], rows[i][3], static_cast<double>(i % 900), rows[i][5]});
    // The best of five, in processor time too: the figures a busy machine
    // disturbs least.
    std::string xlsx;
    double xlsx_s = 1e9, xlsx_cpu_s = 1e9;
    for (int k = 0; k < 5; ++k) {
        start = Clock::now();
        const double cpu_start = thread_cpu_seconds();
        xlsx = pm::build_xlsx({sheet});
        xlsx_cpu_s = std::min(xlsx_cpu_s, thread_cpu_seconds() - cpu_start);
        xlsx_s = std::min(xlsx_s, seconds_since(start));
    }
    std::printf("Excel: %zu rows, %zu bytes in %.3f s, %.3f s of processor (%.0f rows/s)%s\n", rows_count, xlsx.size(),
                xlsx_s, xlsx_cpu_s, rows_count / xlsx_s, xlsx_s < 1.0 ? "" : "  SLOWER THAN 1 s");
    std::printf("       the writer with stored parts: %zu bytes, %.3f s of processor; limit %.3f s (1.3x)%s\n",
                STORED_XLSX_BYTES, STORED_XLSX_CPU_S, 1.3 * STORED_XLSX_CPU_S,
                xlsx_cpu_s <= 1.3 * STORED_XLSX_CPU_S ? "" : "  OVER THE LIMIT");

    const int pages = 50;
    start = Clock::now();
    const std::string pdf = report_pdf(pages);
    const double pdf_s = seconds_since(start);
    std::printf("PDF: %d pages, %zu bytes in %.3f s (%.0f pages/s)%s\n", pages, pdf.size(), pdf_s, pages / pdf_s,
                pdf_s < 1.0 ? "" : "  SLOWER THAN 1 s");
    return 0;
}
