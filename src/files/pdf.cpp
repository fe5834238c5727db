#include "files/pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fribidi.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "text/font_families.h"
#include "text/i18n.h"
#include "text/ui_language.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr float MM = 2.8346457f;  // points per millimetre
constexpr double PAGE_W_PT = 210.0 * MM;
constexpr double PAGE_H_PT = 297.0 * MM;
constexpr std::string_view ELLIPSIS = "…";

std::string family_list(const std::array<std::string_view, 3>& families) {
    std::string list;
    for (std::string_view family : families) {
        if (!list.empty()) list += ',';
        list += family;
    }
    return list;
}

// Whether the first letter with a direction of its own reads right to left;
// nothing when the text has none.
std::optional<bool> first_letter_right_to_left(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const FriBidiCharType type = fribidi_get_bidi_type(next_code_point(text, i));
        if (FRIBIDI_IS_STRONG(type)) return FRIBIDI_IS_RTL(type);
    }
    return std::nullopt;
}

// The Pango state of one thread: a context set up as Cairo's PDF surface
// sets it (no hinting, unrounded positions), so that what is measured while
// a report is built is what is drawn when it is finished, and one reusable
// layout. Pango objects are not shared between threads; each worker that
// writes a PDF gets its own.
class PangoState {
public:
    PangoState() {
        cairo_surface_t* probe = cairo_pdf_surface_create_for_stream(nullptr, nullptr, PAGE_W_PT, PAGE_H_PT);
        cairo_t* cr = cairo_create(probe);
        context_ = pango_cairo_create_context(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(probe);
        pango_context_set_round_glyph_positions(context_, FALSE);
        layout_ = pango_layout_new(context_);
        pango_layout_set_single_paragraph_mode(layout_, TRUE);
        pango_layout_set_auto_dir(layout_, FALSE);
        const std::string text = family_list(TEXT_FONT_FAMILIES);
        const std::string mono = family_list(MONO_FONT_FAMILIES);
        const char* families[3] = {text.c_str(), text.c_str(), mono.c_str()};
        for (int i = 0; i < 3; ++i) {
            faces_[i] = pango_font_description_new();
            pango_font_description_set_family(faces_[i], families[i]);
            pango_font_description_set_weight(faces_[i], i == 1 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        }
    }
    ~PangoState() {
        for (PangoFontDescription* face : faces_) pango_font_description_free(face);
        g_object_unref(layout_);
        g_object_unref(context_);
    }
    PangoState(const PangoState&) = delete;
    PangoState& operator=(const PangoState&) = delete;

    PangoContext* context() const { return context_; }

    // The layout holding `text` (valid UTF-8) in the face and size. A line
    // reads in the direction of its first letter, in the given one when it
    // has none.
    PangoLayout* shape(std::string_view text, PdfFont font, float size, bool right_to_left) {
        // Pango's own choice from the first letter still lets the context's
        // direction order the neutral characters before it ("/page" would
        // come out as "page/"): the line's direction is set whole.
        pango_context_set_base_dir(context_, first_letter_right_to_left(text).value_or(right_to_left)
                                                 ? PANGO_DIRECTION_RTL
                                                 : PANGO_DIRECTION_LTR);
        PangoFontDescription* face = faces_[static_cast<int>(font)];
        pango_font_description_set_absolute_size(face, static_cast<double>(size) * PANGO_SCALE);
        pango_layout_set_font_description(layout_, face);
        pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
        return layout_;
    }

private:
    PangoContext* context_ = nullptr;
    PangoLayout* layout_ = nullptr;
    std::array<PangoFontDescription*, 3> faces_{};
};

PangoState& pango_state() {
    thread_local PangoState state;
    return state;
}

// Reports are written in the UI language: a line without letters (figures,
// dates) reads in its direction.
bool reads_right_to_left() { return is_right_to_left_lang(current_lang()); }

// Pango reads UTF-8 only: malformed bytes become U+FFFD first.
std::string valid_text(std::string_view text) {
    return is_valid_utf8(text) ? std::string(text) : utf8_lossy(text);
}

// The logical extents of the first line, in Pango units.
PangoRectangle line_extents(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &logical);
    return logical;
}

float units_to_mm(double units) { return static_cast<float>(units / PANGO_SCALE / MM); }

double mm_to_units(float mm) { return static_cast<double>(mm) * MM * PANGO_SCALE; }

// A shaped text as the pieces a reader sees as characters: each piece's
// byte range and advance in Pango units, in text order.
struct ShapedPieces {
    std::vector<size_t> starts;  // byte offset of each piece, ascending; then the text's size
    std::vector<double> sums;    // advance of the pieces before each start
    double width(size_t from, size_t to) const { return sums[to] - sums[from]; }
    size_t count() const { return starts.size() - 1; }
};

ShapedPieces shape_pieces(const std::string& text, PdfFont font, float size) {
    PangoLayout* layout = pango_state().shape(text, font, size, reads_right_to_left());
    const int chars = pango_layout_get_character_count(layout);
    int n_attrs = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &n_attrs);
    // Advances gathered by the byte where their glyph's cluster starts.
    std::vector<double> advance(text.size() + 1, 0.0);
    for (GSList* run = pango_layout_get_line_readonly(layout, 0)->runs; run; run = run->next) {
        const auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
        const int offset = glyphs->item->offset;
        for (int g = 0; g < glyphs->glyphs->num_glyphs; ++g)
            advance[static_cast<size_t>(offset + glyphs->glyphs->log_clusters[g])] +=
                glyphs->glyphs->glyphs[g].geometry.width;
    }
    ShapedPieces pieces;
    size_t byte = 0;
    double sum = 0;
    for (int c = 0; c < chars; ++c) {
        const size_t at = byte;
        next_code_point(text, byte);
        if (c == 0 || (c < n_attrs && attrs[c].is_cursor_position)) {
            pieces.starts.push_back(at);
            pieces.sums.push_back(sum);
        }
        sum += advance[at];
    }
    pieces.starts.push_back(text.size());
    pieces.sums.push_back(sum);
    return pieces;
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

void set_colour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

struct MarkPainter {
    cairo_t* cr;
    void operator()(const PdfLine& m) const {
        set_colour(cr, m.colour);
        cairo_set_line_width(cr, m.width * MM);
        cairo_move_to(cr, m.x1 * MM, m.y1 * MM);
        cairo_line_to(cr, m.x2 * MM, m.y2 * MM);
        cairo_stroke(cr);
    }
    void operator()(const PdfRect& m) const {
        set_colour(cr, m.colour);
        cairo_rectangle(cr, m.x * MM, m.y * MM, m.w * MM, m.h * MM);
        cairo_fill(cr);
    }
    void operator()(const PdfCircle& m) const {
        set_colour(cr, m.colour);
        cairo_set_line_width(cr, m.width * MM);
        cairo_new_sub_path(cr);
        cairo_arc(cr, m.cx * MM, m.cy * MM, m.r * MM, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    void operator()(const PdfText& m) const {
        PangoLayout* layout = pango_state().shape(m.text, m.font, m.size, m.right_to_left);
        const PangoRectangle logical = line_extents(layout);
        set_colour(cr, m.colour);
        cairo_move_to(cr, m.x * MM - static_cast<double>(logical.x) / PANGO_SCALE, m.y * MM);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
    }
};

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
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
    if (text.empty()) return 0;
    return units_to_mm(line_extents(pango_state().shape(valid_text(text), font, size, reads_right_to_left())).width);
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
    const std::string text = valid_text(raw);
    const double max_units = mm_to_units(max_width);
    std::vector<std::string> out;

    size_t para_start = 0;
    while (true) {
        const size_t para_end = std::min(text.find('\n', para_start), text.size());
        const std::string para = text.substr(para_start, para_end - para_start);
        const ShapedPieces pieces = shape_pieces(para, font, size);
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
                out.push_back(std::move(line));
                line = para.substr(word_start, word_end - word_start);
                line_units = word_units;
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
    std::string out;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append_to_string, &out, PAGE_W_PT, PAGE_H_PT);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Pivomark");
    cairo_t* cr = cairo_create(surface);
    pango_cairo_update_context(cr, pango_state().context());
    const MarkPainter painter{cr};
    for (const PdfPage& page : doc.pages) {
        for (const PdfMark& mark : page) std::visit(painter, mark);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace pm
