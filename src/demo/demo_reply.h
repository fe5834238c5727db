// What the discovery-mode answerer builds its replies with: the request as
// it is answered, the success and refusal shapes of the service, and the
// readers of request bodies.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/demo_hook.h"
#include "demo/demo_state.h"

namespace pm {

// `fields` with the key ok set to true.
nlohmann::json demo_ok(nlohmann::json fields = nlohmann::json::object());

// An HTTP refusal; a duplicate site id of 0 means none.
ApiHttpError demo_error(std::uint16_t status, std::string_view code, std::string_view message,
                        std::vector<std::string> errors = {}, std::int32_t duplicate_site_id = 0);

// Status 422 "validation_error": the messages joined with one blank, and
// each of them in order under errors.
ApiHttpError demo_validation_error(const std::vector<std::string>& messages, std::int32_t duplicate_site_id = 0);

// 404 "not_found" "Site not found.".
ApiHttpError demo_site_not_found();

// One request while it is answered, under the demo state's lock.
struct DemoCall {
    DemoState& state;
    Instant now;
    std::string_view route;      // the path before "?"
    std::string_view query;      // after "?", up to a second "?"
    const nlohmann::json& body;  // null when the request had none
    std::string lang;            // the current UI language
    nlohmann::json sites;        // the demo site list when the call began
    nlohmann::json user;         // the demo user object
};

// The text under `key` of a body object; empty when the body is not an
// object or the value is not a JSON string.
std::string body_text(const nlohmann::json& body, std::string_view key);
// The same without Unicode white space at either end.
std::string trimmed_body_text(const nlohmann::json& body, std::string_view key);

// The pattern with each "{}" replaced by the next value, in order; a "{}"
// beyond the values stays.
std::string fill_placeholders(std::string_view pattern, std::initializer_list<std::string_view> values);

// The text without any "/" at its end ("https://a.example//" gives
// "https://a.example").
std::string_view without_trailing_slashes(std::string_view text);

// `text` without `prefix` at its start, removed as often as it repeats.
void strip_prefix_repeatedly(std::string_view& text, std::string_view prefix);

// The text of a JSON value, or empty when it is not a string.
std::string text_of(const nlohmann::json& value);

// The value under `key` of an object; null when it is missing or `object`
// is not an object.
const nlohmann::json& member(const nlohmann::json& object, std::string_view key);

}  // namespace pm
