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
    Component { id: accent; AccentButton { text: "Ajouter un site" } }
    Component { id: prefill; PrefillButton { icon: Icons.copy; label_text: "Copier" } }
    Component { id: prefill_apply; PrefillButton { icon: Icons.check; label_text: "Appliquer"; primary: true } }

    TestCase {
        name: "ButtonFaces"
        when: windowShown

        function cleanup() { mouseRelease(root, 790, 390) }

        function test_a_button_dragged_off_while_held_down_rests_data() {
            return [
                { tag: "retry", component: retry, button: "error_retry", rest: "#FFFFFF", lit: "#F1F4F9" },
                { tag: "finish folder", component: finish_neutral, rest: "#00000000", lit: "#F1F4F9" },
                { tag: "finish accent", component: finish_accent, rest: "#FFFFFF", lit: "#F1F2FF" },
                { tag: "change site", component: change_site, button: "change_site_button", rest: "#00000000", lit: "#F1F4F9" },
                { tag: "audit csv", component: exports, button: "seo_export_csv", rest: "#FFFFFF", lit: "#F1F4F9" },
                { tag: "outline page button", component: outline, rest: "#FFFFFF", lit: "#F1F4F9" },
                { tag: "quiet, theme at once", component: quiet, rest: "#00000000", lit: "#F1F4F9" },
                { tag: "filled indigo", component: accent, rest: "#4F46E5", lit: "#3730A3", held: "#3730A3" },
                { tag: "proposal copy", component: prefill, face: "prefill_button_frame", rest: "#FFFFFF", lit: "#F1F4F9" },
                { tag: "proposal apply", component: prefill_apply, face: "prefill_button_frame",
                  rest: "#4F46E5", lit: "#3730A3", held: "#3730A3" },
            ]
        }
        function test_a_button_dragged_off_while_held_down_rests(row) {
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
            tryVerify(shows(row.held || row.rest), 1000, "held down, the pointer gone")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(shows(row.lit), 1000, "the pointer back")
            mouseRelease(button, button.width / 2, button.height / 2)
        }
    }
}
