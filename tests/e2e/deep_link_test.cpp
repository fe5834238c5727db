// Two starts of the program for the same user: a deep link goes to the
// instance already running and the second process ends without a window;
// a second start without a link opens normally but does not listen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "run_support.h"

using namespace pm::test;
using namespace std::chrono_literals;

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
    return done();
}

void touch(const std::string& path) { std::ofstream(path) << ""; }

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

// No sound device, whatever the machine has.
std::map<std::string, std::string> silent_env(const TempHome& home) {
    touch(home.path() + "/asound.conf");
    auto env = home.env();
    env["ALSA_CONFIG_PATH"] = home.path() + "/asound.conf";
    return env;
}

TEST(DeepLinks, HandedToTheRunningInstance) {
    TempHome home;
    const auto env = silent_env(home);
    RunResult first;
    std::thread primary([&] { first = run_program({"--demo"}, env, 60s, home.path() + "/stop-first"); });
    ASSERT_TRUE(wait_until([&] { return exists(home.path() + "/pivomark.sock"); }, 30s));

    auto start = std::chrono::steady_clock::now();
    RunResult linked = run_program({"--open", "pivomark://open/ping?x=1"}, env, 20s);
    EXPECT_EQ(linked.exit_code, 0) << linked.err;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms) << "no retries while an instance listens";

    RunResult second;
    std::thread other([&] { second = run_program({}, env, 60s, home.path() + "/stop-second"); });
    const char* not_listening = "[WARN] liens profonds : une autre fenêtre du logiciel est déjà ouverte, écoute désactivée";
    EXPECT_TRUE(wait_until([&] { return count(read_day_log(home.config()), not_listening) == 1; }, 30s));
    touch(home.path() + "/stop-second");
    other.join();
    touch(home.path() + "/stop-first");
    primary.join();
    EXPECT_EQ(first.exit_code, -1) << "the primary instance ran until it was stopped";

    std::string log = read_day_log(home.config());
    EXPECT_EQ(count(log, "démarrage Pivomark 14.0.6 (linux)"), 3u) << log;
    EXPECT_EQ(count(log, not_listening), 1u) << log;
    // Nothing played a sound, so no start opened the sound output (the
    // device is opened for the first sound).
    EXPECT_EQ(count(log, "[WARN] audio: aucun périphérique de sortie, musique désactivée"), 0u) << log;
    struct stat st {};
    ASSERT_EQ(stat((home.path() + "/pivomark.sock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(DeepLinks, URLHandlerEntryOutsideDiscoveryMode) {
    TempHome home;
    const std::string entry = home.path() + "/data/applications/pivomark-url.desktop";
    // Up to its first frame, past the point where a normal start sets off
    // writing the entry; the program then ends by itself.
    auto probe = home.env();
    probe["PM_STARTUP_PROBE"] = "1";
    const RunResult demo = run_program({"--demo"}, probe, 60s);
    ASSERT_EQ(demo.exit_code, 0) << demo.err;
    EXPECT_FALSE(exists(entry)) << "never in discovery mode";
    run_program({}, home.env(), 30s, entry);
    std::string text = slurp(entry);
    EXPECT_NE(text.find("\nExec=\""), std::string::npos) << text;
    EXPECT_NE(text.find("\" --open %u\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nMimeType=x-scheme-handler/pivomark;\n"), std::string::npos) << text;
}
