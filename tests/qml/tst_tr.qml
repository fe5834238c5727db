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

    // The count fills the first "{}" and picks the form (singular for
    // exactly 1 only); later arguments fill the next "{}" in order; values
    // are put in as they are.
    function test_fill_data() {
        return [
            { tag: "plural 1 of 12", lang: "fr", n: 1, rest: [12], want: "1 site affiché sur 12" },
            { tag: "plural 0 of 12", lang: "fr", n: 0, rest: [12], want: "0 sites affichés sur 12" },
            { tag: "plural 2 of 5", lang: "fr", n: 2, rest: [5], want: "2 sites affichés sur 5" },
            { tag: "plural -1", lang: "fr", n: -1, rest: [3], want: "-1 sites affichés sur 3" },
            { tag: "plural en", lang: "en", n: 1, rest: [7], want: "1 of 7 sites shown" },
            { tag: "plural de", lang: "de", n: 3, rest: [4], want: "3 Websites von 4 angezeigt" },
            { tag: "plural missing value", lang: "fr", n: 4, rest: [], want: "4 sites affichés sur {}" },
            { tag: "t placeholder in a value", lang: "fr", key: "{} et {}", args: ["a{}", "b"], want: "a{} et b" },
            { tag: "t dollar pattern in a value", lang: "fr", key: "Version {}", args: ["$&-$$"], want: "Version $&-$$" },
            { tag: "t empty value", lang: "fr", key: "Version {}", args: [""], want: "Version " },
        ]
    }
    function test_fill(row) {
        UiState.ui_lang = row.lang
        if (row.key === undefined)
            compare(Tr.plural.apply(Tr, [row.n, "{} site affiché sur {}", "{} sites affichés sur {}"].concat(row.rest)), row.want)
        else
            compare(Tr.t.apply(Tr, [row.key].concat(row.args)), row.want)
    }

    function test_binding_follows_a_switch() {
        compare(label.text, "Version 14.0.6")
        UiState.ui_lang = "es"
        compare(label.text, "Versión 14.0.6")
    }
}
