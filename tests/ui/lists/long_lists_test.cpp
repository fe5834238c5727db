// The long lists make only the rows the page shows. On the window's
// pages, opened before their rows come as a reply's do, a page makes a few
// dozen rows wherever it is scrolled while its content stays as tall as all
// its rows; on the pages and blocks shown alone in a window, made once
// their rows are in the state, the last row is made once scrolled to the
// end, and the first ones are gone.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>
#include <QVariantMap>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "event_wait.h"
#include "screenshot_support.h"
#include "ui/mail/invoice_groups.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_resources.h"
#include "ui/window/ui_rows.h"
#include "ui/window/ui_state.h"

namespace {

constexpr int ROWS = 3000;
// Rows the window's page at 1280 x 800 may make at once: those in view and
// the views' margins, far fewer than the list holds.
constexpr size_t MADE_ON_PAGE = 80;
// More than a 1032 x 700 window shows of the smallest rows, with the view's
// cache either side, and far fewer than the rows.
constexpr size_t MADE_IN_WINDOW = 120;

// A list on one of the window's pages, or on a page or block written in QML
// alone in a window.
enum Shown { ON_PAGE, IN_WINDOW };

struct ListCase {
    const char* name;
    Shown shown;
    // The page's id, or the QML inside a 1032 x 700 window.
    const char* where;
    // The rows: their object name on a page, their component in a window.
    const char* row;
    // Puts that many rows in the state (and whatever the page needs to show them).
    std::function<void(UiState&, int)> fill;
    // In a window: what the last row shows, to find it once scrolled to the end.
    std::function<bool(QQuickItem*)> is_last = {};
    // A page that keeps its own offset names its view; the others scroll by
    // the offset the pages share.
    const char* own_view = nullptr;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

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
// month of each year, every year and month open.
void show_invoices(UiState& ui, const std::function<QString(int)>& year_of) {
    std::vector<InvoiceRow> rows;
    pm::ShownInvoiceGroups open{true, {}, {}};
    for (int i = 1; i <= ROWS; ++i) {
        const QString year = year_of(i);
        rows.push_back({.id = i, .name = "F-" + number(i), .date = "12/03/2026", .year = year,
                        .month_key = year + "-03", .month_label = "Mars"});
        if (open.open_years.empty() || open.open_years.back() != year.toStdString()) {
            open.open_years.push_back(year.toStdString());
            open.open_months.push_back((year + "-03").toStdString());
        }
    }
    pm::show_invoice_groups(ui, std::move(rows), open);
}

// The field of the record a row shows (a model row, or a map).
QVariant shown_field(QQuickItem* row, const char* record, const char* field) {
    const QVariant value = row->property(record);
    if (const auto* object = value.value<QObject*>()) return object->property(field);
    return value.toMap().value(field);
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

QVariantList site_rows(int n) {
    QVariantList rows;
    for (int i = 1; i <= n; ++i)
        rows.append(QVariantMap{{"id", i}, {"title", QString("Site %1").arg(i)},
                                {"url", QString("https://site%1.fr").arg(i)}, {"domain", QString("site%1.fr").arg(i)},
                                {"description", ""}, {"status", "auto"}, {"status_label", "MAJ auto active"},
                                {"updated_ago", "hier"}, {"keywords_count", 0}, {"screenshot_url", ""},
                                {"is_new", false}, {"can_delete", true}});
    return rows;
}


const ListCase CASES[] = {
    {"dashboard_alert_card", ON_PAGE, "dashboard", "alert_card",
     [](UiState& ui, int n) {
         std::vector<AlertRow> rows(static_cast<size_t>(n), AlertRow{"Alerte", "Texte", "warning", "Gérer", "page:majauto"});
         ui.dashboard_alerts_list().replace(std::move(rows));
     }},
    {"dashboard_activity_row", ON_PAGE, "dashboard", "activity_row",
     [](UiState& ui, int n) {
         std::vector<ActivityItem> rows;
         for (int i = 0; i < n; ++i) rows.push_back({"", false, i, "site.fr", "Référencement lancé", "hier", "new"});
         ui.activity_entries_list().replace(std::move(rows));
     }},
    {"sites_site_card", ON_PAGE, "sites", "site_card",
     [](UiState& ui, int n) {
         ui.set_sites_total(n);
         ui.set_visible_sites(site_rows(n));
     }},
    {"update_update_site_card", ON_PAGE, "update", "update_site_card",
     [](UiState& ui, int n) {
         ui.set_sites_total(n);
         ui.set_visible_sites(site_rows(n));
     }},
    {"add_engine_frame", ON_PAGE, "add", "engine_frame",
     [](UiState& ui, int n) {
         QVariantList engines;
         for (int i = 0; i < n; ++i)
             engines.append(QVariantMap{{"key", QString("engine%1").arg(i)}, {"label", "Moteur"}, {"geo", false},
                                        {"available", true}, {"selected", false}});
         ui.set_new_site_engines(engines);
     }},
    {"majauto_majauto_site_card", ON_PAGE, "majauto", "majauto_site_card",
     [](UiState& ui, int n) {
         std::vector<MajAutoRow> rows(static_cast<size_t>(n));
         for (int i = 0; i < n; ++i) {
             rows[static_cast<size_t>(i)].id = i + 1;
             rows[static_cast<size_t>(i)].domain = QString("site%1.fr").arg(i);
         }
         ui.majauto_sites_list().replace(std::move(rows));
     }},
    {"history_history_card", ON_PAGE, "history", "history_card",
     [](UiState& ui, int n) {
         std::vector<HistoryRow> rows(static_cast<size_t>(n),
                                      HistoryRow{"01/12/2026 à 10:00", "", "update", "Mise à jour", "success", "Réussi",
                                                 "site.fr"});
         ui.history_rows_list().replace(std::move(rows));
     }},
    // Messages of very different heights: one line up to many.
    {"support_support_message", ON_PAGE, "support", "support_message",
     [](UiState& ui, int n) {
         std::vector<SupportMessageRow> rows(static_cast<size_t>(n));
         for (int i = 0; i < n; ++i) {
             SupportMessageRow& row = rows[static_cast<size_t>(i)];
             row.id = i + 1;
             row.from_support = i % 2 == 1;
             row.author = row.from_support ? "SUPPORT" : "VOUS";
             row.text = QString("Message %1, ").arg(i + 1).repeated(1 + (i * 7) % 40);
             row.date_label = "12/05";
             row.blocks = {QVariantMap{{"kind", "text"}, {"markdown", row.text}}};
         }
         ui.support_messages_list().replace(std::move(rows));
     },
     {}, "support_conversation_view"},
    // One open month of every invoice.
    {"invoices_invoice_line", ON_PAGE, "invoices", "invoice_line",
     [](UiState& ui, int) { show_invoices(ui, [](int) { return QString("2026"); }); }},
    {"emails", IN_WINDOW, "EmailsPage { anchors.fill: parent }", "MailRowCard",
     [](UiState& ui, int) { ui.mail_rows_list().replace(mails()); },
     [](QQuickItem* row) { return row->property("mail").toMap().value("id").toInt() == ROWS; }},
    {"email_pictures", IN_WINDOW, "EmailsPage { anchors.fill: parent }", "MailImageTile",
     [](UiState& ui, int) {
         QStringList pictures;
         for (int i = 1; i <= ROWS; ++i) pictures << "https://pics.example/" + number(i) + ".png";
         ui.set_mail_view_images(pictures);
         ui.set_open_mail_id(1);
     },
     [](QQuickItem* row) { return row->property("address").toString() == "https://pics.example/" + number(ROWS) + ".png"; }},
    {"sitemap", IN_WINDOW, "SitemapPage { anchors.fill: parent }", "SitemapSiteCard",
     [](UiState& ui, int) {
         ui.set_sitemap_loading(false);
         ui.sitemap_sites_list().replace(sitemap_sites());
     },
     [](QQuickItem* row) {
         // The card's site is the model's row object.
         const auto* site = row->property("site").value<QObject*>();
         return site && site->property("id").toInt() == ROWS;
     }},
    {"visit_journal", IN_WINDOW,
     "PageScrollView { id: view; anchors.fill: parent; content_height: journal.height\n"
     "  VisitJournal { id: journal; width: view.width; height: implicitHeight } }",
     "JournalVisitRow", [](UiState& ui, int) { ui.visit_journal_rows_list().replace(visits()); },
     [](QQuickItem* row) { return text_named(row, "visit_number") == number(ROWS); }},
    {"admin_live", IN_WINDOW, "AdminPage { anchors.fill: parent }", "AdminLiveRow",
     [](UiState& ui, int) {
         ui.set_admin_live_tab("web");
         ui.admin_live_web_list().replace(people<AdminLiveRow>());
     },
     [](QQuickItem* row) { return text_named(row, "live_row_name") == "Client " + number(ROWS); }},
    {"admin_clients", IN_WINDOW, "AdminPage { anchors.fill: parent }", "AdminClientRow",
     [](UiState& ui, int) { ui.admin_clients_list().replace(people<AdminClientRow>()); },
     [](QQuickItem* row) { return text_named(row, "client_row_name") == "Client " + number(ROWS); }},
    {"invoices", IN_WINDOW, "InvoicesPage { anchors.fill: parent }", "InvoiceLine",
     [](UiState& ui, int) { show_invoices(ui, [](int) { return QString("2026"); }); },
     [](QQuickItem* row) { return shown_field(row, "invoice", "id").toInt() == ROWS; }},
    // As many years as invoices: the years are a long list too.
    {"invoice_years", IN_WINDOW, "InvoicesPage { anchors.fill: parent }", "YearGroup",
     [](UiState& ui, int) { show_invoices(ui, [](int i) { return number(i); }); },
     [](QQuickItem* row) { return shown_field(row, "year", "label").toString() == number(ROWS); }},
    // A row across: the page scrolls sideways to its last tile.
    {"seo_key_figures", IN_WINDOW,
     "PageScrollView { id: view; anchors.fill: parent; content_height: strip.height\n"
     "  content_min_width: strip.implicitWidth\n"
     "  SeoFigureStrip { id: strip; width: implicitWidth; height: implicitHeight; figures: UiState.seo_summary_rows } }",
     "SeoFigureTile", [](UiState& ui, int) { ui.seo_summary_rows_list().replace(key_figures()); },
     [](QQuickItem* row) { return text_named(row, "seo_figure_name") == "Figure " + number(ROWS); }},
};

// A 1280 x 800 window signed in, every list loaded (so that none shows its
// placeholder), at the top of `page`. The state is one per process: what
// an earlier test left in it (its rows, the dashboard's own position) is
// forgotten first, as a sign-out does.
ScreenshotWindow open_loaded_page(QQmlEngine& engine, const char* folder, const char* page) {
    ScreenshotWindow shots = open_screenshot_window(engine, folder);
    if (!shots.problem.empty()) return shots;
    shots.window->resize(1280, 800);
    UiState& ui = shots.app->ui();
    pm::forget_account_state(ui);
    pm::reset_account_lists(ui);
    ui.set_app_state("app");
    ui.set_dashboard_loading(false);
    ui.set_sites_loading(false);
    ui.set_majauto_loading(false);
    ui.set_history_loading(false);
    ui.set_support_loading(false);
    ui.set_page_scroll_y(0);
    ui.set_current_page(page);
    return shots;
}

// The page opened in the window, then its rows: a few dozen made at its
// top, halfway down and at its end.
void check_on_page(const ListCase& c) {
    QQmlEngine engine;
    ScreenshotWindow shots = open_loaded_page(engine, "/tmp/pm-long-lists-XXXXXX", c.where);
    ASSERT_EQ(shots.problem, "");
    UiState& ui = shots.app->ui();
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    // The rows come once the page is open, as a reply's do.
    c.fill(ui, ROWS);
    QQuickItem* root = shots.window->contentItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items_named(root, c.row).empty(); }, 10000)) << c.row;
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    EXPECT_LE(items_named(root, c.row).size(), MADE_ON_PAGE) << "at the top";

    // Scrolled halfway down, into the list, then to the end: the content
    // holds every row, the view makes those around where it stands.
    auto* page = c.own_view ? items_named(root, c.own_view).at(0)
                            : QQmlProperty::read(items_named(root, QString("page_slot_") + c.where).at(0), "item")
                                  .value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    const auto scroll_to = [&](double y) {
        if (!c.own_view) return ui.set_page_scroll_y(-y);
        const double end = page->property("contentHeight").toDouble() - page->height();
        page->setProperty("contentY", std::min(y, end));
    };
    const double content_height = page->property("contentHeight").toDouble();
    EXPECT_GT(content_height, ROWS * 10.0 / 4) << "the content is as tall as every row";
    for (const double y : {content_height / 2, 1e9}) {
        scroll_to(y);
        ASSERT_TRUE(wait_until_at_rest(shots.window));
        EXPECT_LE(items_named(root, c.row).size(), MADE_ON_PAGE) << "scrolled to " << y;
        if (y > content_height) continue;  // the end may show the blocks after the list only
        // A busy machine may draw the jump before the view has made the
        // rows it now shows: they come without another move.
        const auto one_in_view = [&] {
            const std::vector<QQuickItem*> made = items_named(root, c.row);
            return std::any_of(made.begin(), made.end(), [](QQuickItem* row) {
                const double bottom = row->mapToScene(QPointF(0, row->height())).y();
                return bottom > 0 && bottom <= 800;
            });
        };
        EXPECT_TRUE(QTest::qWaitFor(one_in_view, 10000)) << "rows stand where the page is scrolled";
        EXPECT_LE(items_named(root, c.row).size(), MADE_ON_PAGE) << "scrolled to " << y;
    }
    if (c.own_view) {
        // Rows of different heights: the end is known once the last rows
        // are made, and a second move to it reaches it.
        scroll_to(1e9);
        ASSERT_TRUE(wait_until_at_rest(shots.window));
        EXPECT_LE(items_named(root, c.row).size(), MADE_ON_PAGE) << "at the end";
    }
    EXPECT_NEAR(page->property("contentY").toDouble() + page->height(),
                c.own_view ? page->property("contentHeight").toDouble() : content_height, 1)
        << "at the end";

    ui.set_page_scroll_y(0);
    ui.set_current_page("prefs");
    ui.set_app_state("login");
}

// The rows in the state, then the page or block alone in a window: a few
// dozen made on opening, the last one made once scrolled to the end.
void check_in_window(const ListCase& c) {
    UiState& ui = *UiState::instance();
    ui.set_app_state("app");
    c.fill(ui, ROWS);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    pm::install_ui_resources(engine);
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Pivomark\nWindow { width: 1032; height: 700; visible: true\n") +
                          c.where + "\n}",
                      QUrl(QStringLiteral("qrc:/long_list.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* root = window->contentItem();

    ASSERT_TRUE(wait_for([&] { return !rows_of(root, c.row).empty(); })) << "no row made";
    EXPECT_LT(rows_of(root, c.row).size(), MADE_IN_WINDOW) << "rows made on opening";

    // Scrolled to its end (down, and across for a row), the page shows its
    // last row.
    QQuickItem* view = page_view(root);
    ASSERT_TRUE(view);
    const auto last_shown = [&] {
        view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
        view->setProperty("contentX", view->property("contentWidth").toReal() - view->width());
        for (QQuickItem* row : rows_of(root, c.row))
            if (c.is_last(row)) return true;
        return false;
    };
    EXPECT_TRUE(wait_for(last_shown)) << "the last row once scrolled to the end";
    EXPECT_LT(rows_of(root, c.row).size(), MADE_IN_WINDOW) << "rows made at the end";
}

class LongList : public ::testing::TestWithParam<ListCase> {
protected:
    // Every list emptied, whatever the case filled.
    void TearDown() override {
        UiState& ui = *UiState::instance();
        pm::forget_account_state(ui);
        ui.set_sitemap_loading(true);
        ui.set_app_state("login");
    }
};

TEST_P(LongList, MakesOnlyTheRowsInView) {
    const ListCase& c = GetParam();
    if (c.shown == ON_PAGE)
        check_on_page(c);
    else
        check_in_window(c);
}

INSTANTIATE_TEST_SUITE_P(Pages, LongList, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// A page whose least width is that of its widest row: a row far down the
// list, out of view, that is wider than those in view sets it as well, so
// the page keeps its width while it scrolls. `fill` puts `n` ordinary rows,
// then the wide one while `wide`.
struct WidestCase {
    const char* name;
    const char* page;
    std::function<void(UiState&, int, bool)> fill;
};

const WidestCase WIDEST[] = {
    {"alert_title", "dashboard",
     [](UiState& ui, int n, bool wide) {
         std::vector<AlertRow> rows(static_cast<size_t>(n), AlertRow{"Alerte", "Texte", "warning", "Gérer", "page:majauto"});
         if (wide)
             rows.push_back({"Une alerte dont le titre est bien plus long que ceux des autres alertes", "Texte", "warning",
                             "Gérer", "page:majauto"});
         ui.dashboard_alerts_list().replace(std::move(rows));
     }},
    {"alert_action", "dashboard",
     [](UiState& ui, int n, bool wide) {
         std::vector<AlertRow> rows(static_cast<size_t>(n), AlertRow{"Alerte", "Texte", "warning", "", ""});
         if (wide)
             rows.push_back({"Alerte", "Texte", "warning", "Voir tous les sites dont les certificats expirent bientôt",
                             "page:sites"});
         ui.dashboard_alerts_list().replace(std::move(rows));
     }},
    {"update_dates", "update",
     [](UiState& ui, int n, bool wide) {
         QVariantList rows = site_rows(n + (wide ? 1 : 0));
         if (wide) {
             QVariantMap last = rows.last().toMap();
             last["updated_label"] = "28/12/2026 à 09:00:00, heure de Paris";
             last["next_update_label"] = "27/01/2027 à 18:30:00, heure de Paris";
             rows.last() = last;
         }
         ui.set_sites_total(rows.size());
         ui.set_visible_sites(rows);
     }},
};

class WidestRow : public testing::TestWithParam<WidestCase> {};

TEST_P(WidestRow, RowsOutOfViewCountInThePageLeastWidth) {
    const WidestCase& c = GetParam();
    QQmlEngine engine;
    ScreenshotWindow shots = open_loaded_page(engine, "/tmp/pm-widest-row-XXXXXX", c.page);
    ASSERT_EQ(shots.problem, "");
    UiState& ui = shots.app->ui();
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    QQuickItem* root = shots.window->contentItem();
    auto least_width = [&] {
        auto* page = QQmlProperty::read(items_named(root, QString("page_slot_") + c.page).at(0), "item").value<QQuickItem*>();
        return page ? page->property("content_min_width").toDouble() : -1.0;
    };
    c.fill(ui, 400, false);
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const double ordinary = least_width();
    c.fill(ui, 400, true);
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const double far_down = least_width();
    c.fill(ui, 0, true);
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const double alone = least_width();
    EXPECT_GT(alone, ordinary + 20) << "the wide row widens the page";
    EXPECT_NEAR(far_down, alone, 1) << "at the top of the list, the wide row out of view";

    ui.set_page_scroll_y(0);
    ui.set_current_page("prefs");
    ui.set_app_state("login");
}

INSTANTIATE_TEST_SUITE_P(Pages, WidestRow, testing::ValuesIn(WIDEST), [](const auto& info) {
    return std::string(info.param.name);
});

}  // namespace
