#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "richtext/richtext_html.h"
#include "richtext/richtext_lines.h"
#include "test_support.h"

namespace pm {
namespace {

const std::string NBSP = "\u00A0";

struct Conversion {
    std::string html;
    std::string plain;
    std::string styled;
};

// A line break between two tags: kept between two tags within the running
// line, whose words it keeps apart; dropped beside any other tag.
TEST(HtmlToRichText, BreaksBetweenTagsStayOnlyWithinTheLine) {
    const struct {
        const char* html;
        const char* plain;
    } cases[] = {
        {"<b>a</b><br><b>c</b>", "a\nc"},
        {"<b>a</b> <BR /> <i>c</i>", "a\nc"},
        {"<span>a</span><br><br><span>c</span>", "a\n\nc"},
        {"<a href='https://x.fr'>a</a><br/><b>c</b>", "a\nc"},
        {"<p>a</p><br><p>c</p>", "a\n\nc"},
        {"<b>a</b><br><p>c</p>", "a\nc"},
        {"<p>a</p><br><b>c</b>", "a\n\nc"},
        {"<div>a</div><br><div>c</div>", "a\nc"},
        {"<p>a</p><br><br><br><p>c</p>", "a\n\nc"},
        {"<li>a</li><br><li>c</li>", "\u2022  a\n\u2022  c"},
        {"<b>a</b><br><br><p>c</p>", "a\nc"},
        {"a<br><b>c</b>", "a\nc"},
        {"<h3>a</h3><br><b>c</b>", "a\nc"},
        {"<table><tr><td>a</td><br><td>c</td></tr></table>", "a  c"},
        {"<img src=x><br><b>c</b>", "c"},
    };
    for (const auto& c : cases) EXPECT_EQ(html_to_rich_text(c.html, false).plain_text, c.plain) << c.html;
}

TEST(HtmlToRichText, ConvertsTextStylesAndStructure) {
    const Conversion cases[] = {
        {"Bonjour", "Bonjour", "Bonjour"},
        {"a\r\nb", "a\nb", "a<br>b"},
        {"<p>Un</p><p>Deux</p>", "Un\n\nDeux", "Un<br>" + NBSP + "<br>Deux"},
        {"<b>gras <i>et italique</i></b> fin", "gras et italique fin", "<b>gras</b> <b><i>et italique</i></b> fin"},
        {"<span style='color: Red; font-weight: 700'>x</span>", "x", "<font color=\"#dc2626\"><b>x</b></font>"},
        {"<font color=blue style='color:#0f0'>x</font>", "x", "<font color=\"#0f0\">x</font>"},
        {"<a href='https://exemple.fr' style='color:#1e3a8a'>lien</a> <font color=#1e3a8a><a href='https://exemple.fr'>x</a></font>",
         "lien x",
         "<a href=\"https://exemple.fr\"><font color=\"#1e3a8a\">lien</font></a> "
         "<a href=\"https://exemple.fr\"><font color=\"#1e3a8a\">x</font></a>"},
        {"</b>a", "a", "a"},
        {"<b>x</i>y</b>z", "xyz", "<b>xy</b>z"},
        {"<u><s>x</s></u>", "x", "<u><s>x</s></u>"},
        {"<ol><li>a</li><li>b<ul><li>c</li></ul></li></ol>", "1. a\n2. b\n\u2022  c",
         "1. a<br>2. b<br>" + NBSP + NBSP + NBSP + NBSP + "\u2022 " + NBSP + "c"},
        {"<li>x</li>", "\u2022  x", "\u2022 " + NBSP + "x"},
        {"<table><tr><td>A</td><td>B</td></tr></table>", "A  B", "A " + NBSP + "B"},
        {"<script>alert(1)</script>ok", "ok", "ok"},
        {"<style>p{}</style>", "", ""},
        {"<script/>ok", "ok", "ok"},
        {"<script>a<b>c</b></script>d", "d", "d"},
        {"<pre><b>x</b></pre>", "<b>x</b>", "&lt;b&gt;x&lt;/b&gt;"},
        {"<code>a<br>b</code>", "a\nb", "a<br>b"},
        {"x < y", "x < y", "x &lt; y"},
        {"a <b", "a <b", "a &lt;b"},
        {"1 <2 et 3> 0", "1 <2 et 3> 0", "1 &lt;2 et 3&gt; 0"},
        {"<p>x</p><b y", "x\n\n<b y", "x<br>" + NBSP + "<br>&lt;b y"},
        {"<!-- note -->Texte", "Texte", "Texte"},
        {"<!-->Texte", "Texte", "Texte"},
        {"<!-- Texte", "<!-- Texte", "&lt;!-- Texte"},
        {"<a href='javascript:alert(1)'>lien</a>", "lien", "lien"},
        {"<a href=\"https://exemple.fr/a b\">lien</a>", "lien", "<a href=\"https://exemple.fr/a%20b\">lien</a>"},
        {"<a href='https://x.fr/\"onclick=\"y'>l</a>", "l", "<a href=\"https://x.fr/&quot;onclick=&quot;y\">l</a>"},
        {"<u><a href='https://x.fr'>l</a></u>", "l", "<a href=\"https://x.fr\">l</a>"},
        {"[ACTION:Success:Site ajouté]", "\u2705 Site ajouté", "<font color=\"#047857\"><b>\u2705 Site ajouté</b></font>"},
        {"[ACTION:warn:<img src=x>]", "\u26A0\uFE0F <img src=x>",
         "<font color=\"#b45309\"><b>\u26A0\uFE0F &lt;img src=x&gt;</b></font>"},
        {"[Action:ok:x]", "[Action:ok:x]", "[Action:ok:x]"},
        {"<p>a</p>\n<br>\n<p>b</p>", "a\n\nb", "a<br>" + NBSP + "<br>b"},
        {"&lt;b&gt;", "<b>", "&lt;b&gt;"},
        {"<p>&lt;script&gt;</p>", "<script>", "&lt;script&gt;"},
        {"<hr>", "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500",
         "<font color=\"#adb5bd\">\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
         "\u2500\u2500</font>"},
        {"<h2>Titre</h2>suite", "Titre\nsuite", "<b>Titre</b><br>suite"},
        {"<img src=x onerror=alert(1)>", "", ""},
        {"a\uE541b", "a\uE541b", "ab"},
        {"<div>  1. Total</div>", "1. Total", "1. Total"},
    };
    for (const Conversion& c : cases) {
        const RenderedRichText r = html_to_rich_text(c.html, false);
        EXPECT_EQ(r.plain_text, c.plain) << c.html;
        EXPECT_EQ(r.styled_text, c.styled) << c.html;
    }
}

// As many lines copied as shown: every line feed of the plain text is a
// line break of the styled one.
TEST(HtmlToRichText, TheTextCopiedHasTheLinesShown) {
    const struct {
        const char* html;
        const char* plain;
    } cases[] = {
        {"<p>x</p>a <b\nc\nd", "x\n\na <b\nc\nd"},
        {"a <b\nc", "a <b\nc"},
        {"<code>x <i\nj> y</code>", "x <i\nj> y"},
        {"<pre>1 <span\n2></pre>", "1 <span\n2>"},
        // A tag never closed is text, even inside a script.
        {"<script>a <b\nc", "<b\nc"},
    };
    for (const auto& c : cases) {
        for (const bool blank_lines : {false, true}) {
            const RenderedRichText r = html_to_rich_text(c.html, blank_lines);
            std::size_t breaks = 0;
            for (std::size_t at = r.styled_text.find("<br>"); at != std::string::npos; at = r.styled_text.find("<br>", at + 1))
                ++breaks;
            EXPECT_EQ(static_cast<std::size_t>(std::count(r.plain_text.begin(), r.plain_text.end(), '\n')), breaks)
                << c.html << " -> " << r.styled_text;
            EXPECT_EQ(r.styled_text.find('\n'), std::string::npos) << c.html;
            if (!blank_lines) EXPECT_EQ(r.plain_text, c.plain) << c.html;
        }
    }
    for (const auto& c : cases) {
        for (const ProseSection& section : html_to_prose_sections(c.html).sections)
            EXPECT_EQ(section.styled_text.find('\n'), std::string::npos) << c.html;
    }
}

TEST(HtmlToRichText, KeepsBlankLinesOnlyWhenAsked) {
    const std::string html = "<span>Ligne 1\n\nLigne 2</span>";
    EXPECT_EQ(html_to_rich_text(html, true).plain_text, "Ligne 1\n\nLigne 2");
    EXPECT_EQ(html_to_rich_text(html, false).plain_text, "Ligne 1\nLigne 2");
}

TEST(HtmlToRichText, CollectsAcceptedPicturesOnceEachAndAtMostSix) {
    std::string html = "<img src='https://a.fr/0.png'><img src=\"https://a.fr/0.png\">";
    html += "<img src='data:image/png;base64,AA'><img src='https://t.fr/s.php'><img>";
    for (int i = 1; i <= 7; ++i) html += "<img src='https://a.fr/" + std::to_string(i) + ".png'/>";
    const std::vector<std::string> expected = {"https://a.fr/0.png", "https://a.fr/1.png", "https://a.fr/2.png",
                                               "https://a.fr/3.png", "https://a.fr/4.png", "https://a.fr/5.png"};
    EXPECT_EQ(html_to_rich_text(html, false).image_urls, expected);
}

TEST(HtmlToRichText, StaysLinearOnHostileInput) {
    // Each of these would take quadratic time with a naive walk.
    const size_t n = 200000;
    std::string comments;
    std::string closes = "x";
    std::string opens;
    std::string blanks = "x";
    for (size_t i = 0; i < n; ++i) {
        comments += "<!--";
        opens += "<b>";
        closes += "</i>";
        blanks += i % 2 ? "<b> </b>" : "<i> </i>";
    }
    for (const std::string& html : {comments, opens + closes, std::string(n, '<') + ">", blanks,
                                    std::string(n, '&') + ";", opens + std::string(n, 'x')}) {
        const auto start = std::chrono::steady_clock::now();
        const RenderedRichText r = html_to_rich_text(html, true);
        const auto spent = std::chrono::steady_clock::now() - start;
        EXPECT_LT(spent, std::chrono::seconds(2) * test::TIME_BOUND_FACTOR) << html.substr(0, 20);
        EXPECT_LE(r.plain_text.size(), html.size() * 2);
    }
}

TEST(RichTextLines, CleansLinesAndEscapesMarkup) {
    RichTextBuilder b;
    const TextStyle plain;
    push_styled_text(b, plain, "a");
    break_line(b);
    push_styled_text(b, plain, "  ");
    break_line(b);
    break_line(b);
    push_styled_text(b, plain, "b");
    break_line(b);
    break_line(b);
    const RenderedRichText r = render_lines(b);
    EXPECT_EQ(r.plain_text, "a\n\nb");
    EXPECT_EQ(r.styled_text, "a<br>" + NBSP + "<br>b");

    RichTextBuilder empty;
    push_styled_text(empty, plain, " ");
    finish_line(empty);
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(render_lines(empty).styled_text, "");

    RichTextBuilder runs;
    TextStyle red;
    red.color = "#f00";
    push_styled_text(runs, plain, "x");
    push_styled_text(runs, plain, "y");
    push_styled_text(runs, red, "z");
    ASSERT_EQ(runs.current.size(), 2u);
    EXPECT_EQ(runs.current[0].text, "xy");

    StyledRun blank{TextStyle{.bold = true}, "  "};
    EXPECT_EQ(run_to_markup(blank), " " + NBSP);
    StyledRun all{TextStyle{.color = "#dc2626", .bold = true, .italic = true}, " Prix "};
    EXPECT_EQ(run_to_markup(all), " <font color=\"#dc2626\"><b><i>Prix</i></b></font> ");
    EXPECT_EQ(escape_markup("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
}

}  // namespace
}  // namespace pm
