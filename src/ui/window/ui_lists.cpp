#include "ui/window/ui_lists.h"

#include <QMetaProperty>
#include <algorithm>
#include <iterator>

#include "text/translate.h"
#include "text/unicode.h"
#include "text/view.h"
#include "ui/mail/mail_web_view.h"
#include "ui/window/ui_state.h"

namespace pm {

namespace {

constexpr std::string_view PROGRAM_STATE[] = {
    // The window, its language, theme and brand, the user's own settings
    "app_state", "window_title", "app_version", "discovery_mode", "ui_lang", "lang_code", "right_to_left", "dark",
    "compact", "brand_name", "brand_short_name", "sidebar_collapsed", "analytics_active_tab", "sound_muted", "sound_volume",
    "notifications_on", "autostart_available", "autostart_enabled", "toast_text", "toast_kind", "toast_visible",
    "pictures_revision",
    // Discovery mode's scenes and prompt
    "screenshot_mode", "export_menu_block_key",
    "search_block_key", "search_block_text", "discovery_email_open", "discovery_email_address",
    "discovery_email_consent", "discovery_email_sending", "discovery_email_error", "discovery_email_state",
    "discovery_email_at_exit",
    // The software update
    "update_busy", "update_status_text", "update_error_text", "available_version", "update_available",
    // The login screen's own views, filled by the caller once the session ends
    "login_email", "login_remember", "login_message", "forgot_email", "forgot_sending", "forgot_success",
    "forgot_error", "reconnecting",
    // The program's own pages and dialogs
    "release_notes", "about_open", "about_site_url", "about_contact_link", "about_site_link", "help_sections", "help_result_count",
    "help_query", "map_outline",
    // Where the views stand on screen
    "mail_view_web_visible", "mail_view_web_x", "mail_view_web_y", "mail_view_web_width", "mail_view_web_height",
    "mail_area_top", "mail_area_bottom", "mail_web_clear_x", "mail_web_clear_y",
    // Set by the caller of an account switch
    "is_admin", "admin_acting_as_client", "client_session_name", "client_session_email", "client_resiliation",
    // Requests still out: their replies clear them, so that none starts twice
    "analytics_pdf_busy", "wordpress_extension_busy", "analytics_csv_busy", "journal_export_busy",
    "seo_pdf_busy", "account_busy", "billing_saving", "support_sending", "ping_busy", "form_submitting", "new_site_preparing",
    "delete_site_busy", "majauto_busy_url", "company_number_busy", "guardian_reactivating_site",
    "validate_cancellation_busy",
};

bool is_program_state(const char* name) {
    const std::string_view n(name);
    return std::find(std::begin(PROGRAM_STATE), std::end(PROGRAM_STATE), n) != std::end(PROGRAM_STATE);
}

}  // namespace

std::span<const std::string_view> program_state_names() { return PROGRAM_STATE; }

void forget_account_state(UiState& ui) {
    const UiState& fresh = UiState::pristine();
    const QMetaObject& meta = UiState::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (is_program_state(property.name())) continue;
        if (property.isResettable())
            property.reset(&ui);
        else if (auto* list = qvariant_cast<GadgetListModel*>(property.read(&ui)))
            list->clear();
        else if (property.isWritable())
            property.write(&ui, property.read(&fresh));
    }
}

void reset_account_lists(UiState& ui) {
    ui.dashboard_alerts_list().replace({});
    ui.visit_journal_rows_list().replace({});
    ui.majauto_sites_list().replace({});
    ui.sitemap_sites_list().replace({});
    // A sitemap start still out belongs to the account that leaves: the next
    // one's site cards start ready.
    ui.set_sitemap_running_site(0);
    ui.activity_entries_list().replace({});
    // No dashboard fetch belongs to the next account yet: its first refresh
    // shows the placeholders, the lists being empty.
    ui.set_dashboard_loading(false);
    // The e-mail screen back to an empty list on page 1 of 1 with no e-mail
    // open, in the order its bindings expect: the list first, the viewer
    // after it, its original view last.
    ui.mail_rows_list().replace({});
    ui.set_mail_list_loading(false);
    ui.set_mail_search(QString());
    ui.set_mail_page(1);
    ui.set_mail_page_count(1);
    ui.set_mail_total(0);
    ui.set_mail_list_error(QString());
    ui.set_open_mail_id(0);
    ui.set_mail_view_loading(false);
    ui.set_mail_view_subject(QString());
    ui.set_mail_view_date(QString());
    ui.set_mail_view_type(QString());
    ui.set_mail_view_rich_text(QString());
    ui.set_mail_view_copy_text(QString());
    ui.set_mail_view_selectable_text(QString());
    ui.set_mail_view_images({});
    reset_mail_web_view(ui);
}

namespace {

std::string_view known_part(std::string_view part) {
    part = trim_white_space(part);
    return part == "-" ? std::string_view{} : part;
}

}  // namespace

std::string visit_place_text(std::string_view town, std::string_view postcode, std::string_view region) {
    town = known_part(town);
    postcode = known_part(postcode);
    region = known_part(region);
    std::string text(town);
    if (!town.empty() && !postcode.empty()) text += " (" + std::string(postcode) + ")";
    if (!region.empty()) text += (text.empty() ? "" : " · ") + std::string(region);
    return text.empty() ? "—" : text;
}

void set_visit_journal(UiState& ui, const std::vector<AnalyticsRowDto>& rows, int64_t page_count) {
    std::vector<VisitJournalRow> journal;
    journal.reserve(rows.size());
    auto q = [](std::string_view text) { return QString::fromStdString(translate(text)); };
    // The device label, as shown, against the words for a phone and a tablet
    // in the same language: exact, so " Mobile" or "mobile" is a computer.
    const QString mobile = q("Mobile");
    const QString tablet = q("Tablette");
    for (const AnalyticsRowDto& r : rows) {
        const std::string_view country = known_part(r.pays);
        const QString device = q(r.device);
        journal.push_back({static_cast<int>(r.row), q(r.date), q(r.ip),
                           q(visit_place_text(r.ville, r.cp, r.region)), q(country.empty() ? "-" : country), device,
                           q(r.url),
                           device == mobile   ? QStringLiteral("mobile")
                           : device == tablet ? QStringLiteral("tablet")
                                              : QString()});
    }
    ui.visit_journal_rows_list().replace(std::move(journal));
    ui.set_visit_journal_page_count(static_cast<int>(std::clamp<int64_t>(page_count, 1, INT32_MAX)));
}

void set_visits_chart(UiState& ui, const std::vector<VisitPoint>& points) {
    std::vector<ChartPoint> values;
    values.reserve(points.size());
    for (const VisitPoint& p : points) values.push_back({p.label, p.short_label, p.count});
    const BarChart chart = bar_chart_rows(values);
    std::vector<ChartBarPoint> bars;
    bars.reserve(chart.rows.size());
    for (const BarChartRow& r : chart.rows)
        bars.push_back({QString::fromStdString(r.label), QString::fromStdString(r.short_label), r.ratio, r.value});
    QStringList grid;
    for (const std::string& tick : chart.ticks) grid.append(QString::fromStdString(tick));
    ui.visits_chart_bars_list().replace(std::move(bars));
    ui.set_visits_chart_grid_labels(grid);
}

namespace {

// The flag that shows a download running (its button busy and disabled).
struct BusyFlag {
    bool (UiState::*get)() const;
    void (UiState::*set)(const bool&);
};

BusyFlag busy_flag(GuardedDownload download) {
    switch (download) {
        case GuardedDownload::AnalyticsPdf: return {&UiState::analytics_pdf_busy, &UiState::set_analytics_pdf_busy};
        case GuardedDownload::WordPressExtension:
            return {&UiState::wordpress_extension_busy, &UiState::set_wordpress_extension_busy};
        case GuardedDownload::AnalyticsCsv: break;
    }
    return {&UiState::analytics_csv_busy, &UiState::set_analytics_csv_busy};
}

}  // namespace

bool begin_guarded_download(UiState& ui, GuardedDownload download) {
    const BusyFlag flag = busy_flag(download);
    if ((ui.*flag.get)()) return false;
    (ui.*flag.set)(true);
    return true;
}

void end_guarded_download(UiState& ui, GuardedDownload download) { (ui.*busy_flag(download).set)(false); }

}  // namespace pm
