// The pages' long lists make only the rows the page shows: with thousands
// of rows in the state, a page opens with a few dozen of them made, and
// once scrolled to its end the last row is made and the first ones gone.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "event_wait.h"
#include "screenshot_support.h"
#include "ui/window/ui_resources.h"
#include "ui/window/ui_rows.h"
#include "ui/window/ui_state.h"

namespace {

constexpr int ROWS = 3000;
// More than a 700 px window shows of the smallest rows, with the view's
// cache either side, and far fewer than the rows.
constexpr int MOST_MADE = 120;

bool class_has(const QObject* object, const QByteArray& word) {
    return QByteArray(object->metaObject()->className()).contains(word);
}

void collect_rows(QQuickItem* item, const QByteArray& type, std::vector<QQuickItem*>& out) {
    if (class_has(item, type)) out.push_back(item);
    for (QQuickItem* child : item->childItems()) collect_rows(child, type, out);
}
std::vector<QQuickItem*> rows_of(QQuickItem* root, const QByteArray& type) {
    std::vector<QQuickItem*> out;
    collect_rows(root, type, out);
    return out;
}

// The nearest scroll view of the page: the outermost item with a
// vertical offset.
QQuickItem* page_view(QQuickItem* root) {
    if (root->property("contentY").isValid() && root->property("flickableDirection").isValid()) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = page_view(child)) return found;
    return nullptr;
}

bool wait_for(const std::function<bool()>& done) { return pm::test::run_events_until(done, std::chrono::seconds(20)); }

struct ListCase {
    const char* name;
    // The page or block, as QML inside a 1032 x 700 window.
    const char* qml;
    // The rows' component.
    const char* row_type;
    // Puts ROWS rows in the state (and whatever the page needs to show them).
    std::function<void(UiState&)> fill;
    // What the last row shows, to find it once scrolled to the end.
    std::function<bool(QQuickItem*)> is_last;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

QString number(int i) { return QString::number(i); }

std::vector<MailRow> mails() {
    std::vector<MailRow> rows;
    for (int i = 1; i <= ROWS; ++i) {
        MailRow row;
        row.date_label = "12/03/2026";
        row.type_label = "Rapport";
        row.subject = "E-mail " + number(i);
        row.id = i;
        rows.push_back(row);
    }
    return rows;
}
std::vector<SitemapSiteRow> sitemap_sites() {
    std::vector<SitemapSiteRow> rows;
    for (int i = 1; i <= ROWS; ++i) {
        SitemapSiteRow row;
        row.id = i;
        row.title = "Site " + number(i);
        row.domain = row.address = "site" + number(i) + ".fr";
        row.url = "https://" + row.domain;
        rows.push_back(row);
    }
    return rows;
}
std::vector<VisitJournalRow> visits() {
    std::vector<VisitJournalRow> rows;
    for (int i = 1; i <= ROWS; ++i) {
        VisitJournalRow row;
        row.row = i;
        row.date = "12/03/2026 10:00";
        row.ip = "192.0.2.1";
        row.place = "Lyon (69000) · Rhône";
        row.country = "FR";
        row.device = "Ordinateur";
        row.url = "/page-" + number(i);
        rows.push_back(row);
    }
    return rows;
}
template <class Row>
std::vector<Row> people() {
    std::vector<Row> rows;
    for (int i = 1; i <= ROWS; ++i) {
        Row row;
        row.email = "client" + number(i) + "@example.fr";
        row.initials = "CL";
        row.name = "Client " + number(i);
        rows.push_back(row);
    }
    return rows;
}

// Open invoices, each of the year that `year_of` gives its number, one
// month of each year.
QVariantList invoices(const std::function<QString(int)>& year_of) {
    QVariantList rows;
    for (int i = 1; i <= ROWS; ++i) {
        const QString year = year_of(i);
        rows << QVariantMap{{"id", i},           {"name", "F-" + number(i)},  {"date", "12/03/2026"},
                            {"year", year},      {"month_key", year + "-03"}, {"month_label", "Mars"},
                            {"year_open", true}, {"month_open", true}};
    }
    return rows;
}

std::vector<SeoRowItem> key_figures() {
    std::vector<SeoRowItem> rows;
    for (int i = 1; i <= ROWS; ++i) {
        SeoRowItem row;
        row.label = "Figure " + number(i);
        row.value = number(i * 7);
        rows.push_back(row);
    }
    return rows;
}

// The text of the item's first descendant (or itself) named `name`.
QString text_named(QQuickItem* item, const char* name) {
    std::vector<QQuickItem*> found;
    collect_items_named(item, QString::fromLatin1(name), found);
    return found.empty() ? QString() : found.front()->property("text").toString();
}

const ListCase CASES[] = {
    {"emails", "EmailsPage { anchors.fill: parent }", "MailRowCard",
     [](UiState& ui) { ui.mail_rows_list().replace(mails()); },
     [](QQuickItem* row) { return row->property("mail").toMap().value("id").toInt() == ROWS; }},
    {"email_pictures", "EmailsPage { anchors.fill: parent }", "MailImageTile",
     [](UiState& ui) {
         QStringList pictures;
         for (int i = 1; i <= ROWS; ++i) pictures << "https://pics.example/" + number(i) + ".png";
         ui.set_mail_view_images(pictures);
         ui.set_open_mail_id(1);
     },
     [](QQuickItem* row) { return row->property("address").toString() == "https://pics.example/" + number(ROWS) + ".png"; }},
    {"sitemap", "SitemapPage { anchors.fill: parent }", "SitemapSiteCard",
     [](UiState& ui) {
         ui.set_sitemap_loading(false);
         ui.sitemap_sites_list().replace(sitemap_sites());
     },
     [](QQuickItem* row) {
         // The card's site is the model's row object.
         const auto* site = row->property("site").value<QObject*>();
         return site && site->property("id").toInt() == ROWS;
     }},
    {"visit_journal",
     "PageScrollView { id: view; anchors.fill: parent; content_height: journal.height\n"
     "  VisitJournal { id: journal; width: view.width; height: implicitHeight } }",
     "JournalVisitRow", [](UiState& ui) { ui.visit_journal_rows_list().replace(visits()); },
     [](QQuickItem* row) { return text_named(row, "visit_number") == number(ROWS); }},
    {"admin_live", "AdminPage { anchors.fill: parent }", "AdminLiveRow",
     [](UiState& ui) {
         ui.set_admin_live_tab("web");
         ui.admin_live_web_list().replace(people<AdminLiveRow>());
     },
     [](QQuickItem* row) { return text_named(row, "live_row_name") == "Client " + number(ROWS); }},
    {"admin_clients", "AdminPage { anchors.fill: parent }", "AdminClientRow",
     [](UiState& ui) { ui.admin_clients_list().replace(people<AdminClientRow>()); },
     [](QQuickItem* row) { return text_named(row, "client_row_name") == "Client " + number(ROWS); }},
    {"invoices", "InvoicesPage { anchors.fill: parent }", "InvoiceLine",
     [](UiState& ui) { ui.set_invoice_rows(invoices([](int) { return QString("2026"); })); },
     [](QQuickItem* row) { return row->property("invoice").toMap().value("id").toInt() == ROWS; }},
    // As many years as invoices: the years are a long list too.
    {"invoice_years", "InvoicesPage { anchors.fill: parent }", "YearGroup",
     [](UiState& ui) { ui.set_invoice_rows(invoices([](int i) { return number(i); })); },
     [](QQuickItem* row) { return row->property("year").toMap().value("label").toString() == number(ROWS); }},
    // A row across: the page scrolls sideways to its last tile.
    {"seo_key_figures",
     "PageScrollView { id: view; anchors.fill: parent; content_height: strip.height\n"
     "  content_min_width: strip.implicitWidth\n"
     "  SeoFigureStrip { id: strip; width: implicitWidth; height: implicitHeight; figures: UiState.seo_summary_rows } }",
     "SeoFigureTile", [](UiState& ui) { ui.seo_summary_rows_list().replace(key_figures()); },
     [](QQuickItem* row) { return text_named(row, "seo_figure_name") == "Figure " + number(ROWS); }},
};

class LongList : public ::testing::TestWithParam<ListCase> {};

TEST_P(LongList, MakesOnlyTheRowsInView) {
    const ListCase& c = GetParam();
    UiState& ui = *UiState::instance();
    ui.set_app_state("app");
    c.fill(ui);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    pm::install_ui_resources(engine);
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Pivomark\nWindow { width: 1032; height: 700; visible: true\n") +
                          c.qml + "\n}",
                      QUrl(QStringLiteral("qrc:/long_list.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* root = window->contentItem();

    ASSERT_TRUE(wait_for([&] { return !rows_of(root, c.row_type).empty(); })) << "no row made";
    EXPECT_LT(rows_of(root, c.row_type).size(), size_t(MOST_MADE)) << "rows made on opening";

    // Scrolled to its end (down, and across for a row), the page shows its
    // last row.
    QQuickItem* view = page_view(root);
    ASSERT_TRUE(view);
    const auto last_shown = [&] {
        view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
        view->setProperty("contentX", view->property("contentWidth").toReal() - view->width());
        for (QQuickItem* row : rows_of(root, c.row_type))
            if (c.is_last(row)) return true;
        return false;
    };
    EXPECT_TRUE(wait_for(last_shown)) << "the last row once scrolled to the end";
    EXPECT_LT(rows_of(root, c.row_type).size(), size_t(MOST_MADE)) << "rows made at the end";

    object.reset();
    ui.mail_rows_list().clear();
    ui.set_mail_view_images({});
    ui.set_open_mail_id(0);
    ui.sitemap_sites_list().clear();
    ui.set_sitemap_loading(true);
    ui.visit_journal_rows_list().clear();
    ui.admin_live_web_list().clear();
    ui.admin_clients_list().clear();
    ui.set_invoice_rows({});
    ui.seo_summary_rows_list().clear();
}

INSTANTIATE_TEST_SUITE_P(Pages, LongList, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
