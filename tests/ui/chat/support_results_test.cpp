// The support conversation's messages in the UI language: every block of
// a support reply whose text has a row shows its translation, the user's
// own words stay as written; a message that arrives leaves the bubbles
// already shown as they were.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "api/errors.h"
#include "event_wait.h"
#include "offline_window.h"
#include "files/images.h"
#include "offline_window.h"
#include "test_support.h"
#include "ui/chat/support_results.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/post.h"
#include "ui/window/app_window.h"
#include "ui/window/ui_resources.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

std::vector<std::string> block_texts(const MarkupMessage& message) {
    std::vector<std::string> texts;
    for (const MarkupBlock& block : message.blocks)
        if (!block.plain_text.empty()) texts.push_back(block.plain_text);
    return texts;
}

TEST(SupportMessages, BlocksInTheUiLanguage) {
    SupportMessageDto reply;
    reply.from_support = true;
    reply.author = "Tavrin";
    reply.html = "<p>Vous pouvez suivre le détail moteur par moteur depuis votre espace.</p>\n"
                 "[CHART:bar:Moteurs:Google,Bing:100,80]\n"
                 "<p>Belle journée,<br><strong>Tavrin</strong></p>";
    const struct {
        const char* lang;
        std::vector<std::string> texts;
    } cases[] = {
        {"fr", {"Vous pouvez suivre le détail moteur par moteur depuis votre espace.\n\nBelle journée,\nTavrin"}},
        {"de",
         {"Die Details können Sie in Ihrem Konto Suchmaschine für Suchmaschine verfolgen.\n\n"
          "Einen schönen Tag,\nTavrin"}},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        const MarkupMessage message = support_message_markup(reply);
        EXPECT_EQ(block_texts(message), c.texts) << c.lang;
        for (const MarkupBlock& block : message.blocks)
            if (!block.plain_text.empty() && std::string_view(c.lang) != "fr")
                EXPECT_EQ(block.styled_text.find("Vous"), std::string::npos) << block.styled_text;
    }
}

// What the user wrote is never read as one of the program's texts, even
// when the catalogue holds it; the same words from support are translated.
TEST(SupportMessages, TheUsersOwnWordsStayAsWritten) {
    test::ScopedLang lang("de");
    SupportMessageDto mine;
    mine.from_support = false;
    mine.text = "Merci pour la réponse rapide !";
    EXPECT_EQ(block_texts(support_message_markup(mine)), std::vector<std::string>{"Merci pour la réponse rapide !"});
    SupportMessageDto reply;
    reply.from_support = true;
    reply.html = "<p>Merci pour la réponse rapide !</p>";
    EXPECT_EQ(block_texts(support_message_markup(reply)), std::vector<std::string>{"Danke für die schnelle Antwort!"});
}

// The message as one plain text, for the select mode and the copy: made of
// the blocks as they are shown, captions and notes in the UI language.
TEST(SupportMessages, PlainTextSaysWhatTheBlocksShow) {
    SupportMessageDto reply;
    reply.from_support = true;
    reply.html = "<p>Belle journée,</p>\n[BAR:Google:100:green]\n"
                 "[ACTION:link:Voir ma progression:https://www.pivomark.fr/menu]\n[ACTION:info:Moteurs]";
    const struct {
        const char* lang;
        const char* plain;
    } cases[] = {
        {"fr", "Belle journée,\n\nGoogle : 100 %\n\nVoir ma progression : https://www.pivomark.fr/menu\n\nMoteurs"},
        {"de", "Einen schönen Tag,\n\nGoogle: 100 %\n\nMeinen Fortschritt ansehen: https://www.pivomark.fr/menu"
               "\n\nSuchmaschinen"},
        {"ja", "よい一日を。\n\nGoogle\uFF1A100 %\n\n進捗を見る\uFF1Ahttps://www.pivomark.fr/menu\n\n検索エンジン"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        EXPECT_EQ(support_message_markup(reply).plain_text, c.plain) << c.lang;
    }
}

// Support's answer comes from its HTML, else from its text with each line
// feed a line break; the user's own message is always read as plain text.
TEST(SupportMessages, EachAuthorsBodyReadInItsOwnWay) {
    const struct {
        bool from_support;
        const char* html;
        const char* text;
        std::vector<std::string> texts;
    } cases[] = {
        {true, "<p>Votre site est en ligne.</p>", "autre texte", {"Votre site est en ligne."}},
        {true, " \n ", "Bonjour,\nÀ bientôt", {"Bonjour,\nÀ bientôt"}},
        {false, "<p>Autre chose</p>", "Ma <b>question</b>", {"Ma <b>question</b>"}},
    };
    for (const auto& c : cases) {
        SupportMessageDto message;
        message.from_support = c.from_support;
        message.html = c.html;
        message.text = c.text;
        EXPECT_EQ(block_texts(support_message_markup(message)), c.texts) << c.text;
    }
}

// The message bodies under `item`, in drawing order.
void collect_bodies(QQuickItem* item, std::vector<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == "message_bubble") out.push_back(child->parentItem());
        collect_bodies(child, out);
    }
}

SupportMessageDto support_line(std::int64_t id, bool from_support, const char* text) {
    SupportMessageDto m;
    m.id = id;
    m.from_support = from_support;
    m.author = from_support ? "Support" : "Claire";
    m.text = text;
    m.date_label = "12/05";
    return m;
}

// A bubble switched to select mode stays so when the conversation comes
// back with one more message, or with an earlier one changed: only the
// rows that changed are redrawn.
TEST(SupportMessages, ArrivingMessagesKeepTheBubblesShown) {
    test::ScopedLang lang("fr");
    AppWindow window(nullptr, UiState::instance());
    SupportResponse conversation;
    conversation.messages = {support_line(1, false, "Bonjour, mon sitemap ne se génère plus."),
                             support_line(2, true, "Pouvez-vous nous donner l'adresse du site ?")};
    refresh_support_messages(window, conversation);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    install_ui_resources(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pivomark\nSupportChatScreen { width: 1000; height: 700 }\n",
                      QUrl("qrc:/support_rows_test.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* screen = qobject_cast<QQuickItem*>(root.get());
    // Shown in a window, which makes the rows that come into view.
    QQuickWindow shown;
    shown.resize(1000, 700);
    screen->setParentItem(shown.contentItem());
    shown.show();
    std::vector<QQuickItem*> bodies;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        bodies.clear();
        collect_bodies(screen, bodies);
        return bodies.size() == 2u;
    }));
    bodies[0]->setProperty("select_mode", true);
    const QPointer<QQuickItem> first = bodies[0];

    const struct {
        const char* change;
        std::vector<SupportMessageDto> messages;
        std::size_t shown;
    } cases[] = {
        {"a reply arrives",
         {conversation.messages[0], conversation.messages[1], support_line(3, false, "C'est garage-des-lilas.fr.")},
         3},
        {"the reply before it is corrected",
         {conversation.messages[0], support_line(2, true, "Quelle est l'adresse du site ?"),
          support_line(3, false, "C'est garage-des-lilas.fr.")},
         3},
    };
    for (const auto& c : cases) {
        conversation.messages = c.messages;
        refresh_support_messages(window, conversation);
        // A new row is made at the conversation's next layout.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            bodies.clear();
            collect_bodies(screen, bodies);
            return bodies.size() == c.shown;
        }))
            << c.change;
        ASSERT_EQ(bodies.size(), c.shown) << c.change;
        EXPECT_EQ(bodies[0], first.data()) << c.change;
        EXPECT_TRUE(bodies[0]->property("select_mode").toBool()) << c.change;
        EXPECT_FALSE(bodies[2]->property("select_mode").toBool()) << c.change;
    }
    window.ui().support_messages_list().replace({});
}

// The pictures of the support messages come back to the conversation once,
// when the whole batch is done (also when every picture failed), and to no
// other screen.
TEST(SupportPictures, TheConversationIsRedrawnOnceTheBatchIsDone) {
    const struct {
        const char* name;
        std::vector<std::string> addresses;
        std::vector<std::string> held;
    } cases[] = {
        {"two obtained, one failed", {"demo://avocat", "demo://nulle-part", "demo://yoga", "demo://avocat"},
         {"demo://avocat", "demo://yoga"}},
        {"every one failed", {"demo://nulle-part", "demo://ailleurs"}, {}},
    };
    AppWindow window(nullptr, UiState::instance());
    static int shown;
    open_ui_dispatch();  // the worker's posts reach the window
    for (const auto& c : cases) {
        shown = 0;
        const int revision = window.ui().pictures_revision();
        request_support_pictures(window, c.addresses, +[](AppWindow&) { ++shown; });
        ASSERT_TRUE(test::run_events_until([] { return shown > 0; })) << c.name;
        // Every picture of the batch is in the store by the time it is redrawn.
        for (const std::string& address : c.held) EXPECT_TRUE(find_cached_image(address)) << c.name << ": " << address;
        EXPECT_EQ(window.ui().pictures_revision(), revision) << c.name << ": not posted as a site screenshot";
        // A later batch's redraw shows that no second one of this batch came in between.
        request_support_pictures(window, {"demo://atelier"}, +[](AppWindow&) { shown += 100; });
        ASSERT_TRUE(test::run_events_until([] { return shown >= 100; })) << c.name;
        EXPECT_EQ(shown, 101) << c.name;
        for (const std::string& address : c.addresses) forget_cached_image(address);
        forget_cached_image("demo://atelier");
    }
    close_ui_dispatch();
}

// Why a message was not sent and why the conversation did not load both
// stand in the one notice above the composer: a blank draft names itself
// and sends nothing, a new load or send clears the line, and a failed load
// keeps the messages shown.
TEST(SupportNotice, LoadAndSendFailuresShareTheLineAboveTheComposer) {
    test::ScopedLang lang("fr");
    AppWindow window(nullptr, UiState::instance());
    const HandlerContext ctx = test::offline_context();
    UiState& ui = window.ui();
    SupportResponse conversation;
    conversation.messages = {support_line(1, false, "Bonjour.")};
    refresh_support_messages(window, conversation);
    const ApiError failure = ApiNetworkError{"délai dépassé"};

    ui.set_support_draft(QStringLiteral(" \n\t "));
    submit_support_message(window, ctx);
    EXPECT_EQ(ui.support_notice().toStdString(), "Merci d’indiquer votre message");
    EXPECT_FALSE(ui.support_sending()) << "a blank draft sends nothing";

    load_support_conversation(window, ctx);
    EXPECT_TRUE(ui.support_notice().isEmpty()) << "a load clears the notice";
    EXPECT_FALSE(ui.support_loading()) << "a shown conversation stays on screen";
    apply_support_messages(window, ctx, ApiResult<SupportResponse>(failure), true);
    EXPECT_FALSE(ui.support_notice().isEmpty()) << "a failed load says why above the composer";
    EXPECT_EQ(ui.support_messages_list().rows().size(), 1u) << "a failed load keeps the messages";

    ui.set_support_draft(QStringLiteral("Mon sitemap ?"));
    submit_support_message(window, ctx);
    EXPECT_TRUE(ui.support_notice().isEmpty()) << "a send clears the notice";
    apply_support_message_sent(window, ctx, ApiResult<SupportResponse>(failure), true);
    EXPECT_FALSE(ui.support_sending());
    EXPECT_FALSE(ui.support_notice().isEmpty());
    EXPECT_EQ(ui.support_draft().toStdString(), "Mon sitemap ?") << "a failed send keeps the draft";

    ui.set_support_draft(QString());
    ui.set_support_notice(QString());
    ui.support_messages_list().replace({});
}

}  // namespace

// Whatever went wrong, a refused empty message or a load or a send that
// failed, the one line above the composer says it; starting a load or a
// send empties it, and a failure keeps the rows and the draft.
TEST(SupportNotice, EveryFailureShowsOnTheLineAboveTheComposer) {
    test::ScopedLang lang("fr");
    const HandlerContext ctx = test::offline_context();
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    SupportResponse conversation;
    conversation.messages = {support_line(1, false, "Bonjour, mon sitemap ne se génère plus.")};
    refresh_support_messages(window, conversation);
    const ApiResult<SupportResponse> failed(ApiError{ApiNetworkError{"délai dépassé"}});

    ui.set_support_notice(QStringLiteral("Merci d’indiquer votre message"));
    load_support_conversation(window, ctx);
    EXPECT_TRUE(ui.support_notice().isEmpty()) << "a load empties the line";
    EXPECT_FALSE(ui.support_loading()) << "a reload keeps the conversation shown";
    apply_support_messages(window, ctx, failed, true);
    EXPECT_FALSE(ui.support_notice().isEmpty()) << "a failed load is said above the composer";
    EXPECT_EQ(ui.support_messages_list().rows().size(), 1u);

    ui.set_support_draft(QStringLiteral("  \n "));
    submit_support_message(window, ctx);
    EXPECT_EQ(ui.support_notice(), QStringLiteral("Merci d’indiquer votre message"));
    EXPECT_FALSE(ui.support_sending());

    ui.set_support_draft(QStringLiteral("Merci !"));
    submit_support_message(window, ctx);
    EXPECT_TRUE(ui.support_notice().isEmpty()) << "a send empties the line";
    EXPECT_TRUE(ui.support_sending());
    apply_support_message_sent(window, ctx, failed, true);
    EXPECT_FALSE(ui.support_sending());
    EXPECT_FALSE(ui.support_notice().isEmpty()) << "a failed send is said above the composer";
    EXPECT_EQ(ui.support_draft(), QStringLiteral("Merci !"));

    ui.set_support_notice(QString());
    ui.set_support_draft(QString());
    ui.support_messages_list().replace({});
}
