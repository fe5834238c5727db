// The measures a list keeps of its rows for a least width over all of them:
// only the rows that no other row matches or passes in every measure, each
// text measured once, an empty text measured as the text shown for it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "ui/items/text_widths.h"

namespace {

using pm::FieldMeasure;
using pm::FieldWidth;

qreal line(const QString& text) { return pm::one_line_width(text, QFont()); }
qreal word(const QString& text) { return std::ceil(QFontMetricsF(QFont()).horizontalAdvance(text)); }

struct FrontCase {
    const char* name;
    QList<QStringList> columns;
    QList<FieldWidth> fields;
    QList<QList<qreal>> kept;
};

TEST(WidestRows, KeepsTheRowsNoOtherRowPasses) {
    const QString wide = "Une alerte au titre bien plus long", narrow = "Alerte", action = "Voir les sites";
    const FieldWidth text{QFont(), FieldMeasure::line, {}};
    const FrontCase cases[] = {
        {"no row", {{}, {}}, {text, text}, {}},
        {"one row", {{narrow}, {action}}, {text, text}, {{line(narrow), line(action)}}},
        // The wide title without an action and the narrow one with it: a
        // least width that adds the button may come from either.
        {"neither passes the other",
         {{narrow, wide, narrow}, {action, "", action}},
         {text, text},
         {{line(narrow), line(action)}, {line(wide), 0}}},
        {"a row passed in every measure is left out",
         {{narrow, wide, narrow}, {"", action, action}},
         {text, text},
         {{line(wide), line(action)}}},
        {"equal rows count once", {{narrow, narrow, narrow}, {action, action, action}}, {text, text},
         {{line(narrow), line(action)}}},
        {"an empty text is measured as the text shown for it",
         {{"", "1/1/2027"}},
         {{QFont(), FieldMeasure::line, "—"}},
         {{std::max(line("—"), line("1/1/2027"))}}},
        {"a word and a flag",
         {{"/a › /pagedeservices"}, {"true"}, {"false"}},
         {{QFont(), FieldMeasure::word, {}}, {QFont(), FieldMeasure::set, {}}, {QFont(), FieldMeasure::set, {}}},
         {{word("pagedeservices"), 1, 0}}},
    };
    for (const FrontCase& c : cases) {
        QList<QList<qreal>> kept;
        for (const pm::MeasuredRows& row : pm::widest_rows(pm::distinct_rows(c.columns, c.fields)))
            kept.append(row.widths);
        QList<QList<qreal>> expected = c.kept;
        std::sort(kept.begin(), kept.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected) << c.name;
    }
}

// A row of tiles sums every row: each way the rows measure comes once,
// with the number of rows that measure so, in the order they first come.
TEST(DistinctRows, CountsTheRowsThatMeasureTheSame) {
    const FieldWidth text{QFont(), FieldMeasure::line, {}};
    const QString a = "Mots", b = "Pages indexées";
    const QList<pm::MeasuredRows> expected = {{{line(a), line("12")}, 2, {}}, {{line(b), line("1 234")}, 1, {}}};
    EXPECT_EQ(pm::distinct_rows({{a, b, a}, {"12", "1 234", "12"}}, {text, text}), expected);
    EXPECT_TRUE(pm::distinct_rows({{}, {}}, {text, text}).isEmpty());
}

// A row of one kind is never left out for a wider row of another kind: a
// least width may count their measures in other ways.
TEST(WidestRows, ComparesRowsOfOneKindOnly) {
    const FieldWidth text{QFont(), FieldMeasure::line, {}}, kind{QFont(), FieldMeasure::kind, {}};
    const QString wide = "Temps de réponse sur 30 jours", narrow = "OK";
    QList<QPair<QStringList, QList<qreal>>> kept;
    for (const pm::MeasuredRows& row :
         pm::widest_rows(pm::distinct_rows({{"courbe", "site", "courbe", "site"}, {narrow, wide, wide, narrow}}, {kind, text})))
        kept.append({row.kinds, row.widths});
    const QList<QPair<QStringList, QList<qreal>>> expected = {{{"site"}, {0, line(wide)}}, {{"courbe"}, {0, line(wide)}}};
    EXPECT_EQ(kept, expected);
}

// The measures kept for a list of rows let the list go once another list
// takes its place: a list of sites replaced at every reply or filter is not
// kept alive behind the page.
TEST(TextWidths, LetsGoOfAListOnceAnotherTakesItsPlace) {
    pm::TextWidths widths;
    const QVariantList measures{QVariantMap{{"field", "title"}, {"font", QFont()}, {"measure", "line"}}};
    const QVariantMap first_row{{"title", "Site 1"}};
    widths.widest_rows(QVariant(QVariantList{first_row}), measures);
    ASSERT_FALSE(first_row.isDetached()) << "the list is kept while it may be asked again";
    widths.widest_rows(QVariant(QVariantList{QVariantMap{{"title", "Site 2"}}}), measures);
    EXPECT_TRUE(first_row.isDetached());
}

// Cards that nest rows: the cards that hold one list of rows (its data)
// measure as one and give that list back, to be measured once; a card of
// another list is never left out for them. The rows may be gadgets.
TEST(TextWidths, CardsHoldingOneListOfRowsMeasureAsOne) {
    pm::TextWidths widths;
    const QVariantList one{QVariantMap{{"label", "a"}}};
    const QVariantList other{QVariantMap{{"label", "b"}}, QVariantMap{{"label", "c"}}};
    const QVariantList cards{QVariantMap{{"title", "Mots"}, {"items", one}}, QVariantMap{{"title", "Mots"}, {"items", one}},
                             QVariantMap{{"title", "Mots"}, {"items", other}}};
    const QVariantList measures{QVariantMap{{"field", "title"}, {"font", QFont()}, {"measure", "advance"}},
                                QVariantMap{{"field", "items"}, {"font", QFont()}, {"measure", "rows"}}};
    const QVariantList measured = widths.distinct_rows(QVariant(cards), measures);
    ASSERT_EQ(measured.size(), 2);
    const QVariantList first = measured[0].toList(), second = measured[1].toList();
    EXPECT_EQ(first, (QVariantList{word("Mots"), one, 2}));  // one word: its whole advance
    EXPECT_EQ(second, (QVariantList{word("Mots"), other, 1}));
    EXPECT_EQ(widths.widest_rows(QVariant(cards), measures).size(), 2);
}

}  // namespace
