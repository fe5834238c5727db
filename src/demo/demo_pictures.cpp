#include "demo/demo_pictures.h"

#include <array>
#include <chrono>
#include <ctime>

#include "demo/demo_dates.h"
#include "text/text.h"
#include "text/unicode.h"

// The five pictures, included from assets/demo/ when this file is compiled.
#define PM_DEMO_PICTURE(word)                                   \
    ".balign 16\n"                                              \
    "pm_demo_picture_" #word "_begin:\n"                        \
    ".incbin \"" PM_SOURCE_DIR "/assets/demo/" #word ".jpg\"\n" \
    "pm_demo_picture_" #word "_end:\n"
__asm__(".section .rodata\n" PM_DEMO_PICTURE(yoga) PM_DEMO_PICTURE(atelier) PM_DEMO_PICTURE(avocat)
            PM_DEMO_PICTURE(garage) PM_DEMO_PICTURE(boulangerie) ".previous\n");
#undef PM_DEMO_PICTURE

#define PM_DEMO_PICTURE_BOUNDS(word)                      \
    extern "C" const char pm_demo_picture_##word##_begin[]; \
    extern "C" const char pm_demo_picture_##word##_end[];
PM_DEMO_PICTURE_BOUNDS(yoga)
PM_DEMO_PICTURE_BOUNDS(atelier)
PM_DEMO_PICTURE_BOUNDS(avocat)
PM_DEMO_PICTURE_BOUNDS(garage)
PM_DEMO_PICTURE_BOUNDS(boulangerie)
#undef PM_DEMO_PICTURE_BOUNDS

namespace pm {
namespace {

struct DemoPicture {
    std::string_view word;
    const char* begin;
    const char* end;
};

// In the order demo_capture_url tries the words.
const std::array<DemoPicture, 5> PICTURES = {{
    {"boulangerie", pm_demo_picture_boulangerie_begin, pm_demo_picture_boulangerie_end},
    {"atelier", pm_demo_picture_atelier_begin, pm_demo_picture_atelier_end},
    {"avocat", pm_demo_picture_avocat_begin, pm_demo_picture_avocat_end},
    {"yoga", pm_demo_picture_yoga_begin, pm_demo_picture_yoga_end},
    {"garage", pm_demo_picture_garage_begin, pm_demo_picture_garage_end},
}};

constexpr std::string_view SCHEME = "demo://";

}  // namespace

std::optional<std::string_view> demo_screenshot(std::string_view address) {
    if (!address.starts_with(SCHEME)) return std::nullopt;
    for (const DemoPicture& picture : PICTURES)
        if (address.substr(SCHEME.size()) == picture.word)
            return std::string_view(picture.begin, static_cast<std::size_t>(picture.end - picture.begin));
    return std::nullopt;
}

std::string demo_capture_url(std::string_view site_address) {
    const std::string address = to_lower_full(demo_domain_to_french(site_address));
    for (const DemoPicture& picture : PICTURES)
        if (address.find(picture.word) != std::string::npos) return std::string(SCHEME) + std::string(picture.word);
    return {};
}

std::string demo_history_time(Instant now, int64_t days, std::string_view time_of_day) {
    // Calendar days back from today's local date, so a daylight-saving
    // change in between moves no date.
    const std::time_t seconds = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    using namespace std::chrono;
    const sys_days today{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                         day{static_cast<unsigned>(local.tm_mday)}};
    return iso_day_text((today - std::chrono::days{days}).time_since_epoch().count()) + " " + std::string(time_of_day);
}

}  // namespace pm
