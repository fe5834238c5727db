import QtQuick
import QtTest
import Pivomark

// The tracking-script notice: the badge by the row's state, the two
// buttons' callbacks with the row's own texts, a long address cut without
// pushing the buttons out, a long script wrapping inside its box, and a
// resized card.
Item {
    id: root
    width: 700
    height: 400

    TrackingScriptNotice {
        id: notice
        width: 640
    }
    SignalSpy { id: copy_spy; target: UiState; signalName: "copy_text" }
    SignalSpy { id: hide_spy; target: UiState; signalName: "hide_analytics_site" }

    LayoutSettle { id: layouts }

    TestCase {
        name: "TrackingNotice"
        when: windowShown

        function row(stale, last_visit, site, snippet) {
            return { site: site || "boulangerie.fr", last_visit: last_visit, snippet: snippet || "<script src=\"la.js\"></script>",
                     url: "https://www.boulangerie.fr/", stale: stale }
        }
        function settle(item) { layouts.settle(item) }
        function init() { copy_spy.clear(); hide_spy.clear(); UiState.ui_lang = "fr" }

        function test_badge_data() {
            return [
                { tag: "missing", stale: false, last: "12/11/2026", kind: "warning", text: "Script absent" },
                { tag: "stopped, no date", stale: true, last: "", kind: "danger", text: "Plus de visites" },
                { tag: "stopped since", stale: true, last: "12/11/2026", kind: "danger", text: "Plus de visites depuis le 12/11/2026" },
            ]
        }
        function test_badge(r) {
            notice.item = row(r.stale, r.last)
            var badge = findChild(notice, "notice_badge")
            compare(badge.kind, r.kind)
            compare(badge.text, r.text)
            compare(badge.show_dot, true)
        }

        function test_buttons_hand_over_the_rows_texts() {
            notice.item = row(false, "")
            mouseClick(findChild(notice, "notice_copy_button"))
            compare(copy_spy.count, 1)
            compare(copy_spy.signalArguments[0][0], "<script src=\"la.js\"></script>")
            mouseClick(findChild(notice, "notice_hide_button"))
            compare(hide_spy.count, 1)
            compare(hide_spy.signalArguments[0][0], "https://www.boulangerie.fr/")
            mouseClick(findChild(notice, "notice_copy_button"))
            compare(copy_spy.count, 2, "each click copies again")
        }

        function test_texts_are_plain() {
            notice.item = row(false, "", "<b>site</b>.fr", "<i>x</i>")
            compare(findChild(notice, "notice_site").textFormat, Text.PlainText)
            compare(findChild(notice, "notice_snippet").textFormat, TextEdit.PlainText)
            compare(findChild(notice, "notice_snippet").text, "<i>x</i>")
        }

        function test_long_address_keeps_the_buttons_in() {
            notice.item = row(true, "12/11/2026", "un-tres-long-nom-de-domaine-de-boulangerie-artisanale-en-ligne.example.fr")
            settle(notice)
            var hide = findChild(notice, "notice_hide_button")
            verify(findChild(notice, "notice_site").truncated)
            verify(hide.mapToItem(notice, hide.width, 0).x <= notice.width - 12 + 0.5)
        }

        // A narrow card squeezes the address, never the hide button below its
        // label and padding; the script wraps in the narrow box, and the box
        // is one line high again once the card is wide.
        function test_resized_card() {
            notice.item = row(true, "12/11/2026", "un-tres-long-nom-de-domaine.example.fr")
            var hide = findChild(notice, "notice_hide_button")
            var box = findChild(notice, "notice_snippet_box")
            notice.width = 300
            settle(notice)
            compare(hide.width, findChild(hide, "notice_hide_label").implicitWidth + 24)
            tryVerify(function () { return box.height > 32 }, 2000, "the script wraps at 300 px")
            notice.width = 640
            settle(notice)
            tryCompare(box, "height", 32, 2000)
        }

        function test_snippet_height_data() {
            return [
                { tag: "short", snippet: "<script></script>", tall: false },
                { tag: "long without blanks", snippet: "<script src=\"https://stats.example.com/la.js?site=" + "x".repeat(400) + "\"></script>", tall: true },
            ]
        }
        function test_snippet_height(r) {
            notice.item = row(false, "", "", r.snippet)
            settle(notice)
            var box = findChild(notice, "notice_snippet_box")
            var text = findChild(notice, "notice_snippet")
            settle(notice)
            tryVerify(function () { return box.height === Math.max(32, text.implicitHeight + 16) && (box.height > 60) === r.tall }, 2000,
                      "box " + box.height + " for a text " + text.implicitHeight + " high")
            verify(text.width <= box.width - 20 + 0.5)
        }
    }
}
