// The assistant's teaser bubble, offered once per sign-in 25 s after entering
// the app and shown 12 s: its text chosen by the page the user is on, and the
// pages where the user is busy and no teaser comes.
#pragma once

#include <string_view>

namespace pm {

inline constexpr int CHAT_TEASER_DELAY_MS = 25'000;
inline constexpr int CHAT_TEASER_SHOWN_MS = 12'000;

// The French teaser text for a page word (chat_page_word; the default one
// for "menu" and every page without a text of its own).
std::string_view chat_teaser_text(std::string_view page_word);

// The new-referencing and update forms, the e-mails, the admin mode, the
// support and the job progress page.
bool chat_teaser_page_busy(std::string_view page);

}  // namespace pm
