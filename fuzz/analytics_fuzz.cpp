// The statistics replies of the service, read and turned into the cards the
// screen shows: rings, shares, ranked blocks, cross tables, the summary
// sentences, the chart and the live map. Counts and positions of any size.
#include <cstddef>
#include <cstdint>

#include "analytics/analytics_cards.h"
#include "analytics/analytics_data.h"
#include "analytics/live_map.h"
#include "api/endpoints_analytics.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pm::fuzz::FuzzInput in(data, size);
    const std::uint8_t which = in.take_byte();
    const std::string_view reply = in.rest();
    switch (which % 3) {
    case 0:
        if (auto info = pm::read_json_text<pm::AnalyticsInfo>(reply)) {
            pm::AnalyticsData stored;
            pm::store_analytics_reply(stored, *info);
            for (const pm::BlockInfo& block : pm::breakdown_blocks()) {
                (void)pm::visible_block_rows(stored, std::string(block.key));
                (void)pm::breakdown_view(stored, block.key);
            }
            (void)pm::cross_tables_view(stored);
            (void)pm::analytics_reply_view(*info, {}, {});
        }
        break;
    case 1:
        if (auto stats = pm::read_json_text<pm::LaStats>(reply)) {
            (void)pm::stats_view(*stats, {});
            (void)pm::speed_view(*stats);
        }
        break;
    case 2:
        if (auto map = pm::read_json_text<pm::LaCarteResp>(reply)) (void)pm::live_map_view(map->carte);
        break;
    }
    return 0;
}
