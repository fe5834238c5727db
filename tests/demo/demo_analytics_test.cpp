// GET /analytics in discovery mode, read back as the program's
// AnalyticsInfo: the site choice, the counters and series over every visit,
// the journal's search, sorting and paging, the period statistics with their
// summary text, no paths and no live map, and the snippets; and the summary
// text itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "analytics/analytics_cards.h"
#include "api/records_analytics.h"
#include "demo/demo_analytics.h"
#include "demo/demo_analytics_summary.h"
#include "text/brand.h"
#include "demo/demo_fixture.h"
#include "demo/demo_la_stats.h"
#include "demo/demo_sites.h"
#include "test_support.h"
#include "text/text.h"
#include "text/translate.h"

namespace pm::test {
namespace {

const std::string BAKERY = demo_site_address(DemoTrade::bakery, "fr");

class Analytics : public DemoFixture {
protected:
    AnalyticsInfo analytics(std::string_view query = "") {
        return read<AnalyticsInfo>("GET", "/analytics" + std::string(query.empty() ? "" : "?") + std::string(query));
    }
};

TEST(DemoAnalyticsSummary, TheBakerysThirtyDays) {
    EXPECT_EQ(demo_analytics_summary(BAKERY, 30, DEMO_NOW),
              "Zeza Vevivozar — " + BAKERY + " — 30 derniers jours\n"
              "Pages vues : 597 | Visiteurs : 259 | 24 h : 11 | En direct : 2\n"
              "Temps moyen par page : 88 s | Pages par visiteur : 2.3 | Conversions : 40 (15.4 %)\n"
              "Provenance : Google (234), Accès direct (111), Intelligences artificielles (70), Sites référents (50), "
              "Réseaux sociaux (41)\n"
              "Intelligences artificielles : ChatGPT (36), Perplexity (16), Gemini (11), Copilot (7)\n"
              "Pages les plus vues : / (224), /services.html (104), /tarifs.html (73), /contact.html (68), "
              "/blog/referencement-local.html (54)\n"
              "Conversions : Appel téléphone (17), Itinéraire / plan (11), E-mail (6), Formulaire envoyé (6)");
}

// The discovery mode's PDF report draws the text as it is: French, its
// labels included, whatever the UI language.
TEST(DemoAnalyticsSummary, FrenchInEveryLanguage) {
    const std::string french = demo_analytics_summary(BAKERY, 30, DEMO_NOW);
    for (const char* lang : {"de", "he", "ja"}) {
        ScopedLang other(lang);
        EXPECT_EQ(demo_analytics_summary(BAKERY, 30, DEMO_NOW), french) << lang;
    }
}

TEST(DemoAnalyticsSummary, PeriodLabelsAndEmptyLists) {
    EXPECT_EQ(demo_period_label(1), "dernières 24 heures");
    EXPECT_EQ(demo_period_label(7), "7 derniers jours");
    EXPECT_EQ(demo_period_label(90), "90 derniers jours");
    EXPECT_EQ(demo_period_label(365), "12 derniers mois");
    // Without visits in the period the text has only its three figure lines.
    const std::string empty = demo_summary_of("https://x.example", 7, demo_la_stats({}, "https://x.example", 7, DEMO_NOW));
    EXPECT_EQ(empty,
              "Zeza Vevivozar — https://x.example — 7 derniers jours\n"
              "Pages vues : 0 | Visiteurs : 0 | 24 h : 0 | En direct : 0\n"
              "Temps moyen par page : 0 s | Pages par visiteur : 0.0 | Conversions : 0 (0.0 %)");
    EXPECT_EQ(demo_summary_of("s", 30, nlohmann::json::object()),
              "Zeza Vevivozar — s — 30 derniers jours\n"
              "Pages vues : null | Visiteurs : null | 24 h : null | En direct : null\n"
              "Temps moyen par page : null s | Pages par visiteur : null | Conversions : null (null %)");
}

TEST_F(Analytics, TheFirstSiteByDefaultWithItsCountersAndSnippets) {
    for (std::string_view query : {"", "site=nope", "site=HTTPS-WWW-BOULANGERIE-MARTIN-FR"}) {
        const AnalyticsInfo info = analytics(query);
        EXPECT_EQ(info.site, "https-www-boulangerie-martin-fr") << query;
        EXPECT_EQ(info.site_url, BAKERY);
    }
    const AnalyticsInfo info = analytics();
    ASSERT_EQ(info.sites.size(), 5u);
    EXPECT_EQ(info.sites[0], (AnalyticsSiteDto{"https-www-boulangerie-martin-fr", "Boulangerie Corvel — pain artisanal à Lyon", BAKERY}));
    EXPECT_EQ(info.total, 1066);
    EXPECT_EQ(info.total_24h, 11);
    EXPECT_EQ(info.devices, (std::map<std::string, std::int64_t>{{"1", 420}, {"2", 567}, {"3", 79}}));
    EXPECT_EQ(info.countries, (std::vector<AnalyticsRankDto>{
                                  {"FR", "", 843}, {"BE", "", 69}, {"CA", "", 66}, {"CH", "", 48}, {"MA", "", 19}}));
    EXPECT_EQ(info.top_pages, (std::vector<AnalyticsRankDto>{{"", BAKERY, 389},
                                                             {"", BAKERY + "/services.html", 192},
                                                             {"", BAKERY + "/tarifs.html", 143},
                                                             {"", BAKERY + "/contact.html", 110},
                                                             {"", BAKERY + "/blog/referencement-local.html", 99}}));
    ASSERT_EQ(info.series.size(), 30u);
    EXPECT_EQ(info.series.back(), (VisitPoint{"2026-11-15", "dim. 15/11", "15/11", info.series.back().count}));
    EXPECT_EQ(info.series.front().date, "2026-10-17");
    EXPECT_EQ(info.script, tracking_script_tag(BAKERY));
    EXPECT_EQ(info.script_ancien,
              "<img src=\"https://www.pivomark.fr/?referencement=www-boulangerie-martin-fr\" alt=\"Pivomark\" "
              "height=\"1\" width=\"1\" style=\"display:none\">");
    EXPECT_EQ(ok("GET", "/analytics")["la_options"],
              (nlohmann::json{{"comparaison", true}, {"croisements", true}, {"filtres", true}}));
    ASSERT_TRUE(info.la);
    EXPECT_EQ(info.la->jours, 30);
    EXPECT_EQ(info.la_resume, demo_analytics_summary(BAKERY, 30, DEMO_NOW)) << "French in French";
}

TEST_F(Analytics, TheReplyReadsTheSameFromTextAsFromTheValue) {
    const nlohmann::json reply = ok("GET", "/analytics?limit=25&jours=7");
    ReadResult<AnalyticsInfo> from_text = read_json_text<AnalyticsInfo>(reply.dump());
    ASSERT_TRUE(from_text.ok()) << from_text.error().message;
    EXPECT_EQ(from_text.value(), analytics("limit=25&jours=7"));
    // A device key given twice keeps its later count; a list in place of the map fails.
    ReadResult<AnalyticsInfo> twice = read_json_text<AnalyticsInfo>(R"({"devices": {"1": 3, "2": 1, "1": 4}})");
    ASSERT_TRUE(twice.ok());
    EXPECT_EQ(twice.value().devices, (std::map<std::string, std::int64_t>{{"1", 4}, {"2", 1}}));
    EXPECT_FALSE(read_json_text<AnalyticsInfo>(R"({"devices": [1]})").ok());
    // The options map is checked by kind, in an object as in the array form.
    EXPECT_FALSE(read_json_value<AnalyticsInfo>(nlohmann::json{{"la_options", {{"filtres", 1}}}}).ok());
    EXPECT_FALSE(read_json_text<AnalyticsInfo>(R"([[],"","",false,false,"",0,0,0,0,0,{},[],[],[],[],null,"","",{"filtres":1}])").ok());
}

TEST_F(Analytics, TheHomePageIsCountedUnderTheAddressAsStored) {
    state.added_sites.push_back({900, "https://shop.example/", "Boutique", "Une boutique", "a", {"google"}});
    const AnalyticsInfo info = analytics("site=https-shop-example");
    EXPECT_EQ(info.site_url, "https://shop.example/");
    EXPECT_EQ(info.top_pages.front().url, "https://shop.example/");
}

TEST_F(Analytics, ThePeriodOnlyChangesTheStatistics) {
    const AnalyticsInfo thirty = analytics();
    const struct {
        const char* jours;
        int days;
    } cases[] = {{"1", 1}, {"7", 7}, {"%2B90", 90}, {"+90", 30}, {"365", 365}, {"14", 30}, {"abc", 30}, {"", 30}, {"-7", 30}};
    for (const auto& c : cases) {
        const AnalyticsInfo info = analytics(std::string("jours=") + c.jours);
        ASSERT_TRUE(info.la) << c.jours;
        EXPECT_EQ(info.la->jours, c.days) << c.jours;
        EXPECT_EQ(info.la->serie.size(), static_cast<std::size_t>(c.days)) << c.jours;
        EXPECT_EQ(info.total, thirty.total);
        EXPECT_EQ(info.series, thirty.series);
        EXPECT_EQ(info.rows, thirty.rows);
    }
    EXPECT_EQ(demo_period_days("jours=7&jours=1"), 7);
}

TEST_F(Analytics, TheClickFiltersAskedForAreReportedBack) {
    const struct {
        const char* query;
        std::vector<LaPuce> filters;
    } cases[] = {
        {"", {}},
        {"f%5Bsource%5D=google", {{"source", "google", "Source", "Google"}}},
        {"f%5Bpays%5D=FR&f%5Bpage%5D=%2Ftarifs.html",
         {{"pays", "FR", "Pays", "FR"}, {"page", "/tarifs.html", "Page", "/tarifs.html"}}},
        {"f%5Binconnu%5D=x&f%5Bville%5D=&g%5Bpays%5D=FR", {}},  // unknown, empty, not a filter
    };
    for (const auto& c : cases) {
        const AnalyticsInfo info = analytics(c.query);
        ASSERT_TRUE(info.la) << c.query;
        EXPECT_EQ(info.la->filtres, c.filters) << c.query;
    }
}

// A filter keeps the visits it names: the figures are those of the
// unfiltered list's row, and every list holds that row's visits only.
TEST_F(Analytics, TheClickFiltersChangeTheFigures) {
    const AnalyticsInfo all = analytics("jours=30");
    ASSERT_TRUE(all.la);
    const auto total_of = [](const std::vector<LaItem>& items, std::string_view key) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const LaItem& i) { return i.cle == key; });
        return it == items.end() ? std::int64_t{-1} : it->total;
    };
    const struct {
        const char* query;
        std::int64_t views;
        std::vector<LaItem> LaStats::*list;  // the filtered dimension, down to its one row
    } cases[] = {
        {"f%5Bsource%5D=google", total_of(all.la->origines, "google"), &LaStats::origines},
        {"f%5Bdetail%5D=ChatGPT", total_of(all.la->ia, "ChatGPT"), &LaStats::ia},
        {"f%5Bappareil%5D=2", total_of(all.la->appareils, "2"), &LaStats::appareils},
        {"f%5Bnavigateur%5D=Firefox", total_of(all.la->navigateurs, "Firefox"), &LaStats::navigateurs},
    };
    for (const auto& c : cases) {
        ASSERT_GT(c.views, 0) << c.query;
        const AnalyticsInfo info = analytics(std::string("jours=30&") + c.query);
        ASSERT_TRUE(info.la) << c.query;
        EXPECT_EQ(info.la->resume.vues, static_cast<double>(c.views)) << c.query;
        ASSERT_EQ((*info.la.*c.list).size(), 1u) << c.query;
        EXPECT_EQ((*info.la.*c.list)[0].total, c.views) << c.query;
        EXPECT_LT(info.la->resume.vues, all.la->resume.vues) << c.query;
        // The journal and the counters over every visit stay as they were.
        EXPECT_EQ(info.total, all.total) << c.query;
        EXPECT_EQ(info.series, all.series) << c.query;
    }
    // Two filters keep the visits both name; a key the statistics do not
    // know filters nothing.
    const AnalyticsInfo both = analytics("jours=30&f%5Bsource%5D=google&f%5Bappareil%5D=2");
    ASSERT_TRUE(both.la);
    EXPECT_LT(both.la->resume.vues, static_cast<double>(total_of(all.la->appareils, "2")));
    EXPECT_EQ(analytics("jours=30&f%5Binconnu%5D=x").la->resume, all.la->resume);
}

// A row's count is what its filter then shows, however many seconds or
// hours of the same day pass between the two requests: the sample visits
// stay what they are.
TEST_F(Analytics, ARowsFilterShowsItsCountALittleLater) {
    const nlohmann::json sites = demo_site_list(state, DEMO_NOW, "fr");
    const std::string site = make_site_slug(BAKERY);
    const auto stats_at = [&](Instant now, std::string_view filter) {
        return demo_analytics_reply(sites, "site=" + site + "&jours=30" + std::string(filter), now, "fr")["la"];
    };
    const nlohmann::json all = stats_at(DEMO_NOW, "");
    const auto count_of = [](const nlohmann::json& items, std::string_view key) {
        for (const nlohmann::json& item : items)
            if (item["cle"] == key) return item["total"].get<int64_t>();
        return int64_t{-1};
    };
    const struct {
        const char* filter;
        const char* block;
        const char* key;
    } cases[] = {
        {"&f%5Bdetail%5D=ChatGPT", "ia", "ChatGPT"},
        {"&f%5Bsource%5D=google", "origines", "google"},
        {"&f%5Bnavigateur%5D=Firefox", "navigateurs", "Firefox"},
    };
    for (const Instant later : {Instant{5}, Instant{3 * 3600}}) {
        EXPECT_EQ(stats_at(DEMO_NOW + later, "")["ia"], all["ia"]) << later;
        for (const auto& c : cases) {
            const int64_t shown = count_of(all[c.block], c.key);
            ASSERT_GT(shown, 0) << c.key;
            const nlohmann::json filtered = stats_at(DEMO_NOW + later, c.filter);
            EXPECT_EQ(filtered["resume"]["vues"], shown) << c.key << " " << later;
            EXPECT_EQ(count_of(filtered[c.block], c.key), shown) << c.key << " " << later;
        }
    }
}

// A source filter keeps, in the cross-analysis, only the lines of that
// source; a block that lost lines loses its sentences, which compare the
// sources; the pages' bounce rates have no source and stay.
TEST_F(Analytics, TheCrossAnalysisKeepsTheFilteredSourceOnly) {
    const auto lines_of = [](const AnalyticsInfo& info) {
        std::map<std::string, std::vector<std::string>> lines;
        for (const LaXBloc& block : read_la_x_blocs(info.la->croisements)) {
            std::vector<std::string>& labels = lines[block.id];
            for (const LaXLigne& line : block.lignes) labels.push_back(line.l);
            if (!block.phrases.empty()) labels.push_back("+ sentence");
        }
        return lines;
    };
    const std::vector<std::string> bounce = {"/honoraires", "/blog/rupture-conventionnelle", "/avocat-divorce-paris",
                                             "/", "/contact", "+ sentence"};
    const struct {
        const char* filter;
        std::map<std::string, std::vector<std::string>> lines;
    } cases[] = {
        {"f%5Bsource%5D=google",
         {{"x_ia", {}},
          {"x_sources", {"Google"}},
          {"x_rebond", bounce},
          {"x_villes", {"Paris · Google", "Boulogne-Billancourt · Google"}}}},
        {"f%5Bdetail%5D=ChatGPT",
         {{"x_ia", {"ChatGPT → /avocat-droit-des-affaires", "ChatGPT → /contact"}},
          {"x_sources", {"ChatGPT"}},
          {"x_rebond", bounce},
          {"x_villes", {"Paris · ChatGPT"}}}},
        {"f%5Bsource%5D=direct",
         {{"x_ia", {}},
          {"x_sources", {"Accès direct"}},
          {"x_rebond", bounce},
          {"x_villes", {"Neuilly-sur-Seine · Accès direct"}}}},
        {"f%5Bappareil%5D=2",  // not a source: every line and sentence stays
         {{"x_ia",
           {"ChatGPT → /avocat-droit-des-affaires", "Perplexity → /avocat-droit-du-travail", "ChatGPT → /contact",
            "Gemini → /avocat-divorce-paris", "Copilot → /honoraires", "+ sentence"}},
          {"x_sources", {"Google", "Accès direct", "ChatGPT", "Bing", "LinkedIn", "+ sentence"}},
          {"x_rebond", bounce},
          {"x_villes",
           {"Paris · Google", "Paris · ChatGPT", "Boulogne-Billancourt · Google", "Neuilly-sur-Seine · Accès direct",
            "Versailles · Bing", "+ sentence"}}}},
    };
    for (const auto& c : cases) {
        const AnalyticsInfo info = analytics(std::string("jours=30&") + c.filter);
        ASSERT_TRUE(info.la) << c.filter;
        EXPECT_EQ(lines_of(info), c.lines) << c.filter;
    }
}

// The service writes its sentences and names the sites in the language a
// request asks for; the screens show both as they come. An added site keeps
// the title its user gave.
TEST_F(Analytics, SentencesAndSiteTitlesComeInTheRequestsLanguage) {
    state.added_sites.push_back({900, "https://shop.example/", "Connexion", "Une boutique", "a", {"google"}});
    const auto sentences_of = [](const AnalyticsInfo& info) {
        std::vector<std::string> sentences;
        for (const LaXBloc& block : read_la_x_blocs(info.la->croisements))
            sentences.insert(sentences.end(), block.phrases.begin(), block.phrases.end());
        return sentences;
    };
    const AnalyticsInfo french = analytics("site=https-www-boulangerie-martin-fr&jours=30");
    const std::vector<std::string> french_sentences = sentences_of(french);
    ASSERT_EQ(french_sentences.size(), 4u);
    EXPECT_EQ(french_sentences[0], "ChatGPT est l'IA qui vous envoie le plus de visiteurs, surtout vers la page droit des affaires.");
    ASSERT_EQ(french.sites.size(), 6u);
    EXPECT_EQ(french.sites[1].title, "Boulangerie Corvel — pain artisanal à Lyon");
    for (const char* lang : {"en", "de", "es", "he", "it", "ja", "pt"}) {
        ScopedLang scoped(lang);
        const AnalyticsInfo info = analytics("site=https-www-boulangerie-martin-fr&jours=30");
        const std::vector<std::string> sentences = sentences_of(info);
        ASSERT_EQ(sentences.size(), french_sentences.size()) << lang;
        for (std::size_t i = 0; i < sentences.size(); ++i) {
            EXPECT_NE(sentences[i], french_sentences[i]) << lang;
            EXPECT_FALSE(sentences[i].empty()) << lang;
        }
        ASSERT_EQ(info.sites.size(), french.sites.size()) << lang;
        EXPECT_EQ(info.sites[0].title, "Connexion") << lang;
        for (std::size_t i = 1; i < info.sites.size(); ++i)
            EXPECT_EQ(info.sites[i].title, translate_for_language(french.sites[i].title, lang)) << lang;
        EXPECT_EQ(info.sites[1].title, translate_for_language("Boulangerie Corvel — pain artisanal à Lyon", lang)) << lang;
        EXPECT_NE(info.sites[1].title, french.sites[1].title) << lang;
    }
    {
        // The blocks' titles and lines stay French: the screen translates them.
        ScopedLang en("en");
        const AnalyticsInfo info = analytics("site=https-www-boulangerie-martin-fr&jours=30");
        EXPECT_EQ(sentences_of(info)[3], "Paris remains your top city, mostly through Google.");
        const std::vector<LaXBloc> blocks = read_la_x_blocs(info.la->croisements);
        ASSERT_EQ(blocks.size(), 4u);
        EXPECT_EQ(blocks[3].titre, "Villes et sources");
    }
}

// The sample statistics carry neither visitor paths nor a live map: the
// sample account has neither.
TEST_F(Analytics, TheStatisticsCarryNoPathsAndNoLiveMap) {
    for (const char* jours : {"1", "30", "365"}) {
        const AnalyticsInfo info = analytics(std::string("jours=") + jours);
        ASSERT_TRUE(info.la) << jours;
        EXPECT_FALSE(info.la->carte) << jours;
        EXPECT_FALSE(info.la->parcours) << jours;
    }
}

TEST_F(Analytics, Paging) {
    const struct {
        const char* query;
        std::int32_t limit, page, pages;
        std::size_t rows;
        std::int64_t first_row;
    } cases[] = {
        {"", 10, 1, 107, 10, 1},
        {"limit=25&page=3", 25, 3, 43, 25, 51},
        {"limit=20", 10, 1, 107, 10, 1},
        {"limit=abc", 10, 1, 107, 10, 1},
        {"limit=-1&page=4", -1, 1, 1, 1066, 1},
        {"limit=500&page=3", 500, 3, 3, 66, 1001},
        {"page=0", 10, 1, 107, 10, 1},
        {"page=-3", 10, 1, 107, 10, 1},
        {"page=x", 10, 1, 107, 10, 1},
        {"page=999", 10, 107, 107, 6, 1061},
        {"page=99999999999999999999", 10, 1, 107, 10, 1},
    };
    for (const auto& c : cases) {
        const AnalyticsInfo info = analytics(c.query);
        EXPECT_EQ(info.limit, c.limit) << c.query;
        EXPECT_EQ(info.page, c.page) << c.query;
        EXPECT_EQ(info.pages, c.pages) << c.query;
        ASSERT_EQ(info.rows.size(), c.rows) << c.query;
        EXPECT_EQ(info.rows.front().row, c.first_row) << c.query;
    }
    const AnalyticsRowDto newest = analytics().rows.front();
    EXPECT_EQ(newest, (AnalyticsRowDto{1, "15/11/2026 08:35:28", "78.97.110.138", "Toulouse", "31000", "Occitanie", "FR",
                                       "Ordinateur", BAKERY + "/services.html"}));
}

TEST_F(Analytics, SearchWordsMustAllBeFound) {
    const auto all_rows = [&](const std::string& search) {
        return analytics("limit=-1&search=" + search).rows;
    };
    for (const AnalyticsRowDto& row : all_rows("Paris+mobile")) {
        EXPECT_EQ(row.ville, "Paris");
        EXPECT_EQ(row.device, "Mobile");
    }
    EXPECT_EQ(all_rows("PARIS").size(), all_rows("paris").size());
    EXPECT_FALSE(all_rows("paris").empty());
    // Postal codes are compared as stored, with the words in small letters.
    EXPECT_TRUE(all_rows("h2x").empty());
    EXPECT_TRUE(all_rows("H2X").empty());
    const std::vector<AnalyticsRowDto> quebec = all_rows("qu%C3%A9bec");
    ASSERT_FALSE(quebec.empty());
    for (const AnalyticsRowDto& row : quebec) EXPECT_EQ(row.region, "Québec");
    // A device's own words find its visits, and only them.
    const struct {
        const char* word;
        const char* device;
    } device_words[] = {
        {"ipad", "Tablette"}, {"tablette", "Tablette"}, {"desktop", "Ordinateur"},
        {"ordinateur", "Ordinateur"}, {"smartphone", "Mobile"},
    };
    for (const auto& c : device_words) {
        const std::vector<AnalyticsRowDto> found = all_rows(c.word);
        ASSERT_FALSE(found.empty()) << c.word;
        for (const AnalyticsRowDto& row : found) EXPECT_EQ(row.device, c.device) << c.word;
    }
    // A date in either form; row numbers count the matching visits.
    const std::vector<AnalyticsRowDto> day = all_rows("03%2F11");
    ASSERT_FALSE(day.empty());
    for (const AnalyticsRowDto& row : day) EXPECT_TRUE(row.date.starts_with("03/11/2026")) << row.date;
    EXPECT_EQ(all_rows("2026-11-03").size(), day.size());
    EXPECT_EQ(day.front().row, 1);

    const AnalyticsInfo none = analytics("search=zzz");
    EXPECT_EQ(none.total, 0);
    EXPECT_EQ(none.pages, 1);
    EXPECT_EQ(none.page, 1);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.total_24h, 11);
    EXPECT_EQ(none.top_pages.size(), 5u);
    EXPECT_EQ(none.series.size(), 30u);
}

TEST_F(Analytics, Sorting) {
    const auto rows = [&](const std::string& sort) { return analytics("limit=-1&" + sort).rows; };
    const std::vector<AnalyticsRowDto> newest = rows("");
    std::vector<AnalyticsRowDto> oldest = newest;
    std::reverse(oldest.begin(), oldest.end());
    EXPECT_EQ(rows("sort_col=date&sort_dir=asc"), oldest);
    EXPECT_EQ(rows("sort_col=row&sort_dir=asc"), oldest);
    EXPECT_EQ(rows("sort_col=id&sort_dir=ASC"), newest) << "only asc ascends";

    // Desktop first, then mobile, then tablets, each newest first.
    const std::vector<AnalyticsRowDto> by_type = rows("sort_col=type&sort_dir=asc");
    const auto rank = [](const std::string& device) { return device == "Ordinateur" ? 1 : device == "Mobile" ? 2 : 3; };
    for (std::size_t i = 1; i < by_type.size(); ++i) {
        ASSERT_LE(rank(by_type[i - 1].device), rank(by_type[i].device));
        if (by_type[i - 1].device == by_type[i].device) ASSERT_LT(by_type[i - 1].row, by_type[i].row);
    }
    const std::vector<AnalyticsRowDto> by_city = rows("sort_col=ville&sort_dir=desc");
    for (std::size_t i = 1; i < by_city.size(); ++i) ASSERT_GE(by_city[i - 1].ville, by_city[i].ville);
    EXPECT_EQ(by_city.front().ville, "Toulouse");
    EXPECT_EQ(by_city.back().ville, "-");
    const std::vector<AnalyticsRowDto> by_time = rows("sort_col=other&sort_dir=asc");
    EXPECT_EQ(by_time.front().row, 1066);
}

TEST_F(Analytics, WithoutASiteTheReplyIsShort) {
    state.removed_site_ids = {101, 102, 103, 104, 105};
    const nlohmann::json reply = ok("GET", "/analytics?site=x");
    EXPECT_FALSE(reply.contains("la"));
    EXPECT_FALSE(reply.contains("la_resume"));
    const AnalyticsInfo info = analytics("site=x");
    EXPECT_TRUE(info.sites.empty());
    EXPECT_EQ(info.site, "");
    EXPECT_EQ(info.page, 1);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.limit, 10);
    EXPECT_EQ(info.devices, (std::map<std::string, std::int64_t>{{"1", 0}, {"2", 0}, {"3", 0}}));
    EXPECT_FALSE(info.la);

    // A site without an address is short too, naming its slug.
    state.added_sites.push_back({900, "", "Sans adresse", "", "", {}});
    EXPECT_EQ(analytics().sites.size(), 1u);
    EXPECT_EQ(analytics().site_url, "");
}

// The summary comes in French, as the service writes it, and the screen
// shows it translated line by line: translated once, nothing is left over.
TEST_F(Analytics, TheSummaryIsTranslatedLineByLine) {
    ScopedLang english("en");
    const std::string sent = analytics().la_resume;
    EXPECT_TRUE(sent.starts_with("Zeza Vevivozar — ")) << sent;
    EXPECT_NE(sent.find("derniers jours"), std::string::npos) << sent;
    const std::string summary = translate(sent);
    EXPECT_NE(summary, demo_analytics_summary(BAKERY, 30, DEMO_NOW));
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 6);
    // The sample domain is shown in the language's variant, as everywhere.
    const std::string english_bakery = demo_site_address(DemoTrade::bakery, "en");
    EXPECT_TRUE(summary.starts_with("Zeza Vevivozar — " + english_bakery + " — last 30 days\n")) << summary;
    EXPECT_NE(summary.find("\nSources: Google (234), Direct access (111)"), std::string::npos) << summary;
    for (const auto& [jours, period] : {std::pair{"1", "last 24 hours"}, {"365", "last 12 months"}}) {
        const std::string other = translate(analytics(std::string("jours=") + jours).la_resume);
        EXPECT_TRUE(other.starts_with("Zeza Vevivozar — " + english_bakery + " — " + period + "\n")) << other;
    }
}

TEST_F(Analytics, TheExportsChooseTheSiteUnderTheLock) {
    const DemoAnalyticsSite choice = demo_analytics_site(state, "https-www-cabinet-lefevre-avocats-fr");
    EXPECT_EQ(choice.url, demo_site_address(DemoTrade::law_firm, "fr"));
    EXPECT_EQ(choice.sites.size(), 5u);
    EXPECT_TRUE(state.lock.try_lock()) << "released";
    state.lock.unlock();
}

}  // namespace
}  // namespace pm::test
