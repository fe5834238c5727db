#include "api/errors.h"

#include <array>

#include "text/brand.h"
#include "text/i18n.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::string_view REFRESH_TEXT = "Requête refusée par le serveur. Mettez à jour le logiciel.";

// One row of the table of the service's codes: tried top to bottom among
// the rows of the same code.
struct CodeRow {
    enum class When { any, equals, begins_with, empty, not_empty };
    std::string_view code;
    When when;
    std::string_view match;  // for equals and begins_with
    // The text shown; MESSAGE_ITSELF: the trimmed message.
    std::string_view text;
};

// A code without a row that applies goes to the status rule.
constexpr std::string_view MESSAGE_ITSELF = "";

using W = CodeRow::When;

constexpr std::array CODE_ROWS{
    CodeRow{"forbidden", W::any, "", "Accès refusé pour ce compte."},
    CodeRow{"not_found", W::begins_with, "Unknown endpoint", "Cette fonction n'est pas encore disponible sur le serveur."},
    CodeRow{"not_found", W::equals, "Site not found.", "Site introuvable."},
    CodeRow{"not_found", W::any, "", "Élément introuvable."},
    CodeRow{"rate_limited", W::empty, "", "Trop de tentatives — réessayez dans quelques minutes."},
    CodeRow{"rate_limited", W::begins_with, "Too many", "Trop de tentatives — réessayez dans quelques minutes."},
    CodeRow{"rate_limited", W::any, "", MESSAGE_ITSELF},
    CodeRow{"unauthorized", W::equals, "Account email missing.", "Compte introuvable ou désactivé. Contactez le support."},
    CodeRow{"unauthorized", W::equals, "Account no longer available.",
            "Compte introuvable ou désactivé. Contactez le support."},
    CodeRow{"unauthorized", W::any, "", SESSION_EXPIRED_TEXT},
    CodeRow{"invalid_json", W::any, "", REFRESH_TEXT},
    CodeRow{"method_not_allowed", W::any, "", REFRESH_TEXT},
    CodeRow{"api_disabled", W::any, "",
            "Le service du logiciel est momentanément désactivé sur le serveur. Réessayez plus tard."},
    CodeRow{"server_error", W::equals, "Unable to save site metadata.",
            "Impossible d'enregistrer la fiche du site. Réessayez."},
    CodeRow{"server_error", W::equals, "Unable to queue referencement update.",
            "Impossible de lancer la mise à jour du référencement. Réessayez."},
    CodeRow{"server_error", W::equals, "Unable to mark notifications as read.",
            "Impossible de marquer les notifications comme lues."},
    CodeRow{"server_error", W::any, "", "Erreur du serveur. Réessayez dans un instant."},
    CodeRow{"reauth_required", W::any, "", REAUTH_REQUIRED_TEXT},
    CodeRow{"invalid_credentials", W::any, "",
            "E-mail ou mot de passe incorrect. Vérifiez-les puis réessayez."},
    CodeRow{"validation_error", W::equals, "Invalid email address.", "Adresse mail invalide."},
    CodeRow{"validation_error", W::equals, "refresh_token is required.", SESSION_EXPIRED_TEXT},
    CodeRow{"validation_error", W::equals, "email and password are required.", "E-mail et mot de passe requis."},
    CodeRow{"validation_error", W::empty, "", "Données invalides."},
    CodeRow{"validation_error", W::begins_with, "Provide at least one of",
            "Renseignez au moins le titre, la description ou les mots-clés."},
    CodeRow{"validation_error", W::begins_with, "Provide mark_all_support", "Requête invalide."},
    CodeRow{"validation_error", W::any, "", MESSAGE_ITSELF},
    CodeRow{"email_failed", W::not_empty, "", MESSAGE_ITSELF},
    CodeRow{"limit_reached", W::not_empty, "", MESSAGE_ITSELF},
    CodeRow{"invalid_email", W::not_empty, "", MESSAGE_ITSELF},
    CodeRow{"unknown_email", W::not_empty, "", MESSAGE_ITSELF},
    CodeRow{"maj_auto_active", W::not_empty, "", MESSAGE_ITSELF},
    CodeRow{"process_in_progress", W::not_empty, "", MESSAGE_ITSELF},
};

bool row_applies(const CodeRow& row, std::string_view m) {
    switch (row.when) {
    case W::any: return true;
    case W::equals: return m == row.match;
    case W::begins_with: return m.substr(0, row.match.size()) == row.match;
    case W::empty: return m.empty();
    case W::not_empty: return !m.empty();
    }
    return false;
}

// True when the server wrote a French sentence.
bool has_french_letter(std::string_view m) {
    static constexpr std::array<std::string_view, 15> letters{"é", "è", "ê", "à", "â", "ç", "ù", "û",
                                                               "î", "ô", "œ", "É", "È", "À", "Ç"};
    for (std::string_view letter : letters)
        if (m.find(letter) != std::string_view::npos) return true;
    return false;
}

std::string status_rule(std::uint16_t status, std::string_view m) {
    const std::string code = std::to_string(status);
    if (status >= 500) return "Erreur du serveur (code " + code + "). Réessayez dans un instant.";
    if (status == 429) return "Trop de demandes. Patientez quelques secondes.";
    if (has_french_letter(m)) return std::string(m);
    return "Le serveur a refusé la demande (code " + code + ").";
}

std::string http_message(const ApiHttpError& e) {
    const std::string_view m = trim_white_space(e.message);
    for (const CodeRow& row : CODE_ROWS) {
        if (row.code != e.code || !row_applies(row, m)) continue;
        if (row.text == MESSAGE_ITSELF) return std::string(m);
        return std::string(row.text);
    }
    return status_rule(e.status, m);
}

}  // namespace

std::string url_host(std::string_view url) {
    std::string_view host = url;
    if (size_t scheme = host.find("://"); scheme != std::string_view::npos) host.remove_prefix(scheme + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (!host.empty() && host.front() == '[') {
        host = host.substr(0, host.find(']') + 1);
    } else if (size_t colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    return std::string(host);
}

std::string service_domain() {
    std::string host = url_host(brand_for_lang(current_lang()).site);
    if (host.empty()) host = "www.pivomark.fr";
    return host;
}

std::string user_message_for_api_error(const ApiError& error, std::string_view domain) {
    const auto named = [domain](const std::string& host) { return host.empty() ? std::string(domain) : host; };
    const auto no_answer = [](const std::string& host) {
        return host + " n'a pas répondu à temps. Réessayez dans un instant.";
    };
    if (const auto* network = std::get_if<ApiNetworkError>(&error)) {
        const std::string host = named(network->host);
        switch (network->cause) {
        case NetworkCause::redirect_refused:
            return host + " a renvoyé la demande vers une autre adresse : redirection refusée.";
        case NetworkCause::unreadable_reply:
            return host + " a envoyé une réponse illisible. Réessayez dans un instant.";
        case NetworkCause::no_answer: return no_answer(host);
        case NetworkCause::unreachable: break;
        }
        return "Impossible de joindre " + std::string(domain) + ". Vérifiez votre connexion Internet puis réessayez.";
    }
    if (const auto* decode = std::get_if<ApiDecodeError>(&error); decode && decode->timed_out)
        return no_answer(named(decode->host));
    if (const ApiHttpError* http = std::get_if<ApiHttpError>(&error)) return http_message(*http);
    return "Réponse inattendue du serveur. Réessayez dans un instant.";
}

std::string user_message_for_api_error(const ApiError& error) {
    return user_message_for_api_error(error, service_domain());
}

std::string failure_text(const ApiError& error) {
    if (const auto* session = std::get_if<ApiSessionError>(&error)) return session->text;
    if (const auto* text = std::get_if<ApiUserTextError>(&error)) return text->text;
    return user_message_for_api_error(error);
}

}  // namespace pm
