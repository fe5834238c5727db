#include "ui/window/ui_lists.h"

#include <algorithm>

#include "text/translate.h"
#include "ui/window/ui_state.h"

namespace pm {

void reset_account_lists(UiState& ui) {
    ui.dashboard_alerts_list().replace({});
    ui.visit_journal_rows_list().replace({});
    ui.majauto_sites_list().replace({});
    ui.sitemap_sites_list().replace({});
    ui.activity_feed_list().replace({});
    ui.mail_rows_list().replace({});
    ui.set_mail_page(1);
    ui.set_mail_page_count(1);
    ui.set_mail_total(0);
}

std::string visit_place_text(const std::vector<std::string_view>& parts) {
    std::string text;
    for (std::string_view part : parts) {
        if (part.empty() || part == "-") continue;
        if (!text.empty()) text += " · ";
        text += part;
    }
    return text.empty() ? "—" : text;
}

void set_visit_journal(UiState& ui, const std::vector<AnalyticsRowDto>& rows, int64_t page_count) {
    std::vector<VisitJournalRow> journal;
    journal.reserve(rows.size());
    auto q = [](const std::string& text) { return QString::fromStdString(text); };
    for (const AnalyticsRowDto& r : rows) {
        const std::string place = visit_place_text({r.ville, r.cp, r.region, r.pays});
        journal.push_back({static_cast<int>(r.row), q(r.date), q(r.ip), q(translate(place)), q(r.pays), q(r.device),
                           q(r.url)});
    }
    ui.visit_journal_rows_list().replace(std::move(journal));
    ui.set_visit_journal_page_count(static_cast<int>(std::clamp<int64_t>(page_count, 1, INT32_MAX)));
}

void set_chart_series(UiState& ui, const std::vector<int64_t>& counts) {
    const int64_t largest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    QList<double> heights;
    QList<int> raw;
    heights.reserve(static_cast<qsizetype>(counts.size()));
    raw.reserve(static_cast<qsizetype>(counts.size()));
    for (int64_t c : counts) {
        heights.append(largest < 1 ? 0.0 : static_cast<double>(c) / static_cast<double>(largest));
        raw.append(static_cast<int>(std::clamp<int64_t>(c, INT32_MIN, INT32_MAX)));
    }
    ui.set_chart_counts(raw);
    ui.set_chart_bar_heights(heights);
}

bool begin_guarded_download(UiState& ui, GuardedDownload download) {
    const bool busy = download == GuardedDownload::AnalyticsPdf ? ui.analytics_pdf_busy() : ui.extension_download_busy();
    if (busy) return false;
    if (download == GuardedDownload::AnalyticsPdf)
        ui.set_analytics_pdf_busy(true);
    else
        ui.set_extension_download_busy(true);
    return true;
}

void clear_analytics_pdf_busy(AppWindow& window) { window.ui().set_analytics_pdf_busy(false); }

void clear_extension_download_busy(AppWindow& window) { window.ui().set_extension_download_busy(false); }

}  // namespace pm
