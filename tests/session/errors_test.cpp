// The user's sentence for every failure of an API call, and the log's
// one-line description.
#include <gtest/gtest.h>

#include "api/errors.h"
#include "test_support.h"

using namespace pm;

namespace {

ApiHttpError http(std::uint16_t status, std::string code, std::string message = "") {
    ApiHttpError e;
    e.status = status;
    e.code = std::move(code);
    e.message = std::move(message);
    return e;
}

}  // namespace

TEST(UserMessage, EveryRowOfTheTable) {
    const std::string signin_refused = user_message_for_api_error(http(401, "invalid_credentials"), "x");
    EXPECT_EQ(signin_refused.rfind("E-mail ou mot de passe incorrect", 0), 0u) << signin_refused;

    struct Case {
        ApiHttpError error;
        std::string text;
    } cases[] = {
        {http(403, "forbidden"), "Accès refusé pour ce compte."},
        {http(500, "forbidden", "Boom"), "Accès refusé pour ce compte."},
        {http(404, "not_found", "Unknown endpoint /x"), "Cette fonction n'est pas encore disponible sur le serveur."},
        {http(404, "not_found", " Site not found. "), "Site introuvable."},
        {http(404, "not_found", "Site not found"), "Élément introuvable."},
        {http(404, "not_found"), "Élément introuvable."},
        {http(429, "rate_limited"), "Trop de tentatives — réessayez dans quelques minutes."},
        {http(429, "rate_limited", "Too many requests"), "Trop de tentatives — réessayez dans quelques minutes."},
        {http(429, "rate_limited", "  Patientez 5 minutes. "), "Patientez 5 minutes."},
        {http(401, "unauthorized", "Account email missing."), "Compte introuvable ou désactivé. Contactez le support."},
        {http(401, "unauthorized", "Account no longer available."),
         "Compte introuvable ou désactivé. Contactez le support."},
        {http(401, "unauthorized", "Token expired"), "Session expirée — reconnectez-vous."},
        {http(400, "invalid_json"), "Requête refusée par le serveur. Mettez à jour le logiciel."},
        {http(405, "method_not_allowed"), "Requête refusée par le serveur. Mettez à jour le logiciel."},
        {http(503, "api_disabled"),
         "Le service du logiciel est momentanément désactivé sur le serveur. Réessayez plus tard."},
        {http(500, "server_error", "Unable to save site metadata."),
         "Impossible d'enregistrer la fiche du site. Réessayez."},
        {http(500, "server_error", "Unable to queue referencement update."),
         "Impossible de lancer la mise à jour du référencement. Réessayez."},
        {http(500, "server_error", "Unable to mark notifications as read."),
         "Impossible de marquer les notifications comme lues."},
        {http(500, "server_error", "disk full"), "Erreur du serveur. Réessayez dans un instant."},
        {http(403, "reauth_required"),
         "Votre adresse mail ou vos accès ont changé : reconnectez-vous avec votre adresse mail actuelle."},
        {http(401, "invalid_credentials", "Bad password"), signin_refused},
        {http(422, "validation_error", "  Invalid email address.\t"), "Adresse mail invalide."},
        {http(422, "validation_error", "refresh_token is required."), "Session expirée — reconnectez-vous."},
        {http(422, "validation_error", "email and password are required."), "E-mail et mot de passe requis."},
        {http(422, "validation_error", " "), "Données invalides."},
        {http(422, "validation_error", "Provide at least one of title, description"),
         "Renseignez au moins le titre, la description ou les mots-clés."},
        {http(422, "validation_error", "Provide mark_all_support or ids"), "Requête invalide."},
        {http(422, "validation_error", "Keyword list too long"), "Keyword list too long"},
        // The codes whose own message is shown, and the status rule without one.
        {http(502, "email_failed", "L'e-mail n'est pas parti."), "L'e-mail n'est pas parti."},
        {http(403, "limit_reached", "Quota atteint"), "Quota atteint"},
        {http(422, "invalid_email", "Bad address"), "Bad address"},
        {http(404, "unknown_email", "No such account"), "No such account"},
        {http(409, "maj_auto_active", "Automatic update running"), "Automatic update running"},
        {http(409, "process_in_progress", "Busy"), "Busy"},
        {http(409, "process_in_progress"), "Le serveur a refusé la demande (code 409)."},
        {http(502, "email_failed"), "Erreur du serveur (code 502). Réessayez dans un instant."},
        // Codes compare exactly, case included.
        {http(403, "Forbidden"), "Le serveur a refusé la demande (code 403)."},
        // The status rule: server errors, 429, a French sentence, the refusal.
        {http(400, ""), "Le serveur a refusé la demande (code 400)."},
        {http(503, "", "<html>Service Unavailable</html>"), "Erreur du serveur (code 503). Réessayez dans un instant."},
        {http(500, "teapot", "Échec"), "Erreur du serveur (code 500). Réessayez dans un instant."},
        {http(429, ""), "Trop de demandes. Patientez quelques secondes."},
        {http(429, "slow_down", "Ralentissez, ça suffit."), "Trop de demandes. Patientez quelques secondes."},
        {http(409, "", " Ce site existe déjà. "), "Ce site existe déjà."},
        {http(409, "", "Une œuvre"), "Une œuvre"},
        {http(409, "", "ŒUVRE"), "Le serveur a refusé la demande (code 409)."},  // Œ is not among the letters
        {http(409, "", "Site already exists"), "Le serveur a refusé la demande (code 409)."},
        {http(418, "", "naïve"), "Le serveur a refusé la demande (code 418)."},  // ï is not among the letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(user_message_for_api_error(c.error, "www.pivomark.fr"), c.text)
            << c.error.status << " [" << c.error.code << "] " << c.error.message;
    }
}

TEST(UserMessage, OtherKindsAndTheDomain) {
    EXPECT_EQ(user_message_for_api_error(ApiNetworkError{"Connection refused"}, "service.example"),
              "Impossible de joindre service.example. Vérifiez votre connexion Internet puis réessayez.");
    // A connection that failed names the service's web site, not the API
    // host it tried; a server that was reached is named by its host.
    EXPECT_EQ(user_message_for_api_error(ApiNetworkError{"Connection refused", "api.example"}, "service.example"),
              "Impossible de joindre service.example. Vérifiez votre connexion Internet puis réessayez.");
    EXPECT_EQ(user_message_for_api_error(
                  ApiNetworkError{"redirect to another origin refused", "api.example", NetworkCause::redirect_refused},
                  "service.example"),
              "api.example a renvoyé la demande vers une autre adresse : redirection refusée.");
    const struct {
        const char* url;
        const char* host;
    } hosts[] = {
        {"https://api.example/v1?x=y", "api.example"},
        {"https://user:pw@api.example:8443/v1", "api.example"},
        {"http://127.0.0.1:8080", "127.0.0.1"},
        {"http://[::1]:8080/x", "[::1]"},
        {"www.pivomark.fr#top", "www.pivomark.fr"},
        // An authority with a second colon names no host with a port: what
        // is before the first colon is the host.
        {"https://api.example:443:x/v1", "api.example"},
        {"https://:wa:b/", ""},
        {"", ""},
    };
    for (const auto& h : hosts) EXPECT_EQ(url_host(h.url), h.host) << h.url;
    {
        test::ScopedLang french("fr");
        EXPECT_EQ(service_domain(), "www.pivomark.fr");
        EXPECT_EQ(user_message_for_api_error(ApiNetworkError{"timeout"}),
                  "Impossible de joindre www.pivomark.fr. Vérifiez votre connexion Internet puis réessayez.");
    }
    {
        test::ScopedLang english("en");
        EXPECT_EQ(service_domain(), "www.quillstone.com");
        EXPECT_EQ(user_message_for_api_error(ApiNetworkError{"Could not resolve host", "api.quillstone.com"}),
                  "Impossible de joindre www.quillstone.com. Vérifiez votre connexion Internet puis réessayez.");
    }
    const std::string unexpected = "Réponse inattendue du serveur. Réessayez dans un instant.";
    EXPECT_EQ(user_message_for_api_error(ApiDecodeError{"EOF"}), unexpected);
    EXPECT_EQ(user_message_for_api_error(ApiSessionError{"Session expirée — reconnectez-vous."}), unexpected);
    EXPECT_EQ(user_message_for_api_error(ApiUserTextError{"Fichier illisible."}), unexpected);

    EXPECT_EQ(failure_text(ApiSessionError{"S"}), "S");
    EXPECT_EQ(failure_text(ApiUserTextError{"U"}), "U");
    EXPECT_EQ(failure_text(ApiDecodeError{"EOF"}), unexpected);
}

TEST(UserMessage, ErrorBodiesAsTheServiceSendsThem) {
    // Only "error" given: it is the code.
    ApiHttpError reauth = http_error_from_body(401, read_api_error_body(R"({"error":"reauth_required"})"));
    EXPECT_EQ(user_message_for_api_error(reauth),
              "Votre adresse mail ou vos accès ont changé : reconnectez-vous avec votre adresse mail actuelle.");
    // An unreadable body: the status rule decides.
    ApiHttpError html = http_error_from_body(503, read_api_error_body("<html>down</html>"));
    EXPECT_EQ(user_message_for_api_error(html), "Erreur du serveur (code 503). Réessayez dans un instant.");
    ApiHttpError empty = http_error_from_body(400, read_api_error_body(""));
    EXPECT_EQ(user_message_for_api_error(empty), "Le serveur a refusé la demande (code 400).");
}

TEST(DescribeApiError, OneLinePerKind) {
    EXPECT_EQ(describe_api_error(ApiNetworkError{"Connection refused"}), "network: Connection refused");
    EXPECT_EQ(describe_api_error(http(404, "", "x")), "HTTP 404 [] x");
    EXPECT_EQ(describe_api_error(http(422, "validation_error", " Invalid email address. ")),
              "HTTP 422 [validation_error]  Invalid email address. ");
    EXPECT_EQ(describe_api_error(ApiDecodeError{"EOF at line 1 column 4"}), "decode: EOF at line 1 column 4");
    EXPECT_EQ(describe_api_error(ApiSessionError{"Session expirée — reconnectez-vous."}),
              "decode: Session expirée — reconnectez-vous.");
    EXPECT_EQ(describe_api_error(ApiUserTextError{"Fichier illisible."}), "decode: Fichier illisible.");
}
