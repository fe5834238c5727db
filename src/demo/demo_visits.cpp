#include "demo/demo_visits.h"

#include <algorithm>
#include <array>

#include "demo/demo_dates.h"
#include "demo/demo_reply.h"

namespace pm {
namespace {

constexpr Instant LOCAL_OFFSET = 7200;
constexpr int DAYS = 60;

struct Place {
    std::string_view ville, cp, region, pays;
    std::uint64_t weight;
};

constexpr std::array<Place, 12> PLACES = {{
    {"Paris", "75008", "Île-de-France", "FR", 30},
    {"Lyon", "69002", "Auvergne-Rhône-Alpes", "FR", 14},
    {"Marseille", "13001", "Provence-Alpes-Côte d'Azur", "FR", 10},
    {"Bordeaux", "33000", "Nouvelle-Aquitaine", "FR", 8},
    {"Lille", "59000", "Hauts-de-France", "FR", 7},
    {"Nantes", "44000", "Pays de la Loire", "FR", 6},
    {"Toulouse", "31000", "Occitanie", "FR", 6},
    {"Bruxelles", "1000", "Bruxelles-Capitale", "BE", 7},
    {"Genève", "1201", "Genève", "CH", 5},
    {"Montréal", "H2X", "Québec", "CA", 5},
    {"Casablanca", "20000", "Casablanca-Settat", "MA", 3},
    {"-", "-", "-", "-", 2},
}};

struct Page {
    std::string_view path;
    std::uint64_t weight;
};

constexpr std::array<Page, 7> PAGES = {{
    {"/", 34},
    {"/services.html", 16},
    {"/tarifs.html", 12},
    {"/contact.html", 9},
    {"/blog/referencement-local.html", 8},
    {"/a-propos.html", 6},
    {"/blog/guide-seo-2026.html", 5},
}};

constexpr std::array<int, 7> FIRST_NUMBERS = {82, 90, 176, 109, 78, 92, 37};

// The row whose cumulative weight first exceeds `draw`.
template <class Row, std::size_t N>
const Row& weighted(const std::array<Row, N>& rows, std::uint64_t draw) {
    std::uint64_t total = 0;
    for (const Row& row : rows) total += row.weight;
    draw %= total;
    std::uint64_t cumulative = 0;
    for (const Row& row : rows) {
        cumulative += row.weight;
        if (draw < cumulative) return row;
    }
    return rows.back();
}

// 64-bit FNV-1a of the address with the generator's own starting value.
std::uint64_t seed_of(std::string_view address) {
    std::uint64_t h = 0x14650fb0739d0383ULL;
    for (unsigned char c : address) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

struct XorShift {
    std::uint64_t x;
    std::uint64_t next() {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    }
};

}  // namespace

std::string_view demo_device_label(std::uint32_t device) {
    switch (device) {
        case 1: return "Ordinateur";
        case 2: return "Mobile";
        case 3: return "Tablette";
        default: return "Inconnu";
    }
}

int64_t demo_local_day(Instant t) { return floor_div(t + LOCAL_OFFSET, DAY_SECONDS); }

std::vector<DemoVisit> demo_visits(std::string_view address, Instant now) {
    const std::string_view base = without_trailing_slashes(address);
    now = std::max<Instant>(now, 0);
    const int64_t today = now / DAY_SECONDS;
    XorShift random{seed_of(address)};

    std::vector<DemoVisit> visits;
    visits.reserve(DAYS * 32);
    for (int64_t e = 0; e < DAYS; ++e) {
        const int64_t weekday = ((today + 4 - e) % 7 + 7) % 7;
        std::uint64_t count = random.next() % 14 + static_cast<std::uint64_t>((60 - e) / 6) + 9;
        if (weekday == 6 || weekday == 0) count = count * 6 / 10;
        for (std::uint64_t v = 0; v < count; ++v) {
            DemoVisit visit;
            visit.ts = now - e * DAY_SECONDS - static_cast<Instant>(random.next() % DAY_SECONDS);
            const Place& place = weighted(PLACES, random.next());
            visit.url = std::string(base).append(weighted(PAGES, random.next()).path);
            const std::uint64_t d = random.next() % 100;
            visit.device = d < 52 ? 2 : d < 92 ? 1 : 3;
            const int first = FIRST_NUMBERS[random.next() % FIRST_NUMBERS.size()];
            const std::uint64_t second = random.next() % 255;
            const std::uint64_t third = random.next() % 255;
            const std::uint64_t fourth = random.next() % 253 + 1;
            visit.ip = std::to_string(first) + "." + std::to_string(second) + "." + std::to_string(third) + "." +
                       std::to_string(fourth);
            visit.ville = place.ville;
            visit.cp = place.cp;
            visit.region = place.region;
            visit.pays = place.pays;
            visits.push_back(std::move(visit));
        }
    }
    std::stable_sort(visits.begin(), visits.end(), [](const DemoVisit& a, const DemoVisit& b) { return a.ts > b.ts; });
    return visits;
}

std::string demo_local_time_text(Instant ts, bool iso) {
    const int64_t day = demo_local_day(ts);
    return (iso ? iso_day_text(day) : day_month_year_text(day)) + " " + time_of_day_text(ts + LOCAL_OFFSET);
}

}  // namespace pm
