// The discovery mode's sites: the five built-in sample businesses, the sites
// the user added, the list of `SiteItem` objects made of them, and the two
// text helpers the answerer shares (the domain of an address, one decoded
// query parameter).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/demo_state.h"

namespace pm {

// The built-in businesses, in the order of DEMO_DOMAINS.
enum class DemoTrade : std::size_t { bakery, woodwork, law_firm, yoga, garage };

struct BuiltinDemoSite {
    std::string url;
    std::string title, description;
    std::string screenshot_url;  // "demo://" and the trade word
    std::string status;          // "auto", "auto_expiree" or "manuel"
    std::string keywords;        // separated by ", "
    std::vector<std::string> engines;
    int64_t created_days_ago = 0;
    int64_t updated_days_ago = 0;
    std::int32_t id = 0;
    std::int32_t nbr_maj = 0;
};

// The fixed table of the five sample sites, ids 101 to 105, in table order.
const std::vector<BuiltinDemoSite>& builtin_demo_sites();

// The address of a sample business with the domain of `lang` ("fr" and any
// code without a domain of its own give the French one).
std::string demo_site_address(DemoTrade trade, std::string_view lang);
// Its bare domain in `lang`.
std::string demo_site_domain(DemoTrade trade, std::string_view lang);

// The demo account's sites as `SiteItem` objects in display order: the
// added sites, newest first, then the built-in ones not removed, the most
// recently updated first; the sample sites' titles, descriptions and
// keywords in `lang`, as the service lists them in the language it is asked
// in (the screens show them as they come); a site the user added keeps the
// words the user gave. Called under the state's lock.
nlohmann::json demo_site_list(const DemoState& state, Instant now, std::string_view lang);

// The first site of a list whose id is `id`; null when there is none.
const nlohmann::json* find_demo_site(const nlohmann::json& sites, std::int32_t id);

// "https://www.shop.example/a" gives "shop.example": leading "https://",
// then "http://", cut at the first "/", leading "www.", each prefix removed
// as often as it repeats; exact bytes, nothing else changed.
std::string domain_of_url(std::string_view url);

// The decoded value of the first parameter named `key` (once decoded) of a
// query string: "+" is a blank, "%" and two hexadecimal digits the byte;
// invalid UTF-8 gives U+FFFD. Empty when there is no such parameter.
std::string query_param(std::string_view query, std::string_view key);
// Every name=value pair of a query, both percent-decoded, in order.
std::vector<std::pair<std::string, std::string>> query_pairs(std::string_view query);

}  // namespace pm
