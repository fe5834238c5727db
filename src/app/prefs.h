// The user's local preferences, kept by the UI thread and stored as
// prefs.json in the program's configuration folder.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

// Field order is the order of the file.
struct Prefs {
    bool dark = false;
    bool sidebar_collapsed = false;
    std::string last_email;
    bool sound_muted = false;
    float sound_volume = 1.0f;  // as read from the file; its users take usable_volume()
    bool remember = true;
    bool notifications = true;
    bool compact = false;
    std::string lang = "fr";
    // account key (trimmed, lower-cased e-mail) → bare site addresses hidden
    // from the visitor-analytics onboarding list
    std::map<std::string, std::vector<std::string>> la_hidden;
    std::string la_onglet;
    std::string lead_decouverte;  // "", "plus_tard:YYYY-MM-DD" or "envoye"
    bool lead_fermeture = false;

    bool operator==(const Prefs&) const = default;
};

// <configuration directory>/Pivomark/prefs.json, or nothing without one.
std::optional<std::string> prefs_path();

// Far more than the program ever writes (a few kilobytes, and hidden sites
// of every account).
inline constexpr std::uint64_t MAX_PREFS_FILE_BYTES = 8 * 1024 * 1024;

// The stored preferences; the first-run record (with a guessed language)
// when the file is missing or not a valid preferences file. A file larger
// than MAX_PREFS_FILE_BYTES, or not a regular file, is not read, and one
// that is no preferences file is not used: either is set aside (named in
// the log), so that the next save loses nothing it held.
// Never fails.
Prefs load_prefs();

// Writes the whole file (through a temporary file and a rename; a failure
// is silent), then calls the saved hook, whether or not the write succeeded.
// The file written is one load_prefs reads back: prefs_file_text, with a
// WARN line when it left hidden sites out; none at all (the old file kept,
// a WARN line) when even that does not fit.
void save_prefs(const Prefs& prefs);

// The file text within MAX_PREFS_FILE_BYTES: prefs_to_json, or, when that
// is longer, the text with hidden sites left out, the last ones of the
// longest lists first, until it fits; nothing when it would not fit with
// every list empty. `left_out` counts the sites left out.
std::optional<std::string> prefs_file_text(const Prefs& prefs, std::size_t& left_out);

// Installed by the preference synchronisation: told of every save.
void set_prefs_saved_hook(std::function<void(const Prefs&)> hook);

// The volume a stored value stands for: clamped to 0..1, full when it is
// not a number.
float usable_volume(float stored);

// The preferences a file text holds; nothing when the text is not one JSON
// object, when a known key holds a value of another type (null included),
// when the site lists are not arrays of texts, or when a key is given twice.
// The volume is kept as the file gives it, whatever the number.
std::optional<Prefs> parse_prefs_json(std::string_view text);

// The file text: two-blank indented JSON, keys in field order, no final
// line feed.
std::string prefs_to_json(const Prefs& prefs);

// The first-run UI language: "en" for an executable named Quillstone...,
// else the installer's install_lang.ini next to it, else the system
// locale, else "fr".
std::string first_run_lang(const std::optional<std::string>& executable);

// One of the eight language codes for a locale tag, "en" for anything else.
std::string language_from_locale(std::string_view tag);

}  // namespace pm
