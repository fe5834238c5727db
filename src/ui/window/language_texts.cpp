#include "ui/window/language_texts.h"

#include <map>

#include "text/i18n.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

std::map<std::string, TextRebuild>& rebuilds() {
    static auto* kept = new std::map<std::string, TextRebuild>;
    return *kept;
}

}  // namespace

void keep_language_rebuild(const std::string& key, TextRebuild rebuild) { rebuilds()[key] = std::move(rebuild); }

void show_lines_in_ui_language(AppWindow& window, const std::string& key, ShownLines lines,
                               std::function<QStringList()> make) {
    const QStringList shown = make();
    (window.ui().*lines.set)(shown);
    keep_language_rebuild(key, [key, lines, make = std::move(make), shown](AppWindow& w) {
        if ((w.ui().*lines.get)() == shown) show_lines_in_ui_language(w, key, lines, make);
    });
}

void forget_language_rebuilds(const std::string& kept) {
    std::erase_if(rebuilds(), [&kept](const auto& entry) { return entry.first != kept; });
}

std::string switch_ui_language(AppWindow& window, const std::string& code) {
    const std::string lang = set_current_lang(code);
    apply_ui_language(window.ui(), lang);
    // A rebuild shows its data again, which keeps a new rebuild in its
    // place: the ones run are a copy.
    const std::map<std::string, TextRebuild> kept = rebuilds();
    for (const auto& [key, rebuild] : kept) rebuild(window);
    return lang;
}

}  // namespace pm
