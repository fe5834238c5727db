// One point of a visit series: the dashboard's visits chart and the visitor
// statistics' series.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

struct VisitPoint {
    std::string date;
    std::string label;
    std::string short_label;  // key "short"
    std::int32_t count = 0;
    bool operator==(const VisitPoint&) const = default;
};

template <>
struct RecordDecl<VisitPoint> {
    static constexpr std::string_view name = "VisitPoint";
    static constexpr std::tuple fields{
        Field{"date", &VisitPoint::date},
        Field{"label", &VisitPoint::label},
        Field{"short", &VisitPoint::short_label},
        Field{"count", &VisitPoint::count},
    };
};

PM_LIST_READERS(VisitPoint, visit_point);

}  // namespace pm
