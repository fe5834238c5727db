#include "demo/demo_invoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "text/brand.h"
#include "demo/demo_account.h"
#include "demo/demo_dates.h"
#include "demo/demo_reply.h"
#include "text/i18n.h"
#include "files/pdf.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

Instant clock_now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// PDF points (from the lower left corner of an A4 page) to the writer's
// millimetres from the top left.
constexpr float PAGE_HEIGHT_PT = 842;
constexpr float MM_PER_PT = 25.4f / 72;

struct InvoiceLine {
    float x, y, size;
    std::string text;
};

// The magnitude of v rounded half away from zero, saturating at 64 bits;
// NaN gives 0.
int64_t rounded(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::round(v);
    if (r >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (r <= -9.2e18) return std::numeric_limits<int64_t>::min() + 1;
    return static_cast<int64_t>(r);
}

}  // namespace

std::string invoice_amount_text(const InvoiceAmount& amount, std::string_view lang) {
    const int decimals = std::clamp(amount.decimals, 0, 3);
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const int64_t s = rounded(amount.value * static_cast<double>(scale));
    std::string text = format_grouped_integer(s / scale, lang);
    if (s < 0 && s / scale == 0) text = "-" + text;
    if (decimals > 0) {
        std::string fraction = std::to_string(s < 0 ? -(s % scale) : s % scale);
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text.append(number_separators(lang).second).append(fraction);
    }
    return text + " " + amount.currency;
}

std::string build_demo_invoice_pdf(std::int32_t invoice_id, Instant now, std::string_view lang,
                                   const std::optional<InvoiceAmount>& amount) {
    static constexpr int64_t DAYS_BACK[4] = {12, 132, 377, 742};
    const std::string language(lang);
    const auto tr = [&](std::string_view french) { return translate_for_language(french, language); };

    const int64_t step = std::clamp<int64_t>((4820 - static_cast<int64_t>(invoice_id)) / 517, 0, 3);
    const DemoDate date = date_of_day(std::max<int64_t>(utc_day_number(std::max<Instant>(now, 0)), 0) - DAYS_BACK[step]);
    std::string title = tr("Facture n°{0}-{1}-{2}-{3}");
    replace_all(title, "{0}", two_digits(date.day));
    replace_all(title, "{1}", two_digits(date.month));
    replace_all(title, "{2}", std::to_string(date.year));
    replace_all(title, "{3}", std::to_string(invoice_id));

    const nlohmann::json billing = default_demo_billing();
    const std::string address = text_of(billing["adresse"]) + ", " + text_of(billing["code_postal"]) + " " +
                                text_of(billing["ville"]) + ", " + text_of(billing["pays"]);
    std::string product = tr("Abonnement Visibilité") + " - " + tr("Moteurs de recherche et IA") + " SEO/GEO";
    const std::string amount_text = amount ? invoice_amount_text(*amount, language) : std::string();
    if (amount) product += "        " + amount_text;

    std::vector<InvoiceLine> lines = {
        {50, 790, 20, brand_for_lang(language).name},
        {50, 760, 12, title + " - " + tr("Mode découverte")},
        {50, 730, 11, tr("Client : Elvane Tervac - STUDIO TERVAC")},
        {50, 712, 11, address},
        {50, 670, 11, product},
    };
    if (amount) lines.push_back({50, 640, 12, tr("Total TTC") + "        " + amount_text});
    lines.push_back({50, 600, 9, tr("Mode découverte : vous explorez le logiciel avec des données d'exemple")});

    PdfDocument doc;
    for (const InvoiceLine& line : lines)
        pdf_text(doc, line.text, PdfFont::Regular, Rgb{}, line.x * MM_PER_PT,
                 (PAGE_HEIGHT_PT - line.y) * MM_PER_PT, line.size);
    return pdf_finish_document(std::move(doc));
}

std::string demo_invoice_pdf(std::int32_t invoice_id) {
    return build_demo_invoice_pdf(invoice_id, clock_now(), current_lang(), recorded_invoice_amount());
}

}  // namespace pm
