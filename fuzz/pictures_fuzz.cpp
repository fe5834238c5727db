// Downloaded picture bytes through the decoder the program installs for
// them (Qt's image readers, no window).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/pictures/picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)pm::decode_with_qt(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
