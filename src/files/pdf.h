// The PDF writer of the program's reports: A4 portrait pages measured in
// millimetres from the top-left corner, stroked lines and circles, filled
// rectangles and single lines of text in three faces (regular, bold, mono).
// Text is shaped by Pango, so every script is drawn, right-to-left runs
// included, and the fonts are embedded as subsets; the file keeps the text
// extractable. The document is recorded first and drawn onto Cairo's PDF
// surface when it is finished, in memory. Layout (cursor, margins, page
// breaks) is the report builder's business.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pm {

enum class PdfFont : uint8_t { Regular = 0, Bold = 1, Mono = 2 };

// An RGB colour, 8 bits per component.
struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// The marks a page is made of, in millimetres and points.
struct PdfLine {
    Rgb colour;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0;
    bool operator==(const PdfLine&) const = default;
};
struct PdfRect {
    Rgb colour;
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PdfRect&) const = default;
};
struct PdfCircle {
    Rgb colour;
    float cx = 0, cy = 0, r = 0, width = 0;
    bool operator==(const PdfCircle&) const = default;
};
struct PdfText {
    std::string text;
    PdfFont font = PdfFont::Regular;
    Rgb colour;
    float x = 0, y = 0, size = 0;
    bool right_to_left = false;  // the direction of a line without letters
    bool operator==(const PdfText&) const = default;
};
using PdfMark = std::variant<PdfLine, PdfRect, PdfCircle, PdfText>;
using PdfPage = std::vector<PdfMark>;

// The document under construction: the finished pages and the page being
// drawn.
struct PdfDocument {
    std::vector<PdfPage> pages;
    PdfPage current;
};

// Closes the current page and starts an empty one; does nothing on a fresh
// document, so a builder may call it before its first page.
void pdf_new_page(PdfDocument& doc);

// A stroked line from (x1, y1) to (x2, y2), width in mm.
void pdf_draw_line(PdfDocument& doc, Rgb colour, float x1, float y1, float x2, float y2, float width);

// A stroked circle centred on (cx, cy) with radius r, width in mm.
void pdf_draw_circle(PdfDocument& doc, Rgb colour, float cx, float cy, float r, float width);

// A filled rectangle with its top-left corner at (x, y).
void pdf_fill_rect(PdfDocument& doc, Rgb colour, float x, float y, float w, float h);

// One line of text whose baseline starts at (x, y) mm, size in points. The
// line reads in the direction of its first letter (a French line of the
// service in a Hebrew report stays left to right), in that of the current UI
// language when it has none (figures, dates); a run of the other direction
// inside it keeps its own. The line itself still starts at x.
void pdf_text(PdfDocument& doc, std::string_view text, PdfFont font, Rgb colour, float x, float y,
              float size);

// The width in mm the text takes in that face and size, as pdf_text draws it.
float pdf_text_width_mm(std::string_view text, PdfFont font, float size);

// The text unchanged when it fits `max_width` mm, else its longest
// prefix (cut between characters as a reader sees them) that fits with "…"
// after it ("…" alone when none does).
std::string fit_pdf_text(std::string_view text, PdfFont font, float size, float max_width);

// The lines to draw one below the other so that the text fits max_width mm;
// never empty.
std::vector<std::string> pdf_wrap_text(std::string_view text, PdfFont font, float size, float max_width);

// The complete file. The current page is always appended as the last page.
std::string pdf_finish_document(PdfDocument&& doc);

}  // namespace pm
