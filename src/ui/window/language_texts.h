// The texts the program builds from data a screen holds (a greeting, a
// date, a count, a caption, a status chip, a toast) are written in the UI
// language of the moment they are built. Each showing of such data keeps
// here how to build its texts again from that same data, so that a change
// of language rewrites every one of them at once, without asking the
// service again. UI thread only.
#pragma once

#include <QStringList>
#include <functional>
#include <string>

#include "ui/window/app_window.h"
#include "ui/window/ui_state.h"

namespace pm {

using TextRebuild = std::function<void(AppWindow&)>;

// Keeps `rebuild` under `key` (one per kind of data shown), in place of
// the one kept before under that key.
void keep_language_rebuild(const std::string& key, TextRebuild rebuild);

// A list of lines a screen shows, as UiState reads and sets it
// ({&UiState::ping_errors, &UiState::set_ping_errors}).
struct ShownLines {
    QStringList (UiState::*get)() const;
    void (UiState::*set)(const QStringList&);
};

// Shows the lines `make` gives and keeps, under `key`, their making again
// in a new language while the screen still shows them.
void show_lines_in_ui_language(AppWindow& window, const std::string& key, ShownLines lines,
                               std::function<QStringList()> make);

// Forgets them all but the one kept under `kept`: the data they hold
// belongs to a session that ended.
void forget_language_rebuilds(const std::string& kept = {});

// The UI language switched to `code` (as set_current_lang takes it) with its
// direction and brand, then every kept rebuild run. Returns the language set.
std::string switch_ui_language(AppWindow& window, const std::string& code);

}  // namespace pm
