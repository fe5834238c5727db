// The drawing side of the PDF writer, built as the shared module
// pivomark-pdf.so: text shaped and measured by Pango on a context set up as
// Cairo's PDF surface sets it, and the recorded pages drawn onto that
// surface. The program loads it with the first report; any thread may call
// it, each with Pango objects of its own.
#pragma once

#include <string>
#include <vector>

#include "files/pdf.h"

namespace pm {

inline constexpr const char* PDF_DRAW_MODULE_FILE = "pivomark-pdf.so";
inline constexpr const char* PDF_DRAW_MODULE_ENTRY = "pivomark_pdf_draw_module";
// Raised whenever the table below changes.
inline constexpr int PDF_DRAW_MODULE_VERSION = 1;

// A shaped text as the pieces a reader sees as characters: each piece's
// byte range and advance in Pango units, in text order.
struct ShapedPieces {
    std::vector<size_t> starts;  // byte offset of each piece, ascending; then the text's size
    std::vector<double> sums;    // advance of the pieces before each start
    double width(size_t from, size_t to) const { return sums[to] - sums[from]; }
    size_t count() const { return starts.size() - 1; }
};

// Texts are valid UTF-8. A line reads in the direction of its first letter,
// in `right_to_left`'s when it has none.
struct PdfDrawModule {
    int version;
    // The logical width of the line in Pango units.
    double (*line_width)(const std::string& text, PdfFont font, float size, bool right_to_left);
    ShapedPieces (*shape_pieces)(const std::string& text, PdfFont font, float size, bool right_to_left);
    // The complete file of these pages.
    std::string (*draw)(const std::vector<PdfPage>& pages);
};

// Pango's units per point.
inline constexpr double PDF_UNITS_PER_POINT = 1024;

}  // namespace pm
