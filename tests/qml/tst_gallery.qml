import QtQuick
import QtTest
import Pivomark

// The gallery of base widgets drawn offscreen in the light theme, the dark
// theme and right to left, saved as PNG files to be looked at in the
// pictures folder of the run (PM_SCREENSHOT_DIR, else the run's private
// temporary folder).
Item {
    id: root
    width: 1280
    height: 1180

    Loader { id: scene; source: "gallery/Gallery.qml" }
    AtRest { id: rest }

    TestCase {
        name: "Gallery"
        when: windowShown && scene.status === Loader.Ready

        function cleanup() {
            UiState.dark = false
            UiState.app_state = "login"
            UiState.right_to_left = false
            UiState.ui_lang = "fr"
        }

        function test_pictures_data() {
            return [
                { tag: "light", dark: false, rtl: false, lang: "fr" },
                { tag: "dark", dark: true, rtl: false, lang: "fr" },
                { tag: "rtl", dark: false, rtl: true, lang: "he" },
            ]
        }
        function test_pictures(row) {
            UiState.app_state = "app"
            UiState.dark = row.dark
            UiState.right_to_left = row.rtl
            UiState.ui_lang = row.lang
            tryVerify(function() { return rest.at_rest(scene.item) }, 10000, "animations ended, pictures loaded")
            var image = grabImage(scene.item)
            const path = picturesFolder + "/gallery-" + row.tag + ".png"
            image.save(path)
            console.log("saved " + path)
            compare(image.width, scene.item.width)
        }
    }
}
