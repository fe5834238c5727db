// How an API record is declared and read. A record is a plain struct whose
// default member values are its defaults, plus one table of its fields in
// declared order:
//
//   template <> struct RecordDecl<Tokens> {
//       static constexpr std::string_view name = "Tokens";
//       static constexpr std::tuple fields{
//           Field{"access_token", &Tokens::access_token},
//           Field{"expires_in", &Tokens::expires_in},
//       };
//   };
//
// The same table reads the object form (by key, exact bytes) and the array
// form (by position), from JSON text and from a parsed value. A field's kind
// follows from its member's type: std::string (text), bool, std::int32_t,
// std::int64_t, float, double, nlohmann::json (any value), std::optional<X>
// (null or absent gives none), std::vector<X> (list), Reserved<X> (a
// position of the array form only, declared with an empty key) and
// declared records.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/json_reader.h"

namespace pm {

enum class Presence { defaulted, required };

template <class Record, class Member>
struct Field {
    constexpr Field(std::string_view k, Member Record::*m, Presence p = Presence::defaulted)
        : key(k), member(m), presence(p) {}
    std::string_view key;
    Member Record::*member;
    Presence presence;
};

template <class T>
struct RecordDecl;

template <class T>
concept DeclaredRecord = requires {
    { RecordDecl<T>::name } -> std::convertible_to<std::string_view>;
    RecordDecl<T>::fields;
};

// The failure of a read from a parsed value (no position).
class ValueReader {
public:
    bool fail(std::string_view message);
    bool fail_invalid_type(const nlohmann::json& found, std::string_view expected);
    bool fail_invalid_value(const JsonNumber& found, std::string_view expected);
    const DecodeError& error() const { return error_; }

private:
    DecodeError error_;
};

// The wording of the failures that come from a record's declaration.
namespace record_messages {
std::string expecting(std::string_view record_name);  // "struct X"
std::string missing_field(std::string_view key);
std::string duplicate_field(std::string_view key);
// An array form that stops before a required field.
std::string too_short(std::size_t found, std::string_view record_name, std::size_t field_count);
// A parsed array with more elements than the record has fields.
std::string too_long(std::size_t found);
}  // namespace record_messages

// How one kind of field is read from text and from a parsed value.
template <class T>
struct Kind;

template <>
struct Kind<std::string> {
    static bool text(JsonReader& r, std::string& out);
    static bool value(ValueReader& v, const nlohmann::json& j, std::string& out);
};
template <>
struct Kind<bool> {
    static bool text(JsonReader& r, bool& out);
    static bool value(ValueReader& v, const nlohmann::json& j, bool& out);
};
template <>
struct Kind<std::int32_t> {
    static bool text(JsonReader& r, std::int32_t& out);
    static bool value(ValueReader& v, const nlohmann::json& j, std::int32_t& out);
};
template <>
struct Kind<std::int64_t> {
    static bool text(JsonReader& r, std::int64_t& out);
    static bool value(ValueReader& v, const nlohmann::json& j, std::int64_t& out);
};
template <>
struct Kind<float> {
    static bool text(JsonReader& r, float& out);
    static bool value(ValueReader& v, const nlohmann::json& j, float& out);
};
template <>
struct Kind<double> {
    static bool text(JsonReader& r, double& out);
    static bool value(ValueReader& v, const nlohmann::json& j, double& out);
};
template <>
struct Kind<nlohmann::json> {
    static bool text(JsonReader& r, nlohmann::json& out) { return r.read_any(out); }
    static bool value(ValueReader&, const nlohmann::json& j, nlohmann::json& out) {
        out = j;
        return true;
    }
};

// A position of the array form that the service fills and the program does
// not use: its element must be of kind X and is not kept. Declared with an
// empty key, it has no key in the object form; declared with a key, that
// key's value is checked by kind in the same way and not kept.
template <class X>
struct Reserved {
    bool operator==(const Reserved&) const = default;
};
template <class T>
inline constexpr bool is_reserved_v = false;
template <class X>
inline constexpr bool is_reserved_v<Reserved<X>> = true;

template <class X>
struct Kind<Reserved<X>> {
    static bool text(JsonReader& r, Reserved<X>&) {
        X ignored{};
        return Kind<X>::text(r, ignored);
    }
    static bool value(ValueReader& v, const nlohmann::json& j, Reserved<X>&) {
        X ignored{};
        return Kind<X>::value(v, j, ignored);
    }
};

template <class X>
struct Kind<std::optional<X>> {
    static bool text(JsonReader& r, std::optional<X>& out) {
        if (r.peek() == 'n') {
            out.reset();
            return r.read_null();
        }
        return Kind<X>::text(r, out.emplace());
    }
    static bool value(ValueReader& v, const nlohmann::json& j, std::optional<X>& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        return Kind<X>::value(v, j, out.emplace());
    }
};

template <class X>
struct Kind<std::vector<X>> {
    static bool text(JsonReader& r, std::vector<X>& out) {
        if (r.peek() != '[') return r.fail_invalid_type("a sequence");
        if (!r.enter()) return false;
        r.bump();
        out.clear();
        for (bool first = true;;) {
            const JsonReader::Next n = r.next_element(first);
            if (n == JsonReader::Next::failed) return false;
            if (n == JsonReader::Next::end) break;
            if (!Kind<X>::text(r, out.emplace_back())) return false;
        }
        r.leave();
        return true;
    }
    static bool value(ValueReader& v, const nlohmann::json& j, std::vector<X>& out) {
        if (!j.is_array()) return v.fail_invalid_type(j, "a sequence");
        out.clear();
        out.reserve(j.size());
        for (const nlohmann::json& element : j)
            if (!Kind<X>::value(v, element, out.emplace_back())) return false;
        return true;
    }
};

// What the field table of a record gives at compile time.
template <DeclaredRecord T>
inline constexpr std::size_t field_count_v =
    std::tuple_size_v<std::remove_cvref_t<decltype(RecordDecl<T>::fields)>>;

template <DeclaredRecord T>
inline constexpr auto field_keys_v = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{std::get<I>(RecordDecl<T>::fields).key...};
}(std::make_index_sequence<field_count_v<T>>{});

template <DeclaredRecord T>
inline constexpr std::uint64_t required_fields_v = []<std::size_t... I>(std::index_sequence<I...>) {
    static_assert(sizeof...(I) <= 64, "a record has at most 64 fields");
    return ((std::get<I>(RecordDecl<T>::fields).presence == Presence::required
                 ? std::uint64_t{1} << I
                 : std::uint64_t{0}) |
            ... | std::uint64_t{0});
}(std::make_index_sequence<field_count_v<T>>{});

// A record read from an object only, never from an array of its fields:
// its declaration says `static constexpr bool objects_only = true;`.
template <DeclaredRecord T>
inline constexpr bool objects_only_v = [] {
    if constexpr (requires { RecordDecl<T>::objects_only; }) return RecordDecl<T>::objects_only;
    return false;
}();

// The field index of a key in declared order, or the field count for a key
// the record does not declare (a reserved position has none). Exact bytes,
// length first; allocates nothing.
template <DeclaredRecord T>
constexpr std::size_t match_field(std::string_view key) {
    constexpr const auto& keys = field_keys_v<T>;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!keys[i].empty() && keys[i] == key) return i;
    return keys.size();
}

namespace record_detail {

template <DeclaredRecord T, std::size_t I>
bool read_field_text(JsonReader& r, T& record) {
    auto& member = record.*(std::get<I>(RecordDecl<T>::fields).member);
    return Kind<std::remove_cvref_t<decltype(member)>>::text(r, member);
}

template <DeclaredRecord T, std::size_t I>
bool read_field_value(ValueReader& v, const nlohmann::json& j, T& record) {
    auto& member = record.*(std::get<I>(RecordDecl<T>::fields).member);
    return Kind<std::remove_cvref_t<decltype(member)>>::value(v, j, member);
}

template <DeclaredRecord T>
inline constexpr auto text_readers_v = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<bool (*)(JsonReader&, T&), sizeof...(I)>{&read_field_text<T, I>...};
}(std::make_index_sequence<field_count_v<T>>{});

template <DeclaredRecord T>
inline constexpr auto value_readers_v = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<bool (*)(ValueReader&, const nlohmann::json&, T&), sizeof...(I)>{
        &read_field_value<T, I>...};
}(std::make_index_sequence<field_count_v<T>>{});

// The first required field among those not given, as an index; the field
// count when every required field was given.
template <DeclaredRecord T>
constexpr std::size_t first_missing(std::uint64_t given) {
    const std::uint64_t missing = required_fields_v<T> & ~given;
    return missing ? static_cast<std::size_t>(std::countr_zero(missing)) : field_count_v<T>;
}

constexpr std::uint64_t first_fields(std::size_t n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

}  // namespace record_detail

template <DeclaredRecord T>
struct Kind<T> {
    static constexpr std::size_t count = field_count_v<T>;

    static bool text(JsonReader& r, T& out) {
        const int c = r.peek();
        if (c != '{' && (c != '[' || objects_only_v<T>))
            return r.fail_invalid_type(record_messages::expecting(RecordDecl<T>::name));
        if (!r.enter()) return false;
        r.bump();
        const bool ok = c == '{' ? object_text(r, out) : array_text(r, out);
        r.leave();
        return ok;
    }

    static bool value(ValueReader& v, const nlohmann::json& j, T& out) {
        if (j.is_object()) return object_value(v, j, out);
        if (j.is_array() && !objects_only_v<T>) return array_value(v, j, out);
        return v.fail_invalid_type(j, record_messages::expecting(RecordDecl<T>::name));
    }

private:
    static bool object_text(JsonReader& r, T& out) {
        std::uint64_t given = 0;
        std::string_view key;
        for (bool first = true;;) {
            const JsonReader::Next n = r.next_member(first, key);
            if (n == JsonReader::Next::failed) return false;
            if (n == JsonReader::Next::end) break;
            const std::size_t i = match_field<T>(key);
            if (i == count) {
                if (!r.expect_colon() || !r.skip_value()) return false;
                continue;
            }
            if (given >> i & 1) return r.fail(record_messages::duplicate_field(key));
            given |= std::uint64_t{1} << i;
            if (!r.expect_colon() || !record_detail::text_readers_v<T>[i](r, out)) return false;
        }
        const std::size_t missing = record_detail::first_missing<T>(given);
        if (missing != count) return r.fail(record_messages::missing_field(field_keys_v<T>[missing]));
        return true;
    }

    static bool array_text(JsonReader& r, T& out) {
        std::size_t n = 0;
        for (bool first = true;; ++n) {
            const JsonReader::Next step = r.next_element(first);
            if (step == JsonReader::Next::failed) return false;
            if (step == JsonReader::Next::end) break;
            if (n == count) return r.fail_peek("trailing characters");
            if (!record_detail::text_readers_v<T>[n](r, out)) return false;
        }
        if (record_detail::first_missing<T>(record_detail::first_fields(n)) != count)
            return r.fail(record_messages::too_short(n, RecordDecl<T>::name, count));
        return true;
    }

    static bool object_value(ValueReader& v, const nlohmann::json& j, T& out) {
        std::uint64_t given = 0;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::size_t i = match_field<T>(it.key());
            if (i == count) continue;
            given |= std::uint64_t{1} << i;
            if (!record_detail::value_readers_v<T>[i](v, it.value(), out)) return false;
        }
        const std::size_t missing = record_detail::first_missing<T>(given);
        if (missing != count) return v.fail(record_messages::missing_field(field_keys_v<T>[missing]));
        return true;
    }

    static bool array_value(ValueReader& v, const nlohmann::json& j, T& out) {
        const std::size_t n = j.size();
        for (std::size_t i = 0; i < n && i < count; ++i)
            if (!record_detail::value_readers_v<T>[i](v, j[i], out)) return false;
        if (record_detail::first_missing<T>(record_detail::first_fields(n)) != count)
            return v.fail(record_messages::too_short(n, RecordDecl<T>::name, count));
        if (n > count) return v.fail(record_messages::too_long(n));
        return true;
    }
};

// One value of kind T at the reader's position; on success the reader stands
// just after it. The failure carries the position.
template <class T>
ReadResult<T> read_json(JsonReader& reader) {
    T out{};
    if (!Kind<T>::text(reader, out)) return reader.error();
    return ReadResult<T>(std::move(out));
}

// A whole reply or file: one value of kind T, a depth budget of 128, and
// nothing but white space after it.
template <class T>
ReadResult<T> read_json_text(std::string_view text) {
    JsonReader reader(text);
    T out{};
    if (!Kind<T>::text(reader, out) || !reader.expect_end()) return reader.error();
    return ReadResult<T>(std::move(out));
}

// The same over a reply body read as it arrives.
template <class T>
ReadResult<T> read_json_stream(JsonSource source) {
    JsonReader reader(std::move(source));
    T out{};
    if (!Kind<T>::text(reader, out) || !reader.expect_end()) return reader.error();
    return ReadResult<T>(std::move(out));
}

// A parsed value (the discovery mode's answers): same rules, no position.
template <class T>
ReadResult<T> read_json_value(const nlohmann::json& value) {
    ValueReader reader;
    T out{};
    if (!Kind<T>::value(reader, value, out)) return reader.error();
    return ReadResult<T>(std::move(out));
}

}  // namespace pm

// The named readers of a record, declared in its header and defined in its
// source file with the same arguments:
//   PM_RECORD_READERS(SiteItem, site_item)  read_site_item_json, read_site_item_value
//   PM_LIST_READERS(SiteItem, site_item)    read_site_item_list_json, read_site_item_list_value
//   PM_FIELD_MATCHER(SiteItem, site_item)   match_site_item_field (header only)
#define PM_RECORD_READERS(Type, name)                                       \
    ::pm::ReadResult<Type> read_##name##_json(::pm::JsonReader& reader); \
    ::pm::ReadResult<Type> read_##name##_value(const nlohmann::json& value)
#define PM_DEFINE_RECORD_READERS(Type, name)                                           \
    ::pm::ReadResult<Type> read_##name##_json(::pm::JsonReader& reader) {             \
        return ::pm::read_json<Type>(reader);                                          \
    }                                                                                  \
    ::pm::ReadResult<Type> read_##name##_value(const nlohmann::json& value) {          \
        return ::pm::read_json_value<Type>(value);                                     \
    }
#define PM_LIST_READERS(Type, name)                                                     \
    ::pm::ReadResult<std::vector<Type>> read_##name##_list_json(::pm::JsonReader& reader); \
    ::pm::ReadResult<std::vector<Type>> read_##name##_list_value(const nlohmann::json& value)
#define PM_DEFINE_LIST_READERS(Type, name)                                                 \
    ::pm::ReadResult<std::vector<Type>> read_##name##_list_json(::pm::JsonReader& reader) { \
        return ::pm::read_json<std::vector<Type>>(reader);                                 \
    }                                                                                      \
    ::pm::ReadResult<std::vector<Type>> read_##name##_list_value(const nlohmann::json& value) { \
        return ::pm::read_json_value<std::vector<Type>>(value);                            \
    }
#define PM_FIELD_MATCHER(Type, name)                                   \
    inline std::size_t match_##name##_field(std::string_view key) { \
        return ::pm::match_field<Type>(key);                         \
    }
