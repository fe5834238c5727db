// The history's titles in another UI language.
#include <gtest/gtest.h>

#include "nav/nav_history.h"
#include "test_support.h"

using namespace pm;

TEST(NavTitles, EnglishTitles) {
    test::ScopedLang english{"en"};
    EXPECT_EQ(nav_entry_title({"sites", "sites"}), "Your Sites");
    EXPECT_EQ(nav_entry_title({"admin/c", "admin", {{"adm-fiche", "c-17"}}}), "c-17 › Customer record");
}
