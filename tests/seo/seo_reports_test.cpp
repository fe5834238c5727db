// The reports of the audit shown: the CSV table's lines for the sample
// audit, its file name and escaping; the PDF's pages, file name and the
// layout rules of its flowing elements.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "seo/seo_audit.h"
#include "seo/seo_pdf.h"
#include "seo/seo_reports.h"
#include "seo_sample.h"
#include "pdf_check.h"
#include "test_support.h"

namespace pm::test {
namespace {

std::tm local_time(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

const std::tm MOMENT = local_time(2026, 12, 19, 10, 30, 5);

SeoReportInput input_of(const nlohmann::json& reply) {
    const SeoAuditView view = read_seo_audit(reply);
    return {view.is_custom ? view.audit_url : view.site_url, view.score, view.score_label, view.score_kind,
            view.summary_rows, view.good_points, view.bad_points};
}

std::vector<std::string> csv_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

size_t count_of(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
}

class SeoReports : public ::testing::Test {
protected:
    ScopedLang french{"fr"};
};

TEST_F(SeoReports, TheCsvOfTheSampleAuditHoldsEverySectionButDataAndTools) {
    const nlohmann::json reply = sample_seo_reply();
    const SeoReportFile csv = build_seo_csv_report(input_of(reply), reply, MOMENT);
    EXPECT_EQ(csv.file_name, "audit_seo_https-www-boulangerie-corvel-fr_20261219_103005.csv");
    ASSERT_TRUE(csv.bytes.starts_with("\xEF\xBB\xBF"));
    const std::vector<std::string> lines = csv_lines(csv.bytes.substr(3));
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[0], "Section;Indicateur;Valeur;État");
    EXPECT_EQ(lines[1], "Page auditée;https://www.boulangerie-corvel.fr;19/12/2026 10:30;");
    EXPECT_EQ(lines[2], "Synthèse;Score SEO;78/100;Moyen");
    EXPECT_EQ(lines[3], "Indicateurs clés;Temps de chargement;0,6 s;");
    EXPECT_EQ(lines[7], "Indicateurs clés;Images;6;");
    EXPECT_EQ(lines[8], "Points forts;Titre optimal (45 caractères).;;OK");
    EXPECT_EQ(lines[9], "Points forts;Temps de chargement rapide (0.64s).;;OK");
    EXPECT_EQ(count_of(lines, "Points forts;"), 12u);
    EXPECT_EQ(lines[20], "À corriger;1 images n'ont pas d'attribut 'alt'.;;À corriger");
    EXPECT_EQ(count_of(lines, "À corriger;"), 4u);
    EXPECT_EQ(lines[24], "Analyse Sémantique › Statistiques du Contenu;Nombre de mots (Body);512;");
    EXPECT_EQ(lines[25], "Analyse Sémantique › Statistiques du Contenu;Ratio Texte/Code;12,7%;Faible");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Analyse Sémantique › Pondération des Mots (Top 20);Titre ×10, H1 ×8, H2 ×5, gras ×3, occurrences "
                        "×0,5;;"),
              lines.end());

    // The sections come in the report's order; the data and tools tabs are left out.
    const std::vector<std::string> order = {"Analyse Sémantique ›", "Structure Hn ›",     "Analyse des Liens ›",
                                            "Optimisation Images ›", "Réseaux Sociaux ›", "Performance Technique ›"};
    size_t next = 0;
    for (const std::string& line : lines)
        if (next < order.size() && line.starts_with(order[next])) ++next;
    EXPECT_EQ(next, order.size());
    EXPECT_EQ(csv.bytes.find("Script #"), std::string::npos);
    EXPECT_EQ(csv.bytes.find("PageSpeed"), std::string::npos);
    EXPECT_EQ(lines.back(), "Performance Technique › En-têtes HTTP;Strict-Transport-Security;max-age=31536000;");
}

TEST_F(SeoReports, TheCsvKeepsFormulasInertAndLinesWhole) {
    SeoReportInput input;
    input.audited_page = "https://a.fr/Tarifs?page=2&tri=prix";
    input.score_label = "À améliorer";
    input.bad_points = {"-3 balises", "=SOMME(A1)", "ligne 1\nligne 2", "a;b"};
    const SeoReportFile csv = build_seo_csv_report(input, nullptr, MOMENT);
    EXPECT_EQ(csv.file_name, "audit_seo_https-a-fr-tarifs-page-2-tri-prix_20261219_103005.csv");
    const std::vector<std::string> lines = csv_lines(csv.bytes.substr(3));
    EXPECT_EQ(count_of(lines, "Points forts;"), 0u);
    EXPECT_EQ(lines[2], "Synthèse;Score SEO;0/100;À améliorer");
    EXPECT_EQ(lines[3], "À corriger;\"'-3 balises\";;À corriger");
    EXPECT_EQ(lines[4], "À corriger;\"'=SOMME(A1)\";;À corriger");
    EXPECT_EQ(lines[5], "À corriger;ligne 1 ligne 2;;À corriger");
    EXPECT_EQ(lines[6], "À corriger;\"a;b\";;À corriger");
    // Without a reply the fixed blocks still give their lines.
    EXPECT_EQ(lines[7], "Analyse Sémantique › Statistiques du Contenu;Nombre de mots (Body);0;");
}

TEST_F(SeoReports, ThePdfFileNameDropsTheSchemeAndMakesOtherCharactersDashes) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.boulangerie-corvel.fr/", "Audit-SEO-www.boulangerie-corvel.fr-19-12-2026.pdf"},
        {"http://a.fr/mon chemin/Page_2//", "Audit-SEO-a.fr-mon-chemin-Page-2-19-12-2026.pdf"},
        {"https://http://a.fr", "Audit-SEO-a.fr-19-12-2026.pdf"},
        {"https://café.fr/?q=1", "Audit-SEO-caf-.fr--q-1-19-12-2026.pdf"},
        {"", "Audit-SEO--19-12-2026.pdf"},
    };
    for (const auto& [page, name] : cases) EXPECT_EQ(seo_pdf_file_name(page, MOMENT), name) << page;
}

TEST_F(SeoReports, ThePdfHasACoverAndOnePageGroupPerSection) {
    const nlohmann::json reply = sample_seo_reply();
    const SeoReportFile pdf = build_seo_pdf_report(input_of(reply), reply, MOMENT);
    EXPECT_EQ(pdf.file_name, "Audit-SEO-www.boulangerie-corvel.fr-19-12-2026.pdf");
    const std::string text = checked_pdf_text(pdf.bytes);
    for (const char* piece : {"Audit SEO : https://www.boulangerie-corvel.fr", "78/100",
                              "Rapport généré le 19/12/2026 10:30:05", "Performance Technique"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    std::vector<std::string> pages;
    for (size_t start = 0, feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        pages.push_back(text.substr(start, feed - start));
    EXPECT_GE(pages.size(), 8u);  // the cover and seven sections at least
    for (size_t n = 0; n < pages.size(); ++n)
        EXPECT_NE(pages[n].find("Page " + std::to_string(n + 1)), std::string::npos) << "page " << n + 1;
}

TEST(SeoPdfColours, EachKindHasItsColour) {
    const std::pair<const char*, Rgb> cases[] = {
        {"success", {0x05, 0x96, 0x69}}, {"warning", {0xD9, 0x77, 0x06}}, {"danger", {0xDC, 0x26, 0x26}},
        {"primary", {0x4B, 0x47, 0xC2}}, {"info", {0x4B, 0x47, 0xC2}},    {"neutral", {0x6C, 0x75, 0x7D}},
        {"", {0x6C, 0x75, 0x7D}},        {"Success", {0x6C, 0x75, 0x7D}}};
    for (const auto& [kind, colour] : cases) {
        const Rgb c = seo_kind_pdf_colour(kind);
        EXPECT_TRUE(c.r == colour.r && c.g == colour.g && c.b == colour.b) << kind;
    }
}

// The flowing elements, drawn from y = 50 on a fresh page.
struct FlowPage {
    FlowPage() {
        pdf_new_page(doc);
        doc.y = 50.0f;
    }
    // The texts drawn so far on every page that pass the test.
    std::vector<PdfText> texts(const std::function<bool(const PdfText&)>& keep) const {
        std::vector<PdfText> found;
        const auto scan = [&](const PdfPage& page) {
            for (const PdfMark& mark : page)
                if (const auto* text = std::get_if<PdfText>(&mark); text && keep(*text)) found.push_back(*text);
        };
        for (const PdfPage& page : doc.pdf.pages) scan(page);
        scan(doc.pdf.current);
        return found;
    }
    size_t drawn(const std::string& text) const {
        return texts([&](const PdfText& t) { return t.text == text; }).size();
    }
    SeoPdfDocument doc;
};

SeoBlock block(const char* kind, std::vector<SeoRow> rows) { return {"", kind, "", "Bloc", std::move(rows)}; }
SeoRow bar(float ratio) { return {"", "primary", "mot", "", "3", 0, ratio}; }

TEST(SeoPdfElements, ABarAlwaysShowsAtLeastASliverAndNeverPassesItsTrack) {
    const std::pair<float, float> cases[] = {{0.0f, 0.6f}, {-1.0f, 0.6f}, {0.5f, 51.0f}, {3.0f, 102.0f}};
    for (const auto& [ratio, width] : cases) {
        FlowPage fresh;
        pdf_seo_block(fresh.doc, block("bars", {bar(ratio)}));
        std::vector<PdfRect> rects;
        for (const PdfMark& mark : fresh.doc.pdf.current)
            if (const auto* rect = std::get_if<PdfRect>(&mark)) rects.push_back(*rect);
        ASSERT_EQ(rects.size(), 3u) << ratio;  // the page header's band, the track, the bar
        rects.erase(rects.begin());
        EXPECT_EQ(rects[0], (PdfRect{{0xE9, 0xEC, 0xEF}, 75.0f, 54.0f, 102.0f, 3.2f})) << ratio;
        EXPECT_EQ(rects[1], (PdfRect{{0x4B, 0x47, 0xC2}, 75.0f, 54.0f, width, 3.2f})) << ratio;
        EXPECT_FLOAT_EQ(fresh.doc.y, 50.0f + 7.0f + 6.0f + 4.0f);
    }
}

TEST(SeoPdfElements, AKeyValueRowShowsAtMostTwelveLines) {
    FlowPage page;
    SeoPdfDocument& doc = page.doc;
    std::string value;
    for (int i = 0; i < 30; ++i) value += "ligne" + std::to_string(i) + "\n";
    value.pop_back();
    pdf_seo_block(doc, block("kv", {{"", "neutral", "Nom", "", value, 0, -1.0f}}));
    EXPECT_NEAR(doc.y, 50.0f + 7.0f + 54.0f + 1.2f + 4.0f, 1e-3);
    EXPECT_EQ(page.drawn("ligne11"), 1u);
    EXPECT_EQ(page.drawn("ligne12"), 0u);
}

TEST(SeoPdfElements, ACodeBlockShowsAtMost120Lines) {
    FlowPage page;
    SeoPdfDocument& doc = page.doc;
    std::string body;
    for (int i = 0; i < 500; ++i) body += "{\"n\": " + std::to_string(i) + "}\r\n";
    SeoBlock code{body, "code", "", "Script #1", {}};
    pdf_seo_block(doc, code);
    const auto mono = [](const PdfText& t) { return t.font == PdfFont::Mono; };
    EXPECT_EQ(page.texts(mono).size(), 120u);
    EXPECT_EQ(page.drawn("{\"n\": 119}"), 1u);
    EXPECT_TRUE(page.texts([](const PdfText& t) { return t.text.find('\r') != std::string::npos; }).empty());
    EXPECT_GE(doc.pdf.pages.size(), 2u);  // 120 lines do not fit one page

    FlowPage empty;
    pdf_seo_block(empty.doc, SeoBlock{"", "code", "", "Script #2", {}});
    EXPECT_TRUE(empty.texts(mono).empty());
    EXPECT_FLOAT_EQ(empty.doc.y, 50.0f + 7.0f + 4.0f);
}

TEST(SeoPdfElements, ABlockWithoutRowsSaysSoWithoutTheFinalGap) {
    FlowPage page;
    SeoPdfDocument& doc = page.doc;
    pdf_seo_block(doc, block("list", {}));
    EXPECT_EQ(page.drawn("Aucune donnée."), 1u);
    EXPECT_FLOAT_EQ(doc.y, 50.0f + 7.0f + 7.0f);
}

TEST(SeoPdfElements, HeadingRowsAreIndentedAndBadgesSitAtTheRightEdge) {
    FlowPage page;
    pdf_seo_block(page.doc, block("hn", {{"", "neutral", "H4", "", "Horaires", 3, -1.0f}}));
    const auto row = page.texts([](const PdfText& t) { return t.text == "H4 — Horaires"; });
    ASSERT_EQ(row.size(), 1u);
    EXPECT_FLOAT_EQ(row[0].x, 30.0f);  // 15 + 3 × 5 mm

    FlowPage badged;
    pdf_seo_block(badged.doc, block("kv", {{"OK", "success", "Ratio", "", "20%", 0, -1.0f}}));
    const auto badge = badged.texts([](const PdfText& t) { return t.text == "OK"; });
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0].colour, (Rgb{0x05, 0x96, 0x69}));
    EXPECT_FLOAT_EQ(badge[0].x, 195.0f - pdf_text_width_mm("OK", PdfFont::Bold, 8.5f));
}

TEST(SeoPdfElements, AnElementThatWouldPassTheLimitGoesToANewPage) {
    FlowPage page;
    SeoPdfDocument& doc = page.doc;
    doc.y = 270.0f;
    pdf_titled_paragraph(doc, "Titre", "");  // 270 + 14 > 277
    EXPECT_EQ(doc.pdf.pages.size(), 1u);
    EXPECT_FLOAT_EQ(doc.y, 40.0f + 5.5f + 1.5f);
    EXPECT_NE(drawn_texts(doc.pdf).find("Page 2\n"), std::string::npos);

    doc.y = 277.0f - 4.8f - 1.0f;  // ends exactly at the limit: stays
    pdf_bullet_item(doc, "Point", {0x10, 0xB9, 0x81});
    EXPECT_EQ(doc.pdf.pages.size(), 1u);
}

}  // namespace
}  // namespace pm::test
