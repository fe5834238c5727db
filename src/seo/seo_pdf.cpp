#include "seo/seo_pdf.h"

#include <algorithm>
#include <vector>

namespace pm {
namespace {

constexpr float PAGE_BREAK = 277.0f;
constexpr Rgb TITLE{0x34, 0x3A, 0x40};
constexpr Rgb MUTED{0x78, 0x78, 0x78};
constexpr Rgb TEXT{0x21, 0x25, 0x29};
constexpr Rgb NAME{0x6C, 0x75, 0x7D};
constexpr Rgb ACCENT{0x4B, 0x47, 0xC2};
constexpr Rgb TRACK{0xE9, 0xEC, 0xEF};
constexpr Rgb RULE{0xEE, 0xF0, 0xF2};
constexpr Rgb FOOTER{0x96, 0x96, 0x96};

// A new page first when `height` more millimetres would pass the limit.
void break_for(SeoPdfDocument& doc, float height) {
    if (doc.y + height > PAGE_BREAK) pdf_new_page(doc);
}

void draw(SeoPdfDocument& doc, std::string_view text, PdfFont font, Rgb colour, float x, float y, float size) {
    pdf_text(doc.pdf, text, font, colour, x, y, size);
}

Rgb value_colour(std::string_view kind) {
    return kind == "neutral" || kind.empty() ? TEXT : seo_kind_pdf_colour(kind);
}

std::vector<std::string> code_lines(std::string_view body) {
    std::vector<std::string> lines;
    if (body.empty()) return lines;
    for (size_t start = 0;;) {
        const size_t end = body.find('\n', start);
        std::string_view line = body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        for (std::string& part : pdf_wrap_text(line, PdfFont::Mono, 8.0f, 176.0f)) lines.push_back(std::move(part));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

void draw_bar_row(SeoPdfDocument& doc, const SeoRow& row) {
    break_for(doc, 7.0f);
    draw(doc, pdf_wrap_text(row.label, PdfFont::Regular, 9.5f, 58.0f).front(), PdfFont::Regular, TEXT, 15.0f, doc.y, 9.5f);
    pdf_fill_rect(doc.pdf, TRACK, 75.0f, doc.y - 3.0f, 102.0f, 3.2f);
    const float share = std::clamp(row.ratio, 0.0f, 1.0f);
    pdf_fill_rect(doc.pdf, ACCENT, 75.0f, doc.y - 3.0f, std::max(102.0f * share, 0.6f), 3.2f);
    draw(doc, row.value, PdfFont::Bold, TITLE, 195.0f - pdf_text_width_mm(row.value, PdfFont::Bold, 9.5f),
         doc.y, 9.5f);
    doc.y += 6.0f;
}

void draw_badge(SeoPdfDocument& doc, const SeoRow& row, float y) {
    if (row.badge.empty()) return;
    draw(doc, row.badge, PdfFont::Bold, seo_kind_pdf_colour(row.tone),
         195.0f - pdf_text_width_mm(row.badge, PdfFont::Bold, 8.5f), y, 8.5f);
}

void draw_key_value_row(SeoPdfDocument& doc, const SeoRow& row, float indent, float badge_room) {
    const std::vector<std::string> names = pdf_wrap_text(row.label, PdfFont::Regular, 9.5f, 59.0f - indent);
    const std::vector<std::string> values =
        pdf_wrap_text(row.value, PdfFont::Bold, 9.5f, 118.0f - badge_room - 2.0f);
    const size_t lines = std::min<size_t>(std::max(names.size(), values.size()), 12);
    const float height = 4.5f * static_cast<float>(lines);
    break_for(doc, height + 2.5f);
    const float top = doc.y;
    draw_badge(doc, row, top);
    for (size_t i = 0; i < names.size() && i < 12; ++i)
        draw(doc, names[i], PdfFont::Regular, NAME, 15.0f + indent, top + 4.5f * static_cast<float>(i), 9.5f);
    for (size_t i = 0; i < values.size() && i < 12; ++i)
        draw(doc, values[i], PdfFont::Bold, value_colour(row.tone), 77.0f, top + 4.5f * static_cast<float>(i), 9.5f);
    doc.y = top + height;
    pdf_draw_line(doc.pdf, RULE, 15.0f, doc.y - 2.6f, 195.0f, doc.y - 2.6f, 0.15f);
    doc.y += 1.2f;
}

void draw_text_row(SeoPdfDocument& doc, const SeoRow& row, float indent, float badge_room) {
    const std::string text = row.value.empty() ? row.label : row.label + " — " + row.value;
    const std::vector<std::string> lines =
        pdf_wrap_text(text, PdfFont::Regular, 9.5f, 180.0f - indent - badge_room - 2.0f);
    break_for(doc, 4.5f * static_cast<float>(lines.size()) + 1.5f);
    draw_badge(doc, row, doc.y);
    for (const std::string& line : lines) {
        draw(doc, line, PdfFont::Regular, TEXT, 15.0f + indent, doc.y, 9.5f);
        doc.y += 4.5f;
    }
    doc.y += 1.2f;
}

}  // namespace

Rgb seo_kind_pdf_colour(std::string_view kind) {
    if (kind == "success") return {0x05, 0x96, 0x69};
    if (kind == "warning") return {0xD9, 0x77, 0x06};
    if (kind == "danger") return {0xDC, 0x26, 0x26};
    if (kind == "info" || kind == "primary") return ACCENT;
    return NAME;
}

void pdf_page_header(SeoPdfDocument& doc) {
    pdf_fill_rect(doc.pdf, {0xF8, 0xF9, 0xFA}, 0.0f, 0.0f, 210.0f, 30.0f);
    draw(doc, "Pivomark", PdfFont::Bold, ACCENT, 15.0f, 12.0f, 14.0f);
    draw(doc, pdf_wrap_text("Audit SEO : " + doc.header_text, PdfFont::Regular, 10.0f, 180.0f).front(),
         PdfFont::Regular, {0x64, 0x64, 0x64}, 15.0f, 20.0f, 10.0f);
    pdf_draw_line(doc.pdf, {0xC8, 0xC8, 0xC8}, 15.0f, 24.0f, 195.0f, 24.0f, 0.2f);
    draw(doc, "Rapport généré le " + doc.date_text, PdfFont::Regular, FOOTER, 15.0f, 289.0f, 8.0f);
    draw(doc, "Page " + std::to_string(doc.pdf.pages.size() + 1), PdfFont::Regular, FOOTER, 185.0f, 289.0f, 8.0f);
}

void pdf_new_page(SeoPdfDocument& doc) {
    pdf_new_page(doc.pdf);
    pdf_page_header(doc);
    doc.y = 40.0f;
}

void pdf_titled_paragraph(SeoPdfDocument& doc, std::string_view title, std::string_view body) {
    break_for(doc, 14.0f);
    draw(doc, title, PdfFont::Bold, TITLE, 15.0f, doc.y, 12.0f);
    doc.y += 5.5f;
    if (!body.empty())
        for (const std::string& line : pdf_wrap_text(body, PdfFont::Regular, 9.0f, 180.0f)) {
            draw(doc, line, PdfFont::Regular, MUTED, 15.0f, doc.y, 9.0f);
            doc.y += 4.2f;
        }
    doc.y += 1.5f;
}

void pdf_bullet_item(SeoPdfDocument& doc, std::string_view text, Rgb square) {
    const std::vector<std::string> lines = pdf_wrap_text(text, PdfFont::Regular, 10.0f, 174.0f);
    break_for(doc, 4.8f * static_cast<float>(lines.size()) + 1.0f);
    pdf_fill_rect(doc.pdf, square, 15.5f, doc.y - 2.6f, 2.2f, 2.2f);
    for (const std::string& line : lines) {
        draw(doc, line, PdfFont::Regular, TEXT, 21.0f, doc.y, 10.0f);
        doc.y += 4.8f;
    }
    doc.y += 1.0f;
}

void pdf_seo_block(SeoPdfDocument& doc, const SeoBlock& block) {
    pdf_titled_paragraph(doc, block.title, block.subtitle);
    if (block.kind == "code") {
        const std::vector<std::string> lines = code_lines(block.body);
        for (size_t i = 0; i < lines.size() && i < 120; ++i) {
            break_for(doc, 4.0f);
            draw(doc, lines[i], PdfFont::Mono, TITLE, 17.0f, doc.y, 8.0f);
            doc.y += 3.8f;
        }
        doc.y += 4.0f;
        return;
    }
    if (block.items.empty()) {
        break_for(doc, 6.0f);
        draw(doc, "Aucune donnée.", PdfFont::Regular, MUTED, 15.0f, doc.y, 10.0f);
        doc.y += 7.0f;
        return;
    }
    const bool item_list = block.kind == "list" || block.kind == "hn";
    for (const SeoRow& row : block.items) {
        if (block.kind == "bars") {
            draw_bar_row(doc, row);
            continue;
        }
        const float indent = row.level > 0 ? 5.0f * static_cast<float>(row.level) : 0.0f;
        const float badge_room =
            row.badge.empty() ? 0.0f : pdf_text_width_mm(row.badge, PdfFont::Bold, 8.5f) + 4.0f;
        if (!row.value.empty() && !item_list)
            draw_key_value_row(doc, row, indent, badge_room);
        else
            draw_text_row(doc, row, indent, badge_room);
    }
    doc.y += 4.0f;
}

}  // namespace pm
