// A small PDF writer for the program's reports: A4 portrait pages measured in
// millimetres from the top-left corner, stroked lines, filled rectangles and
// single lines of text in three standard fonts, serialised as one
// uncompressed PDF 1.4 file held in memory. Layout (cursor, margins, page
// breaks) is the report builder's business.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

// The three standard Type 1 fonts every page references (F1, F2, F3).
enum class PdfFont : uint8_t { Helvetica = 0, HelveticaBold = 1, Courier = 2 };

// An RGB colour, 8 bits per component.
struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// The document under construction: the content streams of the finished pages
// and the stream of the page being drawn.
struct PdfDocument {
    std::vector<std::string> pages;
    std::string current;
};

// Closes the current page and starts an empty one; does nothing on a fresh
// document, so a builder may call it before its first page.
void pdf_new_page(PdfDocument& doc);

// A stroked line from (x1, y1) to (x2, y2), width in mm.
void pdf_draw_line(PdfDocument& doc, Rgb colour, float x1, float y1, float x2, float y2, float width);

// A filled rectangle with its top-left corner at (x, y).
void pdf_fill_rect(PdfDocument& doc, Rgb colour, float x, float y, float w, float h);

// One line of text whose baseline starts at (x, y) mm, size in points.
// Characters outside the fonts' WinAnsi encoding are written as "?".
void pdf_text(PdfDocument& doc, std::string_view text, PdfFont font, Rgb colour, float x, float y,
              float size);

// The width in mm the text takes in that font and size.
float pdf_text_width_mm(std::string_view text, PdfFont font, float size);

// The text unchanged when it fits `max_width` mm, else its longest
// prefix that fits with "…" after it ("…" alone when none does).
std::string fit_pdf_text(std::string_view text, PdfFont font, float size, float max_width);

// The lines to draw one below the other so that the text fits max_width mm;
// never empty.
std::vector<std::string> pdf_wrap_text(std::string_view text, PdfFont font, float size, float max_width);

// The complete file. The current page is always appended as the last page.
std::string pdf_finish_document(PdfDocument&& doc);

// True when every character of the text has a WinAnsi byte, so that pdf_text
// writes it without "?".
bool pdf_can_encode(std::string_view text);

// A French report text in the current language when the fonts can show the
// translation, else the French text itself: a Hebrew or Japanese report keeps
// readable labels instead of rows of "?".
std::string pdf_translate(std::string_view french);

}  // namespace pm
