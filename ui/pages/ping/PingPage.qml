import QtQuick
import QtQuick.Layouts
import Pivomark

// The ping tool (page "ping"): the pings left and, from 760 px of content
// width, the per-send limit; the reason no run may start; the user's sites
// as shortcuts; the URL form (its problems, the live counts, the engines and
// the launch button) with, from 980 px, how it works beside it. The text,
// counts and engine choice live in UiState, so they survive the page.
PageScrollView {
    id: page
    objectName: "ping_page"
    readonly property real side: Theme.page_margin
    readonly property real content_width: width - 2 * side
    readonly property int valid_count: UiState.ping_urls === "" ? 0 : UiState.ping_valid_count
    readonly property bool can_launch: UiState.ping_notice === "" && UiState.ping_valid_count > 0
                                       && UiState.ping_selected_count > 0
    // The URL field's hint: addresses, the same in every language.
    readonly property var example_urls: ["https://www.example.com/", "https://www.example.com/page1.html",
                                         "https://www.example.com/page2.html"]
    readonly property int engine_columns: content_width < 760 ? 1 : content_width <= 980 ? 3 : 2

    content_height: column.implicitHeight
    // The sites card asks for its title row and its shown tiles.
    readonly property real sites_minimum: sites_card.item ? sites_card.item.Layout.minimumWidth : 0
    // The form's heading on its lines, the problems box and one column of
    // engine tiles, inside the form card's padding and beside the
    // explanation while it shows, may ask for more.
    readonly property real form_row_minimum: Math.max(form_heading.Layout.minimumWidth,
                                                      problems_box.item ? problems_box.item.min_width : 0,
                                                      engine_grid.Layout.minimumWidth)
                                             + 32 + (explainer.active ? 330 + 12 : 0)
    content_min_width: Math.max(form_row_minimum, sites_minimum) + 2 * side
    // The column's rows are the content width; only one that cannot shrink
    // to it keeps its own least width, and the page scrolls sideways to show it.
    function row_width(least) {
        return Math.max(content_width, least)
    }

    StackedBlocks {
        id: column
        width: page.contentWidth
        side_padding: page.side
        top_padding: 8
        bottom_padding: page.bottom_space
        spacing: 12

        RowLayout {
            objectName: "ping_credits_row"
            Layout.fillWidth: true
            // The quota tile's least width and, while it shows, the 300 px per-send card.
            Layout.maximumWidth: page.row_width((quota.item ? quota.item.min_width : 0) + (per_send.active ? 12 + 300 : 0))
            Layout.minimumHeight: 96
            Layout.maximumHeight: 96
            spacing: 12
            PageCard {
                objectName: "ping_credits_card"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: quota.item ? quota.item.min_width : 0
                Loader {
                    objectName: "ping_credits_loading"
                    active: UiState.ping_loading
                    visible: active
                    x: 18
                    y: 18
                    width: parent.width - 36
                    height: 60
                    sourceComponent: LoadingBlock {}
                }
                Loader {
                    id: quota
                    objectName: "ping_quota"
                    active: !UiState.ping_loading
                    visible: active
                    anchors.fill: parent
                    sourceComponent: QuotaTile {
                        icon: Icons.radio_tower
                        remaining: UiState.ping_credits
                        total: UiState.ping_credits_total
                        unit: Tr.t("pings restants")
                    }
                }
            }
            Loader {
                id: per_send
                objectName: "ping_per_send"
                active: page.content_width > 760
                visible: active
                Layout.preferredWidth: 300
                Layout.minimumWidth: 300
                Layout.maximumWidth: 300
                Layout.fillHeight: true
                sourceComponent: FigureCard {
                    caption: Tr.t("Limite par envoi")
                    caption_px: 12
                    value: UiState.ping_per_send + Tr.t(" URLs")
                }
            }
        }
        Loader {
            objectName: "ping_blocker"
            active: UiState.ping_notice !== ""
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: NoticeBanner { text: UiState.ping_notice }
        }
        Loader {
            id: sites_card
            objectName: "ping_sites"
            active: UiState.ping_sites.length > 0
            visible: active
            Layout.fillWidth: true
            Layout.minimumWidth: page.sites_minimum
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: PingSitesCard {
                sites: UiState.ping_sites
                content_width: page.content_width
            }
        }
        RowLayout {
            objectName: "ping_form_row"
            Layout.fillWidth: true
            Layout.maximumWidth: page.row_width(page.form_row_minimum)
            Layout.preferredHeight: Math.max(form_column.implicitHeight, explainer.item ? explainer.item.implicitHeight : 0)
            spacing: 12
            PageCard {
                objectName: "ping_form_card"
                Layout.fillWidth: true
                Layout.preferredHeight: form_column.implicitHeight
                Layout.alignment: Qt.AlignTop
                StackedBlocks {
                    id: form_column
                    width: parent.width
                    side_padding: 16
                    top_padding: 14
                    bottom_padding: 14
                    spacing: 12
                    SectionHeading {
                        id: form_heading
                        objectName: "ping_form_heading"
                        Layout.fillWidth: true
                        title: Tr.t("Pinger vos URLs")
                        subtitle: Tr.t("Signalez instantanément vos pages nouvelles ou modifiées aux moteurs de recherche.")
                    }
                    Loader {
                        id: problems_box
                        objectName: "ping_errors"
                        active: UiState.ping_errors.length > 0
                        visible: active
                        Layout.fillWidth: true
                        Layout.preferredHeight: item ? item.implicitHeight : 0
                        sourceComponent: FormErrorBox { problems: UiState.ping_errors }
                    }
                    TextArea {
                        objectName: "ping_urls"
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        label: Tr.t("URLs à pinger (une par ligne)")
                        placeholder: page.example_urls.join("\n")
                        input_height: 220
                        enabled: !UiState.ping_busy
                        text: UiState.ping_urls
                        onEdited: value => {
                            UiState.ping_urls = value
                            UiState.update_ping_url_counts()
                        }
                    }
                    RowLayout {
                        objectName: "ping_counts"
                        Layout.fillWidth: true
                        spacing: 8
                        Badge {
                            objectName: "ping_valid_badge"
                            kind: page.valid_count > 0 ? "success" : "neutral"
                            show_icon: true
                            icon: Icons.check
                            text: page.valid_count + (page.valid_count < 2 ? Tr.t(" URL valide") : Tr.t(" URLs valides"))
                        }
                        BadgeSlot {
                            objectName: "ping_invalid_badge"
                            active: UiState.ping_invalid_count > 0
                            visible: active
                            sourceComponent: Badge {
                                kind: "danger"
                                show_icon: true
                                icon: Icons.triangle_alert
                                text: UiState.ping_invalid_count
                                      + (UiState.ping_invalid_count >= 2 ? Tr.t(" lignes invalides") : Tr.t(" ligne invalide"))
                            }
                        }
                        BadgeSlot {
                            objectName: "ping_over_limit_badge"
                            active: UiState.ping_per_send > 0 && UiState.ping_valid_count > UiState.ping_per_send
                            visible: active
                            sourceComponent: Badge {
                                kind: "warning"
                                text: Tr.t("Au-delà de la limite par envoi")
                            }
                        }
                    }
                    TextLabel {
                        objectName: "ping_engines_caption"
                        Layout.fillWidth: true
                        text: Tr.plural(UiState.ping_selected_count, "Moteurs de recherche ({} sélectionné)",
                                        "Moteurs de recherche ({} sélectionnés)")
                        px: Theme.type_sm
                        font.weight: Font.DemiBold
                        color: Theme.text_primary
                        horizontalAlignment: Theme.align_start
                    }
                    EngineChoiceGrid {
                        id: engine_grid
                        objectName: "ping_engine_grid"
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        engines: UiState.ping_engines
                        columns: page.engine_columns
                        card_height: 58
                        cell_trim: 0
                        end_gap: 0
                        labelled: true
                        onEngine_toggled: key => UiState.toggle_ping_engine(key)
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.minimumHeight: 52
                        Layout.maximumHeight: 52
                        GradientButton {
                            objectName: "ping_launch"
                            y: 4
                            width: Math.min(min_width, parent.width)
                            height: 48
                            x: Math.max(0, parent.width - width)
                            enabled: page.can_launch
                            busy: UiState.ping_busy
                            busy_pointer: false
                            icon: Icons.zap
                            label: UiState.ping_busy ? Tr.t("Lancement…") : Tr.t("Lancer le PING")
                            onClicked: UiState.start_ping()
                        }
                    }
                }
            }
            Loader {
                id: explainer
                objectName: "ping_explainer"
                active: page.content_width > 980
                visible: active
                Layout.preferredWidth: 330
                Layout.minimumWidth: 330
                Layout.maximumWidth: 330
                Layout.preferredHeight: item ? item.implicitHeight : 0
                Layout.alignment: Qt.AlignTop
                sourceComponent: PingExplainer {}
            }
        }
    }

    // A badge that comes and goes in the counts row: the row reads the
    // badge's own widths from its slot.
    component BadgeSlot: Loader {
        Layout.fillWidth: true
        Layout.preferredWidth: item ? item.Layout.preferredWidth : 0
        Layout.maximumWidth: item ? item.Layout.maximumWidth : 0
        Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
    }
}
