// The checks of the new-site and site-update forms: the address, title,
// description and keyword list a user typed, and the engine selection.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

// What the user typed in the form.
struct SiteFormInput {
    std::string url;
    std::string title;
    std::string description;
    std::string keywords;
};

// One French message per field; empty when the field is fine.
struct SiteFormErrors {
    std::string url;
    std::string title;
    std::string description;
    std::string keywords;
    bool ok() const { return url.empty() && title.empty() && description.empty() && keywords.empty(); }
    bool operator==(const SiteFormErrors&) const = default;
};

// The keywords of the text: pieces cut at line feeds, carriage returns,
// commas and semicolons that are not blank; repeated ones count each time.
int count_keywords(std::string_view text);

// The message for a keyword count outside [min, max], else empty.
std::string keyword_count_error(int count, int min, int max);

// True for an address of the form [http(s)://]host.tld[:port][/path] with
// no white space.
bool is_site_address(std::string_view text);

// Checks every field (the address only when `check_url`); the texts are
// trimmed of white space before they are judged.
SiteFormErrors check_site_form(const SiteFormInput& input, int keywords_min, int keywords_max, bool check_url);

// The fields of one wizard step: 1 the address, 2 the title and the
// description, 3 the keywords; the other fields' errors are left empty.
SiteFormErrors check_site_form_step(const SiteFormInput& input, int step, int keywords_min, int keywords_max);

// The new-site form's example: the sample law firm's address, title,
// description and keywords, each in the current language.
SiteFormInput site_form_example();

// True when the address designates the example site, whatever its scheme,
// "www.", trailing "/", letter case and the language of its sample domain.
bool is_example_site_address(std::string_view address);

// The problems of a site's automatic-update settings, in French, in this
// order: no title, no description (blanks ignored), fewer than 10 keywords,
// no engine chosen.
std::vector<std::string> check_majauto_config(const SiteFormInput& input, bool engine_chosen);

// The problems of a site's update, in French, in this order: no title, no
// description (blanks ignored), no engine chosen, a job already running.
std::vector<std::string> check_site_update(const SiteFormInput& input, bool engine_chosen, bool job_running);

// Adds `key` to the selection, or removes it when already there (ASCII case
// ignored); a key outside `available` leaves the selection unchanged.
void toggle_engine_choice(std::vector<std::string>& selection, std::string_view key,
                          const std::vector<std::string>& available);

// The engines a site's update form starts with: the keys of `offered` that
// one of the site's own engines names (ASCII case ignored), less those not in
// `available`, the offered engines the user may choose; every engine of
// `available` when none of `offered` is the site's.
std::vector<std::string> preselected_engines(const std::vector<std::string>& site_engines,
                                             const std::vector<std::string>& offered,
                                             const std::vector<std::string>& available);

}  // namespace pm
