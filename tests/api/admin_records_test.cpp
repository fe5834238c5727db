#include <gtest/gtest.h>

#include "api/endpoints_admin.h"
#include "api/records_admin.h"
#include "record_forms.h"

namespace pm {
namespace {

// Every key of the administrator's and the site guardian's records lands in
// its own field, in object form and in the declared order of the array form.
TEST(AdminRecords, EveryKeyReadsIntoItsField) {
    expect_full_record<AdminFicheInfo>(
        R"({"email":"a@b.fr","name":"Marie","societe":"Boulangerie","siren":"123456789",
            "telephone":"0601020304","ville":"Lyon","pays":"France","pack":3,"pack_label":"Pro",
            "licence":"active","etat":"ok","debut":"01/01/2026","fin":"01/01/2027","resiliation":-2,
            "resiliation_label":"demandée","sites":["x.fr","y.fr"],"sites_count":2,"messages_count":9,
            "messages_last":"hier","crm_url":"https://crm/1"})",
        AdminFicheInfo{.email = "a@b.fr", .name = "Marie", .societe = "Boulangerie", .siren = "123456789",
                       .telephone = "0601020304", .ville = "Lyon", .pays = "France", .pack = 3,
                       .pack_label = "Pro", .licence = "active", .etat = "ok", .debut = "01/01/2026",
                       .fin = "01/01/2027", .resiliation = -2, .resiliation_label = "demandée",
                       .sites = {"x.fr", "y.fr"}, .sites_count = 2, .messages_count = 9,
                       .messages_last = "hier", .crm_url = "https://crm/1"});
    const AdminClientInfo row{.email = "a@b.fr", .name = "Marie", .societe = "Boulangerie", .pack = "3",
                              .pack_label = "Pro", .licence = "active", .etat = "ok"};
    const char* row_json = R"({"email":"a@b.fr","name":"Marie","societe":"Boulangerie","pack":"3",
        "pack_label":"Pro","licence":"active","etat":"ok"})";
    expect_full_record<AdminClientInfo>(row_json, row);
    expect_full_record<AdminClients>(std::string(R"({"total":120,"matches":57,"clients":[)") + row_json + "]}",
                                     AdminClients{120, 57, {row}});
    expect_full_record<AdminResilResp>(R"({"email_sent":true,"message":"OK"})", AdminResilResp{true, "OK"});

    const AdminLiveUser user{.email = "a@b.fr", .name = "Marie", .pack = "Pro", .licence = "active",
                             .session = "5 min", .session_total = "2 h", .seo = true, .version = "14.0.6",
                             .devices = -1, .os = "linux"};
    const char* user_json = R"({"email":"a@b.fr","name":"Marie","pack":"Pro","licence":"active",
        "session":"5 min","session_total":"2 h","seo":true,"version":"14.0.6","devices":-1,"os":"linux"})";
    expect_full_record<AdminLiveUser>(user_json, user);
    expect_full_record<AdminLiveGroup>(std::string(R"({"count":5,"seo":2,"users":[)") + user_json + "]}",
                                       AdminLiveGroup{5, 2, {user}});
    expect_full_record<AdminPlatforms>(R"({"web":1,"windows":2,"macos":3,"linux":4,"autre":5,"total":15})",
                                       AdminPlatforms{1, 2, 3, 4, 5, 15});
    const AdminLiveRun run{.email = "a@b.fr", .name = "Marie", .pack = "Pro", .licence = "active",
                           .type = "seo", .label = "Référencement", .url = "https://x.fr", .progress = 140,
                           .step = 3, .total = -1, .paused = true, .live = true, .idle = "2 min"};
    const char* run_json = R"({"email":"a@b.fr","name":"Marie","pack":"Pro","licence":"active","type":"seo",
        "label":"Référencement","url":"https://x.fr","progress":140,"step":3,"total":-1,"paused":true,
        "live":true,"idle":"2 min"})";
    expect_full_record<AdminLiveRun>(run_json, run);
    expect_full_record<AdminLiveRunning>(std::string(R"({"count":4,"live":1,"items":[)") + run_json + "]}",
                                         AdminLiveRunning{4, 1, {run}});

    const GdLigne line{"ssl", "Certificat", "ok", "valide", "aide", "Sécurité"};
    const char* line_json =
        R"({"cle":"ssl","libelle":"Certificat","etat":"ok","texte":"valide","aide":"aide","groupe":"Sécurité"})";
    expect_full_record<GdLigne>(line_json, line);
    expect_full_record<GdPanne>(R"({"debut":"2 mars","duree":"5 min","en_cours":true})",
                                GdPanne{"2 mars", "5 min", true});
    expect_full_record<GdPoint>(R"({"court":"lun.","ms":0})", GdPoint{"lun.", 0});
    const GdStats stats{.dispo = 99.5, .temps_moy = 420, .courbe = {{"lun.", 300}}, .pannes = {{"2 mars"}},
                        .pannes_nb = 1, .psi_mobile = 87, .psi_rerezez = 95};
    const char* stats_json = R"({"dispo":99.5,"temps_moy":420,"courbe":[["lun.",300]],"pannes":[["2 mars"]],
        "pannes_nb":1,"psi_mobile":87,"psi_rerezez":95})";
    expect_full_record<GdStats>(stats_json, stats);
    expect_full_record<GdSite>(std::string(R"({"site":"x.fr","site_ref":"ref-1","verifie_le":"hier","lignes":[)") +
                                   line_json + R"(],"stats":)" + stats_json + "}",
                               GdSite{"x.fr", "ref-1", "hier", {line}, stats});
    expect_full_record<GdReac>(R"({"site_ref":"ref-1","site":"x.fr"})", GdReac{"ref-1", "x.fr"});
}

// The short array forms fill their fields from the first one, and the shapes
// the service may send read the same from text and from a parsed value.
TEST(AdminRecords, ShortFormsAndSkippedKeys) {
    expect_reads(R"(["a@b.fr","Marie"])", AdminFicheInfo{.email = "a@b.fr", .name = "Marie"});
    expect_reads(R"({"Email":"x","sites":[],"zz":{"a":[1,{"b":null}]},"sites_count":-5})",
                 AdminFicheInfo{.sites_count = -5});
    expect_reads(R"([{"email":"a"},["b","B"]])",
                 std::vector<AdminClientInfo>{{.email = "a"}, {.email = "b", .name = "B"}});
    expect_reads("[]", std::vector<AdminClientInfo>{});
    expect_reads("[120]", AdminClients{.total = 120});
    expect_reads(R"({"matches":57,"clients":[{}]})", AdminClients{.matches = 57, .clients = {{}}});
    expect_reads("[]", AdminLiveUser{});
    expect_reads(R"(["a","b","c"])", AdminLiveUser{.email = "a", .name = "b", .pack = "c"});
    expect_reads("[5]", AdminLiveGroup{.count = 5});
    expect_reads("[5,2,[]]", AdminLiveGroup{5, 2, {}});
    expect_reads(R"({"Count":9})", AdminLiveGroup{});
    expect_reads("[4,1,[]]", AdminLiveRunning{4, 1, {}});
    expect_reads(R"({"seo":-2147483648})", AdminLiveGroup{.seo = -2147483648});
    expect_reads("[4,2]", AdminPlatforms{.web = 4, .windows = 2});
    expect_reads(R"({"Windows":7})", AdminPlatforms{});
    expect_reads("[]", GdSite{});
    expect_reads(R"({"site":"x.fr","dispo":100})", GdSite{.site = "x.fr"});
    expect_reads(R"({"verifie_le":"pas une date","lignes":[]})", GdSite{.verifie_le = "pas une date"});
    expect_reads(R"(["A"])", GdReac{.site_ref = "A"});
    expect_reads(R"({"site":"x.fr"})", GdReac{.site = "x.fr"});
}

TEST(AdminRecords, WrongValuesRejectTheWholeRecord) {
    expect_failures<AdminFicheInfo>({
        {R"({"sites_count":2.0})", "invalid type: floating point `2.0`, expected i64"},
        {R"({"sites_count":9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"sites_count":"2"})", "invalid type: string \"2\", expected i64"},
        {R"({"email":null})", "invalid type: null, expected a string"},
        {R"({"crm_url":null})", "invalid type: null, expected a string"},
        {R"({"pack":"2"})", "invalid type: string \"2\", expected i64"},
        {R"({"siren":123456789})", "invalid type: integer `123456789`, expected a string"},
        {R"({"sites":["x.fr",1]})", "invalid type: integer `1`, expected a string"},
        {R"({"sites":null})", "invalid type: null, expected a sequence"},
        {R"({"email":"a","email":"a"})", "duplicate field `email`", Forms::text_only},
        {R"(["","","","","","","",0,"","","","","",0,"",[],0,0,"","",""])",
         "trailing characters", Forms::text_only},
        {"true", "invalid type: boolean `true`, expected struct AdminFicheInfo"},
    });
    expect_failures<std::vector<AdminClientInfo>>({
        {"null", "invalid type: null, expected a sequence"},
        {R"([{},"a"])", "invalid type: string \"a\", expected struct AdminClientInfo"},
        {R"([{"pack":2}])", "invalid type: integer `2`, expected a string"},
        {R"([["","","","","","","",""]])", "trailing characters", Forms::text_only},
    });
    expect_failures<AdminClients>({
        {R"({"total":1.0})", "invalid type: floating point `1.0`, expected i64"},
        {R"({"clients":null})", "invalid type: null, expected a sequence"},
    });
    expect_failures<AdminResilResp>({
        {R"({"email_sent":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"message":null})", "invalid type: null, expected a string"},
    });
    expect_failures<AdminLiveUser>({
        {R"({"seo":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"seo":"true"})", "invalid type: string \"true\", expected a boolean"},
        {R"({"devices":"2"})", "invalid type: string \"2\", expected i32"},
        {R"({"devices":null})", "invalid type: null, expected i32"},
        {R"({"devices":2.0})", "invalid type: floating point `2.0`, expected i32"},
        {R"({"devices":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"os":null})", "invalid type: null, expected a string"},
        {R"({"email":"a","email":"b"})", "duplicate field `email`", Forms::text_only},
        {R"(["","","","","","",false,"",0,"",""])", "trailing characters", Forms::text_only},
    });
    expect_failures<AdminLiveGroup>({
        {R"({"users":null})", "invalid type: null, expected a sequence"},
        {R"({"seo":3000000000})", "invalid value: integer `3000000000`, expected i32"},
        {R"({"count":12.0})", "invalid type: floating point `12.0`, expected i32"},
        {R"({"count":1,"count":1})", "duplicate field `count`", Forms::text_only},
        {"null", "invalid type: null, expected struct AdminLiveGroup"},
    });
    expect_failures<AdminLiveRunning>({
        {R"("x")", "invalid type: string \"x\", expected struct AdminLiveRunning"},
        {"[4,1,[],0]", "trailing characters", Forms::text_only},
    });
    EXPECT_EQ(read_json_value<AdminLiveRunning>(nlohmann::json::parse("[4,1,[],0]")).error().message,
              "invalid length 4, expected fewer elements in array");
    expect_failures<AdminLiveRun>({
        {R"({"progress":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"progress":50.5})", "invalid type: floating point `50.5`, expected i32"},
        {R"({"idle":3})", "invalid type: integer `3`, expected a string"},
        {R"({"paused":0})", "invalid type: integer `0`, expected a boolean"},
    });
    expect_failures<std::optional<AdminPlatforms>>({
        {"7", "invalid type: integer `7`, expected struct AdminPlatforms"},
        {"[1,2,3,4,5,6,7]", "trailing characters", Forms::text_only},
        {R"({"total":1.5})", "invalid type: floating point `1.5`, expected i32"},
    });
    expect_failures<GdSite>({
        {R"({"verifie_le":3})", "invalid type: integer `3`, expected a string"},
        {R"({"verifie_le":null})", "invalid type: null, expected a string"},
        {R"({"stats":null})", "invalid type: null, expected struct GdStats"},
        {R"({"lignes":{}})", "invalid type: map, expected a sequence"},
        {R"({"site":"a","site":"a"})", "duplicate field `site`", Forms::text_only},
        {R"(["","","",[],{},1])", "trailing characters", Forms::text_only},
    });
    expect_failures<std::vector<GdReac>>({
        {"null", "invalid type: null, expected a sequence"},
        {R"([["A","B","C"]])", "trailing characters", Forms::text_only},
    });
}

// The named readers give what the engine gives, from text (leaving the
// reader after the value) and from a parsed value.
TEST(AdminRecords, NamedReaders) {
    JsonReader card(R"(["a@b.fr"])");
    EXPECT_EQ(*read_admin_fiche_info_json(card), AdminFicheInfo{.email = "a@b.fr"});
    EXPECT_EQ(*read_admin_fiche_info(nlohmann::json::object()), AdminFicheInfo{});
    EXPECT_EQ(read_admin_fiche_info(nlohmann::json::parse(R"({"pack":"2"})")).error().message,
              "invalid type: string \"2\", expected i64");
    JsonReader rows(R"([{"pack":"2"}])");
    EXPECT_EQ(*read_admin_client_info_list_json(rows), std::vector<AdminClientInfo>{{.pack = "2"}});
    EXPECT_EQ(read_admin_client_info_list_value(nullptr).error().message, "invalid type: null, expected a sequence");
    EXPECT_EQ(match_admin_fiche_info_field("crm_url"), 19u);
    EXPECT_EQ(match_admin_fiche_info_field("Email"), 20u);
    EXPECT_EQ(match_admin_client_info_field("etat"), 6u);

    JsonReader none("null");
    const auto absent = read_admin_platforms_json(none);
    ASSERT_TRUE(absent.ok());
    EXPECT_FALSE(absent->has_value());
    const auto counted = read_admin_platforms_value(nlohmann::json::parse("[4,2]"));
    ASSERT_TRUE(counted.ok());
    EXPECT_EQ(*counted, (AdminPlatforms{.web = 4, .windows = 2}));
    EXPECT_EQ(*read_admin_platforms_value(nlohmann::json::object()), AdminPlatforms{});
    EXPECT_EQ(read_admin_platforms_value(true).error().message,
              "invalid type: boolean `true`, expected struct AdminPlatforms");
}

}  // namespace
}  // namespace pm
