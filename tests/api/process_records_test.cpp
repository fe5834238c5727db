#include <gtest/gtest.h>

#include "api/records_process.h"
#include "record_forms.h"

namespace pm {
namespace {

const EngineProgDto kEngine{.engine = "Google", .key = "google", .done = -1, .total = 12, .progress = 50};
const LogDto kLog{.id = 9223372036854775807, .text = "Soumission", .engine = "bing",
                  .keyword = "pain", .time = "09:30:12", .percent = -1};

TEST(ProcessRecords, EveryKeyReadsIntoItsField) {
    expect_full_record<EngineProgDto>(
        R"({"engine":"Google","key":"google","done":-1,"total":12,"progress":50})", kEngine);
    expect_full_record<LogDto>(
        R"({"id":9223372036854775807,"text":"Soumission","engine":"bing","keyword":"pain","time":"09:30:12","percent":-1})",
        kLog);
    const ProcessDto job{.running = true, .finished = true, .paused = true, .idref = 42,
                         .process_type = "sitemap", .process_label = "Sitemap", .process_url = "https://a.fr",
                         .progress = 55, .step = 3, .total_steps = 9, .remaining = 6,
                         .current_action = "Exploration", .active_engine = "GOOGLE",
                         .engines = {kEngine}, .logs = {kLog}, .advanceable = true, .finalized = true,
                         .temps_etape_ms = 1500, .site_id = 0, .sitemap_xml = "<urlset/>"};
    const std::string job_json = R"({"running":true,"finished":true,"paused":true,"idref":42,
        "process_type":"sitemap","process_label":"Sitemap","process_url":"https://a.fr","progress":55,
        "step":3,"total_steps":9,"remaining":6,"current_action":"Exploration","active_engine":"GOOGLE",
        "engines":[["Google","google",-1,12,50]],
        "logs":[{"id":9223372036854775807,"text":"Soumission","engine":"bing","keyword":"pain","time":"09:30:12","percent":-1}],
        "advanceable":true,"finalized":true,"temps_etape_ms":1500,"site_id":0,"sitemap_xml":"<urlset/>"})";
    expect_full_record<ProcessDto>(job_json, job);
    expect_full_record<ProcessResponse>(R"({"active":true,"process":)" + job_json + "}",
                                        ProcessResponse{.active = true, .process = job});
}

TEST(ProcessRecords, JobAndReplyEdgeCases) {
    expect_reads(R"({"active":true,"process":null})", ProcessResponse{.active = true});
    expect_reads(R"({"active":true})", ProcessResponse{.active = true});
    expect_reads(R"({"process":{}})", ProcessResponse{.process = ProcessDto{}});
    expect_reads("[true]", ProcessResponse{.active = true});
    expect_reads(R"({"process":[true,false,false,42],"zz":[{"a":null}]})",
                 ProcessResponse{.process = ProcessDto{.running = true, .idref = 42}});
    expect_reads(R"({"process":{"site_id":12,"process_type":"indexation"}})",
                 ProcessResponse{.process = ProcessDto{.process_type = "indexation", .site_id = 12}});
    expect_reads(R"({"process":{"site_id":null,"logs":[]}})", ProcessResponse{.process = ProcessDto{}});
    expect_failures<ProcessResponse>({
        {"null", "invalid type: null, expected struct ProcessResponse"},
        {R"({"active":null})", "invalid type: null, expected a boolean"},
        {R"({"active":"true"})", "invalid type: string \"true\", expected a boolean"},
        {R"({"active":true,"active":false})", "duplicate field `active`", Forms::text_only},
        {"[true,null,1]", "trailing characters", Forms::text_only},
        {R"({"process":5})", "invalid type: integer `5`, expected struct ProcessDto"},
        {R"({"process":{"site_id":"12"}})", "invalid type: string \"12\", expected i32"},
        {R"({"process":{"idref":"42"}})", "invalid type: string \"42\", expected i32"},
        {R"({"process":{"remaining":1.5}})", "invalid type: floating point `1.5`, expected i32"},
        {R"({"process":{"temps_etape_ms":2147483648}})",
         "invalid value: integer `2147483648`, expected i32"},
        {R"({"process":{"logs":null}})", "invalid type: null, expected a sequence"},
        {R"({"process":{"running":null}})", "invalid type: null, expected a boolean"},
    });
}

TEST(ProcessRecords, EngineProgressAndLogLines) {
    expect_reads(R"({"engines":[{},[],["Bing","bing",4]],"logs":[[7,"Début"]]})",
                 ProcessDto{.engines = {{}, {}, {.engine = "Bing", .key = "bing", .done = 4}},
                            .logs = {{.id = 7, .text = "Début"}}});
    expect_reads(R"({"engines":[{"key":"k","zz":{"a":[1,[2]]}}]})", ProcessDto{.engines = {{.key = "k"}}});
    expect_failures<ProcessDto>({
        {R"({"logs":[{"id":9223372036854775808}]})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"engines":[{"done":2147483648}]})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"engines":[{"done":3.0}]})", "invalid type: floating point `3.0`, expected i32"},
        {R"({"engines":[{"done":"3"}]})", "invalid type: string \"3\", expected i32"},
        {R"({"logs":[{"time":93012}]})", "invalid type: integer `93012`, expected a string"},
        {R"({"logs":[{"percent":12.5}]})", "invalid type: floating point `12.5`, expected i32"},
        {R"({"engines":["google"]})", "invalid type: string \"google\", expected struct EngineProgDto"},
        {R"({"logs":[[1,"","","","",0,"x"]]})", "trailing characters", Forms::text_only},
        {R"({"engines":{}})", "invalid type: map, expected a sequence"},
    });
}

TEST(ProcessRecords, NamedReaders) {
    JsonReader none("null");
    const auto absent = read_process_dto_json(none);
    ASSERT_TRUE(absent.ok());
    EXPECT_FALSE(absent->has_value());
    JsonReader some(R"({"idref":3})");
    EXPECT_EQ(read_process_dto_json(some)->value(), ProcessDto{.idref = 3});
    EXPECT_EQ(read_process_dto_value(nullptr).error().message,
              "invalid type: null, expected struct ProcessDto");
    EXPECT_EQ(*read_process_dto_value(nlohmann::json::array({true})), ProcessDto{.running = true});
    JsonReader engines(R"([{"total":2}])");
    EXPECT_EQ(*read_engine_prog_dto_list_json(engines), (std::vector<EngineProgDto>{{.total = 2}}));
    EXPECT_EQ(read_log_dto_list_value(nullptr).error().message, "invalid type: null, expected a sequence");
    JsonReader logs("[]");
    EXPECT_TRUE(read_log_dto_list_json(logs)->empty());
    EXPECT_EQ(*read_engine_prog_dto_list_value(nlohmann::json::parse("[[\"e\"]]")),
              (std::vector<EngineProgDto>{{.engine = "e"}}));
    EXPECT_EQ(match_process_dto_field("sitemap_xml"), 19u);
    EXPECT_EQ(match_process_dto_field("advance"), 20u);
    EXPECT_EQ(match_engine_prog_dto_field("progress"), 4u);
    EXPECT_EQ(match_log_dto_field("percent"), 5u);
}

}  // namespace
}  // namespace pm
