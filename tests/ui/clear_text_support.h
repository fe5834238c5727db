// The texts of a window that are not clear to read: two texts drawn over
// each other, a text running past the card or the clip that holds it or
// past the window where nothing scrolls that way, a text cut off by a clip
// that may not shorten it; and the side menu and the pages not at their
// start. Shared by the scene tour and the page-fit walk.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cut_text_support.h"
#include "screenshot_support.h"

namespace clear_text_detail {

// What a text may overrun before it counts: antialiasing and rounding.
inline constexpr qreal SLACK = 2.0;

// The part of a text item that holds its letters, in its own coordinates.
inline QRectF painted_rect(const QQuickItem* text) {
    const qreal w = text->property("contentWidth").toReal();
    qreal h = text->property("contentHeight").toReal();
    // Lines set a fixed height apart: the content height counts each line
    // at its natural height, but the lines are drawn that far apart.
    if (const int lines = text->property("lineCount").toInt();
        lines > 1 && text->property("lineHeightMode").toInt() == 1 /* Text.FixedHeight */)
        h = std::min(h, (lines - 1) * text->property("lineHeight").toReal() + h / lines);
    const int align = text->property("effectiveHorizontalAlignment").toInt();
    const qreal x = align & Qt::AlignRight ? text->width() - w : align & Qt::AlignHCenter ? (text->width() - w) / 2 : 0;
    const int valign = text->property("verticalAlignment").toInt();
    const qreal y = valign & Qt::AlignBottom ? text->height() - h : valign & Qt::AlignVCenter ? (text->height() - h) / 2 : 0;
    return QRectF(x, y, w, h);
}

inline QRectF scene_box(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A rectangle the user sees as a box: a visible fill or border.
inline bool is_box(const QQuickItem* item) {
    if (!item->inherits("QQuickRectangle") || !item->isVisible() || item->opacity() < 0.01) return false;
    if (item->width() < 1 || item->height() < 1) return false;
    if (item->property("color").value<QColor>().alphaF() > 0.02) return true;
    const QObject* border = item->property("border").value<QObject*>();
    return border && border->property("width").toReal() > 0 &&
           border->property("color").value<QColor>().alphaF() > 0.02;
}

// A card: a box itself, or an item a box fills (a control's background, a
// block drawn under its content).
inline bool is_card(const QQuickItem* item) {
    if (is_box(item)) return true;
    for (const QQuickItem* child : item->childItems())
        if (is_box(child) && std::abs(child->x()) < 1 && std::abs(child->y()) < 1 &&
            std::abs(child->width() - item->width()) < 1 && std::abs(child->height() - item->height()) < 1)
            return true;
    return false;
}

// Whether a view scrolls its content that way.
inline bool scrolls_x(const QQuickItem* item) {
    return item->inherits("QQuickFlickable") && item->property("contentWidth").toReal() > item->width() + 0.5;
}
inline bool scrolls_y(const QQuickItem* item) {
    return item->inherits("QQuickFlickable") && item->property("contentHeight").toReal() > item->height() + 0.5;
}

// Something that stands over the page: a layer of the window (the
// assistant's panel, a dialog, a confirmation), the toast, a popup, a
// tooltip, a drop-down menu. Texts are compared within one only.
inline bool stands_over(const QQuickItem* item) {
    if (item->objectName().startsWith(QStringLiteral("layer_")) || item->inherits("QQuickPopupItem") ||
        item->inherits("QQuickOverlay"))
        return true;
    const std::string name = cut_text_detail::component_of(item);
    if (name == "SideMenu") return false;
    for (std::string_view word : {"ToastPanel", "Dialog", "Popup", "Tooltip", "ToolTip", "Bubble", "Confirm", "Menu"})
        if (name.ends_with(word)) return true;
    return false;
}

// A bound a text must keep within, on each axis where it holds.
struct Bound {
    QRectF box;
    const QQuickItem* item = nullptr;
    bool x = false;
    bool y = false;
};

struct Frame {
    QRectF shows;           // what the clipping ancestors show now
    QRectF seen;            // what the clipping ancestors leave to be seen
    Bound card;             // the nearest card
    Bound clip;             // the nearest clip
    bool window_x = true;   // nothing scrolls sideways above
    bool window_y = true;   // nothing scrolls up and down above
    const QQuickItem* layer = nullptr;
    const QQuickItem* view = nullptr;  // the nearest view that scrolls
};

struct Shown {
    const QQuickItem* text;
    QRectF box;    // drawn, as the clips show it now
    QRectF reach;  // drawn, as far as the views around it scroll
    const QQuickItem* layer;
    const QQuickItem* view;
};

// A label, or the text a user types or selects.
inline bool is_text(const QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

inline std::string describe(const QQuickItem* text) {
    std::string out = cut_text_detail::place_of(text);
    return out + " \"" + text->property("text").toString().left(50).toStdString() + "\"";
}

// How far `inner` runs past `outer` on the axes that hold, as " 12 px
// right"; empty when within the slack.
inline std::string overrun(const QRectF& inner, const Bound& b) {
    std::string out;
    auto add = [&](qreal by, const char* side) {
        if (by > SLACK) out += " " + std::to_string(int(std::ceil(by))) + " px " + side;
    };
    if (b.x) {
        add(b.box.left() - inner.left(), "left");
        add(inner.right() - b.box.right(), "right");
    }
    if (b.y) {
        add(b.box.top() - inner.top(), "up");
        add(inner.bottom() - b.box.bottom(), "down");
    }
    return out;
}

struct Walk {
    std::vector<Shown> shown;
    std::vector<std::string> faults;
};

inline void walk(const QQuickItem* item, Frame f, Walk& w) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    if (item->inherits("QQuickScrollBar")) return;
    if (stands_over(item)) f.layer = item;
    const QRectF box = scene_box(item);
    if (is_text(item) && !item->property("text").toString().trimmed().isEmpty()) {
        // A field scrolls its line within its own box.
        const bool field = item->inherits("QQuickTextInput");
        QRectF drawn = item->mapRectToScene(painted_rect(item));
        if (field) drawn = drawn.intersected(box);
        QRectF seen = drawn.intersected(f.seen);
        QRectF shows = drawn.intersected(f.shows);
        if (item->clip()) seen = seen.intersected(box), shows = shows.intersected(box);
        if (seen.width() > 0.5 && seen.height() > 0.5) {
            w.shown.push_back({item, shows, seen, f.layer, f.view});
        }
        // The text a user types in a field or an editor is compared with the
        // others; where it runs is the editor's to scroll. A read-only text
        // the user can only select is held in its place as a label is.
        if (!item->inherits("QQuickText") && !item->property("readOnly").toBool()) seen = QRectF();
        if (seen.width() > 0.5 && seen.height() > 0.5) {
            const Bound own{box, item, true, true};
            std::string fault;
            if (f.card.item) {
                if (std::string by = overrun(drawn, f.card); !by.empty())
                    fault = "past its card by" + by;
            }
            if (fault.empty() && !may_be_cut(item)) {
                if (std::string by = overrun(drawn, f.clip); f.clip.item && !by.empty()) fault = "clipped by" + by;
                else if (std::string self = overrun(drawn, own); item->clip() && !self.empty())
                    fault = "clipped by its own box by" + self;
            }
            if (fault.empty()) {
                const Bound window{QRectF(QPointF(0, 0), item->window() ? QSizeF(item->window()->size()) : QSizeF()),
                                   nullptr, f.window_x, f.window_y};
                if (std::string by = overrun(seen, window); !by.empty()) fault = "past the window by" + by;
            }
            if (!fault.empty()) w.faults.push_back(fault + ": " + describe(item));
        }
    }
    if (is_card(item)) f.card = Bound{box, item, true, true};
    if (item->clip()) {
        // A view shows what it scrolls to: on that axis its texts count
        // wherever they lie in its content.
        QRectF shows = box;
        if (scrolls_x(item)) shows.setLeft(-1e6), shows.setRight(1e6);
        if (scrolls_y(item)) shows.setTop(-1e6), shows.setBottom(1e6);
        f.seen = f.seen.intersected(shows);
        f.shows = f.shows.intersected(box);
        f.clip = Bound{box, item, !scrolls_x(item), !scrolls_y(item)};
    }
    // What a view scrolls moves past the boxes around the view.
    if (scrolls_x(item)) f.card.x = f.window_x = false;
    if (scrolls_y(item)) f.card.y = f.window_y = false;
    if (scrolls_x(item) || scrolls_y(item)) f.view = item;
    for (const QQuickItem* child : item->childItems()) walk(child, f, w);
}

inline bool holds(const QQuickItem* outer, const QQuickItem* inner) {
    for (const QQuickItem* item = inner; item; item = item->parentItem())
        if (item == outer) return true;
    return false;
}

}  // namespace clear_text_detail

// What a walk of the window found, and how many texts it looked at.
struct ClearTexts {
    std::vector<std::string> faults;
    size_t texts = 0;
};

// The visible texts under `root` drawn over another text of the same layer
// by more than the slack both ways, running past the card or the clip that
// holds them, or past the window where nothing scrolls that way.
inline ClearTexts unclear_texts(const QQuickItem* root) {
    using namespace clear_text_detail;
    ClearTexts out;
    if (!root) return out;
    Walk w;
    Frame top;
    top.seen = top.shows = QRectF(-1e6, -1e6, 2e6, 2e6);
    walk(root, top, w);
    for (size_t i = 0; i < w.shown.size(); ++i)
        for (size_t j = i + 1; j < w.shown.size(); ++j) {
            const Shown& a = w.shown[i];
            const Shown& b = w.shown[j];
            if (a.layer != b.layer) continue;
            // Within one view the texts meet wherever it scrolls; across
            // views, where the views show them now.
            const QRectF both = a.view == b.view ? a.reach.intersected(b.reach) : a.box.intersected(b.box);
            if (both.width() <= SLACK || both.height() <= SLACK) continue;
            if (holds(a.text, b.text) || holds(b.text, a.text)) continue;
            w.faults.push_back("over another text by " + std::to_string(int(std::ceil(both.width()))) + "x" +
                               std::to_string(int(std::ceil(both.height()))) + " px: " + describe(a.text) + " and " +
                               describe(b.text));
        }
    out.faults = std::move(w.faults);
    out.texts = w.shown.size();
    return out;
}

// The side menu and the page views of the window not at their start: the
// menu scrolled or its first entry cut at the top, a page scrolled down or
// away from its reading start (its right edge in right to left, but for a
// page that is not mirrored). Where the page is scrolled on purpose, only
// the menu is held at its start.
inline std::vector<std::string> not_at_start(QQuickItem* root, bool right_to_left, bool page_scrolled) {
    std::vector<std::string> out;
    if (!root) return out;
    std::vector<QQuickItem*> menus;
    collect_items_named(root, QStringLiteral("menu_scroll"), menus);
    for (const QQuickItem* menu : menus) {
        if (!menu->isVisible()) continue;
        const qreal y = menu->property("contentY").toReal() - menu->property("originY").toReal();
        if (std::abs(y) > 0.5) out.push_back("the side menu is scrolled by " + std::to_string(int(std::round(y))) + " px");
        std::vector<QQuickItem*> entries;
        collect_items_named(root, QStringLiteral("menu_entries"), entries);
        for (const QQuickItem* column : entries)
            for (const QQuickItem* entry : column->childItems())
                if (entry->isVisible() && entry->height() > 0) {
                    const qreal cut = menu->mapFromItem(entry, QPointF(0, 0)).y();
                    if (cut < -0.5)
                        out.push_back("the side menu's first entry is cut by " + std::to_string(int(std::ceil(-cut))) +
                                      " px at the top");
                    break;
                }
    }
    if (page_scrolled) return out;
    std::vector<const QQuickItem*> views;
    std::function<void(const QQuickItem*)> find = [&](const QQuickItem* item) {
        if (!item->isVisible()) return;
        if (cut_text_detail::made_from(item, "PageScrollView")) views.push_back(item);
        for (const QQuickItem* child : item->childItems()) find(child);
    };
    find(root);
    for (const QQuickItem* view : views) {
        const qreal y = view->property("contentY").toReal() - view->property("originY").toReal();
        const qreal wider = std::max(0.0, view->property("contentWidth").toReal() - view->width());
        // In right to left a view opens at its right edge, unless its page is
        // not mirrored.
        const bool from_right = right_to_left && view->property("mirrored_sideways").toBool();
        const qreal x = view->property("contentX").toReal() - view->property("originX").toReal() -
                        (from_right ? wider : 0.0);
        const std::string where = cut_text_detail::place_of(view);
        if (std::abs(y) > 0.5) out.push_back(where + " opens scrolled down by " + std::to_string(int(std::round(y))) + " px");
        if (std::abs(x) > 0.5)
            out.push_back(where + " opens scrolled sideways by " + std::to_string(int(std::round(x))) + " px");
    }
    return out;
}
