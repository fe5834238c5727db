#include "api/endpoints_mail.h"


namespace pm {

ApiResult<MailList> fetch_mail_page(const ApiContext& context, std::string_view search, std::int32_t page,
                                    std::string_view access_token) {
    return api_request<MailList>(context, "GET",
                                 "/emails?q=" + percent_encode(search) + "&page=" + std::to_string(page),
                                 access_token);
}

ApiResult<MailDetail> fetch_mail_detail(const ApiContext& context, std::int32_t email_id,
                                        std::string_view access_token) {
    return api_request<MailDetail>(context, "GET", "/emails/" + std::to_string(email_id), access_token);
}

ApiResult<InvoicesResponse> fetch_invoices(const ApiContext& context, std::string_view access_token) {
    return api_request<InvoicesResponse>(context, "GET", "/invoices", access_token);
}

ApiResult<std::string> download_invoice_pdf(const ApiContext& context, std::int32_t invoice_id,
                                            std::string_view access_token) {
    ApiResult<FileReply> reply =
        fetch_file(context, "/invoices/" + std::to_string(invoice_id) + "/pdf", "application/pdf", access_token, true);
    if (!reply) return std::move(reply).error();
    if (reply->bytes.size() >= 4 && reply->bytes.starts_with("%PDF")) return std::move(reply->bytes);
    const std::string type = reply->has_content_type ? reply->content_type.substr(0, reply->content_type.find(';'))
                                                     : std::string("text/plain");
    return ApiDecodeError{"réponse inattendue (" + type + ")"};
}

}  // namespace pm
