// What a discovery-mode scene does to the window, as a list of timed steps:
// the scene player on the UI side carries them out, raising the window's
// callbacks and setting its state as a user's actions would. Working the
// plan out here keeps the scene table free of any window, so it is tested
// on its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

enum class SceneOp {
    law_firm_story,         // turn the law-firm sample story on
    language,               // text: the language code to make current
    call,                   // name: a window callback, raised without an argument
    call_text,              // name: a window callback, raised with `text`
    call_text_pair,         // name: a window callback, raised with `text` and `second`
    call_number,            // name: a window callback, raised with `number`
    set_text,               // name: a window state property, set to `text`
    set_number,             // name: a window state property, set to `number`
    set_flag,               // name: a window state property, set to `number` != 0
    law_firm_statistics,    // choose the law firm's site and its two 30-day periods
    clear_engine_choices,   // the new-site form's engines rebuilt with none chosen
    edit_last_question,     // the last question the user sent goes into edit mode
    help_entry,             // text, second: the section and entry of the help centre to open
    seo_report,             // text: "pdf" or "csv"; the report written to its file
    admin_sample,           // the admin screen's sample; `number` 1: inside the client's account
    admin_card_sample,      // the admin screen's sample with one client's card open
    chat_lost_answer,       // a question whose answer was lost, offered for asking again
    show_conversation,      // the assistant's conversation shown again as it stands
    chat_teaser,            // text: the teaser bubble's text, shown in the UI language
};

struct SceneAction {
    SceneOp op = SceneOp::call;
    std::string name;
    std::string text;
    double number = 0;
    bool translated = false;  // `text` goes through the UI translation before it is shown
    std::string second;
    bool as_written = false;  // `text` is set exactly as written, sample addresses included
    bool operator==(const SceneAction&) const = default;
};

// One action `at_ms` milliseconds after the scene starts (0: at once).
// Actions of the same moment run in list order.
struct SceneStep {
    int at_ms = 0;
    SceneAction action;
    bool operator==(const SceneStep&) const = default;
};

// The steps of one scene; `law_firm_env` tells whether PM_DEMO_LESGARD is
// set. A text that names no scene opens the page of that id.
std::vector<SceneStep> demo_scene_plan(std::string_view scene, bool law_firm_env);

// The law firm's six pages, one address a line, for the ping form.
std::string law_firm_ping_urls();

// The statistics periods of the law-firm step for today's local date:
// from, to, compared from, compared to, each "DD/MM/YYYY".
struct LawFirmPeriods {
    std::string from, to, compare_from, compare_to;
    bool operator==(const LawFirmPeriods&) const = default;
};
LawFirmPeriods law_firm_periods(int year, unsigned month, unsigned day);

}  // namespace pm
