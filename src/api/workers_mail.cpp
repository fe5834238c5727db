#include "api/workers_mail.h"

#include "api/executors_account.h"
#include "api/renewal.h"
#include "demo/demo_invoice.h"

namespace pm {

ApiResult<MailList> fetch_mail_page_task(const HandlerContext& ctx, std::uint64_t epoch, const std::string& search,
                                         std::int32_t page) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return fetch_mail_page(api, search, page, token);
    });
}

ApiResult<MailDetail> fetch_mail_detail_task(const HandlerContext& ctx, std::uint64_t epoch, std::int32_t email_id) {
    return call_with_session(ctx, epoch, [email_id](const ApiContext& api, const std::string& token) {
        return fetch_mail_detail(api, email_id, token);
    });
}

ApiResult<InvoicesResponse> fetch_invoices_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_invoices(api, token);
    });
}

namespace {

// The amount a price list gives the sample invoice: the reduced price of the
// "premium" pack in the list's currency; nothing for a list that is not ok
// or has no such pack with a price.
std::optional<InvoiceAmount> sample_invoice_amount(const PrixDto& prix) {
    if (!prix.ok || !prix.packs.is_object()) return std::nullopt;
    const auto premium = prix.packs.find("premium");
    if (premium == prix.packs.end()) return std::nullopt;
    ReadResult<PrixPackDto> pack = read_json_value<PrixPackDto>(*premium);
    if (!pack) return std::nullopt;
    return InvoiceAmount{prix.devise, pack->reduit, prix.decimales};
}

}  // namespace

void record_sample_invoice_price(const ApiContext& api) {
    if (!api.demo) return;
    const ApiResult<PrixDto> prix = fetch_prix(api);
    if (!prix) return;
    if (std::optional<InvoiceAmount> amount = sample_invoice_amount(*prix)) record_invoice_amount(std::move(*amount));
}

ApiResult<FileSaved> download_invoice_task(const HandlerContext& ctx, std::uint64_t epoch, std::int32_t invoice_id,
                                           const std::string& target) {
    record_sample_invoice_price(snapshot_api_context(ctx));
    return save_download(call_with_session(ctx, epoch,
                                           [invoice_id](const ApiContext& api, const std::string& token) {
                                               return download_invoice_pdf(api, invoice_id, token);
                                           }),
                         target, "Impossible d'enregistrer la facture : ");
}

}  // namespace pm
