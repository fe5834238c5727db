// The discovery mode's invoice PDF: a valid file (qpdf --check) whose text,
// read back with pdftotext, carries the invoice's number and date, the
// discovery-mode notice, the client and the recorded amount, in the UI
// language folded to ASCII; and the amount and folding rules on their own.
#include <gtest/gtest.h>

#include "api/executors_account.h"
#include "demo/demo_fixture.h"
#include "demo/demo_invoice.h"
#include "test_support.h"

namespace pm::test {
namespace {

// The page's text as pdftotext lays it out, after qpdf has checked the file.
std::string page_text(const std::string& pdf) {
    TempDir dir;
    const std::string file = dir.write("invoice.pdf", pdf);
    const ToolRun check = run_tool({"qpdf", "--check", file});
    EXPECT_EQ(check.status, 0) << check.output;
    const ToolRun text = run_tool({"pdftotext", "-layout", file, "-"});
    EXPECT_EQ(text.status, 0) << text.output;
    return text.output;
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

TEST(DemoInvoice, LanguagesTheFontCannotShowFallBackToEnglish) {
    const std::string english = page_text(build_demo_invoice_pdf(4820, DEMO_NOW, "en", InvoiceAmount{"EUR", 12, 2}));
    EXPECT_NE(english.find("Quillstone"), std::string::npos) << english;
    EXPECT_NE(english.find("12.00 EUR"), std::string::npos) << english;
    for (const char* lang : {"ja", "he"})
        EXPECT_EQ(build_demo_invoice_pdf(4820, DEMO_NOW, lang, InvoiceAmount{"EUR", 12, 2}),
                  build_demo_invoice_pdf(4820, DEMO_NOW, "en", InvoiceAmount{"EUR", 12, 2}))
            << lang;
    const std::string german = page_text(build_demo_invoice_pdf(4820, DEMO_NOW, "de", std::nullopt));
    EXPECT_EQ(german.find("Mode decouverte"), std::string::npos) << german;
    for (unsigned char c : german) EXPECT_LT(c, 0x80) << german;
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
    };
    for (const auto& c : cases) EXPECT_EQ(invoice_amount_text(c.amount, c.lang), c.text) << c.amount.value;
    EXPECT_EQ(fold_to_ascii(invoice_amount_text({"€", 1234, 2}, "fr")), "1 234,00 EUR");
}

TEST(FoldToAscii, LatinLettersAndSignsBecomeAscii) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Facture n°12 – « Mode » … déjà", "Facture no12 - \" Mode \" ... deja"},
        {"Straße Ärger Øre ÿ", "Strasse Arger ?re ?"},
        {"l’été “ok” ‘a’", "l'ete \"ok\" 'a'"},
        {"1\u202f234\u00a0€\u2009", "1 234 EUR "},
        {"ÀÁÂÃÄÅ àáâãäå Çç ÈÉÊË ÌÍÎÏ Ññ ÒÓÔÕÖ ÙÚÛÜ ùúûü ª º", "AAAAAA aaaaaa Cc EEEE IIII Nn OOOOO UUUU uuuu o o"},
        {"日本 עברית", "?? ?????"},
        {"(a\\b)", "(a\\b)"},
    };
    for (const auto& c : cases) EXPECT_EQ(fold_to_ascii(c.text), c.folded) << c.text;
}

TEST(DemoInvoice, ParenthesesAreEscapedInTheContent) {
    const std::string pdf = build_demo_invoice_pdf(4820, DEMO_NOW, "fr", InvoiceAmount{"(x)", 1, 0});
    EXPECT_NE(pdf.find("1 \\(x\\)"), std::string::npos);
    EXPECT_NE(page_text(pdf).find("1 (x)"), std::string::npos);
}

using PriceList = DemoFixture;

// The price list the discovery answerer gives the invoice download: its
// "premium" reduced price, read with the download's own records, is the
// total of the sample invoice.
TEST_F(PriceList, ThePremiumReducedPriceIsTheSampleInvoicesTotal) {
    for (const char* path : {"/prix", "/prix?lang=en"}) {
        SCOPED_TRACE(path);
        const PrixDto prix = read<PrixDto>("GET", path);
        EXPECT_TRUE(prix.ok);
        EXPECT_EQ(prix.devise, "€");
        EXPECT_EQ(prix.decimales, 2);
        ASSERT_TRUE(prix.packs.is_object() && prix.packs.contains("premium")) << prix.packs.dump();
        const ReadResult<PrixPackDto> premium = read_json_value<PrixPackDto>(prix.packs["premium"]);
        ASSERT_TRUE(premium) << premium.error().message;
        const InvoiceAmount amount{prix.devise, premium->reduit, prix.decimales};
        const std::string text = page_text(build_demo_invoice_pdf(4820, DEMO_NOW, "fr", amount));
        EXPECT_NE(text.find("Total TTC"), std::string::npos) << text;
        EXPECT_NE(text.find("39,90 EUR"), std::string::npos) << text;
    }
    EXPECT_EQ(refused("POST", "/prix").status, 404);
}

}  // namespace
}  // namespace pm::test
