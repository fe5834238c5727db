#include "ui/items/engine_lines.h"

#include <algorithm>
#include <utility>

namespace pm {

std::vector<EngineLineRow> engine_lines(const QVariantList& engines, bool geo, int columns) {
    const int per_line = std::max(1, columns);
    std::vector<EngineLineRow> lines;
    EngineLineRow line;
    for (const QVariant& engine : engines) {
        const QVariantMap row = engine.toMap();
        if (row.value(QStringLiteral("geo")).toBool() != geo) continue;
        line.cells.append(QVariant::fromValue(EngineCell{row.value(QStringLiteral("key")).toString(),
                                                          row.value(QStringLiteral("label")).toString(), geo,
                                                          row.value(QStringLiteral("available")).toBool(),
                                                          row.value(QStringLiteral("selected")).toBool()}));
        if (line.cells.size() == per_line) lines.push_back(std::exchange(line, {}));
    }
    if (!line.cells.isEmpty()) lines.push_back(std::move(line));
    return lines;
}

void EngineLines::set_engines(const QVariantList& engines) {
    engines_ = engines;
    rebuild();
    emit engines_changed();
}

void EngineLines::set_geo(bool geo) {
    if (geo == geo_) return;
    geo_ = geo;
    rebuild();
    emit geo_changed();
}

void EngineLines::set_columns(int columns) {
    if (columns == columns_) return;
    columns_ = columns;
    rebuild();
    emit columns_changed();
}

void EngineLines::rebuild() {
    std::vector<EngineLineRow> lines = engine_lines(engines_, geo_, columns_);
    int shown = 0;
    for (const EngineLineRow& line : lines) shown += static_cast<int>(line.cells.size());
    lines_.replace(std::move(lines));
    if (shown == count_) return;
    count_ = shown;
    emit count_changed();
}

}  // namespace pm
