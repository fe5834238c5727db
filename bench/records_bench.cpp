// Speed of the strict record reader on a 5 MB reply of sites and visit rows,
// beside a plain nlohmann::json::parse of the same bytes, and the number of
// allocations made while a reader skips the whole reply.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "api/records_sites.h"
#include "api/records_visit_point.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pm {

// A visit row of the statistics, declared only for the full read.
struct BenchVisitRow {
    std::int64_t row = 0;
    std::string date, ip, ville, cp, region, pays, device, url;
};
struct BenchAnalytics {
    std::vector<VisitPoint> series;
    std::vector<BenchVisitRow> rows;
};
// The reply as a site list reader sees it: the statistics are undeclared.
struct BenchSites {
    std::vector<SiteItem> sites;
    std::int32_t count = 0;
};
struct BenchFull {
    std::vector<SiteItem> sites;
    std::int32_t count = 0;
    BenchAnalytics analytics;
};
// Nothing declared but the count: the reader skips everything else.
struct BenchCount {
    std::int32_t count = 0;
};

template <>
struct RecordDecl<BenchVisitRow> {
    static constexpr std::string_view name = "BenchVisitRow";
    static constexpr std::tuple fields{
        Field{"row", &BenchVisitRow::row},       Field{"date", &BenchVisitRow::date},
        Field{"ip", &BenchVisitRow::ip},         Field{"ville", &BenchVisitRow::ville},
        Field{"cp", &BenchVisitRow::cp},         Field{"region", &BenchVisitRow::region},
        Field{"pays", &BenchVisitRow::pays},     Field{"device", &BenchVisitRow::device},
        Field{"url", &BenchVisitRow::url},
    };
};
template <>
struct RecordDecl<BenchAnalytics> {
    static constexpr std::string_view name = "BenchAnalytics";
    static constexpr std::tuple fields{Field{"series", &BenchAnalytics::series},
                                       Field{"rows", &BenchAnalytics::rows}};
};
template <>
struct RecordDecl<BenchSites> {
    static constexpr std::string_view name = "BenchSites";
    static constexpr std::tuple fields{Field{"sites", &BenchSites::sites},
                                       Field{"count", &BenchSites::count}};
};
template <>
struct RecordDecl<BenchFull> {
    static constexpr std::string_view name = "BenchFull";
    static constexpr std::tuple fields{Field{"sites", &BenchFull::sites},
                                       Field{"count", &BenchFull::count},
                                       Field{"analytics", &BenchFull::analytics}};
};
template <>
struct RecordDecl<BenchCount> {
    static constexpr std::string_view name = "BenchCount";
    static constexpr std::tuple fields{Field{"count", &BenchCount::count}};
};

namespace {

constexpr std::size_t kTargetBytes = 5 * 1024 * 1024;

std::string site_json(int i) {
    const std::string n = std::to_string(i);
    return R"({"id":)" + n + R"(,"url":"https://boulangerie-)" + n + R"(.fr/","updated_at":"2025-03-12T09:30:00Z",)"
           R"("title":"Boulangerie n\u00b0)" + n + R"(","description":"Pains au levain, \"viennoiseries\" et g\u00e2teaux",)"
           R"("updated_label":"12/03/2025","created_label":"01/02/2024","updated_ago":"il y a 3 jours",)"
           R"("status_label":"Automatique","status":"auto","maj_auto":true,"maj_auto_active":false,)"
           R"("screenshot_url":"https://img.example/)" + n + R"(.png","domain":"boulangerie-)" + n + R"(.fr",)"
           R"("is_new":false,"can_delete":true,"keywords_count":)" + std::to_string(i % 30) +
           R"(,"engines":["google","bing","chatgpt"],"nbr_maj":)" + std::to_string(i % 7) +
           R"(,"keywords_csv":"pain, levain, brioche","extra":{"score":0.75,"tags":["a","b"]}})";
}

std::string row_json(int i) {
    const std::string n = std::to_string(i);
    return R"({"row":)" + n + R"(,"date":"12/03/2025 14:05:33","ip":"192.0.2.)" + std::to_string(i % 250) +
           R"(","ville":"Montr\u00e9al","cp":"75006","region":"\u00cele-de-France","pays":"France",)"
           R"("device":"2","url":"/produits/pain-)" + n + R"(.html","ref":{"src":"google","q":null}})";
}

std::string make_reply() {
    std::string sites = R"({"sites":[)";
    std::string rows = R"(],"count":0,"analytics":{"series":[)";
    for (int d = 0; d < 30; ++d) {
        if (d) rows += ',';
        rows += R"({"date":"2025-03-)" + std::to_string(d + 1) + R"(","label":"jour","short":"j","count":)" +
                std::to_string(d * 3) + "}";
    }
    rows += R"(],"rows":[)";
    int s = 0, r = 0;
    while (sites.size() + rows.size() < kTargetBytes) {
        if (s <= r / 4) {
            if (s) sites += ',';
            sites += site_json(s++);
        } else {
            if (r) rows += ',';
            rows += row_json(r++);
        }
    }
    return sites + rows + "]}}";
}

template <class F>
double best_ms(F&& f) {
    double best = 1e30;
    for (int run = 0; run < 7; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

JsonSource chunks_of(const std::string& text, std::size_t size) {
    auto pos = std::make_shared<std::size_t>(0);
    return [&text, size, pos]() -> JsonChunk {
        if (*pos >= text.size()) return {};
        const std::string_view chunk = std::string_view(text).substr(*pos, size);
        *pos += chunk.size();
        return {chunk, {}};
    };
}

}  // namespace
}  // namespace pm

int main() {
    using namespace pm;
    const std::string reply = make_reply();
    std::size_t sites = 0, rows = 0;
    bool ok = true;

    const double plain = best_ms([&] { ok &= nlohmann::json::parse(reply).is_object(); });
    const double strict_sites = best_ms([&] {
        const auto r = read_json_text<BenchSites>(reply);
        ok &= r.ok();
        if (r) sites = r->sites.size();
    });
    const double strict_full = best_ms([&] {
        const auto r = read_json_text<BenchFull>(reply);
        ok &= r.ok();
        if (r) rows = r->analytics.rows.size();
    });
    const double streamed = best_ms([&] { ok &= read_json_stream<BenchFull>(chunks_of(reply, 16384)).ok(); });

    const long before = g_allocations.load();
    const bool skipped = read_json_text<BenchCount>(reply).ok();
    const long skip_allocations = g_allocations.load() - before;

    std::printf("reply: %.2f MB, %zu sites, %zu visit rows\n", reply.size() / 1048576.0, sites, rows);
    std::printf("nlohmann::json::parse (DOM)          %8.2f ms\n", plain);
    std::printf("strict read, sites (rest skipped)    %8.2f ms  %.2fx\n", strict_sites, strict_sites / plain);
    std::printf("strict read, every record            %8.2f ms  %.2fx\n", strict_full, strict_full / plain);
    std::printf("strict read, every record, 16 KB chunks %5.2f ms  %.2fx\n", streamed, streamed / plain);
    std::printf("allocations while skipping the whole reply: %ld\n", skip_allocations);
    std::printf("ratio strict/plain (every record): %.2f, target at most 1.20: %s\n", strict_full / plain,
                strict_full / plain <= 1.2 ? "met" : "NOT MET");
    if (!ok || !skipped) {
        std::printf("a read failed\n");
        return 1;
    }
    return 0;
}
