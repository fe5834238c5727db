#include <gtest/gtest.h>

#include "api/records_dashboard.h"
#include "api/records_history.h"
#include "record_forms.h"

namespace pm {
namespace {

const VisitPoint kPoint{.date = "2025-03-12", .label = "mercredi 12 mars", .short_label = "12/03", .count = -5};
const AlertDto kAlert{.level = "warning", .title = "Crédits", .text = "Plus que 2 crédits",
                      .action = "Voir", .target = "page:majauto"};
const ActivityDto kActivity{.site_id = 12, .url = "https://a.fr", .domain = "a.fr", .kind = "update",
                            .label = "Mise à jour", .when = "il y a 2 h", .screenshot_url = "https://img/a.png"};

TEST(DashboardRecords, EveryKeyReadsIntoItsField) {
    expect_full_record<VisitPoint>(
        R"({"date":"2025-03-12","label":"mercredi 12 mars","short":"12/03","count":-5})", kPoint);
    expect_full_record<AlertDto>(
        R"({"level":"warning","title":"Crédits","text":"Plus que 2 crédits","action":"Voir","target":"page:majauto"})",
        kAlert);
    expect_full_record<ActivityDto>(
        R"({"site_id":12,"url":"https://a.fr","domain":"a.fr","kind":"update","label":"Mise à jour",
            "when":"il y a 2 h","screenshot_url":"https://img/a.png"})",
        kActivity);
    const DashboardData data{.email = "marie@a.fr", .prenom = "Marie", .pack = 3, .pack_label = "Pro",
                             .sites_count = -3, .maj_auto_active = 2, .maj_manuel = 1, .credits_remaining = 9, .keywords_total = 40, .keywords_max_per_site = 20,
                             .engines_available = 8, .visits_24h = 17, .visits_30d = 512,
                             .visits_series = {kPoint}, .alerts = {kAlert}, .activity = {kActivity},
                             .process_active = true, .process_type = "ping", .unread_support = 4,
                             .maj_auto_expiree = 5};
    const std::string data_json = R"({"email":"marie@a.fr","prenom":"Marie","pack":3,"pack_label":"Pro",
        "sites_count":-3,"maj_auto_active":2,"maj_manuel":1,"credits_remaining":9,"keywords_total":40,
        "keywords_max_per_site":20,"engines_available":8,"visits_24h":17,"visits_30d":512,
        "visits_series":[["2025-03-12","mercredi 12 mars","12/03",-5]],
        "alerts":[{"level":"warning","title":"Crédits","text":"Plus que 2 crédits","action":"Voir","target":"page:majauto"}],
        "activity":[[12,"https://a.fr","a.fr","update","Mise à jour","il y a 2 h","https://img/a.png"]],
        "process_active":true,"process_type":"ping","unread_support":4,"maj_auto_expiree":5})";
    expect_full_record<DashboardData>(data_json, data);
    expect_full_record<DashboardResponse>(R"({"dashboard":)" + data_json + "}", DashboardResponse{data});
}

// The array form keeps the service's nineteen places: the count of expired
// automatic updates comes after them.
TEST(DashboardRecords, ArrayFormPlacesFollowTheDeclaredOrder) {
    expect_reads(R"(["a@b.fr","Marie",3,"Pro",4,2,1,9])",
                 DashboardData{.email = "a@b.fr", .prenom = "Marie", .pack = 3, .pack_label = "Pro",
                               .sites_count = 4, .maj_auto_active = 2, .maj_manuel = 1, .credits_remaining = 9});
    expect_reads(R"(["","",0,"",0,0,0,0,0,0,0,0,0,[],[],[],false,"",6,5])",
                 DashboardData{.unread_support = 6, .maj_auto_expiree = 5});
    EXPECT_EQ(match_dashboard_data_field("credits_remaining"), 7u);
    EXPECT_EQ(match_dashboard_data_field("maj_auto_expiree"), 19u);
}

TEST(DashboardRecords, ItemsTakeDefaultsAndRefuseOtherKinds) {
    expect_reads(R"({"activity":[{},[],[12,"https://a.fr"]],"alerts":[["warning","Titre"]]})",
                 DashboardData{.alerts = {{.level = "warning", .title = "Titre"}},
                               .activity = {{}, {}, {.site_id = 12, .url = "https://a.fr"}}});
    expect_reads(R"({"activity":[{"site_id":-1,"zz":{"a":[1,[2]]}}],"alerts":[]})",
                 DashboardData{.activity = {{.site_id = -1}}});
    expect_failures<DashboardData>({
        {R"({"activity":[{"site_id":2147483648}]})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"activity":[{"site_id":12.0}]})", "invalid type: floating point `12.0`, expected i32"},
        {R"({"activity":[{"site_id":"12"}]})", "invalid type: string \"12\", expected i32"},
        {R"({"activity":[{},{"kind":null}]})", "invalid type: null, expected a string"},
        {R"({"activity":["a.fr"]})", "invalid type: string \"a.fr\", expected struct ActivityDto"},
        {R"({"alerts":[null]})", "invalid type: null, expected struct AlertDto"},
        {R"({"alerts":[["","","","","",""]]})", "trailing characters", Forms::text_only},
        {R"({"process_active":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"pack":"3"})", "invalid type: string \"3\", expected i32"},
        {R"({"visits_series":null})", "invalid type: null, expected a sequence"},
        {R"({"visits_series":[{"count":12.0}]})", "invalid type: floating point `12.0`, expected i32"},
        {R"({"visits_series":[{"date":null}]})", "invalid type: null, expected a string"},
        {R"({"visits_series":[[]],"visits_24h":null})", "invalid type: null, expected i32"},
    });
    EXPECT_EQ(read_json_value<DashboardData>(nlohmann::json::parse(R"({"alerts":[["","","","","",""]]})"))
                  .error()
                  .message,
              "invalid length 6, expected fewer elements in array");
}

TEST(DashboardRecords, TheReplyHoldsExactlyOneDashboard) {
    expect_reads(R"([{}])", DashboardResponse{});
    expect_reads(R"({"dashboard":{},"ok":true,"meta":{"v":[1]}})", DashboardResponse{});
    expect_failures<DashboardResponse>({
        {"[{},{}]", "trailing characters", Forms::text_only},
        {R"({"dashboard":{},"dashboard":{}})", "duplicate field `dashboard`", Forms::text_only},
        {R"({"dashboard":"x"})", "invalid type: string \"x\", expected struct DashboardData"},
    });
}

TEST(DashboardRecords, NamedReadersReadTheirPart) {
    JsonReader reader(R"({"prenom":"Marie","visits_series":[{"count":3}]})");
    EXPECT_EQ(*read_dashboard_data_json(reader),
              (DashboardData{.prenom = "Marie", .visits_series = {{.count = 3}}}));
    EXPECT_EQ(*read_dashboard_data_value(nlohmann::json{{"pack", 2}}), DashboardData{.pack = 2});
    JsonReader points(R"([["d","l","s",1]])");
    EXPECT_EQ(*read_visit_point_list_json(points),
              (std::vector<VisitPoint>{{.date = "d", .label = "l", .short_label = "s", .count = 1}}));
    EXPECT_EQ(read_visit_point_list_value(nlohmann::json::object()).error().message,
              "invalid type: map, expected a sequence");
    JsonReader alerts(R"([{"title":"t"}])");
    EXPECT_EQ(*read_alert_dto_list_json(alerts), (std::vector<AlertDto>{{.title = "t"}}));
    EXPECT_EQ(*read_activity_dto_list_value(nlohmann::json::array()), (std::vector<ActivityDto>{}));
    EXPECT_EQ(match_dashboard_data_field("unread_support"), 18u);
    EXPECT_EQ(match_activity_dto_field("screenshot_url"), 6u);
    EXPECT_EQ(match_alert_dto_field("Target"), 5u);
}

TEST(HistoryRecords, EveryKeyReadsIntoItsField) {
    const HistoryItem item{.ts = "2025-03-12 09:30", .kind = "ping", .site = "a.fr", .result = "ok",
                           .detail = "12 URL"};
    const char* item_json =
        R"({"ts":"2025-03-12 09:30","kind":"ping","site":"a.fr","result":"ok","detail":"12 URL"})";
    expect_full_record<HistoryItem>(item_json, item);
    expect_full_record<HistoryResp>(std::string(R"({"stored":true,"items":[)") + item_json + "]}",
                                    HistoryResp{.stored = true, .items = {item}});
    expect_full_record<Entry>(
        R"({"ts":"2025-03-12 09:30","kind":"ping","site":"a.fr","result":"ok","detail":"12 URL",
            "account":"marie@a.fr","pending":false})",
        Entry{.ts = "2025-03-12 09:30", .kind = "ping", .site = "a.fr", .result = "ok",
              .detail = "12 URL", .account = "marie@a.fr", .pending = false});
}

TEST(HistoryRecords, RepliesAndTheLocalFile) {
    expect_reads(R"({"stored":true})", HistoryResp{.stored = true});
    expect_reads(R"({"items":[{"kind":"ping"},["t","new"]]})",
                 HistoryResp{.items = {{.kind = "ping"}, {.ts = "t", .kind = "new"}}});
    expect_failures<HistoryResp>({
        {R"({"items":null})", "invalid type: null, expected a sequence"},
        {R"({"items":[{"site":3}]})", "invalid type: integer `3`, expected a string"},
        {R"({"stored":null})", "invalid type: null, expected a boolean"},
    });
    // historique.json: an entry without `pending`, in either form, is pending.
    expect_reads<std::vector<Entry>>(
        R"([{"kind":"ping"},["a","b","c","d","e","f"],{"pending":false}])",
        {{.kind = "ping"},
         {.ts = "a", .kind = "b", .site = "c", .result = "d", .detail = "e", .account = "f"},
         {.pending = false}});
    expect_fails<std::vector<Entry>>(R"([{},{"pending":"no"}])",
                                     "invalid type: string \"no\", expected a boolean");
    JsonReader reader(R"([["t"]])");
    EXPECT_EQ(*read_history_item_list_json(reader), (std::vector<HistoryItem>{{.ts = "t"}}));
    EXPECT_EQ(*read_history_item_list_value(nlohmann::json::array()), (std::vector<HistoryItem>{}));
    EXPECT_EQ(match_history_item_field("detail"), 4u);
    EXPECT_EQ(match_history_item_field("account"), 5u);
}

}  // namespace
}  // namespace pm
