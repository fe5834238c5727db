#include "files/pdf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>

#include "app/fileio.h"
#include "test_support.h"

namespace pm {
namespace {

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb SLATE{0x1E, 0x29, 0x3B};

std::string count_of(const std::string& pdf, const std::string& key) {
    std::smatch m;
    std::regex re(key + " (\\d+)");
    return std::regex_search(pdf, m, re) ? m[1].str() : "";
}

// Writes the document to a private folder and checks it with qpdf; returns
// the text pdftotext reads back.
std::string check_with_tools(const std::string& pdf) {
    test::TempDir dir;
    const std::string path = dir.file("rapport.pdf");
    EXPECT_FALSE(write_file_atomic(path, pdf).has_value());
    const auto check = test::run_tool({"qpdf", "--check", path});
    EXPECT_EQ(check.status, 0) << check.output;
    const auto text = test::run_tool({"pdftotext", "-enc", "UTF-8", "-layout", path, "-"});
    EXPECT_EQ(text.status, 0) << text.output;
    return text.output;
}

TEST(PdfDocumentLayout, EmptyDocumentIsOneBlankPage) {
    const std::string pdf = pdf_finish_document(PdfDocument{});
    EXPECT_EQ(pdf.substr(0, 15), "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    EXPECT_EQ(count_of(pdf, "/Count"), "1");
    EXPECT_EQ(count_of(pdf, "/Size"), "8");
    EXPECT_NE(pdf.find("xref\n0 8\n"), std::string::npos);
    EXPECT_NE(pdf.find("/Contents 7 0 R"), std::string::npos);
    EXPECT_NE(pdf.find("7 0 obj\n<< /Length 0 >>\nstream\n\nendstream\nendobj\n"), std::string::npos);
    EXPECT_NE(pdf.find("/MediaBox [0 0 595.28 841.89]"), std::string::npos);
    EXPECT_NE(pdf.find("trailer\n<< /Size 8 /Root 1 0 R /Info << /Producer (Pivomark) >> >>\nstartxref\n"),
              std::string::npos);
    EXPECT_TRUE(pdf.ends_with("\n%%EOF\n"));
    check_with_tools(pdf);
}

TEST(PdfDocumentLayout, XrefOffsetsPointAtTheirObjects) {
    PdfDocument doc;
    pdf_text(doc, "Page un", PdfFont::Helvetica, BLACK, 15, 20, 12);
    pdf_new_page(doc);
    pdf_text(doc, "Page deux", PdfFont::Courier, BLACK, 15, 20, 12);
    const std::string pdf = pdf_finish_document(std::move(doc));

    const size_t xref = pdf.rfind("\nxref\n") + 1;
    const size_t startxref = pdf.find("startxref\n") + 10;
    EXPECT_EQ(std::stoul(pdf.substr(startxref)), xref);
    EXPECT_EQ(pdf.substr(xref, 30), "xref\n0 10\n0000000000 65535 f \n");
    for (int object = 1; object <= 9; ++object) {
        const std::string entry = pdf.substr(xref + 10 + 20 * object, 20);
        ASSERT_EQ(entry.substr(10), " 00000 n \n");
        const std::string head = std::to_string(object) + " 0 obj\n";
        EXPECT_EQ(pdf.substr(std::stoul(entry.substr(0, 10)), head.size()), head);
    }
    EXPECT_NE(pdf.find("/Kids [6 0 R 8 0 R] /Count 2"), std::string::npos);
    for (const char* font : {"Helvetica", "Helvetica-Bold", "Courier"})
        EXPECT_NE(pdf.find(std::string("/BaseFont /") + font + " /Encoding /WinAnsiEncoding"), std::string::npos);
    const std::string text = check_with_tools(pdf);
    EXPECT_NE(text.find("Page un"), std::string::npos);
    EXPECT_NE(text.find("Page deux"), std::string::npos);
}

TEST(PdfDocumentLayout, NewPageOnlyClosesPagesThatExist) {
    PdfDocument doc;
    pdf_new_page(doc);
    EXPECT_TRUE(doc.pages.empty());
    pdf_fill_rect(doc, BLACK, 0, 0, 10, 10);
    pdf_new_page(doc);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(doc.current.empty());
    pdf_new_page(doc);  // a finished page exists: the empty current page becomes a blank page
    EXPECT_EQ(doc.pages.size(), 2u);
    const std::string pdf = pdf_finish_document(std::move(doc));
    EXPECT_EQ(count_of(pdf, "/Count"), "3");
    check_with_tools(pdf);
}

TEST(PdfDrawing, OperatorsAreWrittenExactly) {
    PdfDocument doc;
    pdf_draw_line(doc, BLACK, 15, 30, 195, 30, 0.3f);
    pdf_fill_rect(doc, Rgb{0x4F, 0x46, 0xE5}, 0, 0, 210, 28);
    pdf_text(doc, "Zeza", PdfFont::HelveticaBold, Rgb{255, 255, 255}, 15, 17, 18);
    pdf_text(doc, "bas", PdfFont::Courier, Rgb{52, 0, 0}, 0, 297, 9.5f);
    pdf_draw_line(doc, BLACK, -10, 300, 0, 297, 1);
    EXPECT_EQ(doc.current,
              "0.000 0.000 0.000 RG 0.85 w 42.52 756.85 m 552.76 756.85 l S\n"
              "0.310 0.275 0.898 rg 0.00 762.52 595.28 79.37 re f\n"
              "BT /F2 18.0 Tf 1.000 1.000 1.000 rg 42.52 793.70 Td (Zeza) Tj ET\n"
              "BT /F3 9.5 Tf 0.204 0.000 0.000 rg 0.00 0.00 Td (bas) Tj ET\n"
              "0.000 0.000 0.000 RG 2.83 w -28.35 -8.50 m 0.00 0.00 l S\n");
}

TEST(PdfDrawing, TextIsEncodedForWinAnsi) {
    const struct {
        const char* text;
        std::string encoded;
    } cases[] = {
        {"Prix (HT) 10 €", "Prix \\(HT\\) 10 \x80"},
        {"a\\b", "a\\\\b"},
        {"Œuvre – « été » … ™", "\x8C" "uvre \x96 \xAB \xE9t\xE9 \xBB \x85 \x99"},
        {"こんにちは", "?????"},
        {"שלום", "????"},
        {"\xC2\x80 † Š", "? ? ?"},
        {"tab\tlf\n", "tab\tlf\n"},
        {"bad \xFF byte", "bad ? byte"},
    };
    for (const auto& c : cases) {
        PdfDocument doc;
        pdf_text(doc, c.text, PdfFont::Helvetica, BLACK, 0, 0, 10);
        const size_t open = doc.current.find("Td (") + 4;
        const size_t close = doc.current.rfind(") Tj ET\n");
        EXPECT_EQ(doc.current.substr(open, close - open), c.encoded) << c.text;
    }
}

TEST(PdfDrawing, ToolsReadTheTextBack) {
    PdfDocument doc;
    pdf_text(doc, "Prix (HT) 10 € – Œuvre « été »", PdfFont::Helvetica, SLATE, 15, 42, 10);
    pdf_text(doc, "Chemin C:\\rapport", PdfFont::Courier, SLATE, 15, 60, 10);
    const std::string text = check_with_tools(pdf_finish_document(std::move(doc)));
    EXPECT_NE(text.find("Prix (HT) 10 € – Œuvre « été »"), std::string::npos) << text;
    EXPECT_NE(text.find("Chemin C:\\rapport"), std::string::npos) << text;
}

TEST(PdfTranslate, KeepsFrenchWhenTheFontsCannotShowTheTranslation) {
    EXPECT_TRUE(pdf_can_encode("Œuvre – 10 € « été »"));
    EXPECT_FALSE(pdf_can_encode("שלום"));
    EXPECT_FALSE(pdf_can_encode("Š"));
    const struct {
        const char* lang;
        const char* expected;
    } cases[] = {{"fr", "Factures"}, {"de", "Rechnungen"}, {"pt", "Faturas"}, {"ja", "Factures"}, {"he", "Factures"}};
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        EXPECT_EQ(pdf_translate("Factures"), c.expected) << c.lang;
    }
}

TEST(PdfMetrics, WidthsFollowTheFontMetrics) {
    EXPECT_EQ(pdf_text_width_mm("", PdfFont::Helvetica, 12), 0.0f);
    EXPECT_EQ(pdf_text_width_mm("é", PdfFont::Helvetica, 12), pdf_text_width_mm("e", PdfFont::Helvetica, 12));
    EXPECT_EQ(pdf_text_width_mm("À", PdfFont::HelveticaBold, 12), pdf_text_width_mm("A", PdfFont::HelveticaBold, 12));
    EXPECT_NEAR(pdf_text_width_mm("abcdefghij", PdfFont::Courier, 10), 21.17f, 0.005f);
    EXPECT_EQ(pdf_text_width_mm("ÿ€日", PdfFont::Courier, 10), pdf_text_width_mm("abc", PdfFont::Courier, 10));
    const struct {
        const char* text;
        PdfFont font;
        int units;
    } cases[] = {
        {"W", PdfFont::Helvetica, 944},
        {"i", PdfFont::Helvetica, 222},
        {"i", PdfFont::HelveticaBold, 278},
        {"'", PdfFont::Helvetica, 191},
        {"`", PdfFont::Helvetica, 333},
        {"’", PdfFont::HelveticaBold, 238},
        {"«", PdfFont::Helvetica, 355},
        {"—", PdfFont::Helvetica, 333},
        {"•", PdfFont::Helvetica, 350},
        {"…", PdfFont::HelveticaBold, 1000},
        {"ñ", PdfFont::Helvetica, 556},
        {"日本", PdfFont::Helvetica, 1112},
        {"\t", PdfFont::Helvetica, 556},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(pdf_text_width_mm(c.text, c.font, 1000), static_cast<float>(c.units) / 2.8346457f)
            << c.text;
}

TEST(PdfFit, LongestPrefixThatFitsWithTheEllipsis) {
    // Courier 10 pt: each character, "…" too, is about 2.117 mm, so 10 mm holds 4.
    const struct {
        std::string text;
        float width;
        std::string fitted;
    } cases[] = {
        {"abcd", 10, "abcd"},
        {"abcde", 10, "abc…"},
        {"ééééé", 10, "ééé…"},
        {"ab\xFF" "cdef", 10, "ab\xFF…"},
        {"ab", 3, "…"},
        {"ab", 1, "…"},
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fit_pdf_text(c.text, PdfFont::Courier, 10, c.width), c.fitted) << c.text;

    std::string cell;
    for (int k = 0; k < 25000; ++k) cell += "Wié ";
    const auto start = std::chrono::steady_clock::now();
    const std::string fitted = fit_pdf_text(cell, PdfFont::Helvetica, 8.5f, 40);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_GE(fitted.size(), 3u);
    const std::string kept = fitted.substr(0, fitted.size() - 3);
    EXPECT_EQ(fitted.substr(kept.size()), "…");
    EXPECT_EQ(cell.substr(0, kept.size()), kept);
    EXPECT_LE(pdf_text_width_mm(fitted, PdfFont::Helvetica, 8.5f), 40);
    const std::string next = cell.substr(0, kept.size() + (cell[kept.size()] == '\xC3' ? 2 : 1)) + "…";
    EXPECT_GT(pdf_text_width_mm(next, PdfFont::Helvetica, 8.5f), 40);
}

TEST(PdfWrap, SplitsParagraphsAndWords) {
    // Courier 10 pt: each character is 6000/2834.6457 ≈ 2.117 mm, so 10 mm holds 4 characters.
    const auto wrap = [](const char* text) { return pdf_wrap_text(text, PdfFont::Courier, 10, 10); };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wrap(""), Lines{""});
    EXPECT_EQ(wrap("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(wrap("a\n"), (Lines{"a", ""}));
    EXPECT_EQ(wrap("a\r\nb"), (Lines{"a\r", "b"}));
    EXPECT_EQ(wrap("ab cd ef"), (Lines{"ab", "cd", "ef"}));
    EXPECT_EQ(wrap("a b c"), (Lines{"a b", "c"}));
    EXPECT_EQ(wrap("  ab"), Lines{"ab"});
    EXPECT_EQ(wrap("a  b"), Lines{"a  b"});
    EXPECT_EQ(wrap("abc "), Lines{"abc "});
    // A long word at the start of a paragraph is broken into pieces that fit ...
    EXPECT_EQ(wrap("abcdefghij"), (Lines{"abcd", "efgh", "ij"}));
    EXPECT_EQ(wrap("ééééé"), (Lines{"éééé", "é"}));
    // ... but after other words it goes whole onto its own line.
    EXPECT_EQ(wrap("ab abcdefghij"), (Lines{"ab", "abcdefghij"}));
    // A width too small for one character still gives one character per piece.
    EXPECT_EQ(pdf_wrap_text("abc", PdfFont::Courier, 10, 1), (Lines{"a", "b", "c"}));
}

}  // namespace
}  // namespace pm
