// The optional parts' modules: found by their bare name in the running
// program's folder only, with the reason as a value when they cannot be.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/paths.h"
#include "app/program_module.h"
#include "modules/mail_web_module.h"
#include "test_support.h"

namespace pm {
namespace {

std::string program_folder() {
    const std::string program = running_executable_path().value_or("");
    return program.substr(0, program.rfind('/') + 1);
}

// A copy of a real module in the working folder and on the loader's path:
// neither is a place a module comes from.
TEST(ProgramModule, OnlyTheProgramsFolderByBareName) {
    const test::TempDir elsewhere;
    std::filesystem::copy_file(program_folder() + MAIL_WEB_MODULE_FILE, elsewhere.file("pm-module-elsewhere.so"));
    struct InFolder {
        std::filesystem::path before = std::filesystem::current_path();
        ~InFolder() { std::filesystem::current_path(before); }
    } in_folder;
    std::filesystem::current_path(elsewhere.path());
    const test::ScopedEnv library_path("LD_LIBRARY_PATH", elsewhere.path());
    struct Case {
        std::string file;
        const char* symbol;
        std::string failure;  // empty: the entry is found
    };
    const Case cases[] = {
        {MAIL_WEB_MODULE_FILE, MAIL_WEB_MODULE_ENTRY, ""},
        {MAIL_WEB_MODULE_FILE, "pivomark_no_such_entry", "point d'entrée pivomark_no_such_entry absent"},
        {"pm-module-elsewhere.so", MAIL_WEB_MODULE_ENTRY, program_folder() + "pm-module-elsewhere.so"},
        {"./pm-module-elsewhere.so", MAIL_WEB_MODULE_ENTRY, "nom invalide"},
        {elsewhere.file("pm-module-elsewhere.so"), MAIL_WEB_MODULE_ENTRY, "nom invalide"},
        {"", MAIL_WEB_MODULE_ENTRY, "nom invalide"},
    };
    for (const Case& c : cases) {
        const Result<void*, std::string> entry = program_module_entry(c.file, c.symbol);
        if (c.failure.empty()) {
            ASSERT_TRUE(entry.ok()) << c.file << ": " << entry.error();
            const auto table = program_module_table<MailWebModule>(c.file, c.symbol, MAIL_WEB_MODULE_VERSION);
            EXPECT_TRUE(table.ok());
            EXPECT_FALSE(program_module_table<MailWebModule>(c.file, c.symbol, MAIL_WEB_MODULE_VERSION + 1).ok())
                << "a module of another version";
        } else {
            ASSERT_FALSE(entry.ok()) << c.file;
            EXPECT_NE(entry.error().find(c.failure), std::string::npos) << c.file << ": " << entry.error();
        }
    }
}

}  // namespace
}  // namespace pm
