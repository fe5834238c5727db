// The statistics tabs whose cards fill in late (their lists and sentences
// arrive with the statistics), opened at the start of the program again and
// again, as `--demo --page lesgard-antab:TAB` does: each time every card
// ends laid out, its header, search row and content inside it one under
// the other, each part of its content inside the content and under the one
// before, the last above the card's bottom padding, no row or column of the
// screen draws an item over another, and the cards are laid out the same
// way as at an earlier start that showed the same texts (the sample
// statistics follow the clock: a start after midnight may show other
// figures, so other line breaks).
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "demo/demo_scene_plan.h"
#include "discovery_window_support.h"
#include "offline_window.h"
#include "test_support.h"
#include "text/i18n.h"
#include "ui/window/post.h"
#include "ui/window/startup_ui.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

void collect_named(const QQuickItem* item, const QString& name, std::vector<const QQuickItem*>& out) {
    if (item->objectName() == name) out.push_back(item);
    for (const QQuickItem* child : item->childItems()) collect_named(child, name, out);
}

// The items that take room: shown, with a width and a height.
std::vector<const QQuickItem*> shown_children(const QQuickItem* item) {
    std::vector<const QQuickItem*> out;
    for (const QQuickItem* child : item->childItems())
        if (child->isVisible() && child->width() > 0 && child->height() > 0) out.push_back(child);
    return out;
}

QRectF rect_in(const QQuickItem* item, const QQuickItem* frame) {
    return QRectF(item->mapToItem(frame, QPointF(0, 0)), QSizeF(item->width(), item->height()));
}

std::string text_of(const QRectF& r) {
    std::ostringstream out;
    out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return out.str();
}

// What is wrong with the cards of the window (empty when nothing is), and
// the cards' layout and texts written out, to compare one start with
// another.
struct CardsSeen {
    std::vector<std::string> faults;
    std::string layout;
    std::string texts;
    int cards = 0;
};

// The texts an item and the items inside it show, in order.
void collect_texts(const QQuickItem* item, std::string& out) {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickText"))
        out += item->property("text").toString().toStdString() + "\n";
    for (const QQuickItem* child : item->childItems()) collect_texts(child, out);
}

CardsSeen look_at_cards(const QQuickItem* root) {
    CardsSeen seen;
    std::vector<const QQuickItem*> bodies;
    collect_named(root, QStringLiteral("card_body"), bodies);
    constexpr double slack = 0.5;
    for (const QQuickItem* body : bodies) {
        const QQuickItem* stack = body->parentItem();
        const QQuickItem* card = stack ? stack->parentItem() : nullptr;
        if (!card || !card->isVisible()) continue;
        ++seen.cards;
        const std::string name = "card " + std::to_string(seen.cards) + " (" + text_of(rect_in(card, root)) + "): ";
        seen.layout += name;
        collect_texts(card, seen.texts);
        // The card's parts: inside its 16 px sides, one under the other, the
        // last above its 14 px bottom padding.
        double bottom = 14 - slack;
        for (const QQuickItem* part : shown_children(stack)) {
            const QRectF r = rect_in(part, card);
            seen.layout += text_of(r) + "; ";
            if (r.left() < 16 - slack || r.right() > card->width() - 16 + slack || r.top() < bottom)
                seen.faults.push_back(name + "a part at " + text_of(r) + " is out of place");
            bottom = r.bottom() - slack;
            for (const QQuickItem* piece : shown_children(part)) {
                const QRectF p = rect_in(piece, card);
                if (p.right() > card->width() - 16 + slack)
                    seen.faults.push_back(name + "a piece of a part at " + text_of(p) + " runs past the card's side");
            }
        }
        if (bottom > card->height() - 14 + slack)
            seen.faults.push_back(name + "its parts end at " + std::to_string(bottom) + " below the card's padding");
        // The content: each item inside it, under the one before.
        double below = -slack;
        for (const QQuickItem* item : shown_children(body)) {
            const QRectF r = rect_in(item, body);
            seen.layout += text_of(r) + "; ";
            if (r.left() < -slack || r.right() > body->width() + slack || r.top() < below)
                seen.faults.push_back(name + "an item of its content at " + text_of(r) + " is out of place");
            below = r.bottom() - slack;
        }
        if (below > body->height() + slack)
            seen.faults.push_back(name + "its content runs below it");
        seen.layout += "\n";
    }
    return seen;
}

// Every row and column layout of the screen at rest: the items it holds
// one after the other along its direction, none drawn over the one before
// (an item it has not placed lies at its start, over its first).
void look_at_layouts(const QQuickItem* item, CardsSeen& seen) {
    if (!item->isVisible()) return;
    // A component whose root is a layout is a layout too.
    const bool column = item->inherits("QQuickColumnLayout"), row = item->inherits("QQuickRowLayout");
    if (column || row) {
        std::vector<const QQuickItem*> cells = shown_children(item);
        std::sort(cells.begin(), cells.end(), [&](const QQuickItem* a, const QQuickItem* b) {
            return column ? a->y() < b->y() : a->x() < b->x();
        });
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const QQuickItem* before = cells[i - 1];
            const double end = column ? before->y() + before->height() : before->x() + before->width();
            if ((column ? cells[i]->y() : cells[i]->x()) < end - 0.5)
                seen.faults.push_back(std::string(column ? "a column" : "a row") + " at " +
                                      text_of(rect_in(item, nullptr)) + " draws an item at " +
                                      text_of(rect_in(cells[i], item)) + " over the one before, at " +
                                      text_of(rect_in(before, item)));
        }
    }
    for (const QQuickItem* child : item->childItems()) look_at_layouts(child, seen);
}

// Every row that shares its width out has handed the last share over to
// its cards (it does so after the layout pass that changed it).
bool shares_handed_over(const QQuickItem* item) {
    const QVariant wanted = item->property("wanted_share");
    if (wanted.isValid() && std::abs(wanted.toDouble() - item->property("share").toDouble()) > 0.01) return false;
    for (const QQuickItem* child : item->childItems())
        if (!shares_handed_over(child)) return false;
    return true;
}

CardsSeen look_at_screen(const QQuickItem* root) {
    CardsSeen seen = look_at_cards(root);
    look_at_layouts(root, seen);
    return seen;
}

struct TabCase {
    const char* tab;
    const char* item;  // shown once the tab's cards have their content
    int starts;
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.tab; }

class StatisticsCards : public ::testing::TestWithParam<TabCase> {};

TEST_P(StatisticsCards, LaidOutAlikeAtEveryStart) {
    const TabCase& c = GetParam();
    const std::string scene = std::string("lesgard-antab:") + c.tab;
    std::string earlier_layout, earlier_texts;
    for (int start = 1; start <= c.starts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        PrivateHome home;
        test::ScopedLang lang{"de"};
        QQmlEngine engine;
        HandlerContext ctx = test::offline_context();
        restore_sample_account();
        restore_ui_state();
        auto opened = open_discovery_window(engine, ctx, QSize(1280, 800), "de");
        if (auto* problem = std::get_if<std::string>(&opened)) FAIL() << *problem;
        std::unique_ptr<AppWindow> window = std::move(std::get<std::unique_ptr<AppWindow>>(opened));
        // The scene's steps, as `--page` plays them 0.9 s after the start;
        // a mark after the last one (its timer up to 5 % late).
        int last_ms = 0;
        for (const SceneStep& step : demo_scene_plan(scene, false)) last_ms = std::max(last_ms, step.at_ms);
        last_ms += 900;
        schedule_demo_scene(*window, ctx, scene);
        bool steps_done = false;
        QTimer mark;
        mark.setSingleShot(true);
        mark.setTimerType(Qt::PreciseTimer);
        QObject::connect(&mark, &QTimer::timeout, [&] { steps_done = true; });
        mark.start(last_ms + last_ms / 16 + 50);
        const QQuickItem* root = window->window()->contentItem();
        UiState& ui = window->ui();
        // The tab shown with the statistics it asked for, and its cards at rest.
        const auto shown = [&] {
            if (!steps_done || ui.analytics_loading() || !ui.stats_loaded() ||
                ui.analytics_active_tab() != QLatin1String(c.tab) || !find_item(root, QString::fromLatin1(c.item)))
                return false;
            return shares_handed_over(root) && look_at_screen(root).faults.empty();
        };
        const bool settled = QTest::qWaitFor(shown, 60000);
        if (!settled) ADD_FAILURE() << "the tab's cards never came to rest";
        const CardsSeen seen = look_at_screen(root);
        EXPECT_EQ(ui.analytics_active_tab(), QLatin1String(c.tab));
        for (const std::string& fault : seen.faults) ADD_FAILURE() << fault;
        if (start > 1 && seen.texts == earlier_texts) EXPECT_EQ(seen.layout, earlier_layout);
        earlier_layout = seen.layout;
        earlier_texts = seen.texts;
        close_ui_dispatch();
        window.reset();
        // A start whose cards never settle has said what is wrong; the
        // next ones would only wait as long again.
        if (!settled) break;
    }
}

// The cross-analysis cards: the two rows of tables with their sentences;
// the overview with its key figures, its summary's sentences and its speed
// rows; the sources' blocks side by side. (Discovery mode has no visitor paths, no
// site guardian and no e-mail alerts: their lists stay empty there.)
const TabCase TABS[] = {
    {"croisements", "cross_phrase", 4},
    {"ensemble", "in_brief_rows", 2},
    {"sources", "legend_row", 2},
};

INSTANTIATE_TEST_SUITE_P(Tabs, StatisticsCards, ::testing::ValuesIn(TABS),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.tab); });

}  // namespace
