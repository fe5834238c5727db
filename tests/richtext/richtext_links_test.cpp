#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "richtext/richtext_helpers.h"
#include "richtext/richtext_links.h"
#include "text/text.h"
#include "tools/mail_attributes.h"

namespace pm {
namespace {

// URL-safe Base64 with each "=" written "%3D", as the service's redirects carry it.
std::string redirect_value(const std::string& target) {
    std::string v = base64_encode(target);
    for (char& c : v) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    replace_all(v, "=", "%3D");
    return v;
}

TEST(MessageLinks, NormalisesWhatAMessageMayOpen) {
    const std::string spaced = redirect_value("https://exemple.fr/a b?x=1");
    struct Case {
        std::string address;
        std::optional<std::string> link;
    };
    const Case cases[] = {
        {"https://t.example/go.php?u=" + spaced, "https://exemple.fr/a%20b?x=1"},
        {"https://t.example/go.php?r=%%%&u=" + spaced, std::nullopt},  // only the first r/u is tried
        {"https://t.example/go.php?x=1&amp;u=" + spaced, "https://exemple.fr/a%20b?x=1"},
        {"https://t.example/GO.PHP?u=" + redirect_value("javascript:alert(1)"), std::nullopt},
        {"https://t.example/go.php?u=" + redirect_value("ftp://exemple.fr/"), std::nullopt},
        {"https://t.example/go.php", std::nullopt},
        {"https://t.example/TRACK_EMAIL.php?id=4", std::nullopt},
        {"https://t.example/s.php?id=4", std::nullopt},
        {"https://exemple.fr/?next=track_email.php", "https://exemple.fr/?next=track_email.php"},
        {"HTTPS://Exemple.fr/(a)", "HTTPS://Exemple.fr/%28a%29"},
        {"  #haut ", std::nullopt},
        {" data:text/html,x ", std::nullopt},
        {" JavaScript:alert(1) ", std::nullopt},
        {"vbscript:x", std::nullopt},
        {"mailto:support@exemple.fr", "mailto:support@exemple.fr"},
        {"//cdn.exemple.fr/i.png", "https://cdn.exemple.fr/i.png"},
        {"/tarifs", "https://www.pivomark.fr/tarifs"},
        {"tarifs<x>", "https://www.pivomark.fr/tarifs%3Cx%3E"},
        {"/", "https://www.pivomark.fr/"},
        {"   ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(normalize_message_link(c.address), c.link) << c.address;
}

TEST(MessageLinks, TellsTrackingAddressesApart) {
    struct Case {
        std::string address;
        bool tracking;
        std::optional<std::string> unwrapped;
    };
    const Case cases[] = {
        {"go.php?u=" + redirect_value("https://a.fr/"), false, "https://a.fr/"},
        {"s.php?id=1", true, "s.php?id=1"},
        {"https://t.example/x/s.php", true, std::nullopt},
        {"https://t.example/Track_Email.php", true, std::nullopt},
        {"https://t.example/go.php?u=" + redirect_value("https://a.fr/"), true, "https://a.fr/"},
        {"https://a.fr/?u=track_email.php", false, "https://a.fr/?u=track_email.php"},
        {"https://a.fr/page", false, "https://a.fr/page"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_tracking_link(c.address), c.tracking) << c.address;
        EXPECT_EQ(unwrap_tracking_link(c.address), c.unwrapped) << c.address;
    }
}

TEST(HtmlHelpers, DecodesCharacterReferences) {
    const std::pair<std::string, std::string> cases[] = {
        {"a &amp; b", "a & b"},
        {"&AMP;", "&AMP;"},
        {"&#233;&#xE9;&#XE9;", "\u00E9\u00E9\u00E9"},
        {"&#x+41;&#+66;", "AB"},
        {"&#-1;&#;&#x;&#12a;", "&#-1;&#;&#x;&#12a;"},
        {"&#x110000;&#xD800;", "&#x110000;&#xD800;"},
        {"&#0;", std::string(1, '\0')},
        {"R&D; suite", "R&D; suite"},
        {"Tom & Jerry", "Tom & Jerry"},
        {"&verylongname; &lt;", "&verylongname; <"},
        {"&nbsp;", " "},
        {"&laquo;&hellip;&raquo;", "\u00AB\u2026\u00BB"},
        // The French letters the assistant writes as names; the case counts.
        {"&Eacute;t&eacute; : bo&icirc;te, na&iuml;f, No&euml;l, s&ucirc;r", "\u00C9t\u00E9 : bo\u00EEte, na\u00EFf, No\u00EBl, s\u00FBr"},
        {"&EACUTE;&eacUte;", "&EACUTE;&eacUte;"},
        {"Lyon &middot; France", "Lyon \u00B7 France"},  // the separators of e-mail footers
        {"&bull;&reg;&trade;", "\u2022\u00AE\u2122"},
        {"&amp;lt;", "&lt;"},
        {"&", "&"},
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(decode_html_entities(text), decoded) << text;
}

TEST(HtmlHelpers, ReadsAttributes) {
    struct Case {
        std::string tag;
        std::string name;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"a class='x' HREF = 'page.html?a=1&amp;b=2'", "href", "page.html?a=1&b=2"},
        {"a data-href='x'", "href", std::nullopt},
        {"img src=photo.png alt=''", "src", "photo.png"},
        {"img alt='' src=", "src", ""},
        {"a href=\"unterminated", "href", "unterminated"},
        {"a title='x href=y'", "href", "y'"},
        {"a hrefx=1", "href", std::nullopt},
        {"a", "href", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(html_attribute_value(c.tag, c.name), c.value) << c.tag;
}

TEST(HtmlHelpers, ReadsCssColours) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {" RED; ", "#dc2626"},    {"#ABC", "#abc"},       {"#A0b1C2", "#a0b1c2"},
        {"#abcd", std::nullopt},  {"#abg", std::nullopt}, {"rgb(0,128,255)", "#0080ff"},
        {"rgb( 10 , x , 20 , 30 )", "#0a141e"},           {"rgb(256,0,0)", std::nullopt},
        {"rgb(1,2)", std::nullopt}, {"rgba(1,2,3,4)", std::nullopt}, {"hsl(0,0%,0%)", std::nullopt},
        {"DarkGreen", "#166534"}, {"pink", std::nullopt}, {";", std::nullopt},
        {"rgb(+1,2,3)", "#010203"}, {"rgb(0255,007,0000)", "#ff0700"}, {"rgb(00256,0,0)", std::nullopt},
    };
    for (const auto& [value, hex] : cases) EXPECT_EQ(css_color_to_hex(value), hex) << value;
}

TEST(HtmlHelpers, AcceptsOnlyRealPictureAddresses) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"DATA:image/png;base64,AAAA", std::nullopt},
        {"JavaScript:alert(1)", std::nullopt},
        {"https://t.example/s.php?id=1", std::nullopt},
        {"https://t.example/track_email.php", std::nullopt},
        {"//cdn.exemple.fr/a.png", "https://cdn.exemple.fr/a.png"},
        {" https://exemple.fr/a.png ", "https://exemple.fr/a.png"},
        {"mailto:a@b.fr", std::nullopt},
        // The scheme must read "http" as written.
        {"HTTPS://exemple.fr/a.png", std::nullopt},
        {"images/a.png", "https://www.pivomark.fr/images/a.png"},
    };
    for (const auto& [src, address] : cases) EXPECT_EQ(accept_image_url(src), address) << src;
}

}  // namespace
}  // namespace pm
