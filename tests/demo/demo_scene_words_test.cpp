// The words of the discovery-mode scenes: the language prefix, the parts of
// the statistics-tools form, and the scroll offset, which takes any decimal
// number, its infinities and NaN included.
#include <gtest/gtest.h>

#include <cmath>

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

TEST(SceneNumber, DecimalNumbersInfinitiesAndNaN) {
    const struct {
        const char* word;
        std::optional<double> value;
    } cases[] = {
        {"400", 400.0}, {"+12.5", 12.5}, {"-3", -3.0}, {"1e3", 1000.0}, {".5", 0.5}, {"0", 0.0},
        {"inf", INFINITY}, {"-infinity", -INFINITY}, {"+inf", INFINITY}, {"1e400", INFINITY}, {"-1e400", -INFINITY}, {"1e-400", 0.0}, {"", std::nullopt}, {"+", std::nullopt}, {"++1", std::nullopt},
        {"+-1", std::nullopt}, {"12px", std::nullopt}, {" 12", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(read_scene_number(c.word), c.value) << c.word;
    for (const char* word : {"nan", "NaN", "-nan", "+nan"}) {
        const std::optional<double> value = read_scene_number(word);
        EXPECT_TRUE(value && std::isnan(*value)) << word;
    }
    EXPECT_EQ(read_analytics_tools_scene("analytics-outils:a:b:c:inf").scroll_y, -INFINITY);
    const std::optional<double> nan_offset = read_analytics_tools_scene("analytics-outils:a:b:c:nan").scroll_y;
    EXPECT_TRUE(nan_offset && std::isnan(*nan_offset));
}

}  // namespace
}  // namespace pm::test
