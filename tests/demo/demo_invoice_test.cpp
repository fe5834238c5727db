// The discovery mode's invoice PDF: a valid file (qpdf --check) whose text,
// read back with pdftotext, carries the invoice's number and date, the
// discovery-mode notice, the client and the recorded amount, in the UI
// language folded to the ASCII of the page's standard font; and the amount
// and folding rules on their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "demo/demo_fixture.h"
#include "demo/demo_invoice.h"
#include "pdf_check.h"
#include "test_support.h"
#include "text/text.h"

namespace pm::test {
namespace {

// The page's text; the standard encoding of its font draws the ASCII
// apostrophe as a closing quote, which pdftotext reads back as such.
std::string page_text(const std::string& pdf) {
    std::string text = checked_pdf_text(pdf);
    replace_all(text, "’", "'");
    return text;
}

TEST(DemoInvoice, NumberAndDateFollowTheInvoiceList) {
    const struct {
        std::int32_t id;
        const char* title;
    } cases[] = {
        {4820, "Facture no03-11-2026-4820 - Mode decouverte"},
        {4303, "Facture no06-07-2026-4303 - Mode decouverte"},
        {3786, "Facture no03-11-2025-3786 - Mode decouverte"},
        {3269, "Facture no03-11-2024-3269 - Mode decouverte"},
        {5000, "Facture no03-11-2026-5000 - Mode decouverte"},
        {1, "Facture no03-11-2024-1 - Mode decouverte"},
    };
    for (const auto& c : cases) {
        const std::string text = page_text(build_demo_invoice_pdf(c.id, DEMO_NOW, "fr", std::nullopt));
        EXPECT_NE(text.find(c.title), std::string::npos) << c.id << "\n" << text;
    }
}

TEST(DemoInvoice, ThePageInFrenchWithoutAmount) {
    const std::string text = page_text(build_demo_invoice_pdf(4820, DEMO_NOW, "fr", std::nullopt));
    for (const char* line : {"Pivomark", "Client : Elvane Tervac - STUDIO TERVAC", "24 rue de l'Exemple, 69002 Lyon, France",
                             "Abonnement Visibilite - Moteurs de recherche et IA SEO/GEO",
                             "Mode decouverte : vous explorez le logiciel avec des donnees d'exemple"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("Total"), std::string::npos);
}

TEST(DemoInvoice, TheRecordedAmountAddsTheTotalLine) {
    const InvoiceAmount amount{"€", 1234.5, 2};
    const std::string text = page_text(build_demo_invoice_pdf(4820, DEMO_NOW, "fr", amount));
    EXPECT_NE(text.find("Total TTC"), std::string::npos) << text;
    EXPECT_NE(text.find("1 234,50 EUR"), std::string::npos) << text;
}

// Japanese and Hebrew, which the page's Latin font cannot write, get the
// English invoice; the other languages their own, folded to ASCII.
TEST(DemoInvoice, ThePageIsInTheUiLanguage) {
    const struct {
        const char* lang;
        std::vector<const char*> lines;
    } cases[] = {
        {"en", {"Quillstone", "Discovery mode: you're exploring the software with sample data", "12.00 EUR"}},
        {"de", {"Sichtbarkeits-Abonnement - Suchmaschinen und KI SEO/GEO", "12,00 EUR"}},
        {"ja", {"Quillstone", "Discovery mode: you're exploring the software with sample data", "12.00 EUR"}},
        {"he", {"Quillstone", "Discovery mode: you're exploring the software with sample data", "12.00 EUR"}},
    };
    for (const auto& c : cases) {
        const InvoiceAmount amount = std::string(c.lang) == "de" ? InvoiceAmount{"€", 12, 2} : InvoiceAmount{"EUR", 12, 2};
        const std::string pdf = build_demo_invoice_pdf(4820, DEMO_NOW, c.lang, amount);
        const std::string text = page_text(pdf);
        for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << c.lang << ": " << line << "\n" << text;
        EXPECT_TRUE(std::all_of(pdf.begin(), pdf.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
            << c.lang << ": bytes beyond ASCII";
    }
}

TEST(DemoInvoice, FoldsEachCharacterToPrintableAscii) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Facture n°12 – « total » … 3\u202F€", "Facture no12 - \" total \" ... 3 EUR"},
        {"Straße Größe über", "Strasse Grosse uber"},
        {"ÀÁÂÃÄÅ àáâãäå Ç ç ÈÉÊË èéêë ÌÍÎÏ ìíîï Ñ ñ ÒÓÔÕÖ òóôõö ÙÚÛÜ ùúûü",
         "AAAAAA aaaaaa C c EEEE eeee IIII iiii N n OOOOO ooooo UUUU uuuu"},
        {"1\u00A02\u20093 ª º ‘a’ “b” —", "1 2 3 o o 'a' \"b\" -"},
        {"Æ Ø ý ÿ Я א 請求", "? ? ? ? ? ? ??"},
        {"plain (ASCII) \\ text", "plain (ASCII) \\ text"},
        {"\xFF\xC3", "??"},
    };
    for (const auto& c : cases) EXPECT_EQ(fold_to_pdf_ascii(c.text), c.folded) << c.text;
}

TEST(DemoInvoice, TheRecordedAmountIsSharedByTheProcess) {
    record_invoice_amount({"CHF", 99.9, 1});
    EXPECT_EQ(recorded_invoice_amount(), (InvoiceAmount{"CHF", 99.9, 1}));
}

TEST(InvoiceAmountText, RoundsToItsDecimalsInTheLanguagesWay) {
    const struct {
        InvoiceAmount amount;
        const char* lang;
        const char* text;
    } cases[] = {
        {{"€", 12, 2}, "fr", "12,00 €"},
        {{"€", 12, 0}, "fr", "12 €"},
        {{"EUR", 1234.5, 3}, "en", "1,234.500 EUR"},
        {{"EUR", 1234567.891, 2}, "de", "1.234.567,89 EUR"},
        {{"EUR", 2.5, 0}, "en", "3 EUR"},
        {{"EUR", 0.125, 2}, "en", "0.13 EUR"},
        {{"EUR", 1.5, 7}, "en", "1.500 EUR"},
        {{"EUR", 1.5, -2}, "en", "2 EUR"},
        {{"EUR", -0.5, 2}, "en", "-0.50 EUR"},
        {{"EUR", -12.25, 2}, "en", "-12.25 EUR"},
        {{"EUR", std::nan(""), 2}, "en", "0.00 EUR"},
        {{"EUR", 1e300, 0}, "en", "9,223,372,036,854,775,807 EUR"},
        {{"EUR", -1e300, 0}, "en", "-9,223,372,036,854,775,808 EUR"},
        {{"EUR", -1e300, 2}, "en", "-92,233,720,368,547,758.08 EUR"},
        {{"EUR", 9.21e18, 0}, "en", "9,210,000,000,000,000,000 EUR"},
    };
    for (const auto& c : cases) EXPECT_EQ(invoice_amount_text(c.amount, c.lang), c.text) << c.amount.value;
}

// Each line is one text of the page's standard font, with its backslashes
// and parentheses escaped in the content stream.
TEST(DemoInvoice, EachLineIsWrittenInHelveticaWithItsPlace) {
    const std::string pdf = build_demo_invoice_pdf(4820, DEMO_NOW, "fr", InvoiceAmount{"(x)\\", 1, 0});
    EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n1 0 obj\n")) << pdf.substr(0, 40);
    EXPECT_NE(pdf.find("/BaseFont /Helvetica"), std::string::npos);
    for (const char* line : {"BT /F1 20 Tf 50 790 Td (Pivomark) Tj ET\n",
                             "BT /F1 12 Tf 50 760 Td (Facture no03-11-2026-4820 - Mode decouverte) Tj ET\n",
                             "BT /F1 12 Tf 50 640 Td (Total TTC        1 \\(x\\)\\\\) Tj ET\n",
                             "BT /F1 9 Tf 50 600 Td (Mode decouverte : "})
        EXPECT_NE(pdf.find(line), std::string::npos) << line;
    EXPECT_NE(page_text(pdf).find("1 (x)\\"), std::string::npos);
}

}  // namespace
}  // namespace pm::test
