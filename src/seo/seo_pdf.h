// The drawing of the SEO audit's PDF report: the document with its flowing
// vertical position, the furniture of every page, and the flowing elements
// (titled paragraphs, bullets, one criteria block in its layout kind). A4
// portrait, millimetres from the top-left corner, content from x 15 to 195,
// a new page when an element would pass 277 mm.
#pragma once

#include <string>
#include <string_view>

#include "files/pdf.h"
#include "seo/seo_blocks.h"

namespace pm {

struct SeoPdfDocument {
    PdfDocument pdf;          // the finished pages and the one being drawn
    std::string header_text;  // the audited page, named at the top of every page
    std::string date_text;    // the generation date of the footer
    float y = 0;              // where the flowing content goes on
};

// The band, brand, audited page, rule, date and page number of a new page.
void pdf_page_header(SeoPdfDocument& doc);
// Closes the page being drawn (unless the document is still blank), starts
// the next one with its furniture, and resumes the content at 40 mm.
void pdf_new_page(SeoPdfDocument& doc);

void pdf_titled_paragraph(SeoPdfDocument& doc, std::string_view title, std::string_view body);
void pdf_bullet_item(SeoPdfDocument& doc, std::string_view text, Rgb square);
void pdf_seo_block(SeoPdfDocument& doc, const SeoBlock& block);

// The colour of a status kind: success, warning, danger, primary (or info),
// grey for any other word.
Rgb seo_kind_pdf_colour(std::string_view kind);

}  // namespace pm
