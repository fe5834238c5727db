// The job history and site filters: which entries pass, in list order.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "sites/site_list.h"
#include "ui/sites/list_filters.h"

using namespace pm;
using namespace std::chrono;

namespace {

template <class T, class V>
std::vector<std::string> collect(FilteredList<T, V> filter, std::string T::*field) {
    std::vector<std::string> out;
    while (const T* item = filter.next()) out.push_back(item->*field);
    return out;
}

Entry entry(std::string ts, std::string kind, std::string site, std::string result, std::string detail) {
    Entry e;
    e.ts = std::move(ts);
    e.kind = std::move(kind);
    e.site = std::move(site);
    e.result = std::move(result);
    e.detail = std::move(detail);
    return e;
}

const year_month_day TODAY{year(2026), month(11), day(20)};

}  // namespace

TEST(HistoryFilter, KindResultPeriodAndSearch) {
    const std::vector<Entry> entries = {
        entry("2026-11-20 09:00", "new", "ACME Shop", "ok", "premier référencement"),      // today
        entry("2026-11-14 10:00", "maj", "plombier.fr", "erreur", "Acme partenaire"),      // six days ago
        entry("2026-11-13 10:00", "maj", "boulangerie.fr", "ok", "mise à jour"),           // seven days ago
        entry("2026-11-25 08:00", "ping", "demain.fr", "ok", "date à venir"),              // after today
        entry("", "ping", "sans-date.fr", "ok", ""),                                       // no time stamp
        entry("2026-13-01 10:00", "ping", "mois-faux.fr", "ok", ""),                       // no such month
        entry("2026-02-30 10:00", "ping", "jour-faux.fr", "ok", ""),                       // no such day
        entry("2026-11-1\xC3\xA9", "ping", "coupe.fr", "ok", ""),                          // ten bytes cut a letter
        entry("2026-11-20", "new", "court.fr", "acme", "résultat seulement"),              // exactly ten bytes
        entry("2026-11-5 10:00", "ping", "sans-zero.fr", "ok", ""),                        // day not padded
    };
    struct Case {
        const char* what;
        HistoryFilterValues values;
        std::vector<std::string> sites;
    } cases[] = {
        {"nothing set keeps every entry", {"", "", 0, TODAY, ""},
         {"ACME Shop", "plombier.fr", "boulangerie.fr", "demain.fr", "sans-date.fr", "mois-faux.fr", "jour-faux.fr",
          "coupe.fr", "court.fr", "sans-zero.fr"}},
        {"kind, byte for byte", {"maj", "", 0, TODAY, ""}, {"plombier.fr", "boulangerie.fr"}},
        {"kind in another case", {"MAJ", "", 0, TODAY, ""}, {}},
        {"result", {"", "erreur", 0, TODAY, ""}, {"plombier.fr"}},
        {"seven days keep today and six days ago, a later date, never a malformed stamp",
         {"", "", 7, TODAY, ""}, {"ACME Shop", "plombier.fr", "demain.fr", "court.fr"}},
        {"a negative period is no period", {"", "", -3, TODAY, ""},
         {"ACME Shop", "plombier.fr", "boulangerie.fr", "demain.fr", "sans-date.fr", "mois-faux.fr", "jour-faux.fr",
          "coupe.fr", "court.fr", "sans-zero.fr"}},
        {"search in site and detail, not in result", {"", "", 0, TODAY, "acme"}, {"ACME Shop", "plombier.fr"}},
        {"search with accents lower-cased", {"", "", 0, TODAY, "référencement"}, {"ACME Shop"}},
        {"thirty days keep the month's well-written stamps only", {"", "", 30, TODAY, ""},
         {"ACME Shop", "plombier.fr", "boulangerie.fr", "demain.fr", "court.fr"}},
        {"all tests together", {"maj", "ok", 30, TODAY, "mise"}, {"boulangerie.fr"}},
    };
    for (const Case& c : cases) EXPECT_EQ(collect(filter_history_entries(entries, c.values), &Entry::site), c.sites) << c.what;
}

TEST(HistoryFilter, SearchLowerCasesTheWholeUnicodeRange) {
    const std::vector<Entry> entries = {entry("2026-11-20 09:00", "new", "ÉCOLE DES ARTS", "ok", ""),
                                        entry("2026-11-20 09:00", "new", "ΑΘΗΝΑ", "ok", "")};
    EXPECT_EQ(collect(filter_history_entries(entries, {"", "", 0, TODAY, "école"}), &Entry::site),
              std::vector<std::string>{"ÉCOLE DES ARTS"});
    EXPECT_EQ(collect(filter_history_entries(entries, {"", "", 0, TODAY, "αθηνα"}), &Entry::site),
              std::vector<std::string>{"ΑΘΗΝΑ"});
}

TEST(SiteFilter, TabAndFoldedSearch) {
    auto site = [](std::string url, std::string title, std::string description, std::string status) {
        SiteItem s;
        s.url = std::move(url);
        s.title = std::move(title);
        s.description = std::move(description);
        s.status = std::move(status);
        return s;
    };
    const std::vector<SiteItem> sites = {
        site("https://ecole-arts.fr", "École des arts", "Cours de dessin", "active"),
        site("https://plomberie.fr", "Plomberie Martin", "Dépannage à Lyon", "inactive"),
        site("https://sans-statut.fr", "Sans statut", "", ""),
        site("https://boulangerie.fr", "Boulangerie", "Pain et école du goût", "Active"),
    };
    struct Case {
        const char* what;
        SiteFilterValues values;
        std::vector<std::string> urls;
    } cases[] = {
        {"all", {"all", ""},
         {"https://ecole-arts.fr", "https://plomberie.fr", "https://sans-statut.fr", "https://boulangerie.fr"}},
        {"empty tab is all", {"", ""},
         {"https://ecole-arts.fr", "https://plomberie.fr", "https://sans-statut.fr", "https://boulangerie.fr"}},
        {"inactive only, exactly", {"inactive", ""}, {"https://plomberie.fr"}},
        {"active is case-sensitive", {"active", ""}, {"https://ecole-arts.fr"}},
        {"folded title", {"all", "ecole"}, {"https://ecole-arts.fr", "https://boulangerie.fr"}},
        {"address", {"all", "plomberie.fr"}, {"https://plomberie.fr"}},
        {"description", {"all", "depannage"}, {"https://plomberie.fr"}},
        {"tab and search together", {"active", "ecole"}, {"https://ecole-arts.fr"}},
        {"no match", {"all", "zzz"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(collect(filter_sites(sites, c.values), &SiteItem::url), c.urls) << c.what;
}

TEST(SiteFilter, StopsAtTheEndOfTheList) {
    const std::vector<SiteItem> none;
    auto filter = filter_sites(none, {"all", ""});
    EXPECT_EQ(filter.next(), nullptr);
    EXPECT_EQ(filter.next(), nullptr);
}
