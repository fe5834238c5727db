#include "app/prefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "api/json_reader.h"
#include "app/fileio.h"
#include "app/logger.h"
#include "text/i18n.h"
#include "text/json_quote.h"
#include "app/paths.h"
#include "text/unicode.h"

namespace pm {
namespace {

enum class Kind { Bool, Text, Volume, Hidden };

struct Field {
    std::string_view key;
    Kind kind;
    bool Prefs::*flag = nullptr;
    std::string Prefs::*text = nullptr;
};

// The file's keys in the order they are written.
constexpr Field kFields[] = {
    {"dark", Kind::Bool, &Prefs::dark},
    {"sidebar_collapsed", Kind::Bool, &Prefs::sidebar_collapsed},
    {"last_email", Kind::Text, nullptr, &Prefs::last_email},
    {"sound_muted", Kind::Bool, &Prefs::sound_muted},
    {"sound_volume", Kind::Volume},
    {"remember", Kind::Bool, &Prefs::remember},
    {"notifications", Kind::Bool, &Prefs::notifications},
    {"compact", Kind::Bool, &Prefs::compact},
    {"lang", Kind::Text, nullptr, &Prefs::lang},
    {"la_hidden", Kind::Hidden},
    {"la_onglet", Kind::Text, nullptr, &Prefs::la_onglet},
    {"lead_decouverte", Kind::Text, nullptr, &Prefs::lead_decouverte},
    {"lead_fermeture", Kind::Bool, &Prefs::lead_fermeture},
};
constexpr size_t kFieldCount = std::size(kFields);

// Reader of the file: one object; a known key takes a value of its exact
// JSON type, and unknown keys are skipped with whatever they hold, however
// deep. Any
// value a key cannot take (another type, null, a badly formed site list)
// or a key given twice makes the whole text no preferences file. The
// volume is kept as given (beyond a float's range, as the largest float).
class PrefsSax {
public:
    Prefs prefs;

    bool null() { return scalar(nullptr); }
    bool boolean(bool v) { return scalar(&v); }
    bool number_integer(int64_t v) { return number(static_cast<double>(v)); }
    bool number_unsigned(uint64_t v) { return number(static_cast<double>(v)); }
    bool number_float(double v, const std::string&) { return number(v); }
    bool string(std::string& v) {
        if (skipping()) return skip_scalar();
        if (level_ == Level::HiddenList) {
            hidden_list_->push_back(std::move(v));
            return true;
        }
        if (!take_field(Kind::Text)) return false;
        prefs.*kFields[field_].text = std::move(v);
        return true;
    }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_object(size_t) {
        if (skipping()) return start_skipped_container();
        if (!enter()) return false;
        if (level_ == Level::Start) {
            level_ = Level::Prefs;
            return true;
        }
        if (!take_field(Kind::Hidden)) return false;
        level_ = Level::Hidden;
        return true;
    }
    bool key(std::string& k) {
        if (skip_depth_ > 0) return true;
        if (level_ == Level::Hidden) {
            auto [it, fresh] = prefs.la_hidden.try_emplace(k);
            hidden_list_ = &it->second;
            return fresh;
        }
        if (!keys_seen_.insert(k).second) return false;
        auto known = std::find_if(std::begin(kFields), std::end(kFields),
                                  [&](const Field& f) { return f.key == k; });
        if (known == std::end(kFields)) {
            field_ = kFieldCount;
            skip_value_ = true;
            return true;
        }
        field_ = static_cast<size_t>(known - std::begin(kFields));
        return true;
    }
    bool end_object() {
        if (skipping()) return end_skipped_container();
        --depth_;
        level_ = level_ == Level::Hidden ? Level::Prefs : Level::Done;
        return true;
    }
    bool start_array(size_t) {
        if (skipping()) return start_skipped_container();
        if (!enter()) return false;
        if (level_ != Level::Hidden || !hidden_list_) return false;
        level_ = Level::HiddenList;
        return true;
    }
    bool end_array() {
        if (skipping()) return end_skipped_container();
        --depth_;
        level_ = Level::Hidden;
        hidden_list_ = nullptr;
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    enum class Level { Start, Prefs, Hidden, HiddenList, Done };

    // The depth budget of a reply, for what the file's own keys hold; the
    // value of an unknown key is skipped whatever its depth (the parser
    // keeps one bit per level, and the file's size is capped).
    bool enter() { return ++depth_ <= JsonReader::kDepthBudget; }
    bool skipping() const { return skip_value_ || skip_depth_ > 0; }
    bool skip_scalar() {
        if (skip_depth_ == 0) skip_value_ = false;
        return true;
    }
    bool start_skipped_container() {
        ++skip_depth_;
        return true;
    }
    bool end_skipped_container() {
        if (--skip_depth_ == 0) skip_value_ = false;
        return true;
    }
    // The value just read belongs to the current key, which must want `kind`.
    bool take_field(Kind kind) const {
        return level_ == Level::Prefs && field_ < kFieldCount && kFields[field_].kind == kind;
    }
    bool scalar(const bool* flag) {
        if (skipping()) return skip_scalar();
        if (!flag || !take_field(Kind::Bool)) return false;
        prefs.*kFields[field_].flag = *flag;
        return true;
    }
    bool number(double v) {
        if (skipping()) return skip_scalar();
        if (!take_field(Kind::Volume)) return false;
        // A number beyond a float's range is held as the largest float of
        // its sign, which the file then keeps as it reads.
        constexpr double largest = std::numeric_limits<float>::max();
        prefs.sound_volume = static_cast<float>(std::clamp(v, -largest, largest));
        return true;
    }

    Level level_ = Level::Start;
    size_t field_ = kFieldCount;
    std::set<std::string> keys_seen_;
    bool skip_value_ = false;
    int skip_depth_ = 0;
    int depth_ = 0;
    std::vector<std::string>* hidden_list_ = nullptr;
};

// The shortest decimal text that reads back as the same float, "1.0" rather
// than "1"; null when the value is not finite.
void append_volume(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void append_hidden(std::string& out, const std::map<std::string, std::vector<std::string>>& hidden) {
    if (hidden.empty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    size_t n = 0;
    for (const auto& [account, sites] : hidden) {
        out += "    ";
        out += json_quoted(account);
        out += ": ";
        if (sites.empty()) {
            out += "[]";
        } else {
            out += "[\n";
            for (size_t i = 0; i < sites.size(); ++i) {
                out += "      ";
                out += json_quoted(sites[i]);
                out += i + 1 < sites.size() ? ",\n" : "\n";
            }
            out += "    ]";
        }
        out += ++n < hidden.size() ? ",\n" : "\n";
    }
    out += "  }";
}

std::function<void(const Prefs&)>& saved_hook() {
    static auto* hook = new std::function<void(const Prefs&)>;
    return *hook;
}

std::optional<std::string> lang_from_install_file(const std::string& executable) {
    size_t slash = executable.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : executable.substr(0, slash + 1);
    const std::string path = folder + "install_lang.ini";
    const LocalFile file = read_local_file(path, MAX_SETTING_FILE_BYTES);
    // Start-up asks for it with each reading of the preferences.
    if (file.status == LocalFile::Status::refused) log_refused_file_once(path, file);
    if (!file.ok() || !is_valid_utf8(file.bytes)) return std::nullopt;
    std::string_view rest(file.bytes);
    for (;;) {
        size_t lf = rest.find('\n');
        std::string_view line = trim_white_space(rest.substr(0, lf));
        if (line.starts_with("lang=")) {
            // The first "lang=" line decides, even when it gives nothing.
            std::string_view value = trim_white_space(line.substr(5));
            if (value.empty()) return std::nullopt;
            return language_from_locale(value);
        }
        if (lf == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(lf + 1);
    }
}

std::optional<std::string> lang_from_environment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = env_var(var);
        if (!value || !is_valid_utf8(*value)) continue;
        std::string_view tag = trim_white_space(*value);
        if (tag.empty() || tag == "C" || tag == "POSIX" || tag.starts_with("C.")) continue;
        return language_from_locale(tag);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> prefs_path() {
    auto dir = app_config_dir();
    if (!dir) return std::nullopt;
    return *dir + "/prefs.json";
}

std::optional<Prefs> parse_prefs_json(std::string_view text) {
    // The JSON library would quietly skip a byte-order mark; the file must not have one.
    if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    PrefsSax sax;
    try {
        if (!nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::move(sax.prefs);
}

std::string prefs_to_json(const Prefs& prefs) {
    std::string out = "{\n";
    for (size_t i = 0; i < kFieldCount; ++i) {
        const Field& f = kFields[i];
        out += "  ";
        out += json_quoted(f.key);
        out += ": ";
        switch (f.kind) {
            case Kind::Bool: out += prefs.*f.flag ? "true" : "false"; break;
            case Kind::Text: out += json_quoted(prefs.*f.text); break;
            case Kind::Volume: append_volume(out, prefs.sound_volume); break;
            case Kind::Hidden: append_hidden(out, prefs.la_hidden); break;
        }
        out += i + 1 < kFieldCount ? ",\n" : "\n";
    }
    out += "}";
    return out;
}

float usable_volume(float stored) { return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f; }

std::string language_from_locale(std::string_view tag) {
    std::string lowered = to_lower_full(trim_white_space(tag));
    if (lowered.size() < 2) return "en";
    if (lowered.size() > 2 && (static_cast<unsigned char>(lowered[2]) & 0xC0) == 0x80) return "en";
    std::string_view two = std::string_view(lowered).substr(0, 2);
    if (std::find(SUPPORTED_LANGS.begin(), SUPPORTED_LANGS.end(), two) != SUPPORTED_LANGS.end())
        return std::string(two);
    return "en";
}

std::string first_run_lang(const std::optional<std::string>& executable) {
    if (executable) {
        std::string name = executable->substr(executable->rfind('/') + 1);
        if (to_lower_full(name).starts_with("quillstone")) return "en";
        if (auto lang = lang_from_install_file(*executable)) return *lang;
    }
    if (auto lang = lang_from_environment()) return *lang;
    return "fr";
}

Prefs load_prefs() {
    // A file that is not ours (too large, a FIFO, a device) is kept for
    // whoever wants it, never parsed.
    if (auto path = prefs_path())
        if (auto text = read_own_file(*path, MAX_PREFS_FILE_BYTES)) {
            if (auto prefs = parse_prefs_json(*text)) return *prefs;
            // A damaged file is kept under another name before the first
            // save replaces what it held.
            if (const auto aside = set_file_aside(*path))
                log_line("WARN", "préférences illisibles conservées sous " + *aside);
            else
                log_line("WARN", "préférences illisibles, non mises de côté : " + *path);
        }
    Prefs first_run;
    first_run.lang = first_run_lang(executable_path());
    return first_run;
}

std::optional<std::string> prefs_file_text(const Prefs& prefs, std::size_t& left_out) {
    left_out = 0;
    std::string text = prefs_to_json(prefs);
    if (text.size() <= MAX_PREFS_FILE_BYTES) return text;
    Prefs kept = prefs;
    std::size_t total = 0;
    for (const auto& [account, sites] : kept.la_hidden) total += sites.size();
    while (text.size() > MAX_PREFS_FILE_BYTES && left_out < total) {
        // A site takes at least its own bytes, its quotes, its indent and
        // its line end: leaving out that much per site never leaves out
        // fewer than are needed, and the text is measured again.
        std::size_t excess = text.size() - MAX_PREFS_FILE_BYTES;
        while (excess > 0 && left_out < total) {
            auto longest = std::max_element(kept.la_hidden.begin(), kept.la_hidden.end(),
                                            [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
            const std::size_t saved = longest->second.back().size() + 9;
            longest->second.pop_back();
            ++left_out;
            excess = saved >= excess ? 0 : excess - saved;
        }
        text = prefs_to_json(kept);
    }
    if (text.size() > MAX_PREFS_FILE_BYTES) return std::nullopt;
    return text;
}

void save_prefs(const Prefs& prefs) {
    // A failed write is silent: the next save tries again.
    if (auto path = prefs_path()) {
        std::size_t left_out = 0;
        if (const std::optional<std::string> text = prefs_file_text(prefs, left_out)) {
            if (left_out > 0)
                log_line("WARN", "préférences : " + std::to_string(left_out) +
                                     " sites masqués non enregistrés, le fichier serait trop grand");
            write_file_atomic(*path, *text);
        } else {
            log_line("WARN", "préférences trop grandes, non enregistrées");
        }
    }
    if (saved_hook()) saved_hook()(prefs);
}

void set_prefs_saved_hook(std::function<void(const Prefs&)> hook) { saved_hook() = std::move(hook); }

}  // namespace pm
