import QtQuick
import QtTest
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Pivomark

// The page area: one page for the exact current page id; the same id again
// keeps the page and its scroll; the scrolling pages share page_scroll_y
// both ways, the support and admin pages keep their own offset.
Item {
    id: root
    width: 1000
    height: 500

    PageArea {
        id: area
        anchors.fill: parent
    }

    Component { id: spy_component; SignalSpy {} }

    TestCase {
        name: "PageArea"
        when: windowShown

        // Writes the current page and waits for the page area's next update,
        // where its slots follow it.
        function show_page(page) {
            UiState.current_page = page
            tryCompare(area, "shown_page", page)
        }

        function page_of(id) { return findChild(area, "page_slot_" + id).item }
        function reset() {
            show_page("dashboard")
            UiState.is_admin = false
            UiState.page_scroll_y = 0
            UiState.compact = false
        }
        function init() { reset() }
        function cleanupTestCase() { reset() }

        function test_same_id_keeps_the_page_and_its_scroll() {
            show_page("sites")
            var page = page_of("sites")
            page.content_height = 3000
            page.contentY = 250
            compare(UiState.page_scroll_y, -250)
            show_page("sites")
            verify(page_of("sites") === page, "the same instance")
            compare(page.contentY, 250)
        }

        function test_shared_offset_data() {
            return [
                { tag: "sites", page: "sites", shares: true },
                { tag: "history", page: "history", shares: true },
                { tag: "add", page: "add", shares: true },
                { tag: "update", page: "update", shares: true },
                { tag: "progress", page: "progress", shares: true },
                { tag: "invoices", page: "invoices", shares: true },
                { tag: "emails", page: "emails", shares: true },
                { tag: "prefs", page: "prefs", shares: true },
                { tag: "account", page: "account", shares: true },
                { tag: "ping", page: "ping", shares: true },
                { tag: "sitemap", page: "sitemap", shares: true },
                { tag: "analytics", page: "analytics", shares: true },
                { tag: "majauto", page: "majauto", shares: true },
                { tag: "dashboard", page: "dashboard", shares: true },
                { tag: "support", page: "support", shares: false, view: "support_conversation_view" },
                { tag: "admin", page: "admin", shares: false },
            ]
        }
        function test_shared_offset(row) {
            UiState.is_admin = true
            UiState.page_scroll_y = -120
            show_page(row.page)
            var page = row.view ? findChild(page_of(row.page), row.view) : page_of(row.page)
            page.content_height = 3000
            // The pages with an offset of their own open at their top.
            compare(page.contentY, row.shares ? 120 : 0, "a new page opens at the shared offset")
            page.contentY = 300
            compare(UiState.page_scroll_y, row.shares ? -300 : -120, "scrolling writes the shared offset")
            UiState.page_scroll_y = -40
            compare(page.contentY, row.shares ? 40 : 300, "writing the shared offset moves the content")
        }

        function test_new_page_opens_at_the_offset_held_then() {
            show_page("sites")
            page_of("sites").content_height = 3000
            page_of("sites").contentY = 500
            show_page("invoices")
            compare(UiState.page_scroll_y, -500, "the slots never reset it")
            UiState.page_scroll_y = -60
            show_page("sites")
            page_of("sites").content_height = 3000
            compare(page_of("sites").contentY, 60)
        }

        function test_offset_beyond_the_content_shows_its_end() {
            show_page("sites")
            var page = page_of("sites")
            page.content_height = 1000
            UiState.page_scroll_y = -900
            compare(page.contentY, 1000 + Theme.launcher_lane - area.height)
            compare(UiState.page_scroll_y, -900, "the shared offset is left as written")
            page.content_height = 3000
            compare(page.contentY, 900, "taken again once the content is long enough")
        }

        // The expert page's copy reaches the program's "copied" toast once
        // per copy, and again from a page created afresh.
        function test_expert_copy_shows_one_toast() {
            var toasts = createTemporaryObject(spy_component, root, { target: UiState, signalName: "show_copied_toast" })
            for (var visit = 1; visit <= 2; ++visit) {
                show_page("expert")
                page_of("expert").number_copied()
                compare(toasts.count, visit, "visit " + visit)
                show_page("ping")
            }
        }

        function test_page_fills_the_area() {
            show_page("ping")
            var page = page_of("ping")
            compare(Qt.rect(page.x, page.y, page.width, page.height), Qt.rect(0, 0, area.width, area.height))
            root.width = 800
            compare(page.width, 800)
            root.width = 1000
        }

        // Every item under `item`, itself included.
        function items(item) {
            var out = [item]
            for (var i = 0; i < item.children.length; ++i) out = out.concat(items(item.children[i]))
            return out
        }

        // A page's own controls: the face is not announced, a screen reader
        // meets the icon as a picture and the words as texts.
        function test_page_controls_are_their_picture_and_texts_data() {
            return [
                { tag: "sites refresh", page: "sites", control: "sites_reload", texts: [] },
                { tag: "admin live tab", page: "admin", control: "live_tab_web", texts: ["Connecté(s) au site"] },
            ]
        }
        function test_page_controls_are_their_picture_and_texts(row) {
            UiState.is_admin = true
            show_page(row.page)
            var control = findChild(page_of(row.page), row.control)
            compare(screenReader.role(control), -1, "the control itself is not announced")
            var shown = items(control).filter(function(i) { return i.visible && i !== control })
            var roles = shown.map(function(i) { return screenReader.role(i) })
            verify(roles.indexOf(Accessible.Graphic) >= 0, "its icon is a picture")
            compare(roles.filter(function(r) { return r === Accessible.Button || r === Accessible.PageTab }).length, 0)
            var names = shown.filter(function(i) { return screenReader.role(i) === Accessible.StaticText })
                             .map(function(i) { return i.text })
            for (var k = 0; k < row.texts.length; ++k)
                verify(names.indexOf(row.texts[k]) >= 0, row.texts[k])
        }

        // On the settings page a screen reader can open the language list
        // and switch each of the three settings.
        function test_settings_controls_take_a_screen_readers_action() {
            show_page("prefs")
            var page = page_of("prefs")
            var box = findChild(page, "settings_language_choice")
            verify(!box.popup.visible)
            verify(screenReader.act(box, "Press"), "the list opens by the press action")
            tryVerify(function() { return box.popup.visible })
            box.popup.close()
            var switches = items(page).filter(function(i) { return i.objectName === "setting_switch" })
            compare(switches.length, 3)
            for (var k = 0; k < switches.length; ++k) {
                var acts = screenReader.actions(switches[k])
                verify(acts.indexOf("Toggle") >= 0 && acts.indexOf("Press") >= 0, "switch " + k + ": " + acts)
            }
        }

        // The elements of a role a screen reader meets in a page's own tree,
        // leaving out the parts that come and go (loaded blocks and their
        // contents) and the repeated ones (list rows, a repeater's items).
        function own_elements(item, role) {
            var n = item.visible && screenReader.role(item) === role && !item.Accessible.ignored ? 1 : 0
            if (item.sourceComponent !== undefined && item.status !== undefined) return n
            if (item.delegate !== undefined && item.model !== undefined) return n
            var repeated = []
            for (var r = 0; r < item.children.length; ++r) {
                var c = item.children[r]
                if (c.itemAt !== undefined && c.delegate !== undefined)
                    for (var k = 0; k < c.count; ++k) repeated.push(c.itemAt(k))
            }
            for (var i = 0; i < item.children.length; ++i)
                if (repeated.indexOf(item.children[i]) < 0) n += own_elements(item.children[i], role)
            return n
        }
        function own_pictures(item) { return own_elements(item, Accessible.Graphic) }
        function test_pictures_met_at_the_page_level_data() {
            return [
                { tag: "sites", page: "sites", pictures: 1 },
                { tag: "new site", page: "add", pictures: 0 },
                { tag: "update", page: "update", pictures: 0 },
                { tag: "progress", page: "progress", pictures: 0 },
                { tag: "account", page: "account", pictures: 0 },
                { tag: "analytics", page: "analytics", pictures: 0 },
                { tag: "majauto", page: "majauto", pictures: 1 },
                { tag: "seostats", page: "seostats", pictures: 0 },
                { tag: "faq", page: "faq", pictures: 2 },
                { tag: "invoices", page: "invoices", pictures: 0 },
                { tag: "history", page: "history", pictures: 0 },
                { tag: "admin", page: "admin", pictures: 4 },
                // The rocket of the badge; the back button's chevron is a
                // decoration beside its label.
                { tag: "changelog", page: "changelog", pictures: 1 },
                // The step and offer icons and the clock; the buttons' icons
                // are parts of their buttons.
                { tag: "expert", page: "expert", pictures: 8 },
            ]
        }
        function test_pictures_met_at_the_page_level(row) {
            UiState.is_admin = true
            show_page(row.page)
            compare(own_pictures(page_of(row.page)), row.pictures)
        }

        // The texts and text fields a screen reader meets at the page level.
        function test_texts_met_at_the_page_level_data() {
            return [
                { tag: "sites", page: "sites", texts: 3, inputs: 1 },
                { tag: "new site", page: "add", texts: 0, inputs: 0 },
                { tag: "update", page: "update", texts: 0, inputs: 0 },
                { tag: "progress", page: "progress", texts: 0, inputs: 0 },
                { tag: "account", page: "account", texts: 0, inputs: 0 },
                { tag: "analytics", page: "analytics", texts: 0, inputs: 0 },
                { tag: "seostats", page: "seostats", texts: 0, inputs: 0 },
                { tag: "invoices", page: "invoices", texts: 5, inputs: 0 },
                { tag: "history", page: "history", texts: 3, inputs: 1 },
                { tag: "ping", page: "ping", texts: 4, inputs: 1 },
                { tag: "majauto", page: "majauto", texts: 5, inputs: 0 },
                { tag: "admin", page: "admin", texts: 12, inputs: 1 },
                { tag: "faq", page: "faq", texts: 6, inputs: 1 },
                // The back button's label comes with its text.
                { tag: "changelog", page: "changelog", texts: 3, inputs: 0 },
                // The hero's, headings', hours' and call's texts, the steps'
                // and benefits' two each; the hidden field holding the number.
                { tag: "expert", page: "expert", texts: 21, inputs: 1 },
            ]
        }
        function test_texts_met_at_the_page_level(row) {
            UiState.is_admin = true
            show_page(row.page)
            var page = page_of(row.page)
            compare(own_elements(page, Accessible.StaticText), row.texts, "texts")
            compare(own_elements(page, Accessible.EditableText), row.inputs, "text fields")
        }

        // A text a page keeps hidden, only to measure its wording, is never
        // met by a screen reader: the setting rows' and the step cards'
        // measures, and those of every other page.
        function hidden_texts_announced(item) {
            var out = []
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (!c.visible) {
                    if (screenReader.role(c) === Accessible.StaticText && screenReader.met(c)) out.push(c.text)
                } else {
                    out = out.concat(hidden_texts_announced(c))
                }
            }
            return out
        }
        function test_hidden_measures_are_not_announced_data() {
            return area.page_table.map(entry => ({ tag: entry.id, page: entry.id }))
        }
        function test_hidden_measures_are_not_announced(row) {
            UiState.is_admin = true
            show_page(row.page)
            compare(hidden_texts_announced(page_of(row.page)), [])
        }

        function test_scroll_bars_only_when_needed_data() {
            return [
                { tag: "short content", content: 100, bar: false },
                { tag: "long content", content: 2000, bar: true },
            ]
        }
        function test_scroll_bars_only_when_needed(row) {
            show_page("faq")
            var page = page_of("faq")
            page.content_height = row.content
            var bar = page.ScrollBar.vertical
            compare(bar.policy !== ScrollBar.AlwaysOff, row.bar)
        }

        // What a slot tells the window about its page's size, either way.
        function reported(slot) {
            return [slot.Layout.minimumWidth, slot.Layout.preferredWidth, slot.Layout.maximumWidth, slot.Layout.fillWidth,
                    slot.Layout.minimumHeight, slot.Layout.preferredHeight, slot.Layout.maximumHeight, slot.Layout.fillHeight]
        }
        readonly property real largest: 3.4028234663852886e38

        // Every page asks for at least 50 px either way, prefers nothing and
        // takes the whole area; the administrator's slot prefers its 50 px.
        // The support page asks for its composer under its conversation's
        // 50 px, and across for the composer's width: its slot hands that on.
        function test_slots_report_their_pages_size_data() {
            // The dashboard's slot follows its content, on its own.
            return area.page_table.filter(entry => entry.id !== "dashboard").map(function(entry) {
                return { tag: entry.id, page: entry.id, preferred: entry.id === "admin" ? 50 : 0 }
            })
        }
        function test_slots_report_their_pages_size(row) {
            UiState.is_admin = true
            show_page(row.page)
            var p = row.preferred
            var slot = findChild(area, "page_slot_" + row.page)
            if (row.page === "support") {
                var own = page_of(row.page).Layout
                verify(own.minimumWidth > 50 && own.minimumHeight > 50, "the composer counts")
                compare(reported(slot), [own.minimumWidth, own.preferredWidth, largest, true,
                                         own.minimumHeight, own.preferredHeight, largest, true])
                return
            }
            compare(reported(slot), [50, p, largest, true, 50, p, largest, true])
        }

        // A slot hands on its page's sizes with the least and preferred ones
        // at least 0 and the largest finite; the administrator's slot asks
        // for at least 50 px and the whole room whatever its page asks for.
        Component {
            id: slot_component
            PageSlot {
                id: fixture
                property real least: 0
                property real preferred: -1
                property real largest: Infinity
                property bool fills: false
                sourceComponent: Item {
                    implicitWidth: 120
                    implicitHeight: 80
                    Layout.minimumWidth: fixture.least
                    Layout.minimumHeight: fixture.least
                    Layout.preferredWidth: fixture.preferred
                    Layout.preferredHeight: fixture.preferred
                    Layout.maximumWidth: fixture.largest
                    Layout.maximumHeight: fixture.largest
                    Layout.fillWidth: fixture.fills
                    Layout.fillHeight: fixture.fills
                }
            }
        }
        function test_slot_keeps_its_page_sizes_within_bounds_data() {
            return [
                { tag: "negative least", least: -20, preferred: 30, largest: 500, fills: true,
                  width: [0, 30, 500, true], height: [0, 30, 500, true] },
                { tag: "unbounded, natural size preferred", least: 10, preferred: -1, largest: Infinity, fills: false,
                  width: [10, 120, largest, false], height: [10, 80, largest, false] },
                { tag: "admin, page asks for nothing", floor: true, least: 0, preferred: 0, largest: Infinity, fills: false,
                  width: [50, 50, largest, true], height: [50, 50, largest, true] },
                { tag: "admin, page larger", floor: true, least: 200, preferred: 300, largest: 400, fills: false,
                  width: [50, 300, 400, true], height: [50, 300, 400, true] },
                { tag: "admin, preferred past the largest", floor: true, least: 0, preferred: 300, largest: 100, fills: true,
                  width: [50, 100, 100, true], height: [50, 100, 100, true] },
                { tag: "admin, page smaller than 50", floor: true, least: 10, preferred: 20, largest: 30, fills: true,
                  width: [50, 50, 50, true], height: [50, 50, 50, true] },
            ]
        }
        function test_slot_keeps_its_page_sizes_within_bounds(row) {
            var slot = createTemporaryObject(slot_component, root, {
                holds_its_floor: row.floor === true, least: row.least, preferred: row.preferred,
                largest: row.largest, fills: row.fills })
            tryVerify(function() { return slot.item !== null })
            compare(reported(slot), row.width.concat(row.height))
        }
    }
}
