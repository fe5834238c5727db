#include "jobs/step_text.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

TEST(StepLogLine, ShortenedAsTheFollowUpShowsIt) {
    const std::string seventy(70, 'a');
    struct Case {
        std::string in;
        std::optional<std::string> out;
    } cases[] = {
        {"  https://www.boulangerie.fr/menu  ", "boulangerie.fr/menu"},
        {"http://boulangerie.fr", "boulangerie.fr"},
        {"Ping &amp; indexation &#39;ok&#x27; &lt;b&gt;", "Ping & indexation 'ok' <b>"},
        {"&unknown; &#0; &#xD800;", "&unknown; &#0; &#xD800;"},
        {"https://" + seventy, seventy},                           // exactly 70 once stripped: whole
        {"www." + seventy + "b", seventy + "..."},                 // 71: cut with "..."
        {std::string(69, 'e') + "éé", std::string(69, 'e') + "é..."},  // counted in characters, not bytes
        {"   ", std::nullopt},
        {"https://", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(shorten_log_line(c.in), c.out) << c.in;
}

// A long line whose cut matches no row is translated whole, then cut: the
// cut French line would show in French. Here the keyword is too short to
// give what is over, and the cut falls before the engine.
TEST(StepLogLine, TranslatedBeforeItIsCut) {
    const std::string line = std::string(40, 'v') + " pour le mot-clé « avocat » sur ChatGPT";
    for (const char* lang : {"de", "ja"}) {
        test::ScopedLang current(lang);
        const std::string whole = translate(line);
        ASSERT_NE(whole, line) << lang;
        EXPECT_EQ(shorten_log_line(line), char_count(whole) <= 70 ? whole : append_ellipsis(std::string(first_n_chars(whole, 70))))
            << lang;
    }
}

// A keyword line too long gives up the keyword's end, never its engine, in
// every language: the cut line still reads as its row, translated.
TEST(StepLogLine, KeywordGivesUpItsEndBeforeTheEngine) {
    struct Case {
        std::string in, cut;
    } cases[] = {
        {"Vérification de la pertinence pour le mot-clé « avocat droit du travail » sur ChatGPT",
         "Vérification de la pertinence pour le mot-clé « avocat d... » sur ChatGPT"},
        {"Confirmation de l’indexation pour le mot-clé « boulangerie artisanale lyon » sur Google",
         "Confirmation de l’indexation pour le mot-clé « boulangeri... » sur Google"},
        // Exactly 70: whole.
        {"Mise en file d’attente pour le mot-clé « avocat paris 18e » sur Google",
         "Mise en file d’attente pour le mot-clé « avocat paris 18e » sur Google"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(char_count(c.in) <= 70, c.in == c.cut) << c.in;
        for (const char* lang : {"fr", "de", "en"}) {
            test::ScopedLang current(lang);
            const std::string shown = translate(c.cut);
            if (std::string_view(lang) != "fr") ASSERT_NE(shown, c.cut) << lang;
            EXPECT_EQ(shorten_log_line(c.in), shown) << lang;
            const std::string engine = c.in.substr(c.in.rfind(' ') + 1);
            EXPECT_TRUE(shown.ends_with(engine)) << lang << ": " << shown;
        }
    }
}

// The cut is made on the service's line, before it is translated: a line
// that fits in French is shown whole in a longer language, and a line whose
// address makes it too long keeps the words after the address (a ping's
// engine) and the address's page in every language, the address giving up
// the characters before its page.
TEST(StepLogLine, AddressGivesUpItsEndBeforeTheWordsAfterIt) {
    const std::string address = "https://www.lefevre-law.co.il/divorce-paris";
    const std::string line = "Envoi du PING pour l’URL " + address + " à Google";
    ASSERT_GT(char_count(line), 70u);
    const std::string cut = "Envoi du PING pour l’URL https://www.lefevre-la.../divorce-paris à Google";
    // Lines that fit in French but not in German: shown whole.
    const std::pair<std::string, std::string> fitting[] = {
        {"Envoi du PING pour l’URL lefevre-law.co.il/droit-des-affaires-x à Bing", "Bing"},
        {"Mise en file d’attente pour le mot-clé « avocat paris » sur Perplexity", "Perplexity"},
    };
    for (const char* lang : {"fr", "de", "he", "ja"}) {
        test::ScopedLang current(lang);
        const std::optional<std::string> found = shorten_log_line(line);
        ASSERT_TRUE(found) << lang;
        // What the line says, without the marks that isolate its address.
        EXPECT_EQ(without_bidi_controls(*found), translate(cut)) << lang;
        EXPECT_NE(found->find("Google"), std::string::npos) << lang << ": " << *found;
        EXPECT_NE(found->find("/divorce-paris"), std::string::npos) << lang << ": " << *found;
        for (const auto& [fits, engine] : fitting) {
            ASSERT_LE(char_count(fits), 70u) << fits;
            if (std::string_view(lang) == "de") ASSERT_GT(char_count(translate(fits)), 70u) << translate(fits);
            const std::optional<std::string> whole = shorten_log_line(fits);
            ASSERT_TRUE(whole) << lang;
            EXPECT_EQ(without_bidi_controls(*whole), translate(fits)) << lang;
            EXPECT_NE(whole->find(engine), std::string::npos) << lang << ": " << *whole;
        }
    }
    test::ScopedLang french{"fr"};
    const std::string words(60, 'w');
    struct Case {
        std::string in, out;
    } cases[] = {
        // A page longer than what the address keeps: the address gives up its end.
        {"Envoi du PING pour l’URL lefevre.fr/" + words + " à Bing",
         "Envoi du PING pour l’URL lefevre.fr/" + std::string(27, 'w') + "... à Bing"},
        // No page after the host: the address gives up its end.
        {"Envoi du PING pour l’URL https://www." + words + ".fr à Bing",
         "Envoi du PING pour l’URL https://www." + std::string(26, 'w') + "... à Bing"},
        // The address ends the line: the end of the line is the address's.
        {"Exploration de " + address + "/" + words, append_ellipsis(std::string(first_n_chars("Exploration de " + address + "/" + words, 70)))},
        // Too short an address to give what is over: the line is cut.
        {words + " a.fr/b " + words, append_ellipsis(std::string(first_n_chars(words + " a.fr/b " + words, 70)))},
        // No address: the line is cut.
        {words + " " + words, append_ellipsis(words + " " + std::string(9, 'w'))},
    };
    for (const Case& c : cases) EXPECT_EQ(shorten_log_line(c.in), c.out) << c.in;
}

// In Hebrew an address reads left to right whole, its trailing slash or
// its ellipsis on its own side: each address of the line is isolated, the
// rest of the line left as it is; other languages get no marks.
TEST(StepLogLine, AddressesIsolatedInRightToLeft) {
    const std::string address = "https://www.lefevre-law.co.il/";
    const std::string line = "Envoi du PING pour l’URL " + address + " à Google";
    {
        test::ScopedLang hebrew{"he"};
        const std::string whole = translate(line);
        ASSERT_NE(whole, line);
        const std::optional<std::string> shown = shorten_log_line(line);
        ASSERT_TRUE(shown);
        EXPECT_NE(shown->find("\u2068" + address + "\u2069"), std::string::npos) << *shown;
        EXPECT_EQ(without_bidi_controls(*shown), whole);
        struct Case {
            std::string in, out;
        } cases[] = {
            // The line's own address, its "https://www." taken off.
            {"https://www.lefevre-law.co.il/", "\u2068lefevre-law.co.il/\u2069"},
            {"a.fr/b et c.fr/d", "\u2068a.fr/b\u2069 et \u2068c.fr/d\u2069"},
            {"sans adresse.", "sans adresse."},
        };
        for (const Case& c : cases) EXPECT_EQ(shorten_log_line(c.in), c.out) << c.in;
        // A shortened address keeps its ellipsis inside the isolate.
        const std::string long_line = "Envoi du PING pour l’URL " + address + std::string(60, 'p') + " à Google";
        const std::optional<std::string> cut = shorten_log_line(long_line);
        ASSERT_TRUE(cut);
        EXPECT_NE(cut->find("...\u2069"), std::string::npos) << *cut;
    }
    for (const char* lang : {"fr", "de", "ja"}) {
        test::ScopedLang current(lang);
        EXPECT_EQ(shorten_log_line(line), translate(line)) << lang;
    }
}

TEST(StepLogLine, EachLineListedOnceNewestThousandKept) {
    StepLines lines;
    EXPECT_TRUE(lines.add("a"));
    EXPECT_FALSE(lines.add("a"));
    for (int i = 0; i < 1200; ++i) lines.add("line " + std::to_string(i));
    ASSERT_EQ(lines.lines().size(), 1000u);
    EXPECT_EQ(lines.lines().front(), "line 200");
    EXPECT_EQ(lines.lines().back(), "line 1199");
}

TEST(StepProgress, NeverGoesBackAndStopsAt99UntilTheEnd) {
    struct Case {
        int previous;
        std::optional<double> service;
        int step, total;
        bool finished;
        int shown;
    } cases[] = {
        {0, 42.7, 0, 0, false, 42},
        {50, 30.0, 0, 0, false, 50},    // the service went back: the bar does not
        {0, std::nullopt, 3, 4, false, 75},
        {0, std::nullopt, 4, 4, false, 99},  // all steps done but not finished
        {0, std::nullopt, 5, 4, false, 99},
        {0, 100.0, 0, 0, false, 99},
        {0, 150.0, 0, 0, false, 99},
        {0, -5.0, 0, 0, false, 0},
        {0, std::nullopt, 0, 0, false, 0},   // no total: no division
        {10, std::nullopt, 0, 0, true, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(step_progress(c.previous, c.service, c.step, c.total, c.finished), c.shown) << c.previous;
}

TEST(StepTimeLeft, PausedFinalisingOrTheStepsLeftAtTheStepPeriod) {
    test::ScopedLang french{"fr"};
    struct Case {
        bool paused;
        std::int32_t steps_left;
        int step_ms;
        const char* want;
    } cases[] = {
        {true, 40, 1000, "En pause"},        // paused wins over any estimate
        {false, 0, 1000, "Finalisation…"},
        {false, -3, 1000, "Finalisation…"},  // a service that overshoots
        {false, 1, 300, "≈ 1 s"},            // part of a second counts as one
        {false, 59, 1000, "≈ 59 s"},
        {false, 60, 1000, "≈ 1 min"},
        {false, 61, 1000, "≈ 2 min"},        // rounded up, never promising too little
        {false, 3600, 1000, "≈ 1 h"},
        {false, 3601, 1000, "≈ 2 h"},
        {false, 2000000, 3600000, "≈ 2000000 h"},  // no overflow on large counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(time_left_text(c.paused, c.steps_left, c.step_ms), c.want) << c.steps_left << " × " << c.step_ms;
}

}  // namespace
}  // namespace pm
