// The release notes of the what's-new page: the built-in sections, newest
// first, in French, and the list model the page shows in the current
// language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/window/app_window.h"
#include "ui/window/ui_rows.h"

namespace pm {

struct ReleaseItem {
    std::string icon;  // a key of the UI's icon table
    std::string title;
    std::string body;
    std::string tag, tag2;  // may be empty
};

struct ReleaseSection {
    std::string title;
    std::string summary;
    std::string icon;
    std::vector<ReleaseItem> items;
    int32_t accent = 0;  // colour variant, 0 to 4
};

// The twelve sections, built once, never changed.
const std::vector<ReleaseSection>& release_sections();

// The rows of the release notes, texts translated into the UI language.
std::vector<ReleaseSectionRow> release_note_rows();
// Puts those rows into UiState's release_notes; run each time the page
// "changelog" opens. The rows are built once per UI language.
void build_release_notes(AppWindow& window);

}  // namespace pm
