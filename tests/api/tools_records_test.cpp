#include <gtest/gtest.h>

#include <limits>

#include "api/records_engines.h"
#include "api/records_tools.h"
#include "record_forms.h"

namespace pm {
namespace {

const EngineDto kEngine{.key = "chatgpt", .label = "ChatGPT", .geo = true, .available = true,
                        .locked_reason = "Offre Pro"};
const SitemapSiteDto kSite{.id = -2, .url = "https://a.fr", .title = "A", .thumb = "https://img/a.png",
                           .last_sitemap = "12/03/2025 à 09:30"};

TEST(EngineRecords, EveryKeyReadsIntoItsField) {
    const char* engine_json =
        R"({"key":"chatgpt","label":"ChatGPT","geo":true,"available":true,"locked_reason":"Offre Pro"})";
    expect_full_record<EngineDto>(engine_json, kEngine);
    expect_full_record<ToolEngineDto>(R"({"key":"Yandex"})", ToolEngineDto{.key = "Yandex"});
    expect_full_record<EnginesResponse>(
        std::string(R"({"engines":[)") + engine_json +
            R"(],"keywords_min":3,"keywords_max":20,"pack_name":"Pro","temps_etape_ms":800,"credits_remaining":-1})",
        EnginesResponse{.engines = {kEngine}, .keywords_min = 3, .keywords_max = 20, .pack_name = "Pro",
                        .temps_etape_ms = 800, .credits_remaining = -1});
    expect_full_record<PingInfo>(
        R"({"credits":4,"credits_total":10,"per_send":25,"engines":[["bing"]]})",
        PingInfo{.credits = 4, .credits_total = 10, .per_send = 25, .engines = {{"bing"}}});
}

TEST(EngineRecords, ListsOfEngines) {
    expect_reads(R"({"engines":[{},["Google","Google"]]})",
                 EnginesResponse{.engines = {{}, {.key = "Google", .label = "Google"}}});
    expect_reads(R"({"engines":[{"key":"bing","zz":[{"a":1}],"Key":"x"}]})",
                 PingInfo{.engines = {{.key = "bing"}}});
    expect_failures<EnginesResponse>({
        {R"({"engines":null})", "invalid type: null, expected a sequence"},
        {R"({"engines":[{"geo":1}]})", "invalid type: integer `1`, expected a boolean"},
        {R"({"engines":[{"geo":"true"}]})", "invalid type: string \"true\", expected a boolean"},
        {R"({"engines":[{"geo":null}]})", "invalid type: null, expected a boolean"},
        {R"({"engines":[7]})", "invalid type: integer `7`, expected struct EngineDto"},
        {R"({"keywords_max":20.0})", "invalid type: floating point `20.0`, expected i32"},
    });
    expect_fails<PingInfo>(R"({"engines":[true]})", "invalid type: boolean `true`, expected struct ToolEngineDto");
    // A ping engine is its key alone: whatever else an element holds is
    // skipped, null included; an array form holds the key only.
    expect_reads(R"({"engines":[{"key":"yahoo","available":null},{"available":false,"key":"baidu"}]})",
                 PingInfo{.engines = {{.key = "yahoo"}, {.key = "baidu"}}});
    expect_fails<PingInfo>(R"({"engines":[["bing",true]]})", "trailing characters", Forms::text_only);
    JsonReader engines(R"([["google","Google",false]])");
    EXPECT_EQ(*read_engine_dto_list_json(engines),
              (std::vector<EngineDto>{{.key = "google", .label = "Google"}}));
    EXPECT_EQ(*read_engine_dto_list_value(nlohmann::json::array()), (std::vector<EngineDto>{}));
    JsonReader tools(R"([{"key":"baidu"}])");
    EXPECT_EQ(*read_tool_engine_dto_list_json(tools), (std::vector<ToolEngineDto>{{.key = "baidu"}}));
    EXPECT_EQ(read_tool_engine_dto_list_value("x").error().message,
              "invalid type: string \"x\", expected a sequence");
    EXPECT_EQ(match_engine_dto_field("locked_reason"), 4u);
    EXPECT_EQ(match_engines_response_field("credits_remaining"), 5u);
    EXPECT_EQ(match_ping_info_field("engines"), 3u);
}

TEST(ToolRecords, EveryKeyReadsIntoItsField) {
    const ToolLogDto line{.id = "17", .text = "<b>Ping</b>", .time = "09:30", .percent = 42.5};
    expect_full_record<ToolLogDto>(R"({"id":"17","text":"<b>Ping</b>","time":"09:30","percent":42.5})", line);
    const char* site_json =
        R"({"id":-2,"url":"https://a.fr","title":"A","thumb":"https://img/a.png","last_sitemap":"12/03/2025 à 09:30"})";
    expect_full_record<SitemapSiteDto>(site_json, kSite);
    expect_full_record<SitemapInfo>(
        std::string(R"({"credits":2,"credits_total":5,"crawl_limit":500,"sites":[)") + site_json + "]}",
        SitemapInfo{.credits = 2, .credits_total = 5, .crawl_limit = 500, .sites = {kSite}});
    expect_full_record<ToolStep>(
        R"({"web_only":true,"active":false,"error":"quota","message":"Plus de crédits","progress":42,
            "step":-1,"total_steps":9,"current_action_text":"<i>Envoi</i>",
            "logs":[{"id":"17","text":"<b>Ping</b>","time":"09:30","percent":42.5}],"finished":true,
            "active_moteur":"bing","paused":true,"sitemap_found":120,"sitemap_queue":30,
            "sitemap_download_b64":"PHVybHNldC8+","new_urls_found":["https://a.fr/b"]})",
        ToolStep{.web_only = true, .active = false, .error = "quota", .message = "Plus de crédits",
                 .progress = 42.0, .step = -1, .total_steps = 9, .current_action_text = "<i>Envoi</i>",
                 .logs = {line}, .finished = true, .active_moteur = "bing", .paused = true,
                 .sitemap_found = 120, .sitemap_queue = 30, .sitemap_download_b64 = "PHVybHNldC8+",
                 .new_urls_found = {"https://a.fr/b"}});
}

TEST(ToolRecords, StepsAndTheirLines) {
    expect_reads(R"({"active":null,"ok":true,"web_only":true})", ToolStep{.web_only = true});
    expect_reads(R"({"logs":[{},[7,"t"],{"id":null,"percent":{"a":[1]}}],"new_urls_found":[]})",
                 ToolStep{.logs = {{}, {.id = 7, .text = "t"}, {.percent = nlohmann::json::parse(R"({"a":[1]})")}}});
    expect_reads(R"({"logs":[{"id":"17"}]})", ToolStep{.logs = {{.id = "17"}}});
    expect_failures<ToolStep>({
        {R"({"web_only":null})", "invalid type: null, expected a boolean"},
        {R"({"finished":null})", "invalid type: null, expected a boolean"},
        {R"({"step":3.5})", "invalid type: floating point `3.5`, expected i32"},
        {R"({"step":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"progress":"42"})", "invalid type: string \"42\", expected f64"},
        {R"({"new_urls_found":null})", "invalid type: null, expected a sequence"},
        {R"({"new_urls_found":["a",3]})", "invalid type: integer `3`, expected a string"},
        {R"({"step":1,"step":2})", "duplicate field `step`", Forms::text_only},
        {R"({"logs":null})", "invalid type: null, expected a sequence"},
        {R"({"logs":[{"text":null}]})", "invalid type: null, expected a string"},
        {R"({"logs":["x"]})", "invalid type: string \"x\", expected struct ToolLogDto"},
        {R"({"logs":[[1,"",""," ",5]]})", "trailing characters", Forms::text_only},
    });
}

TEST(ToolRecords, SitemapSites) {
    expect_reads(R"({"sites":[{},[12,"https://a.fr"]]})",
                 SitemapInfo{.sites = {{}, {.id = 12, .url = "https://a.fr"}}});
    expect_failures<SitemapInfo>({
        {R"({"sites":[{"id":2147483648}]})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"sites":[{"id":12.5}]})", "invalid type: floating point `12.5`, expected i32"},
        {R"({"sites":[{"id":"12"}]})", "invalid type: string \"12\", expected i32"},
        {R"({"sites":[[1,"","","","",""]]})", "trailing characters", Forms::text_only},
        {R"({"sites":null})", "invalid type: null, expected a sequence"},
    });
    JsonReader sites(R"([[3]])");
    EXPECT_EQ(*read_sitemap_site_dto_list_json(sites), (std::vector<SitemapSiteDto>{{.id = 3}}));
    EXPECT_EQ(*read_sitemap_site_dto_list_value(nlohmann::json::array()), (std::vector<SitemapSiteDto>{}));
    JsonReader lines(R"([{"time":"t"}])");
    EXPECT_EQ(*read_tool_log_dto_list_json(lines), (std::vector<ToolLogDto>{{.time = "t"}}));
    EXPECT_EQ(read_tool_log_dto_list_value(nullptr).error().message,
              "invalid type: null, expected a sequence");
    EXPECT_EQ(match_sitemap_site_dto_field("last_sitemap"), 4u);
    EXPECT_EQ(match_sitemap_info_field("sites"), 3u);
    EXPECT_EQ(match_tool_step_field("new_urls_found"), 15u);
}

TEST(ToolRecords, LogLineIdsAndPercentages) {
    struct IdCase {
        const char* json;
        std::int64_t id;
    };
    const IdCase ids[] = {
        {"17", 17}, {R"("17")", 17}, {R"("+17")", 17}, {"-3", -3}, {R"("-3")", -3},
        {R"(" 17")", 0}, {R"("17 ")", 0}, {R"("")", 0}, {R"("+")", 0}, {R"("1e3")", 0},
        {"17.0", 0}, {"18446744073709551615", 0}, {"9223372036854775807", 9223372036854775807},
        {R"("-9223372036854775808")", std::numeric_limits<std::int64_t>::min()},
        {R"("9223372036854775808")", 0}, {"null", 0}, {"true", 0}, {"[17]", 0}, {R"({"id":17})", 0},
    };
    for (const IdCase& c : ids) EXPECT_EQ(tool_log_line_id(nlohmann::json::parse(c.json)), c.id) << c.json;

    struct PercentCase {
        const char* json;
        std::int32_t percent;
    };
    const PercentCase percents[] = {
        {"42", 42}, {"42.5", 43}, {"2.5", 3}, {"-2.5", -3}, {"-0.5", -1}, {"1e12", 2147483647},
        {"-1e12", -2147483647 - 1}, {"18446744073709551615", 2147483647},
        {R"("42")", 42}, {R"("42.5")", 43}, {R"("+7")", 7}, {R"(".5")", 1}, {R"("5.")", 5},
        {R"("1e2")", 100}, {R"("-1E+2")", -100}, {R"("inf")", 2147483647}, {R"("-Infinity")", -2147483647 - 1},
        {R"("NaN")", 0}, {R"("1e999")", 2147483647}, {R"("abc")", -1}, {R"("")", -1}, {R"(" 4")", -1},
        {R"("4%")", -1}, {R"(".")", -1}, {R"("e5")", -1}, {"null", -1}, {"true", -1}, {"[1]", -1},
        {"{}", -1},
    };
    for (const PercentCase& c : percents)
        EXPECT_EQ(tool_log_line_percent(nlohmann::json::parse(c.json)), c.percent) << c.json;
    // A line read from reply text keeps the kind of its values.
    const auto step = read_json_text<ToolStep>(R"({"logs":[{"id":"+17","percent":-0.5}]})");
    ASSERT_TRUE(step.ok());
    EXPECT_EQ(tool_log_line_id(step->logs[0].id), 17);
    EXPECT_EQ(tool_log_line_percent(step->logs[0].percent), -1);
    EXPECT_EQ(tool_log_line_percent(ToolLogDto{}.percent), -1);
}

}  // namespace
}  // namespace pm
