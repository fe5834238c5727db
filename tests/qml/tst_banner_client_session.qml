import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The client-account banner: its message, the approval button that only a
// pending cancellation request shows, and the way back to the
// administrator's account with its busy state.
Item {
    id: root
    width: 1000
    height: 100

    ClientSessionBanner { id: banner; width: root.width }

    Component { id: lone_banner; ClientSessionBanner { } }
    Component { id: lone_button; BannerActionButton { } }
    TextMetrics { id: ellipsis; text: "…"; font.pointSize: 13.5 * 72 / 96; font.weight: Font.Bold }

    SignalSpy { id: return_spy; target: UiState; signalName: "return_to_admin_account" }

    TestCase {
        name: "ClientSessionBanner"
        when: windowShown

        function reset() {
            UiState.client_session_name = "Boulangerie Martin"
            UiState.client_session_email = "contact@boulangerie-martin.fr"
            UiState.client_session_returning = false
            UiState.client_resiliation = 0
            UiState.validate_cancellation_busy = false
            UiState.validate_cancellation_open = false
            UiState.right_to_left = false
        }
        function init() { reset(); return_spy.clear(); mouseMove(root, 1, 99) }
        function cleanupTestCase() { reset(); UiState.client_session_name = ""; UiState.client_session_email = "" }

        function test_message_data() {
            return [
                { tag: "name and address", name: "Boulangerie Martin", email: "contact@boulangerie-martin.fr",
                  want: "Vous êtes connecté au compte de \u2068Boulangerie Martin\u2069 (\u2068contact@boulangerie-martin.fr\u2069)" },
                { tag: "no name: the address stands for it", name: "contact@boulangerie-martin.fr", email: "contact@boulangerie-martin.fr",
                  want: "Vous êtes connecté au compte de \u2068contact@boulangerie-martin.fr\u2069" },
                { tag: "no address", name: "Boulangerie Martin", email: "",
                  want: "Vous êtes connecté au compte de \u2068Boulangerie Martin\u2069" },
                { tag: "markup shown as typed", name: "<b>Martin</b>", email: "",
                  want: "Vous êtes connecté au compte de \u2068<b>Martin</b>\u2069" },
            ]
        }
        function test_message(row) {
            UiState.client_session_name = row.name
            UiState.client_session_email = row.email
            var text = findChild(banner, "banner_text")
            compare(text.text, row.want)
            compare(text.textFormat, Text.PlainText)
            compare(text.height, 44)
            compare(text.elide, Text.ElideRight)
        }

        // The sentence before the client's name in each language, the name
        // following it as typed.
        function test_message_in_other_languages_data() {
            return [
                { tag: "de", lang: "de", want: "Sie sind angemeldet im Konto von " },
                { tag: "en", lang: "en", want: "You're signed in to the account of " },
                { tag: "ja", lang: "ja", want: "現在ログイン中のアカウント： " },
                { tag: "pt", lang: "pt", want: "Você está conectado à conta de " },
                { tag: "he", lang: "he", want: "אתם מחוברים לחשבון של " },
            ]
        }
        function test_message_in_other_languages(row) {
            UiState.client_session_email = ""
            UiState.ui_lang = row.lang
            compare(findChild(banner, "banner_text").text, row.want + "\u2068Boulangerie Martin\u2069")
            UiState.ui_lang = "fr"
        }

        // The banner asks for its row with the message whole; narrower, the
        // message is cut and the buttons still stand after it.
        function test_reported_widths_data() {
            return [
                { tag: "return button only", resiliation: 0 },
                { tag: "with the approval", resiliation: 1 },
            ]
        }
        function test_reported_widths(row) {
            UiState.client_resiliation = row.resiliation
            var b = createTemporaryObject(lone_banner, root, { width: root.width })
            var text = findChild(b, "banner_text")
            var ret = findChild(b, "banner_return_button")
            var approval = findChild(b, "banner_approval_button")
            b.width = b.implicitWidth
            verify(!text.truncated, "whole at the preferred width")
            compare(ret.x + ret.width, b.width - 14)
            b.width = b.implicitWidth - 2
            verify(text.truncated, "cut below the preferred width")
            b.width = b.implicitWidth - Math.ceil(text.implicitWidth / 2)
            verify(text.width > 0)
            var before = row.resiliation === 1 ? approval.x : ret.x
            compare(text.x + text.width + 10, before)
            verify(text.x + text.width <= before)
            compare(ret.x + ret.width, b.width - 14)
            if (row.resiliation === 1) compare(approval.x + approval.width + 10, ret.x)

            // Its least width takes the message down to its "…" and keeps
            // the rest; down, it asks what its return button's row asks,
            // and stands 44 px high.
            compare(b.Layout.minimumWidth, b.implicitWidth - Math.ceil(text.implicitWidth) + Math.ceil(ellipsis.advanceWidth))
            var asked = ret.row_layout_info_v
            compare([b.Layout.minimumHeight, b.implicitHeight, b.Layout.maximumHeight],
                    [asked.minimum, asked.preferred, asked.maximum])
            compare(b.height, 44)
            b.width = b.Layout.minimumWidth
            compare(text.width, Math.ceil(ellipsis.advanceWidth))
            compare(text.x + text.width + 10, row.resiliation === 1 ? approval.x : ret.x)
            compare(ret.x + ret.width, b.width - 14)
        }

        // The two buttons' labels in the languages whose words differ most
        // from a word-for-word rendering.
        function test_button_labels_in_other_languages_data() {
            return [
                { tag: "de", lang: "de", approval: "Kündigung angefordert: bestätigen", back: "Zurück zu meinem Konto" },
                { tag: "en", lang: "en", approval: "Cancellation requested: approve", back: "Back to my account" },
                { tag: "es", lang: "es", approval: "Baja solicitada: validar", back: "Volver a mi cuenta" },
                { tag: "he", lang: "he", approval: "התבקש ביטול מנוי: לאישור", back: "חזרה לחשבון שלי" },
            ]
        }
        function test_button_labels_in_other_languages(row) {
            UiState.client_resiliation = 1
            UiState.ui_lang = row.lang
            var approval = findChild(banner, "banner_approval_button").item
            compare(findChild(approval, "button_label").item.text, row.approval)
            var back = findChild(banner, "banner_return_button")
            compare(findChild(back, "button_label").item.text, row.back)
            UiState.ui_lang = "fr"
        }

        function test_geometry() {
            compare(banner.height, 44)
            var icon = findChild(banner, "banner_icon")
            compare(icon.x, 20)
            compare(icon.y, 13.5)
            compare(icon.width, 17)
            var button = findChild(banner, "banner_return_button")
            compare(button.height, 32)
            compare(button.y, 6)
            compare(button.x + button.width, root.width - 14)
            compare(findChild(banner, "banner_text").x, 47)
        }

        function test_approval_button_data() {
            return [
                { tag: "none", state: 0, want: false },
                { tag: "requested", state: 1, want: true },
                { tag: "approved", state: 2, want: false },
                { tag: "unknown", state: 7, want: false },
            ]
        }
        function test_approval_button(row) {
            UiState.client_resiliation = row.state
            var approval = findChild(banner, "banner_approval_button")
            compare(approval.item !== null, row.want)
            if (!row.want) return
            var button = findChild(banner, "banner_return_button")
            compare(approval.x + approval.width, button.x - 10, "10 px before the return button")
            var text = findChild(banner, "banner_text")
            verify(text.x + text.width <= approval.x - 10)
            mouseClick(approval.item)
            verify(UiState.validate_cancellation_open, "the click opens the confirmation")
        }

        function test_busy_approval_ignores_the_pointer() {
            UiState.client_resiliation = 1
            UiState.validate_cancellation_busy = true
            var approval = findChild(banner, "banner_approval_button").item
            verify(findChild(approval, "button_spinner").item)
            compare(findChild(approval, "button_icon").item, null)
            mouseMove(approval, approval.width / 2, 16)
            mouseClick(approval)
            verify(!UiState.validate_cancellation_open)
            tryVerify(function() { return Qt.colorEqual(approval.color, "#EF4444") }, 2000, "stays red under the pointer")
        }

        function test_approval_colours_follow_the_pointer() {
            UiState.client_resiliation = 1
            var approval = findChild(banner, "banner_approval_button").item
            tryVerify(function() { return Qt.colorEqual(approval.color, "#EF4444") }, 2000)
            mouseMove(approval, approval.width / 2, 16)
            tryVerify(function() { return Qt.colorEqual(approval.color, "#DC2626") }, 2000, String(approval.color))
            mousePress(approval, approval.width / 2, 16)
            tryVerify(function() { return Qt.colorEqual(approval.color, "#B91C1C") }, 2000, String(approval.color))
            mouseRelease(approval, approval.width / 2, 16)
        }

        function test_return_button() {
            var button = findChild(banner, "banner_return_button")
            verify(findChild(button, "button_icon").item)
            compare(findChild(button, "button_spinner").item, null)
            compare(findChild(button, "button_label").item.text, "Revenir à mon compte")
            mouseMove(button, button.width / 2, 16)
            tryVerify(function() { return Qt.colorEqual(button.color, "#F1F2FF") }, 2000, String(button.color))
            mouseClick(button)
            compare(return_spy.count, 1)
            // The handler marks the return as running: spinner, white face,
            // further clicks ignored.
            UiState.client_session_returning = true
            verify(findChild(button, "button_spinner").item)
            compare(findChild(button, "button_icon").item, null)
            tryVerify(function() { return Qt.colorEqual(button.color, "#FFFFFF") }, 2000, String(button.color))
            mouseClick(button)
            compare(return_spy.count, 1)
        }

        // The button's row asks, across its cells, for the tallest of the
        // 14 px spinner or the 15 px icon and the label's line, and no more.
        function test_button_row_reports_its_height_data() {
            return [
                { tag: "icon and label", busy: false, text: "Revenir à mon compte" },
                { tag: "spinner and label", busy: true, text: "Revenir à mon compte" },
                { tag: "icon alone", busy: false, text: "" },
                { tag: "spinner alone", busy: true, text: "" },
            ]
        }
        function test_button_row_reports_its_height(row) {
            var button = createTemporaryObject(lone_button, root, { busy: row.busy, text: row.text })
            var label = findChild(button, "button_label").item
            var least = Math.max(row.busy ? 14 : 15, label ? label.implicitHeight : 0)
            var info = button.row_layout_info_v
            compare([info.minimum, info.preferred, info.maximum, info.stretch], [least, least, least, 0])
            compare(button.height, 32)
            // The banner asks the same of the shell's column.
            UiState.client_session_returning = row.busy
            var ret = findChild(banner, "banner_return_button")
            compare(banner.implicitHeight, ret.row_layout_info_v.preferred)
            compare(banner.Layout.minimumHeight, Math.max(row.busy ? 14 : 15, findChild(ret, "button_label").item.implicitHeight))
        }

        // Each button asks a layout for its whole row as its least width, in
        // either state, and for exactly 32 px down.
        function test_return_button_width_follows_its_row() {
            UiState.client_resiliation = 1
            var button = findChild(banner, "banner_return_button")
            var approval = findChild(banner, "banner_approval_button").item
            var label = findChild(button, "button_label").item
            tryCompare(button, "width", 15 + 8 + label.implicitWidth + 24, 2000)
            UiState.client_session_returning = true
            tryCompare(button, "width", 14 + 8 + label.implicitWidth + 24, 2000)
            UiState.validate_cancellation_busy = true
            for (var b of [button, approval]) {
                compare(b.Layout.minimumWidth, b.implicitWidth)
                compare(b.Layout.minimumHeight, 32)
                compare(b.Layout.maximumHeight, 32)
            }
        }

        function test_right_to_left_aligns_the_message() {
            UiState.right_to_left = true
            compare(findChild(banner, "banner_text").horizontalAlignment, Text.AlignRight)
            compare(findChild(banner, "banner_icon").x, 20)
        }
    }
}
