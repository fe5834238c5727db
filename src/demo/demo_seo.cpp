#include "demo/demo_seo.h"

#include <chrono>

#include "api/context.h"
#include "demo/demo_sites.h"
#include "seo/seo_blocks.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "text/unicode_count.h"

namespace pm {
namespace {

using namespace std::chrono_literals;

nlohmann::json word_values(std::initializer_list<std::pair<std::string_view, double>> values) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [word, value] : values) list.push_back({{"word", word}, {"value", value}});
    return list;
}

nlohmann::json word_counts(std::initializer_list<std::pair<std::string_view, int>> counts) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [word, count] : counts) list.push_back({{"word", word}, {"value", count}});
    return list;
}

// The structured data of the sample page, written as the page holds it.
std::string sample_json_ld() {
    nlohmann::ordered_json data;
    data["@context"] = "https://schema.org";
    data["@type"] = "LocalBusiness";
    data["name"] = "Boulangerie Corvel";
    data["address"]["@type"] = "PostalAddress";
    data["address"]["addressLocality"] = "Lyon";
    return data.dump(4);
}

nlohmann::json page_analysis(const std::string& base, const std::string& title, const std::string& description) {
    const std::size_t dash = title.find(" — ");
    const std::string h1 = title.substr(0, dash);
    const auto internal = [&](std::string_view anchor, std::string_view path) {
        return nlohmann::json{{"href", base + std::string(path)}, {"anchor", anchor}, {"is_external", false}, {"is_nofollow", false}};
    };
    nlohmann::json links = {
        internal("Accueil", "/"),
        internal("Nos services", "/services.html"),
        internal("Tarifs", "/tarifs.html"),
        internal("Contact", "/contact.html"),
        internal("Blog", "/blog/"),
        internal("Mentions légales", "/mentions-legales.html"),
        {{"href", "https://www.facebook.com/"}, {"anchor", "Facebook"}, {"is_external", true}, {"is_nofollow", false}},
        {{"href", "https://www.instagram.com/"}, {"anchor", "Instagram"}, {"is_external", true}, {"is_nofollow", true}},
        internal("", "/plan-du-site.html"),
    };
    nlohmann::json images = nlohmann::json::array();
    for (const auto& [file, alt] : {std::pair<std::string_view, std::string_view>{"logo.png", "Logo"},
                                    {"hero.jpg", "Notre équipe à votre service"},
                                    {"atelier-1.jpg", ""},
                                    {"atelier-2.jpg", "Réalisation"},
                                    {"atelier-3.jpg", "Réalisation"},
                                    {"carte.png", "Plan d'accès"}})
        images.push_back({{"src", base + "/images/" + std::string(file)}, {"alt", alt}});
    nlohmann::json headings = nlohmann::json::array();
    for (const auto& [tag, text] : {std::pair<std::string_view, std::string_view>{"h1", h1},
                                    {"h2", "Nos pains au levain"},
                                    {"h3", "Tradition"},
                                    {"h3", "Complet"},
                                    {"h2", "Viennoiseries pur beurre"},
                                    {"h3", "Croissants"},
                                    {"h2", "Pâtisseries maison"},
                                    {"h2", "Nous trouver"}})
        headings.push_back({{"tag", tag}, {"text", text}});

    return {
        {"http_code", 200},
        {"error", nullptr},
        {"title", title},
        {"description", description},
        {"keywords", ""},
        {"h1_count", 1},
        {"h1_text", {h1}},
        {"h2_count", 4},
        {"h3_count", 6},
        {"h4_count", 0},
        {"h5_count", 0},
        {"h6_count", 0},
        {"links_total", 9},
        {"links_internal", 7},
        {"links_external", 2},
        {"links_nofollow", 1},
        {"links_list", std::move(links)},
        {"img_total", 6},
        {"img_missing_alt", 1},
        {"word_count", 512},
        {"raw_html_size", 48213},
        {"text_content_size", 6120},
        {"text_to_code_ratio", 12.7},
        {"weighted_keywords", word_values({{"artisan", 31.5}, {"lyon", 27.0}, {"boulangerie", 24.5}, {"pain", 19.0},
                                           {"tradition", 13.5}, {"levain", 11.0}, {"viennoiseries", 8.5}, {"maison", 6.0}})},
        {"ngrams",
         {{"one_word", word_counts({{"boulangerie", 14}, {"pain", 11}, {"artisan", 9}, {"levain", 7}, {"tradition", 6},
                                    {"croissant", 5}})},
          {"two_words", word_counts({{"pain levain", 5}, {"boulangerie artisanale", 4}, {"pur beurre", 3}})},
          {"three_words", word_counts({{"croissant pur beurre", 3}, {"pain au levain", 2}})}}},
        {"lang", "fr"},
        {"charset", "utf-8"},
        {"canonical", base + "/"},
        {"meta_robots", "index, follow"},
        {"viewport", "width=device-width, initial-scale=1"},
        {"favicon", "/favicon.ico"},
        {"iframe_count", 1},
        {"json_ld", {sample_json_ld()}},
        {"og_title", title},
        {"og_description", description},
        {"og_image", base + "/images/hero.jpg"},
        {"og_type", "website"},
        {"twitter_card", ""},
        {"twitter_title", ""},
        {"twitter_description", ""},
        {"total_time", 0.64},
        {"js_external", 6},
        {"js_internal", 3},
        {"css_external", 4},
        {"css_internal", 1},
        {"images_list", std::move(images)},
        {"duplicate_alt_count", 1},
        {"h_structure", std::move(headings)},
    };
}

// The audit's strong and weak points: the title's verdict measures the
// title the analysis holds, as the structure tab does, in the service's
// words for a title that misses the range; the other points match the
// page of page_analysis. Each point in `lang`.
nlohmann::json audit_breakdown(const std::string& title, std::string_view lang) {
    const std::size_t length = code_point_count(title);
    const bool fits = length >= 30 && length <= 65;
    const std::string title_point = fits ? "Titre optimal (" + std::to_string(length) + " caractères)."
                                         : "Titre non optimal (" + std::to_string(length) +
                                               " chars). Visez 30-65 chars.";
    nlohmann::json good = {"Temps de chargement rapide (0.64s).", "Balise H1 unique présente.",
                           "Structure H2 présente (4).", "Contenu textuel suffisant (512 mots).",
                           "Balise 'canonical' présente.", "Balise 'viewport' (compatibilité mobile) présente.",
                           "La page est indexable (pas de 'noindex').", "Fichier robots.txt trouvé.",
                           "Fichier sitemap.xml trouvé.", "Données structurées (JSON-LD) détectées.",
                           "Tags Open Graph (Facebook, etc.) détectés."};
    nlohmann::json bad = {"1 images n'ont pas d'attribut 'alt'.", "1 attributs 'alt' sont dupliqués.",
                          "Ratio Texte/Code faible (12.7%). Visez 15%+.", "Tags Twitter Card manquants."};
    if (fits) good.insert(good.begin(), title_point);
    else bad.insert(bad.begin(), title_point);
    for (nlohmann::json* points : {&good, &bad})
        for (nlohmann::json& point : *points) point = translate_for_language(point.get<std::string>(), lang);
    return {{"good", std::move(good)}, {"bad", std::move(bad)}};
}

}  // namespace

nlohmann::json demo_seo_audit(const nlohmann::json& site_list, std::string_view query, std::string_view lang) {
    nlohmann::json sites = nlohmann::json::array();
    for (const nlohmann::json& site : site_list) sites.push_back({{"url", member(site, "url")}, {"title", member(site, "title")}});

    const std::string wanted = query_param(query, "url");
    const nlohmann::json* chosen = nullptr;
    // No address asked for: the first site, even beside one without an address.
    for (const nlohmann::json& site : site_list)
        if (chosen == nullptr && !wanted.empty() && text_of(member(site, "url")) == wanted) chosen = &site;
    if (chosen == nullptr && !site_list.empty()) chosen = &site_list.front();
    static const auto& no_site = *new nlohmann::json(nlohmann::json::object());  // never destroyed: workers read it
    const nlohmann::json& site = chosen != nullptr ? *chosen : no_site;
    const std::string url = text_of(member(site, "url"));
    const std::string title = text_of(member(site, "title"));
    const std::string description = text_of(member(site, "description"));

    const std::string custom = query_param(query, "audit_url");
    const bool is_custom = !trim_white_space(custom).empty();
    const bool has_scheme = custom.starts_with("https://") || custom.starts_with("http://");
    const std::string audit_url = !is_custom ? url : has_scheme ? custom : "http://" + custom;
    const std::string domain = domain_of_url(audit_url);
    const std::string base(without_trailing_slashes(url));

    return demo_ok({
        {"sites", std::move(sites)},
        {"site",
         {{"url", url},
          {"title", title},
          {"description", description},
          {"keywords", member(site, "keywords_csv")},
          {"thumb", member(site, "screenshot_url")}}},
        {"audit_url", audit_url},
        {"is_custom", is_custom},
        {"audit_error", ""},
        {"ip_address", "203.0.113.42"},
        {"reverse_ip", domain + ".web-hosting.example"},
        {"robots_status", 200},
        {"sitemap_status", 200},
        {"http_headers",
         {{{"name", "Status-Code"}, {"value", "200"}},
          {{"name", "Server"}, {"value", "nginx"}},
          {{"name", "Content-Type"}, {"value", "text/html; charset=UTF-8"}},
          {{"name", "Cache-Control"}, {"value", "max-age=600"}},
          {{"name", "Strict-Transport-Security"}, {"value", "max-age=31536000"}}}},
        {"score", 78},
        {"breakdown", audit_breakdown(title, lang)},
        {"analysis", page_analysis(base, title, description)},
        {"tools",
         {{{"group", "Analyse Moteurs"},
           {"title", "Pages Indexées (Google)"},
           {"url", "http://www.google.com/search?q=site:" + domain}},
          {{"group", "Analyse Technique"},
           {"title", "Google PageSpeed Insights"},
           {"url", "https://developers.google.com/speed/pagespeed/insights/?url=" + percent_encode(url)}},
          {{"group", "Fichiers Clés"}, {"title", "robots.txt"}, {"url", "http://" + domain + "/robots.txt"}}}},
    });
}

DemoAnswer reply_seo_audit(DemoCall& call) {
    call.state.clock.sleep(900ms);
    return demo_seo_audit(call.sites, call.query, call.lang);
}

}  // namespace pm
