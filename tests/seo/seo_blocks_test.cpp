// The criteria blocks of the audit's tabs, built from the kept reply: their
// fixed layout before any reply, and the verdicts and rows that the values
// of a reply give.
#include <gtest/gtest.h>

#include "app/logger.h"
#include "log_watch.h"
#include "seo/seo_blocks.h"
#include "seo_sample.h"
#include "test_support.h"
#include "text/translate.h"

namespace pm::test {
namespace {

class SeoBlocks : public ::testing::Test {
protected:
    ScopedLang french{"fr"};

    static nlohmann::json analysis(nlohmann::json a) { return {{"analysis", std::move(a)}}; }
    static std::vector<std::string> titles(const std::vector<SeoBlock>& blocks) {
        std::vector<std::string> out;
        for (const SeoBlock& b : blocks) out.push_back(b.title);
        return out;
    }
    static const SeoRow& row(const std::vector<SeoBlock>& blocks, size_t block, size_t row) {
        return blocks.at(block).items.at(row);
    }
};

TEST_F(SeoBlocks, OnlyTheCriteriaTabsHaveBlocks) {
    const nlohmann::json reply = sample_seo_reply();
    for (const char* tab : {"score", "", "Text", "seo", "texte"}) EXPECT_TRUE(build_seo_blocks(tab, reply).empty()) << tab;
    const std::pair<const char*, size_t> counts[] = {{"text", 5},  {"data", 1},  {"social", 2}, {"structure", 3},
                                                     {"perf", 3},  {"links", 2}, {"tools", 3},  {"images", 2}};
    for (const auto& [tab, count] : counts) EXPECT_EQ(build_seo_blocks(tab, reply).size(), count) << tab;
}

TEST_F(SeoBlocks, BeforeAnyReplyTheFixedBlocksShowEmptyValues) {
    const nlohmann::json none;
    EXPECT_EQ(titles(build_seo_blocks("text", none)),
              (std::vector<std::string>{"Statistiques du Contenu", "Pondération des Mots (Top 20)", "Expressions — 1 mot",
                                        "Expressions — 2 mots", "Expressions — 3 mots"}));
    const std::vector<SeoBlock> data = build_seo_blocks("data", none);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].subtitle, "Aucune donnée structurée (JSON-LD) détectée.");
    EXPECT_TRUE(data[0].items.empty());
    EXPECT_TRUE(build_seo_blocks("tools", none).empty());

    const std::vector<SeoBlock> structure = build_seo_blocks("structure", none);
    EXPECT_EQ(row(structure, 0, 0).value, "Aucun");
    EXPECT_EQ(row(structure, 0, 0).badge, "");
    EXPECT_EQ(row(structure, 0, 1).badge, "Synchro");  // two empty titles agree
    EXPECT_EQ(row(structure, 0, 4).value, "Manquante");
    EXPECT_EQ(row(structure, 0, 4).tone, "warning");
    EXPECT_EQ(row(structure, 0, 5).value, "Manquant");
    EXPECT_EQ(row(structure, 1, 0).badge, "Manquant (0)");
    EXPECT_EQ(row(structure, 1, 1).value, "0");
    EXPECT_TRUE(structure[2].items.empty());
    EXPECT_EQ(row(build_seo_blocks("social", none), 1, 0).value, "Manquant");
}

TEST_F(SeoBlocks, TheTextToCodeRatioIsJudgedOnItsUnroundedValue) {
    const struct {
        double ratio;
        const char* value;
        const char* badge;
        const char* kind;
    } cases[] = {{20.0, "20%", "OK", "success"},      {15.0, "15%", "OK", "success"},
                 {14.96, "15%", "Faible", "warning"}, {9.5, "9,5%", "Faible", "warning"},
                 {100.0, "100%", "OK", "success"},    {0, "0%", "Faible", "warning"}};
    for (const auto& c : cases) {
        const SeoRow r = row(build_seo_blocks("text", analysis({{"text_to_code_ratio", c.ratio}})), 0, 1);
        EXPECT_EQ(r.value, c.value) << c.ratio;
        EXPECT_EQ(r.badge, c.badge) << c.ratio;
        EXPECT_EQ(r.tone, c.kind) << c.ratio;
    }
    const SeoRow size = row(build_seo_blocks("text", analysis({{"raw_html_size", 48213}})), 0, 2);
    EXPECT_EQ(size.value, "47,1 Ko");
}

// Sizes read in kilo-octets with a decimal comma whatever the UI language.
TEST_F(SeoBlocks, SizesReadInKiloOctetsInEveryLanguage) {
    const nlohmann::json reply = analysis({{"raw_html_size", 48213}, {"text_content_size", 2048}});
    const struct {
        const char* tab;
        size_t block, row;
        const char* value;
    } places[] = {{"text", 0, 2, "47,1 Ko"}, {"text", 0, 3, "2,0 Ko"}, {"perf", 0, 1, "47,1 Ko"}};
    for (const char* lang : {"en", "de", "ja", "he"}) {
        ScopedLang shown{lang};
        for (const auto& p : places)
            EXPECT_EQ(row(build_seo_blocks(p.tab, reply), p.block, p.row).value, p.value) << lang << " " << p.tab;
    }
}

TEST_F(SeoBlocks, BarsAreMeasuredAgainstTheLargestValueButNeverAgainstLessThanOne) {
    const auto bars = [&](nlohmann::json values) {
        nlohmann::json entries = nlohmann::json::array();
        for (const auto& v : values) entries.push_back({{"word", "mot"}, {"value", v}});
        return build_seo_blocks("text", analysis({{"weighted_keywords", entries}}))[1].items;
    };
    const std::vector<SeoRow> big = bars({3, 1.5, 0.5});
    ASSERT_EQ(big.size(), 3u);
    EXPECT_EQ(big[0].value, "3");
    EXPECT_EQ(big[1].value, "1,5");
    EXPECT_EQ(big[2].value, "0,5");
    EXPECT_FLOAT_EQ(big[0].ratio, 1.0f);
    EXPECT_FLOAT_EQ(big[1].ratio, 0.5f);
    EXPECT_NEAR(big[2].ratio, 0.1667f, 1e-4);
    EXPECT_EQ(big[0].tone, "primary");

    const std::vector<SeoRow> small = bars({0.5, 0.25});
    EXPECT_FLOAT_EQ(small[0].ratio, 0.5f);
    EXPECT_FLOAT_EQ(small[1].ratio, 0.25f);

    const std::vector<SeoBlock> odd =
        build_seo_blocks("text", analysis({{"weighted_keywords", {7, {{"word", "pain"}}}}, {"ngrams", {{"one_word", "x"}}}}));
    ASSERT_EQ(odd[1].items.size(), 2u);
    EXPECT_EQ(odd[1].items[0].label, "");
    EXPECT_EQ(odd[1].items[1].value, "0");
    EXPECT_TRUE(odd[2].items.empty());
}

TEST_F(SeoBlocks, TheHeadingOutlineIndentsByLevel) {
    const struct {
        const char* tag;
        std::int32_t level;
        const char* kind;
        const char* label;
    } cases[] = {{"h1", 0, "primary", "H1"}, {"h3", 2, "neutral", "H3"},  {"x", 0, "primary", "X"},
                 {"h10", 9, "neutral", "H10"}, {"H2", 0, "primary", "H2"}, {"h+2", 1, "neutral", "H+2"},
                 {"h", 0, "primary", "H"},   {"h2b", 0, "primary", "H2B"}, {"hh0", 0, "neutral", "HH0"},
                 {"h-9223372036854775808", 0, "neutral", "H-9223372036854775808"},
                 {"h9223372036854775807", 2147483646, "neutral", "H9223372036854775807"}};
    nlohmann::json outline = nlohmann::json::array();
    for (const auto& c : cases) outline.push_back({{"tag", c.tag}, {"text", "Titre"}});
    const std::vector<SeoRow> rows = build_seo_blocks("structure", analysis({{"h_structure", outline}}))[2].items;
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].level, cases[i].level) << cases[i].tag;
        EXPECT_EQ(rows[i].tone, cases[i].kind) << cases[i].tag;
        EXPECT_EQ(rows[i].label, cases[i].label) << cases[i].tag;
        EXPECT_EQ(rows[i].value, "Titre");
    }

    nlohmann::json long_outline = nlohmann::json::array();
    for (int i = 0; i < 305; ++i) long_outline.push_back({{"tag", "h2"}, {"text", std::to_string(i)}});
    EXPECT_EQ(build_seo_blocks("structure", analysis({{"h_structure", long_outline}}))[2].items.size(), 300u);
}

TEST_F(SeoBlocks, TheLiveTitleIsMeasuredAndComparedWithTheDeclaredOne) {
    const struct {
        std::string live;
        std::string declared;
        const char* badge;
        const char* kind;
        const char* sync;
    } cases[] = {
        {"", "x", "", "warning", "Désynchronisé"},
        {"a", "x", "1 chars", "warning", "Désynchronisé"},
        {std::string(29, 'a'), "x", "29 chars", "warning", "Désynchronisé"},
        {std::string(30, 'a'), "x", "30 chars", "success", "Désynchronisé"},
        {std::string(65, 'a'), "x", "65 chars", "success", "Désynchronisé"},
        {std::string(66, 'a'), "x", "66 chars", "warning", "Désynchronisé"},
        {"  Boulangerie Corvel à Lyon, pains au levain ", "BOULANGERIE CORVEL À LYON, PAINS AU LEVAIN", "45 chars",
         "success", "Synchro"},
    };
    for (const auto& c : cases) {
        const std::vector<SeoBlock> blocks =
            build_seo_blocks("structure", {{"analysis", {{"title", c.live}}}, {"site", {{"title", c.declared}}}});
        EXPECT_EQ(row(blocks, 0, 0).label, "Titre — Live");
        EXPECT_EQ(row(blocks, 0, 0).badge, c.badge) << c.live;
        EXPECT_EQ(row(blocks, 0, 0).tone, c.kind) << c.live;
        EXPECT_EQ(row(blocks, 0, 1).label, "Titre — Déclaré");
        EXPECT_EQ(row(blocks, 0, 1).badge, c.sync) << c.live;
        EXPECT_EQ(row(blocks, 0, 1).tone, std::string(c.sync) == "Synchro" ? "success" : "warning");
    }
    // The length's words stay as they are in another language; the label does not.
    ScopedLang german{"de"};
    const std::vector<SeoBlock> blocks = build_seo_blocks("structure", analysis({{"title", std::string(45, 'a')}}));
    EXPECT_EQ(row(blocks, 0, 0).badge, "45 chars");
    EXPECT_EQ(row(blocks, 0, 0).label, "Titel — live");
}

// The audited page's texts and the service's measures are the site's own
// words: a whole catalogue entry reads in the UI language, anything else is
// shown as received, never rewritten piece by piece.
TEST_F(SeoBlocks, TextsFromTheReplyAreTranslatedOnlyWhole) {
    const auto reply_with = [](const std::string& t) {
        return nlohmann::json{
            {"ip_address", t},
            {"reverse_ip", t},
            {"http_headers", {{{"name", t}, {"value", t}}}},
            {"tools", {{{"group", t}, {"title", t}, {"url", "https://tool.example/"}}}},
            {"site", {{"title", t}}},
            {"analysis",
             {{"links_list", {{{"anchor", t}, {"href", t}}}},
              {"images_list", {{{"alt", t}, {"src", t}}}},
              {"weighted_keywords", {{{"word", t}, {"value", 1}}}},
              {"h_structure", {{{"tag", "h2"}, {"text", t}}}},
              {"title", t},
              {"lang", t},
              {"meta_robots", t},
              {"og_title", t}}}};
    };
    const struct {
        const char* tab;
        size_t block, row;
        std::string SeoRow::*field;
        const char* what;
    } places[] = {
        {"links", 1, 0, &SeoRow::label, "anchor"},        {"links", 1, 0, &SeoRow::value, "href"},
        {"perf", 0, 2, &SeoRow::value, "IP"},             {"perf", 0, 3, &SeoRow::value, "reverse IP"},
        {"perf", 0, 6, &SeoRow::value, "meta robots"},    {"perf", 2, 0, &SeoRow::label, "header name"},
        {"perf", 2, 0, &SeoRow::value, "header value"},   {"structure", 0, 0, &SeoRow::value, "live title"},
        {"structure", 0, 1, &SeoRow::value, "declared"},  {"structure", 0, 4, &SeoRow::value, "language"},
        {"structure", 2, 0, &SeoRow::value, "heading"},   {"social", 0, 0, &SeoRow::value, "og:title"},
        {"text", 1, 0, &SeoRow::label, "keyword"},        {"images", 1, 0, &SeoRow::label, "alt"},
        {"images", 1, 0, &SeoRow::value, "src"},      {"tools", 0, 0, &SeoRow::label, "tool title"},
    };
    ScopedLang english{"en"};
    const std::string whole = "Score SEO";
    const std::string pieces = "Score SEO · Très bon";
    ASSERT_NE(translate(pieces), pieces) << "the fixture needs a text that the piecewise lookup rewrites";
    for (const auto& [text, shown] : {std::pair{whole, std::string("SEO score")}, std::pair{pieces, pieces}}) {
        const nlohmann::json reply = reply_with(text);
        for (const auto& p : places)
            EXPECT_EQ(row(build_seo_blocks(p.tab, reply), p.block, p.row).*p.field, shown) << p.what << ": " << text;
        EXPECT_EQ(build_seo_blocks("tools", reply).at(0).title, shown) << "tool group: " << text;
    }
}

TEST_F(SeoBlocks, HeadingCountsGiveTheH1Verdict) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "Manquant (0)", "danger"}, {1, "Parfait (1)", "success"}, {3, "Multiple (3)", "warning"},
        {1.7, "Parfait (1)", "success"}};
    for (const auto& [count, badge, kind] : cases) {
        const SeoRow r = row(build_seo_blocks("structure", analysis({{"h1_count", count}})), 1, 0);
        EXPECT_EQ(r.badge, badge) << count;
        EXPECT_EQ(r.tone, kind) << count;
        EXPECT_EQ(r.value, "");
    }
    const std::vector<SeoRow> rows = build_seo_blocks("structure", analysis({{"h4_count", 1234}}))[1].items;
    EXPECT_EQ(rows[3].label, "Balises H4");
    EXPECT_EQ(rows[3].value, "1\u00A0234");
}

TEST_F(SeoBlocks, StructuredDataGivesOneCodeBlockPerScriptCutTo6000Characters) {
    std::string long_script;
    for (int i = 0; i < 7000; ++i) long_script += "é";
    const std::vector<SeoBlock> blocks = build_seo_blocks("data", analysis({{"json_ld", {12, "{}", long_script}}}));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].title, "Script #1");
    EXPECT_EQ(blocks[0].kind, "code");
    EXPECT_EQ(blocks[0].body, "{}");
    EXPECT_EQ(blocks[1].title, "Script #2");
    EXPECT_EQ(blocks[1].body.size(), 12000u);  // 6000 two-byte characters, none cut in half
}

TEST_F(SeoBlocks, ImagesGetTheirAltVerdict) {
    const struct {
        double total, missing;
        const char* badge;
        const char* kind;
    } cases[] = {
        {0, 0, "Aucune image", "neutral"},        {200, 0, "Excellent (0%)", "success"}, {200, 1, "OK (1%)", "warning"},
        {200, 38, "OK (19%)", "warning"},         {200, 40, "Problème (20%)", "danger"}, {-3, 1, "Excellent (0%)", "success"},
        {3, 3, "Problème (100%)", "danger"},
    };
    for (const auto& c : cases) {
        const std::vector<SeoBlock> blocks =
            build_seo_blocks("images", analysis({{"img_total", c.total}, {"img_missing_alt", c.missing}}));
        EXPECT_EQ(row(blocks, 0, 3).badge, c.badge) << c.total << " " << c.missing;
        EXPECT_EQ(row(blocks, 0, 3).tone, c.kind) << c.total << " " << c.missing;
        EXPECT_EQ(row(blocks, 0, 1).tone, c.missing > 0 ? "warning" : "success");
    }

    const std::vector<SeoRow> list = build_seo_blocks(
        "images", analysis({{"images_list", {{{"alt", "  "}, {"src", "/a.png"}}, {{"alt", " Logo "}, {"src", "/b.png"}}, 4}}}))[1].items;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], (SeoRow{"Sans alt", "warning", "(alt manquant)", "", "/a.png", 0, -1.0f}));
    EXPECT_EQ(list[1], (SeoRow{"", "neutral", " Logo ", "", "/b.png", 0, -1.0f}));
    EXPECT_EQ(list[2].label, "(alt manquant)");
}

TEST_F(SeoBlocks, LinksShowTheirTypeAndAttribute) {
    const std::vector<SeoRow> list = build_seo_blocks(
        "links", analysis({{"links_list",
                            {{{"href", "/"}},
                             {{"anchor", "Facebook"}, {"href", "https://fb.com"}, {"is_external", true}, {"is_nofollow", true}},
                             {{"anchor", " "}, {"href", "/c"}, {"is_nofollow", true}, {"is_external", 1}}}}}))[1].items;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], (SeoRow{"Interne", "neutral", "(sans texte)", "", "/", 0, -1.0f}));
    EXPECT_EQ(list[1], (SeoRow{"Externe · nofollow", "primary", "Facebook", "", "https://fb.com", 0, -1.0f}));
    EXPECT_EQ(list[2], (SeoRow{"Interne · nofollow", "neutral", " ", "", "/c", 0, -1.0f}));
}

// The blocks' own words of the sample audit, the link types with their
// "nofollow" included, read in every language: nothing is left in French.
TEST_F(SeoBlocks, TheSampleAuditsBlocksReadInEveryLanguage) {
    start_logging();  // into the test program's private configuration folder
    const LogWatch log;
    const ScopedEnv report(REPORT_UNTRANSLATED_ENV, "1");
    const nlohmann::json reply = sample_seo_reply();
    for (const char* lang : {"de", "en", "es", "he", "it", "ja", "pt"}) {
        const ScopedLang shown{lang};
        for (const char* tab : {"text", "data", "social", "structure", "perf", "links", "tools", "images"})
            build_seo_blocks(tab, reply);
    }
    EXPECT_EQ(log.lines_starting("WARN " + std::string(UNTRANSLATED_REPORT_PREFIX)), std::vector<std::string>{});
}

TEST_F(SeoBlocks, ToolsAreGroupedInTheOrderOfTheirFirstEntry) {
    const std::vector<SeoBlock> blocks = build_seo_blocks(
        "tools", {{"tools",
                   {{{"group", "A"}, {"title", "Un"}, {"url", "https://un"}},
                    {{"group", "B"}, {"title", "Deux"}, {"url", "https://deux"}},
                    {{"group", "A"}, {"title", "Trois"}, {"url", "https://trois"}},
                    "pas un outil"}}});
    EXPECT_EQ(titles(blocks), (std::vector<std::string>{"A", "B", ""}));
    ASSERT_EQ(blocks[0].items.size(), 2u);
    EXPECT_EQ(blocks[0].items[1], (SeoRow{"", "neutral", "Trois", "https://trois", "", 0, -1.0f}));
    EXPECT_EQ(blocks[0].kind, "links");
    EXPECT_EQ(blocks[0].subtitle, "Ouvre l'outil externe dans votre navigateur");
    EXPECT_TRUE(build_seo_blocks("tools", {{"tools", {{"group", "A"}}}}).empty());
}

TEST_F(SeoBlocks, TheNetworkBlockReadsRootValuesAndStatusCodes) {
    const struct {
        nlohmann::json status;
        const char* badge;
        const char* kind;
    } cases[] = {{200, "Trouvé (200)", "success"}, {404, "Manquant (404)", "danger"}, {301, "Code 301", "warning"},
                 {nullptr, "Code 0", "warning"},    {200.5, "Code 0", "warning"}};
    for (const auto& c : cases) {
        const std::vector<SeoBlock> blocks = build_seo_blocks("perf", {{"robots_status", c.status}, {"sitemap_status", 404}});
        EXPECT_EQ(row(blocks, 0, 4).badge, c.badge) << c.status.dump();
        EXPECT_EQ(row(blocks, 0, 4).tone, c.kind) << c.status.dump();
        EXPECT_EQ(row(blocks, 0, 5).badge, "Manquant (404)");
    }
    const std::vector<SeoBlock> sample = build_seo_blocks("perf", sample_seo_reply());
    EXPECT_EQ(row(sample, 0, 0).value, "0,64 s");
    EXPECT_EQ(row(sample, 0, 2).value, "203.0.113.42");
    EXPECT_EQ(row(sample, 0, 6).value, "index, follow");
    EXPECT_EQ(sample[2].items.size(), 5u);
    EXPECT_EQ(row(sample, 2, 1), (SeoRow{"", "neutral", "Server", "", "nginx", 0, -1.0f}));
    EXPECT_TRUE(build_seo_blocks("perf", {{"http_headers", "Server: nginx"}})[2].items.empty());
}

}  // namespace
}  // namespace pm::test
