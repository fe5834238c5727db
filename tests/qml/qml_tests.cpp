// Qt Quick tests of the UI components: tests/qml/tst_*.qml.
#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QVariantMap>
#include <QtQuickTest/quicktest.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "files/images.h"
#include "ui/mail/invoice_groups.h"
#include "ui/window/qml_modules.h"
#include "ui/window/ui_resources.h"
#include "ui/window/ui_state.h"


// What a screen reader does to an item through the accessibility
// interface, for the tests of the inputs.
class ScreenReader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Sets the value of a text input as a screen reader's "set the value"
    // action does; false when the item is no text input to it.
    Q_INVOKABLE bool set_value(QQuickItem* item, const QString& text) {
        QAccessible::setActive(true);
        QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!iface || iface->role() != QAccessible::EditableText) return false;
        iface->setText(QAccessible::Value, text);
        return true;
    }
    // The role a screen reader is told for an item (QAccessible::Role), or
    // -1 when the item is not announced at all.
    Q_INVOKABLE int role(QQuickItem* item) {
        QAccessible::setActive(true);
        QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return iface ? int(iface->role()) : -1;
    }
    // Whether a screen reader walking the window's tree meets the item: its
    // accessible parent lists it among its children.
    Q_INVOKABLE bool met(QQuickItem* item) {
        QAccessible::setActive(true);
        QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleInterface* parent = iface ? iface->parent() : nullptr;
        return parent && parent->indexOfChild(iface) >= 0;
    }
    // The actions a screen reader may take on an item, by their names.
    Q_INVOKABLE QStringList actions(QQuickItem* item) {
        QAccessible::setActive(true);
        QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleActionInterface* acts = iface ? iface->actionInterface() : nullptr;
        return acts ? acts->actionNames() : QStringList();
    }
    // Takes an action on an item as a screen reader does; false when the
    // item does not offer it.
    Q_INVOKABLE bool act(QQuickItem* item, const QString& action) {
        if (!actions(item).contains(action)) return false;
        QAccessible::queryAccessibleInterface(item)->actionInterface()->doAction(action);
        return true;
    }
    // What a screen reader is told of an item: its role, name and value,
    // whether it is read-only or disabled, and whether it is told as not
    // shown (skipped by a screen reader); empty when it tells nothing.
    Q_INVOKABLE QVariantMap read(QQuickItem* item) {
        QAccessible::setActive(true);
        QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!iface) return {};
        return {{QStringLiteral("role"), int(iface->role())},
                {QStringLiteral("name"), iface->text(QAccessible::Name)},
                {QStringLiteral("value"), iface->text(QAccessible::Value)},
                {QStringLiteral("read_only"), bool(iface->state().readOnly)},
                {QStringLiteral("disabled"), bool(iface->state().disabled)},
                {QStringLiteral("invisible"), bool(iface->state().invisible)}};
    }
};

// Fills the window's typed lists from the tests' own rows.
class RowFiller : public QObject {
    Q_OBJECT
public:
    // Invoices as the reply's handler lists them, from rows written as maps
    // with the fields of an invoice row; a group is open when the `year_open`
    // or `month_open` of its first row says so.
    Q_INVOKABLE void invoices(const QVariantList& maps) {
        std::vector<InvoiceRow> rows;
        pm::ShownInvoiceGroups open;
        QSet<QString> years, months;
        for (const QVariant& map : maps) {
            const QVariantMap fields = map.toMap();
            InvoiceRow row;
            row.id = fields.value(QStringLiteral("id")).toInt();
            row.name = fields.value(QStringLiteral("name")).toString();
            row.date = fields.value(QStringLiteral("date")).toString();
            row.year = fields.value(QStringLiteral("year")).toString();
            row.month_key = fields.value(QStringLiteral("month_key")).toString();
            row.month_label = fields.value(QStringLiteral("month_label")).toString();
            row.downloading = fields.value(QStringLiteral("downloading")).toBool();
            row.saved = fields.value(QStringLiteral("saved")).toBool();
            if (!years.contains(row.year) && fields.value(QStringLiteral("year_open")).toBool())
                open.open_years.push_back(row.year.toStdString());
            if (!months.contains(row.month_key) && fields.value(QStringLiteral("month_open")).toBool())
                open.open_months.push_back(row.month_key.toStdString());
            years.insert(row.year);
            months.insert(row.month_key);
            rows.push_back(std::move(row));
        }
        pm::show_invoice_groups(*UiState::instance(), std::move(rows), open);
    }
    // Sections given as {title, description, icon, number, articles}.
    Q_INVOKABLE void help_sections(const QVariantList& sections) {
        std::vector<HelpSectionItem> rows;
        for (const QVariant& section : sections) {
            const QVariantMap m = section.toMap();
            rows.push_back(HelpSectionItem{m.value("title").toString(), m.value("description").toString(),
                                               m.value("icon").toString(), m.value("number").toInt(),
                                               m.value("articles").toList()});
        }
        UiState::instance()->help_sections_list().replace(std::move(rows));
    }
    // A plain grey picture of width × height pixels held for the address in
    // the picture store, as a finished load leaves it.
    Q_INVOKABLE void hold_picture(const QString& address, int width, int height) {
        const auto w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
        pm::store_refreshed_picture(address.toStdString(),
                                    pm::CachedImage{w, h, std::make_shared<const std::vector<std::uint8_t>>(std::size_t(w) * h * 4, 0x80)});
    }
    // The tracking-script guide's sites, given as {site, last_visit, snippet, url, stale}.
    Q_INVOKABLE void onboarding_sites(const QVariantList& sites) {
        std::vector<AnOnbItem> rows;
        for (const QVariant& site : sites) {
            const QVariantMap m = site.toMap();
            rows.push_back(AnOnbItem{m.value("site").toString(), m.value("last_visit").toString(),
                                     m.value("snippet").toString(), m.value("url").toString(),
                                     m.value("stale").toBool()});
        }
        UiState::instance()->analytics_onboarding_items_list().replace(std::move(rows));
    }
    // The job history's rows, given as maps with the fields of a history row.
    Q_INVOKABLE void history_rows(const QVariantList& maps) {
        std::vector<HistoryRow> rows;
        for (const QVariant& map : maps) {
            const QVariantMap m = map.toMap();
            rows.push_back(HistoryRow{m.value("date").toString(), m.value("detail").toString(),
                                      m.value("kind").toString(), m.value("kind_label").toString(),
                                      m.value("result").toString(), m.value("result_label").toString(),
                                      m.value("site").toString()});
        }
        UiState::instance()->history_rows_list().replace(std::move(rows));
    }
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    // A private folder of this run: the preferences, and the pictures the
    // tests save to be looked at unless PM_SCREENSHOT_DIR names a folder.
    void applicationAvailable() {
        if (mkdtemp(folder_)) setenv("XDG_CONFIG_HOME", folder_, 1);
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        pm::install_ui_resources(*engine);
        const QString pictures = qEnvironmentVariableIsSet("PM_SCREENSHOT_DIR")
                                     ? qEnvironmentVariable("PM_SCREENSHOT_DIR")
                                     : QString::fromLocal8Bit(folder_);
        engine->rootContext()->setContextProperty(QStringLiteral("picturesFolder"), pictures);
        engine->rootContext()->setContextProperty(QStringLiteral("screenReader"), &screen_reader_);
        engine->rootContext()->setContextProperty(QStringLiteral("rowFiller"), &row_filler_);
    }

private:
    char folder_[32] = "/tmp/pm-qml-tests-XXXXXX";
    ScreenReader screen_reader_;
    RowFiller row_filler_;
};

QUICK_TEST_MAIN_WITH_SETUP(pivomark, Setup)

#include "qml_tests.moc"
