#include "files/pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <thread>

#include "pdf_check.h"
#include "test_support.h"

namespace pm {
namespace {

using test::checked_pdf_text;
using test::pdf_letters;

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb SLATE{0x1E, 0x29, 0x3B};
constexpr float MM = 2.8346457f;

int page_count(const std::string& pdf) {
    test::TempDir dir;
    const auto run = test::run_tool({"qpdf", "--show-npages", dir.write("pages.pdf", pdf)});
    return run.status == 0 ? std::stoi(run.output) : -1;
}

using WordBox = test::PdfWordBox;
constexpr auto word_boxes = test::pdf_word_boxes;

// The words of a one-line document from left to right, joined by blanks.
std::string seen_left_to_right(const std::string& text) {
    PdfDocument doc;
    pdf_text(doc, text, PdfFont::Regular, BLACK, 15, 20, 12);
    std::string seen;
    for (const WordBox& word : word_boxes(pdf_finish_document(std::move(doc)))) seen += (seen.empty() ? "" : " ") + word.word;
    return seen;
}

TEST(PdfDocumentLayout, AFreshDocumentIsOneBlankPage) {
    const std::string pdf = pdf_finish_document(PdfDocument{});
    EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n")) << pdf.substr(0, 16);
    EXPECT_EQ(page_count(pdf), 1);
    EXPECT_EQ(checked_pdf_text(pdf), "\f");
}

// The file's information names the program as its producer, and nothing else.
TEST(PdfDocumentLayout, TheFileNamesPivomarkAsItsProducer) {
    test::TempDir dir;
    const std::string file = dir.write("info.pdf", pdf_finish_document(PdfDocument{}));
    ASSERT_EQ(test::run_tool({"qpdf", "--check", file}).status, 0);
    const auto info = test::run_tool({"pdfinfo", file});
    ASSERT_EQ(info.status, 0) << info.output;
    std::map<std::string, std::string> entries;
    std::istringstream lines(info.output);
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const size_t value = line.find_first_not_of(' ', colon + 1);
        entries[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    EXPECT_EQ(entries["Producer"], "Pivomark") << info.output;
    for (const char* absent : {"Creator", "Title", "Author", "CreationDate", "ModDate"})
        EXPECT_EQ(entries.count(absent), 0u) << absent << "\n" << info.output;
    EXPECT_EQ(entries["PDF version"], "1.4");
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
    EXPECT_EQ(page_count(pdf_finish_document(std::move(doc))), 3);
}

TEST(PdfDocumentLayout, PagesKeepTheirOrderAndA4Size) {
    PdfDocument doc;
    pdf_text(doc, "Page un", PdfFont::Regular, BLACK, 15, 20, 12);
    pdf_new_page(doc);
    pdf_text(doc, "Page deux", PdfFont::Mono, BLACK, 15, 20, 12);
    const std::string pdf = pdf_finish_document(std::move(doc));
    const std::string text = checked_pdf_text(pdf);
    const size_t first = text.find("Page un"), second = text.find("Page deux"), feed = text.find('\f');
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, feed);
    EXPECT_GT(second, feed);
    test::TempDir dir;
    const auto info = test::run_tool({"pdfinfo", dir.write("size.pdf", pdf)});
    EXPECT_NE(info.output.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info.output;
}

TEST(PdfDrawing, MarksAreRecordedAsGiven) {
    test::ScopedLang french("fr");
    PdfDocument doc;
    pdf_draw_line(doc, BLACK, 15, 30, 195, 30, 0.3f);
    pdf_fill_rect(doc, Rgb{0x4F, 0x46, 0xE5}, 0, 0, 210, 28);
    pdf_draw_circle(doc, SLATE, 105, 140, 20, 0.7f);
    pdf_text(doc, "Zeza", PdfFont::Bold, Rgb{255, 255, 255}, 15, 17, 18);
    pdf_text(doc, "bad \xFF byte", PdfFont::Mono, BLACK, 0, 297, 9.5f);
    // Found by fuzzing: Pango stops at a NUL whatever length it is given.
    pdf_text(doc, std::string_view("/accueil\0 et la suite", 21), PdfFont::Regular, BLACK, 0, 0, 9);
    const PdfPage expected = {
        PdfLine{BLACK, 15, 30, 195, 30, 0.3f},
        PdfRect{{0x4F, 0x46, 0xE5}, 0, 0, 210, 28},
        PdfCircle{SLATE, 105, 140, 20, 0.7f},
        PdfText{"Zeza", PdfFont::Bold, {255, 255, 255}, 15, 17, 18},
        PdfText{"bad \xEF\xBF\xBD byte", PdfFont::Mono, BLACK, 0, 297, 9.5f},
        PdfText{"/accueil et la suite", PdfFont::Regular, BLACK, 0, 0, 9},
    };
    EXPECT_EQ(doc.current, expected);
    test::ScopedLang hebrew("he");
    pdf_text(doc, "שלום", PdfFont::Regular, BLACK, 15, 20, 10);
    EXPECT_EQ(doc.current.back(), PdfMark(PdfText{"שלום", PdfFont::Regular, BLACK, 15, 20, 10, true}));
}

// What a user copies out of the file is what was drawn, in every script the
// service may send, with the characters PDF strings must escape.
TEST(PdfDrawing, EveryScriptIsDrawnAndReadBack) {
    const char* const texts[] = {
        "Prix (HT) 10 € – Œuvre « été » … ™",
        "Chemin C:\\rapport",
        "こんにちは、世界",
        "訪問者数の推移",
        "שלום עולם",
        "مرحبا بالعالم",
        "Καλημέρα κόσμε",
        "你好世界",
        "Привет, мир",
        "Straße Ärger Øre ÿ Š",
    };
    PdfDocument doc;
    float y = 20;
    for (const char* text : texts) {
        pdf_text(doc, text, PdfFont::Regular, SLATE, 15, y, 11);
        pdf_text(doc, text, PdfFont::Bold, SLATE, 15, y + 6, 11);
        pdf_text(doc, text, PdfFont::Mono, SLATE, 15, y + 12, 11);
        y += 20;
    }
    const std::string read = pdf_letters(checked_pdf_text(pdf_finish_document(std::move(doc))));
    for (const char* text : texts) {
        const std::string wanted = pdf_letters(text);
        size_t found = 0;
        for (size_t at = read.find(wanted); at != std::string::npos; at = read.find(wanted, at + 1)) ++found;
        EXPECT_EQ(found, 3u) << text << "\n" << read;
    }
}

// The faces are asked for by family, embedded as subsets: a file opens the
// same on a machine without those fonts.
TEST(PdfDrawing, FontsAreEmbeddedSubsetsOfTheFamiliesAskedFor) {
    PdfDocument doc;
    pdf_text(doc, "Visites", PdfFont::Regular, BLACK, 15, 20, 11);
    pdf_text(doc, "Visites", PdfFont::Bold, BLACK, 15, 30, 11);
    pdf_text(doc, "<script>", PdfFont::Mono, BLACK, 15, 40, 11);
    pdf_text(doc, "שלום", PdfFont::Regular, BLACK, 15, 50, 11);
    pdf_text(doc, "こんにちは", PdfFont::Regular, BLACK, 15, 60, 11);
    const std::string fonts = test::pdf_fonts(pdf_finish_document(std::move(doc)));
    for (const char* family : {"Inter-Regular", "Inter-Bold", "DejaVuSansMono", "NotoSansHebrew", "NotoSansCJKjp"})
        EXPECT_NE(fonts.find(family), std::string::npos) << family << "\n" << fonts;
    std::istringstream lines(fonts);
    std::string line;
    std::getline(lines, line);  // the column names
    std::getline(lines, line);  // the rule under them
    int listed = 0;
    while (std::getline(lines, line)) {
        ++listed;
        EXPECT_EQ(line[6], '+') << "not a subset: " << line;
        EXPECT_NE(line.find(" yes yes "), std::string::npos) << "not embedded: " << line;
    }
    EXPECT_GE(listed, 5) << fonts;
}

// A Hebrew line runs from right to left: its first letter is the
// rightmost, and the line still starts where it was placed. A line reads in
// the direction of its first letter, else in that of the UI language; a run
// of the other direction keeps its own inside it.
TEST(PdfDrawing, LinesReadInTheDirectionOfTheirFirstLetter) {
    const struct {
        const char* lang;
        const char* text;
        const char* seen;
    } cases[] = {
        {"fr", "שלום עולם", "ם ל ו ע ם ו ל ש"},
        {"he", "שלום עולם", "ם ל ו ע ם ו ל ש"},
        {"fr", "Site שלום עולם Pivomark", "Site ם ל ו ע ם ו ל ש Pivomark"},
        {"fr", "Visites de תל אביב, France", "Visites de ב י ב א ל ת , France"},
        {"fr", "שלום - 30 derniers jours", "derniers jours 30 - ם ו ל ש"},
        {"he", "שלום - 30 derniers jours", "derniers jours 30 - ם ו ל ש"},
        {"he", "Page 2 - שלום", "Page 2 - ם ו ל ש"},
        {"he", "Temps de chargement (0.64s).", "Temps de chargement (0.64s)."},
        {"he", "/services.html", "/services.html"},
        {"fr", "12 - 30", "12 - 30"},
        {"he", "12 - 30", "30 - 12"},
        {"he", "Page 2", "Page 2"},
        {"ja", "東京 Tokyo", "東京 Tokyo"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        EXPECT_EQ(seen_left_to_right(c.text), c.seen) << c.lang << ": " << c.text;
    }
    PdfDocument doc;
    pdf_text(doc, "שלום עולם", PdfFont::Regular, BLACK, 15, 20, 12);
    const std::vector<WordBox> words = word_boxes(pdf_finish_document(std::move(doc)));
    ASSERT_FALSE(words.empty());
    EXPECT_NEAR(words.front().x_min, 15 * MM, 0.5f);
}

// Widths are those the text is drawn with: a right-aligned text ends on its
// edge, whatever its script.
TEST(PdfMetrics, TextEndsWhereItsWidthSays) {
    const char* const texts[] = {"Villes", "1 234,50 €", "訪問者", "שלום", "WWWiii"};
    PdfDocument doc;
    float y = 20;
    for (const char* text : texts) {
        pdf_text(doc, text, PdfFont::Bold, BLACK, 195 - pdf_text_width_mm(text, PdfFont::Bold, 9.5f), y, 9.5f);
        y += 10;
    }
    std::map<int, float> line_ends;  // by line, the right edge of its last word
    for (const WordBox& word : word_boxes(pdf_finish_document(std::move(doc)))) {
        float& end = line_ends[static_cast<int>(word.y_min / 10)];
        end = std::max(end, word.x_max);
    }
    ASSERT_EQ(line_ends.size(), std::size(texts));
    size_t line = 0;
    for (const auto& [top, end] : line_ends) EXPECT_NEAR(end, 195 * MM, 0.6f) << texts[line++];
}

TEST(PdfMetrics, WidthsFollowTheFaces) {
    EXPECT_EQ(pdf_text_width_mm("", PdfFont::Regular, 12), 0.0f);
    EXPECT_GT(pdf_text_width_mm("Visites", PdfFont::Bold, 12), pdf_text_width_mm("Visites", PdfFont::Regular, 12));
    EXPECT_NEAR(pdf_text_width_mm("Visites", PdfFont::Regular, 24), 2 * pdf_text_width_mm("Visites", PdfFont::Regular, 12),
                0.01f);
    EXPECT_GT(pdf_text_width_mm("W", PdfFont::Regular, 12), pdf_text_width_mm("i", PdfFont::Regular, 12));
    // The mono face gives every character the same advance, CJK ones twice it.
    const float cell = pdf_text_width_mm("i", PdfFont::Mono, 10);
    EXPECT_NEAR(cell, 2.12f, 0.02f);
    for (const char* text : {"iiii", "WWWW", "é€<>", "… ;:"})
        EXPECT_NEAR(pdf_text_width_mm(text, PdfFont::Mono, 10), 4 * cell, 0.01f) << text;
    // A CJK character is one em wide, in every face.
    for (PdfFont font : {PdfFont::Regular, PdfFont::Bold, PdfFont::Mono})
        EXPECT_NEAR(pdf_text_width_mm("訪問者", font, 10), 3 * 10 / MM, 0.05f) << static_cast<int>(font);
}

TEST(PdfFit, LongestPrefixThatFitsWithTheEllipsis) {
    // Mono 10 pt: each character, "…" too, is about 2.12 mm, so 10 mm holds 4.
    const struct {
        std::string text;
        float width;
        std::string fitted;
    } cases[] = {
        {"abcd", 10, "abcd"},
        {"abcde", 10, "abc…"},
        {"ééééé", 10, "ééé…"},
        {"e\u0301e\u0301e\u0301e\u0301e\u0301", 10, "e\u0301e\u0301e\u0301…"},  // accents stay on their letter
        {"日本語の文章", 10, "日本…"},
        {"ab", 3, "…"},
        {"ab", 1, "…"},
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fit_pdf_text(c.text, PdfFont::Mono, 10, c.width), c.fitted) << c.text;
    EXPECT_EQ(fit_pdf_text("ab\xFF" "cdef", PdfFont::Regular, 10, 200), "ab\xEF\xBF\xBD" "cdef");

    std::string cell;
    for (int k = 0; k < 25000; ++k) cell += "Wié ";
    const auto start = std::chrono::steady_clock::now();
    const std::string fitted = fit_pdf_text(cell, PdfFont::Regular, 8.5f, 40);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1) * test::TIME_BOUND_FACTOR);
    ASSERT_GE(fitted.size(), 3u);
    const std::string kept = fitted.substr(0, fitted.size() - 3);
    EXPECT_EQ(fitted.substr(kept.size()), "…");
    EXPECT_EQ(cell.substr(0, kept.size()), kept);
    EXPECT_LE(pdf_text_width_mm(fitted, PdfFont::Regular, 8.5f), 40);
    const std::string next = cell.substr(0, kept.size() + (cell[kept.size()] == '\xC3' ? 2 : 1)) + "…";
    EXPECT_GT(pdf_text_width_mm(next, PdfFont::Regular, 8.5f), 40);
}

TEST(PdfWrap, SplitsParagraphsAndWords) {
    // Mono 10 pt: each character is about 2.12 mm, so 10 mm holds 4 characters.
    const auto wrap = [](const char* text) { return pdf_wrap_text(text, PdfFont::Mono, 10, 10); };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wrap(""), Lines{""});
    EXPECT_EQ(wrap("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(wrap("a\n"), (Lines{"a", ""}));
    EXPECT_EQ(wrap("ab cd ef"), (Lines{"ab", "cd", "ef"}));
    EXPECT_EQ(wrap("a b c"), (Lines{"a b", "c"}));
    EXPECT_EQ(wrap("  ab"), Lines{"ab"});
    EXPECT_EQ(wrap("a  b"), Lines{"a  b"});
    EXPECT_EQ(wrap("abc "), Lines{"abc "});
    // A tab is no blank: it stays in its word, as it was given.
    EXPECT_EQ(wrap("a\tb c"), (Lines{"a\tb", "c"}));
    EXPECT_EQ(wrap("ab\tcd"), (Lines{"ab\tc", "d"}));
    // A long word at the start of a paragraph is broken into pieces that fit ...
    EXPECT_EQ(wrap("abcdefghij"), (Lines{"abcd", "efgh", "ij"}));
    EXPECT_EQ(wrap("ééééé"), (Lines{"éééé", "é"}));
    EXPECT_EQ(wrap("日本語の文章"), (Lines{"日本", "語の", "文章"}));
    // ... and so is one after other words, from the start of its own line.
    EXPECT_EQ(wrap("ab abcdefghij"), (Lines{"ab", "abcd", "efgh", "ij"}));
    EXPECT_EQ(wrap("abc  abcdefghij"), (Lines{"abc ", "abcd", "efgh", "ij"}));
    // A NUL is no character: the wrap neither repeats words nor measures short.
    EXPECT_EQ(pdf_wrap_text(std::string_view("ab\0 cd", 6), PdfFont::Mono, 10, 10), (Lines{"ab", "cd"}));
    EXPECT_EQ(pdf_text_width_mm(std::string_view("ab\0cd", 5), PdfFont::Mono, 10),
              pdf_text_width_mm("abcd", PdfFont::Mono, 10));
    // A width too small for one character still gives one character per piece.
    EXPECT_EQ(pdf_wrap_text("abc", PdfFont::Mono, 10, 1), (Lines{"a", "b", "c"}));
}

TEST(PdfWrap, EveryLineFitsAndNothingIsLost) {
    const char* const texts[] = {
        "Les visites de la semaine progressent de 12 % : la page « Tarifs » reste la plus vue.",
        "今週の訪問者数は12%増加しました。「料金」ページが最も閲覧されています。",
        "מספר המבקרים השבוע עלה ב־12%: דף „מחירים” נשאר הנצפה ביותר.",
        // An address wider than the line after a full line.
        "La page https://www.exemple.fr/tarifs/abonnement-annuel reste la plus vue.",
        "Page  https://www.exemple.fr/tarifs/abonnement-annuel",
    };
    for (const char* text : texts) {
        const std::vector<std::string> lines = pdf_wrap_text(text, PdfFont::Regular, 10, 40);
        EXPECT_GE(lines.size(), 2u) << text;
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(pdf_text_width_mm(line, PdfFont::Regular, 10), 40.05f) << line;
            joined += line;
        }
        std::string spaceless(text);
        std::erase(spaceless, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, spaceless);
    }
}

// A tab is as wide as the way to the next tab stop of its line, which is
// not known before the line is cut: tabs are measured and drawn as blanks,
// so no line runs past its column.
TEST(PdfWrap, TabsFitLikeBlanks) {
    const struct {
        const char* text;
        float width;
    } cases[] = {
        {"semaine Tarifs \tVisites de la page", 41},
        {"\tiiii Tarifs semaine progressent", 53},
        {"Visites\t\t\t\t\t\t\t\t\t\t\t\t\tde la semaine", 30},
        {"12 %\t \t \tpage", 32},
        {"Visites\tde\tla\tsemaine\tprogressent\tde\t12\t%", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (PdfFont font : {PdfFont::Regular, PdfFont::Bold, PdfFont::Mono}) {
            const std::vector<std::string> lines = pdf_wrap_text(c.text, font, 9.5f, c.width);
            std::string joined;
            for (const std::string& line : lines) {
                EXPECT_LE(pdf_text_width_mm(line, font, 9.5f), c.width + 0.05f) << line;
                joined += line;
            }
            std::string kept(c.text);
            std::erase_if(kept, [](char ch) { return ch == ' ' || ch == '\t'; });
            std::erase_if(joined, [](char ch) { return ch == ' ' || ch == '\t'; });
            EXPECT_EQ(joined, kept);
        }
    }
}

// Every worker thread that writes a report measures and draws with its own
// text state.
TEST(PdfThreads, ReportsWrittenOnSeveralThreadsAtOnce) {
    const auto report = [] {
        PdfDocument doc;
        for (int i = 0; i < 40; ++i)
            for (const std::string& line : pdf_wrap_text("Rapport " + std::to_string(i) + " 報告 דוח", PdfFont::Regular, 10, 80))
                pdf_text(doc, line, PdfFont::Regular, BLACK, 15, 20.0f + 6.0f * static_cast<float>(i), 10);
        return pdf_finish_document(std::move(doc));
    };
    const std::string alone = report();
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::string& result : results) threads.emplace_back([&result, &report] { result = report(); });
    for (std::thread& thread : threads) thread.join();
    const std::string expected = checked_pdf_text(alone);
    EXPECT_NE(pdf_letters(expected).find(pdf_letters("Rapport 39 報告 דוח")), std::string::npos) << expected;
    for (const std::string& result : results) EXPECT_EQ(checked_pdf_text(result), expected);
}

}  // namespace
}  // namespace pm
