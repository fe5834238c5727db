// The reading rules every API record follows, on a record with one field of
// each kind, and on the two records that have required fields.
#include <gtest/gtest.h>

#include <limits>

#include "api/records_dashboard.h"
#include "api/records_history.h"
#include "api/records_login.h"
#include "record_forms.h"

namespace pm {
namespace {

struct Inner {
    std::string email;
    bool operator==(const Inner&) const = default;
};

struct Probe {
    std::string text;
    bool flag = false;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    float f32 = 0;
    double f64 = 0;
    std::optional<std::string> maybe;
    std::vector<std::string> list;
    nlohmann::json any;
    Inner inner;
    bool operator==(const Probe&) const = default;
};

struct Tree {
    std::vector<Tree> kids;
    bool operator==(const Tree&) const = default;
};

}  // namespace

template <>
struct RecordDecl<Tree> {
    static constexpr std::string_view name = "Tree";
    static constexpr std::tuple fields{Field{"kids", &Tree::kids}};
};

template <>
struct RecordDecl<Inner> {
    static constexpr std::string_view name = "Inner";
    static constexpr std::tuple fields{Field{"email", &Inner::email}};
};

template <>
struct RecordDecl<Probe> {
    static constexpr std::string_view name = "Probe";
    static constexpr std::tuple fields{
        Field{"text", &Probe::text},   Field{"flag", &Probe::flag},   Field{"i32", &Probe::i32},
        Field{"i64", &Probe::i64},     Field{"f32", &Probe::f32},     Field{"f64", &Probe::f64},
        Field{"maybe", &Probe::maybe}, Field{"list", &Probe::list},   Field{"any", &Probe::any},
        Field{"inner", &Probe::inner},
    };
};

namespace {

Probe full_probe() {
    return {"caf\xc3\xa9", true, -7, 9000000000, 1.5f, 2.25, "m", {"a", "b"},
            nlohmann::json{{"k", {1, -2, 3.5, "s", nullptr, true}}}, {"e@x.fr"}};
}

TEST(RecordReading, ObjectAndArrayFormsGiveTheSameRecord) {
    const char* object =
        R"({"text":"caf\u00e9","flag":true,"i32":-7,"i64":9000000000,"f32":1.5,"f64":2.25,)"
        R"("maybe":"m","list":["a","b"],"any":{"k":[1,-2,3.5,"s",null,true]},"inner":{"email":"e@x.fr"}})";
    const char* array =
        R"(["caf\u00e9",true,-7,9000000000,1.5,2.25,"m",["a","b"],{"k":[1,-2,3.5,"s",null,true]},["e@x.fr"]])";
    expect_reads(object, full_probe());
    expect_reads(array, full_probe());
    // Keys in any order, white space anywhere between tokens.
    expect_reads(" {\r\n\t\"inner\" : [ \"e@x.fr\" ] , \"text\":\"caf\xc3\xa9\",\"flag\":true,\"i32\":-7,"
                 "\"i64\":9000000000,\"f32\":1.5,\"f64\":2.25,\"maybe\":\"m\",\"list\":[\"a\",\"b\"],"
                 "\"any\":{\"k\":[1,-2,3.5,\"s\",null,true]}}\n",
                 full_probe());
}

TEST(RecordReading, AbsentKeysTakeTheirDefaults) {
    expect_reads("{}", Probe{});
    expect_reads("[]", Probe{});
    expect_reads(R"(["x",true])", Probe{.text = "x", .flag = true});
    expect_reads(R"({"i32":3,"maybe":null})", Probe{.i32 = 3});
    expect_reads(R"({"any":null})", Probe{});
    // An absent key takes the default the record declares, not the kind's.
    expect_reads(R"({"ts":"t"})", Entry{.ts = "t", .pending = true});
}

TEST(RecordReading, RequiredFieldsNameTheFirstMissingOne) {
    expect_failures<LoginResponse>({
        {"{}", "missing field `tokens`"},
        {R"({"user":{}})", "missing field `tokens`"},
        {R"({"tokens":{}})", "missing field `user`"},
        {"[]", "invalid length 0, expected struct LoginResponse with 2 elements"},
        {"[{}]", "invalid length 1, expected struct LoginResponse with 2 elements"},
        {R"({"tokens":null,"user":{}})", "invalid type: null, expected struct Tokens"},
    });
    expect_failures<DashboardResponse>({
        {"{}", "missing field `dashboard`"},
        {"[]", "invalid length 0, expected struct DashboardResponse with 1 element"},
        {R"({"dashboard":null})", "invalid type: null, expected struct DashboardData"},
    });
    expect_reads(R"([{"access_token":"a"},{"email":"e"}])",
                 LoginResponse{.tokens = {.access_token = "a"}, .user = {.email = "e"}});
}

TEST(RecordReading, EachKindTakesOnlyItsOwnJson) {
    expect_failures<Probe>({
        {R"({"i32":"12"})", "invalid type: string \"12\", expected i32"},
        {R"({"i32":1.5})", "invalid type: floating point `1.5`, expected i32"},
        {R"({"i32":1.0})", "invalid type: floating point `1.0`, expected i32"},
        {R"({"i32":1e2})", "invalid type: floating point `100.0`, expected i32"},
        {R"({"i32":true})", "invalid type: boolean `true`, expected i32"},
        {R"({"i64":"3600"})", "invalid type: string \"3600\", expected i64"},
        {R"({"flag":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"flag":"true"})", "invalid type: string \"true\", expected a boolean"},
        {R"({"flag":"a\u0001\"b\\"})", "invalid type: string \"a\\u0001\\\"b\\\\\", expected a boolean"},
        {R"({"text":5})", "invalid type: integer `5`, expected a string"},
        {R"({"text":null})", "invalid type: null, expected a string"},
        {R"({"text":[]})", "invalid type: sequence, expected a string"},
        {R"({"text":{}})", "invalid type: map, expected a string"},
        {R"({"f64":"0.5"})", "invalid type: string \"0.5\", expected f64"},
        {R"({"f32":null})", "invalid type: null, expected f32"},
        {R"({"maybe":7})", "invalid type: integer `7`, expected a string"},
        {R"({"list":null})", "invalid type: null, expected a sequence"},
        {R"({"list":{}})", "invalid type: map, expected a sequence"},
        {R"({"list":["a",1]})", "invalid type: integer `1`, expected a string"},
        {R"({"inner":null})", "invalid type: null, expected struct Inner"},
        {R"({"inner":"e"})", "invalid type: string \"e\", expected struct Inner"},
        {R"({"inner":{"email":false}})", "invalid type: boolean `false`, expected a string"},
        {"null", "invalid type: null, expected struct Probe"},
        {"12", "invalid type: integer `12`, expected struct Probe"},
        // -0 is a floating-point number in reply text.
        {R"({"i32":-0})", "invalid type: floating point `-0.0`, expected i32", Forms::text_only},
        {R"({"i32":-0.0})", "invalid type: floating point `-0.0`, expected i32"},
    });
}

TEST(RecordReading, IntegersStayWithinTheirRange) {
    expect_reads(R"({"i32":2147483647})", Probe{.i32 = 2147483647});
    expect_reads(R"({"i32":-2147483648})", Probe{.i32 = std::numeric_limits<std::int32_t>::min()});
    expect_reads(R"({"i64":9223372036854775807})",
                 Probe{.i64 = std::numeric_limits<std::int64_t>::max()});
    expect_reads(R"({"i64":-9223372036854775808})",
                 Probe{.i64 = std::numeric_limits<std::int64_t>::min()});
    expect_failures<Probe>({
        {R"({"i32":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"i32":-2147483649})", "invalid value: integer `-2147483649`, expected i32"},
        {R"({"i32":3000000000})", "invalid value: integer `3000000000`, expected i32"},
        {R"({"i64":9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        // Beyond 64 bits a whole number is a floating-point number.
        {R"({"i64":-9223372036854775809})",
         "invalid type: floating point `-9223372036854775808.0`, expected i64"},
        {R"({"i64":18446744073709551616})",
         "invalid type: floating point `18446744073709551616.0`, expected i64"},
    });
}

TEST(RecordReading, FloatFieldsTakeAnyNumber) {
    expect_reads(R"({"f32":3,"f64":3})", Probe{.f32 = 3.0f, .f64 = 3.0});
    expect_reads(R"({"f32":0.1,"f64":-2.5e-3})", Probe{.f32 = 0.1f, .f64 = -2.5e-3});
    expect_reads(R"({"f64":1e-400})", Probe{}, Forms::text_only);
    const auto big = read_json_text<Probe>(R"({"f32":1e39})");
    ASSERT_TRUE(big.ok());
    EXPECT_EQ(big->f32, std::numeric_limits<float>::infinity());
    expect_fails<Probe>(R"({"f64":1e400})", "number out of range", Forms::text_only);
    expect_fails<Probe>(R"({"zz":1,"i32":1e400})", "number out of range", Forms::text_only);
}

TEST(RecordReading, ADeclaredKeyGivenTwiceFails) {
    expect_failures<Probe>({
        {R"({"text":"a","text":"b"})", "duplicate field `text`", Forms::text_only},
        {R"({"maybe":null,"maybe":null})", "duplicate field `maybe`", Forms::text_only},
        {R"({"inner":{"email":"a","email":"b"}})", "duplicate field `email`", Forms::text_only},
    });
    expect_fails<LoginResponse>(R"({"tokens":{},"user":{},"tokens":{}})", "duplicate field `tokens`",
                                Forms::text_only);
    expect_reads(R"({"zz":1,"zz":[2],"text":"a"})", Probe{.text = "a"}, Forms::text_only);
}

TEST(RecordReading, UndeclaredKeysAreSkippedWhateverTheirValue) {
    expect_reads(R"({"zz":{"a":[1,{"b":null}],"c":"\u00e9\"}"},"text":"x","yy":-1.5e3})",
                 Probe{.text = "x"});
    expect_reads(R"({"inner":{"zz":[[[]]],"email":"e","Email":"E"},"Text":"T"})",
                 Probe{.inner = {"e"}});
    // Keys are decoded before matching, and matched byte for byte.
    expect_reads(R"({"t\u0065xt":"x","text ":"y","tex":"z"})", Probe{.text = "x"});
    // No depth limit and no value built for what is skipped.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    expect_reads(R"({"zz":)" + deep + R"(,"flag":true})", Probe{.flag = true}, Forms::text_only);
    // Skipped values are still JSON.
    expect_failures<Probe>({
        {R"({"zz":tru})", "expected ident", Forms::text_only},
        {R"({"zz":x})", "expected value", Forms::text_only},
        {R"({"zz":[1,]})", "trailing comma", Forms::text_only},
        {R"({"zz":{"a" 1}})", "expected `:`", Forms::text_only},
        {R"({"zz":{1:2}})", "key must be a string", Forms::text_only},
        {R"({"zz":"\q"})", "invalid escape", Forms::text_only},
        {R"({"zz":01})", "invalid number", Forms::text_only},
        {R"({"zz":+1})", "invalid number", Forms::text_only},
        {R"({"zz":[0x1]})", "invalid number", Forms::text_only},
        {R"({"zz":[1 2]})", "expected `,` or `]`", Forms::text_only},
    });
}

TEST(RecordReading, NestingIsLimitedTo127Levels) {
    // The record is level 1; each array inside the any-value field one more.
    auto nested = [](int arrays) {
        return R"({"any":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
    };
    const ReadResult<Probe> deepest = read_json_text<Probe>(nested(126));
    ASSERT_TRUE(deepest.ok()) << deepest.error().message;
    expect_fails<Probe>(nested(127), "recursion limit exceeded", Forms::text_only);
    // A parsed value has no depth budget.
    EXPECT_TRUE(read_json_value<Probe>(nlohmann::json::parse(nested(200))).ok());
    // Nested records and lists count too: objects at odd levels, their lists at even ones.
    auto tree = [](int objects, bool innermost_list) {
        std::string s;
        for (int i = 1; i < objects; ++i) s += R"({"kids":[)";
        s += innermost_list ? R"({"kids":[]})" : "{}";
        for (int i = 1; i < objects; ++i) s += "]}";
        return s;
    };
    EXPECT_TRUE(read_json_text<Tree>(tree(64, false)).ok());
    expect_fails<Tree>(tree(64, true), "recursion limit exceeded", Forms::text_only);
}

TEST(RecordReading, OnlyWhiteSpaceMayFollowTheTopValue) {
    expect_reads("{} \r\n\t ", Probe{}, Forms::text_only);
    expect_failures<Probe>({
        {"{} x", "trailing characters", Forms::text_only},
        {"{}{}", "trailing characters", Forms::text_only},
        {"[]]", "trailing characters", Forms::text_only},
        {"{}\f", "trailing characters", Forms::text_only},
    });
}

TEST(RecordReading, BrokenJsonFailsWithTheReadersWording) {
    expect_failures<Probe>({
        {"", "EOF while parsing a value", Forms::text_only},
        {" \n ", "EOF while parsing a value", Forms::text_only},
        {"{", "EOF while parsing an object", Forms::text_only},
        {R"({"text")", "EOF while parsing an object", Forms::text_only},
        {R"({"text":)", "EOF while parsing a value", Forms::text_only},
        {R"({"text":"a",)", "EOF while parsing a value", Forms::text_only},
        {R"({"text":"a")", "EOF while parsing an object", Forms::text_only},
        {"[", "EOF while parsing a list", Forms::text_only},
        {R"(["a")", "EOF while parsing a list", Forms::text_only},
        {R"({"text":"ab)", "EOF while parsing a string", Forms::text_only},
        {R"({"text":"a",})", "trailing comma", Forms::text_only},
        {R"(["a",])", "trailing comma", Forms::text_only},
        {R"({,})", "key must be a string", Forms::text_only},
        {R"({1:2})", "key must be a string", Forms::text_only},
        {R"({"text" "a"})", "expected `:`", Forms::text_only},
        {R"({"text":"a" "flag":true})", "expected `,` or `}`", Forms::text_only},
        {R"(["a" true])", "expected `,` or `]`", Forms::text_only},
        {R"({"i32":01})", "invalid number", Forms::text_only},
        {R"({"i32":-})", "invalid number", Forms::text_only},
        // Numbers are JSON's: no sign before a positive one, no hexadecimal,
        // nothing glued after the digits.
        {R"({"i32":+1})", "invalid number", Forms::text_only},
        {R"({"text":+1})", "invalid number", Forms::text_only},
        {R"({"i32":0x1F})", "invalid number", Forms::text_only},
        {R"({"f64":1.5e3f})", "invalid number", Forms::text_only},
        {R"({"any":[12px]})", "invalid number", Forms::text_only},
        {R"({"f64":1.})", "invalid number", Forms::text_only},
        {R"({"f64":1e})", "invalid number", Forms::text_only},
        {R"({"f64":.5})", "expected value", Forms::text_only},
        {R"({"flag":tru})", "expected ident", Forms::text_only},
        {"nul", "EOF while parsing a value", Forms::text_only},
        {"nulx", "expected ident", Forms::text_only},
        {"'a'", "expected value", Forms::text_only},
    });
    // An array with more elements than the record has fields.
    const std::string eleven = R"(["",false,0,0,0,0,null,[],null,{},"extra"])";
    expect_fails<Probe>(eleven, "trailing characters", Forms::text_only);
    EXPECT_EQ(read_json_value<Probe>(nlohmann::json::parse(eleven)).error().message,
              "invalid length 11, expected fewer elements in array");
}

TEST(RecordReading, StringsDecodeJsonEscapesAndMustBeUtf8) {
    expect_reads(R"({"text":"\"\\\/\b\f\n\r\t\u00e9\u20ac\ud83d\ude00"})",
                 Probe{.text = "\"\\/\b\f\n\r\t\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"});
    expect_reads("{\"text\":\"\x7f \xe6\x97\xa5\"}", Probe{.text = "\x7f \xe6\x97\xa5"});
    expect_failures<Probe>({
        {R"({"text":"\ud83d"})", "unexpected end of hex escape", Forms::text_only},
        {R"({"text":"\ud83dx"})", "unexpected end of hex escape", Forms::text_only},
        {R"({"text":"\ude00"})", "lone leading surrogate in hex escape", Forms::text_only},
        {R"({"text":"\ud83d\u0041"})", "lone leading surrogate in hex escape", Forms::text_only},
        {R"({"text":"\x"})", "invalid escape", Forms::text_only},
        {R"({"text":"\u12G4"})", "invalid escape", Forms::text_only},
        {R"({"text":"\u12)", "EOF while parsing a string", Forms::text_only},
        {"{\"text\":\"a\nb\"}", "control character (\\u0000-\\u001F) found while parsing a string",
         Forms::text_only},
        {"{\"zz\":\"\t\"}", "control character (\\u0000-\\u001F) found while parsing a string",
         Forms::text_only},
        {"{\"text\":\"\xff\"}", "invalid unicode code point", Forms::text_only},
        {"{\"text\":\"\xc3\"}", "invalid unicode code point", Forms::text_only},
        {"{\"text\":\"\xed\xa0\x80\"}", "invalid unicode code point", Forms::text_only},
        {"{\"text\":\"\xc0\xaf\"}", "invalid unicode code point", Forms::text_only},
        {"{\"text\":\"\xf4\x90\x80\x80\"}", "invalid unicode code point", Forms::text_only},
    });
}

TEST(RecordReading, AnyValueFieldsKeepWhatWasSent) {
    const auto read = read_json_text<Probe>(R"({"any":[7,-7,7.0,18446744073709551615,"7"]})");
    ASSERT_TRUE(read.ok());
    const nlohmann::json& any = read->any;
    EXPECT_TRUE(any[0].is_number_unsigned());
    EXPECT_TRUE(any[1].is_number_integer());
    EXPECT_TRUE(any[2].is_number_float());
    EXPECT_EQ(any[3].get_ref<const std::uint64_t&>(), 18446744073709551615ull);
    EXPECT_TRUE(any[4].is_string());
}

TEST(RecordReading, TextFailuresEndWithTheirLineAndColumn) {
    struct Case {
        std::string json;
        std::string message;
    };
    const Case cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {R"({"text":5})", "invalid type: integer `5`, expected a string at line 1 column 9"},
        {"{\n  \"flag\": 1\n}", "invalid type: integer `1`, expected a boolean at line 2 column 11"},
        {"{}\n x", "trailing characters at line 2 column 2"},
        {R"({"text":"a","text":"b"})", "duplicate field `text` at line 1 column 18"},
        {"{\"text\":\"\xc3\xa9\xc3\xa9\",\n\n\"i32\":\"x\"}",
         "invalid type: string \"x\", expected i32 at line 3 column 9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_json_text<Probe>(c.json).error().message, c.message);
        for (std::size_t size : {1, 2, 3, 7})
            EXPECT_EQ(read_json_stream<Probe>(chunked(c.json, size)).error().message, c.message);
    }
    EXPECT_EQ(read_json_text<LoginResponse>("{}").error().message,
              "missing field `tokens` at line 1 column 2");
}

TEST(RecordReading, AStreamFailureEndsTheReadWithItsOwnText) {
    bool first = true;
    auto source = [&]() -> JsonChunk {
        if (!first) return {{}, "Operation timed out"};
        first = false;
        return {R"({"text":"ab)", {}};
    };
    const ReadResult<Probe> read = read_json_stream<Probe>(source);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "Operation timed out at line 1 column 11");
    EXPECT_TRUE(read.error().stream_failure);
    EXPECT_FALSE(read_json_text<Probe>(R"({"text":"ab)").error().stream_failure);
}

TEST(RecordReading, ATextReaderStandsJustAfterTheRecord) {
    JsonReader reader(R"( {"email":"a"} , ["b"] )");
    const ReadResult<Inner> first = read_json<Inner>(reader);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first->email, "a");
    ASSERT_EQ(reader.peek(), ',');
    reader.bump();
    const ReadResult<Inner> second = read_json<Inner>(reader);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->email, "b");
    EXPECT_TRUE(reader.expect_end());
}

TEST(RecordReading, KeyMatcherGivesDeclaredIndexesOrTheIgnoreIndex) {
    EXPECT_EQ(match_field<Probe>("text"), 0u);
    EXPECT_EQ(match_field<Probe>("inner"), 9u);
    for (std::string_view other : {"", "Text", "text ", "tex", "texts", "inne"})
        EXPECT_EQ(match_field<Probe>(other), 10u) << other;
    static_assert(match_field<Probe>("f64") == 5);
}

}  // namespace
}  // namespace pm
