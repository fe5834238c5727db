// Synchronised preferences, automatic-update sites and the small replies.
#include <gtest/gtest.h>

#include "api/records_majauto.h"
#include "api/records_prefs.h"
#include "api/records_replies.h"
#include "record_forms.h"

namespace pm {
namespace {

TEST(PrefsRecord, EveryKeyReadsIntoItsField) {
    expect_full_record<SyncPrefs>(
        R"({"dark":true,"compact":false,"sidebar_collapsed":true,"sound_muted":false,"sound_volume":0.5,
            "notifications":true,"lang":"he","la_hidden":["a.fr","b.fr"]})",
        SyncPrefs{true, false, true, false, 0.5f, true, "he", std::vector<std::string>{"a.fr", "b.fr"}});
}

TEST(PrefsRecord, EveryFieldIsOptional) {
    expect_reads(R"({"dark":true})", SyncPrefs{.dark = true});
    expect_reads(R"({"lang":null,"la_hidden":null,"sound_volume":null})", SyncPrefs{});
    expect_reads(R"({"la_hidden":[]})", SyncPrefs{.la_hidden = std::vector<std::string>{}});
    expect_reads(R"({"sound_volume":1})", SyncPrefs{.sound_volume = 1.0f});
    expect_reads(R"({"sound_volume":7.5})", SyncPrefs{.sound_volume = 7.5f});
    expect_reads(R"([null,true])", SyncPrefs{.compact = true});
    expect_failures<SyncPrefs>({
        {R"({"lang":7})", "invalid type: integer `7`, expected a string"},
        {R"({"dark":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"dark":"true"})", "invalid type: string \"true\", expected a boolean"},
        {R"({"sound_volume":"0.5"})", "invalid type: string \"0.5\", expected f32"},
        {R"({"la_hidden":["a.fr",null]})", "invalid type: null, expected a string"},
        {R"({"dark":true,"dark":false})", "duplicate field `dark`", Forms::text_only},
    });
    JsonReader reader(R"({"compact":true})");
    EXPECT_EQ(*read_sync_prefs_json(reader), SyncPrefs{.compact = true});
    EXPECT_EQ(*read_sync_prefs_value(nlohmann::json::object()), SyncPrefs{});
    EXPECT_EQ(match_sync_prefs_field("la_hidden"), 7u);
}

TEST(MajAutoRecords, EveryKeyReadsIntoItsField) {
    const MajAutoSiteDto site{-5, "https://www.a.fr/", "A", "01/03/2025", "Aujourd'hui", true,
                              "30/06/2025", "https://img/a.png"};
    const char* site_json = R"({"id":-5,"url":"https://www.a.fr/","title":"A","last_maj":"01/03/2025",
        "next_maj":"Aujourd'hui","active":true,"auto_until":"30/06/2025","thumb":"https://img/a.png"})";
    expect_full_record<MajAutoSiteDto>(site_json, site);
    expect_full_record<MajAutoInfo>(std::string(R"({"sites":[)") + site_json +
                                        R"(],"total_actifs":1,"total_inactifs":2})",
                                    MajAutoInfo{{site}, 1, 2});
}

TEST(MajAutoRecords, SitesEdgeCases) {
    expect_reads(R"({"sites":[{},[3,"https://a.fr"],{"title":"T","zz":[{}]}]})",
                 MajAutoInfo{.sites = {{}, {.id = 3, .url = "https://a.fr"}, {.title = "T"}}});
    expect_failures<MajAutoInfo>({
        {R"({"sites":null})", "invalid type: null, expected a sequence"},
        {R"({"sites":[{"active":1}]})", "invalid type: integer `1`, expected a boolean"},
        {R"({"sites":[{"id":"12"}]})", "invalid type: string \"12\", expected i32"},
        {R"({"sites":[{"thumb":null}]})", "invalid type: null, expected a string"},
        {R"({"sites":[[0,"","","","",false,"","",""]]})", "trailing characters", Forms::text_only},
        {R"({"sites":["a.fr"]})", "invalid type: string \"a.fr\", expected struct MajAutoSiteDto"},
    });
    JsonReader reader(R"([[1]])");
    EXPECT_EQ(*read_majauto_site_dto_list_json(reader), (std::vector<MajAutoSiteDto>{{.id = 1}}));
    EXPECT_EQ(*read_majauto_site_dto_list_value(nlohmann::json::array()), (std::vector<MajAutoSiteDto>{}));
    EXPECT_EQ(match_majauto_site_dto_field("thumb"), 7u);
    EXPECT_EQ(match_majauto_site_dto_field("Thumb"), 8u);
    EXPECT_EQ(match_majauto_info_field("total_inactifs"), 2u);
}

TEST(SmallReplies, EveryKeyReadsIntoItsField) {
    expect_full_record<StartResponse>(R"({"idref":12,"temps_etape_ms":400})", StartResponse{12, 400});
    expect_full_record<OkResponse>(R"({"ok":true})", OkResponse{true});
    expect_reads("[12,400]", StartResponse{12, 400});
    expect_reads(R"({"ok":true,"message":"Pause"})", OkResponse{true});
    expect_fails<OkResponse>(R"({"ok":"yes"})", "invalid type: string \"yes\", expected a boolean");
    expect_fails<StartResponse>("[1,2,3]", "trailing characters", Forms::text_only);
}

}  // namespace
}  // namespace pm
