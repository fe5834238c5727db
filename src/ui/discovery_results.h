// The UI side of the discovery mode's e-mail prompt: the send of the
// visitor's address and its outcome on the prompt.
#pragma once

#include "api/workers_lead.h"
#include "app_window.h"

namespace pm {

// Refused while a send runs; the consent box and a valid trimmed address
// are required first (their texts shown on the prompt).
void send_discovery_lead(AppWindow& window);
void show_discovery_lead_result(AppWindow& window, DiscoveryLeadOutcome outcome);

}  // namespace pm
