#include "files/pdf.h"

#include <algorithm>

#include "app/logger.h"
#include "app/program_module.h"
#include "modules/pdf_draw_module.h"
#include "text/i18n.h"
#include "text/ui_language.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr float MM = 2.8346457f;  // points per millimetre
constexpr std::string_view ELLIPSIS = "…";

// The drawing module, loaded with the first measure or document; nothing
// (and the reason logged once) when it cannot be.
const PdfDrawModule* drawing() {
    static const PdfDrawModule* const module = []() -> const PdfDrawModule* {
        const Result<const PdfDrawModule*, std::string> table =
            program_module_table<PdfDrawModule>(PDF_DRAW_MODULE_FILE, PDF_DRAW_MODULE_ENTRY, PDF_DRAW_MODULE_VERSION);
        if (table) return *table;
        log_line("ERROR", "PDF : " + table.error());
        return nullptr;
    }();
    return module;
}

// Reports are written in the UI language: a line without letters (figures,
// dates) reads in its direction.
bool reads_right_to_left() { return is_right_to_left_lang(current_lang()); }

// Pango reads UTF-8 only: malformed bytes become U+FFFD first; and it stops
// at a NUL whatever length it is given, so NULs go.
std::string readable_text(std::string_view text) {
    std::string kept = without_nul(text);
    return is_valid_utf8(kept) ? kept : utf8_lossy(kept);
}

// A tab reaches the next tab stop of its line, so its width would change with
// where a wrapped line starts: it is measured and drawn as a blank.
std::string with_tabs_as_blanks(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

std::string valid_text(std::string_view text) { return with_tabs_as_blanks(readable_text(text)); }

float units_to_mm(double units) { return static_cast<float>(units / PDF_UNITS_PER_POINT / MM); }

double mm_to_units(float mm) { return static_cast<double>(mm) * MM * PDF_UNITS_PER_POINT; }

ShapedPieces shape_pieces(const std::string& text, PdfFont font, float size) {
    const PdfDrawModule* module = drawing();
    if (!module) return ShapedPieces{{text.size()}, {0}};
    return module->shape_pieces(text, font, size, reads_right_to_left());
}

// The number of pieces from `first` on that fit within `max_units`,
// counting `extra` units after them.
size_t pieces_that_fit(const ShapedPieces& pieces, size_t first, double extra, double max_units) {
    size_t lo = first, hi = pieces.count();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo + 1) / 2;
        if (pieces.width(first, mid) + extra <= max_units)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo - first;
}

}  // namespace

void pdf_new_page(PdfDocument& doc) {
    if (doc.current.empty() && doc.pages.empty()) return;
    doc.pages.push_back(std::move(doc.current));
    doc.current.clear();
}

void pdf_draw_line(PdfDocument& doc, Rgb colour, float x1, float y1, float x2, float y2, float width) {
    doc.current.emplace_back(PdfLine{colour, x1, y1, x2, y2, width});
}

void pdf_draw_circle(PdfDocument& doc, Rgb colour, float cx, float cy, float r, float width) {
    doc.current.emplace_back(PdfCircle{colour, cx, cy, r, width});
}

void pdf_fill_rect(PdfDocument& doc, Rgb colour, float x, float y, float w, float h) {
    doc.current.emplace_back(PdfRect{colour, x, y, w, h});
}

void pdf_text(PdfDocument& doc, std::string_view text, PdfFont font, Rgb colour, float x, float y,
              float size) {
    doc.current.emplace_back(PdfText{valid_text(text), font, colour, x, y, size, reads_right_to_left()});
}

float pdf_text_width_mm(std::string_view text, PdfFont font, float size) {
    const PdfDrawModule* module = drawing();
    if (text.empty() || !module) return 0;
    return units_to_mm(module->line_width(valid_text(text), font, size, reads_right_to_left()));
}

std::string fit_pdf_text(std::string_view raw, PdfFont font, float size, float max_width) {
    const std::string text = valid_text(raw);
    if (pdf_text_width_mm(text, font, size) <= max_width) return text;
    const ShapedPieces pieces = shape_pieces(text, font, size);
    const double ellipsis = mm_to_units(pdf_text_width_mm(ELLIPSIS, font, size));
    // The sum of the pieces leaves out the kerning at the cut: the shaped
    // result has the last word, one piece shorter while it does not fit.
    for (size_t kept = pieces_that_fit(pieces, 0, ellipsis, mm_to_units(max_width));; --kept) {
        std::string fitted = text.substr(0, pieces.starts[kept]) + std::string(ELLIPSIS);
        if (kept == 0 || pdf_text_width_mm(fitted, font, size) <= max_width) return fitted;
    }
}

std::vector<std::string> pdf_wrap_text(std::string_view raw, PdfFont font, float size, float max_width) {
    // Words end at blanks only: a tab stays in its word, measured as a blank.
    const std::string text = readable_text(raw);
    const double max_units = mm_to_units(max_width);
    std::vector<std::string> out;

    size_t para_start = 0;
    while (true) {
        const size_t para_end = std::min(text.find('\n', para_start), text.size());
        const std::string para = text.substr(para_start, para_end - para_start);
        const ShapedPieces pieces = shape_pieces(with_tabs_as_blanks(para), font, size);
        // The piece index at a byte offset of the paragraph (a word boundary
        // is always a piece boundary).
        const auto piece_at = [&](size_t byte) {
            return static_cast<size_t>(std::lower_bound(pieces.starts.begin(), pieces.starts.end(), byte) -
                                       pieces.starts.begin());
        };
        std::string line;
        double line_units = 0;
        size_t word_start = 0;
        while (true) {
            const size_t word_end = std::min(para.find(' ', word_start), para.size());
            const size_t first = piece_at(word_start), last = piece_at(word_end);
            const double word_units = pieces.width(first, last);
            const double blank = word_start > 0 ? pieces.width(piece_at(word_start - 1), first) : 0;
            const double candidate = line.empty() ? word_units : line_units + blank + word_units;
            if (line.empty() && candidate > max_units) {
                // A word wider than the line at its start is broken between
                // characters, at least one on each line.
                size_t from = first;
                while (true) {
                    const size_t fit = std::max<size_t>(pieces_that_fit(pieces, from, 0, max_units), 1);
                    const size_t to = std::min(from + fit, last);
                    line = para.substr(pieces.starts[from], pieces.starts[to] - pieces.starts[from]);
                    line_units = pieces.width(from, to);
                    if (to >= last) break;
                    out.push_back(std::move(line));
                    from = to;
                }
            } else if (candidate <= max_units || line.empty()) {
                if (!line.empty()) line += ' ';
                line += para.substr(word_start, word_end - word_start);
                line_units = candidate;
            } else {
                // The word starts the next line, broken there when it is
                // wider than a whole line, so that no line runs past its width.
                out.push_back(std::move(line));
                line.clear();
                line_units = 0;
                continue;
            }
            if (word_end >= para.size()) break;
            word_start = word_end + 1;
        }
        out.push_back(std::move(line));
        if (para_end >= text.size()) break;
        para_start = para_end + 1;
    }
    return out;
}

std::string pdf_finish_document(PdfDocument&& doc) {
    doc.pages.push_back(std::move(doc.current));
    const PdfDrawModule* module = drawing();
    return module ? module->draw(doc.pages) : std::string();
}

}  // namespace pm
