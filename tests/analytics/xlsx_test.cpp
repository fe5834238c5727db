// The program's own Excel writer: names, cells, widths and the zip container
// that standard tools must read without complaint.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include <zlib.h>

#include "analytics/xlsx.h"
#include "app/fileio.h"
#include "test_support.h"
#include "zip_support.h"

namespace pm {
namespace {

using test::ScopedLang;
using test::entry;
using test::le;
using test::zip_entries;

TEST(Xlsx, SheetNames) {
    const struct {
        std::vector<std::string> proposed;
        std::vector<std::string> names;
    } cases[] = {
        {{"Visites: 01/02 [test]"}, {"Visites  01 02  test"}},
        {{"Pays", "pays", "PAYS"}, {"Pays", "pays 2", "PAYS 3"}},
        {{"", " [] "}, {"Feuille", "Feuille 2"}},
        {{"Écrans", "ÉCRANS"}, {"Écrans", "ÉCRANS 2"}},
        {{"\xEF\xBF\xBE", "\xEF\xBF\xBF", "\xFF", "a\x01"}, {"\uFFFD", "\uFFFD 2", "\uFFFD 3", "a"}},
        {{std::string(40, 'a'), std::string(35, 'A')}, {std::string(31, 'a'), std::string(28, 'A') + " 2"}},
    };
    for (const auto& c : cases) {
        std::vector<XlsxSheet> sheets;
        for (const std::string& name : c.proposed) sheets.push_back({name, {}});
        EXPECT_EQ(xlsx_sheet_names(sheets), c.names) << c.proposed.front();
    }
}

TEST(Xlsx, ColumnLettersAndChecksum) {
    const std::pair<std::uint32_t, const char*> letters[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [column, text] : letters) EXPECT_EQ(xlsx_column_letters(column), text) << column;
    EXPECT_EQ(crc32_of("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32_of(""), 0u);
}

TEST(Xlsx, PackageReadByStandardTools) {
    const std::vector<XlsxSheet> sheets = {{"Pays", {{std::string("Pays"), std::string("Visites")},
                                                     {std::string("France"), 12.0}}},
                                           {"Vide", {}}};
    const std::string zip = build_xlsx(sheets);
    EXPECT_EQ(zip, build_xlsx(sheets));  // the same sheets, the same bytes

    std::vector<std::string> names;
    for (const auto& [name, content] : zip_entries(zip)) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                                                "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                                                "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}));
    EXPECT_EQ(entry(zip, "_rels/.rels").size(), 278u);
    EXPECT_EQ(entry(zip, "xl/styles.xml").size(), 755u);
    const std::string rels = entry(zip, "xl/_rels/workbook.xml.rels");
    EXPECT_NE(rels.find("Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\""),
              std::string::npos);
    EXPECT_NE(entry(zip, "xl/workbook.xml").find("<sheet name=\"Vide\" sheetId=\"2\" r:id=\"rId2\"/>"),
              std::string::npos);
    const std::string empty = entry(zip, "xl/worksheets/sheet2.xml");
    EXPECT_NE(empty.find("state=\"frozen\""), std::string::npos);
    EXPECT_EQ(empty.find("<cols>"), std::string::npos);
    EXPECT_NE(empty.find("<sheetData></sheetData>"), std::string::npos);

    // The end record counts every entry, and unzip checks every CRC.
    EXPECT_EQ(le(zip, zip.size() - 12, 2), 7u);
    test::TempDir dir;
    const std::string path = dir.write("stats.xlsx", zip);
    const test::ToolRun check = test::run_tool({"unzip", "-t", path});
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find("No errors detected"), std::string::npos) << check.output;

    // No sheet at all: the five fixed parts and an empty sheet list.
    const std::string bare = build_xlsx({});
    EXPECT_EQ(zip_entries(bare).size(), 5u);
    EXPECT_NE(entry(bare, "xl/workbook.xml").find("<sheets></sheets>"), std::string::npos);
}

// Every entry is stored as it is, with the checksum zlib gives its content,
// so a long journal is about the size of its XML and unzip reads it back.
TEST(Xlsx, EntriesAreStoredWithTheirChecksum) {
    XlsxSheet journal{"Journal", {{std::string("Date"), std::string("Page"), std::string("Durée (s)")}}};
    for (int i = 0; i < 2000; ++i)
        journal.rows.push_back({"2026-03-13 10:" + std::to_string(i % 60), std::string("/contact"), double(i % 900)});
    const std::string zip = build_xlsx({journal});
    std::size_t at = 0;
    std::size_t contents = 0;
    while (le(zip, at, 4) == 0x04034B50u) {
        const std::uint32_t size = le(zip, at + 18, 4);
        const std::uint32_t name_len = le(zip, at + 26, 2);
        const std::string name = zip.substr(at + 30, name_len);
        const std::string content = zip.substr(at + 30 + name_len, size);
        EXPECT_EQ(le(zip, at + 8, 2), 0u) << name << " is stored";
        EXPECT_EQ(le(zip, at + 22, 4), size) << name;
        EXPECT_EQ(le(zip, at + 14, 4),
                  ::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(content.data()),
                          static_cast<uInt>(content.size())))
            << name;
        contents += content.size();
        at += 30 + name_len + size;
    }
    EXPECT_EQ(at, le(zip, zip.size() - 6, 4)) << "the central directory follows the last entry";
    EXPECT_NE(entry(zip, "xl/worksheets/sheet1.xml").find("<c r=\"C2001\"><v>199</v></c>"), std::string::npos);
    EXPECT_GT(contents, zip.size() * 9 / 10) << "the file is its XML and little else";
    test::TempDir dir;
    const test::ToolRun check = test::run_tool({"unzip", "-t", dir.write("journal.xlsx", zip)});
    EXPECT_NE(check.output.find("No errors detected"), std::string::npos) << check.output;
}

TEST(Xlsx, CellsAndWidths) {
    ScopedLang fr("fr");
    const std::string long_text(100, 'x');
    const std::vector<XlsxSheet> sheets = {{"Feuille",
                                            {{2.5, std::string("Nom & <prix> \"net\" l'an"), std::string("abc")},
                                             {2.5, std::nan(""), long_text},
                                             {},
                                             {3.0}}}};
    const std::string xml = entry(build_xlsx(sheets), "xl/worksheets/sheet1.xml");
    const struct {
        const char* what;
        const char* fragment;
    } expected[] = {
        {"a header number is bold text in the UI's form",
         "<c r=\"A1\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">2,5</t></is></c>"},
        {"entities, apostrophe kept", "Nom &amp; &lt;prix&gt; &quot;net&quot; l'an"},
        {"a data number with a point", "<c r=\"A2\"><v>2.5</v></c>"},
        {"NaN becomes text", "<c r=\"B2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">NaN</t></is></c>"},
        {"an empty row is kept", "<row r=\"3\"></row>"},
        {"a whole number without decimals", "<c r=\"A4\"><v>3</v></c>"},
        {"narrow column", "<col min=\"1\" max=\"1\" width=\"8\" customWidth=\"1\"/>"},
        {"header text width", "<col min=\"2\" max=\"2\" width=\"25\" customWidth=\"1\"/>"},
        {"capped width", "<col min=\"3\" max=\"3\" width=\"70\" customWidth=\"1\"/>"},
    };
    for (const auto& e : expected) EXPECT_NE(xml.find(e.fragment), std::string::npos) << e.what << "\n" << xml;
}

TEST(Xlsx, HostileTextsStillGiveWellFormedParts) {
    const std::string hostile[] = {
        "\xEF\xBF\xBE nonchar",  // U+FFFE
        "\xEF\xBF\xBF nonchar",  // U+FFFF
        "bytes \xFF\xFE\x80",
        "overlong \xC0\xAF",
        "surrogate \xED\xA0\x80",
        "cut \xE2\x82",
        "control \x01\x0B\x1F",
        "markup ]]> <x> &amp; \"'",
    };
    std::vector<XlsxSheet> sheets;
    for (const std::string& text : hostile)
        sheets.push_back({text, {{std::string("Texte")}, {text}, {std::string("ok \U0001F600 \u00E9")}}});
    const std::string zip = build_xlsx(sheets);
    const std::string first = entry(zip, "xl/worksheets/sheet1.xml");
    EXPECT_NE(first.find("\uFFFD nonchar"), std::string::npos) << first;
    EXPECT_NE(first.find("ok \U0001F600 \u00E9"), std::string::npos) << first;

    test::TempDir dir;
    const test::ToolRun unzip = test::run_tool({"unzip", "-q", dir.write("hostile.xlsx", zip), "-d", dir.file("parts")});
    ASSERT_EQ(unzip.status, 0) << unzip.output;
    const bool have_xmllint = std::filesystem::exists("/usr/bin/xmllint");
    for (const auto& [name, content] : zip_entries(zip)) {
        const std::string part = dir.file("parts/" + name);
        const test::ToolRun check =
            have_xmllint ? test::run_tool({"/usr/bin/xmllint", "--noout", part})
                         : test::run_tool({"python3", "-c", "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])", part});
        EXPECT_EQ(check.status, 0) << name << "\n" << check.output;
    }
}

}  // namespace
}  // namespace pm
