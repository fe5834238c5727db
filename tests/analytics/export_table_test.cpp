// The tables the statistics screen exports, built from a small reply.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analytics/export_table.h"
#include "test_support.h"

namespace pm {
namespace {

using test::ScopedLang;

LaItem item(const char* cle, const char* label, std::int64_t total) { return LaItem{cle, label, total}; }

// The texts of a table, numbers written as the exports write them.
std::vector<std::vector<std::string>> texts(const ExportTable& table) {
    std::vector<std::vector<std::string>> out;
    for (const ExportRow& row : table) {
        std::vector<std::string> cells;
        for (const ExportCell& cell : row) cells.push_back(export_cell_text(cell));
        out.push_back(std::move(cells));
    }
    return out;
}

const WallClockTime kNow{2025, 3, 2, 14, 5, 9};

AnalyticsQuery query_for(const char* site) {
    AnalyticsQuery q;
    q.site = site;
    q.jours = 30;
    return q;
}

// A site with period statistics: a few rows in several blocks.
AnalyticsInfo small_reply() {
    AnalyticsInfo info;
    info.sites = {{"boulangerie", "Boulangerie Martin", "https://boulangerie.fr"}};
    info.site = "boulangerie";
    info.site_url = "https://www.boulangerie.fr/";
    info.rows = {{7, "12/03/2025 14:05:33", "10.0.0.1", "Paris", "75001", "Île-de-France", "France", "Mobile",
                  "/contact"}};
    LaStats la;
    la.mode = "nouveau";
    la.colonnes = true;
    la.origines = {item("google", "Google", 30), item("direct", "", 10), item("x", "Autre", -5)};
    la.pays = {item("fr", "", 12), item("be", "", 4)};
    la.pages = {item("http://boulangerie.fr/tarifs/", "Tarifs", 9), item("", " https://ailleurs.fr/a ", 1)};
    la.moteurs = {item("bing", "", 3)};
    la.resume.vues = 1001;
    la.resume.visiteurs = 12;
    la.resume.duree_moyenne = 62.5;
    la.resume.pages_par_visite = 2.46;
    LaPrecedent before;
    before.resume.vues = 1000;
    before.resume.visiteurs = 0;
    before.resume.duree_moyenne = 62.4;
    before.resume.pages_par_visite = 2.44;
    la.precedent = before;
    info.la = la;
    return info;
}

AnalyticsData stored(const AnalyticsInfo& info) {
    AnalyticsData data;
    store_analytics_reply(data, info);
    return data;
}

TEST(ExportCellText, NumbersAsSpreadsheetsRead) {
    const struct {
        double value;
        const char* lang;
        const char* text;
    } cases[] = {
        {42.0, "fr", "42"},
        {-3.0, "fr", "-3"},
        {-0.0, "fr", "0"},
        {1234567.0, "fr", "1234567"},
        {2.5, "fr", "2,5"},
        {2.5, "en", "2.5"},
        {0.375, "fr", "0,375"},
        {1.0 / 3, "fr", "0,3333333333333333"},
        {1e15, "fr", "1000000000000000"},
        {1.5e-7, "fr", "0,00000015"},
        {std::numeric_limits<double>::infinity(), "fr", "inf"},
        {-std::numeric_limits<double>::infinity(), "en", "-inf"},
        {std::nan(""), "fr", "NaN"},
    };
    for (const auto& c : cases) {
        ScopedLang lang(c.lang);
        EXPECT_EQ(export_cell_text(c.value), c.text) << c.value << " in " << c.lang;
    }
    ScopedLang fr("fr");
    EXPECT_EQ(export_cell_text(std::string("3.5")), "3.5");  // a text stays as it is
}

TEST(ExportTable, BreakdownBlocksFromTheReply) {
    ScopedLang fr("fr");
    const AnalyticsData data = stored(small_reply());
    const AnalyticsQuery q = query_for("boulangerie");
    using Rows = std::vector<std::vector<std::string>>;
    const struct {
        const char* key;
        Rows rows;
    } cases[] = {
        // Shares against the positive total (40); a negative count is kept as 0.
        {"origines", {{"Source", "Visites", "Part (%)"}, {"Google", "30", "75"}, {"direct", "10", "25"},
                      {"Autre", "0", "0"}}},
        // Country codes named, pages made relative to the site.
        {"pays", {{"Pays", "Visites", "Part (%)"}, {"France", "12", "75"}, {"Belgique", "4", "25"}}},
        {"pages", {{"Page", "Visites", "Part (%)"}, {"/tarifs", "9", "90"}, {"https://ailleurs.fr/a", "1", "10"}}},
        {"moteurs", {{"Moteur", "Visites", "Part (%)"}, {"bing", "3", "100"}}},
        // A block of the table that the reply left empty, and keys it does not know.
        {"conversions", {{"Type", "Visites", "Part (%)"}}},
        {"visites", {{"Nom", "Visites", "Part (%)"}}},
        {"p", {{"Nom", "Visites", "Part (%)"}}},
        {"journal", {{"N°", "Date", "IP", "Ville", "CP", "Région", "Pays", "Appareil", "Page"},
                     {"7", "12/03/2025 14:05:33", "10.0.0.1", "Paris", "75001", "Île-de-France", "France", "Mobile",
                      "/contact"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(export_table(q, data, c.key, kNow)), c.rows) << c.key;
}

TEST(ExportTable, BlockSearchNarrowsRowsButNotShares) {
    ScopedLang fr("fr");
    AnalyticsData data;
    data.block_rows["villes"] = {{"Évry-Courcouronnes", 30}, {"Paris", 10}, {"Lyon", -5}};
    const AnalyticsQuery q = query_for("");
    const struct {
        const char* search;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {" paris ", {{"Ville", "Visites", "Part (%)"}, {"Paris", "10", "25"}}},
        {"EVRY", {{"Ville", "Visites", "Part (%)"}, {"Évry-Courcouronnes", "30", "75"}}},
        {"  ", {{"Ville", "Visites", "Part (%)"}, {"Évry-Courcouronnes", "30", "75"}, {"Paris", "10", "25"},
                {"Lyon", "-5", "-12,5"}}},
        {"æ", {{"Ville", "Visites", "Part (%)"}}},
    };
    for (const auto& c : cases) {
        data.block_search["villes"] = c.search;
        EXPECT_EQ(texts(export_table(q, data, "villes", kNow)), c.rows) << "search '" << c.search << "'";
    }
    data.block_rows["villes"] = {{"Paris", 0}};
    data.block_search.clear();
    EXPECT_EQ(texts(export_table(q, data, "villes", kNow)).at(1), (std::vector<std::string>{"Paris", "0", "0"}));
}

TEST(ExportTable, SummaryComparesWithThePreviousPeriod) {
    ScopedLang fr("fr");
    AnalyticsData data = stored(small_reply());
    const auto summary = texts(export_table(query_for("boulangerie"), data, "resume", kNow));
    ASSERT_EQ(summary.size(), 12u);
    EXPECT_EQ(summary[0], (std::vector<std::string>{"Chiffre", "Valeur", "Période précédente", "Évolution (%)"}));
    EXPECT_EQ(summary[1], (std::vector<std::string>{"Pages vues", "1001", "1000", "0,1"}));
    EXPECT_EQ(summary[2], (std::vector<std::string>{"Visiteurs", "12", "0", "nouveau"}));
    EXPECT_EQ(summary[3], (std::vector<std::string>{"Dernières 24 h", "0", "", ""}));  // never compared
    EXPECT_EQ(summary[5], (std::vector<std::string>{"Temps moyen / page (s)", "63", "62", "1,6"}));
    EXPECT_EQ(summary[6], (std::vector<std::string>{"Pages par visiteur", "2,5", "2,4", "4,2"}));
    EXPECT_EQ(summary[7], (std::vector<std::string>{"Conversions", "0", "0", ""}));
    EXPECT_EQ(summary[9], (std::vector<std::string>{"Site", "Boulangerie Martin", "", ""}));
    EXPECT_EQ(summary[10], (std::vector<std::string>{"Période", "30 derniers jours", "", ""}));
    EXPECT_EQ(summary[11], (std::vector<std::string>{"Créé le", "02/03/2025 14:05", "", ""}));

    // A tiny change is written 0; without statistics only the closing rows
    // stay, and a slug the site list does not name is shown as it is.
    data.last_stats->resume.vues = 100001;
    data.last_stats->precedent->resume.vues = 100000;
    EXPECT_EQ(texts(export_table(query_for("boulangerie"), data, "resume", kNow))[1][3], "0");
    data.last_stats.reset();
    const auto bare = texts(export_table(query_for("autre-site"), data, "resume", kNow));
    ASSERT_EQ(bare.size(), 4u);
    EXPECT_EQ(bare[1], (std::vector<std::string>{"Site", "autre-site", "", ""}));
}

TEST(ExportTable, SeriesAndSpeed) {
    ScopedLang fr("fr");
    AnalyticsData data;
    data.series = {{"2025-03-01", "", "", 4}, {"2025-03-02", "2 mars", "", 6}};
    const AnalyticsQuery q = query_for("");
    EXPECT_EQ(texts(export_table(q, data, "serie", kNow)),
              (std::vector<std::vector<std::string>>{{"Date", "Visites"}, {"2025-03-01", "4"}, {"2 mars", "6"}}));
    EXPECT_EQ(texts(export_table(q, data, "vitesse", kNow)).size(), 1u);

    LaStats la;
    la.serie = {{"d1", "1 mars", "", 5, 3}, {"d2", "2 mars", "", 7, 4}};
    la.precedent = LaPrecedent{};
    la.precedent->serie = {{"p1", "", "", 2, 1}, {"p2", "", "", 9, 8}};
    la.vitesse = {120.4, 2400.5, 180, 0.12345, 799.5, 81.2};
    data.last_stats = la;
    EXPECT_EQ(texts(export_table(q, data, "serie", kNow)),
              (std::vector<std::vector<std::string>>{{"Date", "Pages vues", "Visiteurs", "Période précédente"},
                                                     {"1 mars", "5", "3", "2"},
                                                     {"2 mars", "7", "4", "9"}}));
    // A previous series of another length gives no previous column at all.
    data.last_stats->precedent->serie.pop_back();
    EXPECT_EQ(texts(export_table(q, data, "serie", kNow))[0], (std::vector<std::string>{"Date", "Pages vues", "Visiteurs"}));
    EXPECT_EQ(texts(export_table(q, data, "vitesse", kNow)),
              (std::vector<std::vector<std::string>>{{"Indicateur", "Valeur"},
                                                     {"Affichage (LCP, ms)", "2401"},
                                                     {"Pages rapides (LCP < 2,5 s, %)", "81"},
                                                     {"Réactivité (INP, ms)", "180"},
                                                     {"Stabilité (CLS)", "0,123"},
                                                     {"Réponse du serveur (TTFB, ms)", "800"},
                                                     {"Mesures", "120"}}));
}

TEST(ExportTable, CrossTables) {
    ScopedLang fr("fr");
    AnalyticsInfo info = small_reply();
    info.la->croisements.blocs = nlohmann::json::parse(R"([
        {"id": "x_sources", "titre": "Sources × appareils", "colonnes": ["Source", "Visites", "Détail"],
         "lignes": [{"l": "Google", "c": ["Google", 12, null]},
                    {"l": "Autre", "c": ["Écran géant", 2.5, {"a": true}]},
                    {"l": "Bing", "c": [3, false]}]},
        {"id": "x_inconnu", "titre": "dropped", "lignes": []},
        {"id": "x_sources", "titre": "second copy, dropped", "lignes": []}
    ])");
    AnalyticsData data = stored(info);
    ASSERT_EQ(data.cross_blocks.size(), 1u);
    const AnalyticsQuery q = query_for("boulangerie");
    EXPECT_EQ(texts(export_table(q, data, "x_sources", kNow)),
              (std::vector<std::vector<std::string>>{{"Source", "Visites", "Détail"},
                                                     {"Google", "12", ""},
                                                     {"Écran géant", "2,5", R"({"a":true})"},
                                                     {"3", "false"}}));
    data.block_search["x_sources"] = "ecran";  // found in the first cell, not the label
    EXPECT_EQ(texts(export_table(q, data, "x_sources", kNow)).size(), 2u);
    EXPECT_EQ(texts(export_table(q, data, "x_ia", kNow)), (std::vector<std::vector<std::string>>{{"Nom"}}));
    EXPECT_EQ(export_title(data, "x_sources"), "Sources × appareils");
    EXPECT_EQ(export_title(data, "x_ia"), "Croisements");

    // A reply without statistics drops the cross tables.
    info.la.reset();
    store_analytics_reply(data, info);
    EXPECT_TRUE(data.cross_blocks.empty());
}

TEST(ExportTable, TitlesAndSubtitles) {
    ScopedLang fr("fr");
    AnalyticsData data = stored(small_reply());
    const struct {
        const char* key;
        const char* title;
    } titles[] = {{"serie", "Visites par jour"}, {"resume", "Résumé"},     {"vitesse", "Vitesse du site"},
                  {"journal", "Journal des visites"}, {"pages", "Pages les plus vues"}, {"x", "Zeza Vevivozar"}};
    for (const auto& t : titles) EXPECT_EQ(export_title(data, t.key), t.title) << t.key;

    AnalyticsQuery q = query_for("boulangerie");
    EXPECT_EQ(export_subtitle(q, data, "pays", kNow), "Boulangerie Martin - 30 derniers jours - 02/03/2025 14:05");
    q.search = " paris ";
    EXPECT_EQ(export_subtitle(q, data, "journal", kNow), "Boulangerie Martin - recherche : « paris » - 02/03/2025 14:05");
    q.du = "2025-01-05";
    q.au = "2025-02-04";
    data.block_search["pays"] = "fr";
    EXPECT_EQ(export_subtitle(q, data, "pays", kNow),
              "Boulangerie Martin - Du 05/01/2025 au 04/02/2025 - recherche : « fr » - 02/03/2025 14:05");
    q.site = "inconnu";
    q.du.clear();
    q.jours = 1;
    EXPECT_EQ(export_subtitle(q, data, "serie", kNow), "inconnu - Dernières 24 heures - 02/03/2025 14:05");
}

TEST(ExportTable, PeriodLabelsAreTranslatedWithTheirNumber) {
    const struct {
        const char* lang;
        int days;
        const char* label;
    } cases[] = {
        {"fr", 1, "Dernières 24 heures"}, {"fr", 365, "12 derniers mois"}, {"fr", 0, "0 derniers jours"},
        {"en", 1, "Last 24 hours"},       {"en", 7, "last 7 days"},        {"en", 365, "last 12 months"},
        {"de", 90, "letzte 90 Tage"},
    };
    for (const auto& c : cases) {
        ScopedLang lang(c.lang);
        EXPECT_EQ(period_label_text(c.days), c.label) << c.lang << " " << c.days;
    }
}

TEST(ExportTable, EveryStoredRowKeepsItsOwnItemKey) {
    ScopedLang fr("fr");
    AnalyticsInfo info = small_reply();
    info.la->pays = {item("fr", "", 2), item("FR", "", 3)};  // one shown name, two keys
    info.la->pages = {item("http://boulangerie.fr/a", "", 4), item("https://autre.fr/a", "", 1)};
    info.site_url = "https://boulangerie.fr";
    const AnalyticsData data = stored(info);
    EXPECT_EQ(data.block_rows.at("pays"), (std::vector<BlockRow>{{"France", 2, "fr"}, {"France", 3, "FR"}}));
    EXPECT_EQ(data.block_rows.at("pages"),
              (std::vector<BlockRow>{{"/a", 4, "http://boulangerie.fr/a"}, {"https://autre.fr/a", 1, "https://autre.fr/a"}}));
    EXPECT_EQ(data.block_rows.at("origines").at(1).key, "direct");
}

TEST(ExportTable, PlainReplyRowsWithoutStatistics) {
    ScopedLang fr("fr");
    AnalyticsInfo info;
    info.devices = {{"1", 5}, {"2", 0}, {"3", 2}};
    info.countries = {{"de", "", 3}};
    info.top_pages = {{"", "/accueil", 8}};
    const AnalyticsData data = stored(info);
    EXPECT_EQ(data.block_rows.at("appareils"),
              (std::vector<BlockRow>{{"Ordinateur", 5, "Ordinateur"}, {"Tablette", 2, "Tablette"}}));
    EXPECT_EQ(data.block_rows.at("pays"), (std::vector<BlockRow>{{"Allemagne", 3, "de"}}));
    EXPECT_EQ(data.block_rows.at("pages"), (std::vector<BlockRow>{{"/accueil", 8, "/accueil"}}));
    EXPECT_EQ(workbook_keys(data), (std::vector<std::string>{"resume", "serie", "appareils", "pays", "pages"}));
}

TEST(ExportTable, WorkbookKeysWithStatistics) {
    AnalyticsInfo info = small_reply();
    info.la->croisements.blocs = nlohmann::json::parse(R"({
        "b": {"id": "x_rebond", "titre": "Rebond", "lignes": []},
        "a": {"id": "x_villes", "titre": "Villes", "lignes": [{"l": "Paris"}]},
        "c": {"id": "x_ia", "titre": "IA", "lignes": [{"l": "ChatGPT"}]}
    })");
    const std::vector<std::string> keys = workbook_keys(stored(info));
    ASSERT_EQ(keys.size(), 2u + 17u + 1u + 2u);
    EXPECT_EQ(keys[2], "origines");
    EXPECT_EQ(keys[18], "langues");
    EXPECT_EQ(keys[19], "vitesse");
    EXPECT_EQ(keys[20], "x_ia");  // fixed order; the block without lines has no sheet
    EXPECT_EQ(keys[21], "x_villes");
}

TEST(ExportTable, ClipboardText) {
    ScopedLang fr("fr");
    const ExportTable table{{std::string("Ville"), std::string("Visites")},
                            {std::string("Saint-\tDenis\r\nNord"), 2.5}};
    EXPECT_EQ(clipboard_table_text(table), "Ville\tVisites\r\nSaint- Denis  Nord\t2,5");
}

TEST(ExportTable, ServiceCsvReadBack) {
    const struct {
        const char* text;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {"\xEF\xBB\xBFN°;Date\r\n1;\"12/03 \"\"midi\"\"\"\r\n",
         {{"N°", "Date"}, {"1", "12/03 \"midi\""}}},
        {"a;\"b;c\r\nd\";\n;x", {{"a", "b;c\r\nd", ""}, {"", "x"}}},
        {"", {}},
        {"\xFF;\"\xEF\xBF\xBD\xC3\";\xC3\xA9", {{"\uFFFD", "\uFFFD\uFFFD", "\u00E9"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(read_service_csv(c.text)), c.rows) << c.text;
}

}  // namespace
}  // namespace pm
