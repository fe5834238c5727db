import QtQuick
import QtTest
import Pivomark

// The faces of the buttons that have no pressed colour of their own: lit
// only while the pointer is over them, so a button held down and dragged
// off rests again, and lit again when the pointer comes back. The filled
// indigo buttons keep their deepest colour for as long as they are held.
Item {
    id: root
    width: 800
    height: 400

    Component { id: retry; LoadErrorBanner { width: 600; height: 52; message: "Erreur" } }
    Component { id: finish_neutral; FinishActionButton { text: "Dossier"; accent: false } }
    Component { id: finish_accent; FinishActionButton { text: "Ouvrir le sitemap" } }
    Component { id: change_site; ChangeSiteButton { width: 300 } }
    Component { id: exports; SeoExportButtons {} }
    Component { id: outline; PageButton { text: "Actualiser"; kind: "outline" } }
    Component { id: quiet; ContentButton { text: "Plus tard"; hover_color: Theme.surface_muted; theme_fades: false } }
    Component { id: plain_at_once; PageButton { text: "Rechercher"; kind: "plain"; theme_fades: false } }
    Component { id: soft_at_once; PageButton { text: "Ouvrir"; kind: "soft"; theme_fades: false } }
    Component { id: accent; AccentButton { text: "Ajouter un site" } }
    Component { id: prefill; PrefillButton { icon: Icons.copy; label_text: "Copier" } }
    Component { id: prefill_apply; PrefillButton { icon: Icons.check; label_text: "Appliquer"; primary: true } }

    Component { id: teaser; AssistantTeaser { } }
    Component { id: card_action; SiteCardAction { width: 200; height: 32; icon: Icons.refresh_cw } }
    Component {
        id: gradient_pair
        Rectangle {
            property alias lit: lit
            property alias faded: faded
            width: 460; height: 80; color: "#ffffff"
            GradientButton { id: lit; x: 10; y: 16; width: 200; label: "Lancer" }
            GradientButton { id: faded; x: 250; y: 16; width: 200; label: "Lancer"; enabled: false }
        }
    }

    TestCase {
        name: "ButtonFaces"
        when: windowShown

        // The window's pages, where the dark theme applies.
        function initTestCase() { UiState.app_state = "app" }
        function cleanupTestCase() { UiState.app_state = "login" }

        function cleanup() {
            mouseRelease(root, 790, 390)
            UiState.dark = false
        }

        function test_a_button_dragged_off_while_held_down_rests_data() {
            return [
                { tag: "retry", component: retry, button: "error_retry", rest: "#FFFFFF", lit: "#F1F4F9" },
                { tag: "finish folder", component: finish_neutral, rest: "#00000000", lit: "#F1F4F9" },
                { tag: "finish accent", component: finish_accent, rest: "#FFFFFF", lit: "#F1F2FF" },
                { tag: "change site", component: change_site, button: "change_site_button", rest: "#00000000", lit: "#F1F4F9" },
                { tag: "audit csv", component: exports, button: "seo_export_csv", rest: "#FFFFFF", lit: "#F1F4F9" },
                { tag: "outline page button", component: outline, rest: "#FFFFFF", lit: "#F1F4F9" },
                { tag: "quiet, theme at once", component: quiet, rest: "#00000000", lit: "#F1F4F9" },
                { tag: "plain page button, theme at once", component: plain_at_once, rest: "#00000000", lit: "#F1F4F9" },
                { tag: "plain page button, theme at once, dark", component: plain_at_once, dark: true,
                  rest: "#00000000", lit: "#1D2842" },
                { tag: "soft page button, theme at once, dark", component: soft_at_once, dark: true,
                  rest: "#2E4F46E5", lit: "#444F46E5" },
                { tag: "retry, dark", component: retry, button: "error_retry", dark: true, rest: "#121A2B", lit: "#1D2842" },
                { tag: "outline page button, dark", component: outline, dark: true, rest: "#121A2B", lit: "#1D2842" },
                { tag: "finish accent, dark", component: finish_accent, dark: true, rest: "#FFFFFF", lit: "#F1F2FF" },
                { tag: "filled indigo", component: accent, rest: "#4F46E5", lit: "#3730A3", held: "#3730A3" },
                { tag: "filled indigo, dark", component: accent, dark: true, rest: "#4F46E5", lit: "#3730A3", held: "#3730A3" },
                { tag: "proposal copy", component: prefill, face: "prefill_button_frame", rest: "#FFFFFF", lit: "#F1F4F9" },
                { tag: "proposal apply", component: prefill_apply, face: "prefill_button_frame",
                  rest: "#4F46E5", lit: "#3730A3", held: "#3730A3" },
            ]
        }
        function test_a_button_dragged_off_while_held_down_rests(row) {
            UiState.dark = !!row.dark
            var made = createTemporaryObject(row.component, root, { x: 20, y: 20 })
            var button = row.button ? findChild(made, row.button) : made
            waitForRendering(made)
            var face = findChild(button, row.face || "button_face")
            function shows(colour) { return function() { return Qt.colorEqual(face.color, colour) } }
            tryVerify(shows(row.rest), 1000, "at rest")
            mouseMove(button, button.width / 2, button.height / 2)
            mousePress(button, button.width / 2, button.height / 2)
            tryVerify(shows(row.lit), 1000, "held down under the pointer")
            mouseMove(root, 790, 390)
            // The face fades back as it does when the pointer leaves a
            // button not held down.
            if (!row.held) verify(!shows(row.rest)(), "fades rather than jumps")
            tryVerify(shows(row.held || row.rest), 1000, "held down, the pointer gone")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(shows(row.lit), 1000, "the pointer back")
            mouseRelease(button, button.width / 2, button.height / 2)
        }

        // A site card's action bar: the wide update button's tinted face
        // deepens under the pointer, the square buttons are bare until then.
        function test_site_card_action_faces_data() {
            return [
                { tag: "update", wide: true, rest: "#EEF0FF", lit: "#E0E3FF" },
                { tag: "update, dark", wide: true, dark: true, rest: "#2E4F46E5", lit: "#444F46E5" },
                { tag: "square", rest: "#00000000", lit: "#F1F4F9" },
                { tag: "square, dark", dark: true, rest: "#00000000", lit: "#1D2842" },
                { tag: "delete", danger: true, rest: "#00000000", lit: "#FDECEC" },
                { tag: "delete, dark", danger: true, dark: true, rest: "#00000000", lit: "#26EF4444" },
            ]
        }
        function test_site_card_action_faces(row) {
            UiState.dark = !!row.dark
            var button = createTemporaryObject(card_action, root,
                                               { x: 20, y: 20, wide: !!row.wide, danger: !!row.danger })
            var face = findChild(button, "action_face")
            function shows(colour) { return function() { return Qt.colorEqual(face.color, colour) } }
            tryVerify(shows(row.rest), 1000, "at rest")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(shows(row.lit), 1000, "hovered")
            mouseMove(root, 790, 390)
            tryVerify(shows(row.rest), 1000, "left")
        }

        // Under the pointer, a theme switch recolours these faces at once.
        function test_a_hovered_face_takes_a_new_theme_at_once_data() {
            return [
                { tag: "teaser close", component: teaser, button: "teaser_dismiss", face: "teaser_dismiss_face",
                  light: "#F1F4F9", dark: "#1D2842" },
                { tag: "plain page button, theme at once", component: plain_at_once, light: "#F1F4F9", dark: "#1D2842" },
            ]
        }
        function test_a_hovered_face_takes_a_new_theme_at_once(row) {
            var made = createTemporaryObject(row.component, root, { x: 20, y: 20 })
            var button = row.button ? findChild(made, row.button) : made
            var face = findChild(button, row.face || "button_face")
            waitForRendering(made)
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(function() { return Qt.colorEqual(face.color, row.light) }, 1000, "hovered")
            UiState.dark = true
            verify(Qt.colorEqual(face.color, row.dark), "at once: " + face.color)
            mouseMove(root, 790, 390)
            verify(!Qt.colorEqual(face.color, "#00000000"), "the pointer's change still fades")
            tryVerify(function() { return Qt.colorEqual(face.color, "#00000000") }, 1000, "left")
        }
    
        // A disabled gradient button fades as one picture: half of the whole
        // enabled button over the page, its face with nothing of the indigo
        // base or of the soft shadow under it showing through, and the
        // shadow's edge below the button. (A faded layer's gradient comes out a
        // hundredth or two apart from the lit one's; the shadow under a face
        // faded on its own darkens it by four.)
        function test_a_disabled_gradient_button_fades_as_one_picture() {
            var pair = createTemporaryObject(gradient_pair, root)
            waitForRendering(pair)
            var image = grabImage(pair)
            var at = [[8, 24], [192, 24], [100, 6], [100, 42], [100, 50], [100, 53]]
            for (var i = 0; i < at.length; ++i) {
                var lit = image.pixel(pair.lit.x + at[i][0], pair.lit.y + at[i][1])
                var faded = image.pixel(pair.faded.x + at[i][0], pair.faded.y + at[i][1])
                var want = [0.5 * lit.r + 0.5, 0.5 * lit.g + 0.5, 0.5 * lit.b + 0.5]
                var seen = [faded.r, faded.g, faded.b]
                if (at[i][1] > 48) verify(lit.r < 0.98, "the shadow shows below the lit button at " + at[i])
                for (var c = 0; c < 3; ++c)
                    verify(Math.abs(seen[c] - want[c]) < 0.025, "at " + at[i] + ": " + faded + " for " + want)
            }
        }
}
}
