// The discovery mode's e-mail prompt: the visitor's address sent to the
// service's site, outside the API and without any session.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pm {

// How the send ended.
enum class DiscoveryLeadOutcome : std::uint8_t {
    sent = 255,
    invalid_address = 1,   // refused here, or 422 with another code
    consent_required = 2,  // 422 "consentement_requis"
    too_many_attempts = 3, // 429
    not_sent = 4,          // no reply, or any other status of 400 or more
};

// The discovery-lead endpoint of a site: its address followed by "/lead_decouverte.php".
std::string discovery_lead_url(std::string_view site);

// Trims the address, checks it, then POSTs {"consentement": true, "email",
// "os": "linux", "source": "decouverte_rerezez", "version": "14.0.6"} to
// `url` with an agent of its own (10 s to connect, 15 s in all). Sent also
// in discovery mode, which answers every API request itself.
DiscoveryLeadOutcome send_discovery_lead_task(std::string_view email, const std::string& url);

// The prompt's error text of a failed send (before translation); with
// `no_thanks` the dismiss button is named « Non merci ».
std::string discovery_lead_error_text(DiscoveryLeadOutcome outcome, bool no_thanks);

}  // namespace pm
