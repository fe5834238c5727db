import QtQuick
import QtTest
import Pivomark

// UI messages follow the catalogue language; placeholders are filled after
// the lookup; an unknown key stays as it is.
TestCase {
    name: "Tr"

    Text { id: label; text: Tr.t("Version {}", "14.0.6") }

    function cleanup() { UiState.ui_lang = "fr" }

    function test_lookup_data() {
        return [
            { tag: "fr", lang: "fr", key: "Connexion", want: "Connexion" },
            { tag: "de", lang: "de", key: "Connexion", want: "Anmelden" },
            { tag: "he", lang: "he", key: "Connexion", want: "התחברות" },
            { tag: "unknown key", lang: "en", key: "Texte sans entrée", want: "Texte sans entrée" },
        ]
    }
    function test_lookup(row) {
        UiState.ui_lang = row.lang
        compare(Tr.t(row.key), row.want)
    }

    function test_binding_follows_a_switch() {
        compare(label.text, "Version 14.0.6")
        UiState.ui_lang = "es"
        compare(label.text, "Versión 14.0.6")
    }
}
