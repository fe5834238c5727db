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
    const SanitizedMail mail = sanitize_mail_html(
        "<img src=\"https://pics.example/a.png\"><img src=\"https://pics.example/b.png\">"
        "<img src=\"https://pics.example/c.png\"><img src=\"https://pics.example/a.png\">"
        "<link href=\"https://fonts.googleapis.com/css?a\"><link href=\"https://fonts.googleapis.com/css?b\">");
    ASSERT_EQ(mail.image_urls.size(), 3u);
    std::vector<std::optional<std::string>> images(3);
    images[0] = "data:image/png;base64,AAAA";
    images[1] = "https://pics.example/b.png";  // not a data address
    images[2] = "data:image/gif;base64,R0lG\" onerror=\"x";
    const std::string page = original_mail_page(
        mail, images, {"@font-face{font-family:I}", "p{}</style><script>alert(1)</script>"});
    EXPECT_EQ(page.substr(std::string("<!DOCTYPE html>").size() + MAIL_PAGE_CSP.size()),
              "<body style=\"margin:0\">"
              "<img src=\"data:image/png;base64,AAAA\"><img src=\"about:invalid\"><img src=\"about:invalid\">"
              "<img src=\"data:image/png;base64,AAAA\"><style>@font-face{font-family:I}</style><style></style>"
              "</body>");
}

TEST(OriginalMailPage, AFragmentGoesIntoABodyWithoutMargins) {
    const std::string fragment_body = "<body style=\"margin:0\">";
    const struct {
        std::string html;
        bool wrapped;
    } cases[] = {
        {"<p>sans en-tête</p>", true},
        {"", true},
        {"<body><p>x</p></body>", true},
        {"<p>&lt;html&gt; en texte</p>", true},
        {"<HTML><body>x</body></HTML>", false},
        {"<head><title>t</title></head><p>x</p>", false},
        {"<html lang=\"fr\"><body>x</body></html>", false},
    };
    for (const auto& c : cases) {
        const std::string page = original_mail_page(sanitize_mail_html(c.html), {}, {});
        const std::string body = page.substr(std::string("<!DOCTYPE html>").size() + MAIL_PAGE_CSP.size());
        EXPECT_EQ(body.starts_with(fragment_body) && body.ends_with("</body>"), c.wrapped) << c.html;
    }
}

std::size_t count_of(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Whether the text at `at` stands inside a style element of the page.
bool inside_style(const std::string& page, std::size_t at) {
    const std::size_t opened = page.rfind("<style>", at);
    const std::size_t closed = page.rfind("</style>", at);
    return opened != std::string::npos && (closed == std::string::npos || closed < opened);
}

// Found by fuzzing: placeholders the e-mail wrote itself, inside its own
// style element or as text, are never filled; only the sanitiser's are.
TEST(OriginalMailPage, OnlyTheSanitisersOwnPlaceholdersAreFilled) {
    const struct {
        const char* what;
        const char* html;
        std::size_t pictures;
    } cases[] = {
        {"a font placeholder in the e-mail's style element",
         "<link href=\"https://fonts.googleapis.com/css\"><style><!--pmfont:0--><img src=x onerror=alert(1)></style>", 0},
        {"a picture placeholder as text", "<img src=\"https://pics.example/a.png\"><p>\"pmimg:0\"</p>", 1},
    };
    for (const auto& c : cases) {
        const SanitizedMail mail = sanitize_mail_html(c.html);
        const std::string page =
            original_mail_page(mail, {std::string("data:image/png;base64,AAAA")}, {"@font-face{font-family:I}"});
        const std::size_t handler = page.find("onerror");
        EXPECT_TRUE(handler == std::string::npos || inside_style(page, handler)) << c.what << ": " << page;
        EXPECT_EQ(count_of(page, "base64,AAAA"), c.pictures) << c.what << ": " << page;
        EXPECT_EQ(count_of(page, "@font-face"), std::string(c.html).find("fonts.") != std::string::npos ? 1u : 0u)
            << c.what << ": " << page;
    }
}

}  // namespace
}  // namespace pm
