#include "app/prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fileio.h"
#include "test_support.h"
#include "app/logger.h"
#include "log_watch.h"
#include "startup_support.h"

namespace pm {
namespace {

using test::ScopedEnv;
using test::TempDir;

const char* const kFirstRunFile =
    "{\n"
    "  \"dark\": false,\n"
    "  \"sidebar_collapsed\": false,\n"
    "  \"last_email\": \"\",\n"
    "  \"sound_muted\": false,\n"
    "  \"sound_volume\": 1.0,\n"
    "  \"remember\": true,\n"
    "  \"notifications\": true,\n"
    "  \"compact\": false,\n"
    "  \"lang\": \"fr\",\n"
    "  \"la_hidden\": {},\n"
    "  \"la_onglet\": \"\",\n"
    "  \"lead_decouverte\": \"\",\n"
    "  \"lead_fermeture\": false\n"
    "}";

// The locale variables cleared for the scope, then set as a case asks.
struct LocaleEnv {
    ScopedEnv lc_all{"LC_ALL", std::nullopt};
    ScopedEnv lc_messages{"LC_MESSAGES", std::nullopt};
    ScopedEnv lang{"LANG", std::nullopt};
};

Prefs filled_prefs() {
    Prefs p;
    p.dark = true;
    p.sidebar_collapsed = true;
    p.last_email = "Élodie \"Dupont\" <e@x.fr>\\\t\x01";
    p.sound_muted = true;
    p.sound_volume = 0.35f;
    p.remember = false;
    p.notifications = false;
    p.compact = true;
    p.lang = "he";
    p.la_hidden = {{"b@x.fr", {"site.fr", "autre.fr"}}, {"a@x.fr", {}}};
    p.la_onglet = "carte";
    p.lead_decouverte = "plus_tard:2026-01-03";
    p.lead_fermeture = true;
    return p;
}

TEST(PrefsFile, FirstRunRecordText) { EXPECT_EQ(prefs_to_json(Prefs{}), kFirstRunFile); }

TEST(PrefsFile, RoundTripKeepsEveryField) {
    const Prefs p = filled_prefs();
    auto back = parse_prefs_json(prefs_to_json(p));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == p);
}

TEST(PrefsFile, HiddenSitesLayout) {
    Prefs p;
    p.la_hidden = {{"b@x.fr", {"site.fr", "autre.fr"}}, {"a@x.fr", {}}};
    const std::string text = prefs_to_json(p);
    EXPECT_NE(text.find("  \"lang\": \"fr\",\n"
                        "  \"la_hidden\": {\n"
                        "    \"a@x.fr\": [],\n"
                        "    \"b@x.fr\": [\n"
                        "      \"site.fr\",\n"
                        "      \"autre.fr\"\n"
                        "    ]\n"
                        "  },\n"
                        "  \"la_onglet\": \"\",\n"),
              std::string::npos)
        << text;
}

TEST(PrefsFile, StringEscapes) {
    Prefs p;
    p.last_email = "a\"b\\c\n\x1f\x7f é";
    EXPECT_NE(prefs_to_json(p).find(R"("last_email": "a\"b\\c\n\u001f)"
                                    "\x7f é\",\n"),
              std::string::npos);
}

TEST(PrefsFile, VolumeText) {
    struct Case {
        float volume;
        const char* text;
    };
    const Case cases[] = {
        {1.0f, "1.0"},
        {0.35f, "0.35"},
        {0.1f, "0.1"},
        {3.0f, "3.0"},
        {0.0f, "0.0"},
        {-0.5f, "-0.5"},
        {std::numeric_limits<float>::infinity(), "null"},
        {std::nanf(""), "null"},
    };
    for (const auto& c : cases) {
        Prefs p;
        p.sound_volume = c.volume;
        EXPECT_NE(prefs_to_json(p).find(std::string("\"sound_volume\": ") + c.text + ",\n"), std::string::npos)
            << c.text;
    }
    // Any volume reads back as itself, outside 0..1 as well.
    for (float v : {0.7f, 1e-7f, 0.33333334f, 0.99999994f, 1.17549435e-38f, 3.0f, -0.5f}) {
        Prefs p;
        p.sound_volume = v;
        auto back = parse_prefs_json(prefs_to_json(p));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->sound_volume, v);
    }
}

// The file's volume is read as it stands, whatever the number; what uses it
// takes usable_volume(), which clamps it and makes a lost one full.
TEST(PrefsFile, TheVolumeIsReadAsTheFileGivesIt) {
    constexpr float largest = std::numeric_limits<float>::max();
    const struct {
        const char* number;
        float read;
        float usable;
    } cases[] = {
        {"3", 3.0f, 1.0f},
        {"-2.5e0", -2.5f, 0.0f},
        {"0.35", 0.35f, 0.35f},
        {"18446744073709551616", 18446744073709551616.0f, 1.0f},
        {"1e39", largest, 1.0f},
        {"-1e39", -largest, 0.0f},
    };
    for (const auto& c : cases) {
        auto read = parse_prefs_json(std::string(R"({"sound_volume": )") + c.number + "}");
        ASSERT_TRUE(read) << c.number;
        EXPECT_EQ(read->sound_volume, c.read) << c.number;
        EXPECT_EQ(usable_volume(read->sound_volume), c.usable) << c.number;
        // What is saved from it reads back the same.
        EXPECT_TRUE(parse_prefs_json(prefs_to_json(*read)) == read) << c.number;
    }
    EXPECT_EQ(usable_volume(std::nanf("")), 1.0f);
}

TEST(PrefsFile, AcceptedTexts) {
    struct Case {
        const char* text;
        Prefs expected;
    };
    Prefs dark;
    dark.dark = true;
    Prefs quiet;
    quiet.sound_volume = 0.0f;
    Prefs half;
    half.sound_volume = 0.5f;
    Prefs hidden;
    hidden.la_hidden = {{"a@x.fr", {"x.fr", "x.fr"}}, {"z@x.fr", {}}};
    Prefs english;
    english.lang = "EN";
    const Case cases[] = {
        {"{}", Prefs{}},
        {" \t\r\n{ \t\r\n\"dark\"\t:\rtrue\n}\r\n\t ", dark},
        {R"({"inconnu": {"a": [1, {"b": null}], "c": "d"}, "dark": true, "autre": null})", dark},
        {R"({"sound_volume": 5e-1})", half},
        {R"({"sound_volume": 0})", quiet},
        {R"({"la_hidden": {"z@x.fr": [], "a@x.fr": ["x.fr", "x.fr"]}})", hidden},
        {R"({"lang": "EN"})", english},
        {R"({"Dark": 1})", Prefs{}},
    };
    for (const auto& c : cases) {
        auto p = parse_prefs_json(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_TRUE(*p == c.expected) << c.text;
    }
}

TEST(PrefsFile, RejectedTexts) {
    const char* const cases[] = {
        "\xEF\xBB\xBF{}",
        "",
        "{} x",
        "{}{}",
        "[]",
        "\"dark\"",
        "null",
        "1e39",
        R"({"dark": true,})",
        "{\f}",
        "{\v}",
        "{\xC2\xA0}",
        "{/* note */}",
        "{\"lang\": \"f\xFFr\"}",
        "{\"dark\": true",
    };
    for (const char* text : cases) EXPECT_FALSE(parse_prefs_json(text)) << text;
}

// One value the file cannot give, or a key given twice, makes the whole
// text no preferences file: the start takes the first-run record.
TEST(PrefsFile, ABadValueOrARepeatedKeyMakesTheFileUnreadable) {
    const char* const values[] = {
        R"("sound_volume": null)",
        R"("sound_volume": "0.2")",
        R"("sound_volume": [0.2])",
        R"("dark": 1)",
        R"("remember": "false")",
        R"("lang": null)",
        R"("last_email": false)",
        R"("last_email": {"a": ["b"]})",
        R"("la_hidden": [])",
        R"("la_hidden": {"a": "x.fr"})",
        R"("la_hidden": {"a": [1]})",
        R"("la_hidden": {"a": ["x.fr", ["y.fr"]]})",
        R"("la_hidden": {"a": {"b": []}})",
        R"("la_hidden": {"a": ["x.fr"], "a": []})",
        R"("la_hidden": {"a": ["x.fr"], "b": [null], "c": ["z.fr"]})",
        R"("compact": false, "compact": true)",
        R"("inconnu": 1, "inconnu": 2)",
    };
    for (const char* value : values) {
        const std::string text =
            std::string(R"({"sidebar_collapsed": true, "lang": "de", )") + value + R"(, "lead_fermeture": true})";
        EXPECT_FALSE(parse_prefs_json(text)) << text;
    }
}

TEST(LanguageFromLocale, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"pt_BR", "pt"}, {"EN", "en"},     {" he_IL ", "he"}, {"fr", "fr"},
        {"ja", "ja"},          {"zh_CN", "en"}, {"klingon", "en"}, {"", "en"},       {"f", "en"},
        {"ÉS", "en"},          {"es\xC3\xA9", "es"},
    };
    for (const auto& [tag, code] : cases) EXPECT_EQ(language_from_locale(tag), code) << tag;
}

TEST(FirstRunLang, GuessOrder) {
    struct Case {
        const char* executable;
        std::optional<std::string> install_ini;
        std::optional<std::string> lc_all, lc_messages, lang;
        const char* expected;
    };
    const Case cases[] = {
        {"Quillstone-x86_64.AppImage", "lang=de\n", {}, {}, "es_ES", "en"},
        {"QUILLSTONE", {}, {}, {}, {}, "en"},
        {"pivomark", "lang=pt_BR\n", {}, {}, "es_ES", "pt"},
        {"pivomark", "  lang=ja  \r\n", {}, {}, {}, "ja"},
        {"pivomark", "# installeur\r\nlang=he\r\n", {}, {}, {}, "he"},
        {"pivomark", "LANG=de\n", {}, {}, "es_ES", "es"},
        {"pivomark", "lang = de\n", {}, {}, "es_ES", "es"},
        {"pivomark", "lang=\nlang=es\n", {}, {}, "it_IT", "it"},
        {"pivomark", "lang=zh", {}, {}, "it_IT", "en"},
        {"pivomark", "lang=de\xFF", {}, {}, "it_IT", "it"},
        {"pivomark", {}, "C.UTF-8", {}, "de_DE.UTF-8", "de"},
        {"pivomark", {}, "", "C", "POSIX", "fr"},
        {"pivomark", {}, {}, " ja_JP ", "de_DE", "ja"},
        {"pivomark", {}, {}, {}, "zh_CN.UTF-8", "en"},
        {"pivomark", {}, {}, {}, {}, "fr"},
        {nullptr, {}, {}, {}, "pt", "pt"},
    };
    for (const auto& c : cases) {
        TempDir install;
        LocaleEnv env;
        if (c.install_ini) test::put_file(install.file("install_lang.ini"), *c.install_ini);
        ScopedEnv lc_all{"LC_ALL", c.lc_all}, lc_messages{"LC_MESSAGES", c.lc_messages}, lang{"LANG", c.lang};
        std::optional<std::string> exe;
        if (c.executable) exe = install.file(c.executable);
        EXPECT_EQ(first_run_lang(exe), c.expected) << (c.executable ? c.executable : "(none)") << " "
                                                   << c.install_ini.value_or("(no ini)");
    }
}

// An install_lang.ini that is no file the program can read (a FIFO without
// a writer, a link to an endless device, a file far larger than one) is
// passed over at once: the environment decides.
TEST(FirstRunLang, AnInstallFileThatIsNoUsableFileIsPassedOver) {
    for (const auto& c : test::unusable_files("lang=es\n" + std::string(MAX_SETTING_FILE_BYTES, '\n'))) {
        TempDir install;
        LocaleEnv env;
        ScopedEnv lang{"LANG", "it_IT"};
        ASSERT_EQ(c.make(install.file("install_lang.ini")), 0) << c.what;
        EXPECT_EQ(first_run_lang(install.file("pivomark")), "it") << c.what;
    }
}

// Start-up reads the preferences twice, and with no preferences file each
// reading asks install_lang.ini: one it cannot read is named once.
TEST(FirstRunLang, AnUnusableInstallFileIsNamedOnce) {
    const TempDir config;
    const ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    start_logging();
    for (const auto& c : test::unusable_files("lang=es\n" + std::string(MAX_SETTING_FILE_BYTES, '\n'))) {
        SCOPED_TRACE(c.what);
        TempDir install;
        LocaleEnv env;
        ScopedEnv lang{"LANG", "it_IT"};
        ASSERT_EQ(c.make(install.file("install_lang.ini")), 0);
        test::LogWatch log;
        EXPECT_EQ(first_run_lang(install.file("pivomark")), "it");
        EXPECT_EQ(first_run_lang(install.file("pivomark")), "it");
        EXPECT_EQ(log.lines_starting("WARN fichier ignoré : " + install.file("install_lang.ini") + " (").size(), 1u);
    }
}

class PrefsOnDisk : public ::testing::Test {
protected:
    void TearDown() override { set_prefs_saved_hook(nullptr); }
    TempDir config;
    ScopedEnv xdg{"XDG_CONFIG_HOME", config.path()};
    LocaleEnv env;
    ScopedEnv lang{"LANG", "de_DE.UTF-8"};
    std::string file() const { return config.file("Pivomark/prefs.json"); }
};

TEST_F(PrefsOnDisk, PathFollowsConfigurationDirectory) { EXPECT_EQ(prefs_path(), file()); }

TEST_F(PrefsOnDisk, UnusableFileGivesFirstRunRecordWithGuessedLanguage) {
    Prefs guessed;
    guessed.lang = "de";
    EXPECT_TRUE(load_prefs() == guessed);  // no file
    test::put_file(file(), R"({"compact": true, "dark": tru})");
    EXPECT_TRUE(load_prefs() == guessed);
    test::put_file(file(), R"({"compact": true})");
    Prefs read;
    read.compact = true;
    EXPECT_TRUE(load_prefs() == read);  // a readable file without "lang" means French
    test::put_file(file(), R"({"compact": true, "sound_volume": 3})");
    read.sound_volume = 3.0f;  // as the file gives it
    EXPECT_TRUE(load_prefs() == read);
    // One value of another type: not a partial record, the first-run one.
    test::put_file(file(), R"({"compact": true, "sound_volume": 3, "dark": 1})");
    EXPECT_TRUE(load_prefs() == guessed);
}

TEST_F(PrefsOnDisk, SaveWritesWholeFileAndTellsTheHook) {
    std::vector<Prefs> told;
    set_prefs_saved_hook([&](const Prefs& p) { told.push_back(p); });
    test::put_file(file(), R"({"sound_volume": 0.25, "inconnu": [1]})");
    Prefs p = load_prefs();
    EXPECT_EQ(p.sound_volume, 0.25f);
    save_prefs(p);
    std::string text = read_file(file()).value_or("");
    EXPECT_NE(text.find("\"sound_volume\": 0.25,\n"), std::string::npos);
    EXPECT_EQ(text.find("inconnu"), std::string::npos);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0] == p);

    const Prefs filled = filled_prefs();
    save_prefs(filled);
    EXPECT_TRUE(load_prefs() == filled);
    // Written through a temporary file that is renamed: nothing else is left.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(config.file("Pivomark")))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsOnDisk, FailedSaveStillTellsTheHook) {
    int told = 0;
    set_prefs_saved_hook([&](const Prefs&) { ++told; });
    test::put_file(config.file("Pivomark"), "not a folder");
    save_prefs(filled_prefs());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(read_file(config.file("Pivomark")).value_or(""), "not a folder");
}

// The log lines of the preferences go to this test's folder.
class PrefsLogged : public PrefsOnDisk {
protected:
    void SetUp() override {
        start_logging();
        log_line_at(SystemTime{}, "INFO", "début du test");
    }
};

TEST_F(PrefsLogged, AFailedSaveIsSilent) {
    // prefs.json a folder: the temporary file is written, its rename fails.
    ASSERT_TRUE(make_dirs(file() + "/occupé"));
    test::LogWatch log;
    save_prefs(filled_prefs());
    EXPECT_TRUE(log.lines_starting("WARN").empty());
    EXPECT_TRUE(log.lines_starting("ERROR").empty());
}

TEST_F(PrefsLogged, AFileFarLargerThanOursIsSetAsideUnread) {
    // A valid file, padded past the bound: it would turn the theme dark.
    test::put_file(file(), R"({"dark": true})" + std::string(MAX_PREFS_FILE_BYTES, ' '));
    test::LogWatch log;
    const Prefs read = load_prefs();
    EXPECT_FALSE(read.dark);
    EXPECT_EQ(read.lang, "de");  // the first-run record
    EXPECT_FALSE(test::file_exists(file()));
    std::vector<std::string> aside;
    for (const auto& e : std::filesystem::directory_iterator(config.file("Pivomark")))
        if (e.path().filename().string().starts_with("prefs.json.illisible-")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside[0]), MAX_PREFS_FILE_BYTES + 14);
    EXPECT_EQ(log.lines_starting("WARN fichier ignoré : " + file() + " (plus de " +
                                 std::to_string(MAX_PREFS_FILE_BYTES) + " octets), conservé sous " + aside[0])
                  .size(),
              1u);
    // One just under the bound is read.
    test::put_file(file(), R"({"dark": true})" + std::string(MAX_PREFS_FILE_BYTES - 14, ' '));
    EXPECT_TRUE(load_prefs().dark);
}

// A FIFO without a writer or a link to an endless device where the file
// should be: the start goes on at once with the first-run record, the
// thing set aside with one WARN line, and the next save writes a file.
TEST_F(PrefsLogged, WhatIsNotARegularFileIsSetAsideUnread) {
    const struct {
        const char* name;
        std::function<int(const char*)> make;
    } cases[] = {
        {"a FIFO", [](const char* p) { return ::mkfifo(p, 0600); }},
        {"a link to /dev/zero", [](const char* p) { return ::symlink("/dev/zero", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(make_dirs(config.file("Pivomark")));
        ::unlink(file().c_str());
        ASSERT_EQ(c.make(file().c_str()), 0);
        test::LogWatch log;
        EXPECT_EQ(load_prefs().lang, "de");
        EXPECT_EQ(log.lines_starting("WARN fichier ignoré : " + file() + " (pas un fichier ordinaire), conservé sous ")
                      .size(),
                  1u);
        EXPECT_FALSE(test::file_exists(file()));
        Prefs dark = filled_prefs();
        save_prefs(dark);
        EXPECT_EQ(load_prefs(), dark);
    }
}

// What the program writes, it reads back: hidden sites that would take the
// file past the reader's bound are left out, the last ones of the longest
// list first, and every other preference is kept; a record that would not
// fit even without them leaves the last good file in place.
TEST_F(PrefsLogged, ASaveThatWouldPassTheReadersBoundStillReadsBack) {
    Prefs p = filled_prefs();
    std::vector<std::string>& many = p.la_hidden["agence@exemple.fr"];
    for (int i = 0; i < 20'000; ++i) many.push_back(std::to_string(i) + std::string(480, 'x') + ".fr");
    test::LogWatch log;
    save_prefs(p);
    ASSERT_TRUE(test::file_exists(file()));
    EXPECT_LE(std::filesystem::file_size(file()), MAX_PREFS_FILE_BYTES);
    const Prefs read = load_prefs();
    const std::vector<std::string> kept = read.la_hidden.at("agence@exemple.fr");
    EXPECT_GT(kept.size(), 15'000u);
    EXPECT_LT(kept.size(), many.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), many.begin()));
    Prefs whole = read;
    whole.la_hidden["agence@exemple.fr"] = many;
    EXPECT_TRUE(whole == p);
    EXPECT_EQ(log.lines_starting("WARN préférences : " + std::to_string(many.size() - kept.size()) +
                                 " sites masqués non enregistrés")
                  .size(),
              1u);

    Prefs huge = filled_prefs();
    huge.la_onglet = std::string(MAX_PREFS_FILE_BYTES, 'o');
    save_prefs(huge);
    EXPECT_EQ(log.lines_starting("WARN préférences trop grandes, non enregistrées").size(), 1u);
    EXPECT_TRUE(load_prefs() == read);
}

// A file that reads but is no preferences file (deep nesting, bytes that
// are not UTF-8, a syntax error, another kind of value): the start goes on
// with the first-run record, and the file is kept under another name with
// one WARN line, so that the next save does not replace what it held.
TEST_F(PrefsLogged, ADamagedFileIsSetAsideBeforeAnySaveReplacesIt) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a million brackets", std::string(1'000'000, '[')},
        {"not UTF-8", "{\"dark\": true, \"last_email\": \"l\xE9a@example.fr\"}"},
        {"cut short", R"({"dark": true, "lang": "it")"},
        {"an array", R"([{"dark": true}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::put_file(file(), c.text);
        test::LogWatch log;
        EXPECT_EQ(load_prefs().lang, "de");  // the first-run record
        const auto lines = log.lines_starting("WARN préférences illisibles conservées sous " + file() + ".illisible-");
        ASSERT_EQ(lines.size(), 1u);
        const std::string aside = lines[0].substr(lines[0].find(file()));
        EXPECT_EQ(read_file(aside), c.text);
        EXPECT_FALSE(test::file_exists(file()));
        save_prefs(filled_prefs());
        EXPECT_EQ(read_file(aside), c.text);
        EXPECT_EQ(load_prefs(), filled_prefs());
        ::unlink(aside.c_str());
    }
}

// An unknown key is skipped with its value however deep it goes; a text
// that is no object, however deep, is no preferences file.
TEST(PrefsJson, AnUnknownKeyIsSkippedAtAnyDepth) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto objects = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"k": )";
        return text + "1" + std::string(depth, '}');
    };
    for (const std::string& value : {nested(100), nested(200), nested(100'000), objects(300)}) {
        const auto read = parse_prefs_json(R"({"dark": true, "autre": )" + value + R"(, "lang": "it"})");
        ASSERT_TRUE(read) << value.size();
        EXPECT_TRUE(read->dark);
        EXPECT_EQ(read->lang, "it");
    }
    EXPECT_FALSE(parse_prefs_json(std::string(1 << 20, '[')));
    EXPECT_FALSE(parse_prefs_json(R"({"autre": )" + nested(200)));  // cut short
}

}  // namespace
}  // namespace pm
