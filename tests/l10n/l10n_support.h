// Helpers of the localisation tests: private folders, environment changes
// and the current language, each undone at scope end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "i18n.h"

namespace pm::test {

// A private folder (mkdtemp, mode 0700), removed with its content.
class PrivateDir {
public:
    PrivateDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pm-l10n-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~PrivateDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PrivateDir(const PrivateDir&) = delete;
    PrivateDir& operator=(const PrivateDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes `name` (folders created) inside the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::filesystem::path file = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    std::string path_;
};

// Sets or (with nothing) unsets an environment variable for the scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvOverride() {
        if (saved_)
            ::setenv(name_.c_str(), saved_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// Makes `code` the current UI language for the scope.
class LangOverride {
public:
    explicit LangOverride(const std::string& code) : saved_(current_lang()) { set_current_lang(code); }
    ~LangOverride() { set_current_lang(saved_); }
    LangOverride(const LangOverride&) = delete;
    LangOverride& operator=(const LangOverride&) = delete;

private:
    std::string saved_;
};

// brand.json places under the test's control: a stand-in executable in one
// private folder (through APPIMAGE) and the configuration folder in another.
struct BrandPlaces {
    PrivateDir exe_dir;
    PrivateDir config_home;
    EnvOverride appimage{"APPIMAGE", exe_dir.write("pivomark", "")};
    EnvOverride xdg{"XDG_CONFIG_HOME", config_home.path()};

    void next_to_executable(const std::string& json) const { exe_dir.write("brand.json", json); }
    void in_config_folder(const std::string& json) const { config_home.write("Pivomark/brand.json", json); }
};

}  // namespace pm::test
