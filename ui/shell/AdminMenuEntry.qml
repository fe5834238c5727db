import QtQuick
import Pivomark

// The administrator's entry at the end of the side menu: opens the admin
// page; once the live view has delivered a snapshot its badge reads the
// connected users (web site and desktop program together) · the web site's
// users on the progress page, the service's own count of running jobs.
SideMenuEntry {
    page_id: "admin"
    label: Tr.t("Mode admin")
    icon: Icons.shield_check
    badge_text: UiState.admin_live_updated_at === "" ? ""
        : (UiState.admin_live_web_count + UiState.admin_live_rerezez_count) + " · " + UiState.admin_live_web_on_progress
}
