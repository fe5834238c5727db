pragma Singleton
import QtQuick
import PivomarkState

// UI messages: the French text is the key; the current catalogue language
// (UiState.ui_lang) picks the translation, French when the cell is empty.
// Reading ui_lang here makes every binding that calls t() follow a switch.
QtObject {
    function fill(text, args, first) {
        var s = text
        for (var i = first; i < args.length; ++i)
            s = s.replace("{}", String(args[i]))
        return s
    }
    function t(key) {
        return fill(UiState.ui_text(key, UiState.ui_lang), arguments, 1)
    }
    function plural(n, one, other) {
        var key = Math.abs(n) <= 1 ? one : other
        return fill(UiState.ui_text(key, UiState.ui_lang), arguments, 3).replace("{}", String(n))
    }
}
