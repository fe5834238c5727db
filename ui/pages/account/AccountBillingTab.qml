import QtQuick
import QtQuick.Layouts
import Pivomark

// The billing tab: one card with the section heading, the individual or
// business choice, the names, the company fields for a business, the
// telephone with its dialling code beside the billing country, the address,
// the postal code and city, the notice of the last save and the save
// button. Every field edits its UiState text; the checks and the request
// are the save handler's.
PageCard {
    id: tab
    readonly property int phone_index: UiState.phone_code_index
    readonly property var phone_choice: phone_index >= 0 && phone_index < UiState.phone_code_choices.count
                                        ? UiState.phone_code_choices.get(phone_index) : null
    readonly property bool has_countries: UiState.billing_country_labels.length > 0
    // "2" for a business, "1" for an individual: the values of the choice.
    readonly property string client_kind_value: UiState.billing_professionnel ? "2" : "1"
    property string save_button_label: Tr.t("Enregistrer mes informations")

    implicitHeight: stack.implicitHeight
    height: implicitHeight
    // The least width of its rows (each asks for what its fields need),
    // which the page's column takes into its own least width.
    Layout.minimumWidth: stack.implicitWidth

    StackedBlocks {
        id: stack
        width: parent.width
        top_padding: 14
        bottom_padding: 14
        side_padding: 16
        spacing: 12

        SectionHeading {
            Layout.fillWidth: true
            title: Tr.t("Informations de facturation")
            subtitle: Tr.t("Ces informations apparaissent sur vos factures.")
        }
        SegmentTabs {
            objectName: "billing_client_type"
            Layout.preferredWidth: 300
            labels: [Tr.t("Particulier"), Tr.t("Professionnel")]
            values: ["1", "2"]
            Binding on current_value { value: tab.client_kind_value }
            onSelected: value => UiState.billing_professionnel = value === "2"
        }
        FieldPair {
            TextField {
                objectName: "billing_first_name"
                width: parent.first_width
                height: parent.height
                label: Tr.t("Prénom")
                text: UiState.billing_prenom
                onEdited: value => UiState.billing_prenom = value
            }
            TextField {
                objectName: "billing_last_name"
                x: parent.second_x
                width: parent.second_width
                height: parent.height
                label: Tr.t("Nom")
                text: UiState.billing_nom
                onEdited: value => UiState.billing_nom = value
            }
        }
        Loader {
            objectName: "billing_company"
            active: UiState.billing_professionnel
            visible: active
            Layout.fillWidth: true
            sourceComponent: FieldPair {
                TextField {
                    objectName: "billing_company_name"
                    width: parent.first_width
                    height: parent.height
                    label: Tr.t("Société")
                    show_icon: true
                    icon: Icons.building_2
                    text: UiState.billing_societe
                    onEdited: value => UiState.billing_societe = value
                }
                TextField {
                    objectName: "billing_siren"
                    x: parent.second_x
                    width: parent.second_width
                    height: parent.height
                    label: Tr.t("SIREN")
                    text: UiState.billing_siren
                    onEdited: value => UiState.billing_siren = value
                }
            }
        }
        // The telephone and country groups, like a two-field row: each its
        // least width (its caption whole, its line or field at its least, the
        // hint down to its longest word) and half of what the row has left.
        FieldPair {
            objectName: "billing_contact_row"
            ColumnLayout {
                id: phone_group
                objectName: "billing_phone_group"
                width: parent.first_width
                Layout.minimumWidth: Math.max(phone_label.implicitWidth, 132 + 8 + phone_field.Layout.minimumWidth)
                spacing: 6
                TextLabel {
                    id: phone_label
                    Layout.fillWidth: true
                    text: Tr.t("Téléphone")
                    px: 12.5
                    font.weight: Font.DemiBold
                    horizontalAlignment: Theme.align_start
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    LayoutMirroring.enabled: false
                    PickerField {
                        objectName: "billing_dial_code"
                        // Fixed: a narrow row shrinks the number instead.
                        Layout.minimumWidth: 132
                        Layout.maximumWidth: 132
                        Layout.preferredWidth: 132
                        Layout.preferredHeight: 42
                        Layout.alignment: Qt.AlignTop
                        list_height: 288
                        text_follows_direction: false
                        lead_padding: 10
                        cell_spacing: 8
                        model: UiState.phone_code_choices
                        entry_text: function(entry) { return entry.label }
                        // A choice writes current_index, which would end a plain
                        // binding; the Binding keeps it following the stored index.
                        Binding on current_index { value: UiState.phone_code_index }
                        shown_text: tab.phone_choice ? tab.phone_choice.dial : ""
                        shown_flag: tab.phone_choice ? tab.phone_choice.country_index : 0
                        entry_flag: function(entry) { return entry.country_index }
                        onChosen: index => UiState.phone_code_index = index
                    }
                    TextField {
                        id: phone_field
                        objectName: "billing_phone"
                        Layout.fillWidth: true
                        show_icon: true
                        icon: Icons.phone
                        placeholder: tab.phone_choice && tab.phone_choice.example !== ""
                                     ? tab.phone_choice.example : Tr.t("Votre numéro de téléphone")
                        hint: UiState.phone_code_values[tab.phone_index] === "FR|+33"
                              ? Tr.t("10 chiffres, commençant par 0") : ""
                        text: UiState.billing_telephone
                        onEdited: value => UiState.billing_telephone = value
                    }
                }
            }
            ColumnLayout {
                id: country_group
                objectName: "billing_country_group"
                x: parent.second_x
                width: parent.second_width
                Layout.minimumWidth: Math.max(country_label.implicitWidth,
                                              country_picker.item ? country_picker.item.Layout.minimumWidth : 0,
                                              country_text.item ? country_text.item.Layout.minimumWidth : 0,
                                              Math.ceil(country_hint_word.advanceWidth))
                spacing: 6
                TextLabel {
                    id: country_label
                    Layout.fillWidth: true
                    text: Tr.t("Pays")
                    px: 12.5
                    font.weight: Font.DemiBold
                    horizontalAlignment: Theme.align_start
                }
                Loader {
                    id: country_picker
                    objectName: "billing_country_picker"
                    active: tab.has_countries
                    visible: active
                    Layout.fillWidth: true
                    Layout.preferredHeight: 42
                    sourceComponent: PickerField {
                        model: UiState.billing_country_labels
                        Binding on current_index { value: UiState.billing_country_index }
                        shown_text: UiState.billing_country_labels[UiState.billing_country_index] || ""
                        shown_flag: UiState.billing_country_flags[UiState.billing_country_index] ?? 0
                        entry_flag: function(entry, index) { return UiState.billing_country_flags[index] ?? -1 }
                        entry_separator: function(entry, index) { return UiState.billing_country_tags[index] === "-" }
                        onChosen: index => {
                            UiState.billing_country_index = index
                            UiState.billing_pays = UiState.billing_country_values[index] || ""
                        }
                    }
                }
                Loader {
                    id: country_text
                    objectName: "billing_country_text"
                    active: !tab.has_countries
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: TextField {
                        show_icon: true
                        icon: Icons.map_pin
                        text: UiState.billing_pays
                        onEdited: value => UiState.billing_pays = value
                    }
                }
                TextLabel {
                    id: country_hint
                    Layout.fillWidth: true
                    text: Tr.t("Pays de facturation")
                    px: 12.5
                    color: Theme.text_tertiary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Theme.align_start
                }
                // The hint's longest word, the least it wraps at.
                TextMetrics { id: country_hint_word; font: country_hint.font; text: Graphemes.longest_unbreakable(country_hint.text) }
            }
        }
        TextField {
            objectName: "billing_address"
            Layout.fillWidth: true
            label: Tr.t("Adresse")
            show_icon: true
            icon: Icons.map_pin
            text: UiState.billing_adresse
            onEdited: value => UiState.billing_adresse = value
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            LayoutMirroring.enabled: false
            TextField {
                objectName: "billing_postal_code"
                // Fixed: a narrow row shrinks the city instead.
                Layout.minimumWidth: 180
                Layout.maximumWidth: 180
                Layout.preferredWidth: 180
                Layout.fillHeight: true
                label: Tr.t("Code postal")
                text: UiState.billing_code_postal
                onEdited: value => UiState.billing_code_postal = value
            }
            TextField {
                objectName: "billing_city"
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: Tr.t("Ville")
                text: UiState.billing_ville
                onEdited: value => UiState.billing_ville = value
            }
        }
        Loader {
            objectName: "billing_notice"
            // It counts in the tab's least width by its own least width, not
            // by its message on one line.
            Layout.preferredWidth: item ? item.Layout.minimumWidth : 0
            active: UiState.billing_message !== ""
            visible: active
            Layout.fillWidth: true
            sourceComponent: AccountCard {
                kind: UiState.billing_message_kind
                text: UiState.billing_message
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            // The button's whole content counts in the tab's least width.
            implicitWidth: save_button.implicitWidth
            PageButton {
                id: save_button
                objectName: "billing_save"
                // Its content's whole width, its label never cut: a row
                // narrower than that leaves it wider, from the row's start.
                width: implicitWidth
                x: Math.max(0, parent.width - width)
                height: 40
                radius: 10
                padding: 16
                icon_size: 17
                busy_size: 16
                label_px: 13.5
                kind: "primary"
                // The check icon sits half a pixel off the grid, 11.5 px down.
                snap_to_pixels: false
                icon: Icons.check
                busy: UiState.billing_saving
                enabled: !UiState.billing_saving
                hand_while_disabled: true
                text: tab.save_button_label
                onClicked: UiState.save_billing()
            }
        }
    }
}
