// The discovery mode's on-page SEO audit (GET /seostats): always the
// analysis of one sample page, the home page of an artisan bakery in Lyon,
// with the chosen site's address, title, description and keywords put in
// the places that name the page.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "demo/demo_reply.h"

namespace pm {

// The audit reply for a query holding url (the site's address as listed)
// and optionally audit_url (another page to audit); `site_list` is the demo
// account's site list; the strong and weak points in `lang`, as the service
// writes them in the language it is asked in.
nlohmann::json demo_seo_audit(const nlohmann::json& site_list, std::string_view query, std::string_view lang = "fr");

// GET /seostats, routed by the answerer: waits 900 ms (under the demo
// state's lock, as the service's audit does) and answers the audit.
DemoAnswer reply_seo_audit(DemoCall& call);

}  // namespace pm
