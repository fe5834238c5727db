// The e-mails the service sent to the account, its invoices and the PDF of
// one invoice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/endpoints_files.h"
#include "api/executors.h"
#include "api/records_mail.h"

namespace pm {

// One page of the e-mail list.
struct MailList {
    std::int32_t total = 0;  // e-mails matching the search
    std::int32_t page = 0;
    std::int32_t pages = 0;
    std::vector<MailItem> items;
    bool operator==(const MailList&) const = default;
};

// One e-mail in full.
struct MailDetail {
    MailItem email;
    bool operator==(const MailDetail&) const = default;
};

struct InvoicesResponse {
    std::vector<InvoiceDto> invoices;
    bool operator==(const InvoicesResponse&) const = default;
};

template <>
struct RecordDecl<MailList> {
    static constexpr std::string_view name = "MailList";
    static constexpr std::tuple fields{
        Field{"total", &MailList::total},
        Field{"page", &MailList::page},
        Field{"pages", &MailList::pages},
        Field{"items", &MailList::items},
    };
};

template <>
struct RecordDecl<MailDetail> {
    static constexpr std::string_view name = "MailDetail";
    static constexpr std::tuple fields{
        Field{"email", &MailDetail::email},
    };
};

template <>
struct RecordDecl<InvoicesResponse> {
    static constexpr std::string_view name = "InvoicesResponse";
    static constexpr std::tuple fields{
        Field{"invoices", &InvoicesResponse::invoices},
    };
};

// GET /emails?q=<search, percent-encoded>&page=<page>; the log shows "/emails".
ApiResult<MailList> fetch_mail_page(const ApiContext& context, std::string_view search, std::int32_t page,
                                    std::string_view access_token);

// GET /emails/<id>.
ApiResult<MailDetail> fetch_mail_detail(const ApiContext& context, std::int32_t email_id,
                                        std::string_view access_token);

// GET /invoices.
ApiResult<InvoicesResponse> fetch_invoices(const ApiContext& context, std::string_view access_token);

// GET /invoices/<id>/pdf with Accept "application/pdf" and the token
// headers even for an empty token: the whole PDF file, at most
// MAX_DOWNLOAD_BYTES. A body that is not a PDF gives the Decode
// error "réponse inattendue (<content type>)".
ApiResult<std::string> download_invoice_pdf(const ApiContext& context, std::int32_t invoice_id,
                                            std::string_view access_token);

}  // namespace pm
