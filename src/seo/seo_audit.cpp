#include "seo/seo_audit.h"

#include <tuple>

#include "api/context.h"
#include "text/format.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {

SeoStatsState& seo_stats_state() {
    thread_local SeoStatsState state;
    return state;
}

void forget_seo_audit(SeoStatsState& state) {
    state.last_reply = nullptr;
    state.site_url.clear();
    state.page_url.clear();
    state.site_urls.clear();
}

bool choose_seo_site(SeoStatsState& state, int index) {
    const size_t i = index > 0 ? static_cast<size_t>(index) : 0;
    if (i >= state.site_urls.size()) return false;
    state.site_url = state.site_urls[i];
    state.page_url.clear();
    return true;
}

void choose_seo_page(SeoStatsState& state, std::string_view url) { state.page_url = trim_white_space(url); }

std::string seo_audit_query(std::string_view site_url, std::string_view page_url) {
    std::string query;
    if (!site_url.empty()) query = "url=" + percent_encode(site_url);
    if (!page_url.empty()) query += (query.empty() ? "audit_url=" : "&audit_url=") + percent_encode(page_url);
    return query;
}

SeoAuditRequest begin_seo_audit_request(SeoStatsState& state) {
    return {++state.request_seq, seo_audit_query(state.site_url, state.page_url)};
}

std::pair<std::string, std::string> seo_score_verdict(std::int64_t score) {
    if (score >= 80) return {translate("Très bon"), "success"};
    if (score >= 50) return {translate("Moyen"), "warning"};
    return {translate("À améliorer"), "danger"};
}

std::string seo_fetch_error_text(std::string_view reason) {
    // The message is filled first and translated whole: a reason that the
    // tables hold reads in the UI language too.
    return translate("Impossible de réaliser l'audit : " + std::string(reason));
}

namespace {

std::vector<SeoRow> summary_rows(const nlohmann::json& a) {
    const nlohmann::json* time = seo_member(a, "total_time");
    const double seconds = seo_number(a, "total_time");
    const char* time_kind = !time || !time->is_number() || seconds < 1.0 ? "success" : seconds < 2.0 ? "warning" : "danger";
    const std::int64_t code = seo_whole(a, "http_code");
    const std::int64_t words = seo_whole(a, "word_count");
    return {make_seo_row("Temps de chargement", format_decimal_comma(seconds) + " s", "", time_kind),
            make_seo_row("Code HTTP", std::to_string(code), "", code == 200 ? "success" : "warning"),
            make_seo_row("Mots (Body)", format_thousands(words), "", words >= 300 ? "success" : "warning"),
            make_seo_row("Liens", format_thousands(seo_whole(a, "links_total")), "", "neutral"),
            make_seo_row("Images", format_thousands(seo_whole(a, "img_total")), "",
                         seo_number(a, "img_missing_alt") > 0 ? "warning" : "success")};
}

// The reply's score: a JSON integer cut to 32 bits; anything else 0.
std::int32_t score_of(const nlohmann::json& reply) {
    const nlohmann::json* v = seo_member(reply, "score");
    if (!v || !v->is_number_integer()) return 0;
    return static_cast<std::int32_t>(v->is_number_unsigned() ? static_cast<std::int64_t>(v->get<std::uint64_t>())
                                                             : v->get<std::int64_t>());
}

}  // namespace

SeoAuditView read_seo_audit(const nlohmann::json& reply) {
    SeoAuditView view;
    if (const nlohmann::json* sites = seo_member(reply, "sites"); sites && sites->is_array())
        for (const nlohmann::json& site : *sites) view.sites.push_back(seo_text(site, "url"));

    const nlohmann::json* site = seo_member(reply, "site");
    const nlohmann::json no_site = nlohmann::json::object();
    const nlohmann::json& s = site ? *site : no_site;
    view.site_url = seo_text(s, "url");
    view.thumb_url = seo_text(s, "thumb");
    for (size_t i = 0; i < view.sites.size(); ++i)
        if (view.sites[i] == view.site_url) {
            view.site_index = static_cast<int>(i);
            break;
        }

    const nlohmann::json* analysis = seo_member(reply, "analysis");
    view.has_analysis = analysis && analysis->is_object();
    const nlohmann::json& a = seo_analysis(reply);
    view.audit_url = seo_text(reply, "audit_url");
    view.is_custom = seo_flag(reply, "is_custom");

    if (const std::string refused = seo_text(reply, "audit_error"); !refused.empty())
        view.audit_error = translate("Erreur de validation : " + refused);
    else if (const std::string failed = seo_text(a, "error"); !failed.empty())
        view.audit_error = translate("Erreur d'analyse : " + failed);

    view.score = score_of(reply);
    std::tie(view.score_label, view.score_kind) = seo_score_verdict(view.score);
    const nlohmann::json* breakdown = seo_member(reply, "breakdown");
    const nlohmann::json no_breakdown = nlohmann::json::object();
    // The service's own sentences, as it wrote them.
    view.good_points = seo_texts(breakdown ? *breakdown : no_breakdown, "good");
    view.bad_points = seo_texts(breakdown ? *breakdown : no_breakdown, "bad");
    view.summary_rows = summary_rows(a);
    return view;
}

void keep_seo_reply(SeoStatsState& state, nlohmann::json reply, const SeoAuditView& view) {
    state.last_reply = std::move(reply);
    state.site_urls = view.sites;
    state.site_url = view.site_url;
    state.thumb_url = view.thumb_url;
}

}  // namespace pm
