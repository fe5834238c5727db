// The UI side of the discovery mode's e-mail prompt: when it opens (leaving
// the discovery mode, closing the window), the send of the visitor's address
// and its outcome, and how the prompt ends (signed out, or the program
// closed when the prompt came from closing the window).
#pragma once

#include "api/workers_lead.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

class UiState;

namespace pm {

// In the discovery mode, unless the prompt is suppressed (screenshot tour)
// or the address was already sent.
bool should_show_discovery_email_prompt(const UiState& ui);

// Opens the prompt on an empty form; `at_exit` when closing the window
// opened it.
void show_discovery_email_prompt(UiState& ui, bool at_exit);

// Leaving the discovery mode from the menu: the prompt, unless it may not
// show or "Plus tard" was chosen less than 30 days ago; else signed out.
void quit_discovery_mode(AppWindow& window, const HandlerContext& ctx);

// The window is being closed (after its preferences were saved): true when
// the window stays open because the prompt opens now, once per install.
bool keep_window_for_discovery_prompt(AppWindow& window);

// "Plus tard" / "Non merci": opened at closing, the program ends with
// nothing stored; otherwise (not while sending) the postponement is stored
// with today's date and the visitor is signed out.
void postpone_discovery_email(AppWindow& window, const HandlerContext& ctx);

// The thanks state's button: the program ends when the prompt came from
// closing the window, else the visitor is signed out.
void finish_discovery_email_prompt(AppWindow& window, const HandlerContext& ctx);

// Refused while a send runs; the consent box and a valid trimmed address
// are required first (their texts shown on the prompt).
void send_discovery_lead(AppWindow& window);
void show_discovery_lead_result(AppWindow& window, DiscoveryLeadOutcome outcome);

}  // namespace pm
