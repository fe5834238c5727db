// "Plus tard" on the discovery mode's e-mail prompt: the stored value and
// the 30 days during which leaving the discovery mode asks nothing.
#include <gtest/gtest.h>

#include "session/lead_postpone.h"

using namespace pm;
using namespace std::chrono;

namespace {

constexpr year_month_day TODAY{year(2026), month(12), day(19)};

TEST(LeadPostpone, ValueIsThePrefixAndThePaddedDate) {
    EXPECT_EQ(postponed_lead_value(TODAY), "plus_tard:2026-12-19");
    EXPECT_EQ(postponed_lead_value(year_month_day{year(2027), month(3), day(4)}), "plus_tard:2027-03-04");
}

TEST(LeadPostpone, HoldsLessThanThirtyDays) {
    const struct {
        const char* lead;
        bool holds;
    } cases[] = {
        {"plus_tard:2026-12-19", true},   // today
        {"plus_tard:2026-11-20", true},   // 29 days ago
        {"plus_tard:2026-11-19", false},  // 30 days ago
        {"plus_tard:2025-12-19", false},
        {"plus_tard:2027-01-05", true},   // a date after today counts as less
        {"plus_tard:2026-02-29", false},  // no such day
        {"plus_tard:2026-13-01", false},
        {"plus_tard:2026-12-1", false},
        {"plus_tard:2026/12/19", false},
        {"plus_tard:2026-12-19x", false},
        {"plus_tard:", false},
        {"plus_tard", false},
        {"PLUS_TARD:2026-12-19", false},
        {"envoye", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(lead_postponed_recently(c.lead, TODAY), c.holds) << c.lead;
}

TEST(LeadPostpone, CountsWholeDaysAcrossMonthAndYearEnds) {
    const year_month_day new_year{year(2027), month(1), day(29)};
    EXPECT_TRUE(lead_postponed_recently("plus_tard:2026-12-31", new_year));   // 29 days
    EXPECT_FALSE(lead_postponed_recently("plus_tard:2026-12-30", new_year));  // 30 days
    const year_month_day leap{year(2028), month(3), day(30)};
    EXPECT_TRUE(lead_postponed_recently("plus_tard:2028-03-01", leap));
    EXPECT_FALSE(lead_postponed_recently("plus_tard:2028-02-29", leap));
}

TEST(LeadPostpone, TodayIsAValidDate) { EXPECT_TRUE(local_today().ok()); }

}  // namespace
