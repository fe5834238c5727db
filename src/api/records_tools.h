// The ping and sitemap tools: one step of a run (GET /tools/step) with its
// log lines, and the sitemap generator's sites (GET /tools/sitemap).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/records_process.h"
#include "api/records_schema.h"

namespace pm {

// One log line of a ping or sitemap run. `id` and `percent` are held as the
// service sent them; tool_log_line_id and tool_log_line_percent give their meaning.
struct ToolLogDto {
    nlohmann::json id;
    std::string text;  // may hold HTML markup
    std::string time;  // display text
    nlohmann::json percent;
    bool operator==(const ToolLogDto&) const = default;
};

// One site offered by the sitemap generator.
struct SitemapSiteDto {
    std::int32_t id = 0;
    std::string url;
    std::string title;
    std::string thumb;
    std::string last_sitemap;  // display text, empty when the site has none
    bool operator==(const SitemapSiteDto&) const = default;
};

// The reply of GET /tools/sitemap.
struct SitemapInfo {
    std::int32_t credits = 0;
    std::int32_t credits_total = 0;
    std::int32_t crawl_limit = 0;
    std::vector<SitemapSiteDto> sites;
    bool operator==(const SitemapInfo&) const = default;
};

// One step of a ping or sitemap run.
struct ToolStep {
    bool web_only = false;
    std::optional<bool> active;
    std::string error;
    std::string message;
    double progress = 0.0;
    std::int32_t step = 0;
    std::int32_t total_steps = 0;
    std::string current_action_text;
    std::vector<ToolLogDto> logs;
    bool finished = false;
    std::string active_moteur;
    bool paused = false;
    std::int32_t sitemap_found = 0;
    std::int32_t sitemap_queue = 0;
    std::string sitemap_download_b64;
    std::vector<std::string> new_urls_found;
    bool operator==(const ToolStep&) const = default;
};

template <>
struct RecordDecl<ToolLogDto> {
    static constexpr std::string_view name = "ToolLogDto";
    static constexpr std::tuple fields{
        Field{"id", &ToolLogDto::id},
        Field{"text", &ToolLogDto::text},
        Field{"time", &ToolLogDto::time},
        Field{"percent", &ToolLogDto::percent},
    };
};

template <>
struct RecordDecl<SitemapSiteDto> {
    static constexpr std::string_view name = "SitemapSiteDto";
    static constexpr std::tuple fields{
        Field{"id", &SitemapSiteDto::id},
        Field{"url", &SitemapSiteDto::url},
        Field{"title", &SitemapSiteDto::title},
        Field{"thumb", &SitemapSiteDto::thumb},
        Field{"last_sitemap", &SitemapSiteDto::last_sitemap},
    };
};

template <>
struct RecordDecl<SitemapInfo> {
    static constexpr std::string_view name = "SitemapInfo";
    static constexpr std::tuple fields{
        Field{"credits", &SitemapInfo::credits},
        Field{"credits_total", &SitemapInfo::credits_total},
        Field{"crawl_limit", &SitemapInfo::crawl_limit},
        Field{"sites", &SitemapInfo::sites},
    };
};

template <>
struct RecordDecl<ToolStep> {
    static constexpr std::string_view name = "ToolStep";
    static constexpr std::tuple fields{
        Field{"web_only", &ToolStep::web_only},
        Field{"active", &ToolStep::active},
        Field{"error", &ToolStep::error},
        Field{"message", &ToolStep::message},
        Field{"progress", &ToolStep::progress},
        Field{"step", &ToolStep::step},
        Field{"total_steps", &ToolStep::total_steps},
        Field{"current_action_text", &ToolStep::current_action_text},
        Field{"logs", &ToolStep::logs},
        Field{"finished", &ToolStep::finished},
        Field{"active_moteur", &ToolStep::active_moteur},
        Field{"paused", &ToolStep::paused},
        Field{"sitemap_found", &ToolStep::sitemap_found},
        Field{"sitemap_queue", &ToolStep::sitemap_queue},
        Field{"sitemap_download_b64", &ToolStep::sitemap_download_b64},
        Field{"new_urls_found", &ToolStep::new_urls_found},
    };
};

PM_LIST_READERS(ToolLogDto, tool_log_dto);
PM_LIST_READERS(SitemapSiteDto, sitemap_site_dto);
PM_FIELD_MATCHER(SitemapSiteDto, sitemap_site_dto)
PM_FIELD_MATCHER(SitemapInfo, sitemap_info)
PM_FIELD_MATCHER(ToolStep, tool_step)

// The number of the process log line made from a tool log line's `id`: a
// JSON integer, or a text that is wholly a decimal integer ("+17", "-3"),
// within the signed 64-bit range; 0 for anything else.
std::int64_t tool_log_line_id(const nlohmann::json& id);

// Its percentage from `percent`: a number, or a text holding a decimal
// number, rounded half away from zero and clamped to 32 bits (NaN gives 0);
// -1, meaning none, for anything else.
std::int32_t tool_log_line_percent(const nlohmann::json& percent);

// The process log lines of a tool step's lines, in order: the text without
// its markup, the time as sent, the number and the percentage as the two
// readers above give them, no engine and no keyword.
std::vector<LogDto> tool_log_lines(const std::vector<ToolLogDto>& lines);

}  // namespace pm
