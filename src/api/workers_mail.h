// The workers of the e-mails and invoices screens: one page of e-mails,
// one e-mail, the invoice list, and one invoice's PDF saved into the
// downloads folder.
#pragma once

#include <cstdint>
#include <string>

#include "api/endpoints_mail.h"
#include "api/workers_files.h"
#include "app/handler_context.h"

namespace pm {

ApiResult<MailList> fetch_mail_page_task(const HandlerContext& ctx, std::uint64_t epoch, const std::string& search,
                                         std::int32_t page);
ApiResult<MailDetail> fetch_mail_detail_task(const HandlerContext& ctx, std::uint64_t epoch, std::int32_t email_id);
ApiResult<InvoicesResponse> fetch_invoices_task(const HandlerContext& ctx, std::uint64_t epoch);

// Downloads the invoice (repeated after a renewal) and
// saves it as `target` through a temporary name renamed into place. When
// the download was asked for in discovery mode (`discovery`, with the API
// base of that moment), the service's price list is asked first, with a
// client of its own, for the sample invoice's amount
// (record_sample_invoice_price). Failures of the save: "Impossible de créer
// le dossier : ..." or "Impossible d'enregistrer la facture : ..." (UserText).
ApiResult<FileSaved> download_invoice_task(const HandlerContext& ctx, std::uint64_t epoch, const std::string& api_base,
                                           const std::string& target, std::int32_t invoice_id, bool discovery);

}  // namespace pm
