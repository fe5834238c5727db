#include "demo/demo_router.h"

#include <charconv>
#include <exception>
#include <mutex>

#include "demo/demo_account.h"
#include "demo/demo_analytics.h"
#include "demo/demo_files.h"
#include "demo/demo_mail.h"
#include "demo/demo_reply.h"
#include "demo/demo_seo.h"
#include "demo/demo_simulation.h"
#include "demo/demo_sites.h"
#include "demo/demo_submissions.h"
#include "demo/demo_support.h"
#include "text/i18n.h"
#include "text/text.h"

namespace pm {
namespace {

using namespace std::chrono_literals;

using Handler = DemoAnswer (*)(DemoCall&);
using SiteHandler = DemoAnswer (*)(DemoCall&, const nlohmann::json& site);

struct Route {
    std::string_view method, path;
    Handler reply;
};

// The requests answered by their exact path (query parameters aside).
constexpr Route ROUTES[] = {
    {"GET", "/me", reply_me},
    {"GET", "/me/dashboard", reply_dashboard},
    {"GET", "/account", reply_account},
    {"GET", "/admin/status", reply_admin_status},
    {"GET", "/sites", reply_sites},
    {"GET", "/engines", reply_engines},
    {"GET", "/emails", reply_mail_list},
    {"GET", "/invoices", reply_invoices},
    {"GET", "/majauto", reply_majauto},
    {"GET", "/support", reply_support},
    {"GET", "/chatbot", reply_chatbot_history},
    {"GET", "/tools/ping", reply_ping_tool},
    {"GET", "/tools/sitemap", reply_sitemap_tool},
    {"GET", "/tools/step", reply_tool_step},
    {"GET", "/analytics/status", reply_analytics_status},
    {"GET", "/analytics", reply_analytics},
    {"GET", "/seostats", reply_seo_audit},
    {"GET", "/process", reply_process},
    {"POST", "/process/pause", reply_process_pause},
    {"POST", "/process/cancel", reply_process_cancel},
    {"POST", "/sites", reply_add_site},
    {"POST", "/tools/ping", reply_start_ping},
    {"POST", "/tools/sitemap", reply_start_sitemap},
    {"POST", "/majauto/config", reply_majauto_config},
    {"POST", "/majauto/cancel", reply_majauto_cancel},
    {"POST", "/support", reply_post_support},
    {"POST", "/chatbot", reply_chatbot},
    {"POST", "/chatbot/edit", reply_chatbot_edit},
    {"POST", "/chatbot/feedback", reply_chatbot_feedback},
    {"POST", "/account/billing", reply_save_billing},
    {"POST", "/account/email", reply_refuse_email_change},
    {"POST", "/account/password", reply_refuse_password_change},
    {"POST", "/auth/password/forgot", reply_refuse_password_reset},
    {"POST", "/auth/logout", reply_logout},
};

struct SiteRoute {
    std::string_view method, sub_path;  // what follows "/sites/<id>"
    SiteHandler reply;
};

// The requests about one site, answered once the site is found.
constexpr SiteRoute SITE_ROUTES[] = {
    {"GET", "", reply_site_detail},
    {"POST", "/maj", reply_update_site},
    {"DELETE", "", reply_delete_site},
};

constexpr std::string_view SITES_PREFIX = "/sites/";
constexpr std::string_view EMAILS_PREFIX = "/emails/";

// A signed 32-bit decimal with an optional sign; 0 for anything else
// ("+-101" included: one sign at most).
std::int32_t site_id_of(std::string_view segment) {
    if (segment.starts_with('+')) {
        segment.remove_prefix(1);
        if (segment.starts_with('-')) return 0;
    }
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(segment.data(), segment.data() + segment.size(), id);
    return error == std::errc() && end == segment.data() + segment.size() ? id : 0;
}

DemoAnswer route_site_request(DemoCall& call, std::string_view method) {
    const std::string_view rest = call.route.substr(SITES_PREFIX.size());
    const std::size_t slash = rest.find('/');
    const nlohmann::json* site = find_demo_site(call.sites, site_id_of(rest.substr(0, slash)));
    if (site == nullptr) return ApiError(demo_site_not_found());
    const std::string_view sub_path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    for (const SiteRoute& r : SITE_ROUTES)
        if (r.method == method && r.sub_path == sub_path) return r.reply(call, *site);
    return ApiError(unknown_endpoint(call.route));
}

DemoAnswer route(DemoCall& call, std::string_view method) {
    for (const Route& r : ROUTES)
        if (r.method == method && r.path == call.route) return r.reply(call);
    if (method == "GET" && call.route.starts_with(EMAILS_PREFIX)) return reply_mail_detail(call);
    if (call.route.starts_with(SITES_PREFIX)) return route_site_request(call, method);
    return ApiError(unknown_endpoint(call.route));
}

// The value with the sample domains in its text changed by `change`; the
// value as it was when the changed text no longer reads as JSON.
template <typename Change>
nlohmann::json with_domains_changed(const nlohmann::json& value, Change change) {
    if (value.is_null()) return value;
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string changed = change(text);
    if (changed == text) return value;
    nlohmann::json parsed = nlohmann::json::parse(changed, nullptr, false);
    return parsed.is_discarded() ? value : parsed;
}

}  // namespace

DemoAnswer demo_respond(DemoState& state, std::string_view method, std::string_view raw_path,
                        const nlohmann::json& raw_body) {
    const std::string path = demo_domain_to_french(raw_path);
    // The sample is written with the French domains; the user reads and
    // types those of the UI language, so one site keeps one address on
    // every page.
    const nlohmann::json body = with_domains_changed(raw_body, demo_domain_to_french);
    state.clock.sleep(path.starts_with("/process") ? std::chrono::nanoseconds(20ms) : std::chrono::nanoseconds(260ms));

    const std::string_view full(path);
    const std::size_t mark = full.find('?');
    const std::string_view route_path = full.substr(0, mark);
    std::string_view query = mark == std::string_view::npos ? std::string_view() : full.substr(mark + 1);
    query = query.substr(0, query.find('?'));

    std::lock_guard lock(state.lock);
    try {
        const Instant now = state.clock.now();
        // The language the request carries, as the service reads it.
        std::string lang = current_lang();
        nlohmann::json sites = demo_site_list(state, now, lang);
        nlohmann::json user = demo_user(state, sites);
        DemoCall call{state, now, route_path, query, body, std::move(lang), std::move(sites), std::move(user)};
        DemoAnswer answer = route(call, method);
        if (nlohmann::json* reply = std::get_if<nlohmann::json>(&answer))
            *reply = with_domains_changed(*reply, [&](std::string_view text) { return demo_domain_for_lang(call.lang, text); });
        return answer;
    } catch (const std::exception& e) {
        // A fault of the sample data must not escape into the worker that asked.
        return ApiError(demo_error(500, "server_error", std::string("Erreur du mode découverte : ") + e.what()));
    }
}

void install_demo_answerer() {
    set_demo_answerer([](std::string_view method, std::string_view path, const nlohmann::json& body) {
        if (std::optional<DemoAnswer> file = demo_file_reply(method, path)) return std::move(*file);
        return demo_respond(process_demo_state(), method, path, body);
    });
}

}  // namespace pm
