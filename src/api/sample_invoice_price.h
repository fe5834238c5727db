// The amount of the discovery mode's sample invoice: the price the service
// itself lists for the premium pack, asked over the network when an invoice
// is downloaded in discovery mode, and kept for the sample invoice's PDF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/executors_account.h"

namespace pm {

// The amount of the invoice being downloaded, as the invoices screen shows it.
struct InvoiceAmount {
    std::string currency;  // "€", "EUR"
    double value = 0;
    std::int32_t decimals = 2;
    bool operator==(const InvoiceAmount&) const = default;
};

// Records, under a process-wide lock, the amount the next sample invoice shows.
void record_invoice_amount(InvoiceAmount amount);

// A copy of the recorded amount; nothing before the first record.
std::optional<InvoiceAmount> recorded_invoice_amount();

// The amount a price list gives the sample invoice: the reduced price of the
// "premium" pack in the list's currency; nothing for a list that is not ok
// or has no such pack with a price.
std::optional<InvoiceAmount> sample_invoice_amount(const PrixDto& prix);

// Asks the service at `api_base` for its price list (GET /prix, no token,
// with a client of its own that is never in discovery mode) and records the
// amount it gives. Any failure, or a list without a usable price, keeps the
// recorded amount as it was, without a log line of its own.
void record_sample_invoice_price(std::string_view api_base);

}  // namespace pm
