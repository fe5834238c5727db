// The discovery mode's invoice PDF: a valid file (qpdf --check) whose text,
// read back with pdftotext, carries the invoice's number and date, the
// discovery-mode notice, the client and the recorded amount, in the UI
// language; and the amount rules on their own.
#include <gtest/gtest.h>

#include "demo/demo_fixture.h"
#include "demo/demo_invoice.h"
#include "pdf_check.h"
#include "test_support.h"

namespace pm::test {
namespace {

std::string page_text(const std::string& pdf) { return checked_pdf_text(pdf); }

TEST(DemoInvoice, NumberAndDateFollowTheInvoiceList) {
    const struct {
        std::int32_t id;
        const char* title;
    } cases[] = {
        {4820, "Facture n°03-11-2026-4820 - Mode découverte"},
        {4303, "Facture n°06-07-2026-4303 - Mode découverte"},
        {3786, "Facture n°03-11-2025-3786 - Mode découverte"},
        {3269, "Facture n°03-11-2024-3269 - Mode découverte"},
        {5000, "Facture n°03-11-2026-5000 - Mode découverte"},
        {1, "Facture n°03-11-2024-1 - Mode découverte"},
    };
    for (const auto& c : cases) {
        const std::string text = page_text(build_demo_invoice_pdf(c.id, DEMO_NOW, "fr", std::nullopt));
        EXPECT_NE(text.find(c.title), std::string::npos) << c.id << "\n" << text;
    }
}

TEST(DemoInvoice, ThePageInFrenchWithoutAmount) {
    const std::string text = page_text(build_demo_invoice_pdf(4820, DEMO_NOW, "fr", std::nullopt));
    for (const char* line : {"Pivomark", "Client : Elvane Tervac - STUDIO TERVAC", "24 rue de l'Exemple, 69002 Lyon, France",
                             "Abonnement Visibilité - Moteurs de recherche et IA SEO/GEO",
                             "Mode découverte : vous explorez le logiciel avec des données d'exemple"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("Total"), std::string::npos);
}

TEST(DemoInvoice, TheRecordedAmountAddsTheTotalLine) {
    const InvoiceAmount amount{"€", 1234.5, 2};
    const std::string text = page_text(build_demo_invoice_pdf(4820, DEMO_NOW, "fr", amount));
    EXPECT_NE(text.find("Total TTC"), std::string::npos) << text;
    EXPECT_NE(text.find("234,50 €"), std::string::npos) << text;
}

TEST(DemoInvoice, ThePageIsInTheUiLanguage) {
    const struct {
        const char* lang;
        std::vector<const char*> lines;
    } cases[] = {
        {"en", {"Quillstone", "Discovery mode: you are exploring the software with sample data", "12.00 EUR"}},
        {"de", {"Sichtbarkeits-Abonnement - Suchmaschinen und KI SEO/GEO", "12,00 €"}},
        {"ja", {"体験モード：サンプルデータでソフトウェアをお試し中です", "請求書 No.03-11-2026-4820"}},
        {"he", {"מצב היכרות: אתם סוקרים את התוכנה עם נתוני דוגמה"}},
    };
    for (const auto& c : cases) {
        const InvoiceAmount amount = std::string(c.lang) == "de" ? InvoiceAmount{"€", 12, 2} : InvoiceAmount{"EUR", 12, 2};
        const std::string text = page_text(build_demo_invoice_pdf(4820, DEMO_NOW, c.lang, amount));
        for (const char* line : c.lines) EXPECT_NE(pdf_letters(text).find(pdf_letters(line)), std::string::npos) << c.lang << ": " << line << "\n" << text;
    }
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
}

TEST(DemoInvoice, ParenthesesInTheAmountAreKept) {
    const std::string pdf = build_demo_invoice_pdf(4820, DEMO_NOW, "fr", InvoiceAmount{"(x)", 1, 0});
    EXPECT_NE(page_text(pdf).find("1 (x)"), std::string::npos);
}

}  // namespace
}  // namespace pm::test
