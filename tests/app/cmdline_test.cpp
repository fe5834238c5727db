#include "app/cmdline.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/fileio.h"

#include "startup_support.h"

namespace pm {
namespace {

std::string joined(const std::vector<CommandWord>& argv) {
    std::string out;
    for (const auto& a : argv) out += a ? "[" + *a + "]" : "[not UTF-8]";
    return out;
}

struct ArgsCase {
    std::vector<CommandWord> argv;
    StartupArgs expected;
};

TEST(ParseArgs, EveryWordAndItsEdgeCases) {
    const ArgsCase cases[] = {
        {{"pivomark"}, {}},
        // A word takes the argument after its first occurrence, unchanged.
        {{"pivomark", "--lang"}, {}},
        {{"pivomark", "--lang", "de", "--lang", "it"}, {.lang = "de"}},
        {{"pivomark", "--lang", "--demo"}, {.lang = "--demo", .demo = true}},
        {{"pivomark", "--theme", "dark"}, {.theme_dark = true}},
        {{"pivomark", "--theme", "Dark"}, {}},
        {{"pivomark", "--theme"}, {}},
        {{"pivomark", "--compact", "--mute", "--compact"}, {.compact = true, .mute = true}},
        {{"pivomark", "--Compact", "compact"}, {}},
        // Deep links: --open wins, else the first "pivomark..." argument after the program path.
        {{"pivomark", "pivomark://page/sites"}, {.open_target = "pivomark://page/sites"}},
        {{"pivomark", "--open", "x://y", "pivomark://a"}, {.open_target = "x://y"}},
        {{"pivomark", "a", "pivomark:b", "pivomark:c"}, {.open_target = "pivomark:b"}},
        {{"pivomark", "pivomark://a", "--open"}, {.open_target = "pivomark://a"}},
        {{"pivomark-bin", "--mute"}, {.mute = true}},
        // Discovery-only and sign-in-only words.
        {{"pivomark", "--page", "stats"}, {}},
        {{"pivomark", "--screenshot"}, {}},
        {{"pivomark", "--demo", "--page", "stats", "--screenshot"},
         {.demo = true, .screenshot = true, .page = "stats"}},
        {{"pivomark", "--demo", "--page"}, {.demo = true}},
        {{"pivomark", "--goto", "sites"}, {.goto_page = "sites"}},
        {{"pivomark", "--goto", "sites", "--demo"}, {.demo = true}},
        // Self-test words.
        {{"pivomark", "--uitest"}, {.any_uitest = true, .uitest = true}},
        {{"pivomark", "--uitest", "--uitest-forget-session"},
         {.any_uitest = true, .uitest = true, .uitest_forget_session = true}},
        {{"pivomark", "--uitest-login", "/tmp/f", "--uitest", "--uitest-forget-session"},
         {.any_uitest = true, .uitest_login_file = "/tmp/f"}},
        {{"pivomark", "--uitest", "--uitest-login"}, {.any_uitest = true, .uitest = true}},
        {{"pivomark", "--uitest-other"}, {.any_uitest = true}},
        {{"pivomark", "--UITEST"}, {}},
        // A refused word keeps its place: the word it follows gets no value,
        // and the next word is read as itself.
        {{"pivomark", "--uitest-login", std::nullopt, "notes.txt"}, {.any_uitest = true}},
        {{"pivomark", "--open", std::nullopt, "--demo"}, {.demo = true}},
        {{"pivomark", "--lang", std::nullopt, "de"}, {}},
        {{"pivomark", "--goto", std::nullopt, "sites"}, {}},
        {{"pivomark", "--size", std::nullopt, "800x600"}, {}},
        {{"pivomark", "--demo", "--page", std::nullopt, "stats"}, {.demo = true}},
        {{"pivomark", std::nullopt, "--mute", std::nullopt}, {.mute = true}},
    };
    for (const auto& c : cases) EXPECT_TRUE(parse_args(c.argv) == c.expected) << joined(c.argv);
}

TEST(CommandLine, ARefusedWordKeepsItsPlace) {
    const char* const argv[] = {"pivomark", "--uitest-login", "\xff", "notes.txt", "caf\xc3\xa9"};
    const std::vector<CommandWord> expected{"pivomark", "--uitest-login", std::nullopt, "notes.txt", "café"};
    EXPECT_EQ(read_command_line(5, argv), expected);
    EXPECT_EQ(parse_args(read_command_line(5, argv)).uitest_login_file, std::nullopt);
}

TEST(ParseArgs, WindowSize) {
    struct Case {
        const char* value;
        std::optional<WindowSize> size;
    };
    const Case cases[] = {
        {"800x600", WindowSize{800, 600}},
        {"+800x+600", WindowSize{800, 600}},
        {"0x0", WindowSize{0, 0}},
        {"4294967295x1", WindowSize{4'294'967'295u, 1}},
        {"800X600", std::nullopt},
        {"800x", std::nullopt},
        {"x600", std::nullopt},
        {"+x1", std::nullopt},
        {"-5x10", std::nullopt},
        {"4294967296x10", std::nullopt},
        {"99999999999999999999x1", std::nullopt},
        {"800 x600", std::nullopt},
        {"800x600x2", std::nullopt},
        {"８00x600", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_args({"pivomark", "--size", c.value}).size, c.size) << c.value;
    EXPECT_EQ(parse_args({"pivomark", "--size", "1x2", "--size", "3x4"}).size, (WindowSize{1, 2}));
}

TEST(UitestLoginFile, ReadsTwoLinesAndAlwaysDeletesTheFile) {
    struct Case {
        const char* text;
        std::optional<std::pair<std::string, std::string>> login;
    };
    const Case cases[] = {
        {"a@b.fr\nsecret\n", std::pair{"a@b.fr", "secret"}},
        {"a@b.fr\nsecret", std::pair{"a@b.fr", "secret"}},
        {"  a@b.fr \r\n pass word \r\n", std::pair{"a@b.fr", " pass word "}},
        {"a@b.fr\nsecret \nignored", std::pair{"a@b.fr", "secret "}},
        {"a@b.fr\nsecret\r\r\n", std::pair{"a@b.fr", "secret"}},
        {"a@b.fr\nse\rcret\n", std::pair{"a@b.fr", "se\rcret"}},
        {"a@b.fr", std::nullopt},
        {"a@b.fr\n", std::nullopt},
        {"a@b.fr\n\nsecret", std::nullopt},
        {" \t\nsecret", std::nullopt},
        {"a@b.fr\nsecr\xFF" "et", std::nullopt},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.file("login.txt");
        test::put_file(path, c.text);
        auto login = read_uitest_login_file(path);
        EXPECT_FALSE(test::file_exists(path)) << c.text;
        ASSERT_EQ(login.has_value(), c.login.has_value()) << c.text;
        if (login) {
            EXPECT_EQ(login->email, c.login->first) << c.text;
            EXPECT_EQ(login->password, c.login->second) << c.text;
        }
    }
    EXPECT_FALSE(read_uitest_login_file(dir.file("absent.txt")));
}

// A login file that is no regular file, or far larger than two lines, is
// not read: the start goes on at once, and the file is removed all the same.
TEST(UitestLoginFile, WhatIsNotALoginFileIsRemovedUnread) {
    test::TempDir dir;
    const std::string path = dir.file("login.txt");
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a FIFO without a writer", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
        {"past the cap", [&] { test::put_file(path, "a@b.fr\nmot\n" + std::string(MAX_LOGIN_FILE_BYTES, ' ')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        EXPECT_FALSE(read_uitest_login_file(path));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    }
}

}  // namespace
}  // namespace pm
