// What reaches the program from outside it before any window: deep links
// (the command line's and the socket's messages) and the command line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/cmdline.h"
#include "app/deeplink.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pm::fuzz::FuzzInput in(data, size);
    const std::uint8_t which = in.take_byte();
    switch (which % 2) {
    case 0: {
        const std::string_view text = in.rest();
        if (auto page = pm::deep_link_page(text)) (void)pm::deep_link_message(*page);
        (void)pm::deep_link_word(text);
        (void)pm::deep_link_message_page(text);
        break;
    }
    case 1: {
        std::vector<std::string> words = in.take_pieces();
        std::vector<const char*> argv;
        for (const std::string& w : words) argv.push_back(w.c_str());
        (void)pm::parse_args(pm::read_command_line(static_cast<int>(argv.size()), argv.data()));
        break;
    }
    }
    return 0;
}
