#include "tools/sitemap_tool.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/fileio.h"
#include "jobs/step_text.h"
#include "sites/site_key.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

bool folder_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

std::string sitemap_folder_name(std::string_view site_address) {
    std::string_view rest = without_web_prefixes(site_address);
    rest = rest.substr(0, rest.find('/'));
    std::string name;
    for (size_t i = 0; i < rest.size();) {
        const size_t from = i;
        next_code_point(rest, i);
        // One "-" for each character, however many bytes it takes.
        name += (i - from == 1 && folder_char(rest[from])) ? rest[from] : '-';
    }
    // "." and ".." would name the Sitemaps folder itself or its parent.
    if (name.empty() || name == "." || name == "..") return "site";
    return name;
}

std::string sitemap_site_domain(std::string_view address) {
    for (const std::string_view prefix : {"https://", "http://", "www."})
        if (address.starts_with(prefix)) address.remove_prefix(prefix.size());
    return std::string(address.substr(0, address.find('/')));
}

std::string sitemap_result_folder(std::string_view saved_path, const std::string& sitemaps_folder) {
    if (!saved_path.starts_with('/')) return sitemaps_folder;
    std::string_view path = saved_path;
    while (path.ends_with('/')) path.remove_suffix(1);
    // The root itself has no parent folder.
    if (path.empty()) return sitemaps_folder;
    std::string_view folder = path.substr(0, path.rfind('/'));
    while (folder.ends_with('/')) folder.remove_suffix(1);
    // A file right under the root lies in "/" itself.
    return folder.empty() ? std::string("/") : std::string(folder);
}

SaveResult save_sitemap_file(const std::string& sitemaps_folder, std::string_view site_address,
                             std::string_view sitemap_text) {
    const std::string name = sitemap_folder_name(site_address);
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        return SaveResult{"", "nom de dossier refusé : " + name};
    const std::string folder = sitemaps_folder + "/" + name;
    if (!make_dirs(folder)) return SaveResult{"", std::strerror(errno)};
    const std::string path = folder + "/sitemap.xml";
    if (auto err = write_file_atomic(path, sitemap_text)) return SaveResult{"", *err};
    return SaveResult{path, ""};
}

std::string sitemap_console_page(std::string_view address) {
    const std::string decoded = decode_page_entities(address);
    const std::string_view page = without_web_prefixes(trim_white_space(decoded));
    return std::string(first_n_chars(page, MAX_LINE_CHARS));
}

bool usable_sitemap_thumb(std::string_view thumb) {
    return !trim_white_space(thumb).empty() && !thumb.ends_with("/.png");
}

void SitemapConsole::add_pages(const std::vector<std::string>& pages, std::int32_t percent, const std::string& time) {
    std::lock_guard lock(mutex_);
    for (const std::string& address : pages) {
        std::string page = sitemap_console_page(address);
        const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                        [&](const SitemapConsoleEntry& e) { return e.page == page; });
        if (listed) continue;
        entries_.push_back({std::move(page), percent, time});
    }
    if (entries_.size() > MAX_CONSOLE_ENTRIES)
        entries_.erase(entries_.begin(), entries_.end() - static_cast<std::ptrdiff_t>(MAX_CONSOLE_ENTRIES));
}

std::vector<SitemapConsoleEntry> SitemapConsole::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

void SitemapConsole::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

SitemapConsole& sitemap_console() {
    static SitemapConsole* console = new SitemapConsole;
    return *console;
}

bool console_rows_stale(std::size_t shown_rows, std::size_t entries) { return shown_rows != entries || entries == 0; }

}  // namespace pm
