import QtQuick
import QtQuick.Layouts
import Pivomark

// The audit itself, stacked 12 px apart: the site card (site picker, page
// address, "Analyser" and refresh), the fetch error, the score card (gauge,
// title and verdict, key figures, exports, the site's preview), then, once an
// audit is shown, the tabs and the chosen tab's content, or the pulsing
// placeholder while an audit runs. `content_width` is the page's content
// width: the picker and the preview follow it.
StackedBlocks {
    id: header
    objectName: "seo_header"
    property real content_width: width
    // The key figures: the state's list model (a plain array in tests).
    property var figures: UiState.seo_summary_rows
    readonly property bool wide: content_width > 1050
    readonly property bool audit_shown: !UiState.seo_loading && UiState.seo_has_analysis && UiState.seo_audit_error === ""
    readonly property real preview_width: wide ? 200 : 140
    readonly property real preview_bar_height: wide ? 14.3 : 12
    // The screenshot's room under the browser bar: the frame is 130 px high
    // when wide, else 91 px.
    readonly property real preview_viewport_height: (wide ? 130 : 91) - preview_bar_height
    readonly property string preview_address: UiState.seo_site_url
    readonly property string analyse_label: Tr.t("Analyser")
    readonly property string subtitle: UiState.seo_loading
        ? Tr.t("Nous analysons la page en direct : contenu, balises, liens, images, fichiers et en-têtes. Cela prend quelques secondes.")
        : UiState.seo_is_custom ? Tr.t("Vous consultez l'audit pour ") + UiState.seo_audit_url
        : Tr.t("Audit de la page d'accueil de ") + UiState.seo_site_url
    spacing: 12
    // The widths the header asks of the page. The site card needs its picker,
    // the field's least 43 px, the analyse button's content, the refresh
    // button and 68 px of paddings and gaps; the score card needs the gauge
    // with its paddings and gaps (230 px), the preview and the text column's
    // lines: at least the title with its grade, the key figures' row and the
    // export buttons, at best the description on one line too. A fetch error
    // needs its own least width, the tab card its first row of tabs, the
    // action lists their two cards' least widths; at best the fetch error
    // stands on one line and each action card has its longest point on one.
    readonly property real site_card_width: Math.min(0.36 * content_width, 360) + 43 + analyse_button.implicitWidth + 34 + 68
    readonly property real text_minimum_width: Math.max(
        seo_title.implicitWidth + (seo_grade.item ? 10 + seo_grade.item.implicitWidth : 0),
        seo_figures.item ? Math.ceil(seo_figures.item.implicitWidth) : 0,
        seo_exports.item ? seo_exports.item.implicitWidth : 0)
    // Whole pixels, as the cards' layout gives them.
    readonly property real text_preferred_width: Math.max(text_minimum_width, Math.ceil(seo_subtitle.implicitWidth))
    readonly property real minimum_width: Math.max(site_card_width, text_minimum_width + 230 + preview_width,
                                                   fetch_error.item ? fetch_error.item.minimum_width : 0,
                                                   categories.item ? categories.item.implicitWidth : 0,
                                                   overview.item ? overview.item.minimum_width : 0,
                                                   details.item ? details.item.Layout.minimumWidth : 0)
    readonly property real preferred_width: Math.max(minimum_width, text_preferred_width + 230 + preview_width,
                                                     fetch_error.item ? fetch_error.item.preferred_width : 0,
                                                     overview.item ? overview.item.natural_width : 0,
                                                     details.item ? details.item.Layout.preferredWidth : 0)
    Layout.minimumWidth: minimum_width
    Layout.preferredWidth: preferred_width

    function analyse() { UiState.seo_audit_page_url(UiState.seo_custom_url) }

    PageCard {
        id: site_card
        objectName: "seo_site_card"
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        Layout.minimumHeight: 64
        Layout.maximumHeight: 64
        RowLayout {
            x: 16
            y: 12
            width: site_card.width - 32
            spacing: 12
            SitePicker {
                objectName: "seo_site_picker"
                Layout.preferredWidth: Math.min(0.36 * header.content_width, 360)
                Layout.minimumWidth: Layout.preferredWidth
                Layout.maximumWidth: Layout.preferredWidth
                Layout.preferredHeight: 38
                Layout.alignment: Qt.AlignTop
                sites: UiState.seo_sites
                current_index: UiState.seo_site_index
                onSite_selected: (index) => UiState.seo_select_site(index)
            }
            SeoPageField {
                Layout.fillWidth: true
                Layout.minimumWidth: 43
                Layout.preferredHeight: 40
                onAccepted: header.analyse()
            }
            ContentButton {
                id: analyse_button
                objectName: "seo_analyse"
                Layout.minimumWidth: implicitWidth
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                enabled: !UiState.seo_loading
                busy: UiState.seo_loading
                icon: Icons.search_check
                text: header.analyse_label
                content_color: Theme.white
                face_color: Theme.primary
                hover_color: Theme.primary_deep
                pressed_color: Theme.primary_deeper
                shadow_color: "#404F46E5"
                onClicked: header.analyse()
            }
            ContentButton {
                objectName: "seo_refresh"
                Layout.preferredWidth: 34
                Layout.minimumWidth: 34
                Layout.maximumWidth: 34
                Layout.preferredHeight: 34
                Layout.alignment: Qt.AlignTop
                implicitHeight: 34
                padding: 8.5
                radius: 9
                icon: Icons.refresh_cw
                content_color: Theme.text_secondary
                hover_color: Theme.surface_muted
                onClicked: UiState.seo_refresh()
            }
        }
    }
    Loader {
        id: fetch_error
        objectName: "seo_fetch_error"
        active: UiState.seo_fetch_error !== ""
        visible: active
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: SeoFetchErrorBanner {
            onRetry_clicked: UiState.seo_refresh()
        }
    }
    PageCard {
        id: score_card
        objectName: "seo_score_card"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(150, text_column.implicitHeight) + 28
        Layout.minimumHeight: Layout.preferredHeight
        Layout.maximumHeight: Layout.preferredHeight
        ScoreGauge {
            objectName: "seo_gauge"
            x: 16
            y: 14
            score: UiState.seo_score
            score_kind: UiState.seo_score_kind
            loading: UiState.seo_loading
        }
        ColumnLayout {
            id: text_column
            objectName: "seo_text_column"
            x: 16 + 150 + 24
            // The lines stand as one block centred beside the gauge, in the
            // card's inner height 14 px from its top; more of them than the
            // gauge's height fill it from there and grow the card.
            y: 14 + Math.max(0, (score_card.height - 28 - implicitHeight) / 2)
            width: Math.max(0, score_card.width - x - 24 - header.preview_width - 16)
            spacing: 8
            // The title whole as long as the column holds it, then the grade
            // badge in what is left (never narrower than 60 px unless its
            // text is).
            Row {
                Layout.fillWidth: true
                spacing: 10
                TextLabel {
                    id: seo_title
                    objectName: "seo_title"
                    width: Math.min(Math.ceil(implicitWidth), text_column.width)
                    text: UiState.seo_loading ? Tr.t("Analyse en cours…") : Tr.t("Score SEO")
                    px: Theme.type_xl
                    font.weight: Font.ExtraBold
                    horizontalAlignment: Theme.align_start
                }
                Loader {
                    id: seo_grade
                    objectName: "seo_grade"
                    active: header.audit_shown
                    visible: active
                    y: 3
                    width: item ? Math.min(item.implicitWidth, Math.max(Math.min(item.implicitWidth, 60),
                                                                      text_column.width - seo_title.width - 10)) : 0
                    height: 24
                    sourceComponent: SeoGradeBadge {}
                }
            }
            // The description wraps between words, and inside a word longer
            // than the column (the audited address), so that no line runs
            // under the preview.
            TextLabel {
                id: seo_subtitle
                objectName: "seo_subtitle"
                Layout.fillWidth: true
                text: header.subtitle
                px: Theme.type_base
                color: Theme.text_secondary
                wrapMode: Text.Wrap
                horizontalAlignment: Theme.align_start
            }
            Loader {
                objectName: "seo_message"
                active: UiState.seo_audit_error !== "" && !UiState.seo_loading
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: SeoErrorNote {}
            }
            Loader {
                id: seo_figures
                objectName: "seo_figures"
                active: !UiState.seo_loading && UiState.seo_audit_error === ""
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: SeoFigureStrip { figures: header.figures }
            }
            Loader {
                id: seo_exports
                objectName: "seo_exports"
                active: header.audit_shown
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                sourceComponent: SeoExportButtons {}
            }
        }
        SiteThumbnail {
            objectName: "seo_preview"
            x: score_card.width - 16 - width
            y: 14
            width: header.preview_width
            height: header.preview_bar_height + header.preview_viewport_height
            bar_height: header.preview_bar_height
            bar_address: header.preview_address
            logo_size: header.wide ? 58.5 : 40.95
            logo_shown: !UiState.seo_thumb_ready
            logo_announced: true
            shot_announced: false
            address: UiState.seo_thumb_ready ? UiState.seo_thumb : ""
        }
    }
    Loader {
        id: categories
        objectName: "seo_categories"
        active: header.audit_shown
        visible: active
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: SeoAuditCategories { content_width: header.content_width }
    }
    Loader {
        objectName: "seo_loading"
        active: UiState.seo_loading
        visible: active
        Layout.fillWidth: true
        Layout.preferredHeight: 280
        Layout.minimumHeight: 280
        Layout.maximumHeight: 280
        sourceComponent: AuditLoadingPlaceholder {}
    }
    Loader {
        id: overview
        objectName: "seo_overview"
        active: header.audit_shown && UiState.seo_tab === "score"
        visible: active
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: ActionListsBlock {}
    }
    Loader {
        id: details
        objectName: "seo_details"
        active: header.audit_shown && UiState.seo_tab !== "score"
        visible: active
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: SeoDetailColumn {}
    }
}
