#include "demo/demo_submissions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "demo/demo_jobs.h"
#include "demo/demo_sites.h"
#include "demo/demo_support.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "text/view.h"

namespace pm {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t KEYWORDS_MIN = 10;
constexpr std::size_t KEYWORDS_MAX = 50;
constexpr std::size_t PING_URLS_MAX = 500;
constexpr std::size_t INVALID_LINES_SHOWN = 5;

constexpr std::string_view NO_ENGINE = "Vous devez sélectionner au moins un moteur de recherche.";

nlohmann::json referencing_started() {
    return demo_ok({{"started", true}, {"idref", 4242}, {"temps_etape_ms", 350}});
}

nlohmann::json tool_started(int idref) { return demo_ok({{"started", true}, {"idref", idref}}); }

ApiError job_in_progress(std::string_view message) {
    return ApiError(demo_error(409, "process_in_progress", message));
}

// The form's own checks, in the service's order: title, description, the
// keyword count, the engines.
void check_referencing_form(const nlohmann::json& body, std::size_t keywords, std::size_t engines,
                            bool with_upper_limit, std::vector<std::string>& messages) {
    if (trimmed_body_text(body, "title").empty()) messages.push_back("Le titre du site est obligatoire.");
    if (trimmed_body_text(body, "description").empty()) messages.push_back("La description du site est obligatoire.");
    if (keywords < KEYWORDS_MIN)
        messages.push_back("Vous devez fournir au moins 10 mots-clés.");
    else if (with_upper_limit && keywords > KEYWORDS_MAX)
        messages.push_back("La limite de 50 mots-clés est dépassée.");
    if (engines == 0) messages.push_back(std::string(NO_ENGINE));
}

std::string joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text.append(i == 0 ? "" : separator).append(items[i]);
    return text;
}

// The domain a site is known by: lower-cased, without the port of either
// web scheme (the check ignores the scheme, so ":80" and ":443" name the
// same site as no port); any other port is kept.
std::string lower_domain(std::string_view url) {
    std::string domain = domain_of_url(to_lower_full(url));
    for (std::string_view port : {":80", ":443"})
        if (domain.ends_with(port)) domain.resize(domain.size() - port.size());
    return domain;
}

// A line that can be pinged: a web address with a dot somewhere.
bool is_pingable(std::string_view line) {
    const bool scheme = line.starts_with("http://") || (line.size() >= 8 && line.starts_with("https://"));
    return line.size() > 6 && scheme && line.find('.') != std::string_view::npos;
}

// A JSON whole number within 32 bits, written with or without a decimal
// part ("104" or "104.0"); 0 for anything else.
std::int32_t int32_of(const nlohmann::json& value) {
    if (value.is_number_float()) {
        const double v = value.get<double>();
        const bool whole = std::isfinite(v) && std::trunc(v) == v;
        return whole && v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()
                   ? static_cast<std::int32_t>(v)
                   : 0;
    }
    if (!value.is_number_integer()) return 0;
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? static_cast<std::int32_t>(value.get<std::uint64_t>())
                   : 0;
    const std::int64_t n = value.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()
               ? static_cast<std::int32_t>(n)
               : 0;
}

}  // namespace

std::vector<std::string> json_string_items(const nlohmann::json& value) {
    std::vector<std::string> items;
    if (!value.is_array()) return items;
    for (const nlohmann::json& element : value)
        if (element.is_string()) items.push_back(element.get<std::string>());
    return items;
}

std::int32_t find_duplicate_site(const DemoState& state, std::string_view url) {
    const std::string domain = lower_domain(url);
    if (domain.empty()) return 0;
    for (const BuiltinDemoSite& row : builtin_demo_sites()) {
        const bool removed =
            std::find(state.removed_site_ids.begin(), state.removed_site_ids.end(), row.id) != state.removed_site_ids.end();
        if (!removed && lower_domain(row.url) == domain) return row.id;
    }
    for (const AddedDemoSite& site : state.added_sites)
        if (lower_domain(site.url) == domain) return site.id;
    return 0;
}

std::string normalized_site_address(std::string_view url) {
    const std::string lower = to_lower_full(url);
    return lower.starts_with("http://") || lower.starts_with("https://") ? lower : "http://" + lower;
}

DemoAnswer reply_add_site(DemoCall& call) {
    DemoState& state = call.state;
    if (state.job)
        return job_in_progress(
            "Un référencement / une mise à jour est déjà en cours. Attendez la fin avant d’en lancer un autre.");
    const std::string url = trimmed_body_text(call.body, "url");
    const std::vector<std::string> keywords = split_trimmed_on_chars(body_text(call.body, "keywords"), ',', '\n', '\r');
    const std::vector<std::string> engines = json_string_items(member(call.body, "engines"));

    std::vector<std::string> messages;
    if (url.empty()) messages.push_back("Veuillez indiquer l'URL de votre site.");
    check_referencing_form(call.body, keywords.size(), engines.size(), true, messages);
    const std::int32_t duplicate = find_duplicate_site(state, url);
    if (duplicate != 0)
        messages.push_back(
            "Ce nom de domaine est déjà dans votre compte. Vous pouvez mettre à jour le référencement existant.");
    if (!messages.empty()) return ApiError(demo_validation_error(messages, duplicate));

    state.clock.sleep(1s + 800ms);
    const std::string address = normalized_site_address(url);
    const std::string title = trimmed_body_text(call.body, "title");
    const std::string description = trimmed_body_text(call.body, "description");
    state.job = DemoJob{"new", address, build_referencing_steps(address, title, description, keywords, engines), 0, false};
    state.added_sites.push_back(
        {state.next_added_site_id++, address, title, description, joined(keywords, ", "), engines});
    return referencing_started();
}

DemoAnswer reply_update_site(DemoCall& call, const nlohmann::json& site) {
    DemoState& state = call.state;
    if (state.job)
        return job_in_progress(
            "Un référencement / une mise à jour est déjà en cours. Attendez la fin avant d’en lancer une autre.");
    const std::vector<std::string> keywords = split_trimmed_on_chars(body_text(call.body, "keywords"), ',', '\n', '\r');
    const std::vector<std::string> engines = json_string_items(member(call.body, "engines"));
    std::vector<std::string> messages;
    check_referencing_form(call.body, keywords.size(), engines.size(), false, messages);
    if (!messages.empty()) return ApiError(demo_validation_error(messages));

    const std::string address = text_of(member(site, "url"));
    state.job = DemoJob{"update", address,
                        build_referencing_steps(address, body_text(call.body, "title"),
                                                body_text(call.body, "description"), keywords, engines),
                        0, false};
    const std::int32_t id = member(site, "id").get<std::int32_t>();
    if (std::find(state.updated_site_ids.begin(), state.updated_site_ids.end(), id) == state.updated_site_ids.end())
        state.updated_site_ids.push_back(id);
    return referencing_started();
}

DemoAnswer reply_delete_site(DemoCall& call, const nlohmann::json& site) {
    if (text_of(member(site, "status")) == "auto")
        return ApiError(demo_error(409, "maj_auto_active",
                                   "Suppression impossible : l'abonnement aux mises à jour automatiques est actif pour "
                                   "ce site. Annulez-le d'abord depuis « Mise à jour auto »."));
    DemoState& state = call.state;
    const std::int32_t id = member(site, "id").get<std::int32_t>();
    state.removed_site_ids.push_back(id);
    std::erase_if(state.added_sites, [id](const AddedDemoSite& s) { return s.id == id; });
    return demo_ok({{"deleted", true}});
}

DemoAnswer reply_start_ping(DemoCall& call) {
    DemoState& state = call.state;
    if (state.job)
        return job_in_progress("Un traitement est déjà en cours. Attendez la fin du processus avant d’en lancer un nouveau.");
    const std::string urls = body_text(call.body, "urls");
    std::vector<std::string> valid, invalid;
    std::size_t number = 0;
    for (std::size_t start = 0; start <= urls.size();) {
        std::size_t end = urls.find('\n', start);
        if (end == std::string::npos) end = urls.size();
        const std::string_view line = trim_white_space(std::string_view(urls).substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        ++number;
        if (is_pingable(line))
            valid.emplace_back(line);
        else if (invalid.size() < INVALID_LINES_SHOWN)
            invalid.push_back("Ligne " + std::to_string(number) + " : " + std::string(line));
    }
    const std::vector<std::string> engines = json_string_items(member(call.body, "engines"));

    std::vector<std::string> messages;
    if (!invalid.empty())
        messages.push_back("Syntaxe incorrecte détectée : les URLs doivent commencer par http:// ou https://. "
                           "Lignes invalides : " +
                           joined(invalid, ", "));
    else if (valid.empty())
        messages.push_back("Vous devez saisir au moins une URL à pinger.");
    if (static_cast<std::int64_t>(state.ping_credits) < static_cast<std::int64_t>(valid.size()))
        messages.push_back("Vous essayez de pinger " + std::to_string(valid.size()) +
                           " URLs, mais il ne vous reste que " + std::to_string(state.ping_credits) +
                           " PING disponibles.");
    if (valid.size() > PING_URLS_MAX)
        messages.push_back(fill_placeholders("Vous avez saisi {} URLs : un envoi est limité à 500 URLs.", {std::to_string(valid.size())}));
    if (engines.empty()) messages.push_back(std::string(NO_ENGINE));
    if (!messages.empty()) return ApiError(demo_validation_error(messages));

    std::vector<DemoStep> steps;
    steps.reserve(valid.size() * engines.size() + 1);
    for (const std::string& url : valid)
        for (const std::string& key : engines) steps.push_back({engine_display_name(key), url, "PING"});
    steps.push_back({"", "", "PING des URLS : Terminé"});
    state.job = DemoJob{"ping", fill_placeholders("{} URLS en cours de PING", {std::to_string(valid.size())}), std::move(steps), 0, false};
    return tool_started(4243);
}

DemoAnswer reply_start_sitemap(DemoCall& call) {
    DemoState& state = call.state;
    if (state.job)
        return job_in_progress("Un traitement est déjà en cours. Attendez la fin du processus avant d’en lancer un nouveau.");
    const std::int32_t site_id = int32_of(member(call.body, "site_id"));
    const nlohmann::json* site = find_demo_site(call.sites, site_id);
    if (site == nullptr)
        return ApiError(demo_validation_error({"Le site sélectionné est invalide ou ne vous appartient pas."}));

    const std::string address = text_of(member(*site, "url"));
    std::vector<DemoStep> steps =
        build_sitemap_steps(std::vector<std::string>(DEMO_SITEMAP_PAGES.begin(), DEMO_SITEMAP_PAGES.end()), address);
    steps.push_back({"", "", "Génération du fichier sitemap.xml"});
    std::erase_if(state.sitemap_labels, [site_id](const auto& label) { return label.first == site_id; });
    state.sitemap_labels.emplace_back(site_id, "à l'instant");
    clear_crawl_feed(state.crawl_feed);  // a new generation's crawl starts empty
    state.crawl_lines_reported = 0;
    state.job = DemoJob{"sitemap", address, std::move(steps), 0, false};
    return tool_started(4244);
}

// The two answers of the automatic-update settings, written in the
// request's language as the service writes them.
DemoAnswer reply_majauto_config(DemoCall& call) {
    return demo_ok(
        {{"title", translate_for_language("Configuration enregistrée !", call.lang)},
         {"message", translate_for_language("Votre configuration pour les mises à jour a bien été enregistrée.", call.lang)}});
}

DemoAnswer reply_majauto_cancel(DemoCall& call) {
    const std::string url = body_text(call.body, "url");
    call.state.cancelled_majauto_urls.push_back(url);
    return demo_ok(
        {{"title", translate_for_language("Abonnement annulé !", call.lang)},
         {"message", translate_for_language("La mise à jour automatique pour le site " + url + " a bien été désactivée.",
                                            call.lang)}});
}

DemoAnswer reply_post_support(DemoCall& call) {
    seed_support_conversation(call.state, call.now);
    const std::string message = trimmed_body_text(call.body, "message");
    if (message.empty()) return ApiError(demo_validation_error({"Merci d’indiquer votre message"}));
    call.state.support_messages.push_back({message, "à l'instant", false});
    return reply_support(call);
}

DemoAnswer reply_chatbot(DemoCall& call) {
    call.state.clock.sleep(1s + 400ms);
    const std::int32_t id = call.state.chat_counter += 2;
    return nlohmann::json{{"success", true},
                          {"response", demo_assistant_answer(body_text(call.body, "message"), body_text(call.body, "page_url"),
                                                              call.lang)},
                          {"message_id", id},
                          {"user_message_id", id - 1}};
}

DemoAnswer reply_chatbot_edit(DemoCall&) { return demo_ok({{"deleted", 2}}); }

DemoAnswer reply_chatbot_feedback(DemoCall&) { return demo_ok(); }

}  // namespace pm
