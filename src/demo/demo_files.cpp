#include "demo/demo_files.h"

#include <charconv>
#include <cstdint>

#include "demo/demo_analytics.h"
#include "demo/demo_analytics_summary.h"
#include "demo/demo_invoice.h"
#include "demo/demo_pictures.h"
#include "demo/demo_sites.h"
#include "demo/demo_state.h"
#include "demo/demo_visits.h"
#include "files/export_folder.h"
#include "text/text.h"

namespace pm {
namespace {

constexpr std::string_view INVOICES_PREFIX = "/invoices/";
constexpr std::string_view PDF_SUFFIX = "/pdf";

// The invoice number of "/invoices/<id>/pdf"; nothing for another path.
std::optional<std::int32_t> invoice_of(std::string_view route) {
    if (!route.starts_with(INVOICES_PREFIX) || !route.ends_with(PDF_SUFFIX)) return std::nullopt;
    const std::string_view digits =
        route.substr(INVOICES_PREFIX.size(), route.size() - INVOICES_PREFIX.size() - PDF_SUFFIX.size());
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return id;
}

// The summary of the last 30 days of the report query's site, over all its
// visits: the report follows neither the screen's period nor its filters.
std::string analytics_report(std::string_view query) {
    DemoState& demo = process_demo_state();
    const DemoAnalyticsSite site = demo_analytics_site(demo, demo_domain_to_french(query_param(query, "site")));
    return pdf_finish_document(draw_demo_analytics_report(
        demo_analytics_summary(site.url, 30, demo.clock.now())));
}

}  // namespace

std::string demo_visits_csv(std::string_view site_slug) {
    DemoState& demo = process_demo_state();
    const DemoAnalyticsSite site = demo_analytics_site(demo, demo_domain_to_french(site_slug));
    std::string csv = "\xEF\xBB\xBF" "Ligne;Date;\"Slug Référence\";IP;Ville;CP;Région;Pays;Device;\"URL Cliquée\"\n";
    std::size_t line = 0;
    // The sample data hold no ";", double quote or line break: nothing to escape.
    for (const DemoVisit& visit : demo_visits(site.url, demo.clock.now())) {
        csv += std::to_string(++line) + ";\"" + demo_local_time_text(visit.ts, true) + "\";" + site.slug + ";" +
               visit.ip + ";" + visit.ville + ";" + visit.cp + ";\"" + visit.region + "\";" + visit.pays + ";" +
               std::string(demo_device_label(visit.device)) + ";" + visit.url + "\n";
    }
    return csv;
}

std::optional<DemoAnswer> demo_file_reply(std::string_view method, std::string_view path) {
    if (method != "GET") return std::nullopt;
    if (!path.starts_with('/')) {
        if (std::optional<std::string_view> picture = demo_screenshot(path)) return DemoFile{std::string(*picture)};
        return ApiError(unknown_endpoint(path));
    }
    const std::size_t mark = path.find('?');
    const std::string_view route = path.substr(0, mark);
    const std::string_view query = mark == std::string_view::npos ? std::string_view() : path.substr(mark + 1);
    if (std::optional<std::int32_t> invoice = invoice_of(route)) {
        return DemoFile{demo_invoice_pdf(*invoice)};
    }
    if (route == "/analytics/pdf") return DemoFile{analytics_report(query)};
    if (route == "/analytics/export") return DemoFile{demo_visits_csv(query_param(query, "site"))};
    return std::nullopt;
}

}  // namespace pm
