import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtTest
import Pivomark

// The settings page: each control shows its flag and hands the user's
// choice to its callback; the language note and the start-at-login row by
// state; the toggle rows' floor of 64 px and the margins of compact mode.
Item {
    id: root
    width: 1032
    height: 760

    Component {
        id: page_component
        SettingsPage { anchors.fill: parent }
    }

    Component {
        id: narrow_page_component
        SettingsPage { width: 320; height: 760 }
    }

    Component {
        id: row_component
        SettingRow { width: 700; control_width: 220 }
    }
    Component {
        id: control_row_component
        SettingRow {
            id: control_row
            property real control_height: 20
            width: 700
            Item { implicitHeight: control_row.control_height }
        }
    }
    TextMetrics { id: title_measure; font.pointSize: 14 * 72 / 96; font.weight: Font.Bold }
    TextMetrics { id: description_measure; font.pointSize: 12.5 * 72 / 96 }

    LayoutSettle { id: layouts }
    SignalSpy { id: spy; target: UiState }
    SignalSpy { id: switch_spy; signalName: "toggled" }

    TestCase {
        name: "PageSettings"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.notifications_on = true
            UiState.autostart_available = true
            UiState.autostart_enabled = false
            UiState.page_scroll_y = 0
        }
        function init() { reset(); spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() { var page = createTemporaryObject(page_component, root); layouts.settle(page); return page }
        function switch_of(page, row) { return findChild(findChild(page, row), "setting_switch") }

        function test_toggles_report_their_new_state_data() {
            return [
                { tag: "compact on", row: "settings_compact", signal: "set_compact_mode", before: false, after: true },
                { tag: "notifications off", row: "settings_notifications", signal: "set_notifications", before: true, after: false },
                { tag: "autostart on", row: "settings_autostart", signal: "set_autostart", before: false, after: true },
            ]
        }
        function test_toggles_report_their_new_state(row) {
            var page = make()
            var toggle = switch_of(page, row.row)
            compare(toggle.checked, row.before)
            spy.signalName = row.signal
            mouseClick(toggle)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], row.after)
        }

        // The language row keeps its title on one line and its drop-down as
        // high as the row, in a language whose note is long.
        function test_language_choice_spans_the_row_data() {
            return [ { tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "ja", lang: "ja" } ]
        }
        function test_language_choice_spans_the_row(row) {
            UiState.ui_lang = row.lang
            var page = make()
            var language = findChild(page, "settings_language")
            var box = findChild(page, "settings_language_choice")
            tryCompare(box, "height", language.height)
            verify(box.height >= 36)
            compare(findChild(language, "setting_title").lineCount, 1)
        }

        function test_switch_follows_a_flag_changed_elsewhere_after_a_flip() {
            var page = make()
            var toggle = switch_of(page, "settings_compact")
            mouseClick(toggle)
            compare(toggle.checked, true)
            UiState.compact = true   // as the handler would
            UiState.compact = false  // then switched off from the account menu
            compare(toggle.checked, false)
            UiState.compact = true
            compare(toggle.checked, true)
        }

        function test_autostart_unavailable_is_greyed_and_inert() {
            UiState.autostart_available = false
            var page = make()
            var row = findChild(page, "settings_autostart")
            compare(findChild(row, "setting_description").text, "Non disponible sur cet appareil.")
            compare(String(findChild(row, "setting_title").color), "#94a3b8")
            spy.signalName = "set_autostart"
            mouseClick(switch_of(page, "settings_autostart"))
            compare(spy.count, 0)
        }

        // Every way a user flips a switch, by pointer, key or screen reader,
        // flips it once and hands the new state to the setting once; an
        // unavailable switch ignores a screen reader as it ignores a click.
        function test_each_way_of_flipping_a_switch_reports_it_once_data() {
            return [
                { tag: "click", way: "click", row: "settings_compact", signal: "set_compact_mode", reports: 1 },
                { tag: "Space", way: "key", key: Qt.Key_Space, row: "settings_compact", signal: "set_compact_mode", reports: 1 },
                { tag: "Return", way: "key", key: Qt.Key_Return, row: "settings_compact", signal: "set_compact_mode", reports: 1 },
                { tag: "screen reader Toggle", way: "Toggle", row: "settings_compact", signal: "set_compact_mode", reports: 1 },
                { tag: "screen reader Press", way: "Press", row: "settings_compact", signal: "set_compact_mode", reports: 1 },
                { tag: "screen reader Toggle, notifications", way: "Toggle", row: "settings_notifications", signal: "set_notifications", reports: 1 },
                { tag: "screen reader Press, autostart", way: "Press", row: "settings_autostart", signal: "set_autostart", reports: 1 },
                { tag: "screen reader Toggle, unavailable", way: "Toggle", row: "settings_autostart", signal: "set_autostart", reports: 0, unavailable: true },
                { tag: "screen reader Press, unavailable", way: "Press", row: "settings_autostart", signal: "set_autostart", reports: 0, unavailable: true },
            ]
        }
        function test_each_way_of_flipping_a_switch_reports_it_once(row) {
            UiState.autostart_available = !row.unavailable
            var page = make()
            var toggle = switch_of(page, row.row)
            var before = toggle.checked
            switch_spy.target = toggle
            switch_spy.clear()
            spy.signalName = row.signal
            if (row.way === "click") {
                mouseClick(toggle)
            } else if (row.way === "key") {
                toggle.forceActiveFocus()
                keyClick(row.key)
            } else {
                screenReader.act(toggle, row.way)
            }
            compare(switch_spy.count, row.reports, "the switch's reports")
            compare(spy.count, row.reports, "the setting's reports")
            if (row.reports > 0) compare(spy.signalArguments[0][0], !before, "the setting gets the new state")
            compare(toggle.checked, row.reports > 0 ? !before : before, "the switch shows the setting's state")
        }

        function test_theme_tabs_data() {
            return [
                { tag: "dark", tab: 1, value: true },
                { tag: "light", tab: 0, value: false },
            ]
        }
        function test_theme_tabs(row) {
            var page = make()
            spy.signalName = "set_dark_theme"
            mouseClick(findChild(findChild(page, "settings_theme_tabs"), "segment_tab_" + row.tab))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], row.value)
        }

        function test_language_choice_and_note_data() {
            return [
                { tag: "french", lang: "fr", index: 0,
                  note: "Français. Dans les autres langues, le logiciel s'appelle Quillstone." },
                { tag: "german", lang: "de", index: 3 },
                { tag: "hebrew", lang: "he", index: 7 },
                { tag: "unknown", lang: "xx", index: 0 },
            ]
        }
        function test_language_choice_and_note(row) {
            UiState.ui_lang = row.lang
            var page = make()
            var choice = findChild(page, "settings_language_choice")
            compare(choice.currentIndex, row.index)
            var note = findChild(findChild(page, "settings_language"), "setting_description").text
            if (row.note) compare(note, row.note)
            else if (row.lang === "de") verify(note.indexOf("Außerhalb des Französischen heißt die Software " + UiState.brand_name) === 0)
        }

        // A screen reader is told the language the list shows, and told it
        // again when another language is chosen elsewhere.
        function test_language_choice_tells_the_shown_language() {
            UiState.ui_lang = "de"
            var choice = findChild(make(), "settings_language_choice")
            var told = screenReader.read(choice)
            compare([told.role, told.name, told.disabled], [Accessible.ComboBox, "Deutsch", false])
            UiState.ui_lang = "he"
            compare(screenReader.read(choice).name, "עברית")
        }

        function test_language_choice_sends_the_code() {
            var page = make()
            spy.signalName = "set_language"
            var choice = findChild(page, "settings_language_choice")
            choice.activated(5)
            compare(spy.signalArguments[0][0], "pt")
        }

        // The list of the eight languages opens with every entry in view
        // while the window has room for them, whichever is current, and
        // says so with no scroll bar; a window too short for them shows as
        // many as fit, the current one among them, and a scroll bar.
        function test_language_list_shows_its_entries_data() {
            return [
                { tag: "German", lang: "de", index: 3, window: 0 },
                { tag: "Hebrew", lang: "he", index: 7, window: 0 },
                { tag: "French", lang: "fr", index: 0, window: 0 },
                { tag: "German in a short window", lang: "de", index: 3, window: 200 },
            ]
        }
        function test_language_list_shows_its_entries(row) {
            UiState.ui_lang = row.lang
            var window = root.Window.window
            var saved = window.height
            if (row.window > 0) window.height = row.window
            tryCompare(root.Window, "height", row.window > 0 ? row.window : saved)
            var page = make()
            var choice = findChild(page, "settings_language_choice")
            choice.popup.open()
            var list = choice.popup.contentItem
            var bar = list.ScrollBar.vertical
            tryVerify(() => choice.popup.opened && list.contentHeight >= 8 * 32)
            waitForRendering(list)
            function in_view(i) {
                var item = list.itemAtIndex(i)
                return item !== null && item.y >= list.contentY - 0.5 && item.y + 32 <= list.contentY + list.height + 0.5
            }
            if (row.window === 0) {
                compare(list.height, 8 * 32)
                compare(list.contentY, 0)
                verify(in_view(0) && in_view(7), "Français and עברית in view")
                verify(!bar.visible || bar.policy === ScrollBar.AlwaysOff, "no scroll bar")
            } else {
                verify(list.height < 8 * 32, "a list shorter than its entries")
                verify(list.mapToItem(null, 0, list.height).y <= row.window, "the list inside the window")
                verify(bar.visible && bar.policy === ScrollBar.AlwaysOn, "a scroll bar")
                tryVerify(() => in_view(row.index), 2000, "the current entry in view")
            }
            choice.popup.close()
            window.height = saved
            tryCompare(root.Window, "height", saved)
        }

        // A row asks at least for the tile, the control, the two 12 px gaps
        // and the narrowest its texts allow: the widest word of a wrapping
        // text, the whole of a one-line title. Its natural width has both
        // texts on one line.
        function test_row_minimum_width_data() {
            return [
                { tag: "short words", title: "Thème", wraps: true, description: "Un oui", widest: "Thème" },
                { tag: "a long word in the description", title: "Thème", wraps: true,
                  description: "Le mot anticonstitutionnellement", widest: "anticonstitutionnellement", in_description: true },
                { tag: "one-line title", title: "Thème du logiciel", wraps: false, description: "Un oui", widest: "Thème du logiciel" },
                { tag: "wrapping title", title: "Thème du logiciel", wraps: true, description: "Un oui", widest: "logiciel" },
            ]
        }
        function test_row_minimum_width(row) {
            var setting = createTemporaryObject(row_component, root,
                                                { title: row.title, description: row.description, title_wraps: row.wraps })
            var measure = row.in_description ? description_measure : title_measure
            measure.text = row.widest
            var expected = 38 + 12 + Math.ceil(measure.advanceWidth) + 12 + 220
            fuzzyCompare(setting.Layout.minimumWidth, expected, 1)
            title_measure.text = row.title
            description_measure.text = row.description
            var natural = Math.max(title_measure.advanceWidth, description_measure.advanceWidth)
            fuzzyCompare(setting.implicitWidth, 38 + 12 + Math.ceil(natural) + 12 + 220, 1)
        }

        // A row is as tall as the tallest of its tile, its texts and its
        // control's own height (plus its padding, at least its floor), and
        // reports that height as its least and largest alike.
        function test_row_height_counts_its_control_data() {
            return [
                { tag: "short control", control: 20, padding: 0, floor: 38, expected: "texts" },
                { tag: "control taller than the texts", control: 60, padding: 0, floor: 38, expected: 60 },
                { tag: "padded row under its floor", control: 20, padding: 10, floor: 64, expected: 64 },
                { tag: "padded row with a tall control", control: 80, padding: 10, floor: 64, expected: 100 },
            ]
        }
        function test_row_height_counts_its_control(row) {
            var setting = createTemporaryObject(control_row_component, root,
                                                { title: "Thème", description: "Un oui", control_height: row.control,
                                                  padding: row.padding, min_height: row.floor })
            var texts = Math.max(38, findChild(setting, "setting_title").height + 3 + findChild(setting, "setting_description").height)
            var expected = row.expected === "texts" ? texts : row.expected
            tryVerify(function() { return Math.abs(setting.implicitHeight - expected) <= 0.5 }, 5000,
                      "row height " + setting.implicitHeight + " for " + expected)
            compare(setting.Layout.minimumHeight, setting.implicitHeight)
            compare(setting.Layout.maximumHeight, setting.implicitHeight)
        }

        // A window narrower than the cards: the page scrolls sideways rather
        // than squeeze any row of either card below its narrowest layout; the
        // language row's one-line title stays clear of its drop-down.
        function test_narrow_window_keeps_every_row_whole_data() {
            return [ { tag: "fr", lang: "fr" }, { tag: "de", lang: "de" }, { tag: "ja", lang: "ja" },
                     { tag: "he", lang: "he" } ]
        }
        function test_narrow_window_keeps_every_row_whole(row) {
            UiState.ui_lang = row.lang
            var page = createTemporaryObject(narrow_page_component, root)
            layouts.settle(page)
            verify(page.contentWidth > page.width)
            var rows = ["settings_theme", "settings_language", "settings_compact", "settings_notifications",
                        "settings_autostart"]
            for (var i = 0; i < rows.length; ++i) {
                var setting = findChild(page, rows[i])
                verify(setting.width >= setting.Layout.minimumWidth - 0.5,
                       rows[i] + " " + setting.width + " < " + setting.Layout.minimumWidth)
            }
            var language = findChild(page, "settings_language")
            var title = findChild(language, "setting_title")
            var box = findChild(page, "settings_language_choice")
            verify(title.mapToItem(language, 0, 0).x + title.implicitWidth <= box.mapToItem(language, 0, 0).x)
        }

        // The note counts in the page's least width down to its longest
        // word: a word wider than either card widens the page to it.
        function test_the_note_counts_in_the_least_width() {
            var page = make()
            var note = findChild(page, "settings_note")
            var before = page.content_min_width
            note.text = "Synchronisation".repeat(12)
            tryVerify(function() { return page.content_min_width > before })
            verify(page.content_min_width >= Math.ceil(note.contentWidth) + 2 * page.side - 1)
        }

        function test_rows_and_margins_data() {
            return [
                { tag: "normal", compact: false, x: 32 },
                { tag: "compact", compact: true, x: 16 },
            ]
        }
        function test_rows_and_margins(row) {
            UiState.compact = row.compact
            var page = make()
            compare(findChild(page, "settings_appearance").mapToItem(page.contentItem, 0, 0).x, row.x)
            verify(findChild(page, "settings_notifications").height >= 64)
            verify(findChild(page, "settings_compact").height >= 64)
        }
    }
}
