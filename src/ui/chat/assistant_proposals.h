// The assistant's proposals for the site form put into the form on screen:
// the new-site wizard ("add") or the update form ("update").
#pragma once

#include <string>

#include "ui/window/app_window.h"

namespace pm {

// What became of one proposal: whether it went into the form, and how many
// of its keywords stayed out because the pack takes no more.
struct ProposalOutcome {
    bool applied = false;
    int keywords_left_out = 0;
};

// Writes the value into the field that `key` names on the open form; mode
// "add" adds keywords to those already typed, without repeats; the value
// goes in as the assistant wrote it, but for the keywords past the pack's
// limit. Not applied when no form is on screen (the update page still
// choosing its site has none) or it has no such field (the update form
// keeps its address).
ProposalOutcome apply_site_form_proposal(AppWindow& window, const std::string& key, const std::string& value,
                                         const std::string& mode);

// One proposal applied, with the toast that tells whether it could be.
void apply_assistant_proposal(AppWindow& window, const std::string& key, const std::string& value,
                              const std::string& mode);

// Every proposal of the newest answer applied, with one toast for all that
// says what could not be; nothing when the conversation holds no answer.
void apply_all_assistant_proposals(AppWindow& window);

}  // namespace pm
