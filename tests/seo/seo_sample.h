// The discovery mode's sample audit of the bakery's home page, as the
// service would answer it, for the tests of the audit's logic and reports.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "demo/demo_seo.h"

namespace pm::test {

inline const std::string SAMPLE_SITE = "https://www.boulangerie-corvel.fr";

inline nlohmann::json sample_seo_reply() {
    const nlohmann::json sites = nlohmann::json::array(
        {{{"url", SAMPLE_SITE}, {"title", "Boulangerie Corvel — Artisan boulanger à Lyon"},
          {"description", "Pains au levain, viennoiseries pur beurre et pâtisseries maison à Lyon."},
          {"screenshot_url", "demo://boulangerie"}},
         {{"url", "https://garage-lefort.fr"}, {"title", "Garage Lefort"}}});
    return demo_seo_audit(sites, "");
}

}  // namespace pm::test
