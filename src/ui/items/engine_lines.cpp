#include "ui/items/engine_lines.h"

#include <QVariantMap>
#include <algorithm>
#include <utility>

namespace pm {
namespace {

// The fields of a row as sent.
constexpr QStringView KEY = u"key", LABEL = u"label", GEO = u"geo", AVAILABLE = u"available",
                      SELECTED = u"selected";

// The cells of a list that an item holds now, found again for the next item
// given the same list while one of them still holds it (UI thread).
std::shared_ptr<const EngineFamilies> shared_engine_families(const QVariantList& engines) {
    static auto* held = new std::vector<std::weak_ptr<const EngineFamilies>>;
    std::erase_if(*held, [](const std::weak_ptr<const EngineFamilies>& families) { return families.expired(); });
    // A list held by its reader cannot change in place: the same data is the same list.
    for (const std::weak_ptr<const EngineFamilies>& weak : *held)
        if (std::shared_ptr<const EngineFamilies> families = weak.lock();
            families && families->engines.constData() == engines.constData() &&
            families->engines.size() == engines.size())
            return families;
    auto families = std::make_shared<const EngineFamilies>(engine_families(engines));
    held->push_back(families);
    return families;
}

}  // namespace

QVariantList EngineLineRow::cells() const {
    QVariantList values;
    values.reserve(static_cast<qsizetype>(engines.size()));
    for (const EngineCell& engine : engines) values.append(QVariant::fromValue(engine));
    return values;
}

EngineFamilies engine_families(const QVariantList& engines) {
    EngineFamilies families{engines, {}, {}};
    // Room for either family to take every engine: what one leaves unused is
    // never touched.
    families.search.reserve(static_cast<size_t>(engines.size()));
    families.geo.reserve(static_cast<size_t>(engines.size()));
    for (const QVariant& engine : engines) {
        // One pass over the row's fields rather than a look-up of each: a
        // long list is read in a few milliseconds.
        const QVariantMap row = engine.toMap();
        EngineCell cell;
        for (auto field = row.cbegin(); field != row.cend(); ++field) {
            const QString& name = field.key();
            if (name == KEY)
                cell.key = field.value().toString();
            else if (name == LABEL)
                cell.label = field.value().toString();
            else if (name == GEO)
                cell.geo = field.value().toBool();
            else if (name == AVAILABLE)
                cell.available = field.value().toBool();
            else if (name == SELECTED)
                cell.selected = field.value().toBool();
        }
        (cell.geo ? families.geo : families.search).push_back(std::move(cell));
    }
    return families;
}

std::vector<EngineLineRow> engine_lines(const std::vector<EngineCell>& cells, int columns) {
    const size_t per_line = static_cast<size_t>(std::max(1, columns));
    std::vector<EngineLineRow> lines;
    lines.reserve((cells.size() + per_line - 1) / per_line);
    for (size_t first = 0; first < cells.size(); first += per_line) {
        const auto begin = cells.begin() + static_cast<std::ptrdiff_t>(first);
        lines.push_back({{begin, begin + static_cast<std::ptrdiff_t>(std::min(per_line, cells.size() - first))}});
    }
    return lines;
}

EngineLines::EngineLines(QObject* parent) : QObject(parent), families_(shared_engine_families({})) {}

void EngineLines::set_engines(const QVariantList& engines) {
    families_ = shared_engine_families(engines);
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
    const std::vector<EngineCell>& cells = families_->cells(geo_);
    lines_.replace(engine_lines(cells, columns_));
    const int shown = static_cast<int>(cells.size());
    if (shown == count_) return;
    count_ = shown;
    emit count_changed();
}

}  // namespace pm
