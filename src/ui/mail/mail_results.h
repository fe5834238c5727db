// The UI side of the e-mails and invoices screens: the handlers that start
// their workers and the completions that show what came back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/workers_mail.h"
#include "mail/mail_body.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// --- Invoices

// The file name an invoice is saved under, from the service's `file_name`:
// the characters < > : " / \ | ? * and the control characters become "-",
// white space then full stops are trimmed at both ends, ".pdf" is added to
// a name that does not end with it (in any case), and the result is kept
// inside its folder (safe_file_name). When nothing but white space and full
// stops is left (or the service gave no name), "facture.pdf".
std::string invoice_file_name(std::string_view service_name);
// The file names of a list of invoices, in its order: each invoice its
// own, so one saved invoice never stands for another. A name that several
// invoices share takes each one's number, "Facture (12).pdf".
std::vector<std::string> unique_invoice_file_names(const std::vector<InvoiceDto>& invoices);

// The invoice list (refreshed without emptying the rows already shown).
void load_invoices(AppWindow& window, const HandlerContext& ctx);
void show_invoices(AppWindow& window, const HandlerContext& ctx, const ApiResult<InvoicesResponse>& result,
                   bool current);

// The download button of an invoice: a file saved earlier opens again;
// otherwise the row shows busy while the PDF is downloaded and saved.
void download_invoice(AppWindow& window, const HandlerContext& ctx, std::int32_t invoice_id);
void show_invoice_download_result(AppWindow& window, const HandlerContext& ctx, std::int32_t invoice_id,
                                  const std::string& target, const ApiResult<FileSaved>& result, bool current);

// --- E-mails

// One page of the list, for the trimmed filter text (page 1 at least); the
// viewer closes. A call while a page is being fetched is dropped, and the
// rows shown stay until the reply replaces them.
void load_mail_page(AppWindow& window, const HandlerContext& ctx, int page);
void show_mail_page(AppWindow& window, const HandlerContext& ctx, const ApiResult<MailList>& result, bool current);

// The detail of an e-mail with the body the viewer shows, converted on the
// worker that fetched it, so that no e-mail holds up the window.
struct OpenedMail {
    ApiResult<MailDetail> detail;
    MailViewerBody body;  // empty for a failed request
};
OpenedMail opened_mail(ApiResult<MailDetail> detail);

// One e-mail in the viewer (an id of 0 or below closes it), its header
// shown at once from its list row, then its body and its pictures (those
// of the body's conversion, fetched into the picture store). A reply for
// an e-mail that is no longer open changes nothing.
void load_mail_detail(AppWindow& window, const HandlerContext& ctx, int email_id);
void show_mail_detail(AppWindow& window, const HandlerContext& ctx, int email_id, const OpenedMail& opened,
                      bool current);

}  // namespace pm
