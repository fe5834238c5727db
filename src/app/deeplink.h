// Deep links of the program's URL scheme (pivomark://target): the words that
// name pages, the page a link or a single-instance message stands for, and
// the page kept for the next sign-in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm {

// The page id a deep-link word stands for ("menu" and "dashboard" give
// "dashboard", "pingurl" gives "ping", page ids give themselves); nothing
// for any other word. Case-sensitive, whole word.
std::optional<std::string_view> page_for_link_word(std::string_view word);

// The word of a link: "pivomark://" then the target, or "open/" and the
// target; query and fragment ignored, only ASCII letters, digits and "_"
// kept, "menu" when nothing is left. Nothing for a text of another form.
std::optional<std::string> deep_link_word(std::string_view link);

// The page of a link given on the command line, or nothing.
std::optional<std::string> deep_link_page(std::string_view link);

// One single-instance message, "PM1 " and a page word (blanks around it
// allowed), read as UTF-8: the page it asks for, or nothing.
std::optional<std::string_view> deep_link_message_page(std::string_view bytes);

// The message that hands a page to the running instance.
std::string deep_link_message(std::string_view page);

// The page to open after the next sign-in: each call replaces the previous
// page; taking it clears it, so a page opens at most once. Any thread.
void set_page_after_login(std::string_view page);
std::optional<std::string> take_page_after_login();

}  // namespace pm
