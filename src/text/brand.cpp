#include "text/brand.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "app/fileio.h"
#include "text/i18n.h"
#include "app/paths.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {
namespace {

// The SAX events the brand readers look at; a text event carries its text.
enum class Ev { Scalar, Text, StartObject, Key, EndObject, StartArray, EndArray };

// Consumes the events of one JSON value that is not read.
class ValueSkipper {
public:
    // True once the whole value has gone by.
    bool feed(Ev ev) {
        if (ev == Ev::StartObject || ev == Ev::StartArray) ++depth_;
        if (ev == Ev::EndObject || ev == Ev::EndArray) --depth_;
        return depth_ == 0 && ev != Ev::Key;
    }

private:
    int depth_ = 0;
};

// Reads the events of one brand object.
class EntryReader {
public:
    // False on an error (then `error` says why).
    bool feed(Ev ev, const std::string& text) {
        if (skipping_) {
            if (skipper_.feed(ev)) skipping_ = false;
            return true;
        }
        if (!started_) {
            started_ = true;
            return ev == Ev::StartObject || fail("invalid type: expected a brand object");
        }
        if (target_) {
            if (ev != Ev::Text) return fail("invalid type: expected a string");
            *target_ = text;
            target_ = nullptr;
            return true;
        }
        if (ev == Ev::EndObject) {
            done = true;
            return true;
        }
        // Only a key can come here: the parser keeps the object well formed.
        if (!seen_.insert(text).second) return fail("duplicate field `" + text + "`");
        target_ = field(text);
        if (!target_) {
            skipping_ = true;
            skipper_ = ValueSkipper{};
        }
        return true;
    }

    BrandEntry entry;
    std::string error;
    bool done = false;

private:
    std::string* field(const std::string& key) {
        if (key == "site") return &entry.site;
        if (key == "name") return &entry.name;
        if (key == "short") return &entry.short_name;
        if (key == "api") return &entry.api;
        return nullptr;
    }
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool started_ = false;
    bool skipping_ = false;
    ValueSkipper skipper_;
    std::string* target_ = nullptr;
    std::set<std::string> seen_;
};

// Reads the events of brand.json: {"fr": entry, "default": entry} or
// [entry, entry].
class BrandFileReader {
public:
    bool feed(Ev ev, const std::string& text) {
        if (entry_) {
            if (!entry_->feed(ev, text)) return fail(entry_->error);
            if (entry_->done) {
                *slot_ = entry_->entry;
                entry_.reset();
            }
            return true;
        }
        if (skipping_) {
            if (skipper_.feed(ev)) skipping_ = false;
            return true;
        }
        switch (mode_) {
            case Mode::Start:
                if (ev == Ev::StartObject) mode_ = Mode::Object;
                else if (ev == Ev::StartArray) mode_ = Mode::Array;
                else return fail("invalid type: expected an object or an array");
                return true;
            case Mode::Object:
                if (ev == Ev::EndObject) return true;
                if (!keys_.insert(text).second) return fail("duplicate field `" + text + "`");
                if (text == "fr" || text == "default") {
                    start_entry(text == "fr" ? file.fr : file.other);
                } else {
                    skipping_ = true;
                    skipper_ = ValueSkipper{};
                }
                return true;
            case Mode::Array:
                if (ev == Ev::EndArray) return true;
                if (elements_ == 2) return fail("invalid length: more than two entries");
                start_entry(elements_++ == 0 ? file.fr : file.other);
                return entry_->feed(ev, text) || fail(entry_->error);
        }
        return true;
    }

    BrandFile file;
    std::string error;

private:
    enum class Mode { Start, Object, Array };
    void start_entry(std::optional<BrandEntry>& slot) {
        slot_ = &slot;
        entry_.emplace();
    }
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    Mode mode_ = Mode::Start;
    std::optional<EntryReader> entry_;
    std::optional<BrandEntry>* slot_ = nullptr;
    bool skipping_ = false;
    ValueSkipper skipper_;
    std::set<std::string> keys_;
    int elements_ = 0;
};

// Feeds nlohmann's SAX events to one of the readers above.
template <class Reader>
class SaxAdapter : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit SaxAdapter(Reader& reader) : reader_(reader) {}

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool string(string_t& s) override { return reader_.feed(Ev::Text, s); }
    bool binary(binary_t&) override { return scalar(); }
    bool start_object(std::size_t) override { return reader_.feed(Ev::StartObject, none_); }
    bool key(string_t& k) override { return reader_.feed(Ev::Key, k); }
    bool end_object() override { return reader_.feed(Ev::EndObject, none_); }
    bool start_array(std::size_t) override { return reader_.feed(Ev::StartArray, none_); }
    bool end_array() override { return reader_.feed(Ev::EndArray, none_); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        reader_.error = e.what();
        return false;
    }

private:
    bool scalar() { return reader_.feed(Ev::Scalar, none_); }
    Reader& reader_;
    const std::string none_;
};

// Runs a reader over `json`; false when the text or the reader fails.
template <class Reader>
bool run_reader(Reader& reader, std::string_view json) {
    // Only white space may stand around the value; the parser would skip a
    // byte-order mark.
    if (json.substr(0, 3) == "\xEF\xBB\xBF") {
        reader.error = "expected value at line 1 column 1";
        return false;
    }
    SaxAdapter<Reader> sax(reader);
    return nlohmann::json::sax_parse(json, &sax) && reader.error.empty();
}

std::string dir_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The brand file to use, from the first of its places that holds UTF-8 text.
std::optional<std::string> brand_file_text() {
    std::array<std::optional<std::string>, 2> places;
    if (auto exe = executable_path()) places[0] = dir_of(*exe) + "/brand.json";
    if (auto dir = app_config_dir()) places[1] = *dir + "/brand.json";
    for (const auto& place : places) {
        if (!place) continue;
        auto text = read_file(*place);
        if (text && is_valid_utf8(*text)) return text;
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
    EntryReader reader;
    if (!run_reader(reader, json)) return reader.error.empty() ? std::string("invalid brand entry") : reader.error;
    return reader.entry;
}

std::optional<BrandFile> read_brand_file(std::string_view json) {
    BrandFileReader reader;
    if (!run_reader(reader, json)) return std::nullopt;
    return reader.file;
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
    const std::optional<BrandEntry>& entry = lang == "fr" ? file->fr : file->other;
    if (!entry) return brand;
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
