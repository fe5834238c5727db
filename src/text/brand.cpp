#include "text/brand.h"

#include <array>
#include <mutex>
#include <sys/stat.h>

#include "api/records_schema.h"
#include "app/fileio.h"
#include "text/i18n.h"
#include "app/paths.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {

// brand.json and its entries are read like the service's records: object
// or array form, exact keys, other keys skipped, a key given twice, null or
// a value of another kind refused.
template <>
struct RecordDecl<BrandEntry> {
    static constexpr std::string_view name = "BrandEntry";
    static constexpr std::tuple fields{
        Field{"name", &BrandEntry::name},
        Field{"short", &BrandEntry::short_name},
        Field{"site", &BrandEntry::site},
        Field{"api", &BrandEntry::api},
    };
};

template <>
struct RecordDecl<BrandFile> {
    static constexpr std::string_view name = "BrandFile";
    static constexpr std::tuple fields{
        Field{"fr", &BrandFile::fr},
        Field{"default", &BrandFile::other},
    };
};

namespace {

std::string dir_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// What stood at a place when it was last read: a call reads the place
// again only once another file, or one of another size or time of change,
// stands there, so an edit counts from the next call while a file refused
// unread costs one look and one WARN line, not one at every call.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    mode_t mode = 0;

    bool operator==(const FileIdentity& other) const {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size && mode == other.mode &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

std::optional<FileIdentity> identity_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, st.st_mode};
}

struct PlaceRead {
    std::string path;
    std::optional<FileIdentity> identity;
    std::optional<std::string> text;  // UTF-8 text, or nothing
};

// One entry per place, kept for the life of the process (workers call in
// late), behind one lock: the calls come from any thread.
struct BrandReads {
    std::mutex mutex;
    std::array<PlaceRead, 2> places;
};

BrandReads& brand_reads() {
    static BrandReads& reads = *new BrandReads;
    return reads;
}

// The place's text, read again only when the file there changed.
const std::optional<std::string>& place_text(PlaceRead& read, const std::string& path) {
    std::optional<FileIdentity> identity = identity_of(path);
    if (read.path == path && read.identity == identity && read.identity) return read.text;
    read = PlaceRead{path, identity, std::nullopt};
    if (!identity) return read.text;
    LocalFile file = read_local_file(path, MAX_SETTING_FILE_BYTES);
    if (file.status == LocalFile::Status::refused) log_refused_file(path, file);
    if (file.ok() && is_valid_utf8(file.bytes)) read.text = std::move(file.bytes);
    return read.text;
}

// The brand file to use, from the first of its places that holds UTF-8 text.
std::optional<std::string> brand_file_text() {
    std::array<std::optional<std::string>, 2> places;
    // The folder of the running program (inside an AppImage, the bundle's
    // own), not that of the file the desktop launched.
    if (auto exe = running_executable_path()) places[0] = dir_of(*exe) + "/brand.json";
    if (auto dir = app_config_dir()) places[1] = *dir + "/brand.json";
    BrandReads& reads = brand_reads();
    std::lock_guard lock(reads.mutex);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        if (const std::optional<std::string>& text = place_text(reads.places[i], *places[i])) return text;
    }
    return std::nullopt;
}

std::string_view lang_prefix(std::string_view lang) {
    for (std::string_view code : {"de", "es", "he", "it", "ja", "pt"})
        if (lang == code) return code;
    return {};
}

}  // namespace

std::variant<BrandEntry, std::string> read_brand_entry_json(std::string_view json) {
    ReadResult<BrandEntry> entry = read_json_text<BrandEntry>(json);
    if (!entry) return entry.error().message;
    return std::move(entry).value();
}

std::size_t match_brand_entry_field(std::string_view key) { return match_field<BrandEntry>(key); }

std::optional<BrandFile> read_brand_file(std::string_view json) {
    ReadResult<BrandFile> file = read_json_text<BrandFile>(json);
    if (!file) return std::nullopt;
    return std::move(file).value();
}

BrandEntry builtin_brand(std::string_view lang) {
    if (lang == "fr")
        return {std::string(PIVOMARK_SITE), "Pivomark", "Pivomark", std::string(BUILTIN_API_BASE)};
    return {std::string(QUILLSTONE_SITE), "Quillstone", "Quillstone", std::string(BUILTIN_API_BASE)};
}

void apply_brand_override(std::string& field, std::string_view value) {
    std::string_view v = trim_white_space(value);
    if (v.empty()) return;
    while (!v.empty() && v.back() == '/') v.remove_suffix(1);
    field = std::string(v);
}

BrandEntry brand_for_lang(std::string_view lang) {
    BrandEntry brand = builtin_brand(lang);
    auto text = brand_file_text();
    if (!text) return brand;
    auto file = read_brand_file(*text);
    if (!file) return brand;
    // An entry left out is an empty one: it overrides nothing.
    const BrandEntry* entry = lang == "fr" ? &file->fr : &file->other;
    apply_brand_override(brand.name, entry->name);
    apply_brand_override(brand.short_name, entry->short_name);
    apply_brand_override(brand.site, entry->site);
    apply_brand_override(brand.api, entry->api);
    return brand;
}

std::optional<std::string> localized_page_path(std::string_view lang, std::string_view page) {
    if (page == "home") return std::string();
    if (page == "software") return std::string("software");
    if (page != "privacy-policy") return std::nullopt;
    if (lang == "de") return std::string("datenschutz");
    if (lang == "es") return std::string("politica-de-privacidad");
    if (lang == "it") return std::string("informativa-privacy");
    if (lang == "pt") return std::string("politica-de-privacidade");
    return std::string("privacy-policy");
}

std::string localize_site_link(std::string_view link) {
    std::string lang = current_lang();
    if (lang == "fr") return std::string(link);
    if (link == PIVOMARK_CONTACT_LINK) return std::string(QUILLSTONE_CONTACT_LINK);
    if (link.substr(0, PIVOMARK_SITE.size()) != PIVOMARK_SITE) return std::string(link);
    std::string_view rest = link.substr(PIVOMARK_SITE.size());
    size_t mark = rest.find('?');
    std::string_view path = rest.substr(0, mark);
    std::string_view page = path.empty() || path == "/"                   ? "home"
                            : path == "/logiciel.html"                    ? "software"
                            : path == "/politiques-confidentialite.html" ? "privacy-policy"
                                                                          : "";
    auto page_path = localized_page_path(lang, page);
    if (!page_path) return std::string(link);
    std::string out(QUILLSTONE_SITE);
    if (auto prefix = lang_prefix(lang); !prefix.empty()) out.append("/").append(prefix);
    out.append("/").append(*page_path);
    if (mark != std::string_view::npos) out.append(rest.substr(mark));
    return out;
}

std::string tracking_script_tag(std::string_view site) {
    std::string_view brand_site = current_lang() == "fr" ? PIVOMARK_SITE : QUILLSTONE_SITE;
    return "<script src=\"" + std::string(brand_site) + "/la.js\" data-site=\"" + site_slug(site) +
           "\" defer></script>";
}

std::string tracking_pixel_tag(std::string_view site) {
    return "<img src=\"" + std::string(PIVOMARK_SITE) + "/?referencement=" + site_slug(site) +
           "\" alt=\"Pivomark\" height=\"1\" width=\"1\" style=\"display:none\">";
}

}  // namespace pm
