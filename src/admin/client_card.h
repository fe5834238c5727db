// The client card's list of sites, built from the addresses the service
// gives for the client: each site once, the first twenty, one per line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

// The addresses with each site once, in their order. Two addresses are the
// same site when they differ only by white space around them, letter case,
// a leading "https://" or "http://", a leading "www." and trailing "/"; an
// address that is nothing else is dropped. The first of a site keeps its
// place, written as it was, unless a later one is its https form.
std::vector<std::string> dedupe_site_urls(const std::vector<std::string>& urls);

// The address without its leading "https://", then "http://" (each as
// often as it repeats) and its trailing "/"; letter case kept.
std::string_view bare_site_address(std::string_view url);

struct ClientCardSites {
    std::string text;       // one address per line, then "et N autres" (translated) for the rest
    std::int64_t count = 0; // the client's number of sites
};

// The card's sites field: the first 20 distinct addresses without their
// leading "https://" or "http://" and trailing "/", and a last line for the
// sites not listed; `sites_count` is the service's count, which may exceed
// the addresses it sent.
ClientCardSites client_card_sites(const std::vector<std::string>& urls, std::int64_t sites_count);

// The card's town: the town trimmed, then " (country)" when the country is
// not empty; an empty town gives the country in brackets alone.
std::string client_card_town(std::string_view town, std::string_view country);

}  // namespace pm
