// The engine grids' lines: one family, `columns` engines a line, and a new
// list of engines signals only the lines that changed, so that a toggle
// among many engines keeps every card and rebuilds no line but its own.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

#include "ui/items/engine_lines.h"

namespace {

QVariantMap engine(const char* key, bool geo, bool selected = false) {
    return {{"key", key}, {"label", key}, {"geo", geo}, {"available", true}, {"selected", selected}};
}

QVariantList many_engines(int count, int selected) {
    QVariantList rows;
    for (int i = 0; i < count; ++i) rows << engine(i % 2 ? "chatgpt" : "google", i % 2 == 1, i == selected);
    return rows;
}

std::vector<std::vector<std::string>> keys_by_line(const std::vector<pm::EngineLineRow>& lines) {
    std::vector<std::vector<std::string>> keys;
    for (const pm::EngineLineRow& line : lines) {
        keys.emplace_back();
        for (const QVariant& cell : line.cells) keys.back().push_back(cell.value<pm::EngineCell>().key.toStdString());
    }
    return keys;
}

struct LinesCase {
    bool geo;
    int columns;
    std::vector<std::vector<std::string>> lines;
};

TEST(EngineLines, TakeOneFamilyInOrderColumnsALine) {
    const QVariantList engines = {engine("google", false), engine("chatgpt", true), engine("bing", false),
                                  engine("yandex", false), engine("claude", true)};
    const LinesCase cases[] = {
        {false, 2, {{"google", "bing"}, {"yandex"}}},
        {false, 3, {{"google", "bing", "yandex"}}},
        {true, 2, {{"chatgpt", "claude"}}},
        {true, 1, {{"chatgpt"}, {"claude"}}},
        {false, 0, {{"google"}, {"bing"}, {"yandex"}}},  // never fewer than one a line
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(keys_by_line(pm::engine_lines(engines, c.geo, c.columns)), c.lines) << c.geo << " " << c.columns;
    EXPECT_TRUE(pm::engine_lines({}, false, 2).empty());
}

TEST(EngineLines, AToggleAmongManyEnginesChangesOnlyItsLine) {
    pm::EngineLines lines;
    lines.set_engines(many_engines(100000, -1));
    ASSERT_EQ(lines.count(), 50000);
    ASSERT_EQ(lines.lines()->rowCount(), 25000);

    QSignalSpy changed(lines.lines(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(lines.lines(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(lines.lines(), &QAbstractItemModel::rowsRemoved);
    lines.set_engines(many_engines(100000, 2 * 777));  // the 777th search engine: line 388
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 388);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 388);
    EXPECT_EQ(reset.count() + removed.count(), 0);

    // Fewer engines drop lines at the end only.
    lines.set_engines(many_engines(10, 2 * 777));
    EXPECT_EQ(lines.count(), 5);
    EXPECT_EQ(lines.lines()->rowCount(), 3);
    EXPECT_EQ(reset.count(), 0);
}

}  // namespace
