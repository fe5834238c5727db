// The service's replies through the strict record readers, from text and
// from a parsed value (the discovery mode's path): one selector byte picks
// the record, the rest is the reply.
#include <cstddef>
#include <cstdint>

#include "api/endpoints_account.h"
#include "api/endpoints_analytics.h"
#include "api/records_account.h"
#include "api/records_admin.h"
#include "api/records_analytics.h"
#include "api/records_dashboard.h"
#include "api/records_engines.h"
#include "api/records_error_body.h"
#include "api/records_history.h"
#include "api/records_login.h"
#include "api/records_mail.h"
#include "api/records_majauto.h"
#include "api/records_process.h"
#include "api/records_sites.h"
#include "api/records_tools.h"
#include "api/records_visit_point.h"
#include "fuzz_input.h"

namespace {

template <class T>
void read_both_ways(std::string_view text) {
    (void)pm::read_json_text<T>(text);
    const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_discarded()) (void)pm::read_json_value<T>(value);
}

template <class... T>
struct Records {
    static void read(std::uint8_t which, std::string_view text) {
        std::size_t i = 0;
        (void)((which % sizeof...(T) == i++ ? (read_both_ways<T>(text), true) : false) || ...);
    }
};

using Replies = Records<pm::AccountResponse, pm::AdminLiveRunning, pm::GdResp, pm::AnalyticsInfo, pm::LaStats,
                        pm::LaAlertesResp, pm::LaCarteResp, pm::DashboardResponse, pm::EnginesResponse,
                        pm::HistoryResp, std::vector<pm::Entry>, pm::LoginResponse, pm::MailItem,
                        std::vector<pm::InvoiceDto>, std::vector<pm::MajAutoSiteDto>, pm::PrefsResp,
                        pm::ProcessResponse, pm::SiteItem, std::vector<pm::ToolLogDto>,
                        std::vector<pm::VisitPoint>, nlohmann::json>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pm::fuzz::FuzzInput in(data, size);
    const std::uint8_t which = in.take_byte();
    if (which == 0xFF) {
        (void)pm::read_api_error_body(in.rest());
        return 0;
    }
    Replies::read(which, in.rest());
    return 0;
}
