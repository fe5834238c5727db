#include "demo/demo_invoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "text/brand.h"
#include "demo/demo_account.h"
#include "demo/demo_dates.h"
#include "demo/demo_reply.h"
#include "text/i18n.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

Instant clock_now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

struct InvoiceLine {
    int x, y, size;
    std::string text;
};

// The page's font is the standard Helvetica, which covers Latin letters
// only: the languages it cannot write get the English invoice.
std::string invoice_language(std::string_view lang) {
    return lang == "ja" || lang == "he" ? std::string("en") : std::string(lang);
}

// A text as a PDF literal string: backslashes and parentheses escaped.
std::string pdf_literal(std::string text) {
    replace_all(text, "\\", "\\\\");
    replace_all(text, "(", "\\(");
    replace_all(text, ")", "\\)");
    return text;
}

// One A4 page drawing the lines in Helvetica: the catalogue, the page
// tree, the page, its content stream and the font, then the
// cross-reference table and the trailer.
std::string invoice_pdf_file(const std::vector<InvoiceLine>& lines) {
    std::string content;
    for (const InvoiceLine& line : lines)
        content += "BT /F1 " + std::to_string(line.size) + " Tf " + std::to_string(line.x) + " " +
                   std::to_string(line.y) + " Td (" + pdf_literal(fold_to_pdf_ascii(line.text)) + ") Tj ET\n";
    const std::string bodies[5] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string file = "%PDF-1.4\n";
    std::size_t offsets[5];
    for (int i = 0; i < 5; ++i) {
        offsets[i] = file.size();
        file += std::to_string(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const std::size_t xref = file.size();
    file += "xref\n0 6\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return file;
}

// v rounded half away from zero, saturating at the 64-bit limits; NaN
// gives 0.
int64_t rounded(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::round(v);
    // 2^63 is the first double past the largest integer; -2^63 is the least.
    if (r >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (r <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

}  // namespace

std::string fold_to_pdf_ascii(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = next_code_point(text, i);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        switch (c) {
            case 0x00A0: case 0x2009: case 0x202F: out += ' '; break;
            case U'ª': case U'°': case U'º': out += 'o'; break;
            case U'«': case U'»': case U'“': case U'”': out += '"'; break;
            case U'‘': case U'’': out += '\''; break;
            case U'–': case U'—': out += '-'; break;
            case U'…': out += "..."; break;
            case U'€': out += "EUR"; break;
            case U'ß': out += "ss"; break;
            case U'Ç': out += 'C'; break;
            case U'ç': out += 'c'; break;
            case U'Ñ': out += 'N'; break;
            case U'ñ': out += 'n'; break;
            default: {
                // The accented vowels, by their rows of Latin-1.
                static constexpr std::pair<char32_t, char> VOWELS[] = {
                    {U'À', 'A'}, {U'Á', 'A'}, {U'Â', 'A'}, {U'Ã', 'A'}, {U'Ä', 'A'}, {U'Å', 'A'},
                    {U'à', 'a'}, {U'á', 'a'}, {U'â', 'a'}, {U'ã', 'a'}, {U'ä', 'a'}, {U'å', 'a'},
                    {U'È', 'E'}, {U'É', 'E'}, {U'Ê', 'E'}, {U'Ë', 'E'}, {U'è', 'e'}, {U'é', 'e'},
                    {U'ê', 'e'}, {U'ë', 'e'}, {U'Ì', 'I'}, {U'Í', 'I'}, {U'Î', 'I'}, {U'Ï', 'I'},
                    {U'ì', 'i'}, {U'í', 'i'}, {U'î', 'i'}, {U'ï', 'i'}, {U'Ò', 'O'}, {U'Ó', 'O'},
                    {U'Ô', 'O'}, {U'Õ', 'O'}, {U'Ö', 'O'}, {U'ò', 'o'}, {U'ó', 'o'}, {U'ô', 'o'},
                    {U'õ', 'o'}, {U'ö', 'o'}, {U'Ù', 'U'}, {U'Ú', 'U'}, {U'Û', 'U'}, {U'Ü', 'U'},
                    {U'ù', 'u'}, {U'ú', 'u'}, {U'û', 'u'}, {U'ü', 'u'},
                };
                const auto* found = std::find_if(std::begin(VOWELS), std::end(VOWELS),
                                                 [c](const auto& v) { return v.first == c; });
                out += found != std::end(VOWELS) ? found->second : '?';
            }
        }
    }
    return out;
}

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
    const std::string language = invoice_language(lang);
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

    return invoice_pdf_file(lines);
}

std::string demo_invoice_pdf(std::int32_t invoice_id) {
    return build_demo_invoice_pdf(invoice_id, clock_now(), current_lang(), recorded_invoice_amount());
}

}  // namespace pm
