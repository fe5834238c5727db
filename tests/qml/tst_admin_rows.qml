import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The admin screen's rows: a live row of a user or a job (progress parts,
// the connect button waiting while any account is being entered, long texts
// cut inside the row) and a client result row (its two lines, the card
// button turning only for its own client, the connect buttons).
Item {
    id: root
    width: 900
    height: 400

    Component { id: live_row; AdminLiveRow { width: 760 } }
    Component { id: client_row; AdminClientRow { width: 860 } }

    SignalSpy { id: connect_spy; target: UiState; signalName: "admin_connect_client" }
    SignalSpy { id: card_spy; target: UiState; signalName: "admin_open_card" }

    TestCase {
        name: "AdminRows"
        when: windowShown

        function user_entry(changes) {
            var e = { email: "anna@b.fr", initials: "AB", licence: "Active", line2: "anna@b.fr",
                      line3: "Session 12 min · total 3 h", name: "Anna Berg", pack: "Pro",
                      status: "Site web", status_kind: "success", progress: 0, has_progress: false }
            for (var k in changes) e[k] = changes[k]
            return e
        }
        function client(changes) {
            var c = { email: "zoe@b.fr", initials: "ZR", licence: "Active", name: "Zoé Roux", pack: "3",
                      pack_label: "Pro", societe: "Roux SARL" }
            for (var k in changes) c[k] = changes[k]
            return c
        }
        function init() {
            // The rows of the signed-in screens, which the dark theme reaches.
            UiState.app_state = "app"
            UiState.right_to_left = false
            UiState.dark = false
            UiState.admin_connecting_email = ""
            UiState.admin_card_loading = false
            connect_spy.clear()
            card_spy.clear()
        }
        function cleanupTestCase() { init(); UiState.app_state = "login" }

        function test_live_row_parts_data() {
            return [
                { tag: "user", entry: { }, progress: false, percent: "" },
                { tag: "job at 0", entry: { has_progress: true, progress: 0, status_kind: "neutral" },
                  progress: true, percent: "0 %", fill: 0 },
                { tag: "job at 42", entry: { has_progress: true, progress: 42 }, progress: true, percent: "42 %",
                  fill: 50.4 },
                { tag: "job at 100", entry: { has_progress: true, progress: 100 }, progress: true, percent: "100 %",
                  fill: 120 },
            ]
        }
        function test_live_row_parts(data) {
            var row = createTemporaryObject(live_row, root, { entry: user_entry(data.entry) })
            verify(row.height >= 62)
            var bar = findChild(row, "live_row_progress")
            compare(bar.active, data.progress)
            compare(findChild(row, "live_row_percent").active, data.progress)
            var line3 = findChild(row, "live_row_line3")
            if (data.progress) {
                compare(findChild(row, "live_row_percent").item.text, data.percent)
                compare(bar.item.width, 120)
                compare(bar.item.height, 6)
                tryCompare(bar.item, "fill_width", data.fill)
                verify(line3.mapToItem(row, 0, 0).x > bar.mapToItem(row, 0, 0).x + 120)
            } else {
                compare(line3.mapToItem(row, 0, 0).x, findChild(row, "live_row_line2").mapToItem(row, 0, 0).x,
                        "a user's third line starts the line")
            }
        }

        function test_live_row_lines_centred_between_the_paddings() {
            var row = createTemporaryObject(live_row, root, { entry: user_entry({}), height: 140 })
            var lines = findChild(row, "live_row_text")
            var top = lines.mapToItem(row, 0, 0).y
            fuzzyCompare(top - 8, row.height - 8 - (top + lines.height), 1, "the three lines sit in the middle")
            compare(findChild(row, "live_row_avatar").mapToItem(row, 0, 0).y, 8)
            compare(findChild(row, "live_row_connect").mapToItem(row, 0, 0).y, 8)
        }

        function test_live_row_connect_data() {
            return [
                { tag: "free", connecting: "", opacity: 1, clicks: 1 },
                { tag: "this account being entered", connecting: "anna@b.fr", opacity: 0.4, clicks: 0 },
                { tag: "another account being entered", connecting: "paul@b.fr", opacity: 0.4, clicks: 0 },
            ]
        }
        function test_live_row_connect(data) {
            UiState.admin_connecting_email = data.connecting
            var row = createTemporaryObject(live_row, root, { entry: user_entry({}) })
            var button = findChild(row, "live_row_connect")
            compare(button.opacity, data.opacity)
            // Screen readers meet only its picture: the button has no role
            // and no label of its own.
            compare(button.Accessible.role, Accessible.NoRole)
            compare(button.Accessible.name, "")
            var roles = []
            var walk = function(item) {
                if (item.Accessible.role !== Accessible.NoRole) roles.push(item.Accessible.role)
                for (var i = 0; i < item.children.length; ++i) walk(item.children[i])
            }
            for (var i = 0; i < button.children.length; ++i) walk(button.children[i])
            compare(roles, [Accessible.Graphic])
            mouseClick(button)
            compare(connect_spy.count, data.clicks)
            if (data.clicks) compare(connect_spy.signalArguments[0][0], "anna@b.fr")
        }

        // The connect button's face eases into its hover colour when the
        // pointer comes over it and out of it when the pointer leaves; while
        // an account is being entered it shows none.
        function test_live_row_connect_hover_data() {
            return [
                { tag: "light", dark: false, connecting: "", lit: true },
                { tag: "dark", dark: true, connecting: "", lit: true },
                { tag: "an account being entered", dark: false, connecting: "paul@b.fr", lit: false },
            ]
        }
        function test_live_row_connect_hover(data) {
            UiState.dark = data.dark
            compare(Theme.dark, data.dark, "the row is drawn in the theme asked for")
            UiState.admin_connecting_email = data.connecting
            var row = createTemporaryObject(live_row, root, { entry: user_entry({}) })
            var button = findChild(row, "live_row_connect")
            var face = findChild(row, "live_row_connect_face")
            mouseMove(button, button.width / 2, button.height / 2)
            if (!data.lit) {
                compare(face.color.a, 0)
                mouseMove(row, 4, 4)
                compare(face.color.a, 0)
                return
            }
            verify(!Qt.colorEqual(face.color, Theme.surface_muted), "not at once under the pointer: " + face.color)
            tryVerify(function() { return Qt.colorEqual(face.color, Theme.surface_muted) }, 1000,
                      "reaches the hover colour: " + face.color)
            mouseMove(row, 4, 4)
            verify(face.color.a > 0, "not at once off it")
            tryVerify(function() { return face.color.a === 0 }, 1000, "drops the hover colour")
        }

        // A row's card lights up the moment the pointer comes over it and
        // goes back the moment it leaves, in either theme.
        function test_card_lights_up_at_once_data() {
            return [
                { tag: "live row", make: live_row, props: { entry: user_entry({}) }, card: "live_row_card", dark: false },
                { tag: "live row, dark", make: live_row, props: { entry: user_entry({}) }, card: "live_row_card", dark: true },
                { tag: "client row", make: client_row, props: { client: client({}) }, card: "client_row_card", dark: false },
                { tag: "client row, dark", make: client_row, props: { client: client({}) }, card: "client_row_card", dark: true },
            ]
        }
        function test_card_lights_up_at_once(data) {
            UiState.dark = data.dark
            var row = createTemporaryObject(data.make, root, data.props)
            var card = findChild(row, data.card)
            mouseMove(row, row.width - 4, row.height - 4)
            mouseMove(row, row.width / 3, row.height / 2)
            verify(Qt.colorEqual(card.color, Theme.surface_subtle), "at once under the pointer: " + card.color)
            mouseMove(root, root.width - 2, root.height - 2)
            verify(Qt.colorEqual(card.color, Theme.surface_raised), "at once off it: " + card.color)
        }

        // The connect button is met as its picture only: the button, its
        // face and its touch area carry no role of their own.
        function test_live_row_connect_is_a_picture_to_assistive_tools() {
            var row = createTemporaryObject(live_row, root, { entry: user_entry({}) })
            var names = ["live_row_connect", "live_row_connect_face", "live_row_connect_area"]
            for (var i = 0; i < names.length; ++i) {
                compare(findChild(row, names[i]).Accessible.role, Accessible.NoRole, names[i])
                compare(findChild(row, names[i]).Accessible.name, "", names[i])
            }
            var icon = findChild(row, "live_row_connect_icon")
            var pictures = []
            var walk = function(item) {
                if (item.Accessible.role === Accessible.Graphic && !item.Accessible.ignored) pictures.push(item)
                for (var c = 0; c < item.children.length; ++c) walk(item.children[c])
            }
            walk(icon)
            compare(pictures.length, 1, "the icon is one picture")
        }

        function test_long_texts_stay_inside_the_row() {
            var words = "Une très longue ligne de texte qui ne tient jamais dans la largeur de la ligne affichée "
            var row = createTemporaryObject(live_row, root, {
                entry: user_entry({ name: words + words, line2: words + words, line3: words + words }) })
            var button = findChild(row, "live_row_connect")
            var status = findChild(row, "live_row_status")
            var right = button.mapToItem(row, 0, 0).x + button.width
            verify(right <= row.width, "connect button inside: " + right)
            verify(status.mapToItem(row, 0, 0).x + status.width <= button.mapToItem(row, 0, 0).x)
            var name = findChild(row, "live_row_name")
            verify(name.truncated)
            verify(findChild(row, "live_row_line2").truncated)
        }

        // A narrow row squeezes its badges towards the smaller of their
        // natural width and 60 px, never below, and keeps its buttons inside.
        function test_badges_give_way_down_to_sixty_pixels_data() {
            var words = "Abonnement Premium annuel illimité"
            return [
                { tag: "live row", component: live_row, width: 380, badges: ["live_row_pack", "live_row_licence", "live_row_status"],
                  last: "live_row_connect", props: { entry: user_entry({ pack: words, licence: words, status: words }) } },
                { tag: "client row", component: client_row, width: 620, badges: ["client_row_pack", "client_row_licence"],
                  last: "client_row_connect", props: { client: client({ pack_label: words, licence: words }) } },
            ]
        }
        function test_badges_give_way_down_to_sixty_pixels(data) {
            var row = createTemporaryObject(data.component, root, data.props)
            row.width = data.width
            var squeezed = 0
            for (var i = 0; i < data.badges.length; ++i) {
                var badge = findChild(row, data.badges[i])
                tryVerify(function() { return badge.width > 0 })
                verify(badge.width >= Math.min(badge.implicitWidth, 60) - 0.5, data.badges[i] + " " + badge.width)
                verify(badge.width <= badge.implicitWidth + 0.5, data.badges[i] + " " + badge.width)
                if (badge.width < badge.implicitWidth - 0.5) ++squeezed
            }
            verify(squeezed > 0, "the badges gave way")
            var last = findChild(row, data.last)
            verify(last.mapToItem(row, 0, 0).x + last.width <= row.width, "the button stays inside")
        }

        // However narrow the row, the avatar, the connect button and a job's
        // bar keep their sizes, the client row's buttons keep their whole
        // labels, and each row reports the least width that holds them.
        function test_narrow_rows_keep_their_fixed_parts_data() {
            return [
                { tag: "live row", component: live_row, props: { entry: user_entry({ has_progress: true, progress: 40 }) },
                  fixed: [["live_row_avatar", 34], ["live_row_connect", 34], ["live_row_progress", 120]], whole: [] },
                { tag: "client row", component: client_row, props: { client: client({}) },
                  fixed: [["client_row_avatar", 38]], whole: ["client_row_card_button", "client_row_connect"] },
            ]
        }
        function test_narrow_rows_keep_their_fixed_parts(data) {
            var row = createTemporaryObject(data.component, root, data.props)
            verify(row.Layout.minimumWidth > 100, "a least width is reported")
            verify(row.implicitWidth > row.Layout.minimumWidth, "the texts ask for more than the least width")
            row.width = 60
            for (var i = 0; i < data.fixed.length; ++i) {
                var part = findChild(row, data.fixed[i][0])
                tryCompare(part, "width", data.fixed[i][1], 5000, data.fixed[i][0])
            }
            for (var j = 0; j < data.whole.length; ++j) {
                var button = findChild(row, data.whole[j])
                tryVerify(function() { return button.width >= button.implicitWidth }, 5000, data.whole[j])
            }
            if (data.tag === "live row") compare(findChild(row, "live_row_progress").height, 6)
        }

        // Each row tells its list the one height it takes: a client row 64 px,
        // a live row its content's height, never under 62 px.
        function test_rows_report_one_height_data() {
            return [
                { tag: "client row", component: client_row, props: { client: client({}) }, height: 64 },
                { tag: "live user", component: live_row, props: { entry: user_entry({}) }, height: 62 },
                { tag: "live job", component: live_row, props: { entry: user_entry({ has_progress: true, progress: 30 }) }, height: 62 },
            ]
        }
        function test_rows_report_one_height(data) {
            var row = createTemporaryObject(data.component, root, data.props)
            verify(row.implicitHeight >= data.height, "height " + row.implicitHeight)
            if (data.component === client_row) compare(row.implicitHeight, 64)
            compare(row.Layout.minimumHeight, row.implicitHeight)
            compare(row.Layout.maximumHeight, row.implicitHeight)
        }

        // The texts of a live row's first and third lines stand at the top
        // of their line and take its height; the title asks for its whole
        // width rounded up, so that a title that fits is never cut.
        function test_live_row_line_boxes() {
            var row = createTemporaryObject(live_row, root, { entry: user_entry({ has_progress: true, progress: 30 }) })
            var name = findChild(row, "live_row_name")
            var pack = findChild(row, "live_row_pack")
            tryVerify(function() { return name.height > 0 })
            compare(name.y, 0)
            compare(name.height, name.parent.height)
            compare(pack.y, 0)
            compare(pack.height, 20)
            compare(name.Layout.preferredWidth, Math.ceil(name.implicitWidth))
            verify(!name.truncated, "a short title is whole")
            var percent = findChild(row, "live_row_percent")
            var line3 = findChild(row, "live_row_line3")
            for (var part of [percent, line3]) {
                compare(part.y, 0)
                compare(part.height, line3.parent.height)
            }
            compare(percent.item.height, line3.parent.height)
            var bar = findChild(row, "live_row_progress")
            // Centred by the line's layout, which places cells on whole pixels.
            fuzzyCompare(bar.y, (line3.parent.height - 6) / 2, 0.5)
        }

        // The client row's buttons centre their content to the half pixel:
        // the 15 px icon 8.5 px down, the 14 px spinner 9 px.
        function test_client_row_button_content_data() {
            return [
                { tag: "card icon", button: "client_row_card_button", loading: false, part: "button_icon", y: 8.5 },
                { tag: "card spinner", button: "client_row_card_button", loading: true, part: "button_busy", y: 9 },
                { tag: "connect icon", button: "client_row_connect", connecting: "", part: "button_icon", y: 8.5 },
                { tag: "connect spinner", button: "client_row_connect", connecting: "zoe@b.fr", part: "button_busy", y: 9 },
            ]
        }
        function test_client_row_button_content(data) {
            if (data.loading) {
                var card = UiState.client_card
                card.email = "zoe@b.fr"
                UiState.client_card = card
                UiState.admin_card_loading = true
            }
            if (data.connecting) UiState.admin_connecting_email = data.connecting
            var row = createTemporaryObject(client_row, root, { client: client({}) })
            var button = findChild(row, data.button)
            var part = findChild(button, data.part)
            verify(part.active)
            compare(part.mapToItem(button, 0, 0).y, data.y)
        }

        function test_live_row_alignment_data() {
            return [{ tag: "ltr", rtl: false, align: Text.AlignLeft }, { tag: "rtl", rtl: true, align: Text.AlignRight }]
        }
        function test_live_row_alignment(data) {
            UiState.right_to_left = data.rtl
            var row = createTemporaryObject(live_row, root, { entry: user_entry({}) })
            for (var n of ["live_row_name", "live_row_line2", "live_row_line3"])
                compare(findChild(row, n).horizontalAlignment, data.align, n)
            verify(findChild(row, "live_row_avatar").mapToItem(row, 0, 0).x < 20, "the avatar stays first")
        }

        function test_client_row_lines_data() {
            return [
                { tag: "name and company", changes: {}, title: "Zoé Roux", second: "zoe@b.fr  ·  Roux SARL" },
                { tag: "no name", changes: { name: "" }, title: "zoe@b.fr", second: "zoe@b.fr  ·  Roux SARL" },
                { tag: "no company", changes: { societe: "" }, title: "Zoé Roux", second: "zoe@b.fr" },
            ]
        }
        function test_client_row_lines(data) {
            var row = createTemporaryObject(client_row, root, { client: client(data.changes) })
            compare(row.height, 64)
            compare(findChild(row, "client_row_name").text, data.title)
            compare(findChild(row, "client_row_email").text, data.second)
            compare(findChild(row, "client_row_pack").text, "Pro")
            compare(findChild(row, "client_row_licence").text, "Active")
        }

        // While another account is being entered a row's connect button
        // fades as one picture: half of it over the card, its glow under the
        // face no longer showing through, in either theme.
        function test_waiting_connect_button_fades_as_one_picture_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_waiting_connect_button_fades_as_one_picture(data) {
            UiState.dark = data.dark
            mouseMove(root, root.width - 2, root.height - 2)
            var row = createTemporaryObject(client_row, root, { client: client({}) })
            var button = findChild(row, "client_row_connect")
            waitForRendering(row)
            // On the face, and under it where the glow shows.
            var at = [[6, 16], [button.width - 6, 16], [button.width / 2, 4], [button.width / 2, 28],
                      [button.width / 2, 36]]
            var lit = grabImage(root)
            UiState.admin_connecting_email = "paul@b.fr"
            waitForRendering(row)
            var faded = grabImage(root)
            var card = findChild(row, "client_row_card").color
            for (var i = 0; i < at.length; ++i) {
                var p = button.mapToItem(root, at[i][0], at[i][1])
                var was = lit.pixel(p.x, p.y)
                var seen = faded.pixel(p.x, p.y)
                var want = [0.5 * was.r + 0.5 * card.r, 0.5 * was.g + 0.5 * card.g, 0.5 * was.b + 0.5 * card.b]
                var got = [seen.r, seen.g, seen.b]
                for (var c = 0; c < 3; ++c)
                    verify(Math.abs(got[c] - want[c]) < 0.015, "at " + at[i] + ": " + seen + " for " + want)
            }
        }

        function test_client_row_buttons_data() {
            return [
                { tag: "idle", loading: false, card_email: "", connecting: "",
                  card_busy: false, connect_busy: false, connect_enabled: true, cards: 1, connects: 1 },
                { tag: "its card loading", loading: true, card_email: "zoe@b.fr", connecting: "",
                  card_busy: true, connect_busy: false, connect_enabled: true, cards: 0, connects: 1 },
                { tag: "another card loading", loading: true, card_email: "paul@b.fr", connecting: "",
                  card_busy: false, connect_busy: false, connect_enabled: true, cards: 1, connects: 1 },
                { tag: "entering its account", loading: false, card_email: "", connecting: "zoe@b.fr",
                  card_busy: false, connect_busy: true, connect_enabled: false, cards: 1, connects: 0 },
                { tag: "entering another account", loading: false, card_email: "", connecting: "paul@b.fr",
                  card_busy: false, connect_busy: false, connect_enabled: false, cards: 1, connects: 0 },
            ]
        }
        function test_client_row_buttons(data) {
            var card = UiState.client_card
            card.email = data.card_email
            UiState.client_card = card
            UiState.admin_card_loading = data.loading
            UiState.admin_connecting_email = data.connecting
            var row = createTemporaryObject(client_row, root, { client: client({}) })
            var card_button = findChild(row, "client_row_card_button")
            var connect = findChild(row, "client_row_connect")
            compare(card_button.busy, data.card_busy)
            compare(findChild(card_button, "button_busy").active, data.card_busy)
            compare(connect.busy, data.connect_busy)
            compare(connect.enabled, data.connect_enabled)
            compare(connect.opacity, data.connect_enabled ? 1 : 0.5)
            // The card button keeps the hand while its card loads; the connect
            // button shows it only while it can open the account.
            compare(findChild(card_button, "button_touch").cursorShape, Qt.PointingHandCursor)
            compare(findChild(connect, "button_touch").cursorShape,
                    data.connect_enabled ? Qt.PointingHandCursor : Qt.ArrowCursor)
            mouseClick(card_button)
            mouseClick(connect)
            compare(card_spy.count, data.cards)
            compare(connect_spy.count, data.connects)
            if (data.cards) compare(card_spy.signalArguments[0][0], "zoe@b.fr")
            var right = connect.mapToItem(row, 0, 0).x + connect.width
            verify(right <= row.width, "buttons inside the row: " + right)
        }
    }
}
