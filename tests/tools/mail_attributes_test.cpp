#include "tools/mail_attributes.h"

#include <gtest/gtest.h>
#include <re2/re2.h>

#include <cstring>

#include "text/brand.h"

namespace pm {
namespace {

TEST(MailAttributes, ValueOfEachQuotingFromAMatchOfThePattern) {
    const RE2 pattern{std::string(ATTRIBUTE_PATTERN)};
    ASSERT_TRUE(pattern.ok());
    struct Case {
        const char* html;
        std::optional<std::string> value;
    } cases[] = {
        {"<a href=\"a.html\">", "a.html"},
        {"<a HREF='a.html'>", "a.html"},
        {"<a href=a.html>", "a.html"},
        {"<img alt=\"\">", ""},
        {"<img alt=''>", ""},
    };
    for (const Case& c : cases) {
        re2::StringPiece groups[7];
        ASSERT_TRUE(pattern.Match(c.html, 0, std::strlen(c.html), RE2::UNANCHORED, groups, 7)) << c.html;
        EXPECT_EQ(attribute_value(groups[4], groups[5], groups[6]), c.value) << c.html;
    }
    EXPECT_EQ(attribute_value({}, {}, {}), std::nullopt);
}

TEST(MailAttributes, UnescapeAndEscape) {
    EXPECT_EQ(unescape_attribute("a&amp;amp;b"), "a&amp;b");
    EXPECT_EQ(unescape_attribute("&amp;quot;"), "\"");
    EXPECT_EQ(unescape_attribute("l&#39;eau l&#x27;air"), "l'eau l'air");
    EXPECT_EQ(unescape_attribute("&lt;b&gt;"), "&lt;b&gt;");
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
