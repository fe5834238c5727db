// Discovery mode reaches the API layer only through the answerer installed
// in its hook: no source of the API layer includes a header of the
// discovery mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(ApiLayer, IncludesNothingOfTheDiscoveryMode) {
    const std::filesystem::path folder = std::filesystem::path(PM_SOURCE_DIR) / "src" / "api";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int sources = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++sources;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::size_t at = line.find_first_not_of(" \t");
            if (at == std::string::npos || line.compare(at, 8, "#include") != 0) continue;
            EXPECT_EQ(line.find("\"demo/"), std::string::npos) << entry.path().string() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(sources, 20) << "the API layer's sources were read";
}

}  // namespace
