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
        for (const QVariant& cell : line.cells()) keys.back().push_back(cell.value<pm::EngineCell>().key.toStdString());
    }
    return keys;
}

// What an item shows: its lines' keys (a selected one marked "*"), lines
// apart by " | ".
std::string shown(pm::EngineLines& lines) {
    std::string out;
    for (int i = 0; i < lines.lines()->rowCount(); ++i) {
        if (i > 0) out += " |";
        for (const QVariant& value : lines.lines()->get(i).value<pm::EngineLineRow>().cells()) {
            const auto cell = value.value<pm::EngineCell>();
            out += " " + cell.key.toStdString() + (cell.selected ? "*" : "");
        }
    }
    return out;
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
        EXPECT_EQ(keys_by_line(pm::engine_lines(pm::engine_families(engines).cells(c.geo), c.columns)), c.lines)
            << c.geo << " " << c.columns;
    EXPECT_TRUE(pm::engine_lines({}, 2).empty());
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

// Items given one list read it once between them; none takes another's
// reading for its own list, even one changed where it stands after it was
// given, or another of the same length.
TEST(EngineLines, EachItemShowsTheListItWasGiven) {
    QVariantList engines = many_engines(6, 0);
    pm::EngineLines first, answers, changed, other;
    answers.set_geo(true);
    first.set_engines(engines);
    answers.set_engines(engines);
    engines[2] = engine("bing", false, true);
    changed.set_engines(engines);
    other.set_engines(many_engines(6, 4));
    const std::pair<pm::EngineLines*, const char*> cases[] = {
        {&first, " google* google | google"},
        {&answers, " chatgpt chatgpt | chatgpt"},
        {&changed, " google* bing* | google"},
        {&other, " google google | google*"},
    };
    for (const auto& [lines, expected] : cases) EXPECT_EQ(shown(*lines), expected);
}

}  // namespace
