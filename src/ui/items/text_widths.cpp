#include "ui/items/text_widths.h"

#include "ui/items/grapheme_count.h"
#include "ui/window/row_model.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace pm {

qreal two_lines_width(qreal whole, qreal word) {
    return whole <= word ? whole : std::ceil(std::max(word, (whole + word) / 2)) + 4;
}

qreal widest_on_one_line(const QStringList& texts, const QFont& font) {
    const QList<qreal> widths = one_line_widths(texts, font);
    return widths.isEmpty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

QList<qreal> one_line_widths(const QStringList& texts, const QFont& font) {
    const QFontMetricsF metrics(font);
    QList<qreal> widths;
    widths.reserve(texts.size());
    for (const QString& text : texts) widths.append(std::ceil(metrics.horizontalAdvance(text)));
    return widths;
}

qreal widest_on_two_lines(const QStringList& texts, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts) {
        const qreal whole = std::ceil(metrics.horizontalAdvance(text));
        const qreal word = std::ceil(metrics.horizontalAdvance(longest_unbreakable(text)));
        widest = std::max(widest, two_lines_width(whole, word));
    }
    return widest;
}

namespace {

// One field's measure, each distinct text measured once. The rows of a
// long list mostly share their texts' data: a text whose data was seen
// (the columns hold every text while they are measured) is found by its
// data before it is compared.
class FieldMeter {
public:
    explicit FieldMeter(const FieldWidth& field) : metrics_(field.font), measure_(field.measure), empty_(field.empty) {}

    qreal operator()(const QString& given) {
        if (measure_ == FieldMeasure::set) return given.isEmpty() || given == QLatin1String("false") ? 0 : 1;
        const QString& text = given.isEmpty() ? empty_ : given;
        const auto key = std::make_pair(text.constData(), text.size());
        const auto seen = by_data_.constFind(key);
        if (seen != by_data_.cend()) return *seen;
        auto found = widths_.constFind(text);
        if (found == widths_.cend())
            found = widths_.insert(text, std::ceil(metrics_.horizontalAdvance(
                                             measure_ == FieldMeasure::word ? longest_unbreakable(text) : text)));
        by_data_.insert(key, *found);
        return *found;
    }

private:
    QFontMetricsF metrics_;
    FieldMeasure measure_;
    QString empty_;
    QHash<QString, qreal> widths_;
    QHash<std::pair<const QChar*, qsizetype>, qreal> by_data_;
};

bool reaches(const QList<qreal>& a, const QList<qreal>& b) {
    for (qsizetype k = 0; k < a.size(); ++k)
        if (a[k] < b[k]) return false;
    return true;
}

FieldMeasure measure_named(const QString& name) {
    if (name == QLatin1String("word")) return FieldMeasure::word;
    if (name == QLatin1String("set")) return FieldMeasure::set;
    return FieldMeasure::line;
}

QString text_of(const QVariant& value) {
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

}  // namespace

QList<QList<qreal>> widest_rows(const QList<QStringList>& columns, const QList<FieldWidth>& fields) {
    QList<QList<qreal>> front;
    if (columns.size() != fields.size() || columns.isEmpty()) return front;
    std::vector<FieldMeter> meters(fields.begin(), fields.end());
    qsizetype rows = columns[0].size();
    for (const QStringList& column : columns) rows = std::min(rows, column.size());
    QList<qreal> widths(fields.size());
    for (qsizetype i = 0; i < rows; ++i) {
        for (qsizetype k = 0; k < fields.size(); ++k) widths[k] = meters[static_cast<size_t>(k)](columns[k][i]);
        if (std::any_of(front.cbegin(), front.cend(), [&](const QList<qreal>& kept) { return reaches(kept, widths); }))
            continue;
        front.removeIf([&](const QList<qreal>& kept) { return reaches(widths, kept); });
        front.append(widths);
    }
    return front;
}

QVariantList TextWidths::widest_rows(const QVariant& rows, const QVariantList& measures) {
    QStringList names;
    QList<FieldWidth> fields;
    QString key;
    for (const QVariant& measure : measures) {
        const QVariantMap m = measure.toMap();
        names.append(m.value("field").toString());
        fields.append({m.value("font").value<QFont>(), measure_named(m.value("measure").toString()),
                       text_of(m.value("empty"))});
        key += names.last() + '\x1f' + fields.last().font.key() + '\x1f' + m.value("measure").toString() + '\x1f'
               + fields.last().empty + '\x1e';
    }
    // The answer for these rows is kept until they change: a list model
    // until its revision goes up, a list of rows while it is the same list.
    auto* model = qobject_cast<GadgetListModel*>(rows.value<QObject*>());
    const QVariantList list = model ? QVariantList() : rows.toList();
    key += QString::number(model ? reinterpret_cast<quintptr>(model) : reinterpret_cast<quintptr>(list.constData()));
    const auto found = kept_.constFind(key);
    if (found != kept_.cend() &&
        (model ? found->model == model && found->revision == model->revision()
               : found->rows.constData() == list.constData() && found->rows.size() == list.size()))
        return found->widths;
    QList<QStringList> columns(names.size());
    if (model) {
        for (qsizetype k = 0; k < names.size(); ++k) columns[k] = model->texts(names[k]);
    } else {
        // A record that a row before shares (a list that repeats its rows)
        // is read once: the last few records read are kept to compare.
        QVariantMap recent[8];
        size_t next = 0;
        const QVariantMap none;
        for (const QVariant& row : list) {
            const QVariantMap& fields = row.metaType() == QMetaType::fromType<QVariantMap>()
                                            ? *static_cast<const QVariantMap*>(row.constData())
                                            : none;
            if (std::any_of(std::begin(recent), std::end(recent), [&](const QVariantMap& seen) {
                    return !seen.isEmpty() && seen.isSharedWith(fields);
                }))
                continue;
            recent[next++ % std::size(recent)] = fields;
            for (qsizetype k = 0; k < names.size(); ++k) {
                const auto value = fields.constFind(names[k]);
                columns[k].append(value == fields.cend() ? QString() : text_of(*value));
            }
        }
    }
    QVariantList out;
    for (const QList<qreal>& widths : pm::widest_rows(columns, fields)) {
        QVariantList row;
        for (const qreal w : widths) row.append(w);
        out.append(QVariant(row));
    }
    if (kept_.size() > 64) kept_.clear();
    kept_.insert(key, {model, model ? model->revision() : -1, list, out});
    return out;
}

}  // namespace pm
