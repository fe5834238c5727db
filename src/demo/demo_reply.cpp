#include "demo/demo_reply.h"

#include "text/unicode.h"

namespace pm {

nlohmann::json demo_ok(nlohmann::json fields) {
    fields["ok"] = true;
    return fields;
}

ApiHttpError demo_error(std::uint16_t status, std::string_view code, std::string_view message,
                        std::vector<std::string> errors, std::int32_t duplicate_site_id) {
    return {status, std::string(code), std::string(message), std::move(errors), duplicate_site_id};
}

ApiHttpError demo_validation_error(const std::vector<std::string>& messages, std::int32_t duplicate_site_id) {
    std::string joined;
    for (std::size_t i = 0; i < messages.size(); ++i) joined.append(i == 0 ? "" : " ").append(messages[i]);
    return demo_error(422, "validation_error", joined, messages, duplicate_site_id);
}

ApiHttpError demo_site_not_found() { return demo_error(404, "not_found", "Site not found."); }

std::string fill_placeholders(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    auto value = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 2) == "{}" && value != values.end()) {
            out.append(*value++);
            ++i;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}

std::string_view without_trailing_slashes(std::string_view text) {
    while (text.ends_with('/')) text.remove_suffix(1);
    return text;
}

void strip_prefix_repeatedly(std::string_view& text, std::string_view prefix) {
    while (text.starts_with(prefix)) text.remove_prefix(prefix.size());
}

std::string text_of(const nlohmann::json& value) {
    return value.is_string() ? value.get_ref<const std::string&>() : std::string();
}

const nlohmann::json& member(const nlohmann::json& object, std::string_view key) {
    static const nlohmann::json null_value;
    if (!object.is_object()) return null_value;
    const auto it = object.find(key);
    return it == object.end() ? null_value : *it;
}

std::string body_text(const nlohmann::json& body, std::string_view key) { return text_of(member(body, key)); }

std::string trimmed_body_text(const nlohmann::json& body, std::string_view key) {
    return std::string(trim_white_space(body_text(body, key)));
}

}  // namespace pm
