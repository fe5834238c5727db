#include "pdf_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>

#include "test_support.h"

namespace pm::test {
namespace {

ToolRun run_on_file(const std::string& pdf, std::vector<std::string> argv, const std::vector<std::string>& after) {
    TempDir dir;
    argv.push_back(dir.write("report.pdf", pdf));
    argv.insert(argv.end(), after.begin(), after.end());
    ToolRun run = run_tool(argv);
    EXPECT_EQ(run.status, 0) << argv.front() << ": " << run.output;
    return run;
}

}  // namespace

std::string checked_pdf_text(const std::string& pdf, const std::vector<std::string>& options) {
    run_on_file(pdf, {"qpdf", "--check"}, {});
    std::vector<std::string> argv = {"pdftotext", "-enc", "UTF-8", "-q"};
    argv.insert(argv.end(), options.begin(), options.end());
    return run_on_file(pdf, argv, {"-"}).output;
}

std::vector<PdfWordBox> pdf_word_boxes(const std::string& pdf) {
    const std::string html = checked_pdf_text(pdf, {"-bbox"});
    const std::regex re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<PdfWordBox> words;
    for (std::sregex_iterator it(html.begin(), html.end(), re), end; it != end; ++it)
        words.push_back({(*it)[5].str(), std::stof((*it)[1].str()), std::stof((*it)[3].str()), std::stof((*it)[2].str()),
                         std::stof((*it)[4].str())});
    std::sort(words.begin(), words.end(), [](const PdfWordBox& a, const PdfWordBox& b) { return a.x_min < b.x_min; });
    return words;
}

std::string pdf_fonts(const std::string& pdf) { return run_on_file(pdf, {"pdffonts"}, {}).output; }

std::string pdf_letters(std::string text) {
    for (const char* mark : {" ", "\u202A", "\u202B", "\u202C"})
        for (size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, std::strlen(mark));
    return text;
}

std::string drawn_texts(const PdfDocument& doc) {
    std::string all;
    const auto add = [&](const PdfPage& page) {
        for (const PdfMark& mark : page)
            if (const auto* text = std::get_if<PdfText>(&mark)) all += text->text + "\n";
    };
    for (const PdfPage& page : doc.pages) add(page);
    add(doc.current);
    return all;
}

}  // namespace pm::test
