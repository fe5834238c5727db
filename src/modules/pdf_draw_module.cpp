#include <cairo-pdf.h>
#include <cairo.h>
#include <fribidi.h>
#include <pango/pangocairo.h>

#include "modules/pdf_draw_module.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "text/font_families.h"

namespace pm {
namespace {

static_assert(PANGO_SCALE == PDF_UNITS_PER_POINT);

constexpr float MM = 2.8346457f;  // points per millimetre
constexpr double PAGE_W_PT = 210.0 * MM;
constexpr double PAGE_H_PT = 297.0 * MM;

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
std::optional<bool> first_letter_right_to_left(const std::string& text) {
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(p));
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
    PangoLayout* shape(const std::string& text, PdfFont font, float size, bool right_to_left) {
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

// The logical extents of the first line, in Pango units.
PangoRectangle line_extents(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &logical);
    return logical;
}

double line_width(const std::string& text, PdfFont font, float size, bool right_to_left) {
    if (text.empty()) return 0;
    return line_extents(pango_state().shape(text, font, size, right_to_left)).width;
}

ShapedPieces shape_pieces(const std::string& text, PdfFont font, float size, bool right_to_left) {
    PangoLayout* layout = pango_state().shape(text, font, size, right_to_left);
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
        byte = static_cast<size_t>(g_utf8_next_char(text.c_str() + byte) - text.c_str());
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

// The decimal number that follows `key` between `from` and `to`, if any.
std::optional<unsigned long long> number_after(const std::string& pdf, std::string_view key, size_t from, size_t to) {
    const size_t at = pdf.find(key, from);
    if (at == std::string::npos || at >= to) return std::nullopt;
    size_t i = pdf.find_first_not_of(" \r\n", at + key.size());
    if (i == std::string::npos || i >= to || pdf[i] < '0' || pdf[i] > '9') return std::nullopt;
    unsigned long long n = 0;
    for (; i < to && pdf[i] >= '0' && pdf[i] <= '9'; ++i) n = n * 10 + static_cast<unsigned>(pdf[i] - '0');
    return n;
}

// Cairo names itself as the file's producer and has no way to set another:
// an update appended to the file gives it an information dictionary of its
// own, holding only the producer "Pivomark". A file whose trailer cannot be
// read is left as Cairo wrote it.
void name_pivomark_as_producer(std::string& pdf) {
    const size_t trailer = pdf.rfind("trailer");
    const size_t start = pdf.rfind("startxref");
    if (trailer == std::string::npos || start == std::string::npos || start < trailer) return;
    const std::optional<unsigned long long> size = number_after(pdf, "/Size", trailer, start);
    const std::optional<unsigned long long> root = number_after(pdf, "/Root", trailer, start);
    const std::optional<unsigned long long> prev = number_after(pdf, "startxref", start, pdf.size());
    if (!size || !root || !prev) return;
    const size_t root_at = pdf.find("/Root", trailer);
    const size_t root_end = pdf.find('R', root_at + 5);
    if (root_end == std::string::npos || root_end >= start) return;
    const std::string root_ref = pdf.substr(root_at + 5, root_end + 1 - (root_at + 5));  // " 1 0 R"
    if (pdf.back() != '\n') pdf += '\n';
    const std::string object = std::to_string(*size);
    const size_t info_at = pdf.size();
    pdf += object + " 0 obj\n<< /Producer (Pivomark) >>\nendobj\n";
    const size_t xref_at = pdf.size();
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", info_at);
    pdf += "xref\n" + object + " 1\n" + entry;
    pdf += "trailer\n<< /Size " + std::to_string(*size + 1) + " /Root" + root_ref + " /Info " + object + " 0 R /Prev " +
           std::to_string(*prev) + " >>\nstartxref\n" + std::to_string(xref_at) + "\n%%EOF\n";
}

// The header's second line, the comment of four bytes above 127 that tells
// a file of binary data, written as "%âãÏÓ" in Windows-1252 in place of
// Cairo's own four bytes: the same length, so no offset moves.
void mark_binary_header(std::string& pdf) {
    static constexpr std::string_view VERSION_LINE = "%PDF-1.4\n%";
    if (pdf.size() > VERSION_LINE.size() + 4 && pdf.starts_with(VERSION_LINE) && pdf[VERSION_LINE.size() + 4] == '\n')
        pdf.replace(VERSION_LINE.size(), 4, "\xE2\xE3\xCF\xD3");
}

std::string draw(const std::vector<PdfPage>& pages) {
    std::string out;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append_to_string, &out, PAGE_W_PT, PAGE_H_PT);
    cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
    cairo_t* cr = cairo_create(surface);
    pango_cairo_update_context(cr, pango_state().context());
    const MarkPainter painter{cr};
    for (const PdfPage& page : pages) {
        for (const PdfMark& mark : page) std::visit(painter, mark);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    mark_binary_header(out);
    name_pivomark_as_producer(out);
    return out;
}

constexpr PdfDrawModule kModule{PDF_DRAW_MODULE_VERSION, line_width, shape_pieces, draw};

}  // namespace
}  // namespace pm

extern "C" __attribute__((visibility("default"))) const pm::PdfDrawModule* pivomark_pdf_draw_module() {
    return &pm::kModule;
}
