#include "files/csv.h"

#include <gtest/gtest.h>

namespace pm {
namespace {

struct CellCase {
    const char* input;
    const char* expected;
};

TEST(CsvCell, EscapesEveryKindOfCell) {
    const CellCase cases[] = {
        {"", ""},
        {"Paris", "Paris"},
        {"Paris; France", "\"Paris; France\""},
        {"un \"mot\" ici", "\"un \"\"mot\"\" ici\""},
        // Formula signs are defused with an apostrophe inside the quotes.
        {"=SUM(A1)", "\"'=SUM(A1)\""},
        {"+33 1 23", "\"'+33 1 23\""},
        {"-12", "\"'-12\""},
        {"@cmd", "\"'@cmd\""},
        {"-a;b", "\"'-a;b\""},
        {"=\"x\"", "\"'=\"\"x\"\"\""},
        // A leading blank is quoted without the apostrophe, a tab is not quoted.
        {" espace", "\" espace\""},
        {"\tonglet", "\tonglet"},
        // Line breaks never split a record.
        {"ligne 1\nligne 2", "ligne 1 ligne 2"},
        {"a\r\nb", "a  b"},
        {"\n=1", "\" =1\""},
        {"\"=1", "\"\"\"=1\""},
    };
    for (const auto& c : cases) EXPECT_EQ(csv_cell(c.input), c.expected) << "cell: " << c.input;
}

TEST(BuildCsv, WritesBomHeaderAndCrlfLines) {
    EXPECT_EQ(build_csv({}, {}), "\xEF\xBB\xBF\r\n");
    const std::string csv = build_csv({"Site", "Visites", "Note"},
                                      {{"boulangerie.fr", "1 200", "=HYPERLINK(\"x\")"},
                                       {"atelier.fr"},
                                       {},
                                       {"yoga; studio", "-3", ""}});
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Site;Visites;Note\r\n"
              "boulangerie.fr;1 200;\"'=HYPERLINK(\"\"x\"\")\"\r\n"
              "atelier.fr\r\n"
              "\r\n"
              "\"yoga; studio\";\"'-3\";\r\n");
}

}  // namespace
}  // namespace pm
