#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "text/i18n.h"
#include "text/brand.h"
#include "l10n_support.h"
#include "app/logger.h"
#include "log_watch.h"
#include "text/sample_domains.h"
#include "text/translate.h"
#include "test_support.h"

namespace pm {
namespace {

using test::BrandPlaces;
using test::ScopedLang;

std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out.append(s);
    return out;
}

// A small catalogue, read for English, that shows each rule of the format
// and the lookup. Each row is "French TAB de TAB en ...": the German cells
// are left empty.
const std::string FIXTURE =
    "fr\tde\ten\tes\the\tit\tja\tpt\n"
    "Tableau de bord\t\tDashboard\n"
    "Action annulée.\t\tAction canceled.\r\n"
    "page {0} sur {1}\t\tpage {0} of {1}\n"
    "{0} sur {1}\t\t{0} of {1}\n"
    "{0} Ko\t\t{0} KB\n"
    "{0} jours\t\t{0} days\n"
    "Ligne {0} : {1}\t\tLine {0}: {1}\n"
    "Même\t\tMême\n"
    "Vide\tLeer\t\n"
    "sans tabulation\n"
    "Doublon\t\tFirst\n"
    "Doublon\t\tSecond\n"
    "Deux\\nlignes\t\tTwo\\nlines\n"
    "Barre\\\\oblique\\\t\tBack\\slash\\\n"
    "Onglet\\tTab\t\tTab\\tkey\n"
    "Colonne\tSpalte\tColumn\tColumna\n"
    "Envoi {0} ok\t\tsent {0} (first)\n"
    "Envoi ok {0}\t\tsent {0} (second)\n"
    "Import {0}\t\tImport of {0}\n"
    "{0} fichiers importés avec succès\t\t{0} files imported\n"
    "Total {0}\t\t{0} in total\n"
    "Visites : {0} · {1}\t\tVisits: {0} · {1}\n"
    "Remise {x} de {+0} euros\t\t{0} euros off\n"
    "Valeur {0} {sans fin\t\tValue {0} {endless\n"
    "Jour {0} : {00} et {1}\t\tday {0}/{1}\n"
    "Inconnu {0}\t\tUnknown {0} {2}\n"
    "Du {} au {}\t\tFrom {} to {}\n"
    "{} sur les derniers jours\t\t{} in the last days\n"
    "" + repeat("é", 199) + "\t\tshort\n"
    "" + repeat("é", 200) + "\t\tlong\n";

const TranslationTable& fixture() {
    static const TranslationTable table = parse_translation_table(FIXTURE, "en");
    return table;
}

TEST(TranslationTable, FileFormat) {
    const auto& exact = fixture().exact;
    EXPECT_EQ(exact.at("Tableau de bord"), "Dashboard");
    EXPECT_EQ(exact.at("Action annulée."), "Action canceled.");  // CR before LF dropped
    EXPECT_EQ(exact.count("Même"), 0u);
    EXPECT_EQ(exact.count("Vide"), 0u);
    EXPECT_EQ(exact.count("sans tabulation"), 0u);
    EXPECT_EQ(exact.at("Doublon"), "Second");
    EXPECT_EQ(exact.at("Deux\nlignes"), "Two\nlines");
    EXPECT_EQ(exact.at("Barre\\oblique"), "Backslash");
    EXPECT_EQ(exact.at("Onglet\tTab"), "Tab\tkey");
    EXPECT_EQ(exact.at("Colonne"), "Column");
    EXPECT_EQ(exact.count("fr"), 0u);  // the header row
    // A text with "{}" is found as written too, before its values are filled in.
    EXPECT_EQ(exact.at("Du {} au {}"), "From {} to {}");
    EXPECT_EQ(exact.count("page {0} sur {1}"), 0u);
    // Another language reads its own column; an unknown code reads nothing.
    EXPECT_EQ(parse_translation_table(FIXTURE, "de").exact,
              (decltype(fixture().exact){{"Vide", "Leer"}, {"Colonne", "Spalte"}}));
    EXPECT_TRUE(parse_translation_table(FIXTURE, "fr").exact.empty());
    EXPECT_TRUE(parse_translation_table(FIXTURE, "zz").exact.empty());
}

TEST(TranslationTable, PatternsRankedAndIndexed) {
    const TranslationTable& t = fixture();
    // "{0} sur {1}" and "{0} Ko" have three letters or fewer: dropped.
    for (const auto& p : t.patterns) {
        EXPECT_NE(p.translation, "{0} of {1}");
        EXPECT_NE(p.translation, "{0} KB");
    }
    for (size_t k = 1; k < t.patterns.size(); ++k) {
        auto bytes = [](const TextPattern& p) {
            size_t n = 0;
            for (const auto& part : p.parts) n += part.size();
            return n;
        };
        EXPECT_GE(bytes(t.patterns[k - 1]), bytes(t.patterns[k]));
    }
    auto rank_of = [&](std::string_view translation) {
        for (uint32_t r = 0; r < t.patterns.size(); ++r)
            if (t.patterns[r].translation == translation) return r;
        return UINT32_MAX;
    };
    EXPECT_EQ(t.prefix_index.at("pag"), std::vector<uint32_t>{rank_of("page {0} of {1}")});
    EXPECT_NE(std::find(t.generic.begin(), t.generic.end(), rank_of("{0} days")), t.generic.end());
    EXPECT_EQ(t.patterns[rank_of("{0} euros off")].parts, (std::vector<std::string>{"Remise {x} de ", " euros"}));
    EXPECT_EQ(t.patterns[rank_of("Value {0} {endless")].parts, (std::vector<std::string>{"Valeur ", " {sans fin"}));
}

TEST(TranslationTable, Lookup) {
    struct Case {
        std::string text;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {"Tableau de bord", "Dashboard"},
        {"Tableau de bord ", std::nullopt},
        {"tableau de bord", std::nullopt},
        {"page 3 sur 10", "page 3 of 10"},
        {"Ligne 4 : URL invalide", "Line 4: URL invalide"},
        {"Ligne 4 : Tableau de bord", "Line 4: Dashboard"},  // captured values are looked up too
        {"3 jours", "3 days"},
        {"plusieurs jours", std::nullopt},
        {"2 sur 3", std::nullopt},
        {"Envoi ok ok", "sent ok (first)"},  // equal literal lengths: file order
        {"Import 3 fichiers importés avec succès", "Import of 3 files imported"},  // generic ranks first
        {"Import 3", "Import of 3"},
        {"Remise {x} de 15 euros", "15 euros off"},
        {"Valeur 3 {sans fin", "Value 3 {endless"},
        {"Jour 2 : {00} et 5", "day 2/5"},
        {"Inconnu 7", "Unknown 7 {2}"},
        // "{}" stands for the next value, in the French text and in its translation.
        {"Du 3 mars au 5 avril", "From 3 mars to 5 avril"},
        {"Du {} au {}", "From {} to {}"},
        {"12 sur les derniers jours", "12 in the last days"},
        {"{} sur les derniers jours", "{} in the last days"},
        {"Ligne {1} : x", "Line {1}: x"},  // a value is never searched for placeholders
        {"\u2713 Tableau de bord", "\u2713 Dashboard"},
        {"\u2713 \u2013 \u2022 Tableau de bord", "\u2713 \u2013 \u2022 Dashboard"},
        {"\u2022 page 1 sur 2", "\u2022 page 1 of 2"},
        {"\u2022 \u2713 Tableau de bord · Sites", "\u2022 \u2713 Dashboard · Sites"},
        {"\u2022 \u2713 Sites · Pages", std::nullopt},
        {"\u2192 \u26A0 Tableau de bord", "\u2192 \u26A0 Dashboard"},
        {"\u2713 Inconnu", std::nullopt},
        {"\u2713 ", std::nullopt},
        {"\u2713Tableau de bord", std::nullopt},
        {"Tableau de bord · Sites", "Dashboard · Sites"},
        {"Sites · Pages", std::nullopt},
        {"Total Tableau de bord · Sites", "Dashboard in total · Sites"},  // parts before the pattern
        {"Visites : 3 · Tableau de bord", "Visits: 3 · Dashboard"},  // unless the pattern holds " · "
        {"Ligne 1 : " + repeat("é", 199), "Line 1: short"},
        {"Ligne 1 : " + repeat("é", 200), "Line 1: " + repeat("é", 200)},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(lookup_in_table(fixture(), c.text), c.result) << c.text;
}

TEST(TranslationTable, LongRunsOfListMarks) {
    // A pattern that starts with a mark matches the start of every tail.
    const TranslationTable table = parse_translation_table(
        "fr\tde\ten\n"
        "Tableau de bord\t\tDashboard\n"
        "\u2022 {0} de {1} jours\t\t\u2022 {0} of {1} days\n",
        "en");
    EXPECT_EQ(lookup_in_table(table, "\u2713 \u2022 2 de 3 jours"), "\u2713 \u2022 2 of 3 days");
    EXPECT_EQ(lookup_in_table(table, "\u2022 \u2022 2 jours"), std::nullopt);

    const std::string marks = repeat("\u2022 ", 100000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(lookup_in_table(table, marks + "Tableau de bord"), marks + "Dashboard");
    EXPECT_EQ(lookup_in_table(table, marks + "2 et 3 jours"), std::nullopt);
    EXPECT_EQ(translate_for_language(marks + "Tableau de bord", "en"), marks + "Dashboard");
    EXPECT_EQ(translate_for_language(repeat("\u2713 \u2192 ", 50000) + "page 3 sur 10", "ja"),
              repeat("\u2713 \u2192 ", 50000) + "3 / 10 ページ");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1) * test::TIME_BOUND_FACTOR);
}

TEST(Translate, FrenchShortAndLetterlessTextsUnchanged) {
    BrandPlaces places;
    for (const char* lang : {"fr", "en", "ja"}) {
        ScopedLang current(lang);
        for (const char* text : {"a", "12:30", "42 %", "", "— · —"}) EXPECT_EQ(translate(text), text) << lang;
    }
    ScopedLang fr("fr");
    EXPECT_EQ(translate("Tableau de bord"), "Tableau de bord");
    EXPECT_EQ(translate("Le site boulangerie-martin.fr de Pivomark"), "Le site boulangerie-martin.fr de Pivomark");
}

TEST(Translate, EmbeddedTablesAndFallbacks) {
    BrandPlaces places;
    struct Case {
        const char* lang;
        std::string text;
        std::string result;
    };
    const Case cases[] = {
        {"en", "Tableau de bord", "Dashboard"},
        {"de", "Tableau de bord", "Dashboard"},
        {"en", "Tableau de bord ", "Tableau de bord "},
        {"en", "page 3 sur 10", "page 3 of 10"},
        {"ja", "page 3 sur 10", "3 / 10 ページ"},
        {"en", "Ligne 4 : URL invalide", "Line 4: URL invalide"},
        {"en", "\u2713 Tableau de bord", "\u2713 Dashboard"},
        {"en", "\u2713 Tous les 3 jours", "\u2713 Every 3 days"},
        {"en", "Tableau de bord · Sites", "Dashboard · Sites"},
        {"en", "Action annulée. Accès retiré.", "Action canceled. Access removed."},
        {"en", "Action annulée. Texte inconnu.", "Action canceled. Texte inconnu."},
        {"en", "Tableau de bord. Action annulée.  ", "Dashboard. Action canceled.  "},
        {"en", "Tableau de bord\n\nAction annulée. Accès retiré.\nInconnu\n",
         "Dashboard\n\nAction canceled. Access removed.\nInconnu\n"},
        {"en", "Merci d'utiliser Pivomark", "Merci d'utiliser Quillstone"},
        {"en", "Le 12/03/2026 à 14:32", "Le 12/03/2026 at 14:32"},
        {"de", "Le 12/03/2026 à 14:32", "Le 12/03/2026 14:32"},
        {"en", "Le 2026-03-12 à 9h05, puis le 12/03 à 18:00", "Le 2026-03-12 at 9h05, puis le 12/03 at 18:00"},
        // Only a date followed by a time loses its " à ": ranges and places keep it.
        {"he", "2026 à 9 et 1 à 2", "2026 à 9 et 1 à 2"},
        {"de", "Un titre de 30 à 65 mots", "Un titre de 30 à 65 mots"},
        {"de", "Le 12/03/2026 à 65 km", "Le 12/03/2026 à 65 km"},
        {"en", "1 à 2", "1 à 2"},
        {"en", "Paris à 14h", "Paris à 14h"},
    };
    for (const auto& c : cases) {
        ScopedLang lang(c.lang);
        EXPECT_EQ(translate(c.text), c.result) << c.lang << " " << c.text;
    }
    EXPECT_EQ(translate_for_language("Pivomark", "zz"), "Quillstone");
    EXPECT_EQ(translate_for_language("Pivomark", "fr"), "Pivomark");

    // Someone's own words change only when the whole text is an entry: no
    // line, sentence, part or brand name of it is rewritten.
    const Case whole_texts[] = {
        {"en", "Tableau de bord", "Dashboard"},
        {"fr", "Tableau de bord", "Tableau de bord"},
        {"en", "Tableau de bord\n\nAction annulée.", "Tableau de bord\n\nAction annulée."},
        {"en", "Action annulée. Accès retiré.", "Action annulée. Accès retiré."},
        {"en", "Tableau de bord · Sites", "Tableau de bord · Sites"},
        {"en", "Merci d'utiliser Pivomark", "Merci d'utiliser Pivomark"},
        {"en", "page 3 sur 10", "page 3 sur 10"},
    };
    for (const auto& c : whole_texts) {
        ScopedLang lang(c.lang);
        EXPECT_EQ(translate_whole(c.text), c.result) << c.lang << " " << c.text;
    }
}

// The sample sites' domains follow the language in the discovery mode only:
// a real site at one of those addresses keeps its own.
TEST(Translate, WritesTheSampleDomainsOfTheLanguageInDiscoveryModeOnly) {
    const struct {
        bool discovery;
        const char* lang;
        const char* text;
        const char* result;
    } cases[] = {
        {true, "en", "Voir boulangerie-martin.fr et garage-moreau.fr", "Voir martins-bakery.co.uk et moreau-motors.co.uk"},
        {true, "ja", "Tableau de bord · boulangerie-martin.fr", "ダッシュボード · martin-bakery.jp"},
        {false, "en", "Voir boulangerie-martin.fr et garage-moreau.fr", "Voir boulangerie-martin.fr et garage-moreau.fr"},
        {false, "ja", "Tableau de bord · boulangerie-martin.fr", "ダッシュボード · boulangerie-martin.fr"},
    };
    for (const auto& c : cases) {
        ScopedLang lang(c.lang);
        set_sample_domains_translated(c.discovery);
        EXPECT_EQ(translate(c.text), c.result) << c.discovery << " " << c.lang << " " << c.text;
    }
    set_sample_domains_translated(false);
}

// With the report on, each piece that no row matched is logged once, in
// every language but French; what a row matched, a captured value and a
// text without letters are not.
TEST(Translate, ReportsTheTextsItFindsNoRowFor) {
    BrandPlaces places;
    start_logging();  // into the private configuration folder
    const test::LogWatch log;
    auto reported = [&] {
        std::vector<std::string> pieces;
        for (const std::string& line : log.lines_starting("WARN " + std::string(UNTRANSLATED_REPORT_PREFIX)))
            pieces.push_back(line.substr(line.find(") : ") + 4));
        return pieces;
    };
    {
        test::ScopedEnv off(REPORT_UNTRANSLATED_ENV, "0");
        ScopedLang de("de");
        translate("Texte resté en français");
    }
    EXPECT_TRUE(reported().empty());
    test::ScopedEnv on(REPORT_UNTRANSLATED_ENV, "1");
    {
        ScopedLang fr("fr");
        translate("Texte resté en français");
    }
    EXPECT_TRUE(reported().empty());
    ScopedLang de("de");
    for (const char* text : {"Tableau de bord", "page abc sur 10", "12:30 · 42 %", "Texte resté en français",
                             "Texte resté en français", "Tableau de bord · Onglet inconnu",
                             "Action annulée. Phrase inconnue.", "Tableau de bord\nLigne inconnue",
                             "12:30 · Google · Ville inconnue"})
        translate(text);
    // Of a line whose parts no row changes, only the part with no row is named.
    EXPECT_EQ(reported(), (std::vector<std::string>{"Texte resté en français", "Onglet inconnu", "Phrase inconnue.",
                                                    "Ligne inconnue", "Ville inconnue"}));
}

TEST(Translate, RebrandingUsesTheBrandFile) {
    BrandPlaces places;
    places.in_config_folder(R"({"default": {"name": "Pivomark Plus", "short": "PM+"}})");
    // The new name holds the French one: it is not rewritten a second time.
    EXPECT_EQ(rebrand_text("Pivomark et Pivomark", "en"), "Pivomark Plus et Pivomark Plus");
    EXPECT_EQ(rebrand_text("Pivomark", "fr"), "Pivomark");
}

TEST(Translate, CacheFollowsTheLanguageAndItsSizeLimit) {
    BrandPlaces places;
    const std::string text = "Merci d'utiliser Pivomark";
    ScopedLang lang("es");
    EXPECT_EQ(translate("Tableau de bord"), "Panel de control");
    set_current_lang("en");
    EXPECT_EQ(translate("Tableau de bord"), "Dashboard");  // a language change empties the cache
    EXPECT_EQ(translate(text), "Merci d'utiliser Quillstone");
    places.in_config_folder(R"({"default": {"name": "Plume"}})");
    for (int k = 2; k < 20000; ++k) translate("Texte " + std::to_string(k));
    EXPECT_EQ(translate(text), "Merci d'utiliser Quillstone");  // 20,000 entries: still cached
    translate("Texte 20000");
    EXPECT_EQ(translate(text), "Merci d'utiliser Plume");  // above 20,000: emptied, built again
}

TEST(Translate, EachThreadNoticesALanguageChange) {
    BrandPlaces places;
    ScopedLang lang("en");
    std::promise<void> switched;
    std::promise<std::string> before;
    std::string after;
    std::thread worker([&] {
        before.set_value(translate("Tableau de bord"));
        switched.get_future().wait();
        after = translate("Tableau de bord");
    });
    EXPECT_EQ(before.get_future().get(), "Dashboard");
    set_current_lang("es");
    switched.set_value();
    worker.join();
    EXPECT_EQ(after, "Panel de control");
}

TEST(Translate, ManyThreadsAtOnce) {
    BrandPlaces places;
    ScopedLang lang("pt");
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Tableau de bord", "Painel de controle"},
        {"page 2 sur 9", "página 2 de 9"},
        {"Action annulée. Accès retiré.", "Ação cancelada. Acesso removido."},
        {"\u2713 Tous les 3 jours", "\u2713 A cada 3 dias"},
        {"Texte sans traduction", "Texte sans traduction"},
    };
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < 400; ++k) {
                const auto& [french, expected] = texts[static_cast<size_t>(k + t) % texts.size()];
                if (translate(french) != expected) ++wrong;
                if (translate(french + " " + std::to_string(k)).empty()) ++wrong;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace pm
