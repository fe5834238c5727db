// Which entries of a damaged history file survive: the file is an array of
// the input's pieces. Every entry that reads on its own survives when the
// array is one JSON text, in the order of the pieces, and nothing else does;
// the file counts as damaged unless every piece reads; a text that is no
// JSON array keeps nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/records_history.h"
#include "fuzz_input.h"
#include "jobs/local_history.h"
#include "text/unicode.h"

namespace {

// The deepest nesting of a JSON text, strings skipped.
int nesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Whether the reference parser refuses JSON that the program reads: a
// number too large for a double, or a \u escape of half a surrogate pair
// (which the JSON grammar allows).
bool reference_refuses_valid_json(const std::string& text) {
    try {
        (void)nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range&) {
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        return std::string_view(e.what()).find("surrogate") != std::string_view::npos;
    } catch (const nlohmann::json::exception&) {
    }
    return false;
}

// A piece as an entry of its own: read strictly, or through a parsed value
// (which keeps the last of keys given twice).
struct PieceEntry {
    std::optional<pm::Entry> strict;
    std::optional<pm::Entry> parsed;
};

PieceEntry read_piece(std::string_view piece) {
    PieceEntry out;
    if (auto e = pm::read_json_text<pm::Entry>(piece)) out.strict = std::move(*e);
    const nlohmann::json value = nlohmann::json::parse(piece, nullptr, false);
    if (!value.is_discarded())
        if (auto e = pm::read_json_value<pm::Entry>(value)) out.parsed = std::move(*e);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pm::fuzz::FuzzInput in(data, size);
    const std::vector<std::string> pieces = in.take_pieces();
    std::string file = "[";
    for (std::size_t i = 0; i < pieces.size(); ++i) file += (i ? "," : "") + pieces[i];
    file += "]";
    const pm::LocalHistoryFile read = pm::read_local_history_text(file);

    // A number past a double's range, or half a surrogate pair, is JSON the
    // program reads or skips, while the reference parser refuses it: no
    // verdict.
    if (reference_refuses_valid_json(file)) return 0;
    // A JSON array within the depth budget: the pieces that read survive.
    // The reference parser takes a NUL byte for the end of its input, where
    // the program reads the whole file: a text holding one is no JSON text.
    const bool json_text = file.find('\0') == std::string::npos && nlohmann::json::accept(file);
    const bool array = pm::is_valid_utf8(file) && nesting(file) < 100 && json_text;
    if (!array) {
        if (!read.damaged) pm::fuzz::found("a text that is no JSON array reads whole");
        if (!json_text && !read.entries.empty()) pm::fuzz::found("a text that is no JSON text keeps entries");
        return 0;
    }
    // The pieces are the array's elements only when each is a JSON text of
    // its own: a piece holding a comma of the array's, or the half of a
    // string that the next piece closes, is not one.
    for (const std::string& piece : pieces)
        if (piece.find('\0') != std::string::npos || !nlohmann::json::accept(piece)) return 0;
    std::vector<PieceEntry> each;
    bool all_read = true;
    for (const std::string& piece : pieces) {
        each.push_back(read_piece(piece));
        all_read = all_read && each.back().strict.has_value();
    }
    if (read.damaged == all_read) pm::fuzz::found("damaged does not say whether every entry read");
    // The survivors, in the pieces' order, are the pieces that read; each
    // piece that reads strictly is among them.
    std::size_t next = 0;
    for (const pm::Entry& e : read.entries) {
        while (next < each.size() && each[next].strict != e && each[next].parsed != e) {
            if (each[next].strict) pm::fuzz::found("an entry that reads on its own is lost");
            ++next;
        }
        if (next == each.size()) pm::fuzz::found("an entry survives that no piece holds");
        ++next;
    }
    for (; next < each.size(); ++next)
        if (each[next].strict) pm::fuzz::found("an entry that reads on its own is lost");
    return 0;
}
