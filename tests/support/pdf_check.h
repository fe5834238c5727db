// Reading the program's PDF files back as a user's tools do: the file
// checked by qpdf, its text as pdftotext extracts it, its fonts as pdffonts
// lists them; and the texts a document under construction holds.
#pragma once

#include <string>
#include <vector>

#include "files/pdf.h"

namespace pm::test {

// The text pdftotext reads back (UTF-8, the given options, a form feed
// after each page) once `qpdf --check` has passed the file; either tool
// failing fails the calling test.
std::string checked_pdf_text(const std::string& pdf, const std::vector<std::string>& options = {"-layout"});

// The words pdftotext finds with their boxes, in points from the top-left
// of their page, from left to right. (pdftotext gives each letter of a
// right-to-left run as a word of its own.)
struct PdfWordBox {
    std::string word;
    float x_min, x_max, y_min, y_max;
};
std::vector<PdfWordBox> pdf_word_boxes(const std::string& pdf);

// The table pdffonts prints for the file: one font a line with its name,
// type, encoding and whether it is embedded and a subset.
std::string pdf_fonts(const std::string& pdf);

// The text without blanks and the direction marks pdftotext puts around
// right-to-left runs: the letters and their order, not where the tool
// guesses the gaps between words.
std::string pdf_letters(std::string text);

// Every text drawn on the document, finished pages first, one a line.
std::string drawn_texts(const PdfDocument& doc);

}  // namespace pm::test
