#include "text/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "test_support.h"

namespace pm {
namespace {

// 2026-03-13 00:00:00 UTC, a Friday.
constexpr Instant MARCH_13_UTC = 1773360000;
constexpr Instant HOUR = 3600;

class ParisTime : public ::testing::Test {
protected:
    test::ScopedEnv tz{"TZ", std::string("Europe/Paris")};
};

TEST_F(ParisTime, ParseDateTextReadsEveryForm) {
    // Paris is UTC+1 in March before the 29th.
    const Instant local_1405 = MARCH_13_UTC + 13 * HOUR + 5 * 60;
    const Instant local_midnight = MARCH_13_UTC - HOUR;
    const struct {
        const char* text;
        std::optional<Instant> expected;
    } cases[] = {
        {"  13/03/2026 14:05 \t", local_1405},
        {"13/03/2026 à 14:05", local_1405},
        {"13/03/2026\u00A0", local_midnight},
        {"2026-03-13 14:05:00", local_1405},
        {"2026-03-13", local_midnight},
        {"13/03/2026", local_midnight},
        {"3/3/2026", MARCH_13_UTC - 10 * 24 * HOUR - HOUR},
        {"2026-03-13T14:05:00Z", MARCH_13_UTC + 14 * HOUR + 5 * 60},
        {"2026-03-13t14:05:00.250z", MARCH_13_UTC + 14 * HOUR + 5 * 60},
        {"2026-03-13T09:30:00+01:00", MARCH_13_UTC + 8 * HOUR + 30 * 60},
        {"2026-03-13T09:30:00-02:30", MARCH_13_UTC + 12 * HOUR},
        {"2026-03-13 09:30:00+01:00", MARCH_13_UTC + 8 * HOUR + 30 * 60},
        {"2026-03-13T14:05:00", local_midnight},  // no offset: the date alone counts
        {"13/03/2026 14:05:99", local_midnight},
        {"0000-00-00 00:00:00", std::nullopt},
        {"0000-00-00", std::nullopt},
        {"NULL", std::nullopt},
        {"null", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"31/02/2026", std::nullopt},
        {"29/02/2026 10:00", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"13/03/2026 24:00", std::nullopt},
        {"2026-03-13T25:00:00Z", local_midnight},
        {"demain", std::nullopt},
        {"2026/03/13", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_date_text(c.text), c.expected) << "text: " << c.text;
    EXPECT_EQ(parse_date_text("29/02/2024"), Instant{1709161200});
}

TEST_F(ParisTime, LocalTimesAroundClockChanges) {
    // 29 March 2026: 02:00 → 03:00 (the hour 02:xx does not exist).
    EXPECT_EQ(parse_date_text("29/03/2026 02:30"), std::nullopt);
    EXPECT_EQ(parse_date_text("2026-03-29 02:00:00"), std::nullopt);
    EXPECT_EQ(parse_date_text("29/03/2026 01:59"), Instant{1774745940});  // 00:59 UTC
    EXPECT_EQ(parse_date_text("29/03/2026 03:00"), Instant{1774746000});  // 01:00 UTC
    // 25 October 2026: 03:00 → 02:00 (02:xx happens twice): the earlier one.
    EXPECT_EQ(parse_date_text("25/10/2026 02:30"), Instant{1792888200});  // 00:30 UTC, not 01:30
    EXPECT_EQ(parse_date_text("2026-10-25"), Instant{1792879200});
}

TEST_F(ParisTime, DueKeysOrderOverdueFirstThenByDate) {
    const Instant now = MARCH_13_UTC + 12 * HOUR;  // 13:00 local
    const Instant today_midnight = MARCH_13_UTC - HOUR;
    const DueKey three_days = due_sort_key_at("10/03/2026 15:20", 7, now);
    EXPECT_EQ(three_days, (DueKey{0, MARCH_13_UTC - 3 * 24 * HOUR + 14 * HOUR + 20 * 60 + 7 * 24 * HOUR,
                                  MARCH_13_UTC - 3 * 24 * HOUR + 14 * HOUR + 20 * 60}));
    const DueKey eight_days = due_sort_key_at("05/03/2026 10:00", 7, now);
    const DueKey nine_days = due_sort_key_at("04/03/2026 10:00", 7, now);
    EXPECT_EQ(eight_days.due, today_midnight);
    EXPECT_EQ(nine_days.due, today_midnight);
    EXPECT_EQ(due_sort_key_at("jamais", 7, now), (DueKey{1, 0, 0}));

    std::vector<std::pair<DueKey, const char*>> rows = {
        {due_sort_key_at("NULL", 7, now), "null"},
        {three_days, "3 days"},
        {eight_days, "8 days"},
        {nine_days, "9 days"},
    };
    std::sort(rows.begin(), rows.end());
    EXPECT_STREQ(rows[0].second, "9 days");
    EXPECT_STREQ(rows[1].second, "8 days");
    EXPECT_STREQ(rows[2].second, "3 days");
    EXPECT_STREQ(rows[3].second, "null");
}

TEST(FormatThousands, GroupsPerLanguage) {
    const struct {
        const char* lang;
        int64_t n;
        const char* expected;
    } cases[] = {
        {"fr", 0, "0"},
        {"fr", 999, "999"},
        {"fr", 1000, "1\u00A0000"},
        {"fr", 1234567, "1\u00A0234\u00A0567"},
        {"fr", -1234567, "-1\u00A0234\u00A0567"},
        {"fr", INT64_MIN, "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808"},
        {"en", 1234567, "1,234,567"},
        {"ja", -1000, "-1,000"},
        {"de", 1234567, "1.234.567"},
        {"pt", 1000, "1.000"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        EXPECT_EQ(format_thousands(c.n), c.expected) << c.lang << " " << c.n;
    }
}

TEST_F(ParisTime, GreetingFollowsTheLocalHour) {
    // Local time = UTC + 1 on 13 March.
    const auto at = [](int h, int m, int s) { return MARCH_13_UTC - HOUR + h * HOUR + m * 60 + s; };
    const struct {
        const char* lang;
        Instant when;
        const char* name;
        const char* expected;
    } cases[] = {
        {"en", at(4, 59, 59), "Marie", "Good evening Marie"},
        {"en", at(5, 0, 0), "Marie", "Good morning Marie"},
        {"en", at(11, 59, 59), "Marie", "Good morning Marie"},
        {"en", at(12, 0, 0), "Marie", "Good afternoon Marie"},
        {"en", at(17, 59, 59), "Marie", "Good afternoon Marie"},
        {"en", at(18, 0, 0), "Marie", "Good evening Marie"},
        {"fr", at(9, 0, 0), " Marie ", "Bonjour Marie"},
        {"fr", at(15, 0, 0), "Marie", "Bonjour Marie"},
        {"fr", at(23, 0, 0), "Marie", "Bonsoir Marie"},
        {"it", at(15, 0, 0), "Marie", "Buongiorno Marie"},
        {"it", at(19, 0, 0), "", "Buonasera"},
        {"de", at(13, 0, 0), "   ", "Guten Tag"},
        {"es", at(8, 0, 0), "Marie", "Buenos días Marie"},
        {"pt", at(21, 0, 0), "Marie", "Boa noite Marie"},
        {"ja", at(13, 0, 0), "Marie", "Marieさん、こんにちは"},
        {"ja", at(6, 0, 0), "", "おはようございます"},
        {"he", at(19, 0, 0), "Marie", "ערב טוב, Marie"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        EXPECT_EQ(greeting_at(c.name, c.when), c.expected) << c.lang << " " << c.when;
    }
}

TEST_F(ParisTime, LongDateInEveryLanguage) {
    const Instant friday = MARCH_13_UTC + 10 * HOUR;
    const struct {
        const char* lang;
        const char* expected;
    } cases[] = {
        {"fr", "Vendredi 13 mars 2026"},
        {"en", "Friday, March 13, 2026"},
        {"es", "Viernes, 13 de marzo de 2026"},
        {"de", "Freitag, 13. März 2026"},
        {"it", "Venerdì 13 marzo 2026"},
        {"pt", "Sexta-feira, 13 de março de 2026"},
        {"ja", "2026年3月13日(金)"},
        {"he", "יום שישי, 13 במרץ 2026"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        EXPECT_EQ(long_date_at(friday), c.expected) << c.lang;
    }
    test::ScopedLang fr("fr");
    EXPECT_EQ(long_date_at(Instant{1767225600} + 3600 * 9), "Jeudi 1 janvier 2026");
    EXPECT_EQ(long_date_at(Instant{1786780800}), "Samedi 15 août 2026");
}

TEST(LongDate, ShowsTheLocalDateNotTheUtcDate) {
    test::ScopedEnv tz("TZ", std::string("Asia/Tokyo"));
    test::ScopedLang ja("ja");
    // 15:30 UTC on Friday 13 March is 00:30 on Saturday 14 March in Tokyo.
    EXPECT_EQ(long_date_at(MARCH_13_UTC + 15 * HOUR + 30 * 60), "2026年3月14日(土)");
    EXPECT_EQ(greeting_at("", MARCH_13_UTC + 15 * HOUR + 30 * 60), "こんばんは");
}

}  // namespace
}  // namespace pm
