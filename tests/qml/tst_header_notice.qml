import QtQuick
import QtTest
import Pivomark

// The tracking-script notice: the badge by the row's state, the two
// buttons' callbacks with the row's own texts, the buttons' sizes with and
// without their labels, a long address cut without pushing the buttons out,
// a long script wrapping inside its box, and a resized card.
Item {
    id: root
    width: 700
    height: 400

    TrackingScriptNotice {
        id: notice
        width: 640
    }
    SignalSpy { id: copy_spy; target: UiState; signalName: "copy_text" }
    SignalSpy { id: hide_spy; target: UiState; signalName: "hide_tracking_notice" }

    Component { id: spy_component; SignalSpy { } }
    Component { id: notice_component; TrackingScriptNotice { width: 640 } }

    LayoutSettle { id: layouts }

    TestCase {
        name: "TrackingNotice"
        when: windowShown

        function row(stale, last_visit, site, snippet) {
            return { site: site || "boulangerie.fr", last_visit: last_visit, snippet: snippet || "<script src=\"la.js\"></script>",
                     url: "https://www.boulangerie.fr/", stale: stale }
        }
        function settle(item) { layouts.settle(item) }
        function init() {
            copy_spy.clear(); hide_spy.clear(); UiState.ui_lang = "fr"
            notice.dismiss_label = Qt.binding(function () { return Tr.t("Ne plus afficher") })
            notice.copy_label = Qt.binding(function () { return Tr.t("Copier") })
        }

        function test_badge_data() {
            return [
                { tag: "missing", stale: false, last: "12/11/2026", kind: "warning", text: "Script absent" },
                { tag: "stopped, no date", stale: true, last: "", kind: "danger", text: "Plus de visites" },
                { tag: "stopped since", stale: true, last: "12/11/2026", kind: "danger", text: "Plus de visites depuis le 12/11/2026" },
            ]
        }
        function test_badge(r) {
            notice.notice_row = row(r.stale, r.last)
            var badge = findChild(notice, "notice_badge")
            compare(badge.kind, r.kind)
            compare(badge.text, r.text)
            compare(badge.show_dot, true)
        }

        function test_buttons_hand_over_the_rows_texts() {
            notice.notice_row = row(false, "")
            mouseClick(findChild(notice, "notice_copy_button"))
            compare(copy_spy.count, 1)
            compare(copy_spy.signalArguments[0][0], "<script src=\"la.js\"></script>")
            mouseClick(findChild(notice, "notice_hide_button"))
            compare(hide_spy.count, 1)
            compare(hide_spy.signalArguments[0][0], "https://www.boulangerie.fr/")
            mouseClick(findChild(notice, "notice_copy_button"))
            compare(copy_spy.count, 2, "each click copies again")
        }

        function test_buttons_raise_the_cards_callbacks() {
            notice.notice_row = row(false, "")
            var dismissed = createTemporaryObject(spy_component, notice, { target: notice, signalName: "dismissed" })
            var copied = createTemporaryObject(spy_component, notice, { target: notice, signalName: "copy_clicked" })
            mouseClick(findChild(notice, "notice_hide_button"))
            mouseClick(findChild(notice, "notice_copy_button"))
            compare(dismissed.count, 1)
            compare(copied.count, 1)
            compare(hide_spy.count, 1)
            compare(copy_spy.count, 1)
        }

        // Each button is its content + 24 wide: the label alone for the
        // ghost button, icon 15 + 8 + label for the copy button; an empty
        // label is not made, and takes its spacing with it.
        function test_button_widths_data() {
            return [
                { tag: "labels", labels: true },
                { tag: "no labels", labels: false },
            ]
        }
        function test_button_widths(r) {
            notice.notice_row = row(false, "")
            if (!r.labels) { notice.dismiss_label = ""; notice.copy_label = "" }
            settle(notice)
            var hide = findChild(notice, "notice_hide_button")
            var copy = findChild(notice, "notice_copy_button")
            compare(hide.height, 32)
            compare(copy.height, 32)
            var hide_label = findChild(hide, "button_label")
            var copy_label = findChild(copy, "button_label")
            compare(hide_label.active, r.labels)
            compare(copy_label.active, r.labels)
            if (r.labels) {
                compare(hide_label.item.text, "Ne plus afficher")
                compare(copy_label.item.text, "Copier")
                fuzzyCompare(hide.width, hide_label.item.implicitWidth + 24, 0.5)
                fuzzyCompare(copy.width, 15 + 8 + copy_label.item.implicitWidth + 24, 0.5)
                compare(hide_label.item.font.pointSize, 12.5 * 72 / 96)
            } else {
                compare(hide.width, 24)
                compare(copy.width, 12 + 15 + 12)
            }
            var icon = findChild(copy, "button_icon")
            compare(icon.width, 15)
            compare(icon.mapToItem(copy, 0, 0).y, 8.5)
        }

        function test_texts_are_plain() {
            notice.notice_row = row(false, "", "<b>site</b>.fr", "<i>x</i>")
            compare(findChild(notice, "notice_site").textFormat, Text.PlainText)
            compare(findChild(notice, "notice_snippet").textFormat, TextEdit.PlainText)
            compare(findChild(notice, "notice_snippet").text, "<i>x</i>")
        }

        function test_long_address_keeps_the_buttons_in_data() {
            return [{ tag: "stopped since", stale: true, last: "12/11/2026" }, { tag: "missing", stale: false, last: "" }]
        }
        function test_long_address_keeps_the_buttons_in(r) {
            // A card made with its row, as the dashboard makes them.
            var notice = createTemporaryObject(notice_component, root,
                { notice_row: row(r.stale, r.last, "un-tres-long-nom-de-domaine-de-boulangerie-artisanale-en-ligne.example.fr") })
            settle(notice)
            var hide = findChild(notice, "notice_hide_button")
            verify(findChild(notice, "notice_site").truncated)
            verify(hide.mapToItem(notice, hide.width, 0).x <= notice.width - 12 + 0.5)
            // The address gives way, not the badge.
            var badge = findChild(notice, "notice_badge")
            compare(badge.width, badge.implicitWidth)
            verify(!findChild(badge, "badge_label").truncated)
        }

        // A narrow card squeezes the address, never the hide button below its
        // label and padding; the script wraps in the narrow box, and the box
        // is one line high again once the card is wide.
        function test_resized_card() {
            notice.notice_row = row(true, "12/11/2026", "un-tres-long-nom-de-domaine.example.fr")
            var hide = findChild(notice, "notice_hide_button")
            var box = findChild(notice, "notice_snippet_box")
            var one_line = box.height
            notice.width = 300
            settle(notice)
            compare(hide.width, hide.implicitWidth)
            tryVerify(function () { return box.height > one_line }, 2000, "the script wraps at 300 px")
            notice.width = 640
            settle(notice)
            tryCompare(box, "height", one_line, 2000)
        }

        function test_snippet_height_data() {
            return [
                { tag: "short", snippet: "<script></script>", tall: false },
                { tag: "long without blanks", snippet: "<script src=\"https://stats.example.com/la.js?site=" + "x".repeat(400) + "\"></script>", tall: true },
            ]
        }
        function test_snippet_height(r) {
            notice.notice_row = row(false, "", "", r.snippet)
            settle(notice)
            var box = findChild(notice, "notice_snippet_box")
            var text = findChild(notice, "notice_snippet")
            settle(notice)
            tryVerify(function () { return box.height === text.implicitHeight + 16 && (box.height > 60) === r.tall }, 2000,
                      "box " + box.height + " for a text " + text.implicitHeight + " high")
            verify(text.width <= box.width - 20 + 0.5)
            // The box sits at the row's top; the row is at least the copy
            // button's 32 px, which stands centred in it.
            compare(box.y, 0)
            var copy = findChild(notice, "notice_copy_button")
            var row_height = Math.max(32, box.height)
            fuzzyCompare(copy.y, (row_height - 32) / 2, 0.5)
        }
    }
}
