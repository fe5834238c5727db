// The words of the discovery-mode scenes: the language prefix, the parts of
// the statistics-tools form, and the scroll offset, which takes finite
// numbers only (an "inf" or "nan" offset would leave the view unusable).
#include <gtest/gtest.h>

#include "demo/demo_scene_words.h"

namespace pm::test {
namespace {

TEST(SceneLanguagePrefix, OnlyTheOtherSevenLanguages) {
    using Prefix = std::optional<std::pair<std::string, std::string>>;
    const struct {
        const char* scene;
        Prefix prefix;
    } cases[] = {
        {"en:dashboard", std::pair{std::string("en"), std::string("dashboard")}},
        {"he:analytics-outils:a:b", std::pair{std::string("he"), std::string("analytics-outils:a:b")}},
        {"ja:", std::pair{std::string("ja"), std::string()}},
        {"fr:dashboard", std::nullopt},
        {"EN:dashboard", std::nullopt},
        {"eng:dashboard", std::nullopt},
        {"dashboard", std::nullopt},
        {"e:n:x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(scene_language_prefix(c.scene), c.prefix) << c.scene;
}

TEST(AnalyticsToolsScene, EachStepNeedsItsParts) {
    const AnalyticsToolsScene three = read_analytics_tools_scene("analytics-outils:a:b");
    EXPECT_FALSE(three.scroll_y);
    EXPECT_EQ(three.views, (std::pair{std::string("a"), std::string("b")}));
    EXPECT_FALSE(three.search);
    EXPECT_EQ(three.view_3, "");

    const AnalyticsToolsScene five = read_analytics_tools_scene("analytics-outils::x:y:400");
    EXPECT_EQ(five.scroll_y, -400.0);
    EXPECT_FALSE(five.views) << "an empty first view leaves both alone";
    EXPECT_EQ(five.view_3, "y");

    const AnalyticsToolsScene six = read_analytics_tools_scene("analytics-outils:a:b:c:1.5e2:mobile paris");
    EXPECT_EQ(six.scroll_y, -150.0);
    EXPECT_EQ(six.search, "mobile paris");
    EXPECT_FALSE(read_analytics_tools_scene("analytics-outils:a:b:c:12:").search);
    EXPECT_FALSE(read_analytics_tools_scene("analytics-outils").views);
}

TEST(SceneNumber, FiniteDecimalNumbersOnly) {
    const struct {
        const char* word;
        std::optional<double> value;
    } cases[] = {
        {"400", 400.0}, {"+12.5", 12.5}, {"-3", -3.0}, {"1e3", 1000.0}, {".5", 0.5}, {"0", 0.0},
        {"inf", std::nullopt}, {"-infinity", std::nullopt}, {"nan", std::nullopt}, {"NaN", std::nullopt},
        {"1e400", std::nullopt}, {"", std::nullopt}, {"+", std::nullopt}, {"++1", std::nullopt},
        {"+-1", std::nullopt}, {"12px", std::nullopt}, {" 12", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(read_scene_number(c.word), c.value) << c.word;
    EXPECT_FALSE(read_analytics_tools_scene("analytics-outils:a:b:c:inf").scroll_y);
    EXPECT_FALSE(read_analytics_tools_scene("analytics-outils:a:b:c:nan").scroll_y);
}

}  // namespace
}  // namespace pm::test
