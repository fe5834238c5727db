import QtQuick
import QtQuick.Layouts
import Pivomark

// The account page (page "account"): the header card with the billing and
// security tabs, then by state the load-error notice, the pulsing
// placeholder while the details load for the first time, and the selected
// tab's content. The tab, the scroll offset and the states live in UiState.
PageScrollView {
    id: page
    readonly property real side: Theme.page_margin
    readonly property real card_width: contentWidth - 2 * side

    // The view adds the launcher's lane below the content; together they
    // leave page_bottom_padding under the last block, in both modes.
    content_height: column.y + column.height + page.bottom_space
    // The header card's row, or a part below it that needs more.
    content_min_width: Math.max(404, part_min_width(error_part), part_min_width(billing_part),
                                part_min_width(security_part)) + 2 * side
    function part_min_width(part) {
        return part.item ? part.item.Layout.minimumWidth : 0
    }

    Column {
        id: column
        x: page.side
        y: 8
        width: page.card_width
        spacing: 12

        PageCard {
            objectName: "account_header"
            width: parent.width
            height: 62
            SegmentTabs {
                objectName: "account_tabs"
                x: 16
                y: 12
                width: 360
                labels: [Tr.t("Facturation"), Tr.t("Sécurité")]
                values: ["compte", "securite"]
                Binding on current_value { value: UiState.account_tab }
                onSelected: value => UiState.account_tab = value
            }
        }

        Loader {
            id: error_part
            objectName: "account_error"
            active: UiState.account_error !== ""
            visible: active
            width: parent.width
            sourceComponent: AccountCard {
                kind: "danger"
                text: UiState.account_error
            }
        }

        Loader {
            objectName: "account_loading"
            active: UiState.account_loading
            visible: active
            width: parent.width
            sourceComponent: Column {
                spacing: 12
                LoadingBlock { width: parent.width; height: 180; radius: 8 }
                LoadingBlock { width: parent.width; height: 220; radius: 8 }
            }
        }

        Loader {
            id: billing_part
            objectName: "account_billing"
            active: !UiState.account_loading && UiState.account_tab === "compte"
            visible: active
            width: parent.width
            sourceComponent: AccountBillingTab {}
        }

        Loader {
            id: security_part
            objectName: "account_security"
            active: !UiState.account_loading && UiState.account_tab === "securite"
            visible: active
            width: parent.width
            sourceComponent: AccountSecurityTab {}
        }
    }
}
