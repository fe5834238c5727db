#include "api/records_schema.h"

#include <cmath>
#include <limits>

namespace pm {
namespace {

bool starts_number(int c) { return c == '-' || (c >= '0' && c <= '9'); }

bool number_of(const nlohmann::json& j, JsonNumber& n) {
    using T = nlohmann::json::value_t;
    switch (j.type()) {
    case T::number_unsigned:
        n = {JsonNumber::Kind::unsigned_integer, *j.get_ptr<const std::uint64_t*>(), 0, 0.0};
        return true;
    case T::number_integer:
        n = {JsonNumber::Kind::signed_integer, 0, *j.get_ptr<const std::int64_t*>(), 0.0};
        return true;
    case T::number_float:
        n = {JsonNumber::Kind::floating, 0, 0, *j.get_ptr<const double*>()};
        return true;
    default: return false;
    }
}

// A whole number into an integer field: a floating-point number is of the
// wrong type, an integer outside the field's range of the wrong value.
template <class Int, class Reader>
bool store_integer(Reader& reader, const JsonNumber& n, Int& out, std::string_view expected) {
    using Limits = std::numeric_limits<Int>;
    switch (n.kind) {
    case JsonNumber::Kind::unsigned_integer:
        if (n.u > static_cast<std::uint64_t>(Limits::max()))
            return reader.fail_invalid_value(n, expected);
        out = static_cast<Int>(n.u);
        return true;
    case JsonNumber::Kind::signed_integer:
        if (n.i < Limits::min() || n.i > Limits::max()) return reader.fail_invalid_value(n, expected);
        out = static_cast<Int>(n.i);
        return true;
    case JsonNumber::Kind::floating: break;
    }
    return reader.fail("invalid type: " + describe_number(n) + ", expected " + std::string(expected));
}

// Any number into a float field; beyond the 32-bit range a value becomes infinite.
template <class Float>
Float to_floating(const JsonNumber& n) {
    switch (n.kind) {
    case JsonNumber::Kind::unsigned_integer: return static_cast<Float>(n.u);
    case JsonNumber::Kind::signed_integer: return static_cast<Float>(n.i);
    case JsonNumber::Kind::floating: break;
    }
    if constexpr (std::is_same_v<Float, float>) {
        // Halfway between the largest float and 2^128 and beyond rounds to infinity.
        if (std::fabs(n.f) >= 0x1.ffffffp127)
            return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(n.f));
    }
    return static_cast<Float>(n.f);
}

template <class Int>
bool integer_text(JsonReader& r, Int& out, std::string_view expected) {
    if (!starts_number(r.peek())) return r.fail_invalid_type(expected);
    JsonNumber n;
    return r.read_number(n) && store_integer(r, n, out, expected);
}

template <class Int>
bool integer_value(ValueReader& v, const nlohmann::json& j, Int& out, std::string_view expected) {
    JsonNumber n;
    if (!number_of(j, n)) return v.fail_invalid_type(j, expected);
    return store_integer(v, n, out, expected);
}

template <class Float>
bool floating_text(JsonReader& r, Float& out, std::string_view expected) {
    if (!starts_number(r.peek())) return r.fail_invalid_type(expected);
    JsonNumber n;
    if (!r.read_number(n)) return false;
    out = to_floating<Float>(n);
    return true;
}

template <class Float>
bool floating_value(ValueReader& v, const nlohmann::json& j, Float& out, std::string_view expected) {
    JsonNumber n;
    if (!number_of(j, n)) return v.fail_invalid_type(j, expected);
    out = to_floating<Float>(n);
    return true;
}

}  // namespace

bool ValueReader::fail(std::string_view message) {
    if (error_.message.empty()) error_.message = message;
    return false;
}

bool ValueReader::fail_invalid_type(const nlohmann::json& found, std::string_view expected) {
    return fail("invalid type: " + describe_json_value(found) + ", expected " + std::string(expected));
}

bool ValueReader::fail_invalid_value(const JsonNumber& found, std::string_view expected) {
    return fail("invalid value: " + describe_number(found) + ", expected " + std::string(expected));
}

namespace record_messages {

std::string expecting(std::string_view record_name) { return "struct " + std::string(record_name); }

std::string missing_field(std::string_view key) { return "missing field `" + std::string(key) + "`"; }

std::string duplicate_field(std::string_view key) {
    return "duplicate field `" + std::string(key) + "`";
}

std::string too_short(std::size_t found, std::string_view record_name, std::size_t field_count) {
    return "invalid length " + std::to_string(found) + ", expected " + expecting(record_name) +
           " with " + std::to_string(field_count) + (field_count == 1 ? " element" : " elements");
}

std::string too_long(std::size_t found) {
    return "invalid length " + std::to_string(found) + ", expected fewer elements in array";
}

}  // namespace record_messages

bool Kind<std::string>::text(JsonReader& r, std::string& out) {
    if (r.peek() != '"') return r.fail_invalid_type("a string");
    std::string_view s;
    if (!r.read_string(s)) return false;
    out.assign(s.data(), s.size());
    return true;
}

bool Kind<std::string>::value(ValueReader& v, const nlohmann::json& j, std::string& out) {
    const auto* s = j.get_ptr<const std::string*>();
    if (!s) return v.fail_invalid_type(j, "a string");
    out = *s;
    return true;
}

bool Kind<bool>::text(JsonReader& r, bool& out) {
    const int c = r.peek();
    if (c != 't' && c != 'f') return r.fail_invalid_type("a boolean");
    return r.read_bool(out);
}

bool Kind<bool>::value(ValueReader& v, const nlohmann::json& j, bool& out) {
    const auto* b = j.get_ptr<const bool*>();
    if (!b) return v.fail_invalid_type(j, "a boolean");
    out = *b;
    return true;
}

bool Kind<std::int32_t>::text(JsonReader& r, std::int32_t& out) { return integer_text(r, out, "i32"); }
bool Kind<std::int32_t>::value(ValueReader& v, const nlohmann::json& j, std::int32_t& out) {
    return integer_value(v, j, out, "i32");
}
bool Kind<std::int64_t>::text(JsonReader& r, std::int64_t& out) { return integer_text(r, out, "i64"); }
bool Kind<std::int64_t>::value(ValueReader& v, const nlohmann::json& j, std::int64_t& out) {
    return integer_value(v, j, out, "i64");
}
bool Kind<float>::text(JsonReader& r, float& out) { return floating_text(r, out, "f32"); }
bool Kind<float>::value(ValueReader& v, const nlohmann::json& j, float& out) {
    return floating_value(v, j, out, "f32");
}
bool Kind<double>::text(JsonReader& r, double& out) { return floating_text(r, out, "f64"); }
bool Kind<double>::value(ValueReader& v, const nlohmann::json& j, double& out) {
    return floating_value(v, j, out, "f64");
}

}  // namespace pm
