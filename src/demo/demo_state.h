// The discovery mode's demo account: one in-memory state for the whole
// process (sites added, updated or removed, the simulated job, the support
// conversation, billing fields, credit counters), with the clock and the
// waits the answerer uses. Nothing of it is ever read from or written to disk.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/sitemap_crawl_feed.h"
#include "text/format.h"

namespace pm {

// One step of a simulated job.
struct DemoStep {
    std::string engine;  // display name ("Google", "Sitemap"); empty for the job's general steps
    std::string target;  // keyword, URL or page; empty for general steps
    std::string label;   // "PING" marks a ping step, "SITEMAP" a crawl step
    bool operator==(const DemoStep&) const = default;
};

// The single running job of the demo account.
struct DemoJob {
    std::string kind;     // "new", "update", "ping", "sitemap"
    std::string subject;  // shown as the job's address
    std::vector<DemoStep> steps;
    std::size_t position = 0;  // steps taken, up to steps.size()
    bool paused = false;
};

// A site the user added while the discovery mode ran.
struct AddedDemoSite {
    std::int32_t id = 0;
    std::string url, title, description;
    std::string keywords;  // the keywords text as stored
    std::vector<std::string> engines;
};

// One message of the support conversation.
struct SupportMessage {
    std::string text;  // plain text, or HTML for the support's messages
    std::string date;  // display text
    bool from_support = false;
    // A user's line of the sample conversation: its text in a language
    // (fr, de, ...); `text` is its French one. None for the other messages.
    std::string (*sample_text)(std::string_view lang) = nullptr;
};

// The time and the waits of the answerer; tests give a fixed clock and a
// sleeper that only records.
struct DemoClock {
    std::function<Instant()> now;                         // seconds since 1970, UTC
    std::function<void(std::chrono::nanoseconds)> sleep;  // a monotonic wait
};

// The system clock and std::this_thread::sleep_for.
DemoClock system_demo_clock();

struct DemoState {
    explicit DemoState(DemoClock clock = system_demo_clock(), SitemapCrawlFeed& crawl_feed = sitemap_crawl_feed())
        : clock(std::move(clock)), crawl_feed(crawl_feed) {}
    DemoState(const DemoState&) = delete;
    DemoState& operator=(const DemoState&) = delete;

    const DemoClock clock;
    // Where the simulated sitemap crawl writes its lines (its own lock).
    SitemapCrawlFeed& crawl_feed;
    // Held from routing until a reply is built: demo calls are answered one
    // after the other.
    std::mutex lock;
    // The law-firm sample story of the demo scenes: goes from false to true
    // at most once; read without the lock.
    std::atomic<bool> lesgard_scenario{false};

    // Everything below is read and written under `lock`.
    std::vector<std::int32_t> removed_site_ids;
    std::vector<AddedDemoSite> added_sites;
    // The id of the next added site: only goes up, so an id is never given
    // twice even after a removal.
    std::int32_t next_added_site_id = 900;
    std::vector<std::int32_t> updated_site_ids;
    std::vector<SupportMessage> support_messages;  // seeded on first use
    std::vector<std::pair<std::int32_t, std::string>> sitemap_labels;
    std::vector<std::string> cancelled_majauto_urls;
    std::optional<DemoJob> job;
    // The crawl lines a sitemap run's tool steps have reported so far.
    std::size_t crawl_lines_reported = 0;
    std::optional<nlohmann::json> billing_override;
    std::int32_t site_credits = 3;
    std::int32_t ping_credits = 4850;
    std::int32_t sitemap_credits = 97;
    std::int32_t chat_counter = 100;  // the last assistant message id
};

// The process's demo account: created on first use, never reset and never
// destroyed, so it survives sign-out and a second entry into the discovery
// mode, and a late worker never meets a dead object.
DemoState& process_demo_state();

}  // namespace pm
