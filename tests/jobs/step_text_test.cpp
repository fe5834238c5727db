#include "jobs/step_text.h"

#include <gtest/gtest.h>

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
        {0, 150.0, 0, 0, false, 99},
        {0, std::nullopt, 0, 0, false, 0},   // no total: no division
        {10, std::nullopt, 0, 0, true, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(step_progress(c.previous, c.service, c.step, c.total, c.finished), c.shown) << c.previous;
}

}  // namespace
}  // namespace pm
