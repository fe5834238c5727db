import QtQuick
import QtQuick.Layouts
import Pivomark

// The custom range card: a start and an end date, optionally a second range
// to compare with, a help tip, "Effacer" while a range is in force and
// "Appliquer". The four fields are the UI state's texts; applying (the
// button or Enter in any field) hands them to the handler, which checks
// them and says in a toast what is wrong.
DashboardCard {
    id: panel

    // The handler reads the four texts the fields are bound to.
    function apply() { UiState.apply_analytics_date_range() }
    function clear() {
        UiState.analytics_range_from = ""
        UiState.analytics_range_to = ""
        UiState.analytics_compare_from = ""
        UiState.analytics_compare_to = ""
        UiState.reset_analytics_period()
    }

    component Caption: TextLabel {
        objectName: "range_caption"
        Layout.fillHeight: true
        px: Theme.type_sm
        color: Theme.text_tertiary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
    // A date field bound both ways to the UI state's text of that name.
    component DateField: TextField {
        property string state_key: ""
        Layout.preferredWidth: 128
        Layout.minimumWidth: 128
        Layout.maximumWidth: 128
        compact: Theme.compact
        // The same letters in every language.
        placeholder: "JJ/MM/AAAA"
        text: UiState[state_key]
        onEdited: (typed) => UiState[state_key] = typed
        onAccepted: panel.apply()
    }

    implicitHeight: line.implicitHeight + 24
    // The whole line: a narrower page scrolls sideways to "Appliquer".
    implicitWidth: line.implicitWidth + 26

    // The period, the comparison, a free space and the buttons on one line.
    RowLayout {
        id: line
        objectName: "range_line"
        x: 14
        y: 12
        width: panel.width - 26
        spacing: 8

        RowLayout {
            id: dates
            Layout.alignment: Qt.AlignTop
            spacing: 8
            Caption { text: Tr.t("Dates :") }
            DateField { objectName: "range_from"; state_key: "analytics_range_from" }
            Caption { text: Tr.t("au") }
            DateField { objectName: "range_to"; state_key: "analytics_range_to" }
            Item { Layout.preferredWidth: 10 }
        }
        RowLayout {
            id: comparison
            Layout.alignment: Qt.AlignTop
            spacing: 8
            Caption { text: Tr.t("Comparer avec :") }
            DateField { objectName: "compare_from"; state_key: "analytics_compare_from" }
            Caption { text: Tr.t("au") }
            DateField { objectName: "compare_to"; state_key: "analytics_compare_to" }
            // 16 px square, the 15 px image half a pixel in; its bubble
            // opens towards the right.
            HelpTip {
                objectName: "range_help"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                Layout.alignment: Qt.AlignTop
                inset: 0.5
                open_leftward: false
                text: Tr.t("Choisissez vos dates de début et de fin (un an au plus). Pour comparer, indiquez une 2e période ; laissez vide pour comparer avec la période d'avant de même durée.")
            }
        }
        Item { Layout.fillWidth: true }
        RowLayout {
            id: buttons
            objectName: "range_buttons"
            Layout.alignment: Qt.AlignTop
            spacing: 8
            Loader {
                objectName: "range_clear"
                active: UiState.analytics_custom_range_active
                visible: active
                sourceComponent: OutlineButton {
                    label: Tr.t("Effacer")
                    onClicked: panel.clear()
                }
            }
            ContentButton {
                objectName: "range_apply"
                text: Tr.t("Appliquer")
                height: 32
                implicitHeight: 32
                padding: 12
                radius: 9
                label_px: Theme.type_sm
                whole_pixel_label: true
                content_color: Theme.white
                face_color: Theme.primary
                hover_color: Theme.primary_deep
                pressed_color: Theme.primary_deeper
                shadow_color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.25)
                onClicked: panel.apply()
            }
        }
    }
}
