#include "api/sample_invoice_price.h"

#include <mutex>

#include "api/context.h"

namespace pm {
namespace {

struct RecordedAmount {
    std::mutex lock;
    std::optional<InvoiceAmount> amount;
};

// Never destroyed: a late download may still record into it.
RecordedAmount& recorded() {
    static RecordedAmount* const slot = new RecordedAmount();
    return *slot;
}

}  // namespace

void record_invoice_amount(InvoiceAmount amount) {
    std::lock_guard guard(recorded().lock);
    recorded().amount = std::move(amount);
}

std::optional<InvoiceAmount> recorded_invoice_amount() {
    std::lock_guard guard(recorded().lock);
    return recorded().amount;
}

std::optional<InvoiceAmount> sample_invoice_amount(const PrixDto& prix) {
    if (!prix.ok || !prix.packs.is_object()) return std::nullopt;
    const auto premium = prix.packs.find("premium");
    if (premium == prix.packs.end()) return std::nullopt;
    ReadResult<PrixPackDto> pack = read_json_value<PrixPackDto>(*premium);
    if (!pack) return std::nullopt;
    return InvoiceAmount{prix.devise, pack->reduit, prix.decimales};
}

void record_sample_invoice_price(std::string_view api_base) {
    const ApiResult<PrixResponse> reply = fetch_prix(new_api_client(api_base));
    if (!reply) return;
    if (std::optional<InvoiceAmount> amount = sample_invoice_amount(reply->prix))
        record_invoice_amount(std::move(*amount));
}

}  // namespace pm
