// The reply records of the typed requests, read from the reply body and
// from a discovery-mode answer: both readers agree on every case.
// Replies and records are written with designated initializers, naming only
// the members that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/demo_hook.h"
#include "api/executors_account.h"
#include "api/executors_acks.h"
#include "api/executors_analytics.h"
#include "api/executors_sites.h"
#include "exec_support.h"
#include "fake_api.h"

namespace pm {
namespace {

using fakeapi::FakeApi;

struct Harness {
    FakeApi server;
    ApiContext online = test::context_for(server);
    ApiContext demo = [this] {
        ApiContext c = online;
        c.demo = true;
        return c;
    }();
    ~Harness() { set_demo_answerer({}); }

    void answer(const std::string& body, bool as_demo_too) {
        server.otherwise([body](const fakeapi::Request&) { return fakeapi::json(200, body); });
        if (as_demo_too) {
            const nlohmann::json value = nlohmann::json::parse(body);
            set_demo_answerer([value](auto, auto, auto&) { return DemoAnswer(value); });
        }
    }
};

struct Case {
    std::string body;
    std::function<void(Harness&, const std::string&)> check;
};

// The reply reads as `expected`; nothing means it is a decode failure. A
// key given twice cannot exist in a parsed value: such bodies are read
// from the reply only.
template <class T>
Case reads(std::string body, std::function<ApiResult<T>(const ApiContext&)> call, std::optional<T> expected,
           bool with_parsed_value = true) {
    return {body, [=](Harness& h, const std::string& b) {
                h.answer(b, with_parsed_value);
                std::vector<std::pair<const char*, const ApiContext*>> ways = {{"reply body", &h.online}};
                if (with_parsed_value) ways.push_back({"parsed value", &h.demo});
                for (auto [way, ctx] : ways) {
                    SCOPED_TRACE(way);
                    ApiResult<T> r = call(*ctx);
                    if (expected) {
                        ASSERT_TRUE(r) << describe_api_error(r.error());
                        EXPECT_EQ(*r, *expected);
                    } else {
                        ASSERT_FALSE(r);
                        EXPECT_TRUE(std::holds_alternative<ApiDecodeError>(r.error())) << describe_api_error(r.error());
                    }
                }
            }};
}

template <class T>
Case fails(std::string body, std::function<ApiResult<T>(const ApiContext&)> call, bool with_parsed_value = true) {
    return reads<T>(std::move(body), std::move(call), std::nullopt, with_parsed_value);
}

void run(const std::vector<Case>& cases) {
    Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        c.check(h, c.body);
    }
}

ApiResult<SitesResponse> sites(const ApiContext& c) { return fetch_sites(c, "t"); }
ApiResult<SiteDetailResponse> site(const ApiContext& c) { return fetch_site_detail(c, "/sites/7", "t"); }
ApiResult<StartResponse> start(const ApiContext& c) { return request_referencing_start(c, "/sites", "t"); }
ApiResult<ProcessResponse> process(const ApiContext& c) { return fetch_process(c, "t", false); }
ApiResult<EnginesResponse> engines(const ApiContext& c) { return fetch_engines(c, "t"); }
ApiResult<PingInfo> ping(const ApiContext& c) { return fetch_ping_info(c, "t"); }
ApiResult<ToolStartResponse> tool_start(const ApiContext& c) { return request_tool_start(c, "/tools/ping", "t"); }
ApiResult<ToolStep> step(const ApiContext& c) { return request_tool_step(c, "t"); }
ApiResult<OkResponse> ok(const ApiContext& c) { return request_ok(c, "POST", "/process/cancel", "t"); }
ApiResult<MessageResponse> message(const ApiContext& c) { return request_message(c, "/account/email", "t"); }
ApiResult<TitledMessage> titled(const ApiContext& c) { return request_titled_message(c, "/majauto/config", "t"); }
ApiResult<WebLinkResponse> link(const ApiContext& c) { return request_web_link(c, "t"); }
ApiResult<LoginResponse> login(const ApiContext& c) { return request_login(c, "/auth/login", ""); }
ApiResult<MeResponse> me(const ApiContext& c) { return fetch_me(c, "t"); }
ApiResult<AccountResponse> account(const ApiContext& c) { return fetch_account(c, "t"); }
ApiResult<NumeroProEtat> numero(const ApiContext& c) { return fetch_numero_pro_etat(c, "/account/numero", "t"); }
ApiResult<NumeroProReponse> numero_saved(const ApiContext& c) { return save_numero_pro(c, "t", "1"); }
ApiResult<MajAutoInfo> majauto(const ApiContext& c) { return fetch_majauto_info(c, "t"); }
ApiResult<SupportResponse> support(const ApiContext& c) { return request_support_messages(c, "GET", "t"); }
ApiResult<AdminStatus> admin_status(const ApiContext& c) { return fetch_admin_status(c, "t"); }
ApiResult<AdminLive> admin_live(const ApiContext& c) { return fetch_admin_live(c, "t"); }
ApiResult<AnalyticsStatus> statistics_status(const ApiContext& c) { return fetch_analytics_status(c, "t"); }
ApiResult<LaAlertesResp> alerts(const ApiContext& c) { return request_analytics_alerts(c, "GET", "t"); }
ApiResult<GdResp> guardian(const ApiContext& c) { return request_gardien(c, "GET", "t"); }
ApiResult<HistoryResp> history(const ApiContext& c) { return fetch_history(c, "t"); }

TEST(ReplyRecords, SitesAndSiteDetail) {
    SiteDetailResponse seven;
    seven.site.id = 7;
    run({
        reads<SitesResponse>("{}", sites, SitesResponse{}),
        reads<SitesResponse>(R"({"sites":[],"count":5})", sites, SitesResponse{.count = 5}),
        reads<SitesResponse>(R"({"credits_remaining":-2147483648,"pack_label":"Pro"})", sites,
                             SitesResponse{.credits_remaining = -2147483648, .pack_label = "Pro"}),
        reads<SitesResponse>(R"({"extra":{"a":[1,{"b":[]}]},"count":1})", sites, SitesResponse{.count = 1}),
        fails<SitesResponse>(R"({"count":"3"})", sites),
        fails<SitesResponse>(R"({"count":3.0})", sites),
        fails<SitesResponse>(R"({"credits_remaining":2147483648})", sites),
        fails<SitesResponse>(R"({"pack_label":null})", sites),
        fails<SitesResponse>(R"({"sites":null})", sites),
        fails<SitesResponse>(R"({"sites":[{"id":1},{"id":"2"}]})", sites),
        fails<SitesResponse>(R"({"count":1,"count":1})", sites, false),
        reads<SiteDetailResponse>("{}", site, SiteDetailResponse{}),
        reads<SiteDetailResponse>(R"({"site":{"id":7}})", site, seven),
        fails<SiteDetailResponse>(R"({"site":null})", site),
        // The site replies are objects: an array of their fields is no reply.
        fails<SitesResponse>("[]", sites),
        fails<SitesResponse>("[[],5]", sites),
        fails<SiteDetailResponse>("[]", site),
        fails<SiteDetailResponse>(R"([{"id":7}])", site),
        // A site inside them may still come as an array.
        reads<SiteDetailResponse>(R"({"site":[7]})", site, seven),
    });
    EXPECT_EQ(read_json_text<SitesResponse>("[]").error().message,
              "invalid type: sequence, expected struct SitesResponse at line 1 column 0");
    EXPECT_EQ(read_json_value<SiteDetailResponse>(nlohmann::json::array()).error().message,
              "invalid type: sequence, expected struct SiteDetailResponse");
}

TEST(ReplyRecords, ReferencingStartProcessAndEngines) {
    ProcessResponse active_without_process;
    active_without_process.active = true;
    run({
        reads<StartResponse>("{}", start, StartResponse{}),
        reads<StartResponse>(R"({"idref":12,"temps_etape_ms":-5})", start, StartResponse{12, -5}),
        fails<StartResponse>(R"({"temps_etape_ms":2500.0})", start),
        fails<StartResponse>(R"({"temps_etape_ms":"2500"})", start),
        reads<ProcessResponse>("{}", process, ProcessResponse{}),
        reads<ProcessResponse>(R"({"active":true,"process":null,"other":[1,2]})", process, active_without_process),
        fails<ProcessResponse>(R"({"active":null})", process),
        fails<ProcessResponse>(R"({"active":"true"})", process),
        fails<ProcessResponse>(R"({"active":true,"active":false})", process, false),
        reads<EnginesResponse>(R"({"keywords_min":10,"keywords_max":50})", engines,
                               EnginesResponse{.keywords_min = 10, .keywords_max = 50}),
        reads<EnginesResponse>(R"({"temps_etape_ms":-1,"engines":[]})", engines,
                               EnginesResponse{.temps_etape_ms = -1}),
        fails<EnginesResponse>(R"({"keywords_min":10.0})", engines),
        fails<EnginesResponse>(R"({"keywords_max":"50"})", engines),
        fails<EnginesResponse>(R"({"temps_etape_ms":2147483648})", engines),
        fails<EnginesResponse>(R"({"engines":null})", engines),
    });
}

TEST(ReplyRecords, ToolInformationStartAndStep) {
    ToolStep with_log;
    with_log.step = -1;
    with_log.progress = 42.0;
    with_log.logs.push_back(ToolLogDto{"7", "envoyé", "", nullptr});
    ToolStep web_only;
    web_only.web_only = true;
    run({
        reads<PingInfo>("{}", ping, PingInfo{}),
        reads<PingInfo>(R"({"credits":-1,"per_send":0,"engines":[{"key":"bing"}]})", ping,
                        PingInfo{.credits = -1, .engines = {{"bing"}}}),
        fails<PingInfo>(R"({"credits":1.5})", ping),
        fails<PingInfo>(R"({"credits":"3"})", ping),
        reads<ToolStartResponse>("{}", tool_start, ToolStartResponse{}),
        reads<ToolStartResponse>(R"({"idref":-5})", tool_start, ToolStartResponse{.idref = -5}),
        fails<ToolStartResponse>(R"({"idref":9223372036854775808})", tool_start),
        fails<ToolStartResponse>(R"({"idref":null})", tool_start),
        // A tool's start is answered with an object, never an array of its
        // fields; the tool's information may come as one.
        fails<ToolStartResponse>("[true,true,7]", tool_start),
        fails<ToolStartResponse>("[]", tool_start),
        reads<PingInfo>("[3]", ping, PingInfo{.credits = 3}),
        reads<ToolStep>(R"({"active":null})", step, ToolStep{}),
        reads<ToolStep>(R"({"ok":true,"web_only":true})", step, web_only),
        reads<ToolStep>(R"({"step":-1,"progress":42,"logs":[{"id":"7","text":"envoyé"}]})", step, with_log),
        reads<ToolStep>(R"({"new_urls_found":[],"error":"quota"})", step, ToolStep{.error = "quota"}),
        fails<ToolStep>(R"({"web_only":null})", step),
        fails<ToolStep>(R"({"step":3.5})", step),
        fails<ToolStep>(R"({"step":2147483648})", step),
        fails<ToolStep>(R"({"progress":"42"})", step),
        fails<ToolStep>(R"({"new_urls_found":null})", step),
        fails<ToolStep>(R"({"new_urls_found":["https://a.fr/",3]})", step),
        fails<ToolStep>(R"({"step":1,"step":2})", step, false),
    });
}

TEST(ReplyRecords, Acknowledgements) {
    run({
        reads<OkResponse>("{}", ok, OkResponse{}),
        reads<OkResponse>(R"({"ok":true,"process":{}})", ok, OkResponse{true}),
        fails<OkResponse>(R"({"ok":null})", ok),
        fails<OkResponse>(R"({"ok":1})", ok),
        fails<OkResponse>("true", ok),
        fails<OkResponse>(R"("ok")", ok),
        reads<MessageResponse>("{}", message, MessageResponse{}),
        reads<MessageResponse>(R"({"ok":true,"message":"Adresse changée."})", message,
                               MessageResponse{true, "Adresse changée."}),
        reads<TitledMessage>("{}", titled, TitledMessage{}),
        reads<WebLinkResponse>(R"({"url":"https://a.example/compte","logged_in":true})", link,
                               WebLinkResponse{"https://a.example/compte", true}),
        reads<WebLinkResponse>("{}", link, WebLinkResponse{}),
        // Only the plain acknowledgement may come as an array of its field.
        reads<OkResponse>("[true]", ok, OkResponse{true}),
        fails<MessageResponse>(R"([true,"Adresse changée."])", message),
        fails<TitledMessage>(R"(["Titre","Corps"])", titled),
        fails<TitledMessage>("[]", titled),
        fails<WebLinkResponse>(R"(["https://a.example/compte"])", link),
    });
}

TEST(ReplyRecords, SignInProfileAndAccount) {
    LoginResponse signed_in;
    signed_in.tokens = {"a", "r", 3600};
    signed_in.user.email = "a@b.fr";
    LoginResponse token_only;
    token_only.tokens.access_token = "a";
    MeResponse empty_profile;
    AccountResponse account_read;
    account_read.account.email = "a@b.fr";
    run({
        reads<LoginResponse>(R"({"tokens":{"access_token":"a","refresh_token":"r","expires_in":3600},)"
                             R"("user":{"email":"a@b.fr"},"welcome":"x"})",
                             login, signed_in),
        reads<LoginResponse>(R"({"tokens":{"access_token":"a"},"user":{}})", login, token_only),
        // No access token: no session can come of it.
        fails<LoginResponse>(R"({"tokens":{},"user":{}})", login),
        fails<LoginResponse>(R"({"tokens":{"access_token":"","refresh_token":"r"},"user":{"email":"a@b.fr"}})", login),
        reads<LoginResponse>(R"([{"access_token":"a","refresh_token":"r","expires_in":3600},{"email":"a@b.fr"}])",
                             login, signed_in),
        fails<LoginResponse>(R"({"tokens":{"access_token":"a"}})", login),
        fails<LoginResponse>(R"({"tokens":{},"user":null})", login),
        fails<LoginResponse>(R"({"tokens":{"expires_in":3600.5},"user":{}})", login),
        fails<LoginResponse>(R"({"tokens":{"expires_in":"3600"},"user":{}})", login),
        fails<LoginResponse>(R"([{}])", login),
        reads<MeResponse>(R"({"user":{}})", me, empty_profile),
        fails<MeResponse>("{}", me),
        reads<AccountResponse>("{}", account, AccountResponse{}),
        reads<AccountResponse>(R"({"account":{"email":"a@b.fr"},"other":null})", account, account_read),
        fails<AccountResponse>(R"({"account":null})", account),
        reads<NumeroProEtat>(R"({"ok":true})", numero, NumeroProEtat{.ok = true}),
        fails<NumeroProEtat>(R"({"required":1})", numero),
        fails<NumeroProEtat>(R"({"title":null})", numero),
        reads<NumeroProReponse>("{}", numero_saved, NumeroProReponse{}),
    });
}

TEST(ReplyRecords, ServiceSupportAndAdministrator) {
    MajAutoInfo one_default_site;
    one_default_site.sites.resize(1);
    SupportResponse one_message;
    one_message.messages.push_back(SupportMessageDto{.id = 7, .text = "x"});
    AdminLive counted;
    counted.platforms = AdminPlatforms{.linux_ = 3};
    run({
        reads<MajAutoInfo>("{}", majauto, MajAutoInfo{}),
        reads<MajAutoInfo>(R"({"sites":[],"total_actifs":3})", majauto, MajAutoInfo{.total_actifs = 3}),
        reads<MajAutoInfo>(R"({"sites":[{}]})", majauto, one_default_site),
        fails<MajAutoInfo>(R"({"sites":null})", majauto),
        fails<MajAutoInfo>(R"({"total_inactifs":2.5})", majauto),
        reads<SupportResponse>("{}", support, SupportResponse{}),
        reads<SupportResponse>(R"({"messages":[{"id":7,"text":"x","seen":true}]})", support, one_message),
        fails<SupportResponse>(R"({"messages":[{"id":"7"}]})", support),
        fails<SupportResponse>(R"({"messages":null})", support),
        // The conversation comes as an object; a message inside may be an array.
        fails<SupportResponse>(R"([[{"id":7,"text":"x"}]])", support),
        fails<SupportResponse>("[]", support),
        reads<SupportResponse>(R"({"messages":[[7,false,"","x"]]})", support, one_message),
        reads<AdminStatus>(R"({"is_admin":true,"role":"staff"})", admin_status, AdminStatus{.is_admin = true}),
        reads<AdminStatus>(R"({"client_resiliation":-3})", admin_status, AdminStatus{.client_resiliation = -3}),
        fails<AdminStatus>(R"({"impersonated_by":null})", admin_status),
        fails<AdminStatus>(R"({"client_resiliation":1.0})", admin_status),
        fails<AdminStatus>(R"({"is_admin":"true"})", admin_status),
        // The status comes as an object; the live view may come as an array.
        fails<AdminStatus>(R"([true,"",0])", admin_status),
        fails<AdminStatus>("[]", admin_status),
        reads<AdminLive>("[]", admin_live, AdminLive{}),
        reads<AdminLive>("{}", admin_live, AdminLive{}),
        reads<AdminLive>(R"({"platforms":null})", admin_live, AdminLive{}),
        reads<AdminLive>(R"({"platforms":{"linux":3}})", admin_live, counted),
        fails<AdminLive>(R"({"web":null})", admin_live),
        fails<AdminLive>(R"({"platforms":{"total":2147483648}})", admin_live),
        fails<AdminLive>(R"({"server_time":null})", admin_live),
    });
    EXPECT_EQ(match_admin_live_field("running"), 3u);
    EXPECT_EQ(match_admin_live_field("Web"), 5u);
}

TEST(ReplyRecords, StatisticsGuardianAndHistory) {
    GdResp reactivated;
    reactivated.reactive = true;
    HistoryResp one_item;
    one_item.items.push_back(HistoryItem{.ts = "2026-03-13 09:30", .kind = "ping"});
    run({
        reads<LaAlertesResp>("{}", alerts, LaAlertesResp{}),
        reads<LaAlertesResp>(R"({"alertes":[{"cle":"k1","actif":true}],"ok":true})", alerts,
                             LaAlertesResp{{LaAlerte{.cle = "k1", .actif = true}}}),
        fails<LaAlertesResp>(R"({"alertes":null})", alerts),
        // The alert settings come as an object; an alert inside may be an array.
        fails<LaAlertesResp>(R"([[{"cle":"k1","actif":true}]])", alerts),
        fails<LaAlertesResp>("[]", alerts),
        reads<LaAlertesResp>(R"({"alertes":[["k1"]]})", alerts, LaAlertesResp{{LaAlerte{.cle = "k1"}}}),
        // The statistics status comes as an object; a site inside may be an array.
        reads<AnalyticsStatus>(R"({"sites":[["https://a.example","A","a"]]})", statistics_status,
                               AnalyticsStatus{{AnalyticsStatusSite{.url = "https://a.example", .title = "A", .slug = "a"}}}),
        fails<AnalyticsStatus>(R"([[{"slug":"a"}]])", statistics_status),
        fails<AnalyticsStatus>("[]", statistics_status),
        reads<GdResp>("{}", guardian, GdResp{}),
        reads<GdResp>(R"({"reactive":null})", guardian, GdResp{}),
        reads<GdResp>(R"({"reactive":true,"stats":{"x":1}})", guardian, reactivated),
        fails<GdResp>(R"({"reactive":"yes"})", guardian),
        fails<GdResp>(R"({"message":null})", guardian),
        fails<GdResp>(R"({"sites":null})", guardian),
        fails<GdResp>(R"({"sites":[{"stats":{"pannes_nb":null}}]})", guardian),
        reads<HistoryResp>(R"({"stored":true})", history, HistoryResp{.stored = true}),
        reads<HistoryResp>(R"({"items":[["2026-03-13 09:30","ping"]]})", history, one_item),
        fails<HistoryResp>(R"({"items":null})", history),
        fails<HistoryResp>(R"({"items":[{"site":3}]})", history),
    });
}

// A watched site's figures: a missing figure is not a zero, a decimal is
// never a whole number, and the short array forms fill their fields in
// order.
TEST(ReplyRecords, TheGuardiansFiguresKeepMissingApartFromZero) {
    auto site = [](GdSite s) {
        GdResp r;
        r.sites.push_back(std::move(s));
        return r;
    };
    auto stats = [&](GdStats st) { return site(GdSite{.stats = std::move(st)}); };
    run({
        reads<GdResp>(R"({"sites":[{"stats":{}}]})", guardian, stats(GdStats{})),
        reads<GdResp>(R"({"sites":[{"stats":{"dispo":100}}]})", guardian, stats(GdStats{.dispo = 100.0})),
        reads<GdResp>(R"({"sites":[{"stats":{"dispo":99.97,"temps_moy":null}}]})", guardian,
                      stats(GdStats{.dispo = 99.97})),
        fails<GdResp>(R"({"sites":[{"stats":{"dispo":"99.9"}}]})", guardian),
        fails<GdResp>(R"({"sites":[{"stats":{"psi_mobile":87.5}}]})", guardian),
        fails<GdResp>(R"({"sites":[{"stats":{"temps_moy":1.0}}]})", guardian),
        // A day without measurement and a measured 0 ms.
        reads<GdResp>(R"({"sites":[{"stats":{"courbe":[{"court":"lun.","ms":null},["mar.",0],["mer."]]}}]})",
                      guardian,
                      stats(GdStats{.courbe = {GdPoint{.court = "lun."}, GdPoint{.court = "mar.", .ms = 0},
                                               GdPoint{.court = "mer."}}})),
        fails<GdResp>(R"({"sites":[{"stats":{"courbe":[{"court":"x","ms":1.5}]}}]})", guardian),
        fails<GdResp>(R"({"sites":[{"stats":{"courbe":[["x",250,1]]}}]})", guardian),
        fails<GdResp>(R"({"sites":[{"stats":{"courbe":["x"]}}]})", guardian),
        reads<GdResp>(R"({"sites":[{"stats":{"pannes":[["2 mars","5 min"]]}}]})", guardian,
                      stats(GdStats{.pannes = {GdPanne{.debut = "2 mars", .duree = "5 min"}}})),
        fails<GdResp>(R"({"sites":[{"stats":{"pannes":[{"en_cours":"true"}]}}]})", guardian),
        reads<GdResp>(R"({"sites":[{"lignes":[["ssl","Certificat","ok"]]}]})", guardian,
                      site(GdSite{.lignes = {GdLigne{.cle = "ssl", .libelle = "Certificat", .etat = "ok"}}})),
        reads<GdResp>(R"({"sites":[{"lignes":[{"Etat":"panne","groupe":"Sécurité","x":{"y":[1,{}]}}]}]})",
                      guardian, site(GdSite{.lignes = {GdLigne{.groupe = "Sécurité"}}})),
        fails<GdResp>(R"({"sites":[{"lignes":[{"etat":null}]}]})", guardian),
        fails<GdResp>(R"({"sites":[{"lignes":[{"groupe":"a","groupe":"a"}]}]})", guardian, false),
        reads<GdResp>(R"({"reactivables":[["ref-1","garage.fr"]]})", guardian,
                      GdResp{.reactivables = {GdReac{.site_ref = "ref-1", .site = "garage.fr"}}}),
    });
}

}  // namespace
}  // namespace pm
