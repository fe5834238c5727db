// The preferences kept in step with the service: the subset sent, and the
// merge where the service's values win and hidden-site lists are united.
#include <gtest/gtest.h>

#include <limits>

#include "analytics/onboarding.h"
#include "session/pref_merge.h"
#include "test_support.h"

using namespace pm;

TEST(PrefMerge, SubsetOfTheLocalPreferences) {
    Prefs p;
    p.dark = true;
    p.lang = "EN-us";
    p.la_hidden["lea@exemple.fr"] = {"boulangerie.fr"};
    p.la_hidden["autre@exemple.fr"] = {"garage.fr"};
    struct Case {
        float volume;
        float sent;
    };
    for (Case c : {Case{0.4f, 0.4f}, {7.0f, 1.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
        p.sound_volume = c.volume;
        SyncPrefs s = build_sync_prefs(p, "lea@exemple.fr");
        EXPECT_EQ(s.sound_volume, c.sent);
        EXPECT_EQ(s.dark, true);
        EXPECT_EQ(s.lang, "en");
        EXPECT_EQ(s.la_hidden, std::vector<std::string>{"boulangerie.fr"});
    }
    EXPECT_EQ(build_sync_prefs(p, "nouveau@exemple.fr").la_hidden, std::vector<std::string>{});
}

TEST(PrefMerge, TheServiceWinsForWhatItSends) {
    Prefs p;
    p.compact = true;
    p.sound_volume = 0.3f;
    SyncPrefs only_dark;
    only_dark.dark = true;
    EXPECT_TRUE(merge_server_prefs(p, only_dark, "lea@exemple.fr"));
    EXPECT_TRUE(p.dark);
    EXPECT_TRUE(p.compact);
    EXPECT_EQ(p.sound_volume, 0.3f);
    EXPECT_FALSE(p.la_hidden.count("lea@exemple.fr"));

    struct Case {
        std::optional<float> volume;
        const char* lang;
        float stored_volume;
        const char* stored_lang;
    };
    const Case cases[] = {
        {7.0f, "EN-us", 1.0f, "en"},
        {-1.0f, "zz", 0.0f, "fr"},
        {std::numeric_limits<float>::infinity(), "", 0.5f, "fr"},
        {std::nullopt, "he", 0.5f, "he"},
    };
    for (const Case& c : cases) {
        Prefs q;
        q.sound_volume = 0.5f;
        SyncPrefs s;
        s.sound_volume = c.volume;
        s.lang = c.lang;
        merge_server_prefs(q, s, "lea@exemple.fr");
        EXPECT_EQ(q.sound_volume, c.stored_volume) << c.lang;
        EXPECT_EQ(q.lang, c.stored_lang);
    }
}

TEST(PrefMerge, HiddenListsAreUnited) {
    struct Case {
        std::vector<std::string> local;
        std::vector<std::string> server;
        std::vector<std::string> merged;
        bool in_step;
    };
    const Case cases[] = {
        {{}, {"https://www.Boulangerie.fr/"}, {"boulangerie.fr"}, true},
        {{"garage.fr"}, {"garage.fr"}, {"garage.fr"}, true},
        {{"garage.fr"}, {}, {"garage.fr"}, false},                        // local site pushed back
        {{}, {"https://www./", "yoga.fr"}, {"yoga.fr"}, false},           // an entry that empties is dropped
        {{"avocat.fr"}, {"yoga.fr", "YOGA.fr"}, {"avocat.fr", "yoga.fr"}, true},
        {{}, {" http://wwwx.fr//", "ftp://a://b", "site.fr/blog"}, {"wwwx.fr", "a://b", "site.fr/blog"}, true},
        // No site address is that long: passed over.
        {{}, {std::string(509, 'a') + ".fr", std::string(510, 'b') + ".fr"}, {std::string(509, 'a') + ".fr"}, false},
    };
    for (const Case& c : cases) {
        Prefs p;
        if (!c.local.empty()) p.la_hidden["lea@exemple.fr"] = c.local;
        p.la_hidden["autre@exemple.fr"] = {"autre.fr"};
        SyncPrefs s;
        s.la_hidden = c.server;
        EXPECT_EQ(merge_server_prefs(p, s, "lea@exemple.fr"), c.in_step);
        EXPECT_EQ(p.la_hidden["lea@exemple.fr"], c.merged);
        EXPECT_EQ(p.la_hidden["autre@exemple.fr"], std::vector<std::string>{"autre.fr"});
    }
}

// A service's list past any real one would have the next save write a file
// that the next start sets aside, every preference back to its default: the
// merge stops growing the list, the save keeps it, and the start reads it back.
TEST(PrefMerge, AHugeServiceListIsBoundedAndTheSavedFileReadsBack) {
    test::TempDir config;
    test::ScopedEnv xdg{"XDG_CONFIG_HOME", config.path()};
    Prefs p;
    p.compact = true;
    p.la_onglet = "carte";
    p.la_hidden["lea@exemple.fr"] = {"avocat.fr"};
    SyncPrefs s;
    s.dark = true;
    s.lang = "de";
    s.la_hidden.emplace();
    for (int i = 0; i < 20'000; ++i) s.la_hidden->push_back(std::to_string(i) + std::string(480, 'x') + ".fr");
    EXPECT_FALSE(merge_server_prefs(p, s, "lea@exemple.fr"));  // the bounded list goes back
    const std::vector<std::string>& merged = p.la_hidden["lea@exemple.fr"];
    ASSERT_EQ(merged.size(), MAX_MERGED_HIDDEN_SITES);
    EXPECT_EQ(merged.front(), "avocat.fr");
    EXPECT_EQ(merged.back(), s.la_hidden->at(MAX_MERGED_HIDDEN_SITES - 2));
    save_prefs(p);
    const Prefs read = load_prefs();
    EXPECT_TRUE(read == p);
    EXPECT_TRUE(read.dark);
    EXPECT_EQ(read.lang, "de");
}

TEST(PrefMerge, AccountKey) { EXPECT_EQ(prefs_account_key("  Lea@Exemple.FR \n"), "lea@exemple.fr"); }

// A site hidden on another machine is left out of this machine's
// onboarding list, whatever form the service sent its address in.
TEST(PrefMerge, SiteHiddenElsewhereIsHiddenHere) {
    const char* addresses[] = {" HTTPS://WWW.Yoga.FR/ ", "http://Garage-Élan.fr//", "wwwx.fr", "a.fr/page/"};
    for (const char* address : addresses) {
        Prefs p;
        SyncPrefs s;
        s.la_hidden = std::vector<std::string>{address};
        merge_server_prefs(p, s, "lea@exemple.fr");
        const AnalyticsStatusSite site{.url = address};
        EXPECT_TRUE(sites_not_hidden({site}, p.la_hidden["lea@exemple.fr"]).empty()) << address;
    }
}
