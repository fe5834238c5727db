#include "mail/mail_page.h"

#include "text/text.h"

namespace pm {

std::string original_mail_page(const SanitizedMail& mail, const std::vector<std::optional<std::string>>& image_data,
                               const std::vector<std::string>& font_css) {
    std::string body = mail.html;
    for (std::size_t i = 0; i < mail.image_urls.size(); ++i) {
        const std::optional<std::string> data = i < image_data.size() ? image_data[i] : std::nullopt;
        // Only a data address of a picture may replace the placeholder.
        const bool usable = data && starts_with_no_case(*data, "data:image/") &&
                            data->find('"') == std::string::npos;
        replace_all(body, "\"pmimg:" + std::to_string(i) + "\"", "\"" + (usable ? *data : "about:invalid") + "\"");
    }
    for (std::size_t i = 0; i < mail.font_css_urls.size(); ++i) {
        const std::string css = i < font_css.size() ? font_css[i] : std::string();
        // A style sheet that would close its element early is left out.
        const bool closes = ascii_lowercase_copy(css).find("</style") != std::string::npos;
        replace_all(body, "<!--pmfont:" + std::to_string(i) + "-->", "<style>" + (closes ? "" : css) + "</style>");
    }
    return "<!DOCTYPE html>" + std::string(MAIL_PAGE_CSP) + body;
}

}  // namespace pm
