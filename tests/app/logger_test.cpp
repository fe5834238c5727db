#include "app/logger.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

#include "app/fileio.h"
#include "startup_support.h"

namespace pm {
namespace {

using namespace std::chrono;
using test::ScopedEnv;
using test::TempDir;

SystemTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

std::string day_file(const TempDir& config, const std::string& date) {
    return config.file("Pivomark/logs/pm-desktop-" + date + ".log");
}

// The descriptors of this process open on `path`.
std::vector<int> fds_open_on(const std::string& path) {
    std::vector<int> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        auto target = std::filesystem::read_symlink(entry.path(), ec);
        if (!ec && target == path) out.push_back(std::stoi(entry.path().filename().string()));
    }
    return out;
}

struct MaskCase {
    const char* message;
    const char* written;
};

TEST(LogMessage, MasksBearerTokensAndFlattensLineBreaks) {
    const MaskCase cases[] = {
        {"Authorization: Bearer abc.def", "Authorization: Bearer ***"},
        {"fin de message bearer ", "fin de message bearer ***"},
        {"Bearer  x", "Bearer *** x"},
        {R"({"auth":"Bearer abc.def","n":1})", R"({"auth":"Bearer ***","n":1})"},
        {"a bearer t1 puis BEARER t2", "a bearer *** puis BEARER ***"},
        {"BeArEr tok reste", "BeArEr *** reste"},
        {"Bearer bearer x", "Bearer *** x"},
        {"bearerx y", "bearerx y"},
        {"se termine par bearer", "se termine par bearer"},
        // Any white-space character after the word hides the token, not only a blank.
        {"Bearer\tabc def", "Bearer\t*** def"},
        {"Bearer\nabc def", "Bearer *** def"},
        {"Bearer\xC2\xA0" "abc d", "Bearer\xC2\xA0*** d"},
        {"Bearer abc\xE2\x80\x83suite", "Bearer ***\xE2\x80\x83suite"},
        {"Bearer abc\xC3\xA9\xC3\xA9 x", "Bearer *** x"},
        {"mot\r\nsuivant", "mot  suivant"},
        {"démarrage Pivomark 14.0.6 (linux)", "démarrage Pivomark 14.0.6 (linux)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(clean_log_message(c.message), c.written) << c.message;
}

// A NUL from a reply would make the log file binary for the tools that
// read it.
TEST(LogMessage, NulCharactersAreDropped) {
    using namespace std::string_view_literals;
    EXPECT_EQ(clean_log_message("sujet\0 reçu\0"sv), "sujet reçu");
    EXPECT_EQ(clean_log_message("Bearer\0 abc suite"sv), "Bearer *** suite");
}

TEST(LogMessage, CarriageReturnAfterWordIsMaskedThenFlattened) {
    // The carriage return is the separator and the line feed ends the empty token.
    EXPECT_EQ(clean_log_message("Bearer\r\nabc"), "Bearer *** abc");
}

TEST(LogClock, UtcDateAndTime) {
    struct Case {
        int64_t seconds;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {0, "1970-01-01", "00:00:00"},
        {-86'400 * 400, "1970-01-01", "00:00:00"},
        {946'684'799, "1999-12-31", "23:59:59"},
        {951'782'400, "2000-02-29", "00:00:00"},
        {1'709'251'199, "2024-02-29", "23:59:59"},
        {4'107'585'605, "2100-03-01", "12:00:05"},
        {7'289'654'399, "2200-12-31", "23:59:59"},
        {9'223'372'036, "2262-04-11", "23:47:16"},  // the clock's last second
    };
    for (const auto& c : cases) {
        UtcStamp stamp = utc_date_and_time_at(SystemTime{seconds{c.seconds}});
        EXPECT_EQ(stamp.date, c.date) << c.seconds;
        EXPECT_EQ(stamp.time, c.time) << c.seconds;
    }
}

// The logger's state lives for the whole process; every test below writes
// on its own dates so that each one opens its own day file in its folder.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_logging();
        // A line on a day no test writes on, so the test's first line opens
        // its day file in this test's folder.
        log_line_at(SystemTime{}, "INFO", "début du test");
    }
    TempDir config;
    ScopedEnv xdg{"XDG_CONFIG_HOME", config.path()};
};

TEST_F(LogFileTest, AppendsLinesToTheDayFile) {
    test::put_file(day_file(config, "2031-05-06"), "ligne d'une autre session\n");
    log_line_at(at(2031, 5, 6, 7, 8, 9), "INFO", "démarrage Pivomark 14.0.6 (linux)");
    log_line_at(at(2031, 5, 6, 7, 8, 10), "WARN", "Authorization: Bearer abc\r\nfin");
    log_line_at(at(2031, 5, 6, 23, 0, 0), "ERROR", "");
    EXPECT_EQ(read_file(day_file(config, "2031-05-06")).value_or(""),
              "ligne d'une autre session\n"
              "2031-05-06 07:08:09 UTC [INFO] démarrage Pivomark 14.0.6 (linux)\n"
              "2031-05-06 07:08:10 UTC [WARN] Authorization: Bearer ***  fin\n"
              "2031-05-06 23:00:00 UTC [ERROR] \n");
}

TEST_F(LogFileTest, NewUtcDayOpensNewFileAndClosesTheOld) {
    log_line_at(at(2032, 12, 31, 23, 59, 59), "INFO", "avant minuit");
    const std::string before = day_file(config, "2032-12-31");
    ASSERT_EQ(fds_open_on(before).size(), 1u);

    log_line_at(at(2033, 1, 1), "INFO", "après minuit");
    const std::string after = day_file(config, "2033-01-01");
    EXPECT_EQ(read_file(before).value_or(""), "2032-12-31 23:59:59 UTC [INFO] avant minuit\n");
    EXPECT_EQ(read_file(after).value_or(""), "2033-01-01 00:00:00 UTC [INFO] après minuit\n");
    EXPECT_TRUE(fds_open_on(before).empty());

    // Programs the logger's process starts must not inherit the file.
    auto open = fds_open_on(after);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_NE(fcntl(open[0], F_GETFD) & FD_CLOEXEC, 0);
}

TEST_F(LogFileTest, UnopenableFolderLosesTheLineAndRetriesOnTheNext) {
    // A plain file where the program's folder should be: no log folder can exist.
    TempDir blocked;
    ScopedEnv xdg_blocked{"XDG_CONFIG_HOME", blocked.path()};
    test::put_file(blocked.file("Pivomark"), "");
    log_line_at(at(2034, 6, 1), "INFO", "perdue");
    std::filesystem::remove(blocked.file("Pivomark"));
    log_line_at(at(2034, 6, 1, 0, 0, 1), "INFO", "écrite");
    EXPECT_EQ(read_file(day_file(blocked, "2034-06-01")).value_or(""),
              "2034-06-01 00:00:01 UTC [INFO] écrite\n");
}

// A FIFO as the day's file would hold every line, and the start, in open()
// for good: the lines are lost instead, with one WARN on standard error, and
// the file is written again once a regular one can stand there.
TEST_F(LogFileTest, ADayFileThatIsNoRegularFileIsRefusedWithOneWarning) {
    const std::string fifo = day_file(config, "2034-07-01");
    ASSERT_TRUE(make_dirs(config.file("Pivomark/logs")));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string target = config.write("elsewhere.log", "");
    ASSERT_EQ(::symlink(target.c_str(), day_file(config, "2034-07-02").c_str()), 0);
    ::testing::internal::CaptureStderr();
    log_line_at(at(2034, 7, 1), "INFO", "perdue");
    log_line_at(at(2034, 7, 1, 0, 0, 1), "INFO", "perdue aussi");
    log_line_at(at(2034, 7, 2), "INFO", "pas au bout du lien");
    const std::string warned = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(warned, "2034-07-01 00:00:00 UTC [WARN] fichier ignoré : " + fifo +
                          " (pas un fichier ordinaire)\n"
                          "2034-07-02 00:00:00 UTC [WARN] fichier ignoré : " + day_file(config, "2034-07-02") +
                          " (pas un fichier ordinaire)\n");
    EXPECT_EQ(read_file(target), "");
    std::filesystem::remove(fifo);
    log_line_at(at(2034, 7, 1, 0, 0, 2), "INFO", "écrite");
    EXPECT_EQ(read_file(fifo).value_or(""), "2034-07-01 00:00:02 UTC [INFO] écrite\n");
}

TEST_F(LogFileTest, LinesFromManyThreadsStayWhole) {
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    const std::string message(300, 'm');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kLines; ++i) log_line_at(at(2035, 1, 1, 12), "INFO", message);
        });
    for (auto& t : threads) t.join();
    std::string text = read_file(day_file(config, "2035-01-01")).value_or("");
    const std::string line = "2035-01-01 12:00:00 UTC [INFO] " + message + "\n";
    ASSERT_EQ(text.size(), line.size() * kThreads * kLines);
    for (size_t pos = 0; pos < text.size(); pos += line.size())
        ASSERT_EQ(text.compare(pos, line.size(), line), 0) << "at byte " << pos;
}

// Logs before and after starting the logger; exits 0 when only the second
// line reached the file.
[[noreturn]] void log_around_start() {
    TempDir config;
    ScopedEnv xdg{"XDG_CONFIG_HOME", config.path()};
    log_line("INFO", "trop tôt");
    start_logging();
    start_logging();
    log_line("INFO", "démarrage");
    std::string text = read_file(day_file(config, utc_date_and_time().date)).value_or("");
    bool ok = text.find("trop tôt") == std::string::npos &&
              text.find(" UTC [INFO] démarrage\n") != std::string::npos;
    std::_Exit(ok ? 0 : 1);
}

// Runs in a fresh process, where nothing has started the logger yet.
TEST(LogStart, LinesBeforeStartAreLost) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(log_around_start(), ::testing::ExitedWithCode(0), "");
}

TEST(LogCleanUp, DeletesOnlyOwnFilesOlderThanFourteenDays) {
    TempDir logs;
    const SystemTime now = at(2026, 1, 16, 10) + milliseconds{250};
    const auto fourteen_days = seconds{1'209'600};
    struct Case {
        const char* name;
        SystemTime::duration age;
        bool kept;
    };
    const Case cases[] = {
        {"pm-desktop-2026-01-01.log", days{15}, false},
        {"pm-desktop-2026-01-03.log", days{13}, true},
        {"pm-desktop-old.log", days{20}, false},
        {"pm-desktop-.log", days{20}, false},
        {"pm-desktop-x.txt", days{20}, true},
        {"notes.log", days{20}, true},
        {"pm-rerezez.log", days{20}, true},
        {"pm-desktop-exact.log", fourteen_days, true},
        {"pm-desktop-exact-and-a-bit.log", fourteen_days + nanoseconds{1}, false},
        {"pm-desktop-second-more.log", fourteen_days + seconds{1}, false},
        {"pm-desktop-future.log", -days{30}, true},
    };
    for (const auto& c : cases) {
        test::put_file(logs.file(c.name), "x\n");
        test::set_mtime(logs.file(c.name), now - c.age);
    }
    clean_old_logs_in(logs.path(), now);
    for (const auto& c : cases) EXPECT_EQ(test::file_exists(logs.file(c.name)), c.kept) << c.name;

    clean_old_logs_in(logs.file("absent"), now);  // a missing folder is no error
}

}  // namespace
}  // namespace pm
