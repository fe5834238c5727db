// The discovery mode's answers to the requests that change something:
// adding, updating and removing a site, pinging URLs, generating a sitemap,
// the automatic-update settings, the support conversation and the assistant
// chat. Each checks its body the way the service does and refuses with the
// service's records and French messages; the four job-starting ones install
// the demo account's single job.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/demo_reply.h"

namespace pm {

// The string elements of a JSON array, in order; empty for anything else.
std::vector<std::string> json_string_items(const nlohmann::json& value);

// The site a new address would duplicate: the first built-in site not
// removed, then the first added site, whose lower-cased domain equals the
// address's, a port of 80 or 443 left out; 0 when none does (or the address
// has no domain).
std::int32_t find_duplicate_site(const DemoState& state, std::string_view url);

// The stored form of a typed address: lower-cased, with "http://" in front
// when it has no web scheme (in any case) of its own.
std::string normalized_site_address(std::string_view url);

DemoAnswer reply_add_site(DemoCall& call);
DemoAnswer reply_update_site(DemoCall& call, const nlohmann::json& site);
DemoAnswer reply_delete_site(DemoCall& call, const nlohmann::json& site);
DemoAnswer reply_start_ping(DemoCall& call);
DemoAnswer reply_start_sitemap(DemoCall& call);
DemoAnswer reply_majauto_config(DemoCall& call);
DemoAnswer reply_majauto_cancel(DemoCall& call);
DemoAnswer reply_post_support(DemoCall& call);
DemoAnswer reply_chatbot(DemoCall& call);
DemoAnswer reply_chatbot_edit(DemoCall& call);
DemoAnswer reply_chatbot_feedback(DemoCall& call);

}  // namespace pm
