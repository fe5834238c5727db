#include "ui/desktop/links.h"
#include "ui/mail/mail_results.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>

#include "files/export_folder.h"
#include "nav/row_toggle.h"
#include "richtext/richtext_lines.h"
#include "ui/window/failure_results.h"
#include "app/logger.h"
#include "ui/pictures/pictures_results.h"
#include "ui/session/session_results.h"
#include "text/text.h"
#include "text/translate.h"
#include "ui/mail/invoice_groups.h"
#include "ui/mail/mail_web_view.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

// The file name of each invoice of the last list shown (UI thread).
std::map<std::int32_t, std::string>& invoice_file_names() {
    static auto* names = new std::map<std::int32_t, std::string>;
    return *names;
}

bool is_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string invoice_path(std::int32_t invoice_id) {
    const auto& names = invoice_file_names();
    const auto it = names.find(invoice_id);
    const std::string name =
        it != names.end() ? it->second : "Facture PIVOMARK " + std::to_string(invoice_id) + ".pdf";
    return downloads_folder() + "/" + name;
}

bool is_unsafe_in_file_name(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::string_view("<>:\"/\\|?*").find(static_cast<char>(c)) != std::string_view::npos;
}

// Without the white space at either end, then without the full stops at
// either end: once each, so ". Facture ." keeps " Facture ".
std::string without_dotted_edges(std::string_view text) {
    text = trim_white_space(text);
    while (!text.empty() && text.front() == '.') text.remove_prefix(1);
    while (!text.empty() && text.back() == '.') text.remove_suffix(1);
    return std::string(text);
}

// Only white space and full stops: the folder's own rules would leave
// nothing of such a name.
bool names_no_file(std::string_view name) {
    for (std::size_t i = 0; i < name.size();) {
        const char32_t c = next_code_point(name, i);
        if (c != '.' && !is_white_space(c)) return false;
    }
    return true;
}

// The name with " (<number>)" before its extension, kept inside its folder.
std::string numbered_invoice_name(std::string_view name, std::string_view number) {
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    return safe_file_name(std::string(name.substr(0, dot)) + " (" + std::string(number) + ")" +
                          std::string(name.substr(dot)));
}

// An e-mail's subject, date or type as its label or badge shows it alone:
// translated, without the bidirectional controls that would reorder it.
std::string shown_mail_text(std::string_view text) { return without_bidi_controls(translate(text)); }

void show_mail_rows(UiState& ui, const std::vector<MailItem>& items) {
    std::vector<MailRow> rows;
    for (const MailItem& item : items) {
        MailRow row;
        row.id = item.id;
        row.date_label = qs(shown_mail_text(item.date_label));
        row.type_label = qs(shown_mail_text(item.type));
        row.subject = qs(shown_mail_text(item.sujet));
        row.has_body = item.has_body;
        rows.push_back(std::move(row));
    }
    ui.mail_rows_list().replace(std::move(rows));
}

// The open e-mail's header, its copy and what select mode shows: the
// subject and date as the service sent them (without the controls that
// would reorder them), a blank line, then the e-mail's whole plain text for
// the copy (nothing, for an e-mail that kept neither HTML nor text) and the
// plain text of the body the view shows for select mode. Only a catalogue
// entry for the whole text changes them: the e-mail's words are never
// rewritten line by line.
void show_mail_header(UiState& ui, const MailItem& mail, std::string_view whole_text, std::string_view shown_text) {
    ui.set_mail_view_subject(qs(shown_mail_text(mail.sujet)));
    ui.set_mail_view_date(qs(shown_mail_text(mail.date_label)));
    ui.set_mail_view_type(qs(shown_mail_text(mail.type)));
    const std::string header = without_bidi_controls(mail.sujet) + "\n" + without_bidi_controls(mail.date_label) + "\n\n";
    ui.set_mail_view_copy_text(qs(translate_whole(header + std::string(trim_white_space(whole_text)))));
    ui.set_mail_view_selectable_text(qs(translate_whole(header + std::string(trim_white_space(shown_text)))));
}

// The invoice rows, grouped by year and month in the UI language, each
// group left open or closed as the lists shown had it.
void show_invoice_rows(UiState& ui, const std::vector<InvoiceDto>& invoices) {
    auto& names = invoice_file_names();
    names.clear();
    const ShownInvoiceGroups shown = shown_invoice_groups(ui);
    std::set<std::int32_t> downloading;  // a download still out keeps its mark
    for (const InvoiceRow& row : ui.invoice_rows_list().rows())
        if (row.downloading) downloading.insert(row.id);
    // The year and date are the service's texts, shown and grouped in the UI
    // language; the years sort on the year as sent.
    std::vector<std::string> years, dates;
    std::vector<InvoiceGroupInput> groups;
    for (const InvoiceDto& invoice : invoices) {
        years.push_back(translate(invoice.year));
        dates.push_back(translate(invoice.date_label));
        groups.push_back(
            {invoice.year, years.back(), invoice_month_key(years.back(), invoice.date_label, invoice.month)});
    }
    const InvoiceGrouping grouping = group_invoices(groups, shown);
    const std::vector<std::string> file_names = unique_invoice_file_names(invoices);
    std::vector<InvoiceRow> rows;
    rows.reserve(invoices.size());
    for (size_t i = 0; i < invoices.size(); ++i) {
        const InvoiceDto& invoice = invoices[i];
        names[invoice.id] = file_names[i];
        InvoiceRow row;
        row.id = invoice.id;
        row.name = qs(translate(invoice.name));
        row.date = qs(dates[i]);
        row.year = qs(years[i]);
        row.month_key = qs(groups[i].month_key);
        row.month_label = qs(translate(invoice_month_label(invoice.date_label, invoice.month)));
        row.downloading = downloading.count(invoice.id) > 0;
        row.saved = is_file(downloads_folder() + "/" + file_names[i]);
        rows.push_back(std::move(row));
    }
    ShownInvoiceGroups open;
    for (size_t at = 0; at < grouping.order.size(); ++at) {
        // The rows of a group follow each other: each open group once.
        const size_t i = grouping.order[at];
        if (grouping.year_open[at] && (open.open_years.empty() || open.open_years.back() != years[i]))
            open.open_years.push_back(years[i]);
        if (grouping.month_open[at] && (open.open_months.empty() || open.open_months.back() != groups[i].month_key))
            open.open_months.push_back(groups[i].month_key);
    }
    show_invoice_groups(ui, std::move(rows), open, grouping.order);
}

}  // namespace

std::string invoice_file_name(std::string_view service_name) {
    std::string name;
    for (std::size_t i = 0; i < service_name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(service_name[i]);
        // U+0080 to U+009F are written C2 80 to C2 9F in UTF-8.
        if (c == 0xC2 && i + 1 < service_name.size() && static_cast<unsigned char>(service_name[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(service_name[i + 1]) >= 0x80) {
            name += '-';
            ++i;
        } else {
            name += is_unsafe_in_file_name(c) ? '-' : static_cast<char>(c);
        }
    }
    name = without_dotted_edges(name);
    if (names_no_file(name)) return "facture.pdf";
    // The file is a PDF whatever the service calls it.
    if (!ends_with_no_case(name, ".pdf")) name += ".pdf";
    return safe_file_name(name);
}

std::vector<std::string> unique_invoice_file_names(const std::vector<InvoiceDto>& invoices) {
    std::vector<std::string> names;
    std::map<std::string, std::size_t> uses;
    for (const InvoiceDto& invoice : invoices) {
        names.push_back(invoice_file_name(invoice.file_name));
        ++uses[names.back()];
    }
    // A numbered name never takes one the service gave another invoice.
    std::set<std::string> taken(names.begin(), names.end());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (uses[names[i]] < 2) continue;
        const std::string number = std::to_string(invoices[i].id);
        std::string unique = numbered_invoice_name(names[i], number);
        for (int extra = 2; taken.contains(unique); ++extra)
            unique = numbered_invoice_name(names[i], number + "-" + std::to_string(extra));
        taken.insert(unique);
        names[i] = std::move(unique);
    }
    return names;
}

void load_invoices(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    ui.set_invoices_error(QString());
    if (ui.invoice_rows()->count() == 0) ui.set_invoices_loading(true);
    run_session_worker(window, ctx, fetch_invoices_task, show_invoices);
}

void show_invoices(AppWindow& window, const HandlerContext& ctx, const ApiResult<InvoicesResponse>& result,
                   bool current) {
    UiState& ui = window.ui();
    ui.set_invoices_loading(false);
    if (!current || failure_shown_on(window, ctx, result, &UiState::set_invoices_error)) return;
    show_invoice_rows(ui, result->invoices);
    keep_language_rebuild("invoices",
                          [invoices = result->invoices](AppWindow& w) { show_invoice_rows(w.ui(), invoices); });
}

void download_invoice(AppWindow& window, const HandlerContext& ctx, std::int32_t invoice_id) {
    const std::string target = invoice_path(invoice_id);
    if (is_file(target)) {
        open_local_file(target);
        return;
    }
    set_invoice_row_state(window.ui(), invoice_id, true, std::nullopt);
    // The mode and the API base as they are now, when the download is asked for.
    const ApiContext api = snapshot_api_context(ctx);
    run_session_worker(
        window, ctx, bind_task(download_invoice_task, api.base_url, target, invoice_id, api.demo),
        [invoice_id, target](AppWindow& w, const HandlerContext& c, const ApiResult<FileSaved>& result, bool current) {
            show_invoice_download_result(w, c, invoice_id, target, result, current);
        });
}

void show_invoice_download_result(AppWindow& window, const HandlerContext& ctx, std::int32_t invoice_id,
                                  const std::string& target, const ApiResult<FileSaved>& result, bool current) {
    if (result) {
        // The file is on disk whatever session the window shows now.
        set_invoice_row_state(window.ui(), invoice_id, false, true);
        if (!current) return;
        show_toast(window, "Facture enregistrée dans vos Téléchargements.", "success");
        open_local_file(target);
        return;
    }
    set_invoice_row_state(window.ui(), invoice_id, false, std::nullopt);
    if (!current) return;
    if (std::optional<std::string> text = unhandled_failure(window, ctx, result.error()))
        show_toast(window, "Téléchargement impossible : " + *text, "error");
}

void load_mail_page(AppWindow& window, const HandlerContext& ctx, int page) {
    UiState& ui = window.ui();
    if (ui.mail_list_loading()) return;
    ui.set_mail_list_loading(true);
    ui.set_mail_list_error(QString());
    ui.set_open_mail_id(0);
    const std::string search(trim_white_space(ss(ui.mail_search())));
    const std::int32_t asked = std::max(page, 1);
    run_session_worker(window, ctx, bind_task(fetch_mail_page_task, search, asked), show_mail_page);
}

void show_mail_page(AppWindow& window, const HandlerContext& ctx, const ApiResult<MailList>& result, bool current) {
    // A page of an account the window no longer shows is dropped whole: the
    // change of account emptied the list, and its loading flag now belongs
    // to the new account's request.
    if (!current) return;
    UiState& ui = window.ui();
    ui.set_mail_list_loading(false);
    if (failure_shown_on(window, ctx, result, &UiState::set_mail_list_error)) return;
    ui.set_mail_total(result->total);
    ui.set_mail_page(std::max(result->page, 1));
    ui.set_mail_page_count(std::max(result->pages, 1));
    show_mail_rows(ui, result->items);
    keep_language_rebuild("mail-list", [items = result->items](AppWindow& w) { show_mail_rows(w.ui(), items); });
}

void load_mail_detail(AppWindow& window, const HandlerContext& ctx, int email_id) {
    UiState& ui = window.ui();
    if (email_id <= 0) {
        ui.set_open_mail_id(0);
        return;
    }
    ui.set_open_mail_id(email_id);
    ui.set_mail_view_loading(true);
    reset_mail_web_view(ui);
    request_mail_pictures(window, {});
    for (const MailRow& row : ui.mail_rows_list().rows()) {
        if (row.id != email_id) continue;
        ui.set_mail_view_subject(row.subject);
        ui.set_mail_view_date(row.date_label);
        ui.set_mail_view_type(row.type_label);
        break;
    }
    run_session_worker(
        window, ctx,
        [email_id](const HandlerContext& c, std::uint64_t epoch) {
            return opened_mail(fetch_mail_detail_task(c, epoch, email_id));
        },
        [email_id](AppWindow& w, const HandlerContext& c, const OpenedMail& opened, bool current) {
            show_mail_detail(w, c, email_id, opened, current);
        });
}

OpenedMail opened_mail(ApiResult<MailDetail> detail) {
    OpenedMail opened{std::move(detail), {}};
    if (opened.detail) opened.body = mail_viewer_body(opened.detail->email.html, opened.detail->email.text);
    return opened;
}

void show_mail_detail(AppWindow& window, const HandlerContext& ctx, int email_id, const OpenedMail& opened,
                      bool current) {
    UiState& ui = window.ui();
    // Nothing changes when the user opened another e-mail or closed the
    // viewer meanwhile, or for the reply of the account signed in before.
    if (email_id != ui.open_mail_id() || !current) return;
    ui.set_mail_view_loading(false);
    const ApiResult<MailDetail>& result = opened.detail;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
            ui.set_mail_view_rich_text(qs(plain_to_styled_text(*text)));
        return;
    }
    const MailItem& mail = result->email;
    const MailViewerBody& body = opened.body;
    show_mail_header(ui, mail, body.whole_text, body.plain_text);
    keep_language_rebuild("mail-view", [mail, whole = body.whole_text, shown = body.plain_text, email_id](AppWindow& w) {
        if (w.ui().open_mail_id() == email_id) show_mail_header(w.ui(), mail, whole, shown);
    });
    ui.set_mail_view_rich_text(qs(body.styled_text));
    request_mail_pictures(window, body.image_urls);
    if (!trim_white_space(mail.html).empty()) prepare_original_mail(window, ctx, email_id, mail.html);
}

}  // namespace pm
