#include "mail/mail_page.h"

#include "text/text.h"

namespace pm {

namespace {

// Whether the sanitised page opens an html or head element of its own, in
// whatever case the e-mail wrote it.
bool has_document_tag(std::string_view written) {
    const std::string page = ascii_lowercase_copy(written);
    for (std::string_view tag : {"<html", "<head"})
        for (std::size_t at = page.find(tag); at != std::string_view::npos; at = page.find(tag, at + 1)) {
            const std::size_t next = at + tag.size();
            if (next == page.size() || page[next] == ' ' || page[next] == '>' || page[next] == '/') return true;
        }
    return false;
}

}  // namespace

std::string original_mail_page(const SanitizedMail& mail, const std::vector<std::optional<std::string>>& image_data,
                               const std::vector<std::string>& font_css) {
    std::string body;
    body.reserve(mail.html.size());
    std::size_t copied = 0;
    for (const MailPlaceholder& placeholder : mail.placeholders) {
        if (placeholder.offset < copied || placeholder.offset + placeholder.length > mail.html.size()) continue;
        body.append(mail.html, copied, placeholder.offset - copied);
        copied = placeholder.offset + placeholder.length;
        if (placeholder.kind == MailPlaceholder::Kind::picture) {
            const std::optional<std::string> data =
                placeholder.index < image_data.size() ? image_data[placeholder.index] : std::nullopt;
            // Only a data address of a picture may replace the placeholder.
            const bool usable =
                data && starts_with_no_case(*data, "data:image/") && data->find('"') == std::string::npos;
            body += "\"" + (usable ? *data : std::string("about:invalid")) + "\"";
        } else {
            const std::string css = placeholder.index < font_css.size() ? font_css[placeholder.index] : std::string();
            // A style sheet that would close its element early is left out.
            const bool closes = ascii_lowercase_copy(css).find("</style") != std::string::npos;
            body += "<style>" + (closes ? std::string() : css) + "</style>";
        }
    }
    body.append(mail.html, copied);
    const std::string page = "<!DOCTYPE html>" + std::string(MAIL_PAGE_CSP);
    // An e-mail written as a fragment, without a document of its own, sits
    // against the edges of the view, as its sender laid it out.
    if (!has_document_tag(body)) return page + "<body style=\"margin:0\">" + body + "</body>";
    return page + body;
}

}  // namespace pm
