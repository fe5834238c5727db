// The invoice PDF of the discovery mode, built here instead of downloaded:
// one page whose number and date match the demo invoice list and which says
// it comes from the discovery mode, with the amount the invoice download
// recorded when there is one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/sample_invoice_price.h"
#include "text/format.h"

namespace pm {

// The PDF of a demo invoice in the current UI language (English for the
// languages the page's Latin font cannot write), dated from the clock, with
// the recorded amount.
std::string demo_invoice_pdf(std::int32_t invoice_id);

// The same for a given moment, language and amount.
std::string build_demo_invoice_pdf(std::int32_t invoice_id, Instant now, std::string_view lang,
                                   const std::optional<InvoiceAmount>& amount);

// A line of the invoice page in printable ASCII, which the page's
// standard font can write: spaces, quotes, dashes, the ellipsis, "€" and
// the accented Latin letters by their plain forms, any other character
// beyond ASCII as "?".
std::string fold_to_pdf_ascii(std::string_view text);

// "12,50 €": the amount rounded to its decimals (0 to 3), the integer part
// grouped in the language's way.
std::string invoice_amount_text(const InvoiceAmount& amount, std::string_view lang);

}  // namespace pm
