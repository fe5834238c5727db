// What the assistant's answers can ask of the program: the word the service
// knows each page by, the questions offered before the first one is asked,
// the targets of an answer's buttons and links, and the site-form fields its
// proposals fill.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

// The name of the brand site's page that matches an app page ("menu" for
// the dashboard and every page without one); `subpage` "config" makes the
// update page the automatic-update settings.
std::string_view chat_page_word(std::string_view page, std::string_view subpage);

// The French questions offered on a page word; `keyword_minimum` (at least
// 1) is the number of keywords the new-site form asks for; without a
// support number the support page offers no call.
std::vector<std::string> chat_suggested_questions(std::string_view page_word, int keyword_minimum,
                                                  std::string_view support_phone);

enum class ChatActionKind {
    none,          // nothing to do
    apply_all,     // every proposal of the last answer into the open form
    call_support,  // `text`: the number to show
    support_page,  // the support page, in place of a call
    app_page,      // `text`: the page word to open in the app
    web_link,      // `text`: the https address to open in the browser
};
struct ChatAction {
    ChatActionKind kind = ChatActionKind::none;
    std::string text;
    bool operator==(const ChatAction&) const = default;
};

// The target of an answer's button or link, trimmed: "#applyall" (or
// "applyall" in any case); "tel:" (the number shown in French, the support
// page in the other languages, `lang` being the UI language); the brand
// site's software page (its "action=" word, else "menu"); an https address.
ChatAction read_chat_action(std::string_view target, std::string_view lang);

// The site-form field a proposal's key names; none for an unknown key.
enum class ProposalField { url, title, description, keywords };
std::optional<ProposalField> proposal_field(std::string_view key);

// The keywords of `current` (split at ",", trimmed, empties dropped)
// followed by those of `additions` not already there (compared in lower
// case), joined with ", ".
std::string merge_keyword_lists(std::string_view current, std::string_view additions);

// A keyword proposal as a form that takes at most `max` keywords receives
// it: added to the `current` list (`add`) or in its place, the proposed
// keywords past the limit left out and counted. Keywords already typed are
// never taken away; a list within the limit stays as written.
struct ProposedKeywords {
    std::string keywords;
    int left_out = 0;
    bool operator==(const ProposedKeywords&) const = default;
};
ProposedKeywords keywords_within_limit(std::string_view current, std::string_view proposal, bool add, int max);

}  // namespace pm
