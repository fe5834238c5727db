// Test helpers: read one JSON text as a record in every form the program
// reads replies (text in memory, text arriving one byte at a time, parsed
// value) and compare the outcomes; print records through their field tables.
#pragma once

// Expected records are written with designated initializers naming only the
// fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>

#include "api/records_schema.h"

namespace pm {

// A reply body arriving in chunks of `size` bytes through one reused buffer,
// overwritten at each call: a reader that kept a view into an earlier chunk
// would see other bytes.
inline JsonSource chunked(std::string_view text, std::size_t size = 1) {
    auto buffer = std::make_shared<std::string>();
    auto pos = std::make_shared<std::size_t>(0);
    return [text, size, buffer, pos]() -> JsonChunk {
        std::fill(buffer->begin(), buffer->end(), '#');
        if (*pos >= text.size()) return {};
        buffer->assign(text.substr(*pos, size));
        *pos += size;
        return {*buffer, {}};
    };
}

// A failure message without its " at line L column C".
inline std::string without_position(const std::string& message) {
    static const std::regex position(" at line [0-9]+ column [0-9]+$");
    return std::regex_replace(message, position, "");
}

// A record as JSON in its object form, for failure output.
template <class T>
nlohmann::json to_debug_json(const T& v) {
    if constexpr (DeclaredRecord<T>) {
        nlohmann::json out = nlohmann::json::object();
        const auto add = [&](const auto& f) {
            if constexpr (!is_reserved_v<std::remove_cvref_t<decltype(v.*(f.member))>>)
                out[std::string(f.key)] = to_debug_json(v.*(f.member));
        };
        std::apply([&](const auto&... f) { (add(f), ...); }, RecordDecl<T>::fields);
        return out;
    } else if constexpr (requires { v.has_value(); *v; }) {
        return v ? to_debug_json(*v) : nlohmann::json();
    } else if constexpr (requires { v.begin(); v.size(); } && !std::is_same_v<T, std::string> &&
                         !std::is_same_v<T, nlohmann::json>) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(to_debug_json(e));
        return out;
    } else {
        return nlohmann::json(v);
    }
}

template <DeclaredRecord T>
void PrintTo(const T& v, std::ostream* os) {
    *os << to_debug_json(v).dump();
}

template <class R>
struct ReservedKind;
template <class X>
struct ReservedKind<Reserved<X>> {
    using type = X;
};

enum class Forms { all, text_only };

// `json` reads as `expected` from text, from a byte-by-byte stream and, for
// Forms::all, from its parsed value.
template <class T>
void expect_reads(std::string_view json, const T& expected, Forms forms = Forms::all) {
    SCOPED_TRACE(std::string("input: ") + std::string(json));
    const ReadResult<T> text = read_json_text<T>(json);
    ASSERT_TRUE(text.ok()) << text.error().message;
    EXPECT_EQ(*text, expected);
    const ReadResult<T> stream = read_json_stream<T>(chunked(json));
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    EXPECT_EQ(*stream, expected);
    if (forms == Forms::text_only) return;
    const ReadResult<T> value = read_json_value<T>(nlohmann::json::parse(json));
    ASSERT_TRUE(value.ok()) << value.error().message;
    EXPECT_EQ(*value, expected);
}

// `json` fails with `message` (without position) from text and from a
// byte-by-byte stream, at the same position; for Forms::all also from its
// parsed value, with the same message.
template <class T>
void expect_fails(std::string_view json, const std::string& message, Forms forms = Forms::all) {
    SCOPED_TRACE(std::string("input: ") + std::string(json));
    const ReadResult<T> text = read_json_text<T>(json);
    ASSERT_FALSE(text.ok()) << "read: " << to_debug_json(*text).dump();
    EXPECT_EQ(without_position(text.error().message), message);
    EXPECT_NE(text.error().message, message) << "no position";
    const ReadResult<T> stream = read_json_stream<T>(chunked(json));
    ASSERT_FALSE(stream.ok());
    EXPECT_EQ(stream.error().message, text.error().message);
    if (forms == Forms::text_only) return;
    const ReadResult<T> value = read_json_value<T>(nlohmann::json::parse(json));
    ASSERT_FALSE(value.ok());
    EXPECT_EQ(value.error().message, message);
}

// One case of a table: a JSON text and the failure it gives (empty: it reads).
struct FailCase {
    std::string json;
    std::string message;
    Forms forms = Forms::all;
};

template <class T>
void expect_failures(const std::vector<FailCase>& cases) {
    for (const FailCase& c : cases) expect_fails<T>(c.json, c.message, c.forms);
}

// `object_json` names every declared key of T with a value unlike the
// field's default; it reads as `expected` in object form and in array form
// (the same values in declared order, a reserved position holding the
// default of its kind), in every reading form; the key matcher gives each
// key its index; and an empty object gives the defaults.
template <DeclaredRecord T>
void expect_full_record(std::string_view object_json, const T& expected) {
    SCOPED_TRACE(std::string("record: ") + std::string(RecordDecl<T>::name));
    const nlohmann::json object = nlohmann::json::parse(object_json);
    constexpr const auto& keys = field_keys_v<T>;
    nlohmann::json array = nlohmann::json::array();
    std::size_t named = 0;
    const auto add = [&](const auto& f) {
        using Member = std::remove_cvref_t<decltype(expected.*(f.member))>;
        if constexpr (is_reserved_v<Member>) {
            // A reserved position with a key takes the sample's value, if any.
            const std::string key(f.key);
            if (!key.empty() && object.contains(key)) {
                array.push_back(object[key]);
                EXPECT_EQ(match_field<T>(f.key), array.size() - 1);
                ++named;
            } else {
                array.push_back(nlohmann::json(typename ReservedKind<Member>::type{}));
            }
        } else {
            const std::string key(f.key);
            ASSERT_TRUE(object.contains(key)) << "the sample lacks " << key;
            array.push_back(object[key]);
            EXPECT_EQ(match_field<T>(f.key), array.size() - 1);
            ++named;
        }
    };
    std::apply([&](const auto&... f) { (add(f), ...); }, RecordDecl<T>::fields);
    ASSERT_EQ(array.size(), keys.size());
    EXPECT_EQ(object.size(), named) << "the sample has undeclared keys";
    EXPECT_EQ(match_field<T>("not a key"), keys.size());
    EXPECT_EQ(match_field<T>(""), keys.size());
    const T defaults{};
    auto differs = [&](const auto& f) {
        using Member = std::remove_cvref_t<decltype(expected.*(f.member))>;
        if constexpr (!is_reserved_v<Member>) {
            EXPECT_FALSE(expected.*(f.member) == defaults.*(f.member)) << f.key << " holds its default";
        }
    };
    std::apply([&](const auto&... f) { (differs(f), ...); }, RecordDecl<T>::fields);
    expect_reads(object_json, expected);
    expect_reads(array.dump(), expected);
    if constexpr (required_fields_v<T> == 0) expect_reads("{}", defaults);
}

}  // namespace pm
