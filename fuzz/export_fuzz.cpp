// Exports fed with hostile text: CSV cells, XLSX workbooks (sheet names and
// cells) and PDF reports (wrapped, fitted and drawn text, NULs included).
#include <cstddef>
#include <cstdint>

#include "analytics/xlsx.h"
#include "files/csv.h"
#include "files/pdf.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pm::fuzz::FuzzInput in(data, size);
    const std::uint8_t which = in.take_byte();
    std::vector<std::string> texts = in.take_pieces();
    if (texts.empty()) texts.emplace_back();
    switch (which % 3) {
    case 0: {
        std::vector<std::vector<std::string>> rows(1, texts);
        (void)pm::build_csv(texts, rows);
        break;
    }
    case 1: {
        std::vector<pm::XlsxSheet> sheets;
        for (const std::string& t : texts) {
            pm::ExportTable table{{pm::ExportCell(t), pm::ExportCell(static_cast<double>(t.size()) / 3)}};
            sheets.push_back({t, std::move(table)});
        }
        (void)pm::xlsx_sheet_names(sheets);
        (void)pm::build_xlsx(sheets);
        break;
    }
    case 2: {
        // The drawing is slow: a few short texts per document.
        if (texts.size() > 4) texts.resize(4);
        pm::PdfDocument doc;
        const auto font = static_cast<pm::PdfFont>(which % 3);
        for (const std::string& t : texts) {
            const std::string_view text = std::string_view(t).substr(0, 400);
            float y = 20;
            for (const std::string& line : pm::pdf_wrap_text(text, font, 10, 60)) {
                pm::pdf_text(doc, line, font, {}, 15, y, 10);
                y += 5;
            }
            pm::pdf_text(doc, pm::fit_pdf_text(text, font, 9, 40), font, {}, 15, y, 9);
        }
        (void)pm::pdf_finish_document(std::move(doc));
        break;
    }
    }
    return 0;
}
