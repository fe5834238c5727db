#include "api/workers_lead.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "api/context.h"
#include "api/endpoints_files.h"
#include "api/http.h"
#include "api/records_schema.h"
#include "app/logger.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {
namespace {

// The refusal's error code: the "code" of a JSON object body when it is a
// string; empty for any other body.
struct LeadRefusal {
    std::string code;
};

}  // namespace

template <>
struct RecordDecl<LeadRefusal> {
    static constexpr std::string_view name = "LeadRefusal";
    static constexpr std::tuple fields{Field{"code", &LeadRefusal::code}};
};

namespace {

std::string error_code_of(std::string_view body) {
    const std::string_view text = json_body_start(body);
    if (!text.starts_with('{')) return {};
    ReadResult<LeadRefusal> read = read_json_text<LeadRefusal>(text);
    return read ? read->code : std::string();
}

}  // namespace

std::string discovery_lead_url(std::string_view site) {
    while (site.ends_with('/')) site.remove_suffix(1);
    return std::string(site) + "/lead_decouverte.php";
}

DiscoveryLeadOutcome send_discovery_lead_task(std::string_view email, const std::string& url) {
    const std::string address(trim_white_space(email));
    if (!is_valid_email(address)) return DiscoveryLeadOutcome::invalid_address;

    const nlohmann::json body{{"consentement", true},
                              {"email", address},
                              {"os", "linux"},
                              {"source", "decouverte_rerezez"},
                              {"version", "14.0.6"}};
    HttpAgent agent;
    agent.user_agent = std::string(API_USER_AGENT);
    agent.connect_timeout = HttpAgent::Seconds(10);
    agent.overall_timeout = HttpAgent::Seconds(15);
    HttpRequest request{"POST", url,
                        {{"Accept", "application/json"}, {"Content-Type", "application/json"}},
                        body.dump()};
    HttpOutcome outcome = http_send(agent, std::move(request));
    if (const auto* failure = std::get_if<HttpTransportFailure>(&outcome)) {
        log_line("WARN", "découverte: envoi impossible (" + failure->text + ")");
        return DiscoveryLeadOutcome::not_sent;
    }
    HttpReply& reply = std::get<HttpReply>(outcome);
    const int status = reply.status();
    // Only a 2xx answer means the address was taken; a redirect that was not
    // followed or a not-modified answer took nothing.
    if (status >= 200 && status < 300) {
        log_line("INFO", "découverte: adresse mail envoyée");
        return DiscoveryLeadOutcome::sent;
    }
    const CappedBody error_body = read_capped_body(reply, 64 * 1024);
    const std::string code = error_code_of(error_body.bytes);
    log_line("WARN", "découverte: envoi refusé (HTTP " + std::to_string(status) + " " + code + ")");
    if (status == 429) return DiscoveryLeadOutcome::too_many_attempts;
    if (status == 422)
        return code == "consentement_requis" ? DiscoveryLeadOutcome::consent_required
                                             : DiscoveryLeadOutcome::invalid_address;
    return DiscoveryLeadOutcome::not_sent;
}

std::string discovery_lead_error_text(DiscoveryLeadOutcome outcome, bool no_thanks) {
    std::string text;
    switch (outcome) {
        case DiscoveryLeadOutcome::sent: return {};
        case DiscoveryLeadOutcome::invalid_address: text = "Cette adresse mail ne semble pas valide."; break;
        case DiscoveryLeadOutcome::consent_required: text = "Cochez la case pour recevoir les offres."; break;
        case DiscoveryLeadOutcome::too_many_attempts:
            text = "Trop d'essais pour le moment. Réessayez dans quelques minutes, ou cliquez sur « Plus tard ».";
            break;
        case DiscoveryLeadOutcome::not_sent:
            text = "Envoi impossible pour le moment. Réessayez, ou cliquez sur « Plus tard ».";
            break;
    }
    if (no_thanks) replace_all(text, "« Plus tard »", "« Non merci »");
    return text;
}

}  // namespace pm
