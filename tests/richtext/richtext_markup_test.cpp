#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "richtext/richtext_markup.h"
#include "test_support.h"
#include "text/unicode.h"

namespace pm {
namespace {

// One block written as "kind|field|field": the fields its kind uses.
std::string describe(const MarkupBlock& b) {
    switch (b.kind) {
        case MarkupKind::text: return "text|" + b.plain_text;
        case MarkupKind::h: return "h|" + b.plain_text;
        case MarkupKind::li: return "li|" + b.plain_text;
        case MarkupKind::code: return "code|" + b.plain_text;
        case MarkupKind::row: return "row|" + b.plain_text;
        case MarkupKind::bar:
            return "bar|" + b.label + "|" + std::to_string(b.percent) + "|" + b.color +
                   (b.value.empty() ? "" : "|" + b.value);
        case MarkupKind::action: return "action|" + b.label + "|" + b.url;
        case MarkupKind::note: return "note|" + b.text + "|" + b.level;
        case MarkupKind::prefill:
            return "prefill|" + b.key + "|" + b.label + "|" + b.text + (b.add ? "|add" : "") +
                   (b.count != 0 ? "|#" + std::to_string(b.count) : "");
    }
    return "";
}

std::vector<std::string> blocks_of(const std::string& text, MarkupProse prose = MarkupProse::html) {
    std::vector<std::string> out;
    for (const MarkupBlock& b : parse_assistant_markup(text, prose).blocks) out.push_back(describe(b));
    return out;
}

// A message and its blocks as describe() writes them.
using V = std::vector<std::string>;
struct Case {
    std::string text;
    V blocks;
};

TEST(AssistantMarkup, CutsMessagesIntoBlocks) {
    const Case cases[] = {
        {"", {}},
        {"<p>Bonjour</p>", {"text|Bonjour"}},
        {" <br> ", {}},
        {"[BAR:Google:150:GREEN]", {"bar|Google|100|green"}},
        {"[bar:Bing:12345678901]", {"bar|Bing|0|"}},
        {"[BAR:Bing:40:]", {"bar|Bing|40|"}},
        {"[BAR:<b>Vitesse</b> &amp; co:70:orange]", {"bar|Vitesse & co|70|orange"}},
        {"[BAR:Images:7.5]", {"text|[BAR:Images:7.5]"}},
        {"Avant [BAR:x:5] après", {"text|Avant", "bar|x|5|", "text|après"}},
        {"[ACTION:info:Voir:le détail]", {"note|Voir|info"}},
        {"[ACTION:warning:Attention au délai]", {"note|Attention au délai|warning"}},
        {"[ACTION:ok:Fait]", {"note|Fait|success"}},
        {"[ACTION:erreur:Échec]", {"note|Échec|danger"}},
        {"[ACTION:autre:Texte]", {"note|Texte|info"}},
        {"[ACTION:warning:]", {}},
        {"[action:link:Ouvrir:https://exemple.fr/a b]", {"action|Ouvrir|https://exemple.fr/a%20b"}},
        // A message's link marker is a button only for an address written
        // with "http://" or "https://"; its kind and target change nothing
        // else, and an address the link rules refuse stays as written.
        {"[ACTION:link:Écrire:mailto:a@b.fr]", {"note|Écrire|info"}},
        {"[ACTION:link:Site:HTTPS://exemple.fr]", {"note|Site|info"}},
        {"[ACTION:link:Piège:javascript:alert(1)]", {"note|Piège|info"}},
        {"[ACTION:link:Suivi:https://t.fr/track_email.php]", {"action|Suivi|https://t.fr/track_email.php"}},
        {"[ACTION:link::https://exemple.fr]", {"note|:https://exemple.fr|info"}},
        {"[ACTION:link:Avis:https://www.pivomark.fr/avis-utilisateurs]",
         {"action|Avis|https://www.pivomark.fr/avis-utilisateurs"}},
        {"[ACTION:maj:Mettre à jour:https://exemple.fr/]", {"action|Mettre à jour|https://exemple.fr/"}},
        {"[ACTION:link:Logiciel:https://www.pivomark.fr/logiciel.html/]",
         {"action|Logiciel|https://www.pivomark.fr/logiciel.html/"}},
        {"[ACTION:link:Logiciel:logiciel.html?x=1]", {"note|Logiciel|info"}},
        {"[PREFILL:titre:Mon titre]\n[ACTION:applyall:Tout appliquer:#applyall]",
         {"prefill|titre|Titre SEO|Mon titre", "note|Tout appliquer|info"}},
        {"[PREFILL:titre:T]\n[ACTION:link:Mise à jour:https://www.pivomark.fr/logiciel.html?action=majmanuel]",
         {"prefill|titre|Titre SEO|T", "action|Mise à jour|https://www.pivomark.fr/logiciel.html?action=majmanuel"}},
        {"[PREFILL_ADD:keywords:pain, viennoiserie]", {"prefill|keywords|Mots-clés à ajouter|pain, viennoiserie|add"}},
        {"[PREFILL:sites_keywords:pain]", {"prefill|sites_keywords|Mots-clés|pain"}},
        {"[PREFILL:titre:Top:10]", {"prefill|titre|Titre SEO|Top|#10"}},
        {"[PREFILL_ADD:keywords:pain:2]", {"prefill|keywords|Mots-clés à ajouter|pain|add|#2"}},
        {"[PREFILL:titre:Top:99999999999]", {"prefill|titre|Titre SEO|Top"}},
        {"[PREFILL:description:a:b]", {"prefill|description|Description|a:b"}},
        {"[PREFILL:Titre:x]", {"prefill|Titre|Titre|x"}},
        {"[PREFILL:url:&amp;]", {"prefill|url|URL du site|&"}},
        {"[PREFILL:url: <br> ]", {}},
        // A message draws no chart, whole or short, nor an intent: the
        // marker goes with one line break on either side, and the text
        // around it is one text.
        {"Un<br>[CHART:bar:Titre]<br>Deux", {"text|UnDeux"}},
        {"Un<br><br>[INTENT:seo]<br/><br>Deux", {"text|Un\n\nDeux"}},
        {"Bonjour [INTENT:seo] suite", {"text|Bonjour  suite"}},
        {"Fin [INTENT:seo]", {"text|Fin"}},
        {"[CHART:bar:Visites:Lun,Mar,Mer:4,2.5]", {}},
        {"Avant [chart:bar:Parts:a,b:0.5,x] après", {"text|Avant  après"}},
        {"[INTENT:a][BAR:x:1][CHART:b]", {"bar|x|1|"}},
        {"[BAR:unclosed:5", {"text|[BAR:unclosed:5"}},
        {"<p>a</p>[BAR:x:1]<img src='https://exemple.fr/i.png'>", {"text|a", "bar|x|1|"}},
    };
    for (const Case& c : cases) EXPECT_EQ(blocks_of(c.text), c.blocks) << c.text;
}

// The assistant's answers are read more fully than support messages: a BAR
// keeps its value past 100, a chart's bars show their own values, an ACTION
// names any target, and links to web addresses, paths and the telephone are
// buttons, others leave their text.
TEST(AssistantMarkup, TheAssistantsAnswersAreReadInFull) {
    const Case cases[] = {
        // A caption or a value keeps its tags as written; references are
        // read and blanks at either end go.
        {"[BAR:<b>Vitesse</b> &amp; co:70:orange]", {"bar|<b>Vitesse</b> & co|70|orange|70%"}},
        {"[ACTION:link: <i>Voir</i> :https://a.fr/?a=1&amp;b=2 ]", {"action|<i>Voir</i>|https://a.fr/?a=1&amp;b=2"}},
        {"[PREFILL:titre: <b>T</b> &amp; co ]", {"prefill|titre|Titre SEO|<b>T</b> & co"}},
        {"[PREFILL:titre: ]", {"prefill|titre|Titre SEO|"}},
        {"[PREFILL:titre:Corvel &middot; Lyon &ndash; pain]", {"prefill|titre|Titre SEO|Corvel &middot; Lyon \u2013 pain"}},
        {"[BAR:Google:150:GREEN]", {"bar|Google|150|GREEN|150%"}},
        {"[BAR:Images:70:warning]", {"bar|Images|70|warning|70%"}},
        {"[bar:Bing:12345678901]", {"bar|Bing|2147483647||2147483647%"}},
        {"[CHART:bar:Visites:Lun,Mar,Mer:4,2.5]",
         {"h|Visites", "bar|Lun|100||4", "bar|Mar|63||2.5", "bar|Mer|0||0"}},
        {"[CHART:bar:Parts:a,b:0.5,x]", {"h|Parts", "bar|a|50||0.5", "bar|b|0||0"}},
        {"[CHART:bar: :a:1]", {"h|", "bar|a|100||1"}},
        // A title or a caption is trimmed before its references are read, a
        // proposed value after: a "&nbsp;" at an end leaves its blank only
        // in the first.
        {"[CHART:bar:&nbsp;Visites&nbsp;:Lun:4][BAR:&nbsp;Images:70][ACTION:link:Voir&nbsp;:/tarifs]"
         "[PREFILL:titre:&nbsp;T&nbsp;]",
         {"h| Visites ", "bar|Lun|100||4", "bar| Images|70||70%", "action|Voir |/tarifs",
          "prefill|titre|Titre SEO|T"}},
        // The title's references are read and its tags kept; the labels
        // stay as written.
        {"[CHART:bar: <b>Vues</b> &amp;  clics :A&amp;B, <i>C</i> :1,2]",
         {"h|<b>Vues</b> &  clics", "bar|A&amp;B|50||1", "bar|<i>C</i>|100||2"}},
        // Brackets that are no marker of an answer stay in its text.
        {"Voir [CHART:bar:Visites:Lun] ici", {"text|Voir [CHART:bar:Visites:Lun] ici"}},
        {"Prix [INTENT:tarifs]", {"text|Prix [INTENT:tarifs]"}},
        {"[ACTION:warning:Attention au délai]", {"text|[ACTION:warning:Attention au délai]"}},
        {"[ACTION:lien 2:Tarifs:/tarifs]", {"action|Tarifs|/tarifs"}},
        {"[ACTION:link:Appeler:tel:+33185000000]", {"action|Appeler|tel:+33185000000"}},
        {"[ACTION:link:Tarifs:/tarifs]", {"action|Tarifs|/tarifs"}},
        {"[ACTION:link:Piège:javascript:alert(1)]", {"action|Piège|javascript:alert(1)"}},
        {"[ACTION:maj:Mettre à jour:https://exemple.fr]", {}},
        {"[ACTION:link:Logiciel:https://www.pivomark.fr/logiciel.html/]", {}},
        // The software page is the bare file name, or the brand's whole
        // address, scheme and host included, before it.
        {"[ACTION:link:L:/logiciel.html/][ACTION:link:L:HTTP://WWW.PIVOMARK.FR/LOGICIEL.HTML]", {}},
        {"[ACTION:link:L:www.pivomark.fr/logiciel.html][ACTION:link:M:pivomark.fr/logiciel.html]"
         "[ACTION:link:N:https://logiciel.html]",
         {"action|L|www.pivomark.fr/logiciel.html", "action|M|pivomark.fr/logiciel.html",
          "action|N|https://logiciel.html"}},
        {"[ACTION:link:Avis:https://www.pivomark.fr/avis-utilisateurs]",
         {"action|\u2B50 Voir les avis clients|https://www.pivomark.fr/avis-utilisateurs"}},
        {"[ACTION:applyall:Tout appliquer:#applyall]", {}},
        {"[PREFILL:titre:Mon titre]\n[ACTION:applyall:Tout appliquer:#applyall]",
         {"prefill|titre|Titre SEO|Mon titre", "action|Tout appliquer|#applyall"}},
        // An "applyall" button leads where its target says, under the same
        // rules as any other.
        {"[PREFILL:titre:T]\n[ACTION:applyall:Voir:/tarifs][ACTION:APPLYALL:Avis:/avis-utilisateurs]"
         "[ACTION:applyall:Tout:https://www.pivomark.fr/logiciel.html?action=majmanuel]",
         {"prefill|titre|Titre SEO|T", "action|Voir|/tarifs", "action|\u2B50 Voir les avis clients|/avis-utilisateurs"}},
        {"[ACTION:link:Mise à jour:https://www.pivomark.fr/logiciel.html?action=majmanuel]",
         {"action|Mise à jour|https://www.pivomark.fr/logiciel.html?action=majmanuel"}},
        {"[PREFILL:titre:T]\n[ACTION:link:Mise à jour:https://www.pivomark.fr/Logiciel.html?action=majmanuel]",
         {"prefill|titre|Titre SEO|T"}},
        {"[PREFILL:titre:T]\n[ACTION:link:Mise à jour:https://www.pivomark.fr/logiciel.html?action=mettreajourunreferencement&id=4]",
         {"prefill|titre|Titre SEO|T"}},
        {"[PREFILL:titre:T]\n[ACTION:link:Tarifs:https://www.pivomark.fr/logiciel.html?action=tarifs]",
         {"prefill|titre|Titre SEO|T", "action|Tarifs|https://www.pivomark.fr/logiciel.html?action=tarifs"}},
        {"<p>Voir <a href=\"https://exemple.fr/a\">la page</a> ici</p>",
         {"text|Voir", "action|la page|https://exemple.fr/a", "text|ici"}},
        {"<a href='/aide'>Aide</a>", {"action|Aide|/aide"}},
        {"<a href=\"tel:+33185000000\"></a>", {"action|tel:+33185000000|tel:+33185000000"}},
        {"<a href=\"https://www.pivomark.fr/avis-utilisateurs\">Avis</a>",
         {"action|\u2B50 Voir les avis clients|https://www.pivomark.fr/avis-utilisateurs"}},
        {"<a href=\"mailto:a@b.fr\">Écrire</a>", {"text|Écrire"}},
        {"<a href=\"#haut\">Haut</a>", {"text|Haut"}},
        {"<a href=\"HTTPS://exemple.fr\">Site</a>", {"text|Site"}},
        {"<table><tr><td><a href=\"https://x.fr\">x</a></td><td>2</td></tr></table>", {"row|x  \u00B7  2"}},
        // Digits, word characters and white space are Unicode's: a number
        // in other digits makes the marker and reads as 0.
        {"[BAR:Vitesse:\u0667\u0660]", {"bar|Vitesse|0||0%"}},
        {"[PREFILL:titre:T:\u0661\u0660]", {"prefill|titre|Titre SEO|T"}},
        {"[CHART:barres_\u00E9:Visites:Lun:4]", {"h|Visites", "bar|Lun|100||4"}},
        {"<a\u00A0href=\"https://x.fr\">x</a>", {"action|x|https://x.fr"}},
    };
    for (const Case& c : cases) EXPECT_EQ(blocks_of(c.text, MarkupProse::html_sections), c.blocks) << c.text;
    // Its plain text names a chart's value as the bar shows it.
    EXPECT_EQ(parse_assistant_markup("[CHART:bar:Visites:Lun:2.5]", MarkupProse::html_sections).plain_text,
              "Visites\n\nLun : 2.5");
}

// A bar's fill is its exact fraction: a BAR's number over 100 (past 1 for
// an answer), a chart's value over the chart's scale, never rounded to a
// whole percent.
TEST(AssistantMarkup, BarsCarryTheirExactFraction) {
    const struct {
        const char* text;
        MarkupProse prose;
        std::vector<float> ratios;
    } cases[] = {
        {"[BAR:Google:40]", MarkupProse::html_sections, {0.4f}},
        {"[BAR:Google:170:danger]", MarkupProse::html_sections, {1.7f}},
        {"[BAR:Google:170]", MarkupProse::html, {1.0f}},
        {"[CHART:bar:Visites:a,b,c:1,3,x]", MarkupProse::html_sections, {1.0f / 3, 1.0f, 0.0f}},
        {"[CHART:bar:Parts:a:0.25]", MarkupProse::html_sections, {0.25f}},
    };
    for (const auto& c : cases) {
        std::vector<float> ratios;
        for (const MarkupBlock& b : parse_assistant_markup(c.text, c.prose).blocks)
            if (b.kind == MarkupKind::bar) ratios.push_back(b.ratio);
        EXPECT_EQ(ratios, c.ratios) << c.text;
    }
}

TEST(AssistantMarkup, CutsProseIntoHeadingsItemsAndCode) {
    const Case cases[] = {
        {"<p>Bonjour</p><p>Suite</p>", {"text|Bonjour", "text|Suite"}},
        {"Un\n\nDeux<br><br>Trois<br>quatre", {"text|Un", "text|Deux", "text|Trois\nquatre"}},
        {"<h3>Titre</h3><p>Texte</p>", {"h|Titre", "text|Texte"}},
        {"<h4>Quatre</h4><h5>Cinq</h5> suite <h6>six</h6>", {"h|Quatre", "text|Cinq suite six"}},
        {"Avant<ul><li>un</li><li><b>deux</b></li></ul>Après", {"text|Avant", "li|un", "li|deux", "text|Après"}},
        // An item holds its text only, whatever its list; every line break
        // counts, between two elements too; a rule draws nothing.
        {"<ol><li>a</li><li>b</li></ol>", {"li|a", "li|b"}},
        {"<b>a</b><br><b>c</b> <i>d</i><br/><br><i>e</i>", {"text|a\nc d", "text|e"}},
        {"Avant<hr>Après", {"text|AvantAprès"}},
        // A list, a section or an article opens and closes no line of its
        // own (a list's closing tag ends one); any element whose name
        // begins with "p" starts a line as <p> does, <picture> too; a break
        // may be written with any white space before its "/".
        {"Avant<ul>après</ul>fin <section>Texte<section>suite</section> <article>et</article> plus</section>",
         {"text|Avantaprès\nfin Textesuite et plus"}},
        {"a<param>b<picture>c</picture>d<br\u00A0/>e<br\u2003/>f", {"text|a\nb\ncd\ne\nf"}},
        {"<p>  Un   deux\n   trois</p>", {"text|Un   deux\ntrois"}},
        {"<style>p { color: red }</style><script>x = 1;</script><svg><title>Logo</title></svg>",
         {"text|p { color: red }x = 1;Logo"}},
        {"<ul><li>a<ul><li>b</li></ul></li></ul>", {"li|a", "li|b"}},
        {"<ul><li> </li></ul>", {}},
        // A tag written with references shows as written, and a "<" that
        // opens no tag keeps the words after it.
        {"&lt;b&gt;gras&lt;/b&gt; si a < b et c > d", {"text|<b>gras</b> si a < b et c > d"}},
        // A code element is a block of its own wherever it stands, its
        // text as written: blanks, blank lines and tags kept.
        {"<li>attribut <code>alt</code> manquant</li>", {"li|attribut", "code|alt", "text|manquant"}},
        {"<code>  a\n\n</code>", {"code|  a\n\n"}},
        {"<code><b>x</b> &lt;y&gt;</code>", {"code|<b>x</b> <y>"}},
        {"Ajoutez :<br><code>&lt;meta name=\"robots\"&gt;</code><br>puis publiez",
         {"text|Ajoutez :", "code|<meta name=\"robots\">", "text|puis publiez"}},
        // A <pre> starts a paragraph like <p>; its closing tag is only
        // dropped.
        {"<pre>if (a)\n  b();</pre>fin", {"text|if (a)\nb();fin"}},
        {"<pre><code>x = 1</code></pre>", {"code|x = 1"}},
        {"<h2>Score</h2>[BAR:SEO:80]<ul><li>Titre</li></ul>", {"h|Score", "bar|SEO|80||80%", "li|Titre"}},
        {"[CHART:bar:Visites:Lun:4]", {"h|Visites", "bar|Lun|100||4"}},
        {"<p>Un **mot** et **deux**</p>", {"text|Un mot et deux"}},
        {"**début<br>fin**", {"text|**début\nfin**"}},
        {"<h3>**Score**</h3><ul><li>**Titre** : court</li></ul>", {"h|Score", "li|Titre : court"}},
        {"<pre>x**2** + y**2**</pre>", {"text|x2 + y2"}},
        {"Intro<br>- un<br>* <b>deux</b><br>\u2022 trois<br>Fin", {"text|Intro", "li|un", "li|deux", "li|trois",
                                                                    "text|Fin"}},
        {"-x<br>-<br>- ", {"text|-x\n-\n-"}},
        // Numeric references: a number that is no character goes, a
        // capital X or a sign makes no reference.
        {"&#233;t&#xE9; &#xe9;", {"text|été é"}},
        {"a&#xD800;b&#1114112;c&#99999999999;d&#x;e", {"text|abcd&#x;e"}},
        {"&#XE9; &#+65; &#1a; &#x1F600;", {"text|&#XE9; &#+65;  \U0001F600"}},
        // Only "&#" starts a number: other letters and digits after an "&"
        // are no reference and stay.
        {"R&ab; Q&x41; A&12;", {"text|R&ab; Q&x41; A&12;"}},
        // Every number is read before the names, which are read once: a
        // number written for "&" joins the name that follows it.
        {"&#38;lt;b&#x26;gt; &#38;amp;lt; &amp;#233;", {"text|<b> &lt; &#233;"}},
        // Only the names the assistant writes are read; the e-mail footers'
        // signs stay as written.
        {"&eacute;t&eacute; &hellip; &copy; &middot; &bull; &reg; &trade; &amp;lt;",
         {"text|été … &copy; &middot; &bull; &reg; &trade; &lt;"}},
    };
    for (const Case& c : cases) EXPECT_EQ(blocks_of(c.text, MarkupProse::html_sections), c.blocks) << c.text;
    // A paragraph, a heading or an item draws its text as it is: no bold,
    // no colour and no link of its own, a tag written with references
    // shown as written.
    const struct {
        const char* text;
        V styled;
    } drawn[] = {
        {"<p><b>Un</b> **mot**<br>**x**</p>", {"Un mot<br>x"}},
        {"Voici :<br>- <b>un</b>", {"Voici :", "un"}},
        {"<h3><i>Titre</i></h3><p><font color=\"red\">a</font> <a href=x>lien</a> &lt;b&gt;</p>",
         {"Titre", "a lien &lt;b&gt;"}},
    };
    for (const auto& c : drawn) {
        V styled;
        for (const MarkupBlock& b : parse_assistant_markup(c.text, MarkupProse::html_sections).blocks)
            styled.push_back(b.styled_text);
        EXPECT_EQ(styled, c.styled) << c.text;
    }
    // Without sections the same prose stays one text block with its bullets.
    EXPECT_EQ(blocks_of("Avant<ul><li>un</li></ul>"), (V{"text|Avant\n\u2022  un"}));
}

// The lines a styled text shows: cut at its line breaks, tags dropped, the
// few entities it writes read back, blanks and no-break spaces trimmed.
std::vector<std::string> shown_lines(std::string_view styled) {
    std::vector<std::string> lines;
    while (true) {
        const size_t end = styled.find("<br>");
        std::string line;
        bool in_tag = false;
        for (char c : styled.substr(0, end)) {
            if (c == '<') in_tag = true;
            else if (c == '>') in_tag = false;
            else if (!in_tag) line += c;
        }
        for (auto [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"},
                                 {"&amp;", "&"}})
            for (size_t at = line.find(entity); at != std::string::npos; at = line.find(entity, at + 1))
                line.replace(at, std::string_view(entity).size(), c);
        lines.emplace_back(trim_white_space(line));
        if (end == std::string_view::npos) return lines;
        styled.remove_prefix(end + 4);
    }
}

std::vector<std::string> copied_lines(std::string_view plain) {
    std::vector<std::string> lines;
    while (true) {
        const size_t end = plain.find('\n');
        lines.emplace_back(trim_white_space(plain.substr(0, end)));
        if (end == std::string_view::npos) return lines;
        plain.remove_prefix(end + 1);
    }
}

// What a paragraph, a heading or an item shows is what it copies, line for
// line: a title cut by a line feed, the empty line before a list item.
TEST(AssistantMarkup, ShownLinesAreTheCopiedLines) {
    const char* messages[] = {
        "[CHART:r:>\ns:,:0]",
        "[CHART:bar:Visites\r\nde la semaine:Lun:4]",
        "<p>Texte</p>\n<p>- un point</p>",
        "<p>Texte</p><p>- un</p><p>Suite</p>",
        "- un<br><br>Texte<br><br>- deux",
        "Intro<br>- un<br>* <b>deux</b><br>Fin",
        "<p>a</p><p>b</p><h3>T</h3>",
        "<p>&nbsp;</p><p>- x</p>",
    };
    for (const char* message : messages)
        for (MarkupProse prose : {MarkupProse::plain, MarkupProse::html, MarkupProse::html_sections})
            for (const MarkupBlock& b : parse_assistant_markup(message, prose).blocks) {
                if (b.kind != MarkupKind::text && b.kind != MarkupKind::h && b.kind != MarkupKind::li)
                    continue;
                EXPECT_EQ(shown_lines(b.styled_text), copied_lines(b.plain_text))
                    << message << " (" << static_cast<int>(prose) << "): " << b.styled_text;
            }
}

// A table shows one row per block, its cells joined by a middle dot; the
// header row looks like the others, every cell keeps its place (an empty
// one too) and only a row without any cell gives nothing.
TEST(AssistantMarkup, CutsTablesIntoOneBlockPerRow) {
    const std::string dot = "  \u00B7  ";
    const Case cases[] = {
        {"<p>Résultats :</p><table><tr><th>Page</th><th>Score</th></tr><tr><td>/accueil</td><td>92</td></tr>"
         "</table><p>Fin</p>",
         {"text|Résultats :", "row|Page" + dot + "Score", "row|/accueil" + dot + "92", "text|Fin"}},
        {"<table>\n  <tr>\n    <td>A</td>\n    <td>B</td>\n  </tr>\n</table>", {"row|A" + dot + "B"}},
        {"<TABLE><TR><TD><b>Titre</b> &amp; <code>h1</code></TD><TD>&lt;2&gt;</TD></TR></TABLE>",
         {"row|Titre & h1" + dot + "<2>"}},
        {"<table><tr><td></td><td>x</td><td></td></tr><tr></tr><tr><td> </td></tr></table>",
         {"row|" + dot + "x" + dot, "row|"}},
        // Only the rows show: text between them does not, a cell's line
        // breaks and blanks read as one blank, its references after its tags.
        {"<table>Légende<tr><td>a<br>\n b</td><td>&lt;b&gt; 2 &lt; 3</td></tr> fin</table>",
         {"row|a b" + dot + "<b> 2 < 3"}},
        {"<p>Voir <a href=\"/aide\">la\n  <b>page</b> &copy;</a></p>", {"text|Voir", "action|la page &copy;|/aide"}},
        {"<table><tr><td>a</td><td></td><td>b</td></tr></table>", {"row|a" + dot + dot + "b"}},
        {"<table><tr><td>a<table><tr><td>b</td></tr></table></td><td>c</td></tr></table>", {"row|ab", "text|c"}},
        // A table left open is no table: its cells run on as prose and a
        // closing row ends a line.
        {"<table><tr><td>ouvert", {"text|ouvert"}},
        {"<td>seul</td>suite", {"text|seulsuite"}},
        {"<tr><td>a</td><td>b</td></tr><tr><td>c</td></tr>", {"text|ab\nc"}},
        {"<ul><li>un<table><tr><td>1</td></tr></table></li></ul>", {"li|un", "row|1"}},
        {"<pre><b>x</b> &lt;y&gt;</pre>", {"text|x <y>"}},
        // Brackets inside a table, a link, a code element or a picture are
        // their text, never a marker.
        {"<table><tr><td>Vitesse</td><td>[BAR:LCP:60]</td></tr></table>", {"row|Vitesse" + dot + "[BAR:LCP:60]"}},
        {"<a href=\"https://x.fr\">[BAR:x:5]</a>", {"action|[BAR:x:5]|https://x.fr"}},
        {"<code>[PREFILL:titre:T]</code>", {"code|[PREFILL:titre:T]"}},
        {"<img src='https://a.fr/1.png' alt='[BAR:x:5]'>", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(blocks_of(c.text, MarkupProse::html_sections), c.blocks) << c.text;
    // Without sections a table stays lines of text.
    EXPECT_EQ(blocks_of("<table><tr><td>A</td><td>B</td></tr></table>"), (V{"text|A  B"}));
}

TEST(AssistantMarkup, PlainMessagesStayPlain) {
    EXPECT_EQ(blocks_of("  <b>pas du HTML</b> \n ", MarkupProse::plain),
              std::vector<std::string>{"text|<b>pas du HTML</b>"});
    const MarkupMessage m = parse_assistant_markup("a < b\nc", MarkupProse::plain);
    ASSERT_EQ(m.blocks.size(), 1u);
    EXPECT_EQ(m.blocks[0].styled_text, "a &lt; b<br>c");
}

TEST(AssistantMarkup, JoinsPlainPartsAndPictures) {
    const MarkupMessage m = parse_assistant_markup(
        "<p>Score</p>[BAR:SEO:80:green][ACTION:link:Voir:https://a.fr][PREFILL:titre:T][ACTION:ok:Bien]"
        "<img src='https://a.fr/1.png'>x<img src='https://a.fr/2.png'>",
        MarkupProse::html);
    EXPECT_EQ(m.plain_text, "Score\n\nSEO : 80 %\n\nVoir : https://a.fr\n\nTitre SEO : T\n\nBien\n\nx");
    EXPECT_EQ(m.image_urls, (std::vector<std::string>{"https://a.fr/1.png", "https://a.fr/2.png"}));
}

// An address on the brand's site written out in a paragraph or an item
// becomes a button after it, labelled with its path; what the block says
// besides stays, without the colon that led to the address.
TEST(AssistantMarkup, SiteAddressesInProseBecomeButtons) {
    const Case cases[] = {
        {"<p>Consultez la page : https://www.pivomark.fr/tarifs</p>",
         {"text|Consultez la page", "action|/tarifs|https://www.pivomark.fr/tarifs"}},
        // The stop after an address is no part of it and stays in the text.
        {"<p>Consultez la page : https://www.pivomark.fr/tarifs.</p>",
         {"text|Consultez la page : .", "action|/tarifs|https://www.pivomark.fr/tarifs"}},
        {"<p>https://www.pivomark.fr/aide</p>", {"action|/aide|https://www.pivomark.fr/aide"}},
        {"<p>Le blog : https://pivomark.fr/blog/seo, et encore https://www.pivomark.fr/blog/seo</p>",
         {"text|Le blog : , et encore", "action|https://pivomark.fr/blog/seo|https://pivomark.fr/blog/seo",
          "action|/blog/seo|https://www.pivomark.fr/blog/seo"}},
        {"<p>https://www.pivomark.fr/aide https://www.pivomark.fr/aide</p>",
         {"action|/aide|https://www.pivomark.fr/aide", "action|/aide|https://www.pivomark.fr/aide"}},
        {"<ul><li>Avis : https://www.pivomark.fr/avis-utilisateurs)</li></ul>",
         {"li|Avis : )", "action|\u2B50 Voir les avis clients|https://www.pivomark.fr/avis-utilisateurs"}},
        // Any white space ends an address: the no-break space before a
        // French "!" and a wide space stay out of it.
        {"<p>Voir https://www.pivomark.fr/tarifs\u00A0! ou https://www.pivomark.fr/aide\u2003ici</p>",
         {"text|Voir \u00A0! ou \u2003ici", "action|/tarifs|https://www.pivomark.fr/tarifs",
          "action|/aide|https://www.pivomark.fr/aide"}},
        {"<p>Un autre site : https://www.exemple.fr/tarifs</p>", {"text|Un autre site : https://www.exemple.fr/tarifs"}},
        {"<p>Sans chemin : https://www.pivomark.fr</p>", {"text|Sans chemin : https://www.pivomark.fr"}},
        {"<h3>https://www.pivomark.fr/tarifs</h3><pre>https://www.pivomark.fr/x</pre>",
         {"h|https://www.pivomark.fr/tarifs", "action|/x|https://www.pivomark.fr/x"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const MarkupBlock& b :
             with_site_link_buttons(parse_assistant_markup(c.text, MarkupProse::html_sections)).blocks)
            got.push_back(describe(b));
        EXPECT_EQ(got, c.blocks) << c.text;
    }
}

TEST(AssistantMarkup, StripsTags) {
    EXPECT_EQ(strip_html_tags("  <b>a</b> &lt;i&gt; <"), "a <i> <");
}

TEST(AssistantMarkup, StaysLinearOnManyMarkers) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "[BAR:x:" + std::to_string(i % 100) + "]<br>[PREFILL:a:" ;
    const auto start = std::chrono::steady_clock::now();
    const MarkupMessage m = parse_assistant_markup(text, MarkupProse::html);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3) * test::TIME_BOUND_FACTOR);
    EXPECT_GE(m.blocks.size(), 20000u);
}

}  // namespace
}  // namespace pm
