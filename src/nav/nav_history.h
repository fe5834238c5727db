// The back/forward history of the app shell at the grain of a sub-page: an
// open e-mail, an open client card or the site on the update form are
// places of their own. Each entry keeps the page's saved UI state and its
// scroll offset. Pure logic: the window side feeds it what is on screen and
// applies what it answers.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pm {

inline constexpr std::size_t NAV_MAX_ENTRIES = 60;
inline constexpr std::chrono::milliseconds NAV_POLL_INTERVAL{120};
inline constexpr std::chrono::milliseconds NAV_RESTORE_WINDOW{900};
inline constexpr float NAV_SCROLL_TOLERANCE = 0.5f;

// A page's saved UI state: fixed keys, owned values, in collection order.
using NavState = std::vector<std::pair<std::string, std::string>>;

struct NavEntry {
    std::string key;   // the sub-page key
    std::string page;  // the page id shown when recorded
    NavState state;
    float scroll = 0;
    bool operator==(const NavEntry&) const = default;
};

struct NavHistory {
    using Clock = std::chrono::steady_clock;
    std::vector<NavEntry> entries;  // oldest first
    std::size_t cursor = 0;         // the current entry; 0 while empty
    // While a step puts an entry back: its sub-page key, until restore_until.
    std::optional<std::string> restore_key;
    Clock::time_point restore_until{};
};

// What the window shows at one poll.
struct NavShown {
    std::string key;
    std::string page;
    NavState state;
    float scroll = 0;
};

struct NavRecordOutcome {
    bool changed = false;              // entries or cursor changed
    std::optional<float> set_scroll;   // the scroll offset to put on screen
    bool restore_marker_left = false;  // no restore marker remains after the pass
};

// One recording pass (the caller has checked the app state and page id).
NavRecordOutcome nav_record(NavHistory& history, const NavShown& shown, NavHistory::Clock::time_point now);

// Moves the cursor by `step`: the entry to put back, with the restore marker
// set; nothing when the target is beyond either end.
std::optional<NavEntry> nav_begin_step(NavHistory& history, int step, NavHistory::Clock::time_point now);

// After a step put its entry back: the key the page now shows replaces the
// entry's key (and the marker's) when they differ.
void nav_finish_step(NavHistory& history, const std::string& shown_key, const std::string& shown_page);

// Drops every entry and the restore marker.
void nav_reset(NavHistory& history);

// The back and forward controls; the tooltips in French, built from the
// entry titles passed through `title` (the caller's translation).
struct NavControls {
    bool back = false;
    bool forward = false;
    const NavEntry* back_entry = nullptr;
    const NavEntry* forward_entry = nullptr;
};
NavControls nav_controls(const NavHistory& history);

// The sub-page key of what is shown.
struct NavPlace {
    std::string_view page;
    std::string_view admin_card;  // the open client card's identifier, empty when none
    std::int64_t mail_id = 0;
    std::int64_t update_site_id = 0;
    std::string_view update_mode;
};
std::string nav_sub_page_key(const NavPlace& place);

// The title of an entry, in French ("Vos Sites", "Mes E-mails › Objet", ...).
std::string nav_entry_title(const NavEntry& entry);

// A saved value: the text, empty when missing; the 32-bit decimal, 0 when
// missing or malformed.
std::string nav_state_text(const NavState& state, std::string_view key);
std::int32_t nav_state_int(const NavState& state, std::string_view key);

}  // namespace pm
