// The plans of the discovery-mode scenes: what each scene does and when, the
// language prefix, the statistics-tools thresholds, the law-firm switch and
// the fall-back to a page id.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo/demo_scene_plan.h"
#include "demo/demo_sites.h"

namespace pm::test {
namespace {

// One step as "<ms> <op> <name> <text>[ <second>][ (t)]" for readable tables.
std::string describe(const SceneStep& step) {
    static const char* const OPS[] = {"story", "lang", "call", "call", "call", "call", "set", "set", "set",
                                      "law-firm-statistics", "clear-engines", "edit-last", "help", "seo-report",
                                      "admin-sample", "admin-card-sample", "chat-lost-answer",
                                      "show-conversation"};
    const SceneAction& a = step.action;
    std::string text = std::to_string(step.at_ms) + " " + OPS[static_cast<int>(a.op)];
    if (!a.name.empty()) text += " " + a.name;
    const bool numeric = a.op == SceneOp::call_number || a.op == SceneOp::set_number || a.op == SceneOp::set_flag ||
                         a.op == SceneOp::admin_sample;
    if (numeric) {
        text += " " + std::to_string(static_cast<long long>(a.number));
    } else if (!a.text.empty() || a.op == SceneOp::set_text || a.op == SceneOp::call_text) {
        text += " " + a.text;
    }
    if (!a.second.empty()) text += " " + a.second;
    if (a.translated) text += " (t)";
    if (a.as_written) text += " (w)";
    return text;
}

std::vector<std::string> plan_of(const std::string& scene, bool law_firm_env = false) {
    std::vector<std::string> lines;
    for (const SceneStep& step : demo_scene_plan(scene, law_firm_env)) lines.push_back(describe(step));
    return lines;
}

using Lines = std::vector<std::string>;

TEST(DemoScenePlan, ScenesOfTheTable) {
    const std::string bakery = demo_site_address(DemoTrade::bakery, "fr");
    const struct {
        const char* scene;
        Lines plan;
    } cases[] = {
        {"add", {"0 call open_page add", "0 call fill_site_form_example"}},
        {"add3", {"0 call open_page add", "0 call fill_site_form_example", "0 call set_new_site_step 3"}},
        {"add-submit",
         {"0 call open_page add", "0 call fill_site_form_example", "0 call set_new_site_step 3",
          "1200 call toggle_new_site_engine google", "1200 call submit_new_site"}},
        {"lesgard-add2",
         {"0 story", "0 call open_page add", "0 call fill_site_form_example", "0 call set_new_site_step 2"}},
        {"lesgard-add-site",
         {"0 story", "0 call open_page add", "0 call fill_site_form_example", "0 set new_site_keywords ",
          "0 set new_site_title ", "0 set new_site_description ", "0 set new_site_keyword_count 0",
          "2500 clear-engines"}},
        {"update", {"0 call open_page update"}},
        {"lesgard-update-form", {"0 story", "0 call open_site_update 103"}},
        {"progress", {"0 call open_site_update 101", "900 call submit_update_form"}},
        {"majauto-config", {"0 call open_majauto_site_settings 101"}},  // the form on the site's settings
        {"sitemap-progress",
         {"0 call open_page sitemap", "1200 set sitemap_selected_site 101", "1200 call start_sitemap_generation",
          "2700 call open_page progress"}},
        {"emails-open", {"0 call open_page emails", "1500 call open_mail 1"}},
        {"history-filtered",
         {"0 call open_page history", "0 set history_kind_filter update", "0 set history_period_filter 30",
          "0 call refresh_job_history"}},
        {"faq-search", {"0 call open_page faq", "0 call help_search sitemap (t)", "0 help 3 1"}},
        {"chat-seo",
         {"0 call open_page seostats", "0 call open_assistant",
          "900 set assistant_input Comment passer à 100/100 ? (t)",
          "900 call assistant_send Comment passer à 100/100 ? (t)"}},
        {"chat-edit",
         {"0 call open_assistant", "900 set assistant_input Comment choisir mes mots-clés ? (t)",
          "900 call assistant_send Comment choisir mes mots-clés ? (t)", "9000 edit-last", "9000 show-conversation"}},
        {"chat-new",
         {"0 call open_assistant", "900 set assistant_input Comment choisir mes mots-clés ? (t)",
          "900 call assistant_send Comment choisir mes mots-clés ? (t)", "9000 show-conversation"}},
        {"chat-retry", {"0 call open_assistant", "1200 chat-lost-answer"}},
        {"chat-form",
         {"0 set new_site_url " + bakery, "0 call open_page add", "0 call open_assistant",
          "900 set assistant_input 🚀 Optimise tout mon formulaire (t)",
          "900 call assistant_send 🚀 Optimise tout mon formulaire (t)"}},
        {"search-site",
         {"0 set search_query plomb (t)", "0 call search_changed plomb (t)", "0 set search_palette_open 1"}},
        {"forgot", {"0 call exit_to_login", "0 set login_view forgot"}},
        {"dark", {"0 set dark 1"}},
        {"admin-banner",
         {"0 set discovery_mode 0", "0 admin-sample 1", "0 set current_page dashboard"}},
        {"admin", {"0 set discovery_mode 0", "0 admin-sample 0", "0 set current_page admin"}},
        {"admin-fiche", {"0 set discovery_mode 0", "0 admin-card-sample", "0 set current_page admin"}},
        {"account-securite", {"0 call open_page account", "0 set account_tab securite"}},
        {"majauto-cancel", {"0 call open_page majauto", "0 set cancel_subscription_site " + bakery}},
        {"seostats-pdf", {"0 call open_page seostats", "2500 seo-report pdf"}},
        {"seostats-perf", {"0 call open_page seostats", "2500 call seo_select_tab perf"}},
        {"seostats-structure", {"0 call open_page seostats", "2500 call seo_select_tab structure"}},
        {"seostats-links", {"0 call open_page seostats-links"}},
        {"seostats-score", {"0 call open_page seostats-score"}},
        {"analytics-search",
         {"0 call open_page analytics", "0 set analytics_visit_search mobile paris (t)",
          "1500 call analytics_search_edited mobile paris"}},
        {"analytics-90-jours", {"0 call open_page analytics-90-jours"}},
        {"lesgard-croisement",
         {"0 story", "0 call open_page analytics", "2000 call add_analytics_filter moteurs google"}},
        {"lesgard-antab:pages",
         {"0 story", "0 call open_page analytics", "1500 law-firm-statistics", "3200 set analytics_active_tab pages"}},
    };
    for (const auto& c : cases) EXPECT_EQ(plan_of(c.scene), c.plan) << c.scene;
}

TEST(DemoScenePlan, LanguagePrefixAndPageIds) {
    const struct {
        const char* scene;
        Lines plan;
    } cases[] = {
        {"en:dashboard", {"0 lang en", "0 call open_page dashboard"}},
        {"he:login", {"0 lang he", "0 call exit_to_login"}},
        {"ja:add-submit", {"0 lang ja", "0 call open_page add-submit"}},
        {"fr:dashboard", {"0 call open_page fr:dashboard"}},
        {"dashboard", {"0 call open_page dashboard"}},
        {"no-such-scene", {"0 call open_page no-such-scene"}},
        {"", {"0 call open_page "}},
    };
    for (const auto& c : cases) EXPECT_EQ(plan_of(c.scene), c.plan) << c.scene;
}

TEST(DemoScenePlan, StatisticsToolsStepsNeedTheirParts) {
    const struct {
        const char* scene;
        Lines plan;
    } cases[] = {
        {"analytics-outils",
         {"0 call open_page analytics", "3400 set export_menu_block_key  (t)"}},
        {"analytics-outils:a:b",
         {"0 call open_page analytics", "2500 set search_block_text b (t)", "2500 set search_block_key a (t)",
          "3400 set export_menu_block_key  (t)"}},
        {"analytics-outils::x:y:400",
         {"0 call open_page analytics", "2500 set analytics_scroll_y -400", "3400 set export_menu_block_key y (t)"}},
        {"analytics-outils:a:b:c:12px:mobile",
         {"0 call open_page analytics", "2500 set search_block_text b (t)", "2500 set search_block_key a (t)",
          "2500 set analytics_visit_search mobile (t)", "2500 call analytics_search_edited mobile",
          "3400 set export_menu_block_key c (t)"}},
        {"de:analytics-outils:a:b",
         {"0 lang de", "0 call open_page analytics", "2500 set search_block_text b (t)",
          "2500 set search_block_key a (t)", "3400 set export_menu_block_key  (t)"}},
    };
    for (const auto& c : cases) EXPECT_EQ(plan_of(c.scene), c.plan) << c.scene;
}

TEST(DemoScenePlan, TheLawFirmSwitchComesFirstAndOnce) {
    EXPECT_EQ(plan_of("dashboard", true), (Lines{"0 story", "0 call open_page dashboard"}));
    EXPECT_EQ(plan_of("lesgard-analytics", true),
              (Lines{"0 story", "0 call open_page analytics", "1500 law-firm-statistics"}));
    EXPECT_EQ(plan_of("dashboard", false), (Lines{"0 call open_page dashboard"}));
}

TEST(DemoScenePlan, PingScenesTakeTheLawFirmsSixPages) {
    const std::string urls = law_firm_ping_urls();
    const std::string site = demo_site_address(DemoTrade::law_firm, "fr");
    EXPECT_EQ(std::count(urls.begin(), urls.end(), '\n'), 5);
    for (std::size_t start = 0; start < urls.size();) {
        const std::size_t end = std::min(urls.find('\n', start), urls.size());
        EXPECT_EQ(urls.substr(start, site.size()), site) << urls.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_EQ(plan_of("ping-run"),
              (Lines{"0 call open_page ping", "0 set ping_urls " + urls + " (w)", "0 call update_ping_url_counts",
                     "1200 set ping_urls " + urls + " (t)", "1200 call start_ping"}));
}

TEST(DemoScenePlan, SampleQuestionsAndAddresses) {
    // The wording is ours; the sizes are the ones the capture tool's
    // pictures were laid out for.
    const std::vector<SceneStep> chat = demo_scene_plan("chat", false);
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_EQ(chat[1].action.text.size(), 48u);
    EXPECT_EQ(demo_scene_plan("chat-new", false)[1].action.text.size(), 32u);
    EXPECT_EQ(demo_site_address(DemoTrade::bakery, "fr").size(), 33u);
    const std::vector<SceneStep> login = demo_scene_plan("login", false);
    ASSERT_EQ(login.size(), 2u);
    EXPECT_TRUE(login[1].action.text.starts_with("elvane@")) << login[1].action.text;
}

TEST(LawFirmPeriods, ThirtyDaysAndTheThirtyBefore) {
    const struct {
        int y;
        unsigned m, d;
        LawFirmPeriods periods;
    } cases[] = {
        {2026, 11, 15, {"17/10/2026", "15/11/2026", "17/09/2026", "16/10/2026"}},
        {2025, 3, 1, {"31/01/2025", "01/03/2025", "01/01/2025", "30/01/2025"}},
        {2024, 3, 1, {"01/02/2024", "01/03/2024", "02/01/2024", "31/01/2024"}},
    };
    for (const auto& c : cases) EXPECT_EQ(law_firm_periods(c.y, c.m, c.d), c.periods) << c.y << "-" << c.m << "-" << c.d;
}

}  // namespace
}  // namespace pm::test
