#include "demo/demo_scene_plan.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "demo/demo_scene_words.h"
#include "demo/demo_sites.h"

namespace pm {

namespace {

// The sample questions put to the assistant.
constexpr std::string_view CHAT_QUESTION = "Quels mots-clés choisir pour mon site de yoga ?";
constexpr std::string_view NEW_CHAT_QUESTION = "Comment choisir mes mots-clés ?";
constexpr std::string_view TEASER = "🎯 Prêt pour votre prochaine action SEO ?";

SceneAction act(SceneOp op, std::string name = {}, std::string text = {}, double number = 0, bool translated = false,
                std::string second = {}) {
    SceneAction action;
    action.op = op;
    action.name = std::move(name);
    action.text = std::move(text);
    action.number = number;
    action.translated = translated;
    action.second = std::move(second);
    return action;
}

// Builds the steps of one scene, in time order per moment.
class Plan {
public:
    explicit Plan(std::vector<SceneStep>& steps) : steps_(steps) {}

    Plan& at(int ms) {
        at_ = ms;
        return *this;
    }
    Plan& add(SceneAction action) {
        steps_.push_back({at_, std::move(action)});
        return *this;
    }
    Plan& law_firm_story() {
        for (const SceneStep& step : steps_)
            if (step.action.op == SceneOp::law_firm_story) return *this;
        return add(act(SceneOp::law_firm_story));
    }
    Plan& call(std::string name) { return add(act(SceneOp::call, std::move(name))); }
    Plan& call(std::string name, std::string text, bool translated = false) {
        return add(act(SceneOp::call_text, std::move(name), std::move(text), 0, translated));
    }
    Plan& call_number(std::string name, double number) {
        return add(act(SceneOp::call_number, std::move(name), {}, number));
    }
    Plan& set(std::string name, std::string text, bool translated = false) {
        return add(act(SceneOp::set_text, std::move(name), std::move(text), 0, translated));
    }
    // A text kept in its own words whatever the UI language.
    Plan& set_as_written(std::string name, std::string text) {
        SceneAction action = act(SceneOp::set_text, std::move(name), std::move(text));
        action.as_written = true;
        return add(std::move(action));
    }
    Plan& set_number(std::string name, double number) {
        return add(act(SceneOp::set_number, std::move(name), {}, number));
    }
    Plan& set_flag(std::string name, bool on) { return add(act(SceneOp::set_flag, std::move(name), {}, on ? 1.0 : 0.0)); }
    Plan& open(std::string page) { return call("open_page", std::move(page)); }
    // The update form of a site; 0 is the site chooser.
    Plan& open_update_form(int site_id) {
        return site_id == 0 ? open("update") : call_number("open_site_update", site_id);
    }
    // The update form on a site's automatic-update settings.
    Plan& open_site_settings(int site_id) { return call_number("open_majauto_site_settings", site_id); }
    Plan& prefill() { return call("fill_site_form_example"); }
    // Asks the assistant a question, as typed in its input.
    Plan& ask(std::string_view question) {
        return set("assistant_input", std::string(question), true).call("assistant_send", std::string(question), true);
    }

private:
    std::vector<SceneStep>& steps_;
    int at_ = 0;
};

// The audit tabs a scene "seostats-<tab>" shows.
constexpr std::string_view SEO_BLOCK_TABS[] = {"text", "perf", "structure"};

bool is_seo_tab_scene(std::string_view scene) {
    if (!scene.starts_with("seostats-")) return false;
    for (std::string_view tab : SEO_BLOCK_TABS)
        if (scene.substr(9) == tab) return true;
    return false;
}

std::string bakery_address() { return demo_site_address(DemoTrade::bakery, "fr"); }

std::string sample_email() { return "elvane@" + demo_site_domain(DemoTrade::bakery, "fr"); }

void add_new_site_scene(Plan& plan, std::string_view scene) {
    const bool story = scene.starts_with("lesgard-");
    if (story) {
        plan.law_firm_story();
        scene.remove_prefix(8);
    }
    plan.open("add").prefill();
    if (scene == "add2" || scene == "add3") plan.call_number("set_new_site_step", scene == "add2" ? 2 : 3);
    // The engines arrive with the service's first reply: one is chosen then.
    if (scene == "add-submit")
        plan.call_number("set_new_site_step", 3).at(1200).call("toggle_new_site_engine", "google").call("submit_new_site");
    if (scene == "add-site") {
        plan.set("new_site_keywords", "").set("new_site_title", "").set("new_site_description", "");
        plan.set_number("new_site_keyword_count", 0);
        plan.at(2500).add(act(SceneOp::clear_engine_choices));
    }
}

void add_ping_scene(Plan& plan, bool run) {
    const std::string urls = law_firm_ping_urls();
    plan.open("ping").set_as_written("ping_urls", urls).call("update_ping_url_counts");
    if (run) plan.at(1200).set("ping_urls", urls, true).call("start_ping");
}

void add_analytics_tools_scene(Plan& plan, std::string_view scene) {
    const AnalyticsToolsScene tools = read_analytics_tools_scene(scene);
    plan.open("analytics").at(2500);
    if (tools.scroll_y) plan.set_number("analytics_scroll_y", *tools.scroll_y);
    if (tools.views) plan.set("search_block_text", tools.views->second, true).set("search_block_key", tools.views->first, true);
    if (tools.search) plan.set("analytics_visit_search", *tools.search, true).call("analytics_search_edited", *tools.search);
    plan.at(3400).set("export_menu_block_key", tools.view_3, true);
}

void add_law_firm_analytics(Plan& plan) {
    plan.law_firm_story().open("analytics").at(1500).add(act(SceneOp::law_firm_statistics));
}

// The scenes of the table; false for a text that names none.
bool add_table_scene(Plan& plan, std::string_view scene) {
    if (scene == "add" || scene == "add2" || scene == "add3" || scene == "add-submit" || scene == "lesgard-add" ||
        scene == "lesgard-add2" || scene == "lesgard-add3" || scene == "lesgard-add-site") {
        add_new_site_scene(plan, scene);
    } else if (scene == "update") {
        plan.open_update_form(0);
    } else if (scene == "update-form") {
        plan.open_update_form(102);
    } else if (scene == "lesgard-update-form") {
        // The update form opens on its manual part: the form itself.
        plan.law_firm_story().open_update_form(103);
    } else if (scene == "majauto-config") {
        plan.open_site_settings(101);
    } else if (scene == "lesgard-majauto") {
        plan.law_firm_story().open_site_settings(103);
    } else if (scene == "progress" || scene == "lesgard-progress") {
        if (scene == "lesgard-progress") plan.law_firm_story();
        plan.open_update_form(scene == "progress" ? 101 : 103).at(900).call("submit_update_form");
    } else if (scene == "ping-form" || scene == "ping-run") {
        add_ping_scene(plan, scene == "ping-run");
    } else if (scene == "sitemap-run" || scene == "sitemap-progress") {
        plan.open("sitemap").at(1200).set_number("sitemap_selected_site", 101).call("start_sitemap_generation");
        if (scene == "sitemap-progress") plan.at(2700).open("progress");
    } else if (scene == "emails-open") {
        plan.open("emails").at(1500).call_number("open_mail", 1);
    } else if (scene == "history-filtered") {
        plan.open("history").set("history_kind_filter", "update").set("history_period_filter", "30");
        plan.call("refresh_job_history");
    } else if (scene == "faq-open") {
        plan.open("faq").add(act(SceneOp::help_entry, {}, "2", 0, false, "0"));
    } else if (scene == "faq-search") {
        plan.open("faq").call("help_search", "sitemap", true);
        plan.add(act(SceneOp::help_entry, {}, "3", 0, false, "1"));
    } else if (scene == "chat") {
        plan.call("open_assistant").at(900).ask(CHAT_QUESTION);
    } else if (scene == "chat-seo") {
        plan.open("seostats").call("open_assistant").at(900).ask("Comment passer à 100/100 ?");
    } else if (scene == "chat-form") {
        // The bakery's address goes in first: the form then takes no
        // example site's title and keywords beside it.
        plan.set("new_site_url", bakery_address()).open("add").call("open_assistant");
        plan.at(900).ask("🚀 Optimise tout mon formulaire");
    } else if (scene == "chat-new" || scene == "chat-edit") {
        plan.call("open_assistant").at(900).ask(NEW_CHAT_QUESTION).at(9000);
        if (scene == "chat-edit") plan.add(act(SceneOp::edit_last_question));
        plan.add(act(SceneOp::show_conversation));
    } else if (scene == "chat-retry") {
        plan.call("open_assistant").at(1200).add(act(SceneOp::chat_lost_answer));
    } else if (scene == "chat-teaser") {
        plan.add(act(SceneOp::chat_teaser, {}, std::string(TEASER)));
    } else if (scene == "search" || scene == "search-site") {
        const std::string query = scene == "search" ? "lesgard" : "plomb";
        plan.set("search_query", query, true).call("search_changed", query, true);
        plan.set_flag("search_palette_open", true);
    } else if (scene == "login") {
        plan.call("exit_to_login").set("login_email", sample_email());
    } else if (scene == "forgot") {
        plan.call("exit_to_login").set("login_view", "forgot");
    } else if (scene == "dark") {
        plan.set_flag("dark", true);
    } else if (scene == "admin" || scene == "admin-banner") {
        plan.set_flag("discovery_mode", false).add(act(SceneOp::admin_sample, {}, {}, scene == "admin-banner" ? 1 : 0));
        plan.set("current_page", scene == "admin" ? "admin" : "dashboard");
    } else if (scene == "admin-fiche") {
        plan.set_flag("discovery_mode", false).add(act(SceneOp::admin_card_sample)).set("current_page", "admin");
    } else if (scene == "account-compte" || scene == "account-securite") {
        plan.open("account").set("account_tab", std::string(scene.substr(8)));
    } else if (scene == "majauto-cancel") {
        plan.open("majauto").set("cancel_subscription_site", bakery_address());
    } else if (scene == "seostats-pdf" || scene == "seostats-csv") {
        plan.open("seostats").at(2500).add(act(SceneOp::seo_report, {}, std::string(scene.substr(9))));
    } else if (is_seo_tab_scene(scene)) {
        plan.open("seostats").at(2500).call("seo_select_tab", std::string(scene.substr(9)));
    } else if (scene == "analytics-script") {
        plan.open("analytics").set_flag("analytics_script_open", true);
    } else if (scene == "analytics-search") {
        plan.open("analytics").set("analytics_visit_search", "mobile paris", true);
        plan.at(1500).call("analytics_search_edited", "mobile paris");
    } else if (scene == "lesgard-analytics") {
        add_law_firm_analytics(plan);
    } else if (scene == "lesgard-croisement") {
        plan.law_firm_story().open("analytics").at(2000);
        plan.add(act(SceneOp::call_text_pair, "add_analytics_filter", "moteurs", 0, false, "google"));
    } else if (scene.starts_with("lesgard-antab:")) {
        add_law_firm_analytics(plan);
        plan.at(3200).set("analytics_active_tab", std::string(scene.substr(14)));
    } else {
        return false;
    }
    return true;
}

void add_scene(Plan& plan, std::string_view scene) {
    if (const auto prefixed = scene_language_prefix(scene)) {
        const std::string_view rest = prefixed->second;
        plan.add(act(SceneOp::language, {}, prefixed->first));
        if (rest == "login")
            plan.call("exit_to_login");
        else if (rest.starts_with("analytics-outils"))
            add_scene(plan, rest);
        else
            plan.open(std::string(rest));
        return;
    }
    if (scene.starts_with("analytics-outils")) return add_analytics_tools_scene(plan, scene);
    if (!add_table_scene(plan, scene)) plan.open(std::string(scene));
}

std::string date_text(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return text;
}

}  // namespace

std::vector<SceneStep> demo_scene_plan(std::string_view scene, bool law_firm_env) {
    std::vector<SceneStep> steps;
    Plan plan(steps);
    if (law_firm_env) plan.law_firm_story();
    add_scene(plan, scene);
    return steps;
}

std::string law_firm_ping_urls() {
    const std::string site = demo_site_address(DemoTrade::law_firm, "fr");
    std::string urls = site + "/";
    for (std::string_view page : {"/droit-des-affaires", "/droit-du-travail", "/divorce-paris", "/honoraires", "/contact"})
        urls.append("\n").append(site).append(page);
    return urls;
}

LawFirmPeriods law_firm_periods(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    const sys_days today{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return {date_text(today - days{29}), date_text(today), date_text(today - days{59}), date_text(today - days{30})};
}

}  // namespace pm
