// The files of the statistics exports: names, formats, the PDF layout's
// pages and the complete workbook.
#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/export_file.h"
#include "pdf_check.h"
#include "test_support.h"
#include "zip_support.h"

namespace pm {
namespace {

using test::ScopedLang;

const WallClockTime kNow{2024, 3, 5, 14, 7, 9};

ExportTable numbered_rows(int n) {
    ExportTable table{{std::string("Ville"), std::string("Visites"), std::string("Part (%)")}};
    for (int i = 0; i < n; ++i) table.push_back({"Ville " + std::to_string(i), static_cast<double>(i), 1.5});
    return table;
}

std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ExportFile, NamesAndFormats) {
    const struct {
        const char* key;
        const char* format;
        const char* slug;
        const char* name;
        const char* message;
    } cases[] = {
        {"pays", "csv", "mon-site", "zezavevivozar_pays_mon-site_20240305_140709.csv",
         "Export CSV enregistré dans Téléchargements › Pivomark › Analytics."},
        {"pays", "CSV", "mon-site", "zezavevivozar_pays_mon-site_20240305_140709.csv",
         "Export CSV enregistré dans Téléchargements › Pivomark › Analytics."},
        {"pays", "txt", "", "zezavevivozar_pays__20240305_140709.csv",
         "Export CSV enregistré dans Téléchargements › Pivomark › Analytics."},
        {"resume", "xlsx", "a", "zezavevivozar_resume_a_20240305_140709.xlsx",
         "Fichier Excel enregistré dans Téléchargements › Pivomark › Analytics."},
        {"resume", "pdf", "a", "zezavevivozar_resume_a_20240305_140709.pdf",
         "PDF enregistré dans Téléchargements › Pivomark › Analytics."},
    };
    for (const auto& c : cases) {
        const ExportFile file = export_file(c.key, c.format, c.slug, kNow, "T", "S", numbered_rows(1));
        EXPECT_EQ(file.name, c.name) << c.format;
        EXPECT_EQ(file.message, c.message) << c.format;
    }
    // A key or slug from outside never leads out of the export folder.
    const std::string odd = export_file_name("../../x", "a/b", "csv", kNow);
    EXPECT_EQ(odd.find('/'), std::string::npos) << odd;
    EXPECT_FALSE(odd.starts_with("."));
}

TEST(ExportFile, CsvAndExcelContent) {
    ScopedLang fr("fr");
    const ExportFile csv = export_file("villes", "csv", "s", kNow, "Villes", "", numbered_rows(1));
    EXPECT_EQ(csv.bytes, "\xEF\xBB\xBFVille;Visites;Part (%)\r\nVille 0;0;1,5\r\n");
    const ExportFile empty = export_file("villes", "csv", "s", kNow, "Villes", "", {});
    EXPECT_EQ(empty.bytes.substr(0, 3), "\xEF\xBB\xBF");
    const ExportFile xlsx = export_file("villes", "xlsx", "s", kNow, "Villes", "", numbered_rows(1));
    EXPECT_EQ(xlsx.bytes.substr(0, 2), "PK");
    EXPECT_NE(test::entry(xlsx.bytes, "xl/workbook.xml").find("<sheet name=\"Villes\""), std::string::npos);
}

TEST(ExportFile, PdfPagesRepeatTheHeader) {
    ScopedLang fr("fr");
    const struct {
        int rows;
        std::size_t pages;
    } cases[] = {{0, 1}, {40, 1}, {41, 2}, {60, 2}, {83, 2}, {84, 3}};
    for (const auto& c : cases) {
        const std::string text =
            test::checked_pdf_text(build_export_pdf("Villes", "Site - 30 derniers jours", numbered_rows(c.rows)));
        EXPECT_EQ(count_of(text, "\f"), c.pages) << c.rows << " rows";
    }
    const std::string text = test::checked_pdf_text(build_export_pdf("Villes", "S", numbered_rows(60)));
    EXPECT_EQ(count_of(text, "Visites"), 2u) << text;  // one header row per page
    EXPECT_NE(text.find("Ville 59"), std::string::npos);
    EXPECT_NE(test::checked_pdf_text(build_export_pdf("Villes", "S", {})).find("Aucune donnée."), std::string::npos);
}

// Where the texts of a table land: the first column on the left, a column of
// numbers (its header too) ending on its right edge, any other column on its
// left; the columns share the 182 mm, the text smaller from seven columns on.
TEST(ExportFile, PdfColumnsShareTheWidthAndAlignByTheirCells) {
    ScopedLang fr("fr");
    constexpr float MM = 2.8346457f;  // points per millimetre
    const auto text_row = [](std::initializer_list<const char*> texts) {
        ExportRow row;
        for (const char* text : texts) row.push_back(std::string(text));
        return row;
    };
    const ExportTable three{text_row({"Ville", "Visites", "Détail"}),
                            {std::string("Lyon"), 12.0, std::string("texte"), std::string("ignorée")},
                            {std::string("Nice"), 3.0, 4.0}};
    const ExportTable five{text_row({"Page", "Col1", "Col2", "Col3", "Col4"}), {std::string("/a"), 11.0, 22.0, 33.0, 44.0}};
    const ExportTable seven{text_row({"K0", "K1", "K2", "K3", "K4", "K5", "K6"}),
                            {std::string("z"), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0}};
    const ExportTable header_only{text_row({"Nom", "Visites"})};
    const struct {
        const ExportTable& table;
        const char* word;
        bool right;  // which edge of the word is placed
        float mm;
    } cases[] = {
        {three, "Ville", false, 15.5f},        {three, "Lyon", false, 15.5f},
        {three, "Visites", true, 162.5f},      {three, "12", true, 162.5f},  // 14 + 118 + 32 - 1.5
        {three, "Détail", false, 165.5f},      {three, "4", false, 165.5f},  // a text above: left
        {five, "Col3", true, 158.1f},          {five, "33", true, 158.1f},   // 14 + 4 × 36.4 - 1.5
        {seven, "K3", true, 116.5f},           {seven, "5", true, 168.5f},   // 26 mm each
        {header_only, "Visites", true, 194.5f},  // no data row: numbers as far as anyone knows
    };
    for (const auto& c : cases) {
        const std::vector<test::PdfWordBox> words = test::pdf_word_boxes(build_export_pdf("T", "S", c.table));
        const auto found = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.word == c.word; });
        ASSERT_NE(found, words.end()) << c.word;
        EXPECT_NEAR(c.right ? found->x_max : found->x_min, c.mm * MM, 0.6f) << c.word;
    }
    // Cells past the header's length are left out; seven columns are drawn smaller.
    const std::vector<test::PdfWordBox> words = test::pdf_word_boxes(build_export_pdf("T", "S", three));
    EXPECT_TRUE(std::none_of(words.begin(), words.end(), [](const auto& w) { return w.word == "ignorée"; }));
    const auto height = [](const ExportTable& table, const std::string& word) {
        for (const test::PdfWordBox& w : test::pdf_word_boxes(build_export_pdf("T", "S", table)))
            if (w.word == word) return w.y_max - w.y_min;
        return 0.f;
    };
    EXPECT_NEAR(height(seven, "K3") / height(five, "Col3"), 6.5f / 8.5f, 0.03f);
}

TEST(ExportFile, LongTextsShortened) {
    const float width = pdf_text_width_mm("Villes", PdfFont::Regular, 8.5f);
    EXPECT_EQ(fit_pdf_text("Villes", PdfFont::Regular, 8.5f, width), "Villes");
    const std::string cut = fit_pdf_text("Villes de France", PdfFont::Regular, 8.5f, width);
    EXPECT_TRUE(cut.ends_with("…")) << cut;
    EXPECT_LE(pdf_text_width_mm(cut, PdfFont::Regular, 8.5f), width);
    EXPECT_TRUE(cut.starts_with("Vill")) << cut;
    EXPECT_EQ(fit_pdf_text("Villes", PdfFont::Regular, 8.5f, 0.5f), "…");
}

TEST(ExportFile, CompleteWorkbookHoldsEveryRowAndKeepsTheSearch) {
    ScopedLang fr("fr");
    AnalyticsData data;
    data.block_rows["pays"] = {{"France", 3}, {"Belgique", 1}};
    data.block_search["pays"] = "bel";
    AnalyticsQuery query;
    query.site = "mon-site";
    query.jours = 30;
    const std::vector<XlsxSheet> sheets = complete_workbook_sheets(query, data, kNow);
    std::vector<std::string> names;
    for (const XlsxSheet& s : sheets) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Résumé", "Visites par jour", "Appareils", "Pays", "Pages les plus vues"}));
    EXPECT_EQ(sheets[3].rows.size(), 3u);  // both countries despite the search
    EXPECT_EQ(export_table(query, data, "pays", kNow).size(), 2u);  // the block export keeps it
    EXPECT_EQ(complete_workbook_file(query, data, kNow).name, "zezavevivozar_complet_mon-site_20240305_140709.xlsx");
}

}  // namespace
}  // namespace pm
