// A fresh demo account for each test: a fixed clock (Sunday 15 November
// 2026, 10:00 UTC), a sleeper that only records the waits, so the answerer
// runs at full speed, and a sitemap crawl feed of its own. Replies are read
// back with the program's own record readers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/records_schema.h"
#include "demo/demo_router.h"
#include "demo/demo_state.h"

namespace pm::test {

inline constexpr Instant DEMO_NOW = 1794736800;  // 2026-11-15 10:00:00 UTC

// A reply's value read as T by the program's own reader; a failed test and
// an empty T otherwise.
template <class T>
T read_record(const nlohmann::json& value) {
    ReadResult<T> record = read_json_value<T>(value);
    if (!record) {
        ADD_FAILURE() << record.error().message;
        return T{};
    }
    return std::move(record).value();
}

class DemoFixture : public ::testing::Test {
protected:
    Instant now = DEMO_NOW;
    std::vector<std::chrono::nanoseconds> waits;
    SitemapCrawlFeed crawl_feed;
    DemoState state{DemoClock{[this] { return now; }, [this](std::chrono::nanoseconds d) { waits.push_back(d); }},
                    crawl_feed};

    DemoAnswer ask(std::string_view method, std::string_view path, const nlohmann::json& body = nullptr) {
        return demo_respond(state, method, path, body);
    }

    // The JSON of a successful reply; a failed test otherwise.
    nlohmann::json ok(std::string_view method, std::string_view path, const nlohmann::json& body = nullptr) {
        DemoAnswer answer = ask(method, path, body);
        if (auto* value = std::get_if<nlohmann::json>(&answer)) return *value;
        ADD_FAILURE() << method << " " << path << " failed: " << describe_api_error(std::get<ApiError>(answer));
        return nullptr;
    }

    // The HTTP refusal of a request; a failed test otherwise.
    ApiHttpError refused(std::string_view method, std::string_view path, const nlohmann::json& body = nullptr) {
        DemoAnswer answer = ask(method, path, body);
        if (auto* error = std::get_if<ApiError>(&answer))
            if (auto* http = std::get_if<ApiHttpError>(error)) return *http;
        ADD_FAILURE() << method << " " << path << " was not refused with an HTTP error";
        return {};
    }

    // A successful reply, or the value under `key` of it, read as T.
    template <class T>
    T read(std::string_view method, std::string_view path, std::string_view key = {},
           const nlohmann::json& body = nullptr) {
        const nlohmann::json reply = ok(method, path, body);
        SCOPED_TRACE(std::string(path));
        return read_record<T>(key.empty() ? reply : reply.at(std::string(key)));
    }
};

}  // namespace pm::test
