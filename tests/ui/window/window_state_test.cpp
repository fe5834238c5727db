// The UI state's lists, record and flags: typed rows behind list models,
// the account-data reset, the chart series, the client card replaced only
// when a field differs, the guarded downloads and the texts that follow the
// language until they are written.
#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "ui/window/app_window.h"
#include "text/i18n.h"
#include "ui/help/release_notes.h"
#include "ui/mail/invoice_groups.h"
#include "text/translate.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

using namespace pm;

namespace {

MailRow mail(int id, const char* subject) {
    MailRow r;
    r.id = id;
    r.subject = subject;
    r.date_label = "12/11/2026";
    r.type_label = "Facture";
    r.has_body = id % 2 == 1;
    return r;
}

}  // namespace

TEST(RowList, RolesAreTheRowFields) {
    RowList<MailRow> list;
    QSignalSpy counts(&list, &GadgetListModel::count_changed);

    const QHash<int, QByteArray> roles = list.roleNames();
    QStringList names;
    for (const QByteArray& name : roles) names << QString::fromUtf8(name);
    names.sort();
    EXPECT_EQ(names, (QStringList{"date_label", "has_body", "id", "subject", "type_label"}));

    list.replace({mail(1, "Votre facture"), mail(2, "Bienvenue")});
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(counts.count(), 1);
    auto role = [&](const char* name) { return roles.key(name); };
    EXPECT_EQ(list.data(list.index(1), role("subject")).toString(), "Bienvenue");
    EXPECT_EQ(list.data(list.index(0), role("id")).toInt(), 1);
    EXPECT_TRUE(list.data(list.index(0), role("has_body")).toBool());
    EXPECT_FALSE(list.data(list.index(0), Qt::DisplayRole).isValid()) << "only the fields are roles";
    EXPECT_EQ(list.get(1).value<MailRow>(), mail(2, "Bienvenue"));
    EXPECT_FALSE(list.get(2).isValid());
}

// A column read whole, for a width over every row, and the revision that
// tells a binding over it that a row changed, though the count did not.
TEST(RowList, TextsOfOneFieldAndTheRevisionOfEveryChange) {
    RowList<MailRow> list;
    QSignalSpy revisions(&list, &GadgetListModel::revision_changed);
    list.replace({mail(1, "Votre facture"), mail(2, "Bienvenue")});
    EXPECT_EQ(list.texts("subject"), (QStringList{"Votre facture", "Bienvenue"}));
    EXPECT_EQ(list.texts("id"), (QStringList{"1", "2"}));
    EXPECT_TRUE(list.texts("place").isEmpty()) << "a field the rows lack";

    const int before = list.revision();
    list.replace({mail(1, "Votre facture"), mail(2, "Rappel")});
    EXPECT_GT(list.revision(), before) << "a row changed in place";
    const int changed = list.revision();
    list.replace({mail(1, "Votre facture"), mail(2, "Rappel")});
    EXPECT_EQ(list.revision(), changed) << "equal rows change nothing";
    list.reset({});
    EXPECT_GT(list.revision(), changed);
    EXPECT_EQ(revisions.count(), list.revision());
}

namespace {

// The change signals of a list, one text each: "changed 1-2", "inserted
// 0-0", "removed 3-4", "reset", "count".
QStringList signals_of(RowList<MailRow>& list, const std::function<void()>& act) {
    QStringList seen;
    auto range = [&](const char* what, int first, int last) {
        seen << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
    };
    std::vector<QMetaObject::Connection> links = {
        QObject::connect(&list, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& a, const QModelIndex& b) { range("changed", a.row(), b.row()); }),
        QObject::connect(&list, &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int a, int b) { range("inserted", a, b); }),
        QObject::connect(&list, &QAbstractItemModel::rowsRemoved,
                         [&](const QModelIndex&, int a, int b) { range("removed", a, b); }),
        QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { seen << QStringLiteral("reset"); }),
        QObject::connect(&list, &GadgetListModel::count_changed, [&] { seen << QStringLiteral("count"); }),
    };
    act();
    for (const auto& link : links) QObject::disconnect(link);
    return seen;
}

std::vector<MailRow> mails(const char* subjects) {
    std::vector<MailRow> rows;
    for (const char* c = subjects; *c; ++c) rows.push_back(mail(*c, std::string(1, *c).c_str()));
    return rows;
}

}  // namespace

TEST(RowList, ReplaceSignalsOnlyTheRowsThatDiffer) {
    struct Case {
        const char *before, *after;
        QStringList expected;
    };
    const Case cases[] = {
        {"abc", "abc", {}},
        {"", "", {}},
        {"abc", "axc", {"changed 1-1"}},
        {"abcd", "xbcy", {"changed 0-0", "changed 3-3"}},
        {"abcd", "axyd", {"changed 1-2"}},
        {"abc", "abxc", {"inserted 2-2", "count"}},
        {"abc", "xabc", {"inserted 0-0", "count"}},
        {"abc", "abcxy", {"inserted 3-4", "count"}},
        {"abc", "bc", {"removed 0-0", "count"}},
        {"abcde", "ae", {"removed 1-3", "count"}},
        {"abc", "", {"removed 0-2", "count"}},
        {"", "ab", {"inserted 0-1", "count"}},
        {"ab", "axbc", {"changed 1-1", "inserted 2-3", "count"}},
        {"aaa", "aaaa", {"inserted 3-3", "count"}},
        {"abab", "ab", {"removed 2-3", "count"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        RowList<MailRow> list;
        list.replace(mails(c.before));
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(signals_of(list, [&] { list.replace(mails(c.after)); }), c.expected);
        EXPECT_EQ(list.rows(), mails(c.after)) << "the rows read back are the new ones";
        EXPECT_EQ(list.rowCount(), static_cast<int>(std::string_view(c.after).size()));
    }
}

TEST(RowList, DelegatesOfRowsThatStayAreKept) {
    RowList<MailRow> list;
    list.replace({mail(1, "Votre facture"), mail(2, "Bienvenue"), mail(3, "Relance")});
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("mails"), &list);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Item { Repeater { objectName: 'repeater'; model: mails\n"
                      "  delegate: Item { required property string subject; property int updates: 0\n"
                      "                   onSubjectChanged: updates++ } } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* repeater = root->findChild<QObject*>(QStringLiteral("repeater"));
    auto delegates = [&] {
        std::vector<QQuickItem*> items;
        for (int i = 0; i < repeater->property("count").toInt(); ++i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            items.push_back(item);
        }
        return items;
    };
    const std::vector<QQuickItem*> before = delegates();
    ASSERT_EQ(before.size(), 3u);
    // How often each delegate's subject changed since the delegates were made.
    auto counts = [&] {
        std::vector<int> n;
        for (QQuickItem* item : before) n.push_back(item->property("updates").toInt());
        return n;
    };
    const std::vector<int> made = counts();
    auto updates = [&] {
        std::vector<int> n = counts();
        for (size_t i = 0; i < n.size(); ++i) n[i] -= made[i];
        return n;
    };

    list.replace({mail(1, "Votre facture"), mail(2, "Bienvenue"), mail(3, "Relance")});
    EXPECT_EQ(delegates(), before) << "an equal replace keeps every delegate";
    EXPECT_EQ(updates(), (std::vector<int>{0, 0, 0})) << "and changes none";

    list.replace({mail(1, "Votre facture"), mail(2, "Bienvenue à bord"), mail(3, "Relance")});
    EXPECT_EQ(delegates(), before) << "a changed row keeps its delegate too";
    EXPECT_EQ(before[1]->property("subject").toString(), "Bienvenue à bord");
    EXPECT_EQ(updates(), (std::vector<int>{0, 1, 0})) << "only the changed row's delegate is updated";

    list.replace({mail(1, "Votre facture"), mail(3, "Relance")});
    const std::vector<QQuickItem*> after = delegates();
    EXPECT_EQ(after, (std::vector<QQuickItem*>{before[0], before[2]})) << "a removed row takes only its delegate";
}

// An assistant message is drawn again when its blocks are another list,
// even one with the same content, or when a field changes; the same list
// with the same fields changes nothing.
TEST(AssistantMessages, BlocksCountAsTheSameListOnly) {
    const auto blocks = [] {
        return QVariantList{QVariantMap{{"kind", "text"}, {"styled", "Bonjour"}}};
    };
    AssistantMessageRow shown{"bot", "10:02", "Bonjour", 7, 0, blocks()};
    AssistantMessageRow rated = shown;
    rated.feedback = 1;
    AssistantMessageRow rebuilt = shown;
    rebuilt.blocks = blocks();
    const struct {
        const char* change;
        AssistantMessageRow after;
        bool drawn_again;
    } cases[] = {
        {"the same row", shown, false},
        {"blocks made again with the same content", rebuilt, true},
        {"a rating", rated, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        RowList<AssistantMessageRow> list;
        list.replace({shown});
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.replace({c.after});
        EXPECT_EQ(changed.count(), c.drawn_again ? 1 : 0);
    }
}

TEST(AccountLists, ResetEmptiesTheAccountDataAndKeepsTheDownloads) {
    UiState& ui = *UiState::instance();
    ui.dashboard_alerts_list().replace({AlertRow{"Titre", "Texte", "warning", "open", "sites"}});
    ui.majauto_sites_list().replace({MajAutoRow{}});
    ui.sitemap_sites_list().replace({SitemapSiteRow{}});
    ui.activity_entries_list().replace({ActivityItem{}});
    ui.mail_rows_list().replace({mail(1, "a")});
    ui.analytics_onboarding_items_list().replace({AnOnbItem{}});
    ui.set_mail_page(3);
    ui.set_mail_page_count(7);
    ui.set_mail_total(61);
    ui.set_open_mail_id(4);
    ui.set_mail_view_images({QStringLiteral("https://exemple.fr/logo.png")});
    ui.set_analytics_pdf_busy(true);
    ui.set_sitemap_running_site(7);

    reset_account_lists(ui);
    EXPECT_EQ(ui.dashboard_alerts()->rowCount(), 0);
    EXPECT_EQ(ui.majauto_sites()->rowCount(), 0);
    EXPECT_EQ(ui.sitemap_sites()->rowCount(), 0);
    EXPECT_EQ(ui.sitemap_running_site(), 0) << "no site card of the next account shows a pending start";
    EXPECT_EQ(ui.activity_entries()->rowCount(), 0);
    EXPECT_EQ(ui.mail_rows()->rowCount(), 0);
    EXPECT_EQ(ui.mail_page(), 1);
    EXPECT_EQ(ui.mail_page_count(), 1);
    EXPECT_EQ(ui.mail_total(), 0);
    EXPECT_EQ(ui.open_mail_id(), 0);
    EXPECT_TRUE(ui.mail_view_images().isEmpty()) << "the last e-mail's pictures go with the account";
    EXPECT_EQ(ui.analytics_onboarding_items()->rowCount(), 1) << "the dashboard refresh owns the onboarding list";
    EXPECT_TRUE(ui.analytics_pdf_busy()) << "a running download keeps its flag";

    ui.analytics_onboarding_items_list().replace({});
    ui.set_analytics_pdf_busy(false);
}

// The account's state of every kind (texts, flags, numbers, text lists,
// records, typed rows) goes back to what a window that never held an
// account shows; the program's own state stays.
TEST(AccountState, ForgettingTheAccountLeavesOnlyTheProgramsState) {
    UiState& ui = *UiState::instance();
    const UiState& fresh = UiState::pristine();
    ui.set_stat_sites_value("12");
    ui.set_dashboard_loading(false);
    ui.set_visits_page_size(-1);
    ui.set_majauto_active_ratio(0.75);
    ui.set_visits_chart_grid_labels({"40", "20", "0"});
    pm::show_invoice_groups(ui, {InvoiceRow{.id = 3, .year = "2026"}}, {true, {"2026"}, {}});
    ui.set_update_site({{"id", 3}});
    ui.set_views_trend(TrendValue{"up", "+12 %", true});
    ui.set_client_card(AdminClientCard{.name = "Léa Martin"});
    ui.set_billing_country_flags({1, 0});
    ui.set_greeting_text("Bonjour Léa");
    ui.update_mode_segments_list().replace({UpdateModeSegment{}});
    ui.moteurs_items_list().replace({BreakdownItem{}});
    ui.set_dark(true);
    ui.set_login_email("lea@exemple.fr");
    ui.set_analytics_pdf_busy(true);
    ui.release_notes_list().replace({ReleaseSectionRow{}});

    forget_account_state(ui);

    const QMetaObject& meta = UiState::staticMetaObject;
    const std::span<const std::string_view> kept = program_state_names();
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        if (std::find(kept.begin(), kept.end(), std::string_view(p.name())) != kept.end()) continue;
        if (auto* list = qvariant_cast<GadgetListModel*>(p.read(&ui)))
            EXPECT_EQ(list->count(), 0) << p.name();
        else
            EXPECT_EQ(p.read(&ui), p.read(&fresh)) << p.name();
    }
    EXPECT_EQ(ui.greeting_text(), "Bonjour") << "a text that follows the language follows it again";
    EXPECT_TRUE(ui.dark());
    EXPECT_EQ(ui.login_email(), "lea@exemple.fr");
    EXPECT_TRUE(ui.analytics_pdf_busy()) << "a download still out keeps its flag until its reply";
    EXPECT_EQ(ui.release_notes()->rowCount(), 1);

    // Each name the program keeps is one of the window's properties.
    for (std::string_view name : kept)
        EXPECT_GE(meta.indexOfProperty(std::string(name).c_str()), 0) << name;

    ui.set_dark(false);
    ui.set_login_email("");
    ui.set_analytics_pdf_busy(false);
    ui.release_notes_list().replace({});
}

TEST(ChartSeries, BarsAreValuesOverTheAxisMaximum) {
    struct Case {
        std::vector<int32_t> counts;
        std::vector<double> ratios;
        QStringList grid;
    } cases[] = {
        {{2, 4, 1, 0}, {0.5, 1.0, 0.25, 0.0}, {"4", "3", "2", "1", "0"}},
        {{0, 0, 0}, {0.0, 0.0, 0.0}, {"4", "3", "2", "1", "0"}},
        {{}, {}, {"4", "3", "2", "1", "0"}},
        {{7}, {0.875}, {"8", "6", "4", "2", "0"}},
        {{30, 15}, {0.75, 0.375}, {"40", "30", "20", "10", "0"}},
    };
    UiState& ui = *UiState::instance();
    for (const Case& c : cases) {
        std::vector<VisitPoint> points;
        for (int32_t n : c.counts) points.push_back({"", "12 mars", "12/03", n});
        set_visits_chart(ui, points);
        const std::vector<ChartBarPoint>& bars = ui.visits_chart_bars_list().rows();
        ASSERT_EQ(bars.size(), c.counts.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_NEAR(bars[i].ratio, c.ratios[i], 1e-6) << i;
            EXPECT_EQ(bars[i].value, c.counts[i]);
            EXPECT_EQ(bars[i].label, "12 mars");
            EXPECT_EQ(bars[i].axis_label, "12/03");
        }
        EXPECT_EQ(ui.visits_chart_grid_labels(), c.grid);
    }
}

TEST(ClientCard, ReplacedOnlyWhenAFieldDiffers) {
    UiState& ui = *UiState::instance();
    QSignalSpy changes(&ui, &UiState::client_card_changed);
    AdminClientCard card;
    card.email = "client@exemple.fr";
    card.name = "Claire Martin";
    card.sites_count = 3;
    ui.set_client_card(card);
    ASSERT_EQ(changes.count(), 1);

    ui.set_client_card(card);
    EXPECT_EQ(changes.count(), 1) << "the same card again wakes nothing";

    struct Case {
        const char* what;
        void (*change)(AdminClientCard&);
    } cases[] = {
        {"third number", [](AdminClientCard& c) { c.sites_count += 1; }},
        {"first number", [](AdminClientCard& c) { c.messages_count += 1; }},
        {"a middle text", [](AdminClientCard& c) { c.name = "Zoé Roux"; }},
        {"last text", [](AdminClientCard& c) { c.ville = "Lyon (France)"; }},
    };
    for (const Case& c : cases) {
        AdminClientCard next = ui.client_card();
        c.change(next);
        const auto before = changes.count();
        ui.set_client_card(next);
        EXPECT_EQ(changes.count(), before + 1) << c.what;
        EXPECT_EQ(ui.client_card(), next) << c.what;
    }
    ui.set_client_card({});
}

TEST(GuardedDownloads, OneAtATimeEachAndIndependent) {
    UiState& ui = *UiState::instance();
    using Busy = bool (UiState::*)() const;
    const struct {
        GuardedDownload download;
        Busy busy;
        const char* what;
    } cases[] = {
        {GuardedDownload::AnalyticsPdf, &UiState::analytics_pdf_busy, "the PDF report"},
        {GuardedDownload::WordPressExtension, &UiState::wordpress_extension_busy, "the WordPress extension"},
        {GuardedDownload::AnalyticsCsv, &UiState::analytics_csv_busy, "the visits CSV"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(begin_guarded_download(ui, c.download)) << c.what;
        EXPECT_TRUE((ui.*c.busy)()) << c.what << ": its button shows it running";
        EXPECT_FALSE(begin_guarded_download(ui, c.download)) << c.what << ": a second one is dropped";
        for (const auto& other : cases)
            if (other.busy != c.busy) EXPECT_FALSE((ui.*other.busy)()) << c.what << ": " << other.what << " stays enabled";

        QSignalSpy ended(&ui, &UiState::analytics_pdf_busy_changed);
        QSignalSpy ended_extension(&ui, &UiState::wordpress_extension_busy_changed);
        QSignalSpy ended_csv(&ui, &UiState::analytics_csv_busy_changed);
        end_guarded_download(ui, c.download);
        EXPECT_EQ(ended.count() + ended_extension.count() + ended_csv.count(), 1) << c.what;
        EXPECT_FALSE((ui.*c.busy)()) << c.what;
        EXPECT_TRUE(begin_guarded_download(ui, c.download)) << c.what << ": after a result, a new one may start";
        end_guarded_download(ui, c.download);
    }
}

TEST(DefaultTexts, FollowTheLanguageUntilWritten) {
    UiState& ui = *UiState::instance();
    const auto reset_all = [&] {
        ui.reset_greeting_text();
        ui.reset_previous_label();
        ui.reset_next_label();
        ui.reset_brand_name();
        ui.reset_brand_short_name();
    };
    reset_all();  // what earlier tests wrote
    ui.set_ui_lang("fr");
    EXPECT_EQ(ui.greeting_text(), "Bonjour");
    EXPECT_EQ(ui.previous_label(), "Précédent");
    EXPECT_EQ(ui.next_label(), "Suivant");
    EXPECT_EQ(ui.brand_name(), "Pivomark");
    EXPECT_EQ(ui.brand_short_name(), "Pivomark");

    QSignalSpy greeting(&ui, &UiState::greeting_text_changed);
    QSignalSpy brand(&ui, &UiState::brand_name_changed);
    ui.set_ui_lang("de");
    EXPECT_EQ(greeting.count(), 1);
    EXPECT_EQ(ui.greeting_text(), "Hallo");
    EXPECT_EQ(brand.count(), 1);
    EXPECT_EQ(ui.brand_name(), "Quillstone");
    EXPECT_EQ(ui.brand_short_name(), "Quillstone");
    ui.set_ui_lang("en");
    EXPECT_EQ(ui.previous_label(), "Previous");
    EXPECT_EQ(ui.next_label(), "Next");

    ui.set_greeting_text("Bonsoir Claire");
    ui.set_ui_lang("es");
    EXPECT_EQ(ui.greeting_text(), "Bonsoir Claire") << "a written text keeps its value";
    EXPECT_EQ(greeting.count(), 3) << "de, en, then the write; not es";
    EXPECT_EQ(ui.next_label(), "Siguiente");

    ui.reset_greeting_text();
    EXPECT_EQ(ui.greeting_text(), "Hola") << "a reset text follows the language again";
    EXPECT_EQ(greeting.count(), 4);
    ui.set_ui_lang("fr");
    reset_all();
}

TEST(UiLanguage, ReadingDirectionAndBrand) {
    UiState& ui = *UiState::instance();
    AppWindow window(nullptr, &ui);
    struct Case {
        const char* code;
        bool rtl;
        const char* brand;
    } cases[] = {
        {"he", true, "Quillstone"},
        {"fr", false, "Pivomark"},
        {"en", false, "Quillstone"},
        {"hex", false, "Quillstone"},
    };
    for (const Case& c : cases) {
        apply_ui_language(window.ui(), c.code);
        EXPECT_EQ(ui.lang_code(), c.code);
        EXPECT_EQ(ui.right_to_left(), c.rtl) << c.code;
        EXPECT_EQ(ui.brand_short_name(), c.brand) << c.code;
    }
    apply_ui_language(window.ui(), "fr");
}

TEST(ReleaseNotes, TwelveSectionsNewestFirst) {
    const auto& sections = release_sections();
    ASSERT_EQ(sections.size(), 12u);
    const int counts[] = {11, 13, 3, 2, 7, 8, 7, 3, 3, 3, 3, 3};
    const int accents[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 3, 2};
    size_t items = 0, tagged = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].items.size(), static_cast<size_t>(counts[i])) << sections[i].title;
        EXPECT_EQ(sections[i].accent, accents[i]) << sections[i].title;
        for (const ReleaseItem& item : sections[i].items) {
            EXPECT_GE(item.body.size(), 65u) << item.title;
            EXPECT_LE(item.body.size(), 299u) << item.title;
            if (!item.tag.empty()) ++tagged;
        }
        items += sections[i].items.size();
    }
    EXPECT_EQ(items, 66u);
    EXPECT_EQ(tagged, 4u);
    EXPECT_EQ(sections[0].title, "Version 14.0.6 — novembre 2026");
    EXPECT_EQ(sections[6].title, "Version 14.0 — 14 octobre 2026");
    EXPECT_EQ(sections[8].icon, "brain");
    EXPECT_EQ(sections[0].items[0].title, "8 langues au choix");
    EXPECT_EQ(sections[0].items[0].icon, "sliders");
    EXPECT_EQ(sections[8].items[0].title, "Support Natif des LLM (Large Language Models)");
    EXPECT_EQ(sections[8].items[0].tag, "IA Connectors");
    EXPECT_EQ(sections[8].items[0].tag2, "Semantic Data");
}

TEST(ReleaseNotes, EachOpeningShowsTheNotesInTheCurrentLanguage) {
    UiState& ui = *UiState::instance();
    AppWindow window(nullptr, &ui);
    build_release_notes(window);
    const std::vector<ReleaseSectionRow> first = ui.release_notes_list().rows();
    QSignalSpy changes(ui.release_notes(), &QAbstractItemModel::dataChanged);
    build_release_notes(window);
    EXPECT_EQ(ui.release_notes_list().rows(), first) << "the second opening gives equal content";
    EXPECT_EQ(changes.count(), 0) << "so the page keeps what it built";
    ASSERT_EQ(first.size(), 12u);

    const ReleaseSectionRow& geo = first[8];
    EXPECT_EQ(geo.accent, 1);
    ASSERT_EQ(geo.items.size(), 3);
    const auto tagged = geo.items[0].value<ReleaseItemRow>();
    EXPECT_EQ(tagged.tag, "");
    EXPECT_EQ(tagged.icon, "bot");
    EXPECT_EQ(tagged.index, 0);
    EXPECT_EQ(tagged.section, 0);
    EXPECT_TRUE(tagged.open);
    ASSERT_EQ(tagged.blocks.size(), 2);
    const auto paragraph = tagged.blocks[0].value<HelpBlockItem>();
    EXPECT_EQ(paragraph.kind, "p");
    EXPECT_TRUE(paragraph.title.isEmpty());
    EXPECT_FALSE(paragraph.text.isEmpty());
    const auto tags = tagged.blocks[1].value<HelpBlockItem>();
    EXPECT_EQ(tags.kind, "tags");
    EXPECT_EQ(tags.title, "IA Connectors");
    EXPECT_EQ(tags.text2, "Semantic Data");
    EXPECT_EQ(geo.items[2].value<ReleaseItemRow>().blocks.size(), 1) << "no tag: one block";
    EXPECT_EQ(geo.items[2].value<ReleaseItemRow>().index, 2);

    set_current_lang("en");
    build_release_notes(window);
    const auto& english = ui.release_notes_list().rows();
    EXPECT_EQ(english[0].title, "Version 14.0.6 — November 2026");
    const auto item = english[0].items[0].value<ReleaseItemRow>();
    EXPECT_EQ(item.title, "8 languages to choose from");
    EXPECT_TRUE(item.blocks[0].value<HelpBlockItem>().text.startsWith("The program speaks French, German"));
    EXPECT_EQ(item.icon, "sliders") << "an icon name is never translated";
    set_current_lang("fr");
}
