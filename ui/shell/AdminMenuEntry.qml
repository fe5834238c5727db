import QtQuick
import Pivomark

// The administrator's entry at the end of the side menu: opens the admin
// page; once the live view has delivered a snapshot its badge reads the
// connected users (web site and desktop program together) · the running
// jobs, the same figure as the admin page's running-jobs tab.
SideMenuEntry {
    page_id: "admin"
    label: Tr.t("Mode admin")
    icon: Icons.shield_check
    badge_text: UiState.admin_live_updated_at === "" ? ""
        : (UiState.admin_live_web_count + UiState.admin_live_rerezez_count) + " · " + UiState.admin_live_running_count
}
