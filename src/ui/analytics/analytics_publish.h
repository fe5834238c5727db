// The statistics screen's cards put into the UI state from a reply built on
// the worker, and the refills of one block when its search changes. UI
// thread only.
#pragma once

#include <string>

#include "analytics/analytics_cards.h"
#include "ui/window/app_window.h"

class UiState;

namespace pm {

// Every card of a reply; the site's screenshot (at `capture_address`)
// asked for when it is not stored.
void publish_analytics_reply(AppWindow& window, const AnalyticsReplyView& view, const std::string& capture_address);
// The same but the screenshot.
void publish_reply_header(UiState& ui, const AnalyticsReplyView& view);
// Every card empty, as before the first reply (the account has changed).
void clear_analytics_cards(UiState& ui);

// One breakdown block's ring or ranked list.
void fill_breakdown_list(UiState& ui, const BreakdownView& view);
void fill_cross_tables(UiState& ui, const CrossTablesView& view);
// The previous period's bars, its legend, every trend badge, the summary
// sentences and the speed verdict emptied.
void clear_comparison(UiState& ui);

// The screenshot of the site shown, once the picture store holds it.
void show_stored_analytics_capture(UiState& ui, const std::string& address);

// The block (or, for an "x_" key, the cross tables) shown again from the
// kept reply with the block's search.
void refill_searched_block(UiState& ui, const AnalyticsData& data, const std::string& key);

}  // namespace pm
