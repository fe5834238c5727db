// The UI's global state: one object, shared by QML (as the singleton
// `UiState`) and by the hand-written code. Properties are written on the UI
// thread only; callbacks are signals that the start-up wiring connects to
// their handlers.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <limits>

#include "ui/window/default_text.h"
#include "ui/window/row_model.h"
#include "ui/window/ui_rows.h"

class QQmlEngine;
class QJSEngine;

// One line per property: the Q_PROPERTY, its getter, an equality-checked
// setter and the change signal.
#define PM_PROPERTY(type, name, def)                                       \
    Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##_changed) \
public:                                                                    \
    type name() const { return m_##name; }                                 \
    void set_##name(const type& v) {                                       \
        if (m_##name == v) return;                                         \
        m_##name = v;                                                      \
        emit name##_changed();                                             \
    }                                                                      \
    Q_SIGNAL void name##_changed();                                        \
                                                                           \
private:                                                                   \
    type m_##name = def;

class UiState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The one instance, owned by the C++ side; created on first use.
    static UiState* instance();
    static UiState* create(QQmlEngine*, QJSEngine*);
    // An instance that is never written: every property at its default.
    static const UiState& pristine();

    // The UI message of a French key in a catalogue language ("fr", "de",
    // ...), French when that cell is empty; QML reads it through UiTexts.
    QString ui_text(const QString& key, const QString& lang) const;

    // --- Window and application state
    PM_PROPERTY(QString, app_state, "login")
    PM_PROPERTY(QString, window_title, "")
    PM_PROPERTY(QString, app_version, "")
    PM_PROPERTY(QString, current_page, "dashboard")
    PM_PROPERTY(bool, discovery_mode, false)

    // --- Language, brand and theme flags
    PM_PROPERTY(QString, ui_lang, "fr")   // catalogue language of Tr
    PM_PROPERTY(QString, lang_code, "fr") // the language code as last applied
    PM_PROPERTY(bool, right_to_left, false)
    PM_PROPERTY(bool, dark, false)
    PM_PROPERTY(bool, compact, false)

    // --- Login form
    PM_PROPERTY(QString, login_email, "")
    PM_PROPERTY(QString, login_password, "")
    PM_PROPERTY(QString, login_message, "")
    PM_PROPERTY(bool, login_remember, true)
    PM_PROPERTY(bool, login_busy, false)
    PM_PROPERTY(QString, user_first_name, "")
    PM_PROPERTY(QString, user_email, "")

    // --- Side menu and pages
    PM_PROPERTY(bool, sidebar_collapsed, false)
    PM_PROPERTY(QString, analytics_active_tab, "ensemble")
    // Set by --screenshot in discovery mode: the discovery e-mail prompt stays away.
    PM_PROPERTY(bool, screenshot_mode, false)
    // Blocks of the statistics page a discovery scene names by their key
    // (the statistics-tools scene "analytics-outils:<search key>:<search
    // text>:<export key>:..."):
    // the block whose key becomes `export_menu_block_key` opens its export
    // menu; the one whose key becomes `search_block_key` takes
    // `search_block_text` into its search field.
    PM_PROPERTY(QString, export_menu_block_key, "")
    PM_PROPERTY(QString, search_block_key, "")
    PM_PROPERTY(QString, search_block_text, "")

    // --- Sound and notifications
    PM_PROPERTY(bool, sound_muted, false)
    PM_PROPERTY(float, sound_volume, 1.0f)
    PM_PROPERTY(bool, notifications_on, true)

    // --- Settings: start at login
    PM_PROPERTY(bool, autostart_available, false)
    PM_PROPERTY(bool, autostart_enabled, false)

    // --- Running job (read by the window title)
    PM_PROPERTY(int, job_progress, 0)
    PM_PROPERTY(QString, job_kind, "")
    PM_PROPERTY(bool, job_paused, false)
    PM_PROPERTY(bool, job_running, false)
    PM_PROPERTY(bool, job_finished, false)
    // What the job screen shows of it: the service's label and site, the
    // step counter, the time left, whether only its web page advances it,
    // the engines, the log, and the site's screenshot (its picture address,
    // held or being fetched)
    PM_PROPERTY(QString, job_title, "")
    PM_PROPERTY(QString, job_target, "")
    PM_PROPERTY(int, job_step, 0)
    PM_PROPERTY(int, job_total_steps, 0)
    PM_PROPERTY(QString, job_time_left_text, "")
    PM_PROPERTY(bool, job_web_driven, false)
    PM_LIST(EngineProgressItem, engine_progress)
    PM_LIST(LogLineRow, job_log_rows)
    PM_PROPERTY(QString, job_site_domain, "")
    PM_PROPERTY(QString, job_screenshot, "")
    PM_PROPERTY(bool, job_screenshot_ready, false)
    PM_PROPERTY(bool, job_screenshot_loading, false)

    // --- Toast
    PM_PROPERTY(QString, toast_text, "")
    PM_PROPERTY(QString, toast_kind, "success")
    PM_PROPERTY(bool, toast_visible, false)

    // --- Software update
    PM_PROPERTY(bool, update_busy, false)
    PM_PROPERTY(QString, update_status_text, "")
    PM_PROPERTY(QString, update_error_text, "")
    PM_PROPERTY(QString, available_version, "")
    PM_PROPERTY(bool, update_available, false)

    // --- Login screen: the view shown ("login" for the sign-in form, other
    // words for its secondary views)
    PM_PROPERTY(QString, login_view, "login")

    // --- Login screen: forgotten-password view and reconnection
    PM_PROPERTY(QString, forgot_email, "")
    PM_PROPERTY(bool, forgot_sending, false)
    PM_PROPERTY(QString, forgot_success, "")  // empty: no link requested yet
    PM_PROPERTY(QString, forgot_error, "")
    PM_PROPERTY(bool, reconnecting, false)

    // --- Texts that follow the language until the hand-written code sets them
    PM_DEFAULT_TEXT(brand_name, "Pivomark")
    PM_DEFAULT_TEXT(brand_short_name, "Pivomark")
    PM_DEFAULT_TEXT(greeting_text, "Bonjour")
    PM_DEFAULT_TEXT(previous_label, "Précédent")
    PM_DEFAULT_TEXT(next_label, "Suivant")

    // --- Lists the screens show: each filler hands over all its rows at once
    // (list.replace); the account-data reset empties the first five and
    // puts the e-mail list back on page 1 of 1 with no e-mail.
    PM_LIST(AlertRow, dashboard_alerts)
    PM_LIST(MajAutoRow, majauto_sites)
    PM_LIST(SitemapSiteRow, sitemap_sites)
    PM_LIST(ActivityItem, activity_entries)
    PM_LIST(MailRow, mail_rows)
    PM_PROPERTY(int, mail_page, 1)
    PM_PROPERTY(int, mail_page_count, 1)
    PM_PROPERTY(int, mail_total, 0)
    PM_LIST(AnOnbItem, analytics_onboarding_items)
    PM_LIST(ReleaseSectionRow, release_notes)
    // The dashboard's visits chart: one bar per day, scaled to the rounded
    // axis maximum, and the axis labels from the top line down to 0.
    PM_LIST(ChartBarPoint, visits_chart_bars)
    PM_PROPERTY(QStringList, visits_chart_grid_labels, {})
    // --- Base lists: the visit journal's rows, emptied by the account-data
    // reset; the journal's page count, at least 1, comes with them
    PM_LIST(VisitJournalRow, visit_journal_rows)
    PM_PROPERTY(int, visit_journal_page_count, 1)

    // --- Administrator's client card (replaced only when a field differs)
    PM_PROPERTY(AdminClientCard, client_card, {})

    // --- Texts the navigation history saves with their page
    PM_PROPERTY(QString, admin_search_text, "")
    PM_PROPERTY(QString, history_kind_filter, "")
    PM_PROPERTY(QString, history_result_filter, "")
    PM_PROPERTY(QString, history_period_filter, "0")  // days; "0" for every date
    PM_PROPERTY(QString, history_query, "")
    PM_PROPERTY(QString, majauto_filter, "all")

    // --- Downloads of the visitor-analytics screens (one at a time each)
    PM_PROPERTY(bool, analytics_pdf_busy, false)
    PM_PROPERTY(bool, wordpress_extension_busy, false)

    // --- Analytics: the statistics screen's period, site and loading state
    PM_PROPERTY(int, analytics_period_days, 30)  // 0 while a custom range is in force
    PM_PROPERTY(bool, analytics_custom_range_active, false)
    // The four date fields of the custom range as typed (the range itself
    // is written back in the DD/MM/YYYY form once applied)
    PM_PROPERTY(QString, analytics_range_from, "")
    PM_PROPERTY(QString, analytics_range_to, "")
    PM_PROPERTY(QString, analytics_compare_from, "")
    PM_PROPERTY(QString, analytics_compare_to, "")
    PM_PROPERTY(QStringList, analytics_site_names, {})
    PM_PROPERTY(int, analytics_site_index, 0)
    PM_PROPERTY(QString, analytics_visit_search, "")
    PM_PROPERTY(bool, analytics_loading, false)
    PM_PROPERTY(QString, visits_sort_column, "date")
    PM_PROPERTY(bool, visits_sort_ascending, false)
    PM_PROPERTY(int, visits_page_size, 10)  // -1: every row on one page
    PM_PROPERTY(bool, analytics_refreshing, false)  // a fetch for the visit journal alone runs
    PM_PROPERTY(QString, analytics_error, "")       // why the last statistics fetch failed
    PM_PROPERTY(bool, analytics_csv_busy, false)  // the visit journal saved as CSV

    // --- Main window: overlays and dialogs above the login screen or the app
    // shell (each one a layer of the window while its flag holds)
    PM_PROPERTY(bool, search_palette_open, false)
    PM_PROPERTY(QString, search_query, "")
    PM_PROPERTY(bool, assistant_open, false)
    PM_PROPERTY(QString, assistant_teaser, "")  // empty: no teaser bubble
    PM_PROPERTY(bool, account_menu_open, false)
    PM_PROPERTY(int, delete_site_id, 0)  // the site whose deletion awaits confirmation; 0: none
    PM_PROPERTY(bool, cancellation_request_open, false)
    PM_PROPERTY(bool, about_open, false)
    PM_PROPERTY(bool, discovery_email_open, false)
    PM_PROPERTY(bool, company_number_open, false)
    PM_PROPERTY(bool, client_card_open, false)
    PM_PROPERTY(bool, validate_cancellation_open, false)
    PM_PROPERTY(bool, validate_cancellation_busy, false)
    PM_PROPERTY(QString, cancel_subscription_site, "")  // empty: no cancellation to confirm
    PM_PROPERTY(bool, cancel_job_confirm_open, false)

    // --- App shell: sub-view of the page, side menu and administrator mode
    PM_PROPERTY(QString, current_subpage, "manual")  // the update page's mode: "manual", or "config" for automatic-update settings
    PM_PROPERTY(int, support_unread, 0)
    PM_PROPERTY(bool, is_admin, false)
    PM_PROPERTY(bool, admin_acting_as_client, false)
    PM_PROPERTY(QString, admin_live_updated_at, "")  // empty until the live view was first fetched
    PM_PROPERTY(int, admin_live_web_count, 0)
    PM_PROPERTY(int, admin_live_rerezez_count, 0)
    PM_PROPERTY(int, admin_live_running_count, 0)
    PM_PROPERTY(QString, client_session_name, "")
    PM_PROPERTY(QString, client_session_email, "")
    PM_PROPERTY(bool, client_session_returning, false)

    // --- Pictures loaded in the background
    PM_PROPERTY(int, pictures_revision, 0)  // advanced each time a site screenshot arrives
    PM_PROPERTY(QStringList, mail_view_images, {})  // addresses of the open e-mail's pictures the store holds

    // --- Invoices screen: every invoice once, and the same invoices by year
    // (each year's months, each month's lines), filled by show_invoice_groups
    PM_LIST(InvoiceRow, invoice_rows)
    PM_LIST(InvoiceYearRow, invoice_years)
    PM_PROPERTY(bool, invoices_loading, false)
    PM_PROPERTY(QString, invoices_error, "")

    // --- E-mails screen and viewer
    PM_PROPERTY(QString, mail_search, "")
    PM_PROPERTY(bool, mail_list_loading, false)
    PM_PROPERTY(QString, mail_list_error, "")
    PM_PROPERTY(int, open_mail_id, 0)
    PM_PROPERTY(bool, mail_view_loading, false)
    PM_PROPERTY(QString, mail_view_subject, "")
    PM_PROPERTY(QString, mail_view_date, "")
    PM_PROPERTY(QString, mail_view_type, "")
    // The viewer's formatted body (styled text): the e-mail's HTML converted,
    // else its plain text, the notice of a body not kept or the failure.
    PM_PROPERTY(QString, mail_view_rich_text, "")
    PM_PROPERTY(QString, mail_view_copy_text, "")  // what the copy actions copy
    // What select mode shows: the copy's header, then the body as the view
    // shows it (a large e-mail's start and the line saying where the rest is).
    PM_PROPERTY(QString, mail_view_selectable_text, "")
    // The original view: its page being prepared, then held by the web-view
    // window; the area the viewer reserves for that window (logical px of
    // the window, published by the viewer while it exists), whether nothing
    // covers it, the band of the page that is scrolled into view, and the
    // window's bottom-right corner it leaves clear (infinite: none).
    PM_PROPERTY(bool, mail_view_preparing, false)
    PM_PROPERTY(bool, mail_view_web_shown, false)
    PM_PROPERTY(bool, mail_view_web_visible, false)
    PM_PROPERTY(double, mail_view_web_x, 0.0)
    PM_PROPERTY(double, mail_view_web_y, 0.0)
    PM_PROPERTY(double, mail_view_web_width, 0.0)
    PM_PROPERTY(double, mail_view_web_height, 0.0)
    PM_PROPERTY(double, mail_area_top, 0.0)
    PM_PROPERTY(double, mail_area_bottom, 0.0)
    PM_PROPERTY(double, mail_web_clear_x, std::numeric_limits<double>::infinity())
    PM_PROPERTY(double, mail_web_clear_y, std::numeric_limits<double>::infinity())

    // --- Running job: the pause, resume and cancel requests
    PM_PROPERTY(bool, process_action_busy, false)
    PM_PROPERTY(QString, process_step_text, "")

    // --- Discovery mode's e-mail prompt
    PM_PROPERTY(QString, discovery_email_address, "")
    PM_PROPERTY(bool, discovery_email_consent, false)
    PM_PROPERTY(bool, discovery_email_sending, false)
    PM_PROPERTY(QString, discovery_email_error, "")
    PM_PROPERTY(QString, discovery_email_state, "form")  // "merci" once sent
    PM_PROPERTY(bool, discovery_email_at_exit, false)  // the dismiss button reads « Non merci »

    // --- Administrator mode: the search's results, the client card's load and
    // the account being entered (every connect button waits meanwhile)
    PM_PROPERTY(bool, admin_searching, false)
    PM_LIST(AdminClientRow, admin_clients)
    PM_PROPERTY(QString, admin_search_status, "")
    PM_PROPERTY(QString, admin_connecting_email, "")
    PM_PROPERTY(bool, admin_card_loading, false)
    PM_PROPERTY(qint64, client_resiliation, 0)  // the cancellation state shown by the client-account banner

    // --- Statistics screen: e-mail alerts, site guardian, journal export
    PM_PROPERTY(QVariantList, alert_rows, {})  // maps {aide, cle, libelle, actif}
    PM_PROPERTY(bool, alerts_present, false)
    PM_PROPERTY(bool, guardian_loaded, false)
    PM_PROPERTY(bool, guardian_emails_on, false)  // the guardian's alert e-mails are on
    PM_PROPERTY(QString, guardian_message, "")
    PM_PROPERTY(QString, guardian_reactivating_site, "")  // the site whose re-activation runs
    PM_LIST(GuardianStatusRow, guardian_status_rows)
    PM_LIST(GuardianReacRow, guardian_reactivables)

    // --- analytics (session 3): the service's summary of the period, the
    // Excel or PDF export of the whole visit journal, and the live map card:
    // the window of the world drawing it shows (height over width as its
    // aspect), its dots and places, and the sentence under it
    PM_PROPERTY(QString, analytics_summary_text, "")
    PM_PROPERTY(QVariantList, analytics_click_filters, {})  // maps {key, label, text}: the filters in force
    PM_PROPERTY(bool, journal_export_busy, false)
    PM_PROPERTY(bool, map_shown, false)
    PM_PROPERTY(double, map_view_x, 0.0)
    PM_PROPERTY(double, map_view_y, 0.0)
    PM_PROPERTY(double, map_view_width, 360.0)
    PM_PROPERTY(double, map_view_height, 143.0)
    PM_PROPERTY(double, map_aspect, 143.0 / 360.0)
    PM_PROPERTY(QVariantList, map_markers, {})  // maps {tooltip, colour, radius, x, y, active}
    PM_PROPERTY(QVariantList, map_places, {})   // maps {label, value, ratio}
    PM_PROPERTY(QString, map_summary, "")
    PM_PROPERTY(bool, live_map_ia, false)  // some visitors came from an AI assistant
    PM_PROPERTY(QString, map_outline, "")  // the world drawing (SVG path data), set once

    // --- Statistics screen: what each reply shows. The page's state (no
    // site, statistics loaded, the script's mode, old script, conversions
    // not measured), the site's address, screenshot and tracking codes, the
    // header counters and the 30-day chart, the rings and ranked blocks
    // (each row carries its item's key), the visit caption and page
    PM_PROPERTY(bool, no_site, false)
    PM_PROPERTY(bool, stats_loaded, false)
    PM_PROPERTY(QString, analytics_script_mode, "")  // the service's word, compared by the page
    PM_PROPERTY(bool, analytics_script_open, false)  // the tracking-script panel, toggled from the toolbar
    PM_PROPERTY(bool, old_script_stats, false)
    PM_PROPERTY(bool, conversions_unavailable, false)
    PM_PROPERTY(QString, site_address, "")
    PM_PROPERTY(QString, analytics_capture, "")  // the screenshot's image address, once stored
    PM_PROPERTY(bool, analytics_capture_ready, false)
    PM_PROPERTY(QString, script_tag, "")
    PM_PROPERTY(QString, pixel_tag, "")  // the old one-pixel image code
    PM_PROPERTY(QString, total_text, "")
    PM_PROPERTY(QString, total_24h_text, "")
    PM_PROPERTY(QString, series_total_text, "")
    PM_LIST(ChartBarPoint, chart_bars)
    PM_PROPERTY(QStringList, chart_axis_labels, {})
    PM_LIST(RingSegment, device_segments)
    PM_PROPERTY(QString, devices_total_text, "")
    PM_PROPERTY(QString, mobile_share_text, "")
    PM_LIST(RingSegment, origines_segments)
    PM_PROPERTY(QString, origines_total_text, "")
    PM_LIST(RingSegment, navigateurs_segments)
    PM_PROPERTY(QString, navigateurs_total_text, "")
    PM_LIST(BreakdownItem, ia_items)
    PM_LIST(BreakdownItem, moteurs_items)
    PM_LIST(BreakdownItem, reseaux_items)
    PM_LIST(BreakdownItem, referents_items)
    PM_LIST(BreakdownItem, campagnes_items)
    PM_LIST(BreakdownItem, systemes_items)
    PM_LIST(BreakdownItem, pays_items)
    PM_LIST(BreakdownItem, villes_items)
    PM_LIST(BreakdownItem, pages_items)
    PM_LIST(BreakdownItem, entrees_items)
    PM_LIST(BreakdownItem, sorties_items)
    PM_LIST(BreakdownItem, conversions_items)
    PM_LIST(BreakdownItem, ecrans_items)
    PM_LIST(BreakdownItem, langues_items)
    PM_PROPERTY(int, visits_page, 1)
    PM_PROPERTY(QString, visits_caption, "")
    // The period, key figures and summary sentences; the previous period's
    // bars on the chart's axis, its legend and the trend badges
    PM_PROPERTY(QString, period_label, "")
    PM_PROPERTY(QString, views_text, "")
    PM_PROPERTY(QString, visitors_text, "")
    PM_PROPERTY(QString, views_24h_text, "")
    PM_PROPERTY(QString, live_now_text, "")
    PM_PROPERTY(QString, avg_duration_text, "")
    PM_PROPERTY(QString, pages_per_visit_text, "")
    PM_PROPERTY(QString, conversions_text, "")
    PM_PROPERTY(QStringList, summary_sentences, {})
    PM_PROPERTY(bool, comparison_shown, false)
    PM_PROPERTY(QString, comparison_legend, "")
    PM_PROPERTY(QVariantList, previous_bar_ratios, {})  // numbers 0 to 1, one per previous bar
    PM_PROPERTY(QVariantList, previous_bar_values, {})  // integers
    PM_PROPERTY(TrendValue, views_trend, {})
    PM_PROPERTY(TrendValue, visitors_trend, {})
    PM_PROPERTY(TrendValue, duration_trend, {})
    PM_PROPERTY(TrendValue, conversions_trend, {})
    PM_PROPERTY(TrendValue, lcp_trend, {})
    PM_PROPERTY(TrendValue, fast_pages_trend, {})
    PM_PROPERTY(TrendValue, inp_trend, {})
    PM_PROPERTY(TrendValue, cls_trend, {})
    PM_PROPERTY(TrendValue, ttfb_trend, {})
    // The page-speed card: per measure its text, level (0 good, 1 to
    // improve, 2 poor) and gauge (0 to 1)
    PM_PROPERTY(bool, speed_card_shown, false)
    PM_PROPERTY(QString, lcp_text, "")
    PM_PROPERTY(int, lcp_level, 0)
    PM_PROPERTY(double, lcp_gauge, 0.0)
    PM_PROPERTY(QString, inp_text, "")
    PM_PROPERTY(int, inp_level, 0)
    PM_PROPERTY(double, inp_gauge, 0.0)
    PM_PROPERTY(QString, cls_text, "")
    PM_PROPERTY(int, cls_level, 0)
    PM_PROPERTY(double, cls_gauge, 0.0)
    PM_PROPERTY(QString, ttfb_text, "")
    PM_PROPERTY(int, ttfb_level, 0)
    PM_PROPERTY(double, ttfb_gauge, 0.0)
    PM_PROPERTY(QString, speed_summary, "")
    PM_PROPERTY(QString, speed_verdict, "")
    // The cross tables (two first, the others below) and the visitor paths
    PM_PROPERTY(bool, cross_tables_shown, false)
    PM_LIST(CrossTableCard, cross_tables_first)
    PM_LIST(CrossTableCard, cross_tables_rest)
    PM_PROPERTY(bool, paths_available, false)
    PM_PROPERTY(QString, paths_header, "")
    PM_PROPERTY(QString, goal_text, "")
    PM_LIST(PathRow, path_rows)
    PM_LIST(PathRow, goal_path_rows)
    PM_LIST(PathRow, recent_visit_rows)
public:
    // The statistics in, and the fetch that brought them over, as one
    // change: both are stored before either is signalled, so that no binding
    // sees the fetch over while the statistics are still out (the blocks
    // shown without statistics would fill themselves just before they go).
    void set_stats_loaded_with_fetch_over() {
        const bool was_loaded = m_stats_loaded, was_loading = m_analytics_loading;
        m_stats_loaded = true;
        m_analytics_loading = false;
        if (!was_loaded) emit stats_loaded_changed();
        if (was_loading) emit analytics_loading_changed();
    }

    // --- Support conversation: its messages, oldest first
    PM_LIST(SupportMessageRow, support_messages)
    PM_PROPERTY(bool, support_loading, false)
    PM_PROPERTY(QString, support_draft, "")
    PM_PROPERTY(bool, support_sending, false)
    // The line above the composer: an empty message refused, or why the
    // last load or send failed; emptied when either starts.
    PM_PROPERTY(QString, support_notice, "")

    // --- Dialogs area: the search palette's results, the confirmations'
    // texts and busy flags, and the assistant panel
    PM_LIST(SearchResult, search_results)
    PM_PROPERTY(int, search_selected, 0)  // a value that names no result highlights nothing
    PM_PROPERTY(QString, delete_site_label, "")
    PM_PROPERTY(bool, delete_site_busy, false)
    PM_PROPERTY(QString, majauto_busy_url, "")  // the site whose cancellation request runs
    PM_LIST(AssistantMessageRow, assistant_messages)
    PM_PROPERTY(QString, assistant_input, "")
    PM_PROPERTY(bool, assistant_busy, false)     // a question awaits its answer
    PM_PROPERTY(bool, assistant_loading, false)  // the first load of the conversation runs
    PM_PROPERTY(QString, assistant_progress_text, "")
    PM_PROPERTY(QString, assistant_failed_question, "")  // offered for asking again
    PM_PROPERTY(int, assistant_edit_message_id, 0)       // the question being corrected; 0: none
    PM_PROPERTY(int, assistant_unread_count, 0)
    PM_PROPERTY(QStringList, assistant_suggestions, {})  // offered until the first question
    // The company-number prompt: the service's nine texts, the typed number,
    // the step ("form", or "ok" once the number was accepted) and messages
    PM_PROPERTY(QString, company_number_title, "")
    PM_PROPERTY(QString, company_number_intro, "")
    PM_PROPERTY(QString, company_number_instruction, "")
    PM_PROPERTY(QString, company_number_label, "")
    PM_PROPERTY(QString, company_number_help, "")
    PM_PROPERTY(QString, company_number_example, "")
    PM_PROPERTY(QString, company_number_later_info, "")
    PM_PROPERTY(QString, company_number_save_text, "")
    PM_PROPERTY(QString, company_number_later_text, "")
    PM_PROPERTY(QString, company_number_input, "")
    PM_PROPERTY(QString, company_number_step, "form")
    PM_PROPERTY(bool, company_number_busy, false)
    PM_PROPERTY(QString, company_number_error, "")
    PM_PROPERTY(QString, company_number_message, "")
    // The About card's links: the brand's web site and contact address in
    // the UI language, and the French brand's site address its web-site row
    // opens (the link opener adapts it to the language)
    PM_PROPERTY(QString, about_site_url, "")
    PM_PROPERTY(QString, about_contact_link, "")
    PM_PROPERTY(QString, about_site_link, "")

    // --- App header and page area: the back/forward buttons (their tooltip
    // texts are previous_label and next_label), the open sub-view's title
    // (empty while none is open), the user shown on the account button, and
    // the vertical offset that the scrolling pages share (0 at the top,
    // negative once scrolled down)
    PM_PROPERTY(bool, nav_can_back, false)
    PM_PROPERTY(bool, nav_can_forward, false)
    PM_PROPERTY(QString, subpage_title, "")
    PM_PROPERTY(QString, user_display_name, "")
    PM_PROPERTY(QString, avatar_initials, "PM")
    PM_PROPERTY(double, page_scroll_y, 0)
    // Where the dashboard was left (the y of its content: 0 at the top, −d
    // once scrolled down by d): a dashboard opened afresh starts there, and a
    // write scrolls it
    PM_PROPERTY(double, dashboard_scroll_y, 0)
    // Where the statistics page was left, in the same form: it opens there
    // again, and a write scrolls it
    PM_PROPERTY(double, analytics_scroll_y, 0)
    // The end of the dashboard banner's date line, shown after the date when
    // it is not empty
    PM_PROPERTY(QString, banner_detail, "")

    // --- Session and navigation: a back/forward step is putting a page back
    // (the page area keeps its scroll offset meanwhile), and the site chosen
    // on the update form (0: none)
    PM_PROPERTY(bool, restoring_page_scroll, false)
    PM_PROPERTY(int, update_site_id, 0)

    // --- Account area: the account screen's loading state, its billing form
    // (the dialling codes and countries offered, index for index with their
    // values), the password and e-mail change forms with their notices, and
    // the dashboard's figures, texts and loading state, and the statistics
    // onboarding's state
    PM_PROPERTY(bool, account_busy, false)  // an e-mail or password change runs
    PM_PROPERTY(bool, billing_saving, false)  // the billing details are being saved
    PM_PROPERTY(bool, account_loading, true)  // no account record held yet
    PM_PROPERTY(QString, account_error, "")
    PM_PROPERTY(QString, account_email, "")
    PM_PROPERTY(bool, billing_professionnel, false)
    PM_PROPERTY(QString, billing_prenom, "")
    PM_PROPERTY(QString, billing_nom, "")
    PM_PROPERTY(QString, billing_societe, "")
    PM_PROPERTY(QString, billing_siren, "")
    PM_PROPERTY(QString, billing_telephone, "")
    PM_PROPERTY(QString, billing_adresse, "")
    PM_PROPERTY(QString, billing_code_postal, "")
    PM_PROPERTY(QString, billing_ville, "")
    PM_PROPERTY(QString, billing_pays, "")
    PM_PROPERTY(QString, billing_message, "")
    PM_PROPERTY(QString, billing_message_kind, "")
    PM_LIST(PhoneCodeChoice, phone_code_choices)
    PM_PROPERTY(QStringList, phone_code_values, {})
    PM_PROPERTY(int, phone_code_index, 0)
    PM_PROPERTY(QStringList, billing_country_labels, {})
    PM_PROPERTY(QStringList, billing_country_values, {})
    PM_PROPERTY(QList<int>, billing_country_flags, {})
    // "-" marks the separator between the favourites and the other countries.
    PM_PROPERTY(QStringList, billing_country_tags, {})
    PM_PROPERTY(int, billing_country_index, -1)
    PM_PROPERTY(QString, password_change_current, "")
    PM_PROPERTY(QString, password_change_new, "")
    PM_PROPERTY(QString, password_change_confirm, "")
    PM_PROPERTY(QString, password_change_message, "")
    PM_PROPERTY(QString, password_change_message_kind, "")
    PM_PROPERTY(QString, email_change_password, "")
    PM_PROPERTY(QString, email_change_new, "")
    PM_PROPERTY(QString, email_change_confirm, "")
    PM_PROPERTY(QString, email_change_message, "")
    PM_PROPERTY(QString, email_change_message_kind, "")
    // The dashboard waits for its first data until a reply has been applied.
    PM_PROPERTY(bool, dashboard_loading, true)
    PM_PROPERTY(QString, dashboard_error, "")
    PM_PROPERTY(QString, today_text, "")
    PM_PROPERTY(QString, stat_sites_value, "")
    PM_PROPERTY(QString, stat_sites_caption, "")
    PM_PROPERTY(QString, stat_credits_value, "")
    PM_PROPERTY(QString, stat_credits_caption, "")
    PM_PROPERTY(QString, stat_credits_caption_kind, "")
    PM_PROPERTY(QString, stat_keywords_value, "")
    PM_PROPERTY(QString, stat_keywords_caption, "")
    PM_PROPERTY(QString, stat_visits_value, "")
    PM_PROPERTY(QString, stat_visits_caption, "")
    PM_PROPERTY(QString, sites_total_text, "")
    PM_PROPERTY(QString, visits_total_text, "")
    PM_LIST(UpdateModeSegment, update_mode_segments)
    PM_PROPERTY(int, analytics_onboarding_more, 0)  // waiting sites beyond the rows shown
    PM_PROPERTY(bool, analytics_status_loading, false)
    PM_PROPERTY(QString, analytics_check_message, "")
    PM_PROPERTY(QString, analytics_install_platform, "wordpress")  // "wordpress", "wix", "shopify" or "html"

    // --- Pages: the sites list (sites as maps, after search and filter),
    // the help centre's search text, the admin screen's live view and the
    // account screen's tab to open
    PM_PROPERTY(QVariantList, visible_sites, {})
    PM_PROPERTY(int, sites_total, 0)
    PM_PROPERTY(bool, sites_loading, false)  // fetching while no list is kept
    PM_PROPERTY(QString, sites_error, "")  // why the last fetch failed, empty when it did not
    PM_PROPERTY(int, credits_remaining, 0)  // referencing credits left, from the site list and the engine list
    PM_PROPERTY(QString, help_query, "")  // the help centre's kept query
    PM_PROPERTY(QString, admin_live_tab, "web")  // "web", "rerezez" or "running"
    PM_PROPERTY(bool, admin_live_loading, false)
    PM_PROPERTY(int, admin_live_web_on_progress, 0)  // website users on the progress page
    PM_PROPERTY(QString, admin_live_platforms, "")  // the program's users per system; empty: all on Windows
    PM_PROPERTY(QString, admin_live_error, "")
    PM_PROPERTY(QString, admin_live_message, "")  // every connected user per system, the total last
    PM_LIST(AdminLiveRow, admin_live_web)
    PM_LIST(AdminLiveRow, admin_live_rerezez)
    PM_LIST(AdminLiveRow, admin_live_running)
    PM_PROPERTY(QString, account_tab, "compte")

    // --- Tools area: the sites pages' search
    // fields and tabs; the ping tool (engine rows as maps {key, label, note,
    // available, selected}); the sitemap tool (the console of the URLs
    // found, the site chosen for a generation and the last saved
    // file)
    PM_PROPERTY(QString, sites_search, "")
    PM_PROPERTY(QString, sites_filter, "all")
    PM_PROPERTY(QString, update_search, "")
    PM_PROPERTY(QString, update_filter, "all")
    PM_PROPERTY(QString, ping_urls, "")
    PM_PROPERTY(int, ping_valid_count, 0)
    PM_PROPERTY(int, ping_invalid_count, 0)
    PM_PROPERTY(QStringList, ping_errors, {})
    PM_PROPERTY(bool, ping_busy, false)
    PM_PROPERTY(bool, ping_loading, false)
    PM_PROPERTY(QVariantList, ping_engines, {})
    PM_PROPERTY(int, ping_selected_count, 0)
    PM_PROPERTY(QString, ping_notice, "")
    PM_PROPERTY(int, ping_per_send, 0)
    PM_PROPERTY(int, ping_credits, 0)
    PM_PROPERTY(int, ping_credits_total, 0)
    PM_PROPERTY(QVariantList, ping_sites, {})  // name, url: the site shortcuts
    PM_PROPERTY(int, sitemap_running_site, 0)
    PM_PROPERTY(int, sitemap_selected_site, 0)
    PM_PROPERTY(QString, sitemap_message, "")
    PM_PROPERTY(bool, sitemap_loading, true)  // until the first sitemap tool state is applied
    PM_PROPERTY(QString, sitemap_notice, "")
    PM_LIST(LogLineRow, sitemap_console)
    PM_PROPERTY(QString, last_sitemap_path, "")
    PM_PROPERTY(int, sitemap_credits, 0)
    PM_PROPERTY(int, sitemap_credits_total, 0)
    PM_PROPERTY(int, sitemap_crawl_limit, 0)

    // --- New-site wizard and site update form
    PM_PROPERTY(int, new_site_current_step, 1)
    PM_PROPERTY(QString, new_site_url, "")
    PM_PROPERTY(QString, new_site_title, "")
    PM_PROPERTY(QString, new_site_description, "")
    PM_PROPERTY(QString, new_site_keywords, "")
    PM_PROPERTY(QString, new_site_url_error, "")
    PM_PROPERTY(QString, new_site_title_error, "")
    PM_PROPERTY(QString, new_site_description_error, "")
    PM_PROPERTY(QString, new_site_keywords_error, "")
    PM_PROPERTY(int, new_site_keyword_count, 0)
    PM_PROPERTY(QStringList, new_site_problems, {})
    PM_PROPERTY(int, new_site_duplicate_id, 0)
    PM_PROPERTY(bool, new_site_preparing, false)
    PM_PROPERTY(QString, preparation_status, "")
    PM_PROPERTY(QVariantList, new_site_engines, {})
    PM_PROPERTY(int, add_engines_selected, 0)
    PM_PROPERTY(int, keywords_min, 10)
    PM_PROPERTY(int, keywords_max, 10)
    PM_PROPERTY(QString, add_site_blocker, "")
    PM_PROPERTY(QString, update_url, "")
    PM_PROPERTY(QString, update_title, "")
    PM_PROPERTY(QString, update_description, "")
    PM_PROPERTY(QString, update_keywords, "")
    PM_PROPERTY(QStringList, form_errors, {})
    PM_PROPERTY(QVariantList, update_engines, {})
    PM_PROPERTY(int, selected_engine_count, 0)
    PM_PROPERTY(bool, form_submitting, false)
    // The site on the update form as a card row ({} while none is chosen),
    // and its details being fetched
    PM_PROPERTY(QVariantMap, update_site, {})
    PM_PROPERTY(bool, update_form_loading, false)

    // --- Job history and automatic-update page
    PM_LIST(HistoryRow, history_rows)
    PM_PROPERTY(int, history_total, 0)  // the account's stored jobs before the kind filter
    PM_PROPERTY(bool, history_loading, false)  // the local file being read while none is kept
    PM_PROPERTY(QString, history_count_text, "")  // the count line, written with the rows and the total
    PM_PROPERTY(bool, majauto_loading, false)
    PM_PROPERTY(QString, majauto_error, "")
    PM_PROPERTY(int, majauto_active_count, 0)
    PM_PROPERTY(int, majauto_inactive_count, 0)
    PM_PROPERTY(double, majauto_active_ratio, 0.0)  // active share of the service's two counts, 0 to 1

    // --- forms (session 3): the keyword count of the update form (its
    // automatic-update settings and its manual update alike), and the
    // sitemap tool's site search text (kept by the navigation history)
    PM_PROPERTY(int, auto_update_keyword_count, 0)
    PM_PROPERTY(QString, sitemap_search, "")

    // --- pages (session 3): the help centre's listed sections and the
    // number of listed articles
    PM_LIST(HelpSectionItem, help_sections)
    PM_PROPERTY(int, help_result_count, 0)

    // --- SEO audit: the request's state and failure, the site list and the
    // audited site or page, the score and its verdict, the key figures, the
    // strong points and points to fix, the tab and its criteria blocks, the
    // screenshot (its image address, shown once ready) and the PDF export
    PM_PROPERTY(bool, seo_loading, false)
    PM_PROPERTY(QString, seo_fetch_error, "")  // the last request's failure, emptied by the next one
    PM_PROPERTY(QString, seo_audit_error, "")  // the refusal or analysis failure the reply reports
    PM_PROPERTY(bool, seo_has_analysis, false)    // the last reply held an analysis
    PM_PROPERTY(bool, seo_no_sites, false)
    PM_PROPERTY(QStringList, seo_sites, {})    // the account's site addresses, for the site picker
    PM_PROPERTY(int, seo_site_index, 0)
    PM_PROPERTY(QString, seo_site_url, "")
    PM_PROPERTY(QString, seo_audit_url, "")
    PM_PROPERTY(bool, seo_is_custom, false)    // a page chosen by the user is audited, not the home page
    PM_PROPERTY(QString, seo_custom_url, "")   // the page-address field; emptied when a site is chosen
    PM_PROPERTY(int, seo_score, 0)
    PM_PROPERTY(QString, seo_score_label, "")
    PM_PROPERTY(QString, seo_score_kind, "")
    PM_PROPERTY(QStringList, seo_good_points, {})
    PM_PROPERTY(QStringList, seo_bad_points, {})
    PM_LIST(SeoRowItem, seo_summary_rows)
    PM_PROPERTY(QString, seo_tab, "score")
    PM_LIST(SeoBlockItem, seo_blocks)
    PM_PROPERTY(QString, seo_thumb, "")
    PM_PROPERTY(bool, seo_thumb_ready, false)
    PM_PROPERTY(bool, seo_pdf_busy, false)

public:
    // --- Callbacks: sign-in, sign-out and discovery mode
    Q_SIGNAL void start_login();
    Q_SIGNAL void forgot_password_submit();
    Q_SIGNAL void sign_out();
    Q_SIGNAL void exit_to_login();
    Q_SIGNAL void try_discovery_mode();
    Q_SIGNAL void open_account_creation();
    Q_SIGNAL void leave_discovery();
    Q_SIGNAL void submit_discovery_email();
    Q_SIGNAL void postpone_discovery_email();
    Q_SIGNAL void quit_after_discovery_email();

    // --- Callbacks: company-number form
    Q_SIGNAL void save_company_number();
    Q_SIGNAL void dismiss_company_number_prompt();
    Q_SIGNAL void close_company_number_prompt();

    // --- Callbacks: administrator mode
    Q_SIGNAL void admin_search();
    Q_SIGNAL void admin_connect_client(QString email);
    Q_SIGNAL void return_to_admin_account();
    Q_SIGNAL void admin_open_card(QString email);
    Q_SIGNAL void open_live_admin_page();
    Q_SIGNAL void confirm_client_cancellation();
    Q_SIGNAL void admin_live_refresh();
    Q_SIGNAL void open_link(QString url);

    // --- Callbacks: navigation, pages and links
    Q_SIGNAL void open_page(QString page);
    Q_SIGNAL void navigate(QString page);
    Q_SIGNAL void navigate_back();
    Q_SIGNAL void navigate_forward();
    Q_SIGNAL void reset_current_page_view();
    Q_SIGNAL void open_url(QString url);
    Q_SIGNAL void open_site_address(QString url);  // one of the user's sites, through the link opener
    Q_SIGNAL void open_app_link(QString link);
    // A link or action of a message: web and e-mail addresses leave the
    // program, anything else is a page word.
    Q_SIGNAL void follow_message_link(QString link);
    Q_SIGNAL void search_changed(QString query);
    Q_SIGNAL void open_search_result(QString route);
    Q_SIGNAL void open_activity_item(QString route);

    // --- Callbacks: account menu, settings and window
    Q_SIGNAL void check_for_updates();
    Q_SIGNAL void install_update();
    Q_SIGNAL void toggle_theme();
    Q_SIGNAL void show_third_party_licences();
    Q_SIGNAL void set_notifications(bool on);
    Q_SIGNAL void set_compact_mode(bool on);
    Q_SIGNAL void set_language(QString code);
    Q_SIGNAL void set_dark_theme(bool on);
    Q_SIGNAL void set_autostart(bool on);
    Q_SIGNAL void toggle_music_mute();
    Q_SIGNAL void set_music_volume(double volume);
    Q_SIGNAL void copy_text(QString text);
    // A block of an assistant answer copied (a proposal's value).
    Q_SIGNAL void copy_block(QString text);
    Q_SIGNAL void show_copied_toast();
    Q_SIGNAL void copy_tracking_script();  // the chosen site's script_tag

    // --- Callbacks: account screens and invoices
    Q_SIGNAL void refresh_account();
    Q_SIGNAL void save_billing();
    Q_SIGNAL void change_password();
    Q_SIGNAL void change_email();
    Q_SIGNAL void refresh_invoices();
    Q_SIGNAL void download_invoice(int invoice_id);
    Q_SIGNAL void open_invoices_folder();
    Q_SIGNAL void toggle_invoice_year(QString year);
    Q_SIGNAL void toggle_invoice_month(QString month_key);

    // --- Callbacks: support and e-mails
    Q_SIGNAL void support_send();
    Q_SIGNAL void support_refresh();
    Q_SIGNAL void search_mails();
    Q_SIGNAL void show_mail_page(int page);
    Q_SIGNAL void open_mail(int id);

    // --- Callbacks: assistant chat
    Q_SIGNAL void open_assistant_from_teaser();
    Q_SIGNAL void open_assistant();
    Q_SIGNAL void assistant_send(QString text);
    Q_SIGNAL void follow_assistant_link(QString link);
    Q_SIGNAL void apply_assistant_suggestion(QString text);
    Q_SIGNAL void send_assistant_feedback(int message_id, int score);
    Q_SIGNAL void assistant_new_conversation();
    Q_SIGNAL void submit_message_edit();
    Q_SIGNAL void begin_message_edit(int message_id);
    Q_SIGNAL void clear_assistant_input();
    Q_SIGNAL void assistant_retry();
    // `count` is the proposal's own number (0 when it has none), handed on
    // with it; putting the value into the form does not need it.
    Q_SIGNAL void apply_proposal(QString key, QString value, QString mode, int count);

    // --- Callbacks: help centre
    Q_SIGNAL void help_search(QString query);
    Q_SIGNAL void help_toggle(int section, int article);

    // --- Callbacks: dashboard and sites
    Q_SIGNAL void refresh_dashboard();
    // An alert card's action button: the card's whole alert (title, text,
    // level, action, target) as it stands at the click.
    Q_SIGNAL void dashboard_alert_action(QVariantMap alert);
    Q_SIGNAL void refresh_sites_list();
    Q_SIGNAL void set_sites_list_search(QString text);
    Q_SIGNAL void set_sites_list_filter(QString key);
    Q_SIGNAL void set_update_list_search(QString text);
    Q_SIGNAL void set_update_list_filter(QString key);
    Q_SIGNAL void request_site_deletion(int site_id, QString site_label);
    Q_SIGNAL void delete_site();
    Q_SIGNAL void open_site_update(int site_id);

    // --- Callbacks: new referencing and site update
    Q_SIGNAL void new_site_form_reset();
    Q_SIGNAL void check_new_site_keywords();
    Q_SIGNAL void new_site_url_edited(QString text);
    Q_SIGNAL void new_site_keywords_edited(QString text);
    Q_SIGNAL void set_new_site_step(int step);
    Q_SIGNAL void toggle_new_site_engine(QString key);
    Q_SIGNAL void validate_new_site_step();
    Q_SIGNAL void fill_site_form_example();
    Q_SIGNAL void submit_new_site();
    Q_SIGNAL void toggle_update_engine(QString key);
    Q_SIGNAL void submit_update_form();

    // --- Callbacks: jobs
    Q_SIGNAL void pause_process();
    Q_SIGNAL void resume_process();
    Q_SIGNAL void cancel_process();
    Q_SIGNAL void refresh_job_history();
    Q_SIGNAL void apply_history_filters();
    Q_SIGNAL void export_job_history_csv();

    // --- Callbacks: ping and sitemap tools
    Q_SIGNAL void refresh_ping_tool();
    Q_SIGNAL void update_ping_url_counts();
    Q_SIGNAL void add_site_urls_to_ping(QString site);
    Q_SIGNAL void toggle_ping_engine(QString key);
    Q_SIGNAL void start_ping();
    Q_SIGNAL void refresh_sitemap_tool();
    Q_SIGNAL void start_sitemap_generation();
    Q_SIGNAL void open_sitemap_or_folder();
    Q_SIGNAL void open_sitemaps_folder();

    // --- Callbacks: automatic updates
    Q_SIGNAL void load_majauto_info();
    Q_SIGNAL void open_majauto_site_settings(int site_id);
    Q_SIGNAL void cancel_majauto_subscription();
    Q_SIGNAL void set_majauto_config_field(QString field, QString value);

    // --- Callbacks: visitor analytics and site guardian
    Q_SIGNAL void refresh_analytics_status();
    Q_SIGNAL void hide_tracking_notice(QString site);
    Q_SIGNAL void refresh_analytics();
    Q_SIGNAL void refresh_live_map();
    Q_SIGNAL void set_analytics_tab(QString tab);
    Q_SIGNAL void set_alert_setting(QString key, bool on);
    Q_SIGNAL void reactivate_guardian_site(QString site);
    Q_SIGNAL void add_analytics_filter(QString kind, QString value);
    Q_SIGNAL void remove_analytics_filter(QString kind);
    Q_SIGNAL void clear_analytics_filters();
    Q_SIGNAL void analytics_site_selected(int index);  // the site's place in analytics_site_names
    Q_SIGNAL void analytics_search_edited(QString text);
    Q_SIGNAL void reload_analytics_page();
    Q_SIGNAL void set_visit_journal_page(int page);
    Q_SIGNAL void sort_visits_by(QString column);
    Q_SIGNAL void journal_rows_per_page_changed(int rows);
    Q_SIGNAL void set_visit_journal_filter(QString filter);
    Q_SIGNAL void export_analytics_csv();
    Q_SIGNAL void set_analytics_period(int days);
    // Raised with nothing: the handler reads the four range texts above.
    Q_SIGNAL void apply_analytics_date_range();
    Q_SIGNAL void reset_analytics_period();
    Q_SIGNAL void export_analytics_report_pdf();
    Q_SIGNAL void copy_analytics_summary();
    Q_SIGNAL void analytics_click_filter(QString block, QString key);  // the row's item key
    Q_SIGNAL void copy_analytics_block(QString block);
    Q_SIGNAL void block_search_changed(QString block, QString text);  // a block's search field
    Q_SIGNAL void export_analytics_block(QString block, QString format);  // format "csv", "xlsx" or "pdf"
    Q_SIGNAL void export_analytics_excel();
    Q_SIGNAL void download_wordpress_extension();
    Q_SIGNAL void open_site_analytics(QString site);

    // --- Callbacks: SEO audit
    Q_SIGNAL void seo_refresh();
    Q_SIGNAL void seo_select_site(int index);  // the site's place in seo_sites
    Q_SIGNAL void seo_audit_page_url(QString site);
    Q_SIGNAL void seo_select_tab(QString tab);
    Q_SIGNAL void seo_export_pdf();
    Q_SIGNAL void seo_export_csv();

    // --- Callbacks: main window (the assistant launcher and Escape)
    Q_SIGNAL void toggle_assistant();  // closes the panel when open, else opens it

    // --- Fixed values of the program
    Q_PROPERTY(QString support_phone READ support_phone CONSTANT)
public:
    QString support_phone() const;  // the support line as shown in France

private:
    UiState() = default;
};
