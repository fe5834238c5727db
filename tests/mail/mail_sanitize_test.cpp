#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_sanitize.h"
#include "text/text.h"

namespace pm {
namespace {

// What a browser could act on in a sanitised page: a script, an event
// handler, a frame or form, an address it would load or follow by itself.
std::vector<std::string> dangers_in(const std::string& html) {
    const std::string lower = ascii_lowercase_copy(html);
    std::vector<std::string> found;
    for (const char* needle : {"<script", "javascript:", "vbscript:", "<iframe", "<object", "<embed", "<form",
                               "<meta", "<base", "<svg", "<input", "<button", "@import", "http://evil", "https://evil",
                               "//evil", "onerror", "onload", "onclick", "onmouseover", "data:text"})
        if (lower.find(needle) != std::string::npos) found.push_back(needle);
    return found;
}

TEST(MailSanitiser, HostileMailKeepsNothingABrowserWouldRunOrLoad) {
    const char* cases[] = {
        "<script>alert(1)</script>",
        "<SCRIPT type=text/javascript>var a = '</b>'; alert(1)</SCRIPT >",
        "<scr<script>x</script>ipt>alert(1)</script>",
        "</script><script src=https://evil.example/x.js></script>",
        "<img src=x onerror=alert(1)>",
        "<img src=\"https://pics.example/a.png\" ONERROR = \"alert(1)\">",
        "<img src='https://pics.example/a.png' onerror='alert(1)'>",
        "<img src=https://pics.example/a.png onerror=`alert(1)`>",
        "<img title=\"a > b\" onerror=\"alert(1)\" src=\"https://pics.example/a.png\">",
        "<a title='>' onclick='alert(1)' href=\"https://exemple.fr\">x</a>",
        "<svg/onload=alert(1)>",
        "<body/onload=alert(1)>",
        "<img/src=\"https://pics.example/a.png\"/onerror=alert(1)>",
        "<img src=\"https://pics.example/a.png\"onerror=\"alert(1)\">",
        "<a href=\"javascript:alert(1)\">x</a>",
        "<a href=\"JaVaScRiPt:alert(1)\">x</a>",
        "<a href=\" javascript:alert(1)\">x</a>",
        "<a href=\"java\tscript:alert(1)\">x</a>",
        "<a href=\"java&#x09;script:alert(1)\">x</a>",
        "<a href=\"&#106;avascript:alert(1)\">x</a>",
        "<a href=\"&#x6A;&#x61;vascript&colon;alert(1)\">x</a>",
        "<a href=\"vbscript:msgbox(1)\">x</a>",
        "<a href=\"VBScript:msgbox(1)\">x</a>",
        "<a href=\"data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==\">x</a>",
        "<a href=\"DATA:text/html,<script>alert(1)</script>\">x</a>",
        "<a xlink:href=\"javascript:alert(1)\">x</a>",
        "<meta http-equiv=\"refresh\" content=\"0;url=https://evil.example/\">",
        "<META HTTP-EQUIV=refresh CONTENT='0;URL=https://evil.example/'>",
        "<base href=\"https://evil.example/\"><a href=\"x\">x</a>",
        "<div style=\"background:url(https://evil.example/p.png)\">x</div>",
        "<div style=\"background:URL( 'https://evil.example/p.png' )\">x</div>",
        "<div style=\"background:u\\72l(https://evil.example/p.png)\">x</div>",
        "<div style=\"background-image:image-set('https://evil.example/p.png' 1x)\">x</div>",
        "<style>@import url(https://evil.example/a.css); p{color:red}</style>",
        "<style>@import 'https://evil.example/a.css';</style>",
        "<style>@im@import x;port 'https://evil.example/a.css';</style>",
        "<style>p{background:url(\"https://evil.example/a.png\")}</style>",
        "<style>body{x:1}</style ><script>alert(1)</script>",
        "<form action=\"https://evil.example/\"><input name=p><button>OK</button></form>",
        "<iframe src=\"https://evil.example/\"></iframe>",
        "<IFRAME SRCDOC=\"<script>alert(1)</script>\">",
        "<object data=\"https://evil.example/x.swf\"></object><embed src=\"https://evil.example/x.swf\">",
        "<link rel=stylesheet href=\"https://evil.example/a.css\">",
        "<!--><script>alert(1)</script>-->",
        "<!-- <img src=x onerror=alert(1)> -->",
        "<a href=\"https://exemple.fr\" target=\"_blank\" ping=\"https://evil.example/p\">x</a>",
        "<img srcset=\"https://evil.example/a.png 2x\" src=\"https://pics.example/a.png\">",
        "<<script>script>alert(1)<</script>/script>",
        "<img src=\"https://pics.example/a.png\" onerror=\"alert(1)\"",
        "<noscript><p title=\"</noscript><img src=x onerror=alert(1)>\"></noscript>",
        "<svg><style><img src=x onerror=alert(1)></style></svg>",
        "<math><mi xlink:href=\"javascript:alert(1)\">x</mi></math>",
        "<a href=\"https://exemple.fr\" style=\"behavior:url(https://evil.example/x.htc)\">x</a>",
    };
    for (const char* html : cases) {
        const SanitizedMail mail = sanitize_mail_html(html);
        EXPECT_EQ(dangers_in(mail.html), std::vector<std::string>{}) << html << "\n  became: " << mail.html;
        for (const std::string& url : mail.image_urls) EXPECT_EQ(url.find("evil"), std::string::npos) << html;
        EXPECT_TRUE(mail.font_css_urls.empty()) << html;
    }
}

TEST(MailSanitiser, KeepsTheLayoutAndTextOfAnOrdinaryMail) {
    struct Case {
        std::string html;
        std::string kept;
    };
    const Case cases[] = {
        {"<p>Bonjour <b>Anne</b>,</p>", "<p>Bonjour <b>Anne</b>,</p>"},
        // Elements keep the case they were written in.
        {"<TABLE WIDTH=600 cellpadding='4'><tr><td ALIGN=center>x</td></tr></TABLE>",
         "<TABLE width=\"600\" cellpadding=\"4\"><tr><td align=\"center\">x</td></tr></TABLE>"},
        {"<Div><P>x</p><BR/></dIV>", "<Div><P>x</p><BR></dIV>"},
        {"<STYLE>p { color: red }</Style>", "<STYLE>p { color: red }</Style>"},
        {"<td nowrap>x</td>", "<td nowrap>x</td>"},
        {"<p style=\"color: #333; font-size: 14px\">x</p>", "<p style=\"color: #333; font-size: 14px\">x</p>"},
        {"<p title=\"a &amp; b &quot;c&quot;\">x</p>", "<p title=\"a &amp; b &quot;c&quot;\">x</p>"},
        {"1 < 2 &amp; 3 > 2", "1 &lt; 2 &amp; 3 > 2"},
        {"<a href=\"https://exemple.fr/a?b=1&amp;c=2\" target=\"_blank\" rel=\"noopener\">x</a>",
         "<a href=\"https://exemple.fr/a?b=1&amp;c=2\">x</a>"},
        {"<a href=\"mailto:contact@exemple.fr\">x</a>", "<a href=\"mailto:contact@exemple.fr\">x</a>"},
        {"<a href=\"#haut\">x</a>", "<a href=\"#\">x</a>"},
        {"<a href=\"file:///etc/passwd\">x</a>", "<a href=\"#\">x</a>"},
        {"<a xlink:href=\"https://exemple.fr/\">x</a>", "<a href=\"https://exemple.fr/\">x</a>"},
        {"<p>a</p><script>x</script><p>b</p>", "<p>a</p><p>b</p>"},
        {"<form><p>dans un formulaire</p></form>", "<p>dans un formulaire</p>"},
        // A player or an embedded object goes; the text it stands in for,
        // and what follows it, stay.
        {"<video src=\"https://exemple.fr/v.mp4\"><source src=\"v.webm\"><p>Voir la <b>vidéo</b></p></video>",
         "<p>Voir la <b>vidéo</b></p>"},
        {"<audio controls><track src=\"t.vtt\">Écouter</audio>", "Écouter"},
        {"<embed src=\"https://exemple.fr/plan.swf\"><p>suite</p>", "<p>suite</p>"},
        {"<object data=\"https://exemple.fr/plan.swf\"><param name=\"movie\" value=\"plan.swf\"><p>Voir le "
         "<b>plan</b></p></object><p>suite</p>",
         "<p>Voir le <b>plan</b></p><p>suite</p>"},
        {"<applet code=\"Plan.class\"><p>repli</p></applet>", "<p>repli</p>"},
        // A drawing or formula goes with what it holds; one never closed
        // loses its tag only, and the rest of the e-mail stays.
        {"<p>a</p><svg width=\"4\"><circle r=\"2\"/></svg><p>b</p>", "<p>a</p><p>b</p>"},
        {"<p>a</p><svg width=\"4\"><circle r=\"2\"/><p>suite</p>", "<p>a</p><p>suite</p>"},
        {"<math><mi>x</mi><p>suite</p>", "x<p>suite</p>"},
        {"<style>p { color: red }</style>", "<style>p { color: red }</style>"},
        {"<!DOCTYPE html><html><head><title>Lettre</title></head><body>x</body></html>",
         "<html><head></head><body>x</body></html>"},
    };
    for (const Case& c : cases) EXPECT_EQ(sanitize_mail_html(c.html).html, c.kept) << c.html;
}

TEST(MailSanitiser, CollectsPicturesAndWebFontsForInlining) {
    const SanitizedMail mail = sanitize_mail_html(
        "<img src=\"https://pics.example/a.png\"><img src=\"http://pics.example/b.png\">"
        "<td background=\"https://pics.example/a.png\">x</td>"
        "<img src=\"https://service.example/track_email.php?id=4\">"
        "<td background=\"https://service.example/track_email.php?id=4\">y</td>"
        "<img src=\"data:image/png;base64,iVBORw0KGgo=\">"
        "<img src=\" DATA:image/svg+xml,%3Csvg%3E\">"
        "<img src=\"data:text/html;base64,PHA+\">"
        "<img src=\"cid:part1\">"
        "<link rel=stylesheet href=\"https://fonts.googleapis.com/css2?family=Inter\">");
    // The e-mail's own pictures are collected as the others are, never
    // written as they came: the page checks them first.
    EXPECT_EQ(mail.html,
              "<img src=\"pmimg:0\"><img src=\"pmimg:1\"><td background=\"pmimg:0\">x</td><td>y</td>"
              "<img src=\"pmimg:2\"><img src=\"pmimg:3\"><!--pmfont:0-->");
    EXPECT_EQ(mail.image_urls, (std::vector<std::string>{"https://pics.example/a.png", "https://pics.example/b.png",
                                                         "data:image/png;base64,iVBORw0KGgo=",
                                                         "DATA:image/svg+xml,%3Csvg%3E"}));
    EXPECT_EQ(mail.font_css_urls, std::vector<std::string>{"https://fonts.googleapis.com/css2?family=Inter"});
}

TEST(MailSanitiser, StopsCollectingAtTheLimits) {
    std::string html;
    for (std::size_t i = 0; i <= MAIL_IMAGE_LIMIT; ++i) html += "<img src=\"https://pics.example/" + std::to_string(i) + ".png\">";
    html += "<img src=\"https://pics.example/0.png\">";
    for (int i = 0; i < 5; ++i) html += "<link href=\"https://fonts.googleapis.com/css?family=F" + std::to_string(i) + "\">";
    const SanitizedMail mail = sanitize_mail_html(html);
    EXPECT_EQ(mail.image_urls.size(), MAIL_IMAGE_LIMIT);
    EXPECT_EQ(mail.font_css_urls.size(), MAIL_FONT_SHEET_LIMIT);
    // Past the limit nothing more is inlined, not even an address already
    // collected.
    EXPECT_TRUE(mail.html.ends_with("<img src=\"about:invalid\"><img src=\"about:invalid\"><!--pmfont:0--><!--pmfont:1-->"
                                    "<!--pmfont:2--><!--pmfont:3-->"));
}

TEST(MailSanitiser, AMailCannotForgeItsOwnPlaceholders) {
    const SanitizedMail mail = sanitize_mail_html("<!--pmfont:0--><img src=\"pmimg:0\"><p>x</p>");
    EXPECT_EQ(mail.html, "<p>x</p>");
}

TEST(MailCss, KeepsStylingAndDropsWhatLoads) {
    struct Case {
        std::string css;
        std::string kept;
    };
    const Case cases[] = {
        {"color: red; font-weight: bold", "color: red; font-weight: bold"},
        {"background: url(https://evil.example/a.png) red", "background: none red"},
        {"background: url(\"https://evil.example/a).png\") red", "background: none red"},
        {"@import url(a.css); p { color: red }", " p { color: red }"},
        {"@IMPORT 'a.css'", ""},
        {"@im@import x;port 'https://evil.example/a.css';", ""},
        {"ur@import x;l(https://evil.example/a.png)", "none"},
        {"uurl(x)rl(y)", "unonerl(y)"},
        // A comment opening never stays: the page's own comments could not
        // be told from it.
        {"<!--pmfont:0--><img src=x onerror=alert(1)>", " pmfont:0--><img src=x onerror=alert(1)>"},
        {"<!<!----p{}", "<! --p{}"},
        {"<!@import x;--p{}", " p{}"},
        {"background: u\\rl(a.png)", ""},
        {"width: expression(alert(1))", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sanitize_mail_css(c.css), c.kept) << c.css;
}

// Found by fuzzing: nested rules and many addresses took minutes when the
// cleaning searched the rest of the text at every step and repeated itself.
TEST(MailCss, OnePassOverHostileNesting) {
    const std::size_t n = 400'000;
    std::string nested;
    for (std::size_t i = 0; i < n; ++i) nested += "@im";
    nested += "@import;";
    for (std::size_t i = 0; i < n; ++i) nested += "port;";
    std::string addresses;
    for (std::size_t i = 0; i < n; ++i) addresses += "a{b:url(x)}";
    for (const std::string& css : {nested, addresses}) {
        const std::string cleaned = sanitize_mail_css(css);
        EXPECT_EQ(cleaned.find("@import"), std::string::npos);
        EXPECT_EQ(cleaned.find("url("), std::string::npos);
        EXPECT_EQ(sanitize_mail_css(cleaned), cleaned) << "a second cleaning finds nothing more";
        const SanitizedMail mail = sanitize_mail_html("<style>" + css + "</style>");
        EXPECT_EQ(mail.html, "<style>" + cleaned + "</style>");
    }
}

}  // namespace
}  // namespace pm
