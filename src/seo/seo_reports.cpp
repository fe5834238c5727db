#include "seo/seo_reports.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "files/csv.h"
#include "seo/seo_pdf.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

std::string local_time_text(const std::tm& local, const char* pattern) {
    char text[64];
    const size_t n = std::strftime(text, sizeof text, pattern, &local);
    return std::string(text, n);
}

std::string score_text(std::int32_t score) { return std::to_string(score) + "/100"; }

}  // namespace

const std::vector<SeoReportSection>& seo_report_sections() {
    static const std::vector<SeoReportSection> sections = {
        {"score", "Synthèse du Score"},     {"text", "Analyse Sémantique"},    {"structure", "Structure Hn"},
        {"links", "Analyse des Liens"},     {"images", "Optimisation Images"}, {"social", "Réseaux Sociaux"},
        {"perf", "Performance Technique"},
    };
    return sections;
}

SeoReportFile build_seo_csv_report(const SeoReportInput& input, const nlohmann::json& reply, const std::tm& local) {
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"Page auditée", input.audited_page, local_time_text(local, "%d/%m/%Y %H:%M"), ""});
    rows.push_back({"Synthèse", "Score SEO", score_text(input.score), input.score_label});
    for (const SeoRow& row : input.summary_rows) rows.push_back({"Indicateurs clés", row.label, row.value, row.badge});
    for (const std::string& point : input.good_points) rows.push_back({"Points forts", point, "", "OK"});
    for (const std::string& point : input.bad_points) rows.push_back({"À corriger", point, "", "À corriger"});
    for (const SeoReportSection& section : seo_report_sections()) {
        if (section.key == "score") continue;
        for (const SeoBlock& block : build_seo_blocks(section.key, reply)) {
            std::string cell(section.title);
            if (!block.title.empty()) cell += " › " + block.title;
            for (const SeoRow& row : block.items) rows.push_back({cell, row.label, row.value, row.badge});
            if (!block.subtitle.empty()) rows.push_back({cell, block.subtitle, "", ""});
        }
    }
    return {"audit_seo_" + make_site_slug(input.audited_page) + "_" + local_time_text(local, "%Y%m%d_%H%M%S") + ".csv",
            build_csv({"Section", "Indicateur", "Valeur", "État"}, rows)};
}

std::string seo_pdf_file_name(std::string_view page, const std::tm& local) {
    while (page.starts_with("https://")) page.remove_prefix(8);
    while (page.starts_with("http://")) page.remove_prefix(7);
    while (page.ends_with('/')) page.remove_suffix(1);
    std::string name = "Audit-SEO-";
    for (size_t i = 0; i < page.size();) {
        const size_t from = i;
        const char32_t c = next_code_point(page, i);
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (kept)
            name.append(page.substr(from, i - from));
        else
            name += '-';
    }
    return name + "-" + local_time_text(local, "%d-%m-%Y") + ".pdf";
}

namespace {

constexpr Rgb ACCENT{0x4B, 0x47, 0xC2};

void draw_centred(SeoPdfDocument& doc, std::string_view text, float size, Rgb colour, float y) {
    pdf_text(doc.pdf, text, PdfFont::Bold, colour, 105.0f - pdf_text_width_mm(text, PdfFont::Bold, size) / 2,
             y, size);
}

void draw_cover(SeoPdfDocument& doc, const SeoReportInput& input) {
    pdf_page_header(doc);
    draw_centred(doc, "Rapport d'Audit SEO", 26.0f, {0x34, 0x3A, 0x40}, 80.0f);
    const std::vector<std::string> lines = pdf_wrap_text(input.audited_page, PdfFont::Bold, 16.0f, 180.0f);
    for (size_t i = 0; i < lines.size() && i < 3; ++i) draw_centred(doc, lines[i], 16.0f, ACCENT, 95.0f + 7.0f * static_cast<float>(i));
    pdf_draw_circle(doc.pdf, ACCENT, 105.0f, 140.0f, 20.0f, 0.7f);
    draw_centred(doc, score_text(input.score), 22.0f, ACCENT, 142.5f);
    draw_centred(doc, input.score_label, 13.0f, seo_kind_pdf_colour(input.score_kind), 172.0f);
}

void draw_score_section(SeoPdfDocument& doc, const SeoReportInput& input) {
    pdf_seo_block(doc, SeoBlock{{}, "kv", "", translate("Indicateurs clés"), input.summary_rows});
    pdf_titled_paragraph(doc, "Points forts (" + std::to_string(input.good_points.size()) + ")",
                         "Ce qui est déjà bien optimisé");
    for (const std::string& point : input.good_points) pdf_bullet_item(doc, point, {0x10, 0xB9, 0x81});
    doc.y += 4.0f;
    pdf_titled_paragraph(doc, "À corriger (" + std::to_string(input.bad_points.size()) + ")",
                         "Les actions qui feront progresser votre score");
    for (const std::string& point : input.bad_points) pdf_bullet_item(doc, point, {0xF5, 0x9E, 0x0B});
}

}  // namespace

SeoReportFile build_seo_pdf_report(const SeoReportInput& input, const nlohmann::json& reply, const std::tm& local) {
    SeoPdfDocument doc;
    doc.header_text = input.audited_page;
    doc.date_text = local_time_text(local, "%d/%m/%Y %H:%M:%S");
    draw_cover(doc, input);
    for (const SeoReportSection& section : seo_report_sections()) {
        pdf_new_page(doc);
        pdf_text(doc.pdf, section.title, PdfFont::Bold, {0, 0, 0}, 15.0f, 40.0f, 16.0f);
        doc.y = 50.0f;
        if (section.key == "score") {
            draw_score_section(doc, input);
            continue;
        }
        for (const SeoBlock& block : build_seo_blocks(section.key, reply)) pdf_seo_block(doc, block);
    }
    return {seo_pdf_file_name(input.audited_page, local), pdf_finish_document(std::move(doc.pdf))};
}

}  // namespace pm
