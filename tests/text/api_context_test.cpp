#include <gtest/gtest.h>

#include <string>

#include "api/context.h"
#include "text/brand.h"
#include "l10n_support.h"
#include "app/logger.h"
#include "log_watch.h"

namespace pm {
namespace {

using test::BrandPlaces;
using test::ScopedEnv;

TEST(ApiClient, AgentSettingsAndBase) {
    ApiContext ctx = new_api_client("https://api.example/v1///");
    EXPECT_EQ(ctx.base_url, "https://api.example/v1");
    EXPECT_EQ(ctx.user_agent, "PivomarkRerezez/14.0.6 (+linux; CLIENT)");
    EXPECT_FALSE(ctx.demo);
    ASSERT_TRUE(ctx.agent);
    EXPECT_EQ(ctx.agent->user_agent, ctx.user_agent);
    EXPECT_EQ(ctx.agent->connect_timeout.count(), 10);
    EXPECT_EQ(ctx.agent->overall_timeout.count(), 100);
    EXPECT_TRUE(ctx.agent->verify_tls);
    EXPECT_TRUE(ctx.agent->accept_gzip);
    EXPECT_EQ(new_api_client("").base_url, "");
    EXPECT_EQ(new_api_client("///").base_url, "");

    ApiContext copy = ctx;
    EXPECT_EQ(copy.agent, ctx.agent);  // copies share one agent
}

TEST(ApiClient, OnlyHttpsOrLoopbackHttp) {
    struct Case {
        std::string base;
        bool allowed;
    };
    const Case cases[] = {
        {"https://api.example/v1", true},
        {"HTTPS://api.example", true},
        {"http://127.0.0.1:8080/api/v1", true},
        {"http://localhost/api", true},
        {"http://LOCALHOST:9", true},
        {"http://[::1]:4000", true},
        {"http://[::1]", true},
        {"http://api.example/v1", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://localhost.evil.example", false},
        {"http://localhost@evil.example/", false},
        {"http://localhost:80x", false},
        {"http://[::1]x", false},
        {"ftp://127.0.0.1/", false},
        {"https://", false},
        {"https:///path", false},
        {"https://api.example/a b", false},
        {"api.example", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_allowed_api_base(c.base), c.allowed) << c.base;
}

TEST(ApiClient, PercentEncodingKeepsOnlyLettersDigitsAndFourMarks) {
    const struct {
        std::string text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b/c", "a%20b%2Fc"},
        {"l\xC3\xA9" "a+x@b.fr", "l%C3%A9a%2Bx%40b.fr"},
        {"%&=?#[]", "%25%26%3D%3F%23%5B%5D"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(percent_encode(c.text), c.encoded) << c.encoded;
}

TEST(ApiClient, StartupBaseRefusesClearTextToOtherHosts) {
    BrandPlaces places;
    start_logging();  // into the private configuration folder
    const test::LogWatch watch;
    auto log = [&] {
        std::string all;
        for (const std::string& line : watch.lines()) all += line + "\n";
        return all;
    };
    {
        ScopedEnv env("PM_API_BASE", "http://127.0.0.1:5000/api/v1/");
        EXPECT_EQ(startup_api_base(), "http://127.0.0.1:5000/api/v1/");  // used as it stands
    }
    {
        ScopedEnv env("PM_API_BASE", std::nullopt);
        EXPECT_EQ(startup_api_base(), BUILTIN_API_BASE);
        places.in_config_folder(R"({"fr": {"api": "https://api.other.example/v2/"}})");
        EXPECT_EQ(startup_api_base(), "https://api.other.example/v2");
        places.in_config_folder(R"({"fr": {"api": "/"}})");
        EXPECT_EQ(startup_api_base(), BUILTIN_API_BASE);
        EXPECT_EQ(log().find("WARN"), std::string::npos);
        places.in_config_folder(R"({"fr": {"api": "http://api.other.example"}})");
        EXPECT_EQ(startup_api_base(), BUILTIN_API_BASE);
        EXPECT_NE(log().find("WARN adresse de l'API de brand.json refusée"), std::string::npos);
    }
    places.in_config_folder("{}");
    for (const char* refused : {"http://api.example/v1", ""}) {
        ScopedEnv env("PM_API_BASE", refused);
        EXPECT_EQ(startup_api_base(), BUILTIN_API_BASE) << refused;
    }
    EXPECT_NE(log().find("WARN PM_API_BASE refusée"), std::string::npos);
    EXPECT_EQ(log().find("api.example"), std::string::npos);  // the refused address is not written out
    {
        ScopedEnv env("PM_API_BASE", "https://ok.example/\xC3");
        EXPECT_EQ(startup_api_base(), BUILTIN_API_BASE);  // not UTF-8: as if unset
    }
}

}  // namespace
}  // namespace pm
