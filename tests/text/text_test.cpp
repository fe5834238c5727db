#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "text/text.h"
#include "text/unicode.h"
#include "text/unicode_count.h"
#include "text/json_quote.h"

namespace pm {
namespace {

std::string address_of_length(size_t n) {
    std::string domain = "@example.com";
    return std::string(n - domain.size(), 'a') + domain;
}

TEST(EmailCheck, AcceptsAndRefusesAsTheProgramExpects) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {address_of_length(190), true},
        {address_of_length(191), false},
        {"  anna@example.com \n", false},  // the caller trims
        {"anna.berg@example.com", true},
        {"a@b.c", true},
        {"@example.com", false},
        {"anna@", false},
        {"anna@example", false},
        {"anna@.example.com", false},
        {"anna@example..com", false},
        {"anna@example.com.", false},
        {"anna@ex@ample.com", false},
        {"an\tna@example.com", false},
        {"anna@exa\u00A0mple.com", false},
        {"anna\x7f@example.com", false},
        {"anna\u0085x@example.com", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_valid_email(c.text), c.valid) << c.text;
}

TEST(Base64, DecodesBothAlphabetsAndSkipsPadding) {
    struct Case {
        std::string text;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"TWFu", "Man"},
        {"TW\nFu", "Man"},
        {"T=W F\r\tu==", "Man"},
        {"TQ", "M"},
        {"TWFuT", "Man"},
        {"", ""},
        {"== \n", ""},
        {"TW*u", std::nullopt},
        {"TWFu.", std::nullopt},
        // "+/" and "-_" are the same two values, even in one text.
        {"+/-_", std::string("\xFB\xFF\xBF", 3)},
        {"-_+/", std::string("\xFB\xFF\xBF", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(base64_decode(c.text), c.bytes) << c.text;
}

TEST(PageEntities, AmpersandsFirstInUpToFourPassesThenFiveEntities) {
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"&amp;lt;b&amp;gt;", "<b>"},
        {"a&amp;amp;amp;amp;b", "a&b"},                   // four levels undone
        {"a&amp;amp;amp;amp;amp;b", "a&amp;b"},           // the fifth stays
        {"&quot;x&quot; &apos;y&#39;", "\"x\" 'y'"},
        {"&#65;&nbsp;&#x27;&eacute;", "&#65;&nbsp;&#x27;&eacute;"},  // no other entity
        {"&amp", "&amp"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_page_entities(c.text), c.decoded) << c.text;
}

TEST(StripHtml, DropsTagsDecodesFewEntitiesCollapsesBlanks) {
    struct Case {
        std::string html;
        std::string text;
    };
    const Case cases[] = {
        {"a<br>b", "ab"},
        {"<p>Hello <b>world</b></p>", "Hello world"},
        {"1 &lt; 2", "1 < 2"},
        {"3 > 2", "3 > 2"},
        {"&lt;b&gt;bold&lt;/b&gt;", "<b>bold</b>"},
        {"&amp;lt;", "&lt;"},
        {"l&#039;eau l&#39;air l&rsquo;or &quot;x&quot;", "l'eau l'air l\u2019or \"x\""},
        {"a&nbsp;&nbsp;b", "a b"},
        {"&eacute;t&eacute;", "&eacute;t&eacute;"},
        {"  a \n\t b\u2003c  ", "a b c"},
        {"text <unclosed tag", "text"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(strip_html(c.html), c.text) << c.html;
}

TEST(XmlEscape, RemovesControlsAndEscapesMarkup) {
    EXPECT_EQ(xml_escape("a\vb\x01" "c\x1f"), "abc");
    EXPECT_EQ(xml_escape("tab\tlf\ncr\r"), "tab\tlf\ncr\r");
    EXPECT_EQ(xml_escape("<a href=\"x\">R&D</a>"), "&lt;a href=&quot;x&quot;&gt;R&amp;D&lt;/a&gt;");
    EXPECT_EQ(xml_escape("l'été \u0085"), "l'été \u0085");
    // What XML does not allow: noncharacters, bytes that are not UTF-8, surrogates.
    EXPECT_EQ(xml_escape("a\xEF\xBF\xBE" "b\xEF\xBF\xBF" "c\xFF" "d\xED\xA0\x80" "e\U0001F600"),
              "a\uFFFDb\uFFFDc\uFFFDd\uFFFD\uFFFD\uFFFDe\U0001F600");
}

// Written into the preferences file and quoted in the failures of replies:
// each text reads back as itself.
TEST(JsonQuoted, EscapesWhatJsonNeedsAndReadsBack) {
    const struct {
        std::string text;
        const char* quoted;
    } cases[] = {
        {"", R"("")"},
        {"Boulangerie Dupont", R"("Boulangerie Dupont")"},
        {"dit \"oui\" C:\\dossier", R"("dit \"oui\" C:\\dossier")"},
        {"a\tb\nc\rd\be\ff", R"("a\tb\nc\rd\be\ff")"},
        {std::string("nul\0un\x01us\x1f", 10), R"("nul\u0000un\u0001us\u001f")"},
        {"l'été \u05e9 \U0001F600 \x7f", "\"l'été \u05e9 \U0001F600 \x7f\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json_quoted(c.text), c.quoted) << c.quoted;
        EXPECT_EQ(nlohmann::json::parse(json_quoted(c.text)).get_ref<const std::string&>(), c.text) << c.quoted;
    }
}

TEST(SplitKeywords, SplitsTrimsAndJoins) {
    EXPECT_EQ(split_keywords("  plombier , chauffage;\tdépannage\n ,;"), "plombier, chauffage, dépannage");
    EXPECT_EQ(split_keywords("a\r\nb,a"), "a, b, a");
    EXPECT_EQ(split_keywords(" \u00A0, ;"), "");
}

TEST(SplitTrimmed, PiecesBetweenSeparatorsTrimmedAndNeverEmpty) {
    using Pieces = std::vector<std::string>;
    const struct {
        const char* text;
        Pieces on_comma_and_breaks;  // split at ",", line feed and carriage return
        Pieces on_text;              // split at " / "
    } cases[] = {
        {"a, b,,c", {"a", "b", "c"}, {"a, b,,c"}},
        {" , ", {}, {","}},
        {"", {}, {}},
        {"x\r\ny", {"x", "y"}, {"x\r\ny"}},
        {"pain / brioche /  / gâteau", {"pain / brioche /  / gâteau"}, {"pain", "brioche", "gâteau"}},
        // No-break, ideographic and other Unicode spaces are trimmed too.
        {"\u00A0été\u3000,\u2003 / \u202F", {"été", "/"}, {"été\u3000,"}},
        {" / / ", {"/ /"}, {"/"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split_trimmed_on_chars(c.text, ',', '\n', '\r'), c.on_comma_and_breaks) << c.text;
        EXPECT_EQ(split_trimmed_on_text(c.text, " / "), c.on_text) << c.text;
    }
    // A separator of several characters is only found whole, and an empty
    // one leaves the whole text as one piece.
    EXPECT_EQ(split_trimmed_on_text("a--b-c---d", "--"), (Pieces{"a", "b-c", "-d"}));
    EXPECT_EQ(split_trimmed_on_text("  a, b  ", ""), (Pieces{"a, b"}));
}

TEST(AccentFolding, FullLowerCaseVersusSearchFolding) {
    struct Case {
        std::string text;
        std::string accents;
        std::string search;
    };
    const Case cases[] = {
        {"ÉTÉ", "ete", "ete"},
        {"Ángel", "angel", "Ángel"},
        {"Ça Où Île Ôter Ünter", "ca ou ile oter unter", "ca ou ile oter unter"},
        // Only the common accents are folded: ã å ì ñ ò õ æ œ stay.
        {"ãåìñòõæœ", "ãåìñòõæœ", "ãåìñòõæœ"},
        {"ÀÁÂÄ àáâä ÈÉÊË ÒÓÔÖ", "aaaa aaaa eeee òooo", "aÁaa aaaa eeee ÒÓoo"},
        {"ÍÓÚ íóú", "iou iou", "ÍÓÚ íóú"},
        {"ΣΑΒ İ", "σαβ i\u0307", "ΣΑΒ İ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fold_accents(c.text), c.accents) << c.text;
        EXPECT_EQ(fold_search_text(c.text), c.search) << c.text;
    }
}

TEST(SiteSlug, MakesSlugsFromAddresses) {
    struct Case {
        std::string site;
        std::string slug;
    };
    const Case cases[] = {
        {"HTTPS://Mon Café/Été", "mon-cafe-ete"},
        {"https://http://x", "x"},
        {"Bücher", "b-cher"},
        {"--Été--", "ete"},
        {"  www.Boulangerie-Martin.fr/  ", "www-boulangerie-martin-fr"},
        {"shop.example/a//b", "shop-example-a-b"},
        {"ÀÁÂÃÄÅ ìíîï òóôö ù ú", "aaaaaa-iiii-oooo-u"},
        {"", ""},
        {"https://", ""},
        {"/.-", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(site_slug(c.site), c.slug) << c.site;
}

// The statistics' site keys keep the scheme, unlike site_slug, and make
// plain only the twenty common accents.
TEST(MakeSiteSlug, KeysASiteByItsWholeAddress) {
    const struct {
        const char* text;
        const char* slug;
    } cases[] = {
        {"  Café Église  ", "cafe-eglise"},
        {"WWW.Garage--Moreau.FR", "www-garage-moreau-fr"},
        {"L'Œuf", "l-uf"},
        {"---", ""},
        {"https://www.boulangerie-martin.fr", "https-www-boulangerie-martin-fr"},
        {"  Café Été — Lyon/  ", "cafe-ete-lyon"},
        {"--A__B--", "a-b"},
        {"ÀÂÁÄÃÅ ÎÏÍÌ ÔÒÓÖ Ù Ç ÊË", "aaaaaa-iiii-oooo-u-c-ee"},
        {"bûche brûlée", "b-che-br-lee"},
        {"über niño", "ber-ni-o"},
        {"", ""},
        {"日本", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(make_site_slug(c.text), c.slug) << c.text;
}

TEST(UserInitials, NamesThenEmailThenDefault) {
    struct Case {
        std::string first, last, email, initials;
    };
    const Case cases[] = {
        {"  élodie ", "", "", "É"},
        {"anna", "berg", "x@y.z", "AB"},
        {"", "berg", "x@y.z", "B"},
        {"straße", "ßmith", "", "SSS"},
        {" ", "\t", "  zoé@example.com", "Z"},
        {"", "", "", "PM"},
        {" ", "\u00A0", " ", "PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(user_initials(c.first, c.last, c.email), c.initials) << c.first;
}

TEST(NameInitials, FirstTwoWordsOfTheName) {
    struct Case {
        std::string name, email, initials;
    };
    const Case cases[] = {
        {"Claire Martin", "c@m.fr", "CM"},
        {"  jean\u00A0paul  sartre ", "", "JP"},  // no-break space separates words
        {"Zoé", "z@b.fr", "Z"},
        {"", "élodie@b.fr", "É"},
        {" \t ", "", "PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(name_initials(c.name, c.email), c.initials) << c.name;
}

TEST(DemoDomains, AreDistinctAndNeverInsideOneAnother) {
    for (const auto& row_a : DEMO_DOMAINS)
        for (std::string_view a : row_a)
            for (const auto& row_b : DEMO_DOMAINS)
                for (std::string_view b : row_b)
                    if (a.data() != b.data()) {
                        EXPECT_EQ(b.find(a), std::string_view::npos) << a << " in " << b;
                    }
}

TEST(DemoDomains, SwapBothWaysForEveryLanguage) {
    std::string french;
    for (const auto& row : DEMO_DOMAINS) french += "https://" + std::string(row[0]) + "/contact et " + std::string(row[0]) + " · ";
    for (size_t col = 1; col < DEMO_DOMAIN_LANGS.size(); ++col) {
        std::string_view lang = DEMO_DOMAIN_LANGS[col];
        std::string foreign = demo_domain_for_lang(lang, french);
        for (const auto& row : DEMO_DOMAINS) {
            EXPECT_EQ(foreign.find(row[0]), std::string::npos) << lang;
            EXPECT_NE(foreign.find(row[col]), std::string::npos) << lang;
        }
        EXPECT_EQ(demo_domain_to_french(foreign), french) << lang;
    }
    for (std::string_view other : {"fr", "en-GB", "EN", "", "zz"})
        EXPECT_EQ(demo_domain_for_lang(other, french), french) << other;
    EXPECT_EQ(demo_domain_to_french("rien à remplacer"), "rien à remplacer");
}

TEST(Unicode, DecodesTrimsAndMapsCase) {
    EXPECT_TRUE(is_valid_utf8("été 日本 \U0001F600"));
    for (std::string bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"})
        EXPECT_FALSE(is_valid_utf8(bad)) << bad;
    for (auto [text, count] : {std::pair<std::string_view, size_t>{"", 0}, {"abc", 3}, {"été", 3},
                               {"日本 \U0001F600", 4}, {"a\x80\xC3", 3}})
        EXPECT_EQ(code_point_count(text), count) << text;
    EXPECT_EQ(trim_white_space("\u3000\u00A0 a b\u2029\n"), "a b");
    EXPECT_EQ(trim_end_white_space(" a "), " a");
    EXPECT_EQ(to_lower_full("ÀÉÎ ABC Ωmega ДОМ"), "àéî abc ωmega дом");
    EXPECT_EQ(to_upper_full(U'é'), "É");
    EXPECT_EQ(to_upper_full(U'ß'), "SS");
    EXPECT_EQ(to_upper_full(U'ﬁ'), "FI");
    EXPECT_EQ(to_upper_full(U'7'), "7");
    EXPECT_TRUE(has_alphabetic("42 é"));
    EXPECT_TRUE(has_alphabetic("日"));
    EXPECT_FALSE(has_alphabetic("12:30 42 % — ·"));
}

// A text from outside loses the controls that would reorder it, every one
// of them and nothing else; inside a sentence it is isolated as well.
TEST(Unicode, BidirectionalControlsOfOutsideTexts) {
    const struct {
        const char* text;
        const char* alone;
    } cases[] = {
        {"\u202Egnp.exe", "gnp.exe"},
        {"a\u202Ab\u202Bc\u202Cd\u202De\u202Ff", "abcde\u202Ff"},
        {"\u2066x\u2067y\u2068z\u2069", "xyz"},
        {"שלום \u200Fmarque\u200E", "שלום \u200Fmarque\u200E"},  // the marks only weigh, they stay
        {"a\xE2\x80", "a\xE2\x80"},                                // broken bytes are left as they are
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(without_bidi_controls(c.text), c.alone) << c.text;
        EXPECT_EQ(bidi_isolated(c.text), "\u2068" + std::string(c.alone) + "\u2069") << c.text;
    }
}

}  // namespace
}  // namespace pm
