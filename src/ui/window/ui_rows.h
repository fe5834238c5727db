// The row types of the lists UiState shows and the client-card record.
// Texts that come from the service are translated by the code that fills
// them; a picture is the image source of the cached screenshot, empty when
// none is cached.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/window/row_model.h"

// One alert of the dashboard record.
struct AlertRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString target MEMBER target)
public:
    QString title, text, level, action, target;
    bool operator==(const AlertRow&) const = default;
};

// One line of the site guardian's status list (see GuardianLine).
struct GuardianStatusRow {
    Q_GADGET
    Q_PROPERTY(QString aide MEMBER aide)
    Q_PROPERTY(QString etat MEMBER etat)
    Q_PROPERTY(QString libelle MEMBER libelle)
    Q_PROPERTY(QString texte MEMBER texte)
    Q_PROPERTY(QString trace MEMBER trace)
public:
    QString aide, etat, libelle, texte, trace;
    bool operator==(const GuardianStatusRow&) const = default;
};

// A site whose monitoring can be re-activated: as shown, and the reference
// the re-activation sends.
struct GuardianReacRow {
    Q_GADGET
    Q_PROPERTY(QString site MEMBER site)
    Q_PROPERTY(QString site_ref MEMBER site_ref)
public:
    QString site, site_ref;
    bool operator==(const GuardianReacRow&) const = default;
};

// One bar of a series chart: the period in full for the bubble, its short
// label under the bar, the value over the axis maximum, and the value.
struct ChartBarPoint {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString axis_label MEMBER axis_label)
    Q_PROPERTY(double ratio MEMBER ratio)
    Q_PROPERTY(int value MEMBER value)
public:
    QString label, axis_label;
    double ratio = 0;
    int value = 0;
    bool operator==(const ChartBarPoint&) const = default;
};

// One item of the dashboard's activity feed.
struct ActivityItem {
    Q_GADGET
    Q_PROPERTY(QString screenshot MEMBER screenshot)
    Q_PROPERTY(bool has_screenshot MEMBER has_screenshot)
    Q_PROPERTY(int site_id MEMBER site_id)
    Q_PROPERTY(QString domain MEMBER domain)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(QString kind MEMBER kind)
public:
    QString screenshot;
    bool has_screenshot = false;
    int site_id = 0;
    QString domain, label, when, kind;
    bool operator==(const ActivityItem&) const = default;
};

// One e-mail of the e-mail list.
struct MailRow {
    Q_GADGET
    Q_PROPERTY(QString date_label MEMBER date_label)
    Q_PROPERTY(QString type_label MEMBER type_label)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(bool has_body MEMBER has_body)
public:
    QString date_label, type_label, subject;
    int id = 0;
    bool has_body = false;
    bool operator==(const MailRow&) const = default;
};

// One site of the visitor-analytics onboarding list.
struct AnOnbItem {
    Q_GADGET
    Q_PROPERTY(QString site MEMBER site)
    Q_PROPERTY(QString last_visit MEMBER last_visit)
    Q_PROPERTY(QString snippet MEMBER snippet)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(bool stale MEMBER stale)
public:
    QString site, last_visit, snippet, url;
    bool stale = false;
    bool operator==(const AnOnbItem&) const = default;
};

// One line of a job's console: its percentage without the sign (empty for
// none), the message and its time; `id` is not shown.
struct LogLineRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString percent MEMBER percent)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString time MEMBER time)
public:
    QString id, percent, text, time;
    bool operator==(const LogLineRow&) const = default;
};

// One engine of the running job: its state is "done", "running" or
// "waiting".
struct EngineProgressItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString state MEMBER state)
    Q_PROPERTY(int done MEMBER done)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(int progress MEMBER progress)
public:
    QString key, label, state;
    int done = 0, total = 0, progress = 0;
    bool operator==(const EngineProgressItem&) const = default;
};

// One site offered by the sitemap generator.
struct SitemapSiteRow {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString domain MEMBER domain)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString last_sitemap MEMBER last_sitemap)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)
    Q_PROPERTY(bool has_thumbnail MEMBER has_thumbnail)
public:
    int id = 0;
    // `address` is the url as the card shows it: no scheme, no leading "www.".
    QString title, domain, url, address, last_sitemap, thumbnail;
    bool has_thumbnail = false;
    bool operator==(const SitemapSiteRow&) const = default;
};

// One site of the automatic-update service.
struct MajAutoRow {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString domain MEMBER domain)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString last_maj MEMBER last_maj)
    Q_PROPERTY(QString next_maj MEMBER next_maj)
    Q_PROPERTY(QString auto_until MEMBER auto_until)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(QString thumb MEMBER thumb)
    Q_PROPERTY(bool has_thumb MEMBER has_thumb)
public:
    int id = 0;
    QString domain, url, title, last_maj, next_maj, auto_until;
    bool active = false;
    QString thumb;           // the screenshot's address
    bool has_thumb = false;  // the screenshot was in the picture store when the row was made
    bool operator==(const MajAutoRow&) const = default;
};

// One block of a help article or of a release-notes item.
struct HelpBlockItem {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString text2 MEMBER text2)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString title2 MEMBER title2)
public:
    QString kind;
    int number = 0;
    QString text, text2, title, title2;
    bool operator==(const HelpBlockItem&) const = default;
};

// One item of a release-notes section; `blocks` holds HelpBlockItem values.
struct ReleaseItemRow {
    Q_GADGET
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariantList blocks MEMBER blocks)
    Q_PROPERTY(int section MEMBER section)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(bool open MEMBER open)
public:
    QString tag, icon, title;
    QVariantList blocks;
    int section = 0;
    int index = 0;
    bool open = false;
    bool operator==(const ReleaseItemRow&) const = default;
};

// One section of the help centre; `articles` holds one map per listed
// question: {id "s:a", section, article, tag, question, open, blocks: [{kind,
// number, text, text2, title, title2}]}.
struct HelpSectionItem {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QVariantList articles MEMBER articles)
public:
    QString title, description, icon;
    int number = 0;
    QVariantList articles;
    bool operator==(const HelpSectionItem&) const = default;
};

// One section of the release notes; `items` holds ReleaseItemRow values.
struct ReleaseSectionRow {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int accent MEMBER accent)
    Q_PROPERTY(QVariantList items MEMBER items)
public:
    QString icon, summary, title;
    int accent = 0;
    QVariantList items;
    bool operator==(const ReleaseSectionRow&) const = default;
};

// One row of the administrator's live lists: a connected user or a running
// job (only jobs have a progress bar).
struct AdminLiveRow {
    Q_GADGET
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QString licence MEMBER licence)
    Q_PROPERTY(QString line2 MEMBER line2)
    Q_PROPERTY(QString line3 MEMBER line3)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString pack MEMBER pack)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString status_kind MEMBER status_kind)
    Q_PROPERTY(int progress MEMBER progress)
    Q_PROPERTY(bool has_progress MEMBER has_progress)
public:
    QString email, initials, licence, line2, line3, name, pack, status, status_kind;
    int progress = 0;
    bool has_progress = false;
    bool operator==(const AdminLiveRow&) const = default;
};

// One client found by the administrator's search.
struct AdminClientRow {
    Q_GADGET
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QString licence MEMBER licence)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString pack MEMBER pack)
    Q_PROPERTY(QString pack_label MEMBER pack_label)
    Q_PROPERTY(QString societe MEMBER societe)
public:
    QString email, initials, licence, name, pack, pack_label, societe;
    bool operator==(const AdminClientRow&) const = default;
};

// The administrator's view of one client. Equal records compare the three
// numbers first, then the texts.
struct AdminClientCard {
    Q_GADGET
    Q_PROPERTY(QString crm_url MEMBER crm_url)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QString messages_last MEMBER messages_last)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString resiliation_label MEMBER resiliation_label)
    Q_PROPERTY(QString siren MEMBER siren)
    Q_PROPERTY(QString sites MEMBER sites)
    Q_PROPERTY(QString societe MEMBER societe)
    Q_PROPERTY(QString telephone MEMBER telephone)
    Q_PROPERTY(QString ville MEMBER ville)
    Q_PROPERTY(int messages_count MEMBER messages_count)
    Q_PROPERTY(int resiliation MEMBER resiliation)
    Q_PROPERTY(int sites_count MEMBER sites_count)
public:
    QString crm_url, email;
    QString initials, messages_last, name, resiliation_label, siren, sites, societe, telephone, ville;
    int messages_count = 0;
    int resiliation = 0;
    int sites_count = 0;

    bool operator==(const AdminClientCard& o) const {
        return messages_count == o.messages_count && resiliation == o.resiliation && sites_count == o.sites_count &&
               crm_url == o.crm_url && email == o.email && initials == o.initials &&
               messages_last == o.messages_last && name == o.name && resiliation_label == o.resiliation_label &&
               siren == o.siren && sites == o.sites && societe == o.societe && telephone == o.telephone &&
               ville == o.ville;
    }
};

// --- Main window overlays and the assistant panel

// One result of the search palette.
struct SearchResult {
    Q_GADGET
    Q_PROPERTY(QString group MEMBER group)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString target MEMBER target)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString group;     // "Pages", "Sites" or "Aide" in the UI language
    QString subtitle;  // empty for pages
    QString target;    // "page:<id>", "site:<text>" or "faq:<i>:<j>"
    QString title;
    bool operator==(const SearchResult&) const = default;
};

// One message of the assistant conversation as the panel shows it.
struct AssistantMessageRow {
    Q_GADGET
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int feedback MEMBER feedback)
    Q_PROPERTY(QVariantList blocks MEMBER blocks)
public:
    QString role;  // "user" for the user's questions; any other word is the assistant's
    QString time;  // "HH:MM", the service's text, or empty for a welcome
    QString text;  // the user's words as typed, or the answer as plain text
    int id = 0;        // the service's id; 0 = none
    int feedback = 0;  // the user's rating of an answer; 0 = none
    QVariantList blocks;  // the message's block rows (message_block_rows)
    // The blocks compare as one list or another, not by content: blocks
    // made again, even the same, are drawn again.
    bool operator==(const AssistantMessageRow& o) const {
        return id == o.id && feedback == o.feedback && blocks.isSharedWith(o.blocks) && text == o.text &&
               role == o.role && time == o.time;
    }
};

// One message of the support conversation as its bubble shows it.
struct SupportMessageRow {
    Q_GADGET
    Q_PROPERTY(QString author MEMBER author)
    Q_PROPERTY(QVariantList blocks MEMBER blocks)
    Q_PROPERTY(QString date_label MEMBER date_label)
    Q_PROPERTY(bool from_support MEMBER from_support)
    Q_PROPERTY(qlonglong id MEMBER id)
    Q_PROPERTY(QStringList images MEMBER images)
    Q_PROPERTY(QString text MEMBER text)
public:
    QString author;       // in capitals, in the UI language
    QVariantList blocks;  // the message's block rows (message_block_rows)
    QString date_label;
    bool from_support = false;  // written by the support team, not by the user
    qlonglong id = 0;
    QStringList images;  // the addresses of its pictures held by the store
    QString text;        // the whole message as plain text, for selecting and copying
    bool operator==(const SupportMessageRow&) const = default;
};

// --- Account area

// One choice of the billing form's dialling-code picker.
struct PhoneCodeChoice {
    Q_GADGET
    Q_PROPERTY(QString example MEMBER example)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString dial MEMBER dial)
    Q_PROPERTY(int country_index MEMBER country_index)
public:
    QString example;  // an example national number of the country, or empty
    QString label;
    QString dial;     // "+33"
    int country_index = 0;
    bool operator==(const PhoneCodeChoice&) const = default;
};

// One way the sites are updated, as the dashboard's ring shows it.
struct UpdateModeSegment {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(int count MEMBER count)
public:
    QString key;
    QString label;
    QString path;  // SVG path in a 100 × 100 box; empty for a mode without sites
    QString color;
    int count = 0;
    bool operator==(const UpdateModeSegment&) const = default;
};

// --- Base lists: one visit of the visit journal
struct VisitJournalRow {
    Q_GADGET
    Q_PROPERTY(int row MEMBER row)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString ip MEMBER ip)
    Q_PROPERTY(QString place MEMBER place)
    Q_PROPERTY(QString country MEMBER country)
    Q_PROPERTY(QString device MEMBER device)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString device_kind MEMBER device_kind)
public:
    int row = 0;  // counted from 1 over the whole journal
    QString date, ip;
    QString place;    // "Town (postcode) · region", "—" when none is known
    QString country;  // "-" when unknown
    QString device, url;
    QString device_kind;  // "mobile", "tablet" or "" (a computer or a device not named), decided when the row is made
    bool operator==(const VisitJournalRow&) const = default;
};

// --- Job history: one job of the history list, ready to show
struct HistoryRow {
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString kind_label MEMBER kind_label)
    Q_PROPERTY(QString result MEMBER result)
    Q_PROPERTY(QString result_label MEMBER result_label)
    Q_PROPERTY(QString site MEMBER site)
public:
    QString date;  // "DD/MM/YYYY à HH:MM"
    QString detail, kind, kind_label, result, result_label, site;
    bool operator==(const HistoryRow&) const = default;
};

// --- SEO audit: one row of an audit list (key figure, criterion, link,
// image, heading, keyword bar, external tool) and one titled criteria block
// whose `items` hold SeoRowItem values
struct SeoRowItem {
    Q_GADGET
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(float ratio MEMBER ratio)
public:
    QString badge, tone, label, note, value;
    int level = 0;       // indentation of a heading-outline row
    float ratio = -1.0f;  // length of a bar row from 0 to 1; -1 without bar
    bool operator==(const SeoRowItem&) const = default;
};

struct SeoBlockItem {
    Q_GADGET
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariantList items MEMBER items)
public:
    QString body, kind, subtitle, title;
    QVariantList items;
    bool operator==(const SeoBlockItem&) const = default;
};

// --- The statistics screen's cards

// A figure's comparison with the previous period: kind "" (none), "nouveau",
// "egal", "bon" or "mauvais", the badge's text, whether the figure rose.
struct TrendValue {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool up MEMBER up)
public:
    QString kind, text;
    bool up = false;
    bool operator==(const TrendValue&) const = default;
};

// One slice of a ring chart: the item's key (what a click filters by, empty
// for "Autres" and the reply's device counts), its SVG path in a 100 x 100
// box (empty for a slice of nothing), its colour and count.
struct RingSegment {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString color MEMBER colour)
    Q_PROPERTY(int value MEMBER value)
public:
    QString key, label, path, colour;
    int value = 0;
    bool operator==(const RingSegment&) const = default;
};

// One row of a ranked block: the item's key, its label, its count as shown
// and its bar (count / the block's largest count).
struct BreakdownItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(double ratio MEMBER ratio)
public:
    QString key, label, value;
    double ratio = 0;
    bool operator==(const BreakdownItem&) const = default;
};

// One line of a cross table.
struct CrossLineRow {
    Q_GADGET
    Q_PROPERTY(QString lead MEMBER lead)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(double ratio MEMBER ratio)
public:
    QString lead, label, value;
    double ratio = 0;
    bool operator==(const CrossLineRow&) const = default;
};

// One cross table: `key` is the table's id (what its search and export
// name), `lines` holds CrossLineRow values.
struct CrossTableCard {
    Q_GADGET
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString empty_text MEMBER empty_text)
    Q_PROPERTY(QVariantList lines MEMBER lines)
    Q_PROPERTY(QStringList phrases MEMBER phrases)
public:
    QString help, key, title, empty_text;
    QVariantList lines;
    QStringList phrases;
    bool operator==(const CrossTableCard&) const = default;
};

// One row of the visitor paths: a sequence of pages, a recent visit's
// details, its figure, and whether it came from an AI or reached a contact.
struct PathRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString figure MEMBER figure)
    Q_PROPERTY(bool ia MEMBER ia)
    Q_PROPERTY(bool contact MEMBER contact)
public:
    QString title, subtitle, figure;
    bool ia = false, contact = false;
    bool operator==(const PathRow&) const = default;
};

// One invoice: its line's name, date and download marks, and the year and
// month it is listed under (`month_key` "2024-03", `month_label` the
// month's name as shown).
struct InvoiceRow {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString year MEMBER year)
    Q_PROPERTY(QString month_key MEMBER month_key)
    Q_PROPERTY(QString month_label MEMBER month_label)
    Q_PROPERTY(bool downloading MEMBER downloading)
    Q_PROPERTY(bool saved MEMBER saved)
public:
    int id = 0;
    QString name, date, year, month_key, month_label;
    bool downloading = false, saved = false;
    bool operator==(const InvoiceRow&) const = default;
};

// One invoice's line in its month: what the line shows of it.
struct InvoiceLineRow {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(bool downloading MEMBER downloading)
    Q_PROPERTY(bool saved MEMBER saved)
public:
    int id = 0;
    QString name, date;
    bool downloading = false, saved = false;
    bool operator==(const InvoiceLineRow&) const = default;
};

// One month of a year of invoices: its key and name, how many invoices it
// holds, whether it is open, and its invoices' lines.
struct InvoiceMonthRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool expanded MEMBER expanded)
    Q_PROPERTY(GadgetListModel* invoices READ invoices_model)
public:
    QString key, label;
    int count = 0;
    bool expanded = false;
    std::shared_ptr<RowList<InvoiceLineRow>> invoices;
    GadgetListModel* invoices_model() const { return invoices.get(); }
    bool operator==(const InvoiceMonthRow&) const = default;
};

// One year of invoices: its text, how many invoices it holds, whether it
// is open, and its months.
struct InvoiceYearRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool expanded MEMBER expanded)
    Q_PROPERTY(GadgetListModel* months READ months_model)
public:
    QString label;
    int count = 0;
    bool expanded = false;
    std::shared_ptr<RowList<InvoiceMonthRow>> months;
    GadgetListModel* months_model() const { return months.get(); }
    bool operator==(const InvoiceYearRow&) const = default;
};
