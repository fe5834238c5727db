#include "api/records_analytics.h"

namespace pm {

PM_DEFINE_LIST_READERS(AnalyticsStatusSite, analytics_status_site)
PM_DEFINE_LIST_READERS(LaAlerte, la_alerte)
PM_DEFINE_RECORD_READERS(AnalyticsInfo, analytics_info)
PM_DEFINE_RECORD_READERS(LaStats, la_stats)
PM_DEFINE_LIST_READERS(LaItem, la_item)
PM_DEFINE_LIST_READERS(LaPoint, la_point)
PM_DEFINE_RECORD_READERS(LaXBloc, la_x_bloc)

std::vector<LaXBloc> read_la_x_blocs(const LaCroisements& crossings) {
    std::vector<LaXBloc> blocks;
    const auto add = [&](const nlohmann::json& value) {
        if (ReadResult<LaXBloc> block = read_la_x_bloc_value(value)) blocks.push_back(std::move(block).value());
    };
    if (crossings.blocs.is_array())
        for (const nlohmann::json& value : crossings.blocs) add(value);
    else if (crossings.blocs.is_object())
        for (const auto& [key, value] : crossings.blocs.items()) add(value);
    return blocks;
}

}  // namespace pm
