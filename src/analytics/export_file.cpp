#include "analytics/export_file.h"

#include <cstdio>

#include "files/csv.h"
#include "files/export_folder.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {

std::string export_file_name(std::string_view key, std::string_view slug, std::string_view extension,
                             const WallClockTime& now) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u_%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return safe_file_name("zezavevivozar_" + std::string(key) + "_" + std::string(slug) + "_" + stamp + "." +
                          std::string(extension));
}

namespace {

std::vector<std::string> cell_texts(const ExportRow& row) {
    std::vector<std::string> texts;
    for (const ExportCell& cell : row) texts.push_back(export_cell_text(cell));
    return texts;
}

std::string csv_bytes(const ExportTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t r = 1; r < table.size(); ++r) rows.push_back(cell_texts(table[r]));
    return build_csv(table.empty() ? std::vector<std::string>() : cell_texts(table.front()), rows);
}

// The program's indigo accent and its tinted greys, as in the audit reports.
constexpr Rgb kBand{0x4B, 0x47, 0xC2};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kInk{0x26, 0x26, 0x33};
constexpr Rgb kHeaderFill{0xEE, 0xEE, 0xF7};
constexpr Rgb kSeparator{0xDD, 0xDD, 0xE3};
constexpr Rgb kMuted{0x66, 0x66, 0x73};
constexpr float kLeft = 14;
constexpr float kWidth = 182;
constexpr float kPageBottom = 283;

struct TableFrame {
    std::vector<float> widths;
    std::vector<bool> right_aligned;
    float font_size = 8.5f;
};

TableFrame table_frame(const ExportTable& table) {
    const std::size_t n = table.empty() ? 0 : table.front().size();
    const std::size_t m = std::max<std::size_t>(n, 1);
    TableFrame frame;
    frame.font_size = n >= 7 ? 6.5f : 8.5f;
    if (n >= 5) {
        frame.widths.assign(n, kWidth / static_cast<float>(n));
    } else {
        frame.widths.assign(m, 32.0f);
        frame.widths[0] = kWidth - 32.0f * static_cast<float>(m - 1);
    }
    for (std::size_t j = 0; j < m; ++j) {
        bool numbers = true;
        for (std::size_t r = 1; r < table.size() && numbers; ++r)
            numbers = j >= table[r].size() || std::holds_alternative<double>(table[r][j]);
        frame.right_aligned.push_back(numbers);
    }
    return frame;
}

// One row of cells, column 0 always on the left.
void draw_row(PdfDocument& doc, const TableFrame& frame, const ExportRow& row, PdfFont font, float baseline) {
    float x = kLeft;
    for (std::size_t j = 0; j < frame.widths.size() && j < row.size(); ++j) {
        const float width = frame.widths[j];
        const std::string text = fit_pdf_text(export_cell_text(row[j]), font, frame.font_size, width - 3);
        const float at = j > 0 && frame.right_aligned[j]
                             ? x + width - 1.5f - pdf_text_width_mm(text, font, frame.font_size)
                             : x + 1.5f;
        pdf_text(doc, text, font, kInk, at, baseline, frame.font_size);
        x += width;
    }
}

float draw_header(PdfDocument& doc, const TableFrame& frame, const ExportRow& header, float y) {
    pdf_fill_rect(doc, kHeaderFill, kLeft, y, kWidth, 7);
    draw_row(doc, frame, header, PdfFont::Bold, y + 4.8f);
    return y + 8;
}

}  // namespace

std::string build_export_pdf(const std::string& title, const std::string& subtitle, const ExportTable& table) {
    PdfDocument doc;
    pdf_fill_rect(doc, kBand, 0, 0, 210, 25);
    pdf_text(doc, title, PdfFont::Bold, kWhite, 14, 12.5f, 16);
    pdf_text(doc, fit_pdf_text(subtitle, PdfFont::Regular, 8.5f, kWidth), PdfFont::Regular, kWhite, 14, 19.5f,
             8.5f);
    const TableFrame frame = table_frame(table);
    const ExportRow header = table.empty() ? ExportRow() : table.front();
    float y = draw_header(doc, frame, header, 32);
    if (table.size() < 2) {
        pdf_text(doc, translate("Aucune donnée."), PdfFont::Regular, kMuted, 15.5f, y + 5, 9);
        return pdf_finish_document(std::move(doc));
    }
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (y + 6 > kPageBottom) {
            pdf_new_page(doc);
            y = draw_header(doc, frame, header, 14);
        }
        draw_row(doc, frame, table[r], PdfFont::Regular, y + 4.2f);
        y += 6;
        pdf_draw_line(doc, kSeparator, kLeft, y, kLeft + kWidth, y, 0.2f);
    }
    return pdf_finish_document(std::move(doc));
}

ExportFile export_file(std::string_view key, std::string_view format, std::string_view slug,
                       const WallClockTime& now, const std::string& title, const std::string& subtitle,
                       const ExportTable& table) {
    if (format == "pdf")
        return {export_file_name(key, slug, "pdf", now), build_export_pdf(title, subtitle, table),
                "PDF enregistré dans Téléchargements › Pivomark › Analytics."};
    if (format == "xlsx")
        return {export_file_name(key, slug, "xlsx", now), build_xlsx({XlsxSheet{title, table}}),
                "Fichier Excel enregistré dans Téléchargements › Pivomark › Analytics."};
    return {export_file_name(key, slug, "csv", now), csv_bytes(table),
            "Export CSV enregistré dans Téléchargements › Pivomark › Analytics."};
}

std::vector<XlsxSheet> complete_workbook_sheets(const AnalyticsQuery& query, const AnalyticsData& data,
                                                const WallClockTime& now) {
    AnalyticsData every_row = data;
    every_row.block_search.clear();
    std::vector<XlsxSheet> sheets;
    for (const std::string& key : workbook_keys(data))
        sheets.push_back({export_title(every_row, key), export_table(query, every_row, key, now)});
    return sheets;
}

ExportFile complete_workbook_file(const AnalyticsQuery& query, const AnalyticsData& data, const WallClockTime& now) {
    return {export_file_name("complet", query.site, "xlsx", now), build_xlsx(complete_workbook_sheets(query, data, now)),
            "Fichier Excel enregistré dans Téléchargements › Pivomark › Analytics."};
}

}  // namespace pm
