import QtQuick
import Pivomark

// The way back from a site's update form, at the start of its row: to the
// list of sites ("Choisir un autre site"), or to the automatic-update page
// when that page opened the form on the site's settings.
Item {
    id: row
    readonly property string label: UiState.current_subpage === "config"
                                    ? Tr.t("Retour aux MAJ automatiques") : Tr.t("Choisir un autre site")
    // The button whole, and the 10 px before the row's empty end.
    readonly property real min_width: button.implicitWidth + 10
    implicitHeight: 32

    ContentButton {
        id: button
        objectName: "change_site_button"
        height: 32
        padding: 12
        radius: 9
        icon: Icons.chevron_left
        icon_size: 15
        label_px: Theme.type_sm
        text: row.label
        hover_color: Theme.surface_muted
        onClicked: UiState.open_site_update(0)
    }
}
