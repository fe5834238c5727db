// The update manifest: version order, channel, manifest address, package
// kind, and what a check tells for each manifest the service may publish.
#include <gtest/gtest.h>

#include <limits>

#include "app/fileio.h"
#include "fake_api.h"
#include "log_watch.h"
#include "update/update_manifest.h"
#include "update_support.h"

using namespace pm;
using namespace pm::test;

namespace {

constexpr uint64_t RELEASE = std::numeric_limits<uint64_t>::max();
const std::string DIGEST(64, 'a');

std::string result_text(const UpdateCheckResult& r) {
    if (auto* f = std::get_if<check::CheckFailed>(&r)) return "failed: " + f->text;
    if (std::holds_alternative<check::UpToDate>(r)) return "up to date";
    if (auto* a = std::get_if<check::Available>(&r)) return "available " + a->version;
    return "not for this system " + std::get<check::NotForThisSystem>(r).version;
}

}  // namespace

TEST(Versions, ReadAsFourNumbers) {
    struct Case {
        const char* text;
        VersionKey want;
    } cases[] = {
        {"14.0.6", {14, 0, 6, RELEASE}},
        {"  v14.0.7\n", {14, 0, 7, RELEASE}},
        {"vv14.0.7", {14, 0, 7, RELEASE}},
        {"V14.0.7", {0, 0, 7, RELEASE}},  // only a small v is dropped
        {"14.1", {14, 1, 0, RELEASE}},
        {"15", {15, 0, 0, RELEASE}},
        {"14.0.6.9", {14, 0, 6, RELEASE}},
        {"14.1.0-beta.2", {14, 1, 0, 2}},
        {"14.0.7-rc1", {14, 0, 7, 0}},
        {"14.0.7-beta", {14, 0, 7, 0}},
        {"14.0.7+1", {14, 0, 0, RELEASE}},
        {"+14.+0.+8", {14, 0, 8, RELEASE}},
        {"14..8", {14, 0, 8, RELEASE}},
        {"99999999999999999999.1.2", {0, 1, 2, RELEASE}},  // overflow counts 0
        {"", {0, 0, 0, RELEASE}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_version(c.text), c.want) << c.text;
}

TEST(Versions, NewerOnlyWhenStrictlyGreater) {
    struct Case {
        const char* a;
        const char* b;
        bool a_newer;
    } cases[] = {
        {"14.0.10", "14.0.9", true},       {"14.0.9", "14.0.10", false},
        {"14.0.6-beta.3", "14.0.6", false}, {"14.0.6", "14.0.6-beta.3", true},
        {"14.0.7-beta", "14.0.6", true},   {"14.0.7-beta.10", "14.0.7-beta.9", true},
        {"14.0.7-alpha", "14.0.7-beta", false}, {"14.0.7-beta", "14.0.7-alpha", false},
        {"v14.0.7", "14.0.6", true},       {"14.0.6", "14.0.6", false},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_version(c.a) > parse_version(c.b), c.a_newer) << c.a << " vs " << c.b;

    for (const char* newer : {"14.0.7", "v14.0.7", "14.1", "15"}) EXPECT_TRUE(is_newer_than_running(newer)) << newer;
    for (const char* older : {"14.0.6", "14.0.6.9", "14.0.7+1", "14.0.6-beta.3", ""})
        EXPECT_FALSE(is_newer_than_running(older)) << older;
}

TEST(Channel, EnvironmentFirstThenTheFileNextToTheProgram) {
    TempDir dir;
    const std::string program = write_script(dir, "pivomark.AppImage", "exit 0\n");
    ScopedEnv appimage("APPIMAGE", program);
    struct Case {
        std::optional<std::string> env;
        std::optional<std::string> file;
        const char* want;
    } cases[] = {
        {std::nullopt, std::nullopt, "stable"},
        {std::nullopt, " beta\n", "beta"},
        {std::nullopt, "Beta", "stable"},
        {std::nullopt, "BETA", "stable"},
        {"beta ", std::nullopt, "beta"},
        {"BETA", "beta", "stable"},  // the variable wins, even over the file
        {"", "beta", "stable"},
        {"stable", "beta", "stable"},
    };
    for (const Case& c : cases) {
        ::unlink(dir.file("canal.txt").c_str());
        if (c.file) dir.write("canal.txt", *c.file);
        ScopedEnv channel("PM_UPDATE_CHANNEL", c.env);
        EXPECT_EQ(update_channel(), c.want) << c.env.value_or("(unset)") << " / " << c.file.value_or("(no file)");
    }
}

// The update check and every usage report ask for the channel: a canal.txt
// the program cannot read is named once a run, however often it is asked.
TEST(Channel, AnUnusableChannelFileIsNamedOnce) {
    for (const auto& c : unusable_files("beta" + std::string(MAX_SETTING_FILE_BYTES, '\n'))) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ScopedEnv appimage("APPIMAGE", write_script(dir, "pivomark.AppImage", "exit 0\n"));
        ScopedEnv channel("PM_UPDATE_CHANNEL", std::nullopt);
        ASSERT_EQ(c.make(dir.file("canal.txt")), 0);
        LogWatch log;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(update_channel(), "stable");
        EXPECT_EQ(log.lines_starting("WARN fichier ignoré : " + dir.file("canal.txt") + " (").size(), 1u);
    }
}

TEST(Channel, ManifestAddress) {
    ScopedEnv url("PM_UPDATE_URL", std::nullopt);
    {
        ScopedEnv channel("PM_UPDATE_CHANNEL", "stable");
        EXPECT_EQ(manifest_url(), "https://www.pivomark.fr/logiciel/rerezez/latest.json");
    }
    {
        ScopedEnv channel("PM_UPDATE_CHANNEL", "beta");
        EXPECT_EQ(manifest_url(), "https://www.pivomark.fr/logiciel/rerezez/latest-beta.json");
        ScopedEnv set("PM_UPDATE_URL", "http://127.0.0.1:9/m.json");
        EXPECT_EQ(manifest_url(), "http://127.0.0.1:9/m.json");
        ScopedEnv empty("PM_UPDATE_URL", "");
        EXPECT_EQ(manifest_url(), "");
    }
}

TEST(PackageKinds, SystemPackageOnlyUnderUsrWithoutAppImage) {
    struct Case {
        bool appimage;
        std::optional<std::string> exe;
        PackageKind want;
    } cases[] = {
        {false, "/usr/bin/pivomark", PackageKind::system_package},
        {false, "/usr/lib/pivomark/pivomark", PackageKind::system_package},
        {true, "/usr/bin/pivomark", PackageKind::standalone},
        {false, "/usrlocal/pivomark", PackageKind::standalone},
        {false, "/opt/pivomark/pivomark", PackageKind::standalone},
        {false, "/home/u/usr/pivomark", PackageKind::standalone},
        {false, std::nullopt, PackageKind::standalone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(package_kind_for(c.appimage, c.exe ? &*c.exe : nullptr), c.want) << c.exe.value_or("(none)");
    EXPECT_EQ(package_entry_key(PackageKind::standalone), "linux");
    EXPECT_EQ(package_entry_key(PackageKind::system_package), "linux_deb");

    ScopedEnv empty_appimage("APPIMAGE", "");
    EXPECT_EQ(package_kind(), PackageKind::standalone);  // present, even empty
}

TEST(Manifests, WhatEachOneTellsThisInstallation) {
    auto entry = [](std::string url, std::string sha) { return nlohmann::json{{"url", url}, {"sha256", sha}}; };
    const auto good = entry("https://x.example/p", DIGEST);
    struct Case {
        nlohmann::json manifest;
        PackageKind kind;
        const char* want;
    } cases[] = {
        {{{"version", "14.0.7"}, {"linux", good}}, PackageKind::standalone, "available 14.0.7"},
        {{{"version", " v14.0.7"}, {"linux", good}}, PackageKind::standalone, "available  v14.0.7"},
        {{{"version", "14.0.6"}, {"linux", good}}, PackageKind::standalone, "up to date"},
        {{{"version", "14.0.6-beta.3"}, {"linux", good}}, PackageKind::standalone, "up to date"},
        {{{"version", ""}, {"linux", good}}, PackageKind::standalone, "up to date"},
        {{{"version", 14}, {"linux", good}}, PackageKind::standalone, "up to date"},
        {{{"linux", good}}, PackageKind::standalone, "up to date"},
        {nlohmann::json::array({"14.0.7"}), PackageKind::standalone, "up to date"},
        {{{"version", "14.0.7"}, {"linux", good}}, PackageKind::system_package, "not for this system 14.0.7"},
        {{{"version", "14.0.7"}, {"linux_deb", good}}, PackageKind::system_package, "available 14.0.7"},
        {{{"version", "14.0.7"}, {"linux", entry("http://x.example/p", DIGEST)}}, PackageKind::standalone,
         "not for this system 14.0.7"},
        {{{"version", "14.0.7"}, {"linux", entry("HTTPS://x.example/p", DIGEST)}}, PackageKind::standalone,
         "not for this system 14.0.7"},
        {{{"version", "14.0.7"}, {"linux", entry("https://x.example/p", std::string(63, 'a'))}},
         PackageKind::standalone, "not for this system 14.0.7"},
        {{{"version", "14.0.7"}, {"linux", entry("https://x.example/p", std::string(65, 'a'))}},
         PackageKind::standalone, "not for this system 14.0.7"},
        {{{"version", "14.0.7"}, {"linux", entry("https://x.example/p", std::string(64, 'F'))}},
         PackageKind::standalone, "available 14.0.7"},
        {{{"version", "14.0.7"}, {"linux", entry("https://x.example/p", std::string(64, 'z'))}},
         PackageKind::standalone, "available 14.0.7"},  // digits are checked at download time
        {{{"version", "14.0.7"}, {"linux", "https://x.example/p"}}, PackageKind::standalone,
         "not for this system 14.0.7"},
        {{{"version", "14.0.7"}, {"linux", {{"url", "https://x.example/p"}, {"sha256", 5}}}}, PackageKind::standalone,
         "not for this system 14.0.7"},
    };
    for (const Case& c : cases) EXPECT_EQ(result_text(evaluate_manifest(c.manifest, c.kind)), c.want) << c.manifest.dump();
}

TEST(UpdateCheck, FetchesTheManifestAndTellsEveryOutcome) {
    fakeapi::FakeApi service;
    TempDir dir;
    ScopedEnv appimage("APPIMAGE", write_script(dir, "pivomark", "exit 0\n"));
    const std::string manifest = nlohmann::json{{"version", "14.0.8"},
                                                {"linux", {{"url", "https://x.example/p"}, {"sha256", DIGEST}}}}
                                     .dump();
    service.on("GET", "/available.json", fakeapi::json(200, manifest));
    service.on("GET", "/current.json", fakeapi::json(200, R"({"version":"14.0.6"})"));
    service.on("GET", "/other-system.json", fakeapi::json(200, R"({"version":"14.0.8","linux_deb":{}})"));
    service.on("GET", "/broken.json", fakeapi::json(200, R"({"version":)"));
    service.on("GET", "/gone.json", fakeapi::json(404, "{}"));
    service.on("GET", "/moved.json", fakeapi::redirect(302, "http://127.0.0.1:9/elsewhere.json"));
    struct Case {
        std::string url;
        std::string want_start;
    } cases[] = {
        {service.base_url() + "/available.json", "available 14.0.8"},
        {service.base_url() + "/current.json", "up to date"},
        {service.base_url() + "/other-system.json", "not for this system 14.0.8"},
        {service.base_url() + "/broken.json", "failed: manifeste illisible : "},
        {service.base_url() + "/gone.json", "failed: manifeste : HTTP 404"},
        {service.base_url() + "/moved.json", "failed: manifeste : "},
        {"http://127.0.0.1:" + std::to_string(fakeapi::closed_port()) + "/latest.json", "failed: manifeste : "},
        {"http://updates.example/latest.json", "failed: manifeste : "},  // plain http only to this computer
        {"", "failed: manifeste : "},
    };
    for (const Case& c : cases) {
        ScopedEnv url("PM_UPDATE_URL", c.url);
        const std::string got = result_text(check_for_update());
        EXPECT_EQ(got.substr(0, c.want_start.size()), c.want_start) << c.url << " gave " << got;
    }
    // The check's agent is its own: no program User-Agent, no API headers.
    for (const auto& request : service.requests()) {
        EXPECT_FALSE(request.header("User-Agent").has_value());
        EXPECT_FALSE(request.header("X-PM-Lang").has_value());
    }
}

// A failed fetch says what went wrong, so that the window names the cause:
// a reply that is no manifest, a server that took the request and fell
// silent before or while answering, or no connection at all (one lost
// while the manifest came in included).
TEST(UpdateCheck, AFailedFetchTellsWhatHappened) {
    fakeapi::FakeApi service;
    service.on("GET", "/broken.json", fakeapi::json(200, R"({"version":)"));
    service.on("GET", "/text.json", fakeapi::html(200, "<html>maintenance</html>"));
    service.on("GET", "/silent.json", fakeapi::Reply{.status = 200, .body = "{}",
                                                     .delay_before_head = fakeapi::Millis(5000)});
    service.on("GET", "/stalled.json", fakeapi::Reply{.status = 200, .body = R"({"version":)",
                                                      .content_length = 100, .stall_after_body = fakeapi::Millis(5000)});
    // The connection closes before the announced body has come.
    service.on("GET", "/cut.json", fakeapi::Reply{.status = 200, .body = R"({"version":)",
                                                  .content_length = 100, .close = true});
    service.on("GET", "/gone.json", fakeapi::json(404, "{}"));
    const struct {
        std::string url;
        ManifestTrouble trouble;
    } cases[] = {
        {service.base_url() + "/broken.json", ManifestTrouble::unreadable},
        {service.base_url() + "/text.json", ManifestTrouble::unreadable},
        {service.base_url() + "/silent.json", ManifestTrouble::no_answer},
        {service.base_url() + "/stalled.json", ManifestTrouble::no_answer},
        {service.base_url() + "/cut.json", ManifestTrouble::unreachable},
        {service.base_url() + "/gone.json", ManifestTrouble::unreachable},
        {"http://127.0.0.1:" + std::to_string(fakeapi::closed_port()) + "/latest.json", ManifestTrouble::unreachable},
        {"http://updates.example/latest.json", ManifestTrouble::unreachable},
    };
    for (const auto& c : cases) {
        const auto fetched = fetch_manifest(c.url, 0.5);
        const auto* failure = std::get_if<ManifestFailure>(&fetched);
        ASSERT_NE(failure, nullptr) << c.url;
        EXPECT_EQ(failure->trouble, c.trouble) << c.url << ": " << failure->text;
    }
}

// The manifest is read like every reply body of the service: a body that
// holds no JSON value names the reader's fault after the common prefix.
TEST(UpdateCheck, AnUnreadableManifestIsToldAsEveryUnreadableBody) {
    fakeapi::FakeApi service;
    service.on("GET", "/broken.json", fakeapi::json(200, R"({"version":)"));
    service.on("GET", "/two.json", fakeapi::json(200, R"({"version":"14.0.8"} {})"));
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"/broken.json", "manifeste illisible : Failed to read JSON: EOF while parsing a value at line 1 column 11"},
        {"/two.json", "manifeste illisible : Failed to read JSON: trailing characters at line 1 column 22"},
    };
    for (const auto& c : cases) {
        const auto fetched = fetch_manifest(service.base_url() + c.path, 0.5);
        const auto* failure = std::get_if<ManifestFailure>(&fetched);
        ASSERT_NE(failure, nullptr) << c.path;
        EXPECT_EQ(failure->text, c.text);
        EXPECT_EQ(failure->trouble, ManifestTrouble::unreadable);
    }
}

// The manifest (20 s for a check, 30 s for an installation) and the usage
// reports (15 s) have one limit for the whole request: connecting gets no
// shorter one, and no User-Agent of the program's own is sent.
TEST(UpdateCheck, TheUpdatersAgentsHaveOneLimitForTheWholeRequest) {
    for (const double seconds : {15.0, 20.0, 30.0}) {
        const HttpAgent agent = updater_agent(seconds);
        EXPECT_EQ(agent.connect_timeout.count(), seconds);
        EXPECT_EQ(agent.overall_timeout.count(), seconds);
        EXPECT_TRUE(agent.user_agent.empty());
    }
}
