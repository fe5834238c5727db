// The requests that change the demo account: new sites and their refusals
// (the duplicate check on lower-cased domains, added sites included), site
// ids that are never given twice, updates, removals, pings, sitemaps, the
// automatic-update settings, the support conversation and the assistant.
#include <gtest/gtest.h>

#include "api/records_mail.h"
#include "api/records_replies.h"
#include "api/records_sites.h"
#include "demo/demo_fixture.h"
#include "demo/demo_sites.h"
#include "demo/demo_submissions.h"
#include "demo/demo_support.h"
#include "test_support.h"
#include "text/text.h"
#include "text/translate.h"

namespace pm::test {
namespace {

using namespace std::chrono_literals;

const std::string BAKERY = demo_site_domain(DemoTrade::bakery, "fr");
const std::string WOODWORK = demo_site_address(DemoTrade::woodwork, "fr");

const std::string MISSING_URL = "Veuillez indiquer l'URL de votre site.";
const std::string MISSING_TITLE = "Le titre du site est obligatoire.";
const std::string MISSING_DESCRIPTION = "La description du site est obligatoire.";
const std::string TOO_FEW_KEYWORDS = "Vous devez fournir au moins 10 mots-clés.";
const std::string TOO_MANY_KEYWORDS = "La limite de 50 mots-clés est dépassée.";
const std::string NO_ENGINE = "Vous devez sélectionner au moins un moteur de recherche.";
const std::string DUPLICATE =
    "Ce nom de domaine est déjà dans votre compte. Vous pouvez mettre à jour le référencement existant.";

std::string keywords(std::size_t n) {
    std::string text;
    for (std::size_t i = 1; i <= n; ++i) text += (i == 1 ? "" : ", ") + std::string("mot ") + std::to_string(i);
    return text;
}

nlohmann::json site_body(const std::string& url, std::size_t keyword_count = 10,
                         std::vector<std::string> engines = {"google"}) {
    return {{"url", url},
            {"title", "Titre"},
            {"description", "Description"},
            {"keywords", keywords(keyword_count)},
            {"engines", engines}};
}

class Submissions : public DemoFixture {
protected:
    std::vector<SiteItem> listed_sites() { return read<std::vector<SiteItem>>("GET", "/sites", "sites"); }
};

TEST_F(Submissions, NewSiteRefusalsComeInTheServicesOrderWithTheDuplicateId) {
    nlohmann::json nine = site_body("www." + BAKERY, 9);
    nine.erase("title");
    nlohmann::json all_missing = nlohmann::json::object();
    const struct {
        const char* what;
        nlohmann::json body;
        std::vector<std::string> errors;
        std::int32_t duplicate;
    } cases[] = {
        {"nine keywords, no title, the bakery without scheme", nine, {MISSING_TITLE, TOO_FEW_KEYWORDS, DUPLICATE}, 101},
        {"the bakery in capitals", site_body("HTTPS://WWW." + BAKERY), {DUPLICATE}, 101},
        {"a capital in the domain", site_body("https://Boulangerie-martin.fr/contact"), {DUPLICATE}, 101},
        {"the bakery with the https port", site_body(BAKERY + ":443"), {DUPLICATE}, 101},
        {"the bakery with the http port", site_body("http://www." + BAKERY + ":80/contact"), {DUPLICATE}, 101},
        {"the law firm's address", site_body(demo_site_address(DemoTrade::law_firm, "fr")), {DUPLICATE}, 103},
        {"nothing at all", all_missing, {MISSING_URL, MISSING_TITLE, MISSING_DESCRIPTION, TOO_FEW_KEYWORDS, NO_ENGINE}, 0},
        {"blank fields", {{"url", "  "}, {"title", " "}, {"description", "\t"}, {"keywords", " , ,"}, {"engines", {1, nullptr}}},
         {MISSING_URL, MISSING_TITLE, MISSING_DESCRIPTION, TOO_FEW_KEYWORDS, NO_ENGINE}, 0},
        {"fifty-one keywords", site_body("https://shop.example", 51), {TOO_MANY_KEYWORDS}, 0},
        {"no engine", site_body("https://shop.example", 10, {}), {NO_ENGINE}, 0},
    };
    for (const auto& c : cases) {
        const ApiHttpError e = refused("POST", "/sites", c.body);
        EXPECT_EQ(e.status, 422) << c.what;
        EXPECT_EQ(e.code, "validation_error") << c.what;
        EXPECT_EQ(e.errors, c.errors) << c.what;
        EXPECT_EQ(e.duplicate_site_id, c.duplicate) << c.what;
    }
    EXPECT_FALSE(state.job);
    EXPECT_TRUE(state.added_sites.empty());
    EXPECT_EQ(state.next_added_site_id, 900);
}

TEST_F(Submissions, KeywordCountsAtTheLimitsAreAccepted) {
    for (std::size_t count : {10u, 50u}) {
        state.job.reset();
        const StartResponse started = read<StartResponse>("POST", "/sites", {}, site_body("https://k" + std::to_string(count) + ".example", count));
        EXPECT_EQ(started, (StartResponse{4242, 350})) << count;
    }
    // Repeated keywords count each time.
    state.job.reset();
    nlohmann::json repeated = site_body("https://repeat.example");
    repeated["keywords"] = "a, a, a, a, a, a, a, a, a, a";
    EXPECT_TRUE(std::holds_alternative<nlohmann::json>(ask("POST", "/sites", repeated)));
}

TEST(DemoKeywords, AreCutAtCommasAndLineBreaksAndTrimmed) {
    const struct {
        const char* text;
        std::vector<std::string> keywords;
    } cases[] = {
        {"a, b\r\nc,,d", {"a", "b", "c", "d"}},
        {"  pain  \n\n viennoiserie ", {"pain", "viennoiserie"}},
        {"", {}},
        {", ,\r", {}},
        {"gâteau lyon\u00a0, brioche", {"gâteau lyon", "brioche"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_trimmed_on_chars(c.text, ',', '\n', '\r'), c.keywords) << c.text;
}

TEST(DemoSiteAddress, IsLowerCasedAndGetsASchemeOnlyWhenItHasNone) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Shop.EXAMPLE", "http://shop.example"},
        {"https://Shop.example", "https://shop.example"},
        {"HTTPS://X.FR", "https://x.fr"},
        {"Http://x.fr/Page", "http://x.fr/page"},
        {"httpbin.example", "http://httpbin.example"},
        {"https:x.fr", "http://https:x.fr"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalized_site_address(c.typed), c.stored) << c.typed;
}

TEST_F(Submissions, ANewSiteStartsItsJobAndComesFirstInTheList) {
    nlohmann::json body = site_body("  Shop.EXAMPLE  ", 10, {"google", "chatgpt"});
    body["title"] = "  Ma boutique ";
    const StartResponse started = read<StartResponse>("POST", "/sites", {}, body);
    EXPECT_EQ(started, (StartResponse{4242, 350}));
    EXPECT_EQ(waits, (std::vector<std::chrono::nanoseconds>{260ms, 1800ms}));

    ASSERT_TRUE(state.job);
    EXPECT_EQ(state.job->kind, "new");
    EXPECT_EQ(state.job->subject, "http://shop.example");
    EXPECT_EQ(state.job->steps.size(), 3u + 4 * 10 * 2 + 1);
    EXPECT_EQ(state.job->steps[1].label, "Traitement du Titre : Ma boutique");
    EXPECT_EQ(state.job->position, 0u);
    EXPECT_FALSE(state.job->paused);

    const std::vector<SiteItem> sites = listed_sites();
    ASSERT_EQ(sites.size(), 6u);
    EXPECT_EQ(sites[0].id, 900);
    EXPECT_EQ(sites[0].url, "http://shop.example");
    EXPECT_EQ(sites[0].title, "Ma boutique");
    EXPECT_EQ(sites[0].keywords_count, 10);
    EXPECT_EQ(sites[0].keywords_csv, keywords(10));
    EXPECT_EQ(sites[0].engines, (std::vector<std::string>{"google", "chatgpt"}));
}

TEST_F(Submissions, AnAddedSiteIsADuplicateToo) {
    ok("POST", "/sites", site_body("https://shop.example"));
    state.job.reset();
    const ApiHttpError e = refused("POST", "/sites", site_body("www.SHOP.example/other"));
    EXPECT_EQ(e.errors, std::vector<std::string>{DUPLICATE});
    EXPECT_EQ(e.duplicate_site_id, 900);
    // Another port is another site.
    state.job.reset();
    ok("POST", "/sites", site_body("https://" + BAKERY + ":8443"));
}

// Ids were counted from the number of added sites, so a removal let the next
// site take an id already in use, and deleting one then removed both.
TEST_F(Submissions, SiteIdsAreNeverGivenTwice) {
    for (const char* url : {"https://a.example", "https://b.example"}) {
        ok("POST", "/sites", site_body(url));
        ok("POST", "/process/cancel");
    }
    ok("DELETE", "/sites/900");
    ok("POST", "/sites", site_body("https://c.example"));
    std::vector<SiteItem> sites = listed_sites();
    EXPECT_EQ(sites[0].id, 902);
    EXPECT_EQ(sites[1].id, 901);

    ok("DELETE", "/sites/902");
    sites = listed_sites();
    ASSERT_EQ(sites.size(), 6u);
    EXPECT_EQ(sites[0].url, "https://b.example");
}

TEST_F(Submissions, ARunningJobRefusesEveryStartBeforeAnyOtherCheck) {
    state.job = DemoJob{"ping", "1 URLS en cours de PING", {{"", "", "PING des URLS : Terminé"}}, 0, false};
    const std::string referencing = "Un référencement / une mise à jour est déjà en cours. Attendez la fin avant ";
    const std::string tool = "Un traitement est déjà en cours. Attendez la fin du processus avant d’en lancer un nouveau.";
    const struct {
        const char* path;
        std::string message;
    } cases[] = {
        {"/sites", referencing + "d’en lancer un autre."},
        {"/sites/102/maj", referencing + "d’en lancer une autre."},
        {"/tools/ping", tool},
        {"/tools/sitemap", tool},
    };
    for (const auto& c : cases) {
        const ApiHttpError e = refused("POST", c.path, nlohmann::json::object());
        EXPECT_EQ(e.status, 409) << c.path;
        EXPECT_EQ(e.code, "process_in_progress") << c.path;
        EXPECT_EQ(e.message, c.message) << c.path;
        EXPECT_TRUE(e.errors.empty()) << c.path;
    }
    EXPECT_EQ(state.job->kind, "ping");
    EXPECT_TRUE(state.sitemap_labels.empty());
}

TEST_F(Submissions, RemovingASite) {
    const ApiHttpError kept = refused("DELETE", "/sites/101");
    EXPECT_EQ(kept.status, 409);
    EXPECT_EQ(kept.code, "maj_auto_active");
    EXPECT_EQ(kept.message,
              "Suppression impossible : l'abonnement aux mises à jour automatiques est actif pour ce site. Annulez-le "
              "d'abord depuis « Mise à jour auto ».");

    state.job = DemoJob{"new", "https://x.example", {{"", "", "Finalisation du référencement"}}, 0, false};
    EXPECT_EQ(ok("DELETE", "/sites/102"), (nlohmann::json{{"ok", true}, {"deleted", true}}));
    EXPECT_TRUE(state.job) << "a running job is not affected";
    EXPECT_EQ(refused("DELETE", "/sites/102").message, "Site not found.");
    EXPECT_EQ(listed_sites().size(), 4u);

    // Its address can be added again.
    state.job.reset();
    EXPECT_TRUE(std::holds_alternative<nlohmann::json>(ask("POST", "/sites", site_body(WOODWORK))));
}

TEST_F(Submissions, UpdatingASite) {
    nlohmann::json body = site_body("ignored", 60, {"bing"});
    body["title"] = " Nouveau titre ";
    EXPECT_EQ(read<StartResponse>("POST", "/sites/102/maj", {}, body), (StartResponse{4242, 350}));
    EXPECT_EQ(waits, std::vector<std::chrono::nanoseconds>{260ms}) << "no extra wait";
    ASSERT_TRUE(state.job);
    EXPECT_EQ(state.job->kind, "update");
    EXPECT_EQ(state.job->subject, WOODWORK);
    EXPECT_EQ(state.job->steps.size(), 3u + 4 * 60 + 1) << "no upper keyword limit";
    EXPECT_EQ(state.job->steps[1].label, "Traitement du Titre :  Nouveau titre ") << "title as sent";

    const std::vector<SiteItem> sites = listed_sites();
    EXPECT_EQ(sites[0].id, 102);
    EXPECT_EQ(sites[0].nbr_maj, 13);
    EXPECT_EQ(sites[0].updated_ago, "à l'instant") << "updated by the job just started";

    state.job.reset();
    ok("POST", "/sites/102/maj", body);
    EXPECT_EQ(state.updated_site_ids, std::vector<std::int32_t>{102}) << "listed once";

    state.job.reset();
    EXPECT_EQ(refused("POST", "/sites/102/maj", nlohmann::json::object()).errors,
              (std::vector<std::string>{MISSING_TITLE, MISSING_DESCRIPTION, TOO_FEW_KEYWORDS, NO_ENGINE}));
    EXPECT_EQ(refused("POST", "/sites/999/maj", body).message, "Site not found.");
}

TEST_F(Submissions, PingRefusals) {
    std::string seven_invalid;
    for (int i = 1; i <= 7; ++i) seven_invalid += "ftp://" + std::to_string(i) + ".example\n";
    std::string many;
    for (int i = 0; i < 501; ++i) many += "https://site.example/" + std::to_string(i) + "\n";
    const std::string syntax = "Syntaxe incorrecte détectée : les URLs doivent commencer par http:// ou https://. "
                               "Lignes invalides : ";
    const struct {
        const char* what;
        std::string urls;
        std::vector<std::string> engines;
        std::int32_t credits;
        std::vector<std::string> errors;
    } cases[] = {
        {"an ftp line and an address without a dot", "http://one.example\nftp://two.example\n\nhttps://c",
         {"google"}, 4850, {syntax + "Ligne 2 : ftp://two.example, Ligne 3 : https://c"}},
        {"seven invalid lines", seven_invalid, {"google"}, 4850,
         {syntax + "Ligne 1 : ftp://1.example, Ligne 2 : ftp://2.example, Ligne 3 : ftp://3.example, Ligne 4 : "
                   "ftp://4.example, Ligne 5 : ftp://5.example"}},
        {"short and schemeless lines", "http://\nhttps:/x.fr\nwww.x.fr", {"google"}, 4850,
         {syntax + "Ligne 1 : http://, Ligne 2 : https:/x.fr, Ligne 3 : www.x.fr"}},
        {"no line", " \n \n", {}, 4850, {"Vous devez saisir au moins une URL à pinger.", NO_ENGINE}},
        {"too few credits", "https://a.example\nhttps://b.example", {"google"}, 1,
         {"Vous essayez de pinger 2 URLs, mais il ne vous reste que 1 PING disponibles."}},
        {"more than five hundred", many, {"google"}, 4850, {"Vous avez saisi 501 URLs : un envoi est limité à 500 URLs."}},
    };
    for (const auto& c : cases) {
        state.ping_credits = c.credits;
        const ApiHttpError e = refused("POST", "/tools/ping", {{"urls", c.urls}, {"engines", c.engines}});
        EXPECT_EQ(e.status, 422) << c.what;
        EXPECT_EQ(e.errors, c.errors) << c.what;
    }
    EXPECT_FALSE(state.job);
}

TEST_F(Submissions, APingJobHasOneStepPerAddressAndEngine) {
    const nlohmann::json reply = ok("POST", "/tools/ping",
                                    {{"urls", " https://a.example/x \r\nhttp://b.example\n"}, {"engines", {"google", "bing"}}});
    EXPECT_EQ(reply, (nlohmann::json{{"ok", true}, {"started", true}, {"idref", 4243}}));
    ASSERT_TRUE(state.job);
    EXPECT_EQ(state.job->kind, "ping");
    EXPECT_EQ(state.job->subject, "2 URLS en cours de PING");
    EXPECT_EQ(state.job->steps, (std::vector<DemoStep>{{"Google", "https://a.example/x", "PING"},
                                                       {"Bing", "https://a.example/x", "PING"},
                                                       {"Google", "http://b.example", "PING"},
                                                       {"Bing", "http://b.example", "PING"},
                                                       {"", "", "PING des URLS : Terminé"}}));
    EXPECT_EQ(state.ping_credits, 4850) << "charged when the job finishes";
}

TEST_F(Submissions, ASitemapStartsOnAListedSiteAndLabelsItAtOnce) {
    EXPECT_EQ(ok("POST", "/tools/sitemap", {{"site_id", 104}}),
              (nlohmann::json{{"ok", true}, {"started", true}, {"idref", 4244}}));
    ASSERT_TRUE(state.job);
    EXPECT_EQ(state.job->kind, "sitemap");
    EXPECT_EQ(state.job->subject, demo_site_address(DemoTrade::yoga, "fr"));
    ASSERT_EQ(state.job->steps.size(), 14u);
    EXPECT_EQ(state.job->steps[0], (DemoStep{"Sitemap", demo_site_address(DemoTrade::yoga, "fr") + "/", "SITEMAP"}));
    EXPECT_EQ(state.job->steps.back(), (DemoStep{"", "", "Génération du fichier sitemap.xml"}));
    const nlohmann::json tool = ok("GET", "/tools/sitemap");
    for (const nlohmann::json& site : tool["sites"])
        if (site["id"] == 104) EXPECT_EQ(site["last_sitemap"], "à l'instant");

    state.job.reset();
    ok("POST", "/tools/sitemap", {{"site_id", 104}});
    EXPECT_EQ(state.sitemap_labels.size(), 1u) << "one label per site";

    // A whole number written with a decimal part names the same site.
    state.job.reset();
    ok("POST", "/tools/sitemap", {{"site_id", 104.0}});
    ASSERT_TRUE(state.job);
    EXPECT_EQ(state.job->subject, demo_site_address(DemoTrade::yoga, "fr"));

    for (const nlohmann::json& id : {nlohmann::json(3), nlohmann::json("104"), nlohmann::json(104.5), nlohmann::json(nullptr),
                                     nlohmann::json(1e300), nlohmann::json(4294967400LL)}) {
        state.job.reset();
        const ApiHttpError e = refused("POST", "/tools/sitemap", {{"site_id", id}});
        EXPECT_EQ(e.errors, std::vector<std::string>{"Le site sélectionné est invalide ou ne vous appartient pas."})
            << id.dump();
    }
}

TEST_F(Submissions, AutomaticUpdateSettings) {
    EXPECT_EQ(ok("POST", "/majauto/config", {{"anything", 1}}),
              (nlohmann::json{{"ok", true},
                              {"title", "Configuration enregistrée !"},
                              {"message", "Votre configuration pour les mises à jour a bien été enregistrée."}}));
    const std::string bakery = demo_site_address(DemoTrade::bakery, "fr");
    const nlohmann::json cancelled = ok("POST", "/majauto/cancel", {{"url", bakery}});
    EXPECT_EQ(cancelled["title"], "Abonnement annulé !");
    EXPECT_EQ(cancelled["message"], "La mise à jour automatique pour le site " + bakery + " a bien été désactivée.");
    const nlohmann::json majauto = ok("GET", "/majauto");
    for (const nlohmann::json& site : majauto["sites"])
        if (site["url"] == bakery) EXPECT_EQ(site["active"], false);
}

// The settings' answers come in the language the request was made in.
TEST_F(Submissions, AutomaticUpdateSettingsAnswerInTheRequestsLanguage) {
    const struct {
        const char* lang;
        const char* saved;
        const char* cancelled;
    } cases[] = {
        {"de", "Konfiguration gespeichert!", "Abonnement gekündigt!"},
        {"en", "Settings saved!", "Subscription cancelled!"},
        {"ja", "設定を保存しました！", "契約を解約しました！"},
    };
    for (const auto& c : cases) {
        ScopedLang lang(c.lang);
        const nlohmann::json saved = ok("POST", "/majauto/config", {{"anything", 1}});
        EXPECT_EQ(saved["title"], c.saved) << c.lang;
        EXPECT_EQ(saved["message"],
                  translate_for_language("Votre configuration pour les mises à jour a bien été enregistrée.", c.lang))
            << c.lang;
        const std::string bakery = demo_site_address(DemoTrade::bakery, c.lang);
        const nlohmann::json cancelled = ok("POST", "/majauto/cancel", {{"url", bakery}});
        EXPECT_EQ(cancelled["title"], c.cancelled) << c.lang;
        const std::string message = cancelled["message"];
        EXPECT_NE(message.find(bakery), std::string::npos) << c.lang << ": " << message;
        EXPECT_EQ(message.find("désactivée"), std::string::npos) << c.lang << ": " << message;
    }
}

TEST_F(Submissions, SupportMessages) {
    const ApiHttpError empty = refused("POST", "/support", {{"message", "   "}});
    EXPECT_EQ(empty.errors, std::vector<std::string>{"Merci d’indiquer votre message"});
    EXPECT_EQ(state.support_messages.size(), 6u) << "seeded before the check";

    const std::vector<SupportMessageDto> messages =
        read<std::vector<SupportMessageDto>>("POST", "/support", "messages", {{"message", "  merci  "}});
    ASSERT_EQ(messages.size(), 7u);
    EXPECT_EQ(messages.back().id, 7);
    EXPECT_EQ(messages.back().text, "merci");
    EXPECT_EQ(messages.back().author, "Moi");
    EXPECT_EQ(messages.back().date_label, "à l'instant");
    EXPECT_EQ(messages.back().html, "");
    EXPECT_FALSE(messages.back().from_support);
}

// The assistant reads a question in the language of the request.
TEST_F(Submissions, AssistantAnswersASuggestedQuestionInTheRequestsLanguage) {
    ScopedLang lang("en");
    const nlohmann::json reply = ok("POST", "/chatbot", {{"message", "What is automatic updating?"}, {"page_url", ""}});
    EXPECT_EQ(reply["response"], demo_assistant_answer("C'est quoi la MAJ automatique ?", "", "fr"));
    EXPECT_NE(reply["response"], demo_assistant_answer("bonjour", "", "fr"));
}

TEST_F(Submissions, AssistantMessagesCountUpByTwoAfterTheirWait) {
    const nlohmann::json first = ok("POST", "/chatbot", {{"message", "Quel score ?"}, {"page_url", ""}});
    EXPECT_EQ(waits, (std::vector<std::chrono::nanoseconds>{260ms, 1400ms}));
    EXPECT_EQ(first["success"], true);
    EXPECT_EQ(first["message_id"], 102);
    EXPECT_EQ(first["user_message_id"], 101);
    EXPECT_EQ(first["response"], demo_assistant_answer("Quel score ?", "", "fr"));
    const nlohmann::json second = ok("POST", "/chatbot", {{"message", "bonjour"}, {"page_url", "https://x/majupdate"}});
    EXPECT_EQ(second["message_id"], 104);
    EXPECT_EQ(second["user_message_id"], 103);
    EXPECT_EQ(second["response"], demo_assistant_answer("", "majupdate", "fr"));

    EXPECT_EQ(ok("POST", "/chatbot/edit", {{"id", 3}}), (nlohmann::json{{"ok", true}, {"deleted", 2}}));
    EXPECT_EQ(read<OkResponse>("POST", "/chatbot/feedback"), OkResponse{true});
}

}  // namespace
}  // namespace pm::test
