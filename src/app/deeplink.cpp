#include "app/deeplink.h"

#include <mutex>

#include "text/unicode.h"

namespace pm {
namespace {

struct LinkWord {
    std::string_view word;
    std::string_view page;
};

// The one vocabulary of deep-link words; every page id maps to itself.
constexpr LinkWord LINK_WORDS[] = {
    {"menu", "dashboard"},
    {"dashboard", "dashboard"},
    {"sites", "sites"},
    {"vosreferencements", "sites"},
    {"add", "add"},
    {"nouveau", "add"},
    {"referencerunnouveausite_intro", "add"},
    {"update", "update"},
    {"maj", "update"},
    {"mettreajourunreferencement_intro", "update"},
    {"majauto", "majauto"},
    {"ping", "ping"},
    {"pingurl", "ping"},
    {"sitemap", "sitemap"},
    {"generateurdesitemap", "sitemap"},
    {"analytics", "analytics"},
    {"seostats", "seostats"},
    {"emails", "emails"},
    {"history", "history"},
    {"historique", "history"},
    {"account", "account"},
    {"pack", "account"},
    {"votrepackdereferencement", "account"},
    {"invoices", "invoices"},
    {"factures", "invoices"},
    {"vosfactures", "invoices"},
    {"support", "support"},
    {"faq", "faq"},
    {"prefs", "prefs"},
    {"preferences", "prefs"},
    {"changelog", "changelog"},
};

constexpr std::string_view SCHEME = "pivomark://";
constexpr std::string_view MESSAGE_TAG = "PM1 ";

bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view strip_slashes(std::string_view s) {
    while (!s.empty() && s.front() == '/') s.remove_prefix(1);
    while (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return s;
}

struct PendingPage {
    std::mutex mutex;
    std::optional<std::string> page;
};

PendingPage& pending_page() {
    static auto* p = new PendingPage;  // never destroyed: any thread may write it late
    return *p;
}

}  // namespace

std::optional<std::string_view> page_for_link_word(std::string_view word) {
    for (const LinkWord& w : LINK_WORDS)
        if (w.word == word) return w.page;
    return std::nullopt;
}

std::optional<std::string> deep_link_word(std::string_view link) {
    link = trim_white_space(link);
    if (link.substr(0, SCHEME.size()) != SCHEME) return std::nullopt;
    std::string_view rest = link.substr(SCHEME.size());
    rest = rest.substr(0, rest.find_first_of("?#"));
    rest = strip_slashes(rest);
    size_t slash = rest.find('/');
    std::string_view first = rest.substr(0, slash);
    std::string_view target = first;
    if (first == "open") target = slash == std::string_view::npos ? "menu" : rest.substr(slash + 1);
    std::string word;
    for (char c : target)
        if (is_word_char(c)) word += c;
    if (word.empty()) word = "menu";
    return word;
}

std::optional<std::string> deep_link_page(std::string_view link) {
    auto word = deep_link_word(link);
    if (!word) return std::nullopt;
    auto page = page_for_link_word(*word);
    if (!page) return std::nullopt;
    return std::string(*page);
}

std::optional<std::string_view> deep_link_message_page(std::string_view bytes) {
    std::string text = utf8_lossy(bytes);
    std::string_view t = trim_white_space(text);
    if (t.substr(0, MESSAGE_TAG.size()) != MESSAGE_TAG) return std::nullopt;
    return page_for_link_word(trim_white_space(t.substr(MESSAGE_TAG.size())));
}

std::string deep_link_message(std::string_view page) {
    std::string out(MESSAGE_TAG);
    out += page;
    out += '\n';
    return out;
}

void set_page_after_login(std::string_view page) {
    auto& p = pending_page();
    std::lock_guard lock(p.mutex);
    p.page = std::string(page);
}

std::optional<std::string> take_page_after_login() {
    auto& p = pending_page();
    std::lock_guard lock(p.mutex);
    std::optional<std::string> out = std::move(p.page);
    p.page.reset();
    return out;
}

}  // namespace pm
