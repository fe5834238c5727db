// The id a help centre question carries to its click handler.
#include <gtest/gtest.h>

#include "help/help.h"

using namespace pm;

namespace {

TEST(HelpArticleId, WrittenAndReadBack) {
    EXPECT_EQ(help_article_id(2, 14), "2:14");
    const struct {
        const char* id;
        std::optional<std::pair<int32_t, int32_t>> read;
    } cases[] = {
        {"2:14", std::pair{2, 14}},
        {"0:0", std::pair{0, 0}},
        {"-1:3", std::pair{-1, 3}},  // toggle_help_article takes it as 0
        {"2", std::nullopt},
        {"2:", std::nullopt},
        {":3", std::nullopt},
        {"2:3:4", std::nullopt},
        {"a:b", std::nullopt},
        {" 2:3", std::nullopt},
        {"99999999999:1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(read_help_article_id(c.id), c.read) << c.id;
}

TEST(HelpArticleId, ClickingTheSameIdTwiceClosesIt) {
    HelpState state;
    for (int click = 0; click < 2; ++click) {
        const auto id = read_help_article_id(help_article_id(1, 2));
        ASSERT_TRUE(id);
        toggle_help_article(state, id->first, id->second);
    }
    EXPECT_FALSE(state.open);
}

}  // namespace
