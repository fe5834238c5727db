#include "tools/ping_urls.h"

#include <algorithm>
#include <limits>

#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

bool has_white_space(std::string_view s) {
    for (size_t i = 0; i < s.size();)
        if (is_white_space(next_code_point(s, i))) return true;
    return false;
}

bool host_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool valid_ping_url(std::string_view line) {
    std::string_view rest;
    if (line.starts_with("https://"))
        rest = line.substr(8);
    else if (line.starts_with("http://"))
        rest = line.substr(7);
    else
        return false;
    if (has_white_space(line) || line.find_first_of("\"<>") != std::string_view::npos) return false;
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    host = host.substr(0, host.find(':'));
    if (host.empty() || host.front() == '.' || host.back() == '.') return false;
    return std::all_of(host.begin(), host.end(), host_char);
}

bool same_ascii_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

bool contains(const std::vector<std::string>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Calls `visit` with each line of `text` (split at every CR and LF), trimmed
// of Unicode white space, empty lines included; stops when it returns false.
template <class Visit>
void each_trimmed_line(std::string_view text, Visit visit) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (!visit(trim_white_space(text.substr(start, end - start)))) return;
        start = end + 1;
    }
}

}  // namespace

PingUrlCheck parse_ping_urls(std::string_view text) {
    PingUrlCheck check;
    std::size_t number = 0;
    each_trimmed_line(text, [&](std::string_view line) {
        if (line.empty()) return true;
        ++number;
        if (valid_ping_url(line))
            check.valid.emplace_back(line);
        else
            check.invalid.push_back({number, std::string(line)});
        return true;
    });
    return check;
}

namespace {

// `text` with its first `mark` replaced by `value`.
std::string filled(std::string text, std::string_view mark, std::string_view value) {
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

std::vector<std::string> ping_submit_errors(const PingUrlCheck& check, bool engine_selected,
                                            const std::function<std::string(std::string_view)>& say) {
    auto in_ui_language = [&](std::string_view text) { return say ? say(text) : std::string(text); };
    std::vector<std::string> errors;
    if (!check.invalid.empty()) {
        std::string lines;
        for (std::size_t i = 0; i < check.invalid.size() && i < MAX_INVALID_SHOWN; ++i) {
            if (i) lines += " · ";
            lines += filled(filled(in_ui_language("Ligne {0} : {1}"), "{0}", std::to_string(check.invalid[i].line)),
                            "{1}", check.invalid[i].text);
        }
        if (check.invalid.size() > MAX_INVALID_SHOWN)
            lines += filled(in_ui_language(" … et {0} autres erreurs."), "{0}",
                            std::to_string(check.invalid.size() - MAX_INVALID_SHOWN));
        errors.push_back(filled(in_ui_language("Syntaxe incorrecte détectée : les URLs doivent commencer par http:// "
                                               "ou https://. Lignes invalides : {0}"),
                                "{0}", lines));
    }
    if (check.valid.empty())
        errors.push_back(in_ui_language(
            check.invalid.empty() ? "Vous devez saisir au moins une URL à pinger."
                                  : "Aucune URL valide trouvée. Veuillez corriger la syntaxe (retirez les balises XML)."));
    if (!engine_selected) errors.push_back(in_ui_language("Vous devez sélectionner au moins un moteur de recherche."));
    return errors;
}

std::optional<std::string> with_ping_line(std::string_view text, std::string_view address) {
    const std::string_view wanted = trim_white_space(address);
    if (wanted.empty()) return std::nullopt;
    bool present = false;
    each_trimmed_line(text, [&](std::string_view line) { return !(present = same_ascii_letters(line, wanted)); });
    if (present) return std::nullopt;
    std::string result(trim_end_white_space(text));
    if (!result.empty()) result += '\n';
    result += wanted;
    return result;
}

std::vector<PingEngineChoice> ping_engine_choices(const std::vector<std::string>& known,
                                                  const std::vector<std::string>& selected) {
    std::vector<PingEngineChoice> rows;
    for (std::string_view key : PING_ENGINES) {
        const bool available = contains(known, key);
        rows.push_back({std::string(key), available, available && contains(selected, key)});
    }
    return rows;
}

void toggle_ping_engine_key(const std::vector<std::string>& known, std::vector<std::string>& selected,
                            const std::string& key) {
    if (!contains(known, key)) return;
    const auto it = std::find(selected.begin(), selected.end(), key);
    if (it != selected.end())
        selected.erase(it);
    else
        selected.push_back(key);
}

std::vector<std::string> selection_after_load(const std::vector<std::string>& known,
                                              const std::vector<std::string>& selected,
                                              const std::vector<std::string>& fresh) {
    if (known.empty()) return fresh;
    std::vector<std::string> kept;
    for (const std::string& key : selected)
        if (contains(fresh, key)) kept.push_back(key);
    return kept;
}

std::string tool_start_blocker(bool process_running) {
    return process_running ? "Un traitement est en cours. Attendez la fin du processus avant d'en lancer un nouveau."
                           : std::string();
}

int poll_interval_ms(long long service_ms) {
    if (service_ms < MIN_POLL_INTERVAL_MS) return MIN_POLL_INTERVAL_MS;
    // The service's interval is a 32-bit count, which a timer takes whole.
    if (service_ms > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(service_ms);
}

}  // namespace pm
