// The filter of the job history screen (the sites screens' one is
// `filter_sites`, beside the site list). It yields, one call at a time, the
// next entry of the list that passes, in list order, and nothing (nullptr)
// once the list is exhausted. Plain standard C++: no Qt here.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "api/records_history.h"
#include "app/filtered_list.h"

namespace pm {

struct HistoryFilterValues {
    std::string kind;     // empty: any kind
    std::string result;   // empty: any result
    int period_days = 0;  // 0 or less: any date
    std::chrono::year_month_day today;
    std::string search;  // already lower-cased; empty: no search
};

// Kind and result equal byte for byte; the date of the first ten bytes of
// `ts` less than period_days before today (a later date passes; a missing or
// malformed date fails only while a period is set); the lower-cased site or
// detail holding the search text.
bool history_entry_passes(const Entry& entry, const HistoryFilterValues& values);

FilteredList<Entry, HistoryFilterValues> filter_history_entries(const std::vector<Entry>& entries,
                                                                HistoryFilterValues values);

}  // namespace pm
