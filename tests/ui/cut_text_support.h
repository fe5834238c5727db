// The texts of a window that are cut short ("…") where the program means
// them to be read whole: every visible text item whose `truncated` is set,
// but those that show the user's own data or whose component lets them
// shorten (the list below). Shared by the page-fit walk and the scene tour.
#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QQuickItem>
#include <QString>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace cut_text_detail {

// The component a QML-made object comes from: "DashboardBlock" for
// "DashboardBlock_QMLTYPE_12"; empty for a plain Qt Quick item.
inline std::string component_of(const QMetaObject* meta) {
    const QByteArray name = meta->className();
    for (const char* mark : {"_QMLTYPE_", "_QML_"})
        if (const int at = name.indexOf(mark); at > 0) return name.left(at).toStdString();
    return {};
}
inline std::string component_of(const QObject* object) { return component_of(object->metaObject()); }

// Whether `object` is made from `component`, itself or as the base of
// another component's file.
inline bool made_from(const QObject* object, std::string_view component) {
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass())
        if (component_of(meta) == component) return true;
    return false;
}

// Whether a text is one of `component`'s: the text is made from that
// component or lies inside one.
inline bool inside(const QQuickItem* text, std::string_view component) {
    for (const QQuickItem* item = text; item; item = item->parentItem())
        if (made_from(item, component)) return true;
    return false;
}

// Where a text sits, for the failure: its three nearest components, the
// innermost last, and the text's own name.
inline std::string place_of(const QQuickItem* text) {
    std::string place;
    int found = 0;
    for (const QQuickItem* item = text->parentItem(); item && found < 3; item = item->parentItem())
        if (std::string name = component_of(item); !name.empty()) {
            place = place.empty() ? name : name + " > " + place;
            ++found;
        }
    if (!text->objectName().isEmpty()) place += " > " + text->objectName().toStdString();
    return place;
}

}  // namespace cut_text_detail

// A text that may show cut short: the component it lies in and its name
// there (empty: the component's own text).
struct MayBeCut {
    std::string_view component;
    std::string_view name;
};

// The texts allowed to end in "…", each with why. Any other cut text is a
// label that does not fit its place.
inline constexpr MayBeCut MAY_BE_CUT[] = {
    // The user's data, shown on one line at the width its place gives:
    // a site's title and description on its card, a site's name in the
    // site picker, a site's address on its ping tile and in its picture's
    // address bar, an e-mail's subject in the list and in the header's
    // path, a client's name, e-mail address and company on the admin screen.
    {"SiteCard", "card_title"},
    {"SiteCard", "card_description"},
    {"SitePicker", "picker_text"},
    {"PingSiteTile", "ping_site_name"},
    {"SiteBrowserBar", "browser_chip_text"},
    {"MailRowCard", "mail_row_subject"},
    {"HeaderBreadcrumb", "breadcrumb_subpage_title"},
    {"AdminClientRow", "client_row_name"},
    {"AdminClientRow", "client_row_email"},
    // The banner of a client's session names the client and their e-mail
    // address in one line across the window.
    {"ClientSessionBanner", "banner_text"},
    // A ranked list's entry of the statistics (a referring site, a page, a
    // campaign) on one line beside its count; its tooltip shows it whole.
    {"CardRow", "row_label"},
    // A visit's place in the journal takes its share of the width the
    // fixed columns leave, then its second line, then ends in "…"; its
    // tooltip shows it whole.
    {"JournalVisitRow", "visit_place"},
    // A side-menu entry's label takes the width the menu leaves beside its
    // icon and badge.
    {"SideMenuEntry", "entry_label_text"},
    // The header's page title and sub-page title are one line as wide as
    // the title column, the second line two; a longer one ends in "…" and
    // shows whole in a tooltip.
    {"HeaderTitleText", ""},
    // The statistics' breakdown blocks share their row: a block's title,
    // and a ring's legend labels beside their counts, shorten to the
    // block's width.
    {"BreakdownListBlock", "panel_title"},
    {"DonutLegendRow", "legend_label"},
    // The audit's page field is as wide as its row leaves it; its example
    // address takes a second line, and shortens after it in a narrower field,
    // showing whole in a tooltip.
    {"SeoPageField", "seo_page_placeholder"},
    // A job's log line takes the width its row leaves beside its tag, its
    // check mark and its time, and is elided when it does not fit; the
    // time stays whole.
    {"LogConsole", "row_text"},
    // A job's status badge gives way when the title line is too narrow,
    // down to 60 px, its label ending in "…"; the title keeps its width.
    {"JobRunPanel", "badge_label"},
};

inline bool may_be_cut(const QQuickItem* text) {
    for (const MayBeCut& allowed : MAY_BE_CUT)
        if ((allowed.name.empty() ? cut_text_detail::made_from(text, allowed.component)
                                  : text->objectName().toStdString() == allowed.name &&
                                        cut_text_detail::inside(text, allowed.component)))
            return true;
    return false;
}

// The visible texts under `item` shown cut short that are not allowed to be,
// each as "<where> \"<text>\"".
inline void collect_cut_texts(const QQuickItem* item, std::vector<std::string>& out) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    if (item->inherits("QQuickText") && item->property("truncated").toBool() && !may_be_cut(item))
        out.push_back("cut short: " + cut_text_detail::place_of(item) + " \"" +
                      item->property("text").toString().left(60).toStdString() + "\" (" +
                      std::to_string(int(item->width())) + " px wide, needs " +
                      std::to_string(int(std::ceil(item->implicitWidth()))) + ")");
    for (const QQuickItem* child : item->childItems()) collect_cut_texts(child, out);
}

inline std::vector<std::string> cut_texts(const QQuickItem* root) {
    std::vector<std::string> out;
    if (root) collect_cut_texts(root, out);
    return out;
}
