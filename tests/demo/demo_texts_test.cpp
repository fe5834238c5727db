// The French display texts of the demo replies that the screens pass through
// translate (site states, dashboard notices, mail subjects and types,
// invoices, the support and assistant messages, the job's steps and log, the
// refusals of submissions, the statistics' labels, cross-analysis and
// summary, the SEO audit's checks) each have their translation in the seven
// languages of the catalogue.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "demo/demo_fixture.h"
#include "demo/demo_dates.h"
#include "demo/demo_jobs.h"
#include "demo/demo_sites.h"
#include "demo/demo_support.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm::test {
namespace {

constexpr const char* TABLE_LANGS[] = {"en", "de", "es", "it", "ja", "pt", "he"};

// Names and marks shown as they are in every language.
const std::set<std::string> KEPT = {"Tavrin", "Google", "Bing", "Perplexity"};

class DemoTexts : public DemoFixture {
protected:
    std::set<std::string> texts;

    // Every text gathered has a translation in each language, or a row that
    // keeps it.
    void expect_translated(std::size_t at_least);

    void add(const std::string& text) {
        const std::string trimmed(trim_white_space(text));
        if (!trimmed.empty() && has_alphabetic(trimmed) && !KEPT.count(trimmed)) texts.insert(trimmed);
    }

    void add_keys(const nlohmann::json& objects, std::initializer_list<const char*> keys) {
        for (const nlohmann::json& o : objects)
            for (const char* key : keys) add(o.at(key).get<std::string>());
    }

    // A rich message: its marker labels and values, and each paragraph,
    // heading, list item and line of its prose as plain text.
    void add_message(const std::string& message) {
        static const std::regex marker(R"(^\[([A-Z_]+):([^\]]*)\]$)");
        std::string prose;
        std::size_t start = 0;
        while (start <= message.size()) {
            std::size_t end = message.find('\n', start);
            if (end == std::string::npos) end = message.size();
            const std::string line = message.substr(start, end - start);
            std::smatch m;
            if (std::regex_match(line, m, marker)) {
                const std::string kind = m[1], rest = m[2];
                const std::size_t first = rest.find(':');
                const std::size_t second = rest.find(':', first + 1);
                if (kind == "BAR") add(rest.substr(0, first));
                if (kind == "ACTION" || kind == "CHART") add(rest.substr(first + 1, second - first - 1));
                if (kind.starts_with("PREFILL")) add(rest.substr(first + 1));
            } else {
                prose += line + "\n";
            }
            start = end + 1;
        }
        // Code boxes are shown as written, in every language.
        static const std::regex code_box(R"(<pre>[\s\S]*?</pre>)");
        prose = std::regex_replace(prose, code_box, "\n");
        for (const char* breaking : {"<br>", "</p>", "</li>", "<ul>", "</ul>", "</td>", "</th>"})
            replace_all(prose, breaking, "\n");
        std::size_t from = 0;
        for (std::size_t nl = prose.find('\n'); nl != std::string::npos; from = nl + 1, nl = prose.find('\n', from))
            add(strip_html(prose.substr(from, nl - from)));
    }
};

TEST_F(DemoTexts, EveryDisplayTextOfTheDemoRepliesIsTranslated) {
    // Sites in every state they can show.
    add_keys(ok("GET", "/sites")["sites"], {"title", "description", "updated_ago", "status_label"});
    add(builtin_demo_sites()[2].keywords);
    state.updated_site_ids = {101};
    state.lesgard_scenario = true;
    state.added_sites = {{900, "https://new.example", "Nouveau", "Site", "a, b", {"google"}}};
    add_keys(ok("GET", "/sites")["sites"], {"updated_ago", "status_label"});
    state.updated_site_ids.clear();
    state.lesgard_scenario = false;
    state.added_sites.clear();
    // The dashboard with its two notices, and the automatic-update dates.
    state.job = DemoJob{"new", "https://new.example", {}, 0, false};
    const nlohmann::json dashboard = ok("GET", "/me/dashboard")["dashboard"];
    add_keys(dashboard["alerts"], {"title", "text", "action"});
    add_keys(dashboard["activity"], {"label", "when"});
    add_keys(ok("GET", "/majauto")["sites"], {"last_maj", "next_maj"});
    // Mail, and invoices in every month of a year.
    add_keys(ok("GET", "/emails")["items"], {"sujet", "type"});
    for (int month = 0; month < 12; ++month) {
        now = DEMO_NOW + month * 31 * DAY_SECONDS;
        add_keys(ok("GET", "/invoices")["invoices"], {"name", "month"});
    }
    // The support conversation and the assistant's answers.
    const nlohmann::json support = ok("GET", "/support");
    for (const nlohmann::json& m : support["messages"]) {
        std::string author;
        const std::string name = m.at("author");
        for (std::size_t i = 0; i < name.size();) author += to_upper_full(next_code_point(name, i));
        add(author);
        add_message(m.at("text"));
    }
    for (const char* question : {"titre", "score", "maj", "script", "bonjour"})
        add_message(demo_assistant_answer(question, "", "fr"));
    // The simulated job's labels, actions and log.
    const std::vector<std::string> keywords = {"k"};
    DemoJob job{"new", "https://new.example", build_referencing_steps("u", "t", "d", keywords, {"google", "chatgpt"}), 0, false};
    for (const char* kind : {"new", "update", "ping", "sitemap"}) {
        job.kind = kind;
        add(demo_process_status(job, now)["process_label"]);
    }
    for (std::size_t position = 0; position <= job.steps.size(); ++position) {
        job.position = position;
        const nlohmann::json status = demo_process_status(job, now);
        // "<step> — <keyword> @ <engine>" has no words of its own to translate.
        if (status["current_action"].get<std::string>().find(" @ ") == std::string::npos) add(status["current_action"]);
        add_keys(status["logs"], {"text"});
    }
    job.paused = true;
    add(demo_process_status(job, now)["current_action"]);
    job = DemoJob{"ping", "", {{"Google", "https://a.example", "PING"}, {"Sitemap", "https://a.example/", "SITEMAP"}}, 1, false};
    add(demo_process_status(job, now)["current_action"]);
    add_keys(demo_process_status(job, now)["logs"], {"text"});
    job.position = 2;
    add_keys(demo_process_status(job, now)["logs"], {"text"});

    expect_translated(100);
}

TEST_F(DemoTexts, EveryTextOfTheSubmissionsJobsAndStatisticsIsTranslated) {
    // Refusals, in every form the requests give them.
    const auto refusal = [&](const char* method, const char* path, const nlohmann::json& body) {
        DemoAnswer answer = ask(method, path, body);
        const ApiHttpError& e = std::get<ApiHttpError>(std::get<ApiError>(answer));
        for (const std::string& error : e.errors) add(error);
        if (e.errors.empty()) add(e.message);
    };
    std::string many;
    for (int i = 0; i < 501; ++i) many += "https://a.example/" + std::to_string(i) + "\n";
    refusal("POST", "/sites", {{"url", "www." + std::string(DEMO_DOMAINS[0][0])}, {"keywords", std::string(60, ',') + "a,b"}});
    refusal("POST", "/sites", {{"keywords", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
                                            "31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51"}});
    refusal("POST", "/tools/ping", {{"urls", "ftp://a.example"}});
    refusal("POST", "/tools/ping", {{"urls", ""}});
    refusal("POST", "/tools/ping", {{"urls", many}, {"engines", {"google"}}});
    refusal("POST", "/tools/sitemap", nlohmann::json::object());
    refusal("POST", "/support", {{"message", ""}});
    refusal("DELETE", "/sites/101", nullptr);
    state.ping_credits = 0;
    refusal("POST", "/tools/ping", {{"urls", "https://a.example"}, {"engines", {"google"}}});
    state.job = DemoJob{"new", "", {{"", "", "x"}}, 0, false};
    for (const char* path : {"/sites", "/sites/101/maj", "/tools/ping"}) refusal("POST", path, nullptr);
    state.job.reset();
    state.ping_credits = 4850;
    for (const char* path : {"/majauto/config", "/majauto/cancel"})
        for (const char* key : {"title", "message"}) add(ok("POST", path, {{"url", "https://a.example"}})[key]);

    // Each kind of job from its start to its completion text.
    ok("POST", "/tools/ping", {{"urls", "https://a.example"}, {"engines", {"google"}}});
    add(state.job->subject);
    add(state.job->steps.back().label);
    ok("POST", "/process/cancel");
    ok("POST", "/tools/sitemap", {{"site_id", 101}});
    add(state.job->steps.back().label);
    ok("POST", "/process/cancel");
    for (const char* kind : {"new", "update", "ping", "sitemap"}) {
        state.job = DemoJob{kind, "https://a.example", {{"", "", "x"}}, 0, false};
        add(ok("GET", "/process?advance=1")["process"]["current_action"]);
    }

    // The statistics: labels of the ranked tables, the cross-analysis (its
    // closing sentences are shown as written) and the summary lines, over
    // the periods.
    for (const char* jours : {"1", "30", "365"}) {
        const nlohmann::json reply = ok("GET", std::string("/analytics?jours=") + jours);
        const nlohmann::json& la = reply["la"];
        add(la["mode"]);
        add_keys(la["origines"], {"label"});
        add_keys(la["appareils"], {"label"});
        add_keys(la["conversions"], {"label"});
        for (const auto& [id, block] : la["croisements"]["blocs"].items()) {
            add(block["titre"]);
            add(block["aide"]);
            for (const nlohmann::json& column : block["colonnes"]) add(column);
            add_keys(block["lignes"], {"v"});
        }
        std::size_t from = 0;
        const std::string summary = reply["la_resume"];
        for (std::size_t nl = summary.find('\n'); from <= summary.size(); from = nl + 1, nl = summary.find('\n', from)) {
            add(summary.substr(from, nl - from));
            if (nl == std::string::npos) break;
        }
    }

    // The SEO audit's checks.
    const nlohmann::json breakdown = ok("GET", "/seostats")["breakdown"];
    for (const char* side : {"good", "bad"})
        for (const nlohmann::json& check : breakdown[side]) add(check);

    expect_translated(80);
}

void DemoTexts::expect_translated(std::size_t at_least) {
    ASSERT_GT(texts.size(), at_least);
    for (const std::string& text : texts)
        for (const char* lang : TABLE_LANGS)
            EXPECT_TRUE(translate_for_language(text, lang) != text || stays_unchanged(*translation_table(lang), text))
                << lang << ": " << text;
}

}  // namespace
}  // namespace pm::test
