// The sitemap tool's logic: where a finished sitemap is saved, which
// picture a site row shows, and the exploration console's entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "files/export_folder.h"

namespace pm {

inline constexpr std::size_t MAX_CONSOLE_ENTRIES = 1000;

// The folder of a site's sitemap: the address without its leading schemes
// and "www." (each as often as repeated), cut at the first "/", every
// character other than an ASCII letter, digit, "-" or "." made "-"; "site"
// when that leaves nothing, "." or "..".
std::string sitemap_folder_name(std::string_view site_address);

// A site row's domain: the address without one leading "https://", then
// one "http://", then one "www." (exact, case-sensitive), cut before its
// first "/". Only a prefix counts: a scheme further in (an address carried
// in a query) stays part of the path that is cut off.
std::string sitemap_site_domain(std::string_view address);

// Writes the sitemap as sitemap.xml in its site's folder under
// `sitemaps_folder` (created with its parents), replacing an earlier one,
// through a temporary name renamed into place. The path stays inside the
// folder or nothing is written.
SaveResult save_sitemap_file(const std::string& sitemaps_folder, std::string_view site_address,
                             std::string_view sitemap_text);

// The folder that "Dossier" opens: the one holding `saved_path` when that
// path is absolute and has a parent folder, else `sitemaps_folder`.
std::string sitemap_result_folder(std::string_view saved_path, const std::string& sitemaps_folder);

// The service's thumbnail is a picture worth showing: not blank and not a
// nameless ".png" (ending in "/.png").
bool usable_sitemap_thumb(std::string_view thumb);

// A crawled page as the console shows it: its entities decoded
// (decode_page_entities), trimmed, every leading "https://", then "http://", then
// "www." removed, at most MAX_LINE_CHARS characters.
std::string sitemap_console_page(std::string_view address);

struct SitemapConsoleEntry {
    std::string page;  // as shown: decoded, without scheme and "www.", at most 70 characters
    std::int32_t percent = 0;
    std::string time;  // local "%H:%M:%S"
    bool operator==(const SitemapConsoleEntry&) const = default;
};

// The pages the running crawl found, shared by the step handling and the
// sitemap screen; the newest MAX_CONSOLE_ENTRIES kept.
class SitemapConsole {
public:
    // Adds the pages of a step that are not listed yet, each as
    // sitemap_console_page gives it.
    void add_pages(const std::vector<std::string>& pages, std::int32_t percent, const std::string& time);
    std::vector<SitemapConsoleEntry> entries() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<SitemapConsoleEntry> entries_;
};

// The program's one console (never destroyed).
SitemapConsole& sitemap_console();

// The console rows shown must be rebuilt: their count differs from the
// entries', or there are none of either.
bool console_rows_stale(std::size_t shown_rows, std::size_t entries);

}  // namespace pm
