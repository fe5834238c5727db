#include "text/i18n.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>

#include "text/text.h"
#include "text/unicode.h"

namespace pm {
namespace {

std::shared_mutex& lang_lock() {
    static auto* m = new std::shared_mutex;  // never destroyed: late workers read it
    return *m;
}
std::string& lang_cell() {
    static auto* s = new std::string;
    return *s;
}
std::atomic<std::uint64_t> lang_changes{0};
std::function<void(const std::string&)>& catalogue_switch() {
    static auto* f = new std::function<void(const std::string&)>;
    return *f;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim_view(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

int lang_index(std::string_view lang) {
    for (size_t i = 0; i < SUPPORTED_LANGS.size(); ++i)
        if (SUPPORTED_LANGS[i] == lang) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string normalize_lang(std::string_view tag) {
    std::string_view t = trim_view(tag);
    if (t.size() >= 2) {
        std::string two{ascii_lower(t[0]), ascii_lower(t[1])};
        if (lang_index(two) >= 0) return two;
    }
    return "fr";
}

std::string current_lang() {
    std::shared_lock lock(lang_lock());
    return lang_cell().empty() ? std::string("fr") : lang_cell();
}

std::uint64_t lang_generation() { return lang_changes.load(std::memory_order_acquire); }

std::string set_current_lang(std::string_view code) {
    std::string norm = normalize_lang(code);
    {
        std::unique_lock lock(lang_lock());
        if (lang_cell() != norm) lang_changes.fetch_add(1, std::memory_order_release);
        lang_cell() = norm;
    }
    if (catalogue_switch()) catalogue_switch()(norm == "fr" ? std::string() : norm);
    return norm;
}

void set_catalogue_switch(std::function<void(const std::string&)> fn) { catalogue_switch() = std::move(fn); }

std::string system_locale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* raw = std::getenv(var);
        if (!raw) continue;
        std::string_view v(raw);
        if (!is_valid_utf8(v)) continue;
        size_t cut = v.find_first_of(".@");
        if (cut != std::string_view::npos) v = v.substr(0, cut);
        size_t sep = v.find_first_of("_-");
        while (sep != std::string_view::npos) {
            v = v.substr(sep + 1);
            size_t next = v.find_first_of("_-");
            std::string_view piece = v.substr(0, next);
            auto is_alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
            if (piece.size() == 2 && is_alpha(piece[0]) && is_alpha(piece[1])) {
                std::string out(piece);
                for (char& c : out)
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
                return out;
            }
            sep = next;
        }
    }
    return {};
}

const std::string& pick_localized_text(const LocalizedTexts& record, std::string_view lang) {
    int i = lang_index(lang);
    if (i < 0 || record[static_cast<size_t>(i)].empty()) return record[0];
    return record[static_cast<size_t>(i)];
}

std::pair<std::string_view, std::string_view> number_separators(std::string_view lang) {
    if (lang == "en" || lang == "ja" || lang == "he") return {",", "."};
    if (lang == "de" || lang == "es" || lang == "it" || lang == "pt") return {".", ","};
    return {"\u202F", ","};
}

std::string format_grouped_integer(int64_t value, std::string_view lang) {
    uint64_t mag = value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    std::string digits = std::to_string(mag);
    std::string_view group = number_separators(lang).first;
    std::string out;
    if (value < 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.append(group);
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace pm
