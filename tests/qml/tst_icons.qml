import QtQuick
import QtTest
import Pivomark

// The pictures of Icons: every name of the set is there and its picture
// loads, each name with a picture of its own.
Item {
    id: root
    width: 100
    height: 100

    // The set in its order; "package" is package_box in QML.
    readonly property var names: [
        "activity", "ai_sparkle", "app_logo", "arrow_down", "arrow_left", "arrow_right", "arrow_right_left",
        "arrow_up", "arrow_up_down", "arrow_up_right", "ban", "bell", "book_open", "bot", "brain",
        "brand_google_mono", "brand_windows_mono", "brand_yahoo_mono", "brand_gemini", "brand_google",
        "brand_microsoft", "briefcase", "building_2", "calendar", "calendar_check", "chart_column", "chart_line",
        "chart_pie", "check", "chevron_down", "chevron_left", "chevron_right", "chevron_up", "circle_check",
        "circle_help", "circle_plus", "circle_x", "clock", "cog", "copy", "cpu", "credit_card", "crown",
        "download", "external_link", "eye", "eye_off", "file_code", "file_text", "flags", "folder_open", "gift",
        "globe", "handshake", "headset", "heart_pulse", "history", "image", "info", "key", "layout_dashboard",
        "leaf", "life_buoy", "link", "loader_circle", "lock", "lock_open", "sign_in", "log_out", "logo_baidu",
        "logo_bing", "logo_chatgpt", "logo_gemini", "logo_google", "logo_pivomark", "logo_pivomark_dark",
        "logo_pivomark_cloud", "logo_perplexity", "logo_quillstone", "logo_quillstone_dark", "logo_yahoo",
        "logo_yandex", "mail", "mail_open", "map_pin", "menu", "message_square", "monitor", "moon", "network",
        "package", "panel_left_close", "panel_left_open", "paperclip", "party_popper", "pause", "phone",
        "phone_call", "plane", "play", "plug", "radio_tower", "receipt", "refresh_cw", "rocket", "route",
        "satellite_dish", "save", "search", "search_check", "send", "server", "settings", "shield_check",
        "shield_half", "sliders_horizontal", "smartphone", "social_facebook", "social_instagram", "social_x_black",
        "social_x_white", "social_youtube", "sparkles", "square_pen", "star", "star_filled", "stethoscope",
        "store", "sun", "table_2", "tablet", "thumbs_down", "thumbs_up", "timer", "trash_2", "trending_up",
        "triangle_alert", "trophy", "upload", "user", "user_cog", "users", "speaker_low", "speaker_high",
        "speaker_off", "wand_sparkles", "wrench", "x", "zap"
    ]
    function property_of(name) { return name === "package" ? "package_box" : name }

    Component { id: picture; Image { sourceSize: Qt.size(48, 48) } }

    Component { id: natural; Image {} }

    Component { id: drawn; Icon { width: 48; height: 48; color: "black" } }

    TestCase {
        name: "Icons"
        when: windowShown

        function test_picture_loads_data() {
            return root.names.map(function(name) { return { tag: name, name: name } })
        }
        function test_picture_loads(row) {
            var source = Icons[root.property_of(row.name)]
            verify(typeof source === "string" && source.length > 0, "a picture for " + row.name)
            var image = createTemporaryObject(picture, root, { source: source })
            tryCompare(image, "status", Image.Ready)
            verify(image.implicitWidth > 0 && image.implicitHeight > 0, source)
        }

        // The raster pictures hold their own pixels: asked for twice their
        // size, as a sharp vector drawing would be redrawn, they keep them.
        function test_raster_picture_sizes_data() {
            return [
                { tag: "app_logo", w: 256, h: 256 }, { tag: "flags", w: 704, h: 495 },
                { tag: "logo_baidu", w: 64, h: 22 }, { tag: "logo_bing", w: 125, h: 48 },
                { tag: "logo_chatgpt", w: 264, h: 60 }, { tag: "logo_gemini", w: 288, h: 65 },
                { tag: "logo_google", w: 256, h: 75 }, { tag: "logo_perplexity", w: 160, h: 38 },
                { tag: "logo_yahoo", w: 140, h: 40 }, { tag: "logo_yandex", w: 64, h: 25 },
                { tag: "logo_pivomark", w: 1797, h: 161 }, { tag: "logo_pivomark_dark", w: 1797, h: 161 },
                { tag: "logo_pivomark_cloud", w: 720, h: 97 },
                { tag: "logo_quillstone", w: 1445, h: 161 }, { tag: "logo_quillstone_dark", w: 1445, h: 161 },
                { tag: "social_facebook", w: 60, h: 60 }, { tag: "social_instagram", w: 60, h: 60 },
                { tag: "social_x_black", w: 55, h: 56 }, { tag: "social_x_white", w: 55, h: 56 },
                { tag: "social_youtube", w: 63, h: 44 },
            ]
        }
        function test_raster_picture_sizes(row) {
            var image = createTemporaryObject(natural, root, { source: Icons[row.tag] })
            tryCompare(image, "status", Image.Ready)
            compare(Qt.size(image.implicitWidth, image.implicitHeight), Qt.size(row.w, row.h))
            var asked = createTemporaryObject(natural, root,
                                              { source: Icons[row.tag], sourceSize: Qt.size(2 * row.w, 2 * row.h) })
            tryCompare(asked, "status", Image.Ready)
            compare(Qt.size(asked.implicitWidth, asked.implicitHeight), Qt.size(row.w, row.h))
        }

        function test_each_name_its_own_picture() {
            var seen = {}
            for (var i = 0; i < root.names.length; ++i) {
                var source = Icons[root.property_of(root.names[i])]
                verify(seen[source] === undefined, root.names[i] + " shows the picture of " + seen[source])
                seen[source] = root.names[i]
            }
        }

        // Drawings whose strokes tell them apart from a look-alike, read on
        // their 24-unit grid drawn twice as large: where ink must be, and
        // where the window must show through. The sparkles: the large star and two small
        // plus signs, one at the top right and one at the bottom left (a
        // plus is inked at its centre, where a small ring would not be). The
        // calendar: its rings from 2 to 6, its frame from 4, its heading line
        // at 10, the page blank between the frame's top and that line. The
        // pause sign: two bars 4 wide, from x 6 and x 14, 16 high from y 4
        // (nothing left of 6 or above 4, the gap between them blank). The
        // play sign: a sharp triangle whose upright side stands at x 6 and
        // whose tip reaches x 20.
        function test_drawing_data() {
            return [
                { tag: "sparkles", name: "sparkles", inked: [[20, 4], [4, 20]], blank: [] },
                { tag: "calendar", name: "calendar", inked: [[12, 10], [12, 4], [8, 6.25]],
                  blank: [[12, 8.5], [12, 2.5]] },
                { tag: "pause", name: "pause", inked: [[6.3, 12], [14.3, 12], [8, 4.3], [16, 19.7]],
                  blank: [[4.6, 12], [8, 2.6], [12, 12], [8, 12], [16, 21.4]] },
                { tag: "play", name: "play", inked: [[6.3, 12], [6.3, 4], [19.3, 12]],
                  blank: [[4.6, 12], [10, 12]] },
            ]
        }
        function test_drawing(row) {
            var icon = createTemporaryObject(drawn, root, { source: Icons[row.name] })
            waitForRendering(icon)
            var shot = grabImage(icon)
            function red(point) { return shot.pixel(Math.floor(point[0] * 2), Math.floor(point[1] * 2)).r }
            for (var i = 0; i < row.inked.length; ++i)
                verify(red(row.inked[i]) < 0.5, "inked at " + row.inked[i])
            for (var k = 0; k < row.blank.length; ++k)
                verify(red(row.blank[k]) > 0.5, "blank at " + row.blank[k])
        }
    }
}
