#include "tools/mail_attributes.h"

#include <gtest/gtest.h>

#include "text/brand.h"

namespace pm {
namespace {

TEST(MailAttributes, Escape) {
    EXPECT_EQ(escape_attribute("a<b & \"c\""), "a&lt;b &amp; &quot;c&quot;");
    EXPECT_EQ(escape_attribute("l'eau"), "l'eau");
}

TEST(MailAttributes, AbsoluteLinks) {
    const std::string root = std::string(PIVOMARK_SITE) + "/";
    struct Case {
        const char* link;
        std::string out;
    } cases[] = {
        {"HTTPS://exemple.fr/a", "HTTPS://exemple.fr/a"},
        {"http://exemple.fr", "http://exemple.fr"},
        {"MailTo:ana@exemple.fr", "MailTo:ana@exemple.fr"},
        {"data:image/png;base64,AAAA", "data:image/png;base64,AAAA"},
        {"//cdn.exemple.fr/logo.png", "https://cdn.exemple.fr/logo.png"},
        {"/images/logo.png", root + "images/logo.png"},
        {"images/logo.png", root + "images/logo.png"},
        {"#haut", root + "#haut"},
        {"", root},
    };
    for (const Case& c : cases) EXPECT_EQ(absolute_mail_url(c.link), c.out) << c.link;
}

TEST(MailAttributes, Base64) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""}, {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {std::string("\xff\x00\xfe", 3), "/wD+"},
    };
    for (const Case& c : cases) EXPECT_EQ(base64_encode(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace pm
