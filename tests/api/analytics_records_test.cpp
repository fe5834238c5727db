#include <gtest/gtest.h>

#include "api/records_analytics.h"
#include "record_forms.h"

namespace pm {
namespace {

TEST(CrossBlockRecord, ObjectAndArrayFormsReadEveryField) {
    // Only the value reader exists for a block: it is read from the kept
    // crossings, never from reply text.
    const LaXBloc expected{.id = "x_ia",
                           .titre = "IA et pages",
                           .aide = "Quelles pages les IA envoient",
                           .verrou = true,
                           .colonnes = {"Page", "Visites"},
                           .lignes = {{.l = "/", .v = "12", .r = 1}},
                           .phrases = {"ChatGPT envoie le plus."}};
    const nlohmann::json object = nlohmann::json::parse(R"({
        "id": "x_ia", "titre": "IA et pages", "aide": "Quelles pages les IA envoient", "verrou": true,
        "colonnes": ["Page", "Visites"], "lignes": [{"l": "/", "v": "12", "r": 1}],
        "phrases": ["ChatGPT envoie le plus."], "autre": {"x": [1]}})");
    const nlohmann::json array = nlohmann::json::parse(R"(
        ["x_ia", "IA et pages", "Quelles pages les IA envoient", true, ["Page", "Visites"],
         [{"l": "/", "v": "12", "r": 1}], ["ChatGPT envoie le plus."]])");
    for (const nlohmann::json& value : {object, array}) {
        SCOPED_TRACE(value.dump());
        const ReadResult<LaXBloc> read = read_la_x_bloc_value(value);
        ASSERT_TRUE(read.ok()) << read.error().message;
        EXPECT_EQ(*read, expected);
    }
}

TEST(CrossBlockRecord, ShortArraysAndBadValues) {
    struct Case {
        const char* json;
        bool reads;
    };
    const Case cases[] = {
        {R"(["x_villes", "Villes", "", false])", true},
        {R"([])", true},
        {R"({})", true},
        {R"(["a", "b", "c", false, [], [], [], "de trop"])", false},
        {R"(["a", "b", "c", ["Page"]])", false},  // a list where the lock flag stands
        {R"({"verrou": 1})", false},
        {R"({"titre": null})", false},
        {R"({"colonnes": ["Page", 2]})", false},
        {R"("x_ia")", false},
        {R"(null)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read_la_x_bloc_value(nlohmann::json::parse(c.json)).ok(), c.reads);
    }
    const ReadResult<LaXBloc> wrong = read_la_x_bloc_value(nlohmann::json(3));
    ASSERT_FALSE(wrong.ok());
    EXPECT_NE(wrong.error().message.find("struct LaXBloc"), std::string::npos);
}

TEST(CrossBlockRecord, EveryBlockThatReadsIsKeptInEitherContainer) {
    const char* good = R"(["x_ia", "IA", "", true, ["Page"], [], []])";
    const char* bad = R"({"id": "x_bad", "colonnes": "Page"})";
    for (const std::string& container :
         {std::string("[") + good + "," + bad + "]", std::string(R"({"a":)") + good + R"(,"b":)" + bad + "}"}) {
        SCOPED_TRACE(container);
        const std::vector<LaXBloc> blocks = read_la_x_blocs({.ok = true, .blocs = nlohmann::json::parse(container)});
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].id, "x_ia");
        EXPECT_TRUE(blocks[0].verrou);
        EXPECT_EQ(blocks[0].colonnes, std::vector<std::string>{"Page"});
    }
    EXPECT_TRUE(read_la_x_blocs({.blocs = nlohmann::json()}).empty());
}

}  // namespace
}  // namespace pm
