// The list benchmark's rows: with PM_PROBE_ROWS=N the page-change probe
// holds every list the service fills at N rows, as if each reply brought N,
// so that a page is measured with many rows. Discovery mode only.
#pragma once

class UiState;

namespace pm {

// Brings every service list that holds fewer than `rows` rows (but at least
// one) up to `rows` by repeating its rows in order, now and after each
// reply that puts fewer back, for as long as `ui` lives.
void hold_rows(UiState& ui, int rows);

}  // namespace pm
