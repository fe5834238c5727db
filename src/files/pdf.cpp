#include "files/pdf.h"

#include <cstdio>

#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr float MM = 2.8346457f;  // points per millimetre
constexpr float PAGE_W_MM = 210.0f;
constexpr float PAGE_H_MM = 297.0f;

// Standard AFM widths of U+0020..U+007E as WinAnsiEncoding names them
// (U+0027 quotesingle, U+0060 grave).
constexpr uint16_t HELVETICA_WIDTHS[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
constexpr uint16_t HELVETICA_BOLD_WIDTHS[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

const char* const FONT_NAMES[3] = {"Helvetica", "Helvetica-Bold", "Courier"};

// The WinAnsi byte of a character, or -1 when the fonts cannot show it.
int winansi_byte(char32_t cp) {
    if (cp <= 0x7F || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    switch (cp) {
        case 0x0152: return 0x8C;
        case 0x0153: return 0x9C;
        case 0x2013: return 0x96;
        case 0x2014: return 0x97;
        case 0x2018: return 0x91;
        case 0x2019: return 0x92;
        case 0x201A: return 0x82;
        case 0x201C: return 0x93;
        case 0x201D: return 0x94;
        case 0x201E: return 0x84;
        case 0x2022: return 0x95;
        case 0x2026: return 0x85;
        case 0x20AC: return 0x80;
        case 0x2122: return 0x99;
        default: return -1;
    }
}

// The plain character a Latin letter or sign is measured as, or the
// character itself.
char32_t measured_as(char32_t cp) {
    switch (cp) {
        case 0x00AB: case 0x00BB: case 0x201C: case 0x201D: return U'"';
        case U'À': case U'Â': return U'A';
        case U'Ç': return U'C';
        case U'È': case U'É': case U'Ê': return U'E';
        case U'Ô': return U'O';
        case U'à': case U'á': case U'â': case U'ã': case U'ä': return U'a';
        case U'ç': return U'c';
        case U'è': case U'é': case U'ê': case U'ë': return U'e';
        case U'í': case U'î': case U'ï': return U'i';
        case U'ó': case U'ô': case U'ö': return U'o';
        case U'ù': case U'ú': case U'û': case U'ü': return U'u';
        case 0x2013: case 0x2014: return U'-';
        case 0x2018: case 0x2019: return U'\'';
        default: return cp;
    }
}

// Thousandths of an em of one character.
int char_units(char32_t cp, PdfFont font) {
    if (font == PdfFont::Courier) return 600;
    if (cp == 0x2022) return 350;
    if (cp == 0x2026) return 1000;
    cp = measured_as(cp);
    if (cp < 0x20 || cp > 0x7E) return 556;
    const uint16_t* widths = font == PdfFont::HelveticaBold ? HELVETICA_BOLD_WIDTHS : HELVETICA_WIDTHS;
    return widths[cp - 0x20];
}

long text_units(std::string_view text, PdfFont font) {
    long units = 0;
    for (size_t i = 0; i < text.size();) units += char_units(next_code_point(text, i), font);
    return units;
}

float units_to_mm(long units, float size) {
    return static_cast<float>(units) * size / 1000.0f / MM;
}

// Fixed-point with `decimals` digits; a value that rounds to zero is written
// without a minus sign.
void append_number(std::string& out, float value, int decimals) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
    std::string_view s(buf, static_cast<size_t>(n));
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string_view::npos) s.remove_prefix(1);
    out += s;
}

void append_colour(std::string& out, Rgb c) {
    for (uint8_t v : {c.r, c.g, c.b}) {
        append_number(out, static_cast<float>(v) / 255.0f, 3);
        out += ' ';
    }
}

void append_coord(std::string& out, float v) {
    append_number(out, v, 2);
}

float to_x(float x) { return x * MM; }
float to_y(float y) { return (PAGE_H_MM - y) * MM; }

void pdf_write_object(std::string& buffer, std::vector<size_t>& offsets, std::string_view body) {
    offsets.push_back(buffer.size());
    buffer += std::to_string(offsets.size());
    buffer += " 0 obj\n";
    buffer += body;
    buffer += "\nendobj\n";
}

std::string ref(size_t object) { return std::to_string(object) + " 0 R"; }

}  // namespace

void pdf_new_page(PdfDocument& doc) {
    if (doc.current.empty() && doc.pages.empty()) return;
    doc.pages.push_back(std::move(doc.current));
    doc.current.clear();
}

void pdf_draw_line(PdfDocument& doc, Rgb colour, float x1, float y1, float x2, float y2, float width) {
    std::string& s = doc.current;
    append_colour(s, colour);
    s += "RG ";
    append_coord(s, width * MM);
    s += " w ";
    append_coord(s, to_x(x1));
    s += ' ';
    append_coord(s, to_y(y1));
    s += " m ";
    append_coord(s, to_x(x2));
    s += ' ';
    append_coord(s, to_y(y2));
    s += " l S\n";
}

void pdf_fill_rect(PdfDocument& doc, Rgb colour, float x, float y, float w, float h) {
    std::string& s = doc.current;
    append_colour(s, colour);
    s += "rg ";
    append_coord(s, x * MM);
    s += ' ';
    append_coord(s, ((PAGE_H_MM - y) - h) * MM);
    s += ' ';
    append_coord(s, w * MM);
    s += ' ';
    append_coord(s, h * MM);
    s += " re f\n";
}

void pdf_text(PdfDocument& doc, std::string_view text, PdfFont font, Rgb colour, float x, float y,
              float size) {
    std::string& s = doc.current;
    s += "BT /F";
    s += static_cast<char>('1' + static_cast<int>(font));
    s += ' ';
    append_number(s, size, 1);
    s += " Tf ";
    append_colour(s, colour);
    s += "rg ";
    append_coord(s, to_x(x));
    s += ' ';
    append_coord(s, to_y(y));
    s += " Td (";
    for (size_t i = 0; i < text.size();) {
        int b = winansi_byte(next_code_point(text, i));
        if (b < 0) b = '?';
        if (b == '(' || b == ')' || b == '\\') s += '\\';
        s += static_cast<char>(b);
    }
    s += ") Tj ET\n";
}

float pdf_text_width_mm(std::string_view text, PdfFont font, float size) {
    return units_to_mm(text_units(text, font), size);
}

std::string fit_pdf_text(std::string_view text, PdfFont font, float size, float max_width) {
    const auto fits = [&](long units) { return units_to_mm(units, size) <= max_width; };
    if (fits(text_units(text, font))) return std::string(text);
    // Widths only add up: one pass finds the longest shortened text that fits.
    long units = char_units(U'…', font);
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        units += char_units(next_code_point(text, i), font);
        if (i == text.size() || !fits(units)) break;
        end = i;
    }
    return std::string(text.substr(0, end)) + "…";
}

std::vector<std::string> pdf_wrap_text(std::string_view text, PdfFont font, float size, float max_width) {
    std::vector<std::string> out;
    const long blank = char_units(U' ', font);
    const auto fits = [&](long units) { return units_to_mm(units, size) <= max_width; };

    size_t para_start = 0;
    while (true) {
        size_t para_end = text.find('\n', para_start);
        std::string_view para = text.substr(para_start, para_end == std::string_view::npos
                                                            ? std::string_view::npos
                                                            : para_end - para_start);
        std::string line;
        long line_units = 0;
        size_t word_start = 0;
        while (true) {
            size_t word_end = para.find(' ', word_start);
            std::string_view word = para.substr(word_start, word_end == std::string_view::npos
                                                                ? std::string_view::npos
                                                                : word_end - word_start);
            const long word_units = text_units(word, font);
            const long candidate_units = line.empty() ? word_units : line_units + blank + word_units;
            if (fits(candidate_units) || line.empty()) {
                if (!fits(candidate_units)) {
                    // A word wider than the line at its start is broken by characters.
                    std::string piece;
                    long piece_units = 0;
                    for (size_t i = 0; i < word.size();) {
                        size_t from = i;
                        const long u = char_units(next_code_point(word, i), font);
                        if (!fits(piece_units + u) && !piece.empty()) {
                            out.push_back(std::move(piece));
                            piece.clear();
                            piece_units = 0;
                        }
                        piece += word.substr(from, i - from);
                        piece_units += u;
                    }
                    line = std::move(piece);
                    line_units = piece_units;
                } else {
                    if (!line.empty()) line += ' ';
                    line += word;
                    line_units = candidate_units;
                }
            } else {
                out.push_back(std::move(line));
                line = std::string(word);
                line_units = word_units;
            }
            if (word_end == std::string_view::npos) break;
            word_start = word_end + 1;
        }
        out.push_back(std::move(line));
        if (para_end == std::string_view::npos) break;
        para_start = para_end + 1;
    }
    return out;
}

std::string pdf_finish_document(PdfDocument&& doc) {
    doc.pages.push_back(std::move(doc.current));
    const size_t pages = doc.pages.size();
    const size_t objects = 5 + 2 * pages;

    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    offsets.reserve(objects);

    pdf_write_object(out, offsets, "<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (size_t i = 0; i < pages; ++i) {
        if (i > 0) kids += ' ';
        kids += ref(6 + 2 * i);
    }
    pdf_write_object(out, offsets,
                     "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
    for (const char* name : FONT_NAMES)
        pdf_write_object(out, offsets,
                         std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name +
                             " /Encoding /WinAnsiEncoding >>");

    std::string media_box;
    append_coord(media_box, PAGE_W_MM * MM);
    media_box += ' ';
    append_coord(media_box, PAGE_H_MM * MM);
    for (size_t i = 0; i < pages; ++i) {
        pdf_write_object(out, offsets,
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + media_box +
                             "] /Resources << /Font << /F1 3 0 R /F2 4 0 R /F3 5 0 R >> >> /Contents " +
                             ref(7 + 2 * i) + " >>");
        const std::string& content = doc.pages[i];
        std::string stream = "<< /Length " + std::to_string(content.size()) + " >>\nstream\n";
        stream += content;
        stream += "\nendstream";
        pdf_write_object(out, offsets, stream);
    }

    const size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(objects + 1) +
           " /Root 1 0 R /Info << /Producer (Pivomark) >> >>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
    return out;
}

bool pdf_can_encode(std::string_view text) {
    for (size_t i = 0; i < text.size();)
        if (winansi_byte(next_code_point(text, i)) < 0) return false;
    return true;
}

std::string pdf_translate(std::string_view french) {
    std::string translated = translate(french);
    return pdf_can_encode(translated) ? translated : std::string(french);
}

}  // namespace pm
