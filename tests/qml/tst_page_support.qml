import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The support chat: the conversation that opens at its top and moves only
// when the user scrolls it, the message counter, the send button's
// states and cursor, and the composer while a message is being sent.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: page_component
        SupportChatScreen { anchors.fill: parent }
    }

    // The page as wide as the smallest window leaves it beside the expanded
    // side menu.
    Component {
        id: narrowest_page_component
        SupportChatScreen { width: 1024 - 248; height: 680 }
    }

    // A page narrower than its header card's blocks.
    Component {
        id: narrow_page_component
        SupportChatScreen { width: 420; height: 680 }
    }

    ItemFinder { id: finder }
    SignalSpy { id: send_spy; target: UiState; signalName: "support_send" }
    SignalSpy { id: refresh_spy; target: UiState; signalName: "support_refresh" }

    TestCase {
        name: "PageSupport"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.support_draft = ""
            UiState.support_sending = false
            UiState.support_loading = false
            UiState.support_notice = ""
        }
        function init() { reset(); send_spy.clear(); refresh_spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make(list) { return createTemporaryObject(page_component, root, { messages: list || [] }) }
        function messages(n) {
            var out = []
            for (var i = 0; i < n; ++i)
                out.push({ id: i + 1, from_support: i % 2 === 1, author: i % 2 ? "Support" : "Vous",
                           text: "Message numéro " + (i + 1) + " avec assez de mots pour une ligne.", date_label: "12/05" })
            return out
        }
        function end_offset(view) { return Math.max(view.contentHeight - view.height, 0) }

        // The page opens at the top of its conversation, however long, and
        // never scrolls by itself: neither a new message nor a resize moves
        // the offset the user left.
        function test_view_opens_at_the_top_data() {
            return [
                { tag: "empty", n: 0 },
                { tag: "short conversation", n: 2 },
                { tag: "long conversation", n: 30 },
            ]
        }
        function test_view_opens_at_the_top(row) {
            var page = make(messages(row.n))
            var view = page.conversation
            waitForRendering(page)
            compare(view.contentY, 0)
            if (row.n === 30) verify(end_offset(view) > 0, "the long conversation overflows the view")
        }

        // The conversation card's cell stays in the page's column while the
        // card is hidden: under the skeleton or the welcome its 12 px gap
        // remains before the 18 px at the bottom.
        function test_hidden_conversation_keeps_its_cell_data() {
            return [
                { tag: "loading", loading: true, n: 0, shown: "support_skeleton", below: 12 + 18 },
                { tag: "loading a shown conversation", loading: true, n: 3, shown: "support_skeleton", below: 12 + 18 },
                { tag: "no message", loading: false, n: 0, shown: "support_empty_state", below: 12 + 18 },
                { tag: "conversation", loading: false, n: 3, shown: "support_conversation", below: 18 },
            ]
        }
        function test_hidden_conversation_keeps_its_cell(row) {
            UiState.support_loading = row.loading
            var page = make(messages(row.n))
            var part = findChild(page, row.shown)
            tryVerify(function() { return part.item !== null && part.height > 0 })
            compare(page.conversation.content_height, part.y + part.height + row.below)
        }

        // Scrolled to its end, a long conversation keeps the launcher's lane
        // under its newest message: the floating button covers none of it.
        function test_the_newest_message_stands_above_the_launcher_lane() {
            var page = make(messages(30))
            var view = page.conversation
            waitForRendering(page)
            view.contentY = end_offset(view)
            verify(view.lane_clear)
            var card = findChild(page, "support_conversation")
            var bottom = card.mapToItem(view, 0, card.height).y
            verify(bottom <= view.height - Theme.launcher_lane + 0.5, "last message ends at " + bottom)
        }

        function test_new_message_and_resize_leave_the_offset() {
            var page = make(messages(30))
            var view = page.conversation
            waitForRendering(page)
            view.contentY = 40
            var before = view.contentHeight
            page.messages = messages(31)
            tryVerify(function() { return view.contentHeight > before })
            compare(view.contentY, 40)
            page.anchors.fill = undefined
            page.height = 600
            compare(view.contentY, 40)
        }

        // The message the user has just sent comes into view, whole, once
        // the conversation holds it (also when an answer follows it); a send
        // that fails keeps its draft and leaves the view where the user left
        // it.
        function test_a_sent_message_comes_into_view_data() {
            return [
                { tag: "sent", ok: true, answered: false },
                { tag: "sent and answered", ok: true, answered: true },
                { tag: "failed", ok: false, answered: false },
            ]
        }
        function test_a_sent_message_comes_into_view(row) {
            var page = make(messages(30))
            var view = page.conversation
            waitForRendering(page)
            view.contentY = 40
            UiState.support_draft = "Ma question sur le référencement"
            UiState.support_sending = true
            // The outcome, in the handler's order: the flag, the draft, the rows.
            UiState.support_sending = false
            if (!row.ok) {
                UiState.support_notice = "Le message n'a pas pu être envoyé."
                waitForRendering(page)
                compare(view.contentY, 40)
                return
            }
            UiState.support_draft = ""
            var list = messages(30)
            list.push({ id: 31, from_support: false, author: "Vous", text: "Ma question sur le référencement", date_label: "12/05" })
            if (row.answered)
                list.push({ id: 32, from_support: true, author: "Support", text: "Merci, nous regardons.", date_label: "12/05" })
            page.messages = list
            var sent = null
            tryVerify(function() {
                var card = findChild(page, "support_conversation")
                var all = card ? finder.all(card, "support_message") : []
                for (var i = 0; i < all.length; ++i) if (all[i].message && all[i].message.id === 31) sent = all[i]
                return sent !== null && sent.y > 0  // placed under the others
            }, 2000, "the sent message placed")
            tryVerify(function() {
                var y = sent.mapToItem(view, 0, 0).y
                return y >= 0 && y + sent.height <= view.height
            }, 2000, "the sent message in view")
        }

        // Messages of very different heights are made as they come into
        // view: each wheel step moves a message in view by the step, down
        // and back up, however the rows above it were estimated.
        function test_scrolling_moves_the_messages_by_the_step() {
            var list = []
            for (var i = 0; i < 400; ++i)
                list.push({ id: i + 1, from_support: i % 2 === 1, author: "Vous", text: "", date_label: "12/05",
                            blocks: [{ kind: "text", markdown: "Message " + (i + 1) + " " + "avec des mots ".repeat(1 + (i * 7) % 40) }] })
            var page = make(list)
            var view = page.conversation
            var card = findChild(page, "support_conversation")
            waitForRendering(page)
            for (var step = 0; step < 50; ++step) {
                var dy = step < 30 ? 200 : -200
                var row = null
                var made = finder.all(card, "support_message")
                for (var m = 0; m < made.length && !row; ++m) {
                    var top = made[m].mapToItem(view, 0, 0).y
                    if (made[m].visible && top >= Math.max(dy, 0) && top < view.height + Math.min(dy, 0)) row = made[m]
                }
                verify(row, "a message in view at step " + step)
                var before = row.mapToItem(view, 0, 0).y
                view.scroll_by(0, -dy)
                waitForRendering(page)
                compare(row.mapToItem(view, 0, 0).y, before - dy, "step " + step)
            }
        }

        // A message switched to its selectable text keeps that view when the
        // page scrolls it away and back, while its row stays in the list.
        function test_select_mode_survives_scrolling() {
            var page = make(messages(200))
            var view = page.conversation
            var list = findChild(page, "support_message_list")
            tryVerify(function() { return list.item_at(0) !== null })
            waitForRendering(page)
            mouseClick(findChild(list.item_at(0), "message_mode_switch"))
            view.contentY = view.contentHeight - view.height
            tryVerify(function() { return list.item_at(0) === null }, 5000, "the first bubble out of the list's view")
            view.contentY = 0
            tryVerify(function() { return list.item_at(0) !== null })
            verify(list.item_at(0).select_mode, "still in select mode")
            verify(!list.item_at(1).select_mode)
        }

        // Three bubble-shaped blocks, 12 px apart: support at the left,
        // user at the right, support again, 222 px in all, in every language.
        function test_loading_skeleton_shape_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_loading_skeleton_shape(row) {
            UiState.right_to_left = row.rtl
            UiState.support_loading = true
            var page = make()
            var skeleton = findChild(page, "support_skeleton")
            compare(skeleton.height, 222)
            var blocks = []
            for (var i = 0; i < skeleton.item.children.length; ++i)
                if (skeleton.item.children[i].children.length > 0) blocks.push(skeleton.item.children[i].children[0])
            compare(blocks.length, 3)
            var shares = [0.6, 0.5, 0.65], heights = [64, 54, 80], at_start = [true, false, true]
            for (var b = 0; b < 3; ++b) {
                compare(blocks[b].width, skeleton.width * shares[b])
                compare(blocks[b].height, heights[b])
                var x = blocks[b].mapToItem(skeleton, 0, 0).x
                compare(x, at_start[b] ? 0 : skeleton.width - blocks[b].width, "block " + b)
            }
            // It reports the widest block's width to the page.
            tryCompare(skeleton.item, "implicitWidth", skeleton.width * 0.65)
        }

        // The first message 14 px under the card's top, 16 px between
        // messages, the last one ending at the card's bottom.
        function test_conversation_card_spacing_data() {
            return [{ tag: "one message", n: 1 }, { tag: "three messages", n: 3 }]
        }
        function test_conversation_card_spacing(row) {
            var page = make(messages(row.n))
            var card = findChild(page, "support_conversation")
            var bodies = []
            tryVerify(function() {
                bodies = finder.all(card, "support_message")
                return bodies.length === row.n
            })
            bodies.sort(function(a, b) { return a.message.id - b.message.id })
            tryVerify(function() { return bodies[row.n - 1].height > 0 })
            compare(bodies[0].mapToItem(card, 0, 0).y, 14)
            for (var b = 1; b < row.n; ++b)
                compare(bodies[b].y, bodies[b - 1].y + bodies[b - 1].height + 16, "message " + b)
            var last = bodies[row.n - 1]
            compare(last.mapToItem(card, 0, last.height).y, card.height)
        }

        // However low the page, the conversation keeps 50 px and the
        // composer follows it.
        function test_the_conversation_keeps_fifty_pixels() {
            var page = make(messages(2))
            page.anchors.fill = undefined
            page.width = 30
            page.height = 120
            var view = page.conversation, bar = findChild(page, "support_composer_bar")
            compare(view.height, 50)
            compare(view.width, 50)
            compare(bar.y, 50)
        }

        // The text area is 80 px until the message needs more, then as tall
        // as the message + 20 px, the composer growing and the conversation
        // giving way; typing line after line never scrolls the box while it
        // grows. Past 50 px of conversation the box stops and scrolls.
        function test_the_composer_grows_with_the_message() {
            var page = make(messages(2))
            var view = page.conversation, bar = findChild(page, "support_composer_bar")
            var area = findChild(page, "support_draft")
            compare(area.box_height, 80)
            var start = view.height
            mouseClick(findChild(area, "area_input"))
            for (var i = 0; i < 6; ++i) { keyClick("a"); keyClick(Qt.Key_Return) }
            keyClick("a")
            tryVerify(function() { return area.box_height > 80 })
            compare(area.box_height, area.content_height + 20)
            compare(area.scroll_y, 0)
            tryCompare(view, "height", start - (area.box_height - 80))
            compare(bar.y + bar.height, page.height)
            UiState.support_draft = new Array(200).join("ligne\n")
            tryCompare(view, "height", 50)
            verify(area.box_height < area.content_height + 20)
            compare(bar.y + bar.height, page.height)
            UiState.support_draft = ""
            tryCompare(area, "box_height", 80)
            tryCompare(view, "height", start)
        }

        // Screen readers meet the send button's pictogram as a picture; the
        // refresh button's pictogram is not announced, its label names it.
        function test_button_pictograms_for_screen_readers_data() {
            return [
                { tag: "refresh", button: "support_refresh_button", announced: false },
                { tag: "send", button: "support_send_button", announced: true },
            ]
        }
        function test_button_pictograms_for_screen_readers(row) {
            var page = make()
            var icon = findChild(findChild(page, row.button), "button_icon")
            tryVerify(function() { return icon.item !== null })
            var picture = icon.item.children[0]
            compare(picture.Accessible.role, Accessible.Graphic)
            compare(picture.Accessible.ignored, !row.announced)
        }

        function test_counter_counts_the_messages_data() {
            return [{ tag: "none", n: 0 }, { tag: "one", n: 1 }, { tag: "many", n: 125 }]
        }
        function test_counter_counts_the_messages(row) {
            var page = make(messages(row.n))
            var number = findChild(page, "support_counter_number")
            compare(number.text, String(row.n))
            verify(Qt.colorEqual(number.color, "#4B47C2"))
            compare(findChild(page, "support_conversation").visible, row.n > 0)
        }

        // The ring's caption is drawn at 7.5 px in every language, its line
        // wholly inside the ring's inside (the ring less its 6 px stroke);
        // the ring stays a 64 px circle where the caption fits in it and
        // grows sideways only where it does not.
        function test_counter_caption_stays_inside_the_ring_data() {
            return [
                { tag: "fr", lang: "fr", circle: true }, { tag: "de", lang: "de", circle: false },
                { tag: "en", lang: "en", circle: true }, { tag: "es", lang: "es", circle: true },
                { tag: "he", lang: "he", circle: true }, { tag: "it", lang: "it", circle: true },
                { tag: "ja", lang: "ja", circle: true }, { tag: "pt", lang: "pt", circle: false },
            ]
        }
        function test_counter_caption_stays_inside_the_ring(row) {
            UiState.ui_lang = row.lang
            var page = make()
            var caption = findChild(page, "support_counter_caption")
            var ring = findChild(page, "support_counter_ring")
            waitForRendering(page)
            compare(caption.px, 7.5)
            fuzzyCompare(caption.contentWidth, caption.implicitWidth, 0.5)
            compare(ring.height, 64)
            compare(ring.radius, 32)
            compare(ring.width === 64, row.circle)
            var box = caption.mapToItem(ring, (caption.width - caption.contentWidth) / 2, 0)
            var corners = [[box.x, box.y], [box.x + caption.contentWidth, box.y],
                           [box.x, box.y + caption.height], [box.x + caption.contentWidth, box.y + caption.height]]
            for (var i = 0; i < corners.length; ++i) {
                // Distance to the segment the pill's inside is drawn around.
                var cx = Math.min(Math.max(corners[i][0], 32), ring.width - 32)
                var d = Math.sqrt(Math.pow(corners[i][0] - cx, 2) + Math.pow(corners[i][1] - 32, 2))
                verify(d <= 26 + 0.01, caption.text + ": corner " + i + " is " + d + " px from the middle")
            }
            UiState.ui_lang = "fr"
        }

        function test_send_button_data() {
            return [
                { tag: "empty draft", draft: "", sending: false, enabled: false, opacity: 0.5, sent: 0 },
                { tag: "draft while sending", draft: "Bonjour", sending: true, enabled: false, opacity: 0.5, sent: 0 },
                { tag: "draft ready", draft: "Bonjour", sending: false, enabled: true, opacity: 1, sent: 1 },
            ]
        }
        function test_send_button(row) {
            UiState.support_draft = row.draft
            UiState.support_sending = row.sending
            var page = make()
            var button = findChild(page, "support_send_button")
            var area = findChild(button, "button_touch")
            compare(button.enabled, row.enabled)
            compare(button.opacity, row.opacity)
            compare(area.enabled, row.enabled)
            compare(area.cursorShape, row.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor)
            compare(findChild(page, "support_draft").enabled, !row.sending)
            // The turning busy indicator stands in the icon's place while sending.
            compare(findChild(button, "button_busy").active, row.sending)
            compare(findChild(button, "button_icon").visible, !row.sending)
            mouseClick(button)
            compare(send_spy.count, row.sent)
        }

        // The send button waiting for a draft is drawn as one picture at half
        // opacity: its glow never shows through the face, which reads as the
        // ready face halved over the white card.
        function test_the_waiting_send_button_fades_as_one_picture() {
            UiState.support_draft = "Bonjour"
            var page = make()
            var button = findChild(page, "support_send_button")
            waitForRendering(page)
            var at = [[5, 20], [button.width - 5, 20], [button.width / 2, 4], [button.width / 2, 36]]
            var ready = grabImage(page)
            UiState.support_draft = ""
            tryCompare(button, "opacity", 0.5)
            waitForRendering(page)
            var waiting = grabImage(page)
            for (var i = 0; i < at.length; ++i) {
                var p = button.mapToItem(page, at[i][0], at[i][1])
                var lit = ready.pixel(p.x, p.y), faded = waiting.pixel(p.x, p.y)
                var want = [0.5 * lit.r + 0.5, 0.5 * lit.g + 0.5, 0.5 * lit.b + 0.5], seen = [faded.r, faded.g, faded.b]
                for (var c = 0; c < 3; ++c)
                    verify(Math.abs(seen[c] - want[c]) < 0.012, "at " + at[i] + ": " + faded + " for " + want)
            }
        }

        // The parts of both buttons sit centred in their bodies to the half
        // pixel: the 15 px refresh icon in 32 px, the 17 px send icon and the
        // 16 px busy indicator in 40 px.
        function test_button_parts_centred_data() {
            return [
                { tag: "refresh icon", button: "support_refresh_button", part: "button_icon", sending: false, y: 8.5 },
                { tag: "send icon", button: "support_send_button", part: "button_icon", sending: false, y: 11.5 },
                { tag: "send busy", button: "support_send_button", part: "button_busy", sending: true, y: 12 },
            ]
        }
        function test_button_parts_centred(row) {
            UiState.support_draft = "Bonjour"
            UiState.support_sending = row.sending
            var page = make()
            var button = findChild(page, row.button)
            var part = findChild(button, row.part)
            tryVerify(function() { return part.visible && part.height > 0 })
            compare(part.mapToItem(button, 0, 0).y, row.y)
        }

        // On one open screen the cursor and the state follow each change of
        // the draft and of the sending flag, not only those found at opening.
        function test_send_button_follows_the_draft_and_sending() {
            var page = make()
            var button = findChild(page, "support_send_button")
            var area = findChild(button, "button_touch")
            var steps = [
                { draft: "Bonjour", sending: false, ready: true },
                { draft: "Bonjour", sending: true, ready: false },
                { draft: "Bonjour", sending: false, ready: true },
                { draft: "", sending: false, ready: false },
            ]
            for (var i = 0; i < steps.length; ++i) {
                UiState.support_draft = steps[i].draft
                UiState.support_sending = steps[i].sending
                compare(area.cursorShape, steps[i].ready ? Qt.PointingHandCursor : Qt.ArrowCursor, "step " + i)
                compare(area.enabled, steps[i].ready, "step " + i)
                compare(button.opacity, steps[i].ready ? 1 : 0.5, "step " + i)
            }
        }

        function test_refresh_and_failures() {
            failOnWarning(/TypeError/)
            failOnWarning(/Binding loop/)
            // A failed load says so on the line above the composer, like a
            // refused empty message: nothing is added under the header card.
            UiState.support_notice = "Service indisponible"
            var page = make()
            verify(!findChild(page, "support_error"))
            var header = findChild(page, "support_header_card")
            var empty = findChild(page, "support_empty_state")
            compare(empty.y, header.y + header.height + 12)
            compare(findChild(page, "support_notice").item.text, "Service indisponible")
            // The notice stands 6 px under the bar's top, 8 px above the
            // composer card, which keeps 20 px below it; the send button is 40 px high.
            var bar = findChild(page, "support_composer_bar")
            var send = findChild(page, "support_send_button")
            var notice = findChild(page, "support_notice")
            compare(notice.y, 6)
            // It is as wide as the composer card, whose text area keeps 10 px each side.
            compare(notice.x, Theme.page_margin)
            compare(notice.width, findChild(page, "support_draft").width + 20)
            // Both take the page's width less its two margins.
            compare(notice.width, page.width - 2 * Theme.page_margin)
            compare(send.height, 40)
            var card_bottom = send.mapToItem(bar, 0, send.height).y + 10
            compare(bar.height - card_bottom, 20)
            compare(findChild(page, "support_draft").error, "")
            mouseClick(findChild(page, "support_refresh_button"))
            compare(refresh_spy.count, 1)
            // The notice goes and comes back with its text.
            UiState.support_notice = ""
            tryCompare(findChild(page, "support_draft").mapToItem(bar, 0, 0), "y", 6 + 10)
            UiState.support_notice = "Merci d’indiquer votre message"
            tryVerify(function() { return notice.item && notice.height === notice.item.implicitHeight })
            tryCompare(findChild(page, "support_draft").mapToItem(bar, 0, 0), "y", notice.y + notice.height + 8 + 10)
        }

        // A long notice stays whole inside its width, on further lines, and
        // the composer card stands 8 px under its last line; its height
        // settles without a binding loop.
        function test_a_long_notice_stays_whole_inside_its_width() {
            failOnWarning(/Binding loop/)
            UiState.support_notice = "Le message n'a pas pu être envoyé au support, vérifiez votre connexion puis réessayez dans quelques minutes. ".repeat(3)
            var page = make()
            var notice = findChild(page, "support_notice")
            tryVerify(function() { return notice.item && notice.item.lineCount > 1 })
            verify(!notice.item.truncated)
            verify(notice.x + notice.item.width <= page.width - Theme.page_margin + 0.5)
            tryVerify(function() { return notice.height === notice.item.implicitHeight })
            var bar = findChild(page, "support_composer_bar")
            tryCompare(findChild(page, "support_draft").mapToItem(bar, 0, 0), "y", notice.y + notice.height + 8 + 10)
        }

        // The conversation card and its list are made with the page: hidden
        // and 0 px high while there is nothing to show, the same card and
        // list once messages come and while a reload runs.
        function test_conversation_card_is_made_with_the_page() {
            var page = make()
            var card = findChild(page, "support_conversation")
            var list = findChild(page, "support_message_list")
            verify(list !== null, "the list exists before any message")
            verify(!card.visible)
            compare(card.height, 0)
            page.messages = messages(2)
            tryVerify(function() { return card.visible && card.height > 14 })
            compare(findChild(page, "support_message_list"), list)
            UiState.support_loading = true
            verify(!card.visible)
            compare(card.height, 0)
            UiState.support_loading = false
            verify(card.visible)
            compare(findChild(page, "support_message_list"), list)
        }

        // The header card tells the page its least width (94 px of icon,
        // paddings and spacings, the title on one line, the counter and the
        // button) and its preferred one (both texts unwrapped); a page
        // narrower than that scrolls sideways instead of laying the counter
        // and the button over the title. The composer keeps the page's width.
        function test_header_card_reports_its_widths_data() {
            return [{ tag: "wide page", narrow: false }, { tag: "narrow page", narrow: true }]
        }
        function test_header_card_reports_its_widths(row) {
            var page = row.narrow ? createTemporaryObject(narrow_page_component, root, { messages: messages(2) })
                                  : make(messages(2))
            var card = findChild(page, "support_header_card")
            var title = findChild(page, "support_title"), subtitle = findChild(page, "support_subtitle")
            var counter = findChild(page, "support_counter_ring").parent
            var button = findChild(page, "support_refresh_button")
            var view = page.conversation
            var blocks = 94 + counter.width + button.implicitWidth
            compare(card.Layout.minimumWidth, blocks + title.implicitWidth)
            compare(card.implicitWidth, blocks + Math.max(title.implicitWidth, subtitle.implicitWidth))
            var least = card.Layout.minimumWidth + 2 * Theme.page_margin
            verify(row.narrow === (least > page.width), "the page is narrower than the card's least width")
            compare(view.contentWidth, Math.max(view.width, least))
            compare(card.width, view.contentWidth - 2 * Theme.page_margin)
            compare(findChild(page, "support_conversation").width, card.width)
            verify(title.mapToItem(card, title.implicitWidth, 0).x <= counter.mapToItem(card, 0, 0).x + 0.5,
                   "the title ends before the counter")
            compare(findChild(page, "support_notice").width, page.width - 2 * Theme.page_margin)
        }

        // The page tells its parent what its column asks for: across, the
        // composer bar's margins around its card, the card 10 px around the
        // wider of the text area and the footer row (lock, note on one line
        // and button, 8 px apart), a notice, which wraps, asking only to be
        // preferred on its one line; down, the conversation's 50 px over the
        // composer bar, which the page prefers at its own height.
        function test_the_page_reports_its_column_sizes_data() {
            return [{ tag: "no notice", notice: "" },
                    { tag: "a long notice", notice: "Le message n'a pas pu être envoyé au support, réessayez. ".repeat(4) }]
        }
        function test_the_page_reports_its_column_sizes(row) {
            UiState.support_notice = row.notice
            var page = make(messages(2))
            var bar = findChild(page, "support_composer_bar"), draft = findChild(page, "support_draft")
            var note = findChild(page, "support_security_line"), send = findChild(page, "support_send_button")
            var notice = findChild(page, "support_notice")
            tryVerify(function() { return send.implicitWidth > 0 && (row.notice === "" || notice.item !== null) })
            var footer = 13 + 8 + note.implicitWidth + 8 + send.implicitWidth
            var margins = 2 * Theme.page_margin
            compare(page.Layout.minimumWidth, margins + 20 + Math.max(draft.Layout.minimumWidth, footer))
            var preferred = margins + 20 + Math.max(draft.implicitWidth, footer)
            if (row.notice !== "") {
                verify(notice.item.implicitWidth + margins > preferred, "the notice would rather have its one line")
                preferred = margins + notice.item.implicitWidth
            }
            compare(page.Layout.preferredWidth, preferred)
            compare(page.Layout.minimumHeight, 50 + bar.height)
            compare(page.Layout.preferredHeight, bar.height)
        }

        // The scrolled content is at least as wide as the widest least
        // width of what its column shows, inside the margins: the header
        // card's, the skeleton's (its widest block) while it loads, and the
        // conversation's (its widest message and the list's 16 px either
        // side) once it shows.
        function test_the_content_holds_its_widest_part_data() {
            return [{ tag: "loading", loading: true, part: "support_skeleton" },
                    { tag: "a conversation", loading: false, part: "support_conversation" }]
        }
        function test_the_content_holds_its_widest_part(row) {
            UiState.support_loading = row.loading
            var page = make(row.loading ? [] : messages(2))
            var header = findChild(page, "support_header_card")
            var part = findChild(page, row.part)
            var least = function() {
                return row.part === "support_skeleton" ? part.item.implicitWidth : part.Layout.minimumWidth
            }
            tryVerify(function() { return least() > header.Layout.minimumWidth }, 5000, "the part is wider than the header card")
            compare(page.conversation.content_min_width, 2 * Theme.page_margin + least())
            if (row.part === "support_conversation")
                compare(least(), finder.all(part, "support_message")[0].Layout.minimumWidth + 32)
        }

        function test_alignment_data() {
            return [{ tag: "left to right", rtl: false, align: Text.AlignLeft },
                    { tag: "right to left", rtl: true, align: Text.AlignRight }]
        }
        function test_alignment(row) {
            UiState.right_to_left = row.rtl
            var page = make()
            compare(findChild(page, "support_subtitle").horizontalAlignment, row.align)
            compare(findChild(page, "support_security_line").horizontalAlignment, row.align)
            // Lock, note and send button keep their order from the left.
            var lock = findChild(page, "support_security_icon"), note = findChild(page, "support_security_line")
            var send = findChild(page, "support_send_button")
            compare(lock.x, 0)
            // 8 px between the cells of the footer row, on both sides of the note.
            compare(note.x, lock.x + lock.width + 8)
            compare(note.x + note.width, send.x - 8)
            compare(findChild(page, "support_counter_number").horizontalAlignment, Text.AlignHCenter)
        }

        // The security note is never shortened: in every language it fits
        // between the lock and the send button, however narrow the page.
        function test_the_security_note_is_shown_whole_data() {
            return ["fr", "de", "en", "es", "he", "it", "ja", "pt"].map(function(lang) { return { tag: lang, lang: lang } })
        }
        function test_the_security_note_is_shown_whole(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.lang === "he"
            var page = createTemporaryObject(narrowest_page_component, root, { messages: [] })
            var note = findChild(page, "support_security_line")
            var send = findChild(page, "support_send_button")
            tryVerify(function() { return note.width > 0 && send.width > 0 })
            verify(note.text !== "")
            verify(Math.ceil(note.implicitWidth) <= note.width, note.implicitWidth + " > " + note.width)
            compare(note.lineCount, 1)
            verify(note.x + note.width <= send.x)
        }

        function test_conversation_border_follows_the_dark_preference_data() {
            return [{ tag: "light", dark: false, border: "#e0e0e0" }, { tag: "dark", dark: true, border: "#232f49" }]
        }
        function test_conversation_border_follows_the_dark_preference(row) {
            UiState.dark = row.dark
            var page = make(messages(1))
            compare(String(findChild(page, "support_conversation").border.color), row.border)
        }
    }
}
