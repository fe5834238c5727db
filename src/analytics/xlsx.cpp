#include "analytics/xlsx.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

// The 256 remainders of the reflected CRC-32 polynomial, one per byte value.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

}  // namespace

std::uint32_t crc32_of(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes) crc = kCrcTable[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string xlsx_column_letters(std::uint32_t column) {
    std::string letters;
    std::uint32_t d = 0;
    do {
        d = column - 1;
        letters.insert(letters.begin(), static_cast<char>('A' + d % 26));
        column = d / 26;
    } while (d > 25);
    return letters;
}

namespace {

std::size_t char_count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) next_code_point(text, i);
    return n;
}

std::string cleaned_sheet_name(std::string_view proposed) {
    std::string name = xml_chars(proposed);
    for (char& c : name)
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) c = ' ';
    name = first_chars(trim_white_space(name), 31);
    return name.empty() ? "Feuille" : name;
}

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const char* const kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const kDocRels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string content_types(std::size_t sheets) {
    std::string x = std::string(kDeclaration) +
                    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                    "<Override PartName=\"/xl/workbook.xml\" "
                    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    for (std::size_t i = 1; i <= sheets; ++i)
        x += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
             ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    return x +
           "<Override PartName=\"/xl/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>";
}

std::string package_rels() {
    return std::string(kDeclaration) + "<Relationships xmlns=\"" + kRelsNs + "\"><Relationship Id=\"rId1\" Type=\"" +
           kDocRels + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
}

std::string workbook(const std::vector<std::string>& names) {
    std::string x = std::string(kDeclaration) + "<workbook xmlns=\"" + kMainNs + "\" xmlns:r=\"" + kDocRels +
                    "\"><sheets>";
    for (std::size_t i = 1; i <= names.size(); ++i)
        x += "<sheet name=\"" + xml_escape(names[i - 1]) + "\" sheetId=\"" + std::to_string(i) + "\" r:id=\"rId" +
             std::to_string(i) + "\"/>";
    return x + "</sheets></workbook>";
}

std::string workbook_rels(std::size_t sheets) {
    std::string x = std::string(kDeclaration) + "<Relationships xmlns=\"" + kRelsNs + "\">";
    for (std::size_t i = 1; i <= sheets; ++i)
        x += "<Relationship Id=\"rId" + std::to_string(i) + "\" Type=\"" + kDocRels +
             "/worksheet\" Target=\"worksheets/sheet" + std::to_string(i) + ".xml\"/>";
    return x + "<Relationship Id=\"rId" + std::to_string(sheets + 1) + "\" Type=\"" + kDocRels +
           "/styles\" Target=\"styles.xml\"/></Relationships>";
}

std::string styles() {
    return std::string(kDeclaration) + "<styleSheet xmlns=\"" + kMainNs +
           "\"><fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
           "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
           "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
           "<borders count=\"1\"><border/></borders>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
           "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
           "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/></cellXfs>"
           "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";
}

std::string number_text(double x) {
    char buffer[400];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr);
}

std::string worksheet(const ExportTable& rows) {
    std::vector<std::size_t> widths;
    std::string data;
    std::string ref;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string row_number = std::to_string(r + 1);
        data.append("<row r=\"").append(row_number).append("\">");
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const ExportCell& cell = rows[r][c];
            ref.assign(xlsx_column_letters(static_cast<std::uint32_t>(c + 1))).append(row_number);
            const double* number = std::get_if<double>(&cell);
            const std::string* text = std::get_if<std::string>(&cell);
            const std::string shown = text ? std::string() : export_cell_text(cell);
            const std::string& cell_text = text ? *text : shown;
            if (c >= widths.size()) widths.push_back(8);
            widths[c] = std::max(widths[c], std::min<std::size_t>(char_count(cell_text) + 2, 70));
            if (number && r > 0 && std::isfinite(*number)) {
                data.append("<c r=\"").append(ref).append("\"><v>").append(number_text(*number)).append("</v></c>");
            } else {
                data.append("<c r=\"").append(ref).append("\" t=\"inlineStr\"").append(r == 0 ? " s=\"1\"" : "");
                data.append("><is><t xml:space=\"preserve\">").append(xml_escape(cell_text)).append("</t></is></c>");
            }
        }
        data.append("</row>");
    }
    std::string x = std::string(kDeclaration) + "<worksheet xmlns=\"" + kMainNs +
                    "\"><sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" "
                    "activePane=\"bottomLeft\" state=\"frozen\"/></sheetView></sheetViews>";
    if (!widths.empty()) {
        x += "<cols>";
        for (std::size_t c = 1; c <= widths.size(); ++c)
            x += "<col min=\"" + std::to_string(c) + "\" max=\"" + std::to_string(c) + "\" width=\"" +
                 std::to_string(widths[c - 1]) + "\" customWidth=\"1\"/>";
        x += "</cols>";
    }
    return x + "<sheetData>" + data + "</sheetData></worksheet>";
}

void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// An entry as the zip holds it: stored, its content as it is.
struct ZipPart {
    std::uint32_t crc = 0;
    std::string bytes;
};

// A local-file header (or, with `central`, a central-directory header)
// followed by the entry's name.
std::string zip_entry_header(const ZipPart& part, std::string_view name, std::uint32_t offset, bool central) {
    std::string h;
    put32(h, central ? 0x02014B50u : 0x04034B50u);
    if (central) put16(h, 20);  // version made by
    put16(h, 20);               // version needed
    put16(h, 0x0800);           // UTF-8 names
    put16(h, 0);                // stored
    put16(h, 0);                // time
    put16(h, 0x0021);           // 1980-01-01
    put32(h, part.crc);
    put32(h, static_cast<std::uint32_t>(part.bytes.size()));  // compressed size
    put32(h, static_cast<std::uint32_t>(part.bytes.size()));  // uncompressed size
    put16(h, static_cast<std::uint32_t>(name.size()));
    put16(h, 0);  // extra field
    if (central) {
        put16(h, 0);  // comment
        put16(h, 0);  // disk
        put16(h, 0);  // internal attributes
        put32(h, 0);  // external attributes
        put32(h, offset);
    }
    h.append(name);
    return h;
}

}  // namespace

std::vector<std::string> xlsx_sheet_names(const std::vector<XlsxSheet>& sheets) {
    std::vector<std::string> names;
    std::vector<std::string> lowered;
    for (const XlsxSheet& sheet : sheets) {
        const std::string base = cleaned_sheet_name(sheet.name);
        std::string candidate = base;
        for (int counter = 2;
             std::find(lowered.begin(), lowered.end(), to_lower_full(candidate)) != lowered.end(); ++counter)
            candidate = first_chars(base, 28) + " " + std::to_string(counter);
        lowered.push_back(to_lower_full(candidate));
        names.push_back(std::move(candidate));
    }
    return names;
}

std::string build_xlsx(const std::vector<XlsxSheet>& sheets) {
    std::vector<std::pair<std::string, std::string>> entries = {
        {"[Content_Types].xml", content_types(sheets.size())},
        {"_rels/.rels", package_rels()},
        {"xl/workbook.xml", workbook(xlsx_sheet_names(sheets))},
        {"xl/_rels/workbook.xml.rels", workbook_rels(sheets.size())},
        {"xl/styles.xml", styles()},
    };
    for (std::size_t i = 0; i < sheets.size(); ++i)
        entries.emplace_back("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", worksheet(sheets[i].rows));
    std::string out;
    std::string central;
    for (auto& [name, content] : entries) {
        const ZipPart part{crc32_of(content), std::move(content)};
        const auto offset = static_cast<std::uint32_t>(out.size());
        out += zip_entry_header(part, name, offset, false);
        out += part.bytes;
        central += zip_entry_header(part, name, offset, true);
    }
    const auto central_offset = static_cast<std::uint32_t>(out.size());
    out += central;
    put32(out, 0x06054B50u);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, central_offset);
    put16(out, 0);
    return out;
}

}  // namespace pm
