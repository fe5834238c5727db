// The discovery mode's account and the replies that only read the demo
// account: user and account records, billing details (the only account
// change the discovery mode accepts), the refused account changes, the
// dashboard, sites and engines, invoices, automatic updates and the tools'
// figures.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "demo/demo_reply.h"

namespace pm {

// The demo account's fixed e-mail address (a reserved, never-delivered domain).
inline constexpr std::string_view DEMO_EMAIL = "elvane.tervac@studio-tervac.example";

// The demo user object embedded in several replies, for a site list.
nlohmann::json demo_user(const DemoState& state, const nlohmann::json& sites);

// The billing fields shown while none were saved.
nlohmann::json default_demo_billing();

// The entries of a JSON array that are objects whose "status" is exactly
// the text "auto", exactly "auto_expiree", or whose "active" is the
// boolean true; any other entry, and anything but an array, counts 0.
std::int32_t count_status_auto(const nlohmann::json& list);
std::int32_t count_status_auto_expired(const nlohmann::json& list);
std::int32_t count_active(const nlohmann::json& list);

DemoAnswer reply_me(DemoCall& call);
DemoAnswer reply_account(DemoCall& call);
DemoAnswer reply_admin_status(DemoCall& call);
DemoAnswer reply_logout(DemoCall& call);
DemoAnswer reply_save_billing(DemoCall& call);
DemoAnswer reply_refuse_email_change(DemoCall& call);
DemoAnswer reply_refuse_password_change(DemoCall& call);
DemoAnswer reply_refuse_password_reset(DemoCall& call);
DemoAnswer reply_dashboard(DemoCall& call);
DemoAnswer reply_sites(DemoCall& call);
DemoAnswer reply_site_detail(DemoCall& call, const nlohmann::json& site);
DemoAnswer reply_engines(DemoCall& call);
DemoAnswer reply_invoices(DemoCall& call);
DemoAnswer reply_majauto(DemoCall& call);
DemoAnswer reply_ping_tool(DemoCall& call);
DemoAnswer reply_sitemap_tool(DemoCall& call);
DemoAnswer reply_tool_step(DemoCall& call);
DemoAnswer reply_analytics_status(DemoCall& call);

}  // namespace pm
