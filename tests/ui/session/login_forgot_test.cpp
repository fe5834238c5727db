#include "ui/session/login_forgot.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QUrl>
#include <optional>

#include "app/handler_context.h"
#include "app/logger.h"
#include "ui/session/login_actions.h"
#include "ui/session/session_handlers.h"
#include "ui/window/app_window.h"
#include "ui/desktop/links.h"
#include "ui/window/ui_state.h"
#include "log_watch.h"
#include "offline_window.h"

namespace pm {
namespace {

// The send action trims the address's two ends only: a blank inside is
// refused, and the field keeps what the user typed either way.
TEST(LoginForgot, SubmitTrimsTheEndsAndLeavesTheFieldAsTyped) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    const HandlerContext ctx = test::offline_context();
    const QString invalid = QStringLiteral("Votre adresse mail est incorrecte !");
    const struct {
        const char* typed;
        bool sent;
    } cases[] = {
        {"  ana@exemple.fr \t", true},
        {"ana @exemple.fr", false},
        {" ana.b @ exemple.fr\n", false},
        {"   ", false},
        {"ana@exemple", false},
    };
    for (const auto& c : cases) {
        ui.set_forgot_sending(false);
        ui.set_forgot_error(QStringLiteral("ancienne erreur"));
        ui.set_forgot_success(QString());
        ui.set_forgot_email(QString::fromUtf8(c.typed));
        submit_forgot_password(window, ctx);
        EXPECT_EQ(ui.forgot_email(), QString::fromUtf8(c.typed)) << c.typed;
        EXPECT_EQ(ui.forgot_sending(), c.sent) << c.typed;
        EXPECT_EQ(ui.forgot_error(), c.sent ? QString() : invalid) << c.typed;
    }
    // While a request is in flight a second submit changes nothing.
    ui.set_forgot_sending(true);
    ui.set_forgot_error(QStringLiteral("ancienne erreur"));
    ui.set_forgot_email(QStringLiteral("pas une adresse"));
    submit_forgot_password(window, ctx);
    EXPECT_EQ(ui.forgot_error(), QStringLiteral("ancienne erreur"));
    ui.set_forgot_sending(false);
    ui.set_forgot_error(QString());
    ui.set_forgot_email(QString());
}

TEST(LoginForgot, AddressCheck) {
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"ana@exemple.fr", true},
        {"a@b.c", true},
        {"ana@mail.exemple.co.uk", true},
        {"", false},
        {"anaexemple.fr", false},      // no at sign
        {"@exemple.fr", false},        // starts with the at sign
        {"ana@exemplefr", false},      // no full stop after the at sign
        {"ana.b@exemple", false},      // the only full stop is before the at sign
        {"ana@.exemple.fr", false},    // domain starts with a full stop
        {"ana@exemple.fr.", false},    // ends with a full stop
        {"ana@", false},
        {"ana @exemple.fr", false},    // a blank left inside
        {"ana@exemple\u00A0.fr", false},  // a no-break space left inside
    };
    for (const Case& c : cases) EXPECT_EQ(is_acceptable_reset_address(c.address), c.accepted) << c.address;
}

ApiHttpError http(std::uint16_t status, std::string code = {}) {
    ApiHttpError e;
    e.status = status;
    e.code = std::move(code);
    e.message = "texte du service";
    return e;
}

TEST(LoginForgot, OutcomeTexts) {
    const std::string requested =
        "Si cette adresse correspond à un compte actif, vous allez recevoir un e-mail avec un lien pour choisir "
        "votre nouveau mot de passe. Ce lien est valable 1 heure et s'ouvre dans votre navigateur. Pensez à "
        "regarder dans vos courriers indésirables.";
    const std::string rate = "Trop de demandes depuis cette connexion. Réessayez dans une heure.";
    const std::string invalid = "Votre adresse mail est incorrecte !";
    const std::string down = "Le service est momentanément indisponible. Réessayez dans quelques minutes.";
    struct Case {
        const char* what;
        ApiResult<MessageResponse> result;
        ForgotNotice expected;
    };
    const Case cases[] = {
        {"reply", MessageResponse{true, "ok"}, {true, requested}},
        // An unknown address must read exactly like a success.
        {"unknown code", http(400, "unknown_email"), {true, requested}},
        {"404", http(404), {true, requested}},
        {"mail not sent", http(500, "email_failed"), {true, requested}},
        {"502", http(502), {true, requested}},
        {"unreadable reply", ApiDecodeError{"x"}, {true, requested}},
        {"rate code", http(400, "rate_limited"), {false, rate}},
        {"429", http(429), {false, rate}},
        {"invalid code", http(400, "invalid_email"), {false, invalid}},
        {"422", http(422), {false, invalid}},
        {"503", http(503), {false, down}},
        {"500", http(500), {false, down}},
    };
    for (const Case& c : cases) EXPECT_EQ(forgot_password_notice(c.result), c.expected) << c.what;
}

TEST(LoginForgot, OtherFailuresShowTheirUserMessage) {
    const ForgotNotice refused = forgot_password_notice(http(403, "forbidden"));
    const ForgotNotice offline = forgot_password_notice(ApiNetworkError{"connexion refusée"});
    EXPECT_FALSE(refused.success);
    EXPECT_FALSE(offline.success);
    EXPECT_FALSE(refused.text.empty());
    EXPECT_FALSE(offline.text.empty());
}

// Web pages over http and https, e-mail addresses and the support line
// leave the program; the schemes as written, nothing else.
TEST(Links, WebMailAndTheSupportLineOpen) {
    const std::string_view support = "+33 1 85 00 00 00";
    struct Case {
        const char* link;
        std::string_view support_phone;
        bool openable;
    };
    const Case cases[] = {
        {"https://www.pivomark.fr/inscription", support, true},
        {"http://www.google.com/search?q=site:boulangerie.fr", support, true},
        {"http://boulangerie.fr/robots.txt", "", true},
        {"mailto:contact@pivomark.fr", support, true},
        {"tel:+33185000000", support, true},
        {"tel:+33185000000", "", false},       // no number configured: no call
        {"tel:+33185000001", support, false},  // another number
        {"tel:+33185000000", "01 85 00 00 00", true},  // the number as dialled in France
        {"tel:0185000000", "01 85 00 00 00", false},
        {"tel:", "", false},
        {"HTTPS://www.pivomark.fr", support, false},
        {"Mailto:contact@pivomark.fr", support, false},
        {"https://", support, true},  // 7 bytes or more: the desktop decides what it opens
        {"http://", support, true},
        {"mailto:", support, true},
        {"mailt:x", support, false},
        {"file:///etc/passwd", support, false},
        {"javascript:alert(1)", support, false},
        {"www.pivomark.fr", support, false},
        {"/aide", support, false},
        {"", support, false},
        {" https://www.pivomark.fr", support, false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_openable_link(c.link, c.support_phone), c.openable) << c.link;
}

// A link that does not open shows nothing: the desktop's failure is only
// logged, a refused link is ignored. The offscreen platform opens nothing.
TEST(Links, ALinkThatDoesNotOpenShowsNothing) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    install_session_handlers(window, test::offline_context());
    start_logging();  // into the test program's private configuration folder
    const struct {
        const char* link;
        bool site;
        const char* logged;
    } cases[] = {
        {"javascript:alert(1)", false, nullptr},
        {"http://boulangerie.fr/robots.txt", false, "WARN ouverture du lien impossible: le bureau n'a pas ouvert le lien"},
        // A site's own address goes through the same opener: the web and
        // e-mail schemes are tried, anything else is refused unlogged.
        {"https://garage.fr", true, "WARN ouverture du lien impossible: le bureau n'a pas ouvert le lien"},
        {"http://garage.fr/menu?jour=lundi", true, "WARN ouverture du lien impossible: le bureau n'a pas ouvert le lien"},
        {"mailto:contact@garage.fr", true, "WARN ouverture du lien impossible: le bureau n'a pas ouvert le lien"},
        {"ftp://garage.fr", true, nullptr},
        {"file:///home/lea/site.html", true, nullptr},
        {"javascript:alert(1)", true, nullptr},
        {"garage.fr", true, nullptr},
        {"", true, nullptr},
    };
    for (const auto& c : cases) {
        ui.set_toast_text(QString());
        ui.set_toast_visible(false);
        const test::LogWatch log;
        if (c.site) emit ui.open_site_address(c.link);
        else emit ui.open_url(c.link);
        EXPECT_FALSE(ui.toast_visible()) << c.link;
        EXPECT_EQ(ui.toast_text(), QString()) << c.link;
        EXPECT_EQ(log.lines_starting("WARN").size(), c.logged ? 1u : 0u) << c.link;
        if (c.logged) EXPECT_EQ(log.lines_starting(c.logged).size(), 1u) << c.link;
    }
}

// A link clicked inside an e-mail or message opens over the web schemes and
// mailto in any letter case, however little follows the scheme; nothing else.
TEST(Links, MessageLinksOpenOverTheWebSchemesAndMailtoInAnyCase) {
    struct Case {
        const char* link;
        bool opened;
    };
    const Case cases[] = {
        {"https://boulangerie-martin.fr/menu", true},
        {"HTTPS://Boulangerie-Martin.fr", true},
        {"http://garage.fr", true},
        {"Mailto:contact@garage.fr", true},
        {"MAILTO:contact@garage.fr", true},
        {"https://", true},
        {"mailto:", true},
        {"ftp://garage.fr", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"#tarifs", false},
        {"/contact", false},
        {"garage.fr", false},
        {" https://garage.fr", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_message_link(c.link), c.opened) << c.link;
}

// An in-app link word opens the page it names; only the text before the
// first "&" counts, and a word the program does not know opens the dashboard.
TEST(AppLinks, AWordOpensItsPageAndAnUnknownOneTheDashboard) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    install_session_handlers(window, test::offline_context());
    const struct {
        const char* link;
        const char* page;
    } cases[] = {
        {"faq", "faq"},
        {"faq&onglet=2", "faq"},
        {"tableaudebord", "dashboard"},
        {"javascript:alert(1)", "dashboard"},
        {"", "dashboard"},
    };
    for (const auto& c : cases) {
        ui.set_current_page(QStringLiteral("account"));
        emit ui.open_app_link(QString::fromUtf8(c.link));
        EXPECT_EQ(ui.current_page().toStdString(), c.page) << c.link;
    }
}

// Takes the web links handed to the desktop, as a browser would.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    BrowserStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~BrowserStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    Q_INVOKABLE void open(const QUrl& url) { opened.append(url.toString()); }
    QStringList opened;
};

// An accepted web link reaches the browser as written, even one a strict
// reading of addresses would refuse (a blank, a bracket in its path).
TEST(Links, AnAcceptedLinkIsHandedToTheBrowser) {
    const struct {
        const char* link;
        const char* handed;
    } cases[] = {
        {"https://boulangerie-martin.fr/menu", "https://boulangerie-martin.fr/menu"},
        {"https://boulangerie-martin.fr/carte des vins", "https://boulangerie-martin.fr/carte des vins"},
        {"https://garage.fr/pneus[hiver]", "https://garage.fr/pneus[hiver]"},
    };
    for (const auto& c : cases) {
        BrowserStandIn browser;
        EXPECT_EQ(open_link(c.link), LinkOutcome::opened) << c.link;
        EXPECT_EQ(browser.opened.join(" | ").toStdString(), c.handed) << c.link;
    }
}

// The account creation opens the service's page marked as coming from the
// sign-in screen, and says so only when the browser took it.
TEST(AccountCreation, TheToastSaysWhatTheBrowserDid) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "a browser takes the page" : "nothing opens it");
        ui.set_toast_text(QString());
        ui.set_toast_visible(false);
        std::optional<BrowserStandIn> stand_in;
        if (browser) stand_in.emplace();
        open_account_creation(window, test::offline_context());
        EXPECT_EQ(ui.toast_visible(), browser);
        if (!browser) {
            EXPECT_EQ(ui.toast_text(), QString());
            continue;
        }
        ASSERT_EQ(stand_in->opened.size(), 1);
        const QUrl page(stand_in->opened[0]);
        EXPECT_EQ(page.host(), QStringLiteral("www.pivomark.fr"));
        EXPECT_EQ(page.query(), QStringLiteral("utm_source=logiciel&utm_campaign=CONNEXION"));
        EXPECT_EQ(ui.toast_kind(), QStringLiteral("info"));
        EXPECT_EQ(ui.toast_text(), QStringLiteral("La création de votre compte s'est ouverte dans votre navigateur."));
    }
}

// The sitemaps folder, a saved sitemap or a web address: an address goes to
// the desktop as an address, never as a file of that name.
TEST(Links, WhatTheSystemOpenerIsGiven) {
    struct Case {
        const char* target;
        bool local;
        const char* opened;  // the file's path, or the address
    };
    const Case cases[] = {
        {"/home/lea/Téléchargements/Pivomark/Sitemaps", true, "/home/lea/Téléchargements/Pivomark/Sitemaps"},
        {"/home/lea/Sitemaps/garage.fr/sitemap.xml", true, "/home/lea/Sitemaps/garage.fr/sitemap.xml"},
        {"/tmp/a b#c?d", true, "/tmp/a b#c?d"},
        {"/home/lea/http:garage.fr", true, "/home/lea/http:garage.fr"},
        {"https://garage.fr/plan?x=1", false, "https://garage.fr/plan?x=1"},
        {"HTTP://garage.fr/", false, "http://garage.fr/"},
    };
    for (const Case& c : cases) {
        const QUrl url = system_target_url(c.target);
        EXPECT_EQ(url.isLocalFile(), c.local) << c.target;
        EXPECT_EQ((c.local ? url.toLocalFile() : url.toString()).toStdString(), c.opened) << c.target;
    }
}

}  // namespace
}  // namespace pm

#include "login_forgot_test.moc"
