#include "api/workers_mail.h"

#include "api/executors_account.h"
#include "api/renewal.h"
#include "api/sample_invoice_price.h"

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
    return call_with_session(ctx, epoch, fetch_invoices);
}

ApiResult<FileSaved> download_invoice_task(const HandlerContext& ctx, std::uint64_t epoch, const std::string& api_base,
                                           const std::string& target, std::int32_t invoice_id, bool discovery) {
    // The sample invoice of the discovery mode shows the service's own
    // current price, asked of the service even in that mode.
    if (discovery) record_sample_invoice_price(api_base);
    return save_download(call_with_session(ctx, epoch,
                                           [invoice_id](const ApiContext& api, const std::string& token) {
                                               return download_invoice_pdf(api, invoice_id, token);
                                           }),
                         target, "Impossible d'enregistrer la facture : ", SaveThrough::part_file);
}

}  // namespace pm
