#include "tools/mail_attributes.h"

#include <algorithm>

#include "text/brand.h"
#include "text/text.h"

namespace pm {

namespace {

bool starts_with_ascii_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string escape_attribute(std::string_view text) {
    std::string out(text);
    replace_all(out, {{"&", "&amp;"}, {"\"", "&quot;"}, {"<", "&lt;"}, {">", "&gt;"}});
    return out;
}

std::string absolute_mail_url(std::string_view link) {
    for (std::string_view scheme : {"http://", "https://", "mailto:", "data:"})
        if (starts_with_ascii_case(link, scheme)) return std::string(link);
    if (link.starts_with("//")) return "https://" + std::string(link.substr(2));
    while (link.starts_with('/')) link.remove_prefix(1);
    return std::string(PIVOMARK_SITE) + "/" + std::string(link);
}

std::string base64_encode(std::string_view bytes) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[v >> 18 & 63];
        out += ALPHABET[v >> 12 & 63];
        out += n > 1 ? ALPHABET[v >> 6 & 63] : '=';
        out += n > 2 ? ALPHABET[v & 63] : '=';
    }
    return out;
}

}  // namespace pm
