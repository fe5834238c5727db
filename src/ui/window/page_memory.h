// The memory of the pages the user leaves, given back. A page left is
// dropped with its elements, but what its script objects held stays in the
// QML engine's heap until a collection runs, and what the C library's
// allocator got back stays in the process: with long lists from the service
// each page opened would add to the process for good.
#pragma once

class QQmlEngine;

namespace pm {

class AppWindow;

// How long after a page change (or a change between the login screen and
// the signed-in window) the memory is given back; changes in quick
// succession give it back once.
inline constexpr int PAGE_MEMORY_DELAY_MS = 1000;

// From now on, after each page change, collects the engine's garbage and
// gives the allocator's free memory back to the system.
void release_memory_of_left_pages(AppWindow& window, QQmlEngine& engine);

}  // namespace pm
