#include <gtest/gtest.h>

#include <string>

#include "mail/mail_page.h"

namespace pm {
namespace {

TEST(OriginalMailPage, OpensWithThePolicyWhateverTheMailWrites) {
    const std::string openings[] = {
        "<!-- <head> --><html><head></head><body>x</body></html>",
        "<html><head><title>t</title></head><body>x</body></html>",
        "<p>sans en-tête</p>",
        "",
    };
    for (const std::string& html : openings) {
        const std::string page = original_mail_page(sanitize_mail_html(html), {}, {});
        EXPECT_TRUE(page.starts_with("<!DOCTYPE html>" + std::string(MAIL_PAGE_CSP))) << html;
        EXPECT_EQ(page.find("<!DOCTYPE", 1), std::string::npos) << html;
    }
}

TEST(OriginalMailPage, InlinesWhatWasFetchedAndBlanksTheRest) {
    SanitizedMail mail;
    mail.html = "<img src=\"pmimg:0\"><img src=\"pmimg:1\"><img src=\"pmimg:10\"><img src=\"pmimg:0\">"
                "<!--pmfont:0--><!--pmfont:1-->";
    mail.image_urls.assign(11, "https://pics.example/a.png");
    mail.font_css_urls = {"https://fonts.googleapis.com/css?a", "https://fonts.googleapis.com/css?b"};
    std::vector<std::optional<std::string>> images(11);
    images[0] = "data:image/png;base64,AAAA";
    images[1] = "https://pics.example/b.png";  // not a data address
    images[10] = "data:image/gif;base64,R0lG\" onerror=\"x";
    const std::string page = original_mail_page(
        mail, images, {"@font-face{font-family:I}", "p{}</style><script>alert(1)</script>"});
    EXPECT_EQ(page.substr(std::string("<!DOCTYPE html>").size() + MAIL_PAGE_CSP.size()),
              "<img src=\"data:image/png;base64,AAAA\"><img src=\"about:invalid\"><img src=\"about:invalid\">"
              "<img src=\"data:image/png;base64,AAAA\"><style>@font-face{font-family:I}</style><style></style>");
}

}  // namespace
}  // namespace pm
