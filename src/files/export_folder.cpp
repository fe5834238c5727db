#include "files/export_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "app/fileio.h"
#include "app/paths.h"
#include "files/pdf.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr size_t MAX_NAME_BYTES = 200;
constexpr size_t MAX_EXTENSION_BYTES = 16;

std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The value of one `KEY="value"` line: the text between the double quotes
// with backslash escapes undone; nothing when the line has another form or
// the value holds a NUL, which no path can (written or escaped).
std::optional<std::string> quoted_value(std::string_view v) {
    if (v.empty() || v.front() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i < v.size(); ++i) {
        if (v[i] == '\0' || (v[i] == '\\' && i + 1 < v.size() && v[i + 1] == '\0')) return std::nullopt;
        if (v[i] == '\\' && i + 1 < v.size()) {
            out += v[++i];
        } else if (v[i] == '"') {
            return trim_white_space(v.substr(i + 1)).empty() ? std::optional(out) : std::nullopt;
        } else {
            out += v[i];
        }
    }
    return std::nullopt;
}

// Drops leading and trailing bytes of `s` that are dots or blanks (leading)
// or blanks (trailing).
std::string_view strip_name_edges(std::string_view s) {
    while (!s.empty() && (s.front() == '.' || s.front() == ' ')) s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}


// The text cut at every line feed.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> xdg_user_dir(std::string_view key) {
    const auto config = config_dir();
    const auto home = home_dir();
    if (!config || !home) return std::nullopt;
    const std::string path = *config + "/user-dirs.dirs";
    const LocalFile file = read_local_file(path, MAX_USER_DIRS_FILE_BYTES);
    // The desktop's file, not ours: left where it is, named once a run.
    if (file.status == LocalFile::Status::refused) log_refused_file_once(path, file);
    if (!file.ok()) return std::nullopt;

    const std::string home_path = without_trailing_slashes(*home);
    std::optional<std::string> found;
    for (std::string_view raw : split_lines(file.bytes)) {
        const std::string_view line = trim_white_space(raw);
        if (line.empty() || line.front() == '#') continue;
        if (!line.starts_with(key) || line.substr(key.size()).find('=') != 0) continue;
        const auto value = quoted_value(trim_white_space(line.substr(key.size() + 1)));
        if (!value) continue;
        // Later lines win, as when the shell reads the file.
        if (*value == "$HOME" || value->starts_with("$HOME/"))
            found = home_path + value->substr(5);
        else if (value->starts_with("/"))
            found = *value;
    }
    if (!found) return std::nullopt;
    std::string dir = without_trailing_slashes(*found);
    if (dir == home_path) return std::nullopt;
    return dir;
}

std::string export_folder(std::string_view sub) {
    std::string base;
    if (auto d = xdg_user_dir("XDG_DOWNLOAD_DIR"))
        base = *d;
    else if (auto docs = xdg_user_dir("XDG_DOCUMENTS_DIR"))
        base = *docs;
    else if (auto home = home_dir())
        base = without_trailing_slashes(*home);
    else if (auto tmp = env_var("TMPDIR"); tmp && !tmp->empty())
        base = without_trailing_slashes(*tmp);
    else
        base = "/tmp";
    std::string folder = base + "/Pivomark";
    if (!sub.empty()) folder += "/" + std::string(sub);
    return folder;
}

namespace {

// remove_stale_temporaries_in for the folder and the folders under it, down
// to `depth` levels; links are not followed.
int remove_temporaries_under(const std::string& folder, int depth) {
    int removed = remove_stale_temporaries_in(folder);
    if (depth == 0) return removed;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return removed;
    std::vector<std::string> inner;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
            inner.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : inner) removed += remove_temporaries_under(folder + "/" + name, depth - 1);
    return removed;
}

}  // namespace

int remove_stale_export_temporaries() { return remove_temporaries_under(export_folder(""), 2); }

std::string downloads_folder() { return export_folder(""); }
std::string sitemaps_dir() { return export_folder("Sitemaps"); }
std::string get_analytics_export_dir() { return export_folder("Analytics"); }
std::string seo_stats_export_folder() { return export_folder("DIR Uviro"); }

std::string safe_file_name(std::string_view name) {
    std::string clean;
    for (size_t i = 0; i < name.size();) {
        const size_t from = i;
        const char32_t c = next_code_point(name, i);
        if (is_bidi_control(c)) continue;
        if (c == '/' || c == '\\' || c == 0xFFFD || is_control_char(c))
            clean += '_';
        else
            clean.append(name.substr(from, i - from));
    }
    std::string_view kept = strip_name_edges(clean);
    if (kept.empty()) return "document";
    if (kept.size() <= MAX_NAME_BYTES) return std::string(kept);

    std::string_view extension;
    if (const size_t dot = kept.rfind('.'); dot != std::string_view::npos && dot > 0 &&
                                            kept.size() - dot <= MAX_EXTENSION_BYTES)
        extension = kept.substr(dot);
    const std::string_view stem = utf8_prefix(kept.substr(0, kept.size() - extension.size()),
                                              MAX_NAME_BYTES - extension.size());
    return std::string(stem) + std::string(extension);
}

std::optional<std::string> check_downloaded_pdf(std::string_view body) {
    if (body.starts_with("%PDF")) return std::nullopt;
    return std::string(UNEXPECTED_REPLY);
}

std::optional<std::string> check_downloaded_zip(std::string_view body) {
    if (body.starts_with("PK")) return std::nullopt;
    return std::string(UNEXPECTED_REPLY);
}

SaveResult save_document(const std::string& folder, std::string_view name, std::string_view bytes) {
    // A document that could not be drawn (its drawing module missing) is
    // refused, never saved as an empty file reported as done.
    if (bytes.empty()) return SaveResult{"", "Le document n'a pas pu être créé.", "Le document n'a pas pu être créé."};
    if (!make_dirs(folder)) {
        const std::string cause = std::strerror(errno);
        return SaveResult{"", "Impossible de créer le dossier : " + cause, cause};
    }
    const std::string path = folder + "/" + safe_file_name(name);
    if (auto err = write_file_atomic(path, bytes)) return SaveResult{"", "Impossible d'enregistrer le fichier : " + *err, *err};
    return SaveResult{path, ""};
}

std::string folder_for_message(const std::string& folder) {
    if (const auto home = home_dir()) {
        const std::string h = without_trailing_slashes(*home);
        if (h != "/" && (folder == h || folder.starts_with(h + "/"))) return "~" + folder.substr(h.size());
    }
    return folder;
}

std::string pdf_report_saved_text(const std::string& folder) {
    return "Rapport PDF enregistré dans " + folder_for_message(folder) + ".";
}

std::string csv_export_saved_text(const std::string& folder) {
    return "Export CSV enregistré dans " + folder_for_message(folder) + ".";
}

PdfDocument draw_demo_analytics_report(std::string_view summary) {
    constexpr Rgb BAND{0x4F, 0x46, 0xE5};
    constexpr Rgb WHITE{0xFF, 0xFF, 0xFF};
    constexpr Rgb INK{0x1E, 0x29, 0x3B};
    PdfDocument doc;
    pdf_fill_rect(doc, BAND, 0, 0, 210, 28);
    pdf_text(doc, "Zeza Vevivozar", PdfFont::Bold, WHITE, 15, 17, 18);
    float y = 42;
    for (std::string_view line : split_lines(summary)) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        for (const auto& piece : pdf_wrap_text(line, PdfFont::Regular, 10, 180)) {
            pdf_text(doc, piece, PdfFont::Regular, INK, 15, y, 10);
            y += 6;
        }
        y += 2;
    }
    return doc;
}

}  // namespace pm
