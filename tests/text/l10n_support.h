// brand.json places for the localisation tests.
#pragma once

#include <string>

#include "test_support.h"

namespace pm::test {

// brand.json places under the test's control: a stand-in executable in one
// private folder (through APPIMAGE) and the configuration folder in another.
struct BrandPlaces {
    TempDir exe_dir;
    TempDir config_home;
    ScopedEnv appimage{"APPIMAGE", exe_dir.write("pivomark", "")};
    ScopedEnv xdg{"XDG_CONFIG_HOME", config_home.path()};

    void next_to_executable(const std::string& json) const { exe_dir.write("brand.json", json); }
    void in_config_folder(const std::string& json) const { config_home.write("Pivomark/brand.json", json); }
};

}  // namespace pm::test
