// Requests per second through the whole request pipeline (headers, libcurl
// with the shared connection pool, streaming record reader) against the
// stand-in service on this computer: 1,000 small requests one after the
// other, then 1,000 spread over 8 threads.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "api/executors_sites.h"
#include "fake_api.h"

namespace {

constexpr int kRequests = 1000;
constexpr int kThreads = 8;

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void report(const char* what, int done, double seconds, int connections) {
    std::printf("%-22s %5d requests in %6.3f s: %8.0f requests/s, %d connection(s)\n", what, done, seconds,
                done / seconds, connections);
}

}  // namespace

int main() {
    pm::fakeapi::FakeApi server;
    server.on("GET", "/sites",
              pm::fakeapi::json(200, R"({"sites":[{"id":1,"url":"https://boulangerie.example","title":"Boulangerie",)"
                                     R"("engines":["google","bing"]}],"count":1,"credits_remaining":3,"pack_label":"Pro"})"));
    const pm::ApiContext context = pm::new_api_client(server.base_url());

    int failures = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequests; ++i)
        if (!pm::fetch_sites(context, "token")) ++failures;
    report("sequential", kRequests, seconds_since(start), server.connection_count());

    const int before = server.connection_count();
    std::atomic<int> failed{0};
    start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kRequests / kThreads; ++i)
                if (!pm::fetch_sites(context, "token")) ++failed;
        });
    for (std::thread& t : threads) t.join();
    report("8 threads", kRequests, seconds_since(start), server.connection_count() - before);

    failures += failed.load();
    if (failures > 0) std::printf("%d request(s) failed\n", failures);
    return failures == 0 ? 0 : 1;
}
