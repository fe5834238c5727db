#include "text/unicode_count.h"

#include "text/unicode.h"

namespace pm {

std::size_t code_point_count(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) next_code_point(s, i);
    return count;
}

}  // namespace pm
