#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "app/fileio.h"
#include "test_support.h"
#include "app/logger.h"
#include "log_watch.h"
#include "text/brand.h"
#include "l10n_support.h"

namespace pm {
namespace {

using test::BrandPlaces;
using test::ScopedLang;

const BrandEntry FRENCH = builtin_brand("fr");
const BrandEntry OTHER = builtin_brand("en");

TEST(Brand, BuiltInBrandsWithoutAnyFile) {
    BrandPlaces places;
    EXPECT_EQ(FRENCH.name, "Pivomark");
    EXPECT_EQ(FRENCH.short_name, "Pivomark");
    EXPECT_EQ(OTHER.name, "Quillstone");
    EXPECT_EQ(OTHER.short_name, "Quillstone");
    EXPECT_EQ(FRENCH.api, std::string(PIVOMARK_SITE) + "/api/v1");
    EXPECT_EQ(OTHER.api, FRENCH.api);
    EXPECT_EQ(brand_for_lang("fr"), FRENCH);
    for (const char* lang : {"en", "es", "de", "it", "pt", "ja", "he", "zz", ""})
        EXPECT_EQ(brand_for_lang(lang), OTHER) << lang;
}

TEST(Brand, FileOverridesPerLanguage) {
    struct Case {
        const char* what;
        std::string json;
        BrandEntry fr;
        BrandEntry other;
    };
    auto with = [](BrandEntry e, auto change) {
        change(e);
        return e;
    };
    const Case cases[] = {
        {"trimmed French name only", R"({"fr": {"name": "  Pivo Pro \t"}})",
         with(FRENCH, [](BrandEntry& e) { e.name = "Pivo Pro"; }), OTHER},
        {"default entry", R"({"default": {"short": "QS", "site": "https://qs.example//"}})", FRENCH,
         with(OTHER, [](BrandEntry& e) {
             e.short_name = "QS";
             e.site = "https://qs.example";
         })},
        {"slashes only empty the field", R"({"fr": {"api": "///"}})",
         with(FRENCH, [](BrandEntry& e) { e.api = ""; }), OTHER},
        {"blank values keep the built-in field", R"({"fr": {"name": "", "short": "  "}, "default": {}})", FRENCH,
         OTHER},
        {"array form, fr first", R"([{"name": "A"}, {"name": "B"}])",
         with(FRENCH, [](BrandEntry& e) { e.name = "A"; }), with(OTHER, [](BrandEntry& e) { e.name = "B"; })},
        {"array of one", R"( [ {"name": "A"} ] )", with(FRENCH, [](BrandEntry& e) { e.name = "A"; }), OTHER},
        {"entry in array form", R"({"default": ["Q", "Q2"]})", FRENCH, with(OTHER, [](BrandEntry& e) {
             e.name = "Q";
             e.short_name = "Q2";
         })},
        {"other keys ignored at both levels",
         R"({"FR": {"name": "X"}, "x": [1, {"a": null}], "fr": {"logo": {"k": [true]}, "name": "N"}})",
         with(FRENCH, [](BrandEntry& e) { e.name = "N"; }), OTHER},
        {"duplicate entry key", R"({"fr": {"name": "A"}, "fr": {"name": "B"}})", FRENCH, OTHER},
        {"duplicate field", R"({"fr": {"name": "A", "name": "B"}})", FRENCH, OTHER},
        {"number as a field", R"({"fr": {"name": 3}})", FRENCH, OTHER},
        {"null as a field", R"({"default": {"name": null}})", FRENCH, OTHER},
        {"entry of the wrong type", R"({"fr": "Pivomark"})", FRENCH, OTHER},
        {"null entry spoils the other one", R"({"fr": null, "default": {"name": "B"}})", FRENCH, OTHER},
        {"three array entries", R"([{"name": "A"}, {}, {}])", FRENCH, OTHER},
        {"top level of the wrong type", R"("fr")", FRENCH, OTHER},
        {"trailing text", R"({"fr": {"name": "A"}} x)", FRENCH, OTHER},
        {"malformed", R"({"fr": {"name": "A"})", FRENCH, OTHER},
        {"byte-order mark", "\xEF\xBB\xBF{\"fr\": {\"name\": \"A\"}}", FRENCH, OTHER},
        {"white space around", " \r\n\t{\"fr\": {\"name\": \"A\"}}\n ", with(FRENCH, [](BrandEntry& e) { e.name = "A"; }),
         OTHER},
    };
    for (const auto& c : cases) {
        BrandPlaces places;
        places.in_config_folder(c.json);
        EXPECT_EQ(brand_for_lang("fr"), c.fr) << c.what;
        EXPECT_EQ(brand_for_lang("de"), c.other) << c.what;
    }
}

// The places of brand.json: the folder of the running program first, then
// the configuration folder; the folder of the AppImage file is none. Run in
// a copy of this program whose folder the test may write in.
TEST(Brand, FileNextToTheRunningProgramComesFirst) {
    if (!test::in_program_copy()) {
        EXPECT_EQ(test::run_in_program_copy("Brand.FileNextToTheRunningProgramComesFirst"), 0);
        return;
    }
    const std::string beside = test::running_program_folder() + "/brand.json";
    BrandPlaces places;
    places.beside_appimage(R"({"fr": {"name": "AppImage"}})");
    places.in_config_folder(R"({"fr": {"name": "Config"}})");
    EXPECT_EQ(brand_for_lang("fr").name, "Config");
    ASSERT_EQ(write_file_atomic(beside, R"({"fr": {"name": "Exe"}})"), std::nullopt);
    EXPECT_EQ(brand_for_lang("fr").name, "Exe");  // a new file counts from the next call
    ASSERT_EQ(write_file_atomic(beside, "{not json"), std::nullopt);
    EXPECT_EQ(brand_for_lang("fr"), FRENCH);  // invalid: the config folder is not tried
    ASSERT_EQ(write_file_atomic(beside, "{\"fr\": {\"name\": \"\xC3\x28\"}}"), std::nullopt);
    EXPECT_EQ(brand_for_lang("fr").name, "Config");  // not UTF-8 text: the next place is
    ::unlink(beside.c_str());
}

// What stands next to the program may be nothing the program can read:
// a FIFO without a writer, a link to an endless device, a file far larger
// than any brand file. It is passed over at once for the next place, with
// one WARN line however often the brand is asked for.
TEST(Brand, WhatIsNoUsableFileIsPassedOverWithOneWarning) {
    if (!test::in_program_copy()) {
        EXPECT_EQ(test::run_in_program_copy("Brand.WhatIsNoUsableFileIsPassedOverWithOneWarning"), 0);
        return;
    }
    start_logging();
    const std::string beside = test::running_program_folder() + "/brand.json";
    for (const auto& c : test::unusable_files(R"({"fr": {"name": "Exe"}})" + std::string(MAX_SETTING_FILE_BYTES, ' '))) {
        SCOPED_TRACE(c.what);
        BrandPlaces places;
        places.in_config_folder(R"({"fr": {"name": "Config"}})");
        ASSERT_EQ(c.make(beside), 0);
        test::LogWatch log;
        for (int call = 0; call < 3; ++call) EXPECT_EQ(brand_for_lang("fr").name, "Config");
        EXPECT_EQ(log.lines_starting("WARN fichier ignoré : " + beside + " (").size(), 1u);
        // Once replaced by a usable file, that file counts from the next call.
        ASSERT_EQ(::unlink(beside.c_str()), 0);
        ASSERT_EQ(write_file_atomic(beside, R"({"fr": {"name": "Exe"}})"), std::nullopt);
        EXPECT_EQ(brand_for_lang("fr").name, "Exe");
        ::unlink(beside.c_str());
    }
}

TEST(Brand, EntryReaderReportsItsFailures) {
    auto entry = read_brand_entry_json(R"({"api": "https://a/", "short": "S", "extra": [1, 2]})");
    ASSERT_TRUE(std::holds_alternative<BrandEntry>(entry));
    EXPECT_EQ(std::get<BrandEntry>(entry), (BrandEntry{"", "", "S", "https://a/"}));

    auto dup = read_brand_entry_json(R"({"name": "A", "name": "B"})");
    ASSERT_TRUE(std::holds_alternative<std::string>(dup));
    EXPECT_EQ(std::get<std::string>(dup), "duplicate field `name` at line 1 column 20");
    for (const char* bad : {R"({"name": 1})", R"({"site": ["x"]})", R"({"name": "A")", R"(null)", R"(["A", null])",
                            R"(["a", "b", "c", "d", "e"])"})
        EXPECT_TRUE(std::holds_alternative<std::string>(read_brand_entry_json(bad))) << bad;
}

TEST(Brand, EntryInArrayFormTakesTheFieldsInTheirOrder) {
    const struct {
        const char* json;
        BrandEntry expected;  // site, name, short, api
    } cases[] = {
        {R"([])", {}},
        {R"(["A", "B"])", {"", "A", "B", ""}},
        {R"(["N", "S", "https://s", "https://api"])", {"https://s", "N", "S", "https://api"}},
    };
    for (const auto& c : cases) {
        auto entry = read_brand_entry_json(c.json);
        ASSERT_TRUE(std::holds_alternative<BrandEntry>(entry)) << c.json << ": " << std::get<std::string>(entry);
        EXPECT_EQ(std::get<BrandEntry>(entry), c.expected) << c.json;
    }
    const std::pair<const char*, std::size_t> keys[] = {{"name", 0}, {"short", 1}, {"site", 2},
                                                        {"api", 3},  {"Name", 4},  {"short_name", 4}};
    for (const auto& [key, index] : keys) EXPECT_EQ(match_brand_entry_field(key), index) << key;
}

TEST(SiteLinks, FrenchSiteLinksLeadToTheOtherSite) {
    const std::string fr(PIVOMARK_SITE);
    const std::string qs(QUILLSTONE_SITE);
    struct Case {
        const char* lang;
        std::string link;
        std::string expected;
    };
    const Case cases[] = {
        {"fr", fr + "/logiciel.html", fr + "/logiciel.html"},
        {"fr", std::string(PIVOMARK_CONTACT_LINK), std::string(PIVOMARK_CONTACT_LINK)},
        {"en", fr, qs + "/"},
        {"en", fr + "/", qs + "/"},
        {"de", fr + "/", qs + "/de/"},
        {"en", fr + "/logiciel.html?utm=app&x=1", qs + "/software?utm=app&x=1"},
        {"ja", fr + "/logiciel.html?utm=app", qs + "/ja/software?utm=app"},
        {"de", fr + "/politiques-confidentialite.html?v=2", qs + "/de/datenschutz?v=2"},
        {"es", fr + "/politiques-confidentialite.html", qs + "/es/politica-de-privacidad"},
        {"it", fr + "/politiques-confidentialite.html", qs + "/it/informativa-privacy"},
        {"pt", fr + "/politiques-confidentialite.html", qs + "/pt/politica-de-privacidade"},
        {"he", fr + "/politiques-confidentialite.html", qs + "/he/privacy-policy"},
        {"en", fr + "/politiques-confidentialite.html", qs + "/privacy-policy"},
        {"en", fr + "?a=b", qs + "/?a=b"},
        {"en", std::string(PIVOMARK_CONTACT_LINK), std::string(QUILLSTONE_CONTACT_LINK)},
        {"en", fr + "/tarifs.html", fr + "/tarifs.html"},
        {"en", fr + "/logiciel.html#faq", fr + "/logiciel.html#faq"},
        {"en", fr + ".evil.example/", fr + ".evil.example/"},
        {"en", "https://example.org/logiciel.html", "https://example.org/logiciel.html"},
    };
    for (const auto& c : cases) {
        ScopedLang lang(c.lang);
        EXPECT_EQ(localize_site_link(c.link), c.expected) << c.lang << " " << c.link;
    }
    EXPECT_EQ(localized_page_path("de", "privacy-policy"), "datenschutz");
    EXPECT_EQ(localized_page_path("de", "contact"), std::nullopt);
}

TEST(TrackingScript, SiteFollowsLanguageSlugDoesNot) {
    BrandPlaces places;
    places.in_config_folder(R"({"fr": {"site": "https://ignored.example"}})");
    std::string fr, de;
    {
        ScopedLang lang("fr");
        fr = tracking_script_tag("https://www.Boulangerie-Martin.fr/");
    }
    {
        ScopedLang lang("de");
        de = tracking_script_tag("https://www.Boulangerie-Martin.fr/");
    }
    EXPECT_EQ(fr, "<script src=\"" + std::string(PIVOMARK_SITE) +
                      "/la.js\" data-site=\"www-boulangerie-martin-fr\" defer></script>");
    EXPECT_EQ(de, "<script src=\"" + std::string(QUILLSTONE_SITE) +
                      "/la.js\" data-site=\"www-boulangerie-martin-fr\" defer></script>");
}

}  // namespace
}  // namespace pm
