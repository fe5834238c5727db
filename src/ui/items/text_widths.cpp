#include "ui/items/text_widths.h"

#include "ui/items/grapheme_count.h"
#include "ui/window/row_model.h"

#include <QFontMetricsF>
#include <QMetaProperty>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace pm {

qreal two_lines_width(qreal whole, qreal word) {
    return whole <= word ? whole : std::ceil(std::max(word, (whole + word) / 2)) + 4;
}

QSizeF one_line_size(const QString& text, const QFont& font) {
    // As a text item lays its line out: it rounds a point size to half a
    // point (11.5 px, 8.625 pt, is drawn at 8.5 pt) and lays the line out
    // with the font's design metrics.
    QFont drawn(font);
    if (drawn.pointSizeF() > 0) drawn.setPointSizeF(qRound(drawn.pointSizeF() * 2.0) / 2.0);
    QTextLayout layout(text, drawn);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? QSizeF(line.naturalTextWidth(), std::ceil(line.height())) : QSizeF();
}

qreal one_line_width(const QString& text, const QFont& font) { return one_line_size(text, font).width(); }

qreal widest_on_one_line(const QStringList& texts, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts) widest = std::max(widest, std::ceil(metrics.horizontalAdvance(text)));
    return widest;
}

namespace {

// One field's measure, each distinct text measured once. The rows of a
// long list mostly share their texts' data: a text whose data was seen
// (the columns hold every text while they are measured) is found by its
// data before it is compared.
class FieldMeter {
public:
    explicit FieldMeter(const FieldWidth& field)
        : font_(field.font), metrics_(field.font), measure_(field.measure), empty_(field.empty) {}

    bool kind() const { return measure_ == FieldMeasure::kind; }
    // The kind numbered `n` by what a kind field gave.
    QString kind_named(qreal n) const { return kinds_.value(static_cast<qsizetype>(n)); }

    qreal operator()(const QString& given) {
        if (measure_ == FieldMeasure::set) return given.isEmpty() || given == QLatin1String("false") ? 0 : 1;
        if (kind()) {
            const auto key = std::make_pair(given.constData(), given.size());
            const auto seen = by_data_.constFind(key);
            if (seen != by_data_.cend()) return *seen;
            const auto found = kind_numbers_.constFind(given);
            if (found != kind_numbers_.cend()) return *by_data_.insert(key, *found);
            kinds_.append(given);
            return *by_data_.insert(key, *kind_numbers_.insert(given, kinds_.size() - 1));
        }
        const QString& text = given.isEmpty() ? empty_ : given;
        const auto key = std::make_pair(text.constData(), text.size());
        const auto seen = by_data_.constFind(key);
        if (seen != by_data_.cend()) return *seen;
        auto found = widths_.constFind(text);
        if (found == widths_.cend())
            found = widths_.insert(text, measure_ == FieldMeasure::word
                                             ? std::ceil(metrics_.horizontalAdvance(longest_unbreakable(text)))
                                         : measure_ == FieldMeasure::advance ? std::ceil(metrics_.horizontalAdvance(text))
                                                                             : one_line_width(text, font_));
        by_data_.insert(key, *found);
        return *found;
    }

private:
    QFont font_;
    QFontMetricsF metrics_;
    FieldMeasure measure_;
    QString empty_;
    QHash<QString, qreal> widths_;
    QHash<std::pair<const QChar*, qsizetype>, qreal> by_data_;
    QStringList kinds_;
    QHash<QString, qreal> kind_numbers_;
};

bool reaches(const MeasuredRows& a, const MeasuredRows& b) {
    if (a.kinds != b.kinds) return false;
    for (qsizetype k = 0; k < a.widths.size(); ++k)
        if (a.widths[k] < b.widths[k]) return false;
    return true;
}

FieldMeasure measure_named(const QString& name) {
    if (name == QLatin1String("word")) return FieldMeasure::word;
    if (name == QLatin1String("advance")) return FieldMeasure::advance;
    if (name == QLatin1String("set")) return FieldMeasure::set;
    if (name == QLatin1String("kind") || name == QLatin1String("rows")) return FieldMeasure::kind;
    return FieldMeasure::line;
}

QString text_of(const QVariant& value) {
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// The kind a list of rows gives: lists that share their data are of one
// kind, as are all empty lists.
QString list_kind(const QVariant& value) {
    const QVariantList list = value.toList();
    return list.isEmpty() ? QString()
                          : QString::number(reinterpret_cast<quintptr>(list.constData()), 16) + '/' +
                                QString::number(list.size());
}

// A field of a row that is a record or a gadget; invalid for another value.
QVariant field_of(const QVariant& row, const QString& name) {
    if (row.metaType() == QMetaType::fromType<QVariantMap>())
        return static_cast<const QVariantMap*>(row.constData())->value(name);
    const QMetaObject* type = row.metaType().metaObject();
    if (!type || !(row.metaType().flags() & QMetaType::IsGadget)) return {};
    const int index = type->indexOfProperty(name.toUtf8().constData());
    return index < 0 ? QVariant() : type->property(index).readOnGadget(row.constData());
}

}  // namespace

QList<MeasuredRows> distinct_rows(const QList<QStringList>& columns, const QList<FieldWidth>& fields) {
    QList<MeasuredRows> distinct;
    if (columns.size() != fields.size() || columns.isEmpty()) return distinct;
    std::vector<FieldMeter> meters(fields.begin(), fields.end());
    qsizetype rows = columns[0].size();
    for (const QStringList& column : columns) rows = std::min(rows, column.size());
    QHash<QList<qreal>, qsizetype> where;
    QList<qreal> widths(fields.size());
    for (qsizetype i = 0; i < rows; ++i) {
        for (qsizetype k = 0; k < fields.size(); ++k) widths[k] = meters[static_cast<size_t>(k)](columns[k][i]);
        const auto found = where.constFind(widths);
        if (found != where.cend()) {
            ++distinct[*found].rows;
            continue;
        }
        where.insert(widths, distinct.size());
        distinct.append({widths, 1, {}});
    }
    // A kind field's number becomes its kind.
    for (MeasuredRows& row : distinct)
        for (qsizetype k = 0; k < fields.size(); ++k)
            if (meters[static_cast<size_t>(k)].kind()) {
                row.kinds.append(meters[static_cast<size_t>(k)].kind_named(row.widths[k]));
                row.widths[k] = 0;
            }
    return distinct;
}

QList<MeasuredRows> widest_rows(const QList<MeasuredRows>& distinct) {
    QList<MeasuredRows> front;
    for (const MeasuredRows& row : distinct) {
        if (std::any_of(front.cbegin(), front.cend(), [&](const MeasuredRows& kept) { return reaches(kept, row); }))
            continue;
        front.removeIf([&](const MeasuredRows& kept) { return reaches(row, kept); });
        front.append(row);
    }
    return front;
}

const TextWidths::Kept& TextWidths::measured(const QVariant& rows, const QVariantList& measures) {
    QStringList names;
    QList<FieldWidth> fields;
    QList<bool> lists;
    QString key;
    for (const QVariant& measure : measures) {
        const QVariantMap m = measure.toMap();
        names.append(m.value("field").toString());
        fields.append({m.value("font").value<QFont>(), measure_named(m.value("measure").toString()),
                       text_of(m.value("empty"))});
        lists.append(m.value("measure").toString() == QLatin1String("rows"));
        key += names.last() + '\x1f' + fields.last().font.key() + '\x1f' + m.value("measure").toString() + '\x1f'
               + fields.last().empty + '\x1e';
    }
    auto* model = qobject_cast<GadgetListModel*>(rows.value<QObject*>());
    const QVariantList list = model ? QVariantList() : rows.toList();
    key += QString::number(model ? reinterpret_cast<quintptr>(model) : reinterpret_cast<quintptr>(list.constData()));
    const auto found = kept_.constFind(key);
    if (found != kept_.cend() &&
        (model ? found->model == model && found->revision == model->revision()
               : found->rows.constData() == list.constData() && found->rows.size() == list.size()))
        return *found;
    QList<QStringList> columns(names.size());
    QHash<QString, QVariant> held;
    // A "rows" field's column holds each row's list as its kind.
    // Rows that share a list share its kind's text, found by the list's
    // data without naming it again.
    const auto list_column = [&](const QVariantList& values) {
        QStringList kinds;
        kinds.reserve(values.size());
        QHash<std::pair<const void*, qsizetype>, QString> named;
        for (const QVariant& value : values) {
            const QVariantList* list = value.metaType() == QMetaType::fromType<QVariantList>()
                                           ? static_cast<const QVariantList*>(value.constData())
                                           : nullptr;
            const auto key = list ? std::make_pair(static_cast<const void*>(list->constData()), list->size())
                                  : std::make_pair(static_cast<const void*>(nullptr), qsizetype(-1));
            auto found = named.constFind(key);
            if (found == named.cend()) {
                found = named.insert(key, list_kind(value));
                if (!held.contains(*found)) held.insert(*found, value);
            }
            kinds.append(*found);
        }
        return kinds;
    };
    if (model) {
        for (qsizetype k = 0; k < names.size(); ++k)
            columns[k] = lists[k] ? list_column(model->values(names[k])) : model->texts(names[k]);
    } else {
        // A row that shares its record with one of the last few read (a
        // list that repeats its rows) takes that row's texts without
        // looking its fields up again.
        static const QVariantMap none;
        struct Read {
            QVariantMap fields;
            qsizetype at = -1;
        } recent[8];
        size_t next = 0;
        QList<QVariantList> held_lists(names.size());
        qsizetype read = 0;
        for (const QVariant& row : list) {
            const bool record = row.metaType() == QMetaType::fromType<QVariantMap>();
            const QVariantMap& fields = record ? *static_cast<const QVariantMap*>(row.constData()) : none;
            const auto same = !record ? std::end(recent) : std::find_if(std::begin(recent), std::end(recent), [&](const Read& read) {
                return read.at >= 0 && read.fields.isSharedWith(fields);
            });
            const qsizetype at = same == std::end(recent) ? -1 : same->at;
            for (qsizetype k = 0; k < names.size(); ++k) {
                if (lists[k])
                    held_lists[k].append(at >= 0 ? held_lists[k][at] : field_of(row, names[k]));
                else
                    columns[k].append(at >= 0 ? columns[k][at] : text_of(field_of(row, names[k])));
            }
            if (at < 0 && record) recent[next++ % std::size(recent)] = {fields, read};
            ++read;
        }
        for (qsizetype k = 0; k < names.size(); ++k)
            if (lists[k]) columns[k] = list_column(held_lists[k]);
    }
    // Rows no one else holds any more (a list another took the place of, a
    // model gone) are let go rather than kept alive here.
    kept_.removeIf([](const auto& kept) {
        return kept->model.isNull() && (kept->rows.isEmpty() || kept->rows.isDetached());
    });
    if (kept_.size() > 64) kept_.clear();
    return *kept_.insert(key, {model, model ? model->revision() : -1, list, pm::distinct_rows(columns, fields), held});
}

namespace {

// One row's measures for QML: its widths, a kind field's text in its place
// and a "rows" field's list (of `lists`), then, with `count`, the number of
// rows that measure so.
QVariantList measures_for_qml(const MeasuredRows& measured, const QVariantList& measures,
                              const QHash<QString, QVariant>& lists, bool count) {
    QVariantList row;
    qsizetype kind = 0;
    for (qsizetype k = 0; k < measured.widths.size(); ++k) {
        const QString measure = measures[k].toMap().value("measure").toString();
        if (measure == QLatin1String("kind"))
            row.append(measured.kinds.value(kind++));
        else if (measure == QLatin1String("rows"))
            row.append(lists.value(measured.kinds.value(kind++), QVariantList()));
        else
            row.append(measured.widths[k]);
    }
    if (count) row.append(QVariant::fromValue(measured.rows));
    return row;
}

}  // namespace

QVariantList TextWidths::widest_rows(const QVariant& rows, const QVariantList& measures) {
    QVariantList out;
    const Kept& kept = measured(rows, measures);
    for (const MeasuredRows& measured_rows : pm::widest_rows(kept.measured))
        out.append(QVariant(measures_for_qml(measured_rows, measures, kept.lists, false)));
    return out;
}

QVariantList TextWidths::distinct_rows(const QVariant& rows, const QVariantList& measures) {
    QVariantList out;
    const Kept& kept = measured(rows, measures);
    for (const MeasuredRows& measured_rows : kept.measured)
        out.append(QVariant(measures_for_qml(measured_rows, measures, kept.lists, true)));
    return out;
}

}  // namespace pm
