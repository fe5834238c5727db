// The assistant conversation's readers and helpers: what the panel shows of
// the service's replies, and the question as it goes out.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>

#include "chat/chat.h"
#include "test_support.h"

using namespace pm;
using nlohmann::json;

TEST(ChatConversation, MessagesAsTheServiceSentThem) {
    const json reply = json::parse(R"({"sid": "abc", "messages": [
        {"id": 7, "role": "assistant", "content": "Bonjour"},
        {"id": 8, "role": "user", "time": "10:02", "content": "Mon site ?"},
        {"id": 9, "role": "User", "time": 5, "content": null},
        5
    ], "other": true})");
    const std::vector<ChatMessage> got = parse_conversation(reply);
    const std::vector<ChatMessage> want = {
        {"bot", "", "Bonjour", 7, 0},
        {"user", "10:02", "Mon site ?", 8, 0},
        {"bot", "", "", 9, 0},
        {"bot", "", "", 0, 0},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(conversation_sid(reply), "abc");
}

TEST(ChatConversation, UnreadableRepliesGiveNoMessages) {
    for (const char* text : {R"([{"id": 1}])", R"({"messages": {"id": 1}})", R"({"messages": "x"})", R"({"sid": 3})",
                             "null", "12"}) {
        const json reply = json::parse(text);
        EXPECT_TRUE(parse_conversation(reply).empty()) << text;
        EXPECT_EQ(conversation_sid(reply), "") << text;
    }
}

TEST(ChatConversation, IdsFollowTheIntegerRule) {
    const struct { const char* value; std::int32_t id; } cases[] = {
        {"12", 12},           {"-3", -3},        {"3.0", 0},  {"\"12\"", 0},           {"true", 0},
        {"4294967297", 1},    {"null", 0},       {"18446744073709551615", 0},
    };
    for (const auto& c : cases) {
        const json v = json::parse(c.value);
        EXPECT_EQ(chat_reply_id(&v), c.id) << c.value;
    }
    EXPECT_EQ(chat_reply_id(nullptr), 0);
}

TEST(ChatConversation, SameConversationComparesServiceIdsOnly) {
    const std::vector<ChatMessage> local = {{"bot", "", "welcome", 0, 0}, {"user", "", "q", 10, 0},
                                            {"bot", "", "a", 11, 0}, {"bot", "", "failure", 0, 0}};
    const std::vector<ChatMessage> reply = {{"user", "", "q", 10, 0}, {"bot", "", "a", 11, 0}};
    EXPECT_TRUE(same_conversation("s", local, "s", reply));
    EXPECT_FALSE(same_conversation("s", local, "t", reply));
    EXPECT_FALSE(same_conversation("s", local, "s", {reply[0]}));
    EXPECT_FALSE(same_conversation("s", local, "s", {{"user", "", "q", 10, 0}, {"bot", "", "a", 12, 0}}));
    // Every message of the service's copy counts: one without an id (or
    // with an id below 1) is something our copy does not show.
    const struct {
        const char* name;
        std::vector<ChatMessage> reply;
    } unlike[] = {
        {"a message of id 0 first", {{"bot", "", "hello", 0, 0}, {"user", "", "q", 10, 0}, {"bot", "", "a", 11, 0}}},
        {"a message of id -4 between", {{"user", "", "q", 10, 0}, {"bot", "", "note", -4, 0}, {"bot", "", "a", 11, 0}}},
    };
    for (const auto& c : unlike) EXPECT_FALSE(same_conversation("s", local, "s", c.reply)) << c.name;
}

TEST(ChatAnswerReading, SuccessAndFailure) {
    const std::string failed = "Désolé, une erreur est survenue. Appelez-nous au <strong>01 99 00 42 42</strong>.";
    const struct {
        const char* reply;
        std::string text;
        std::int32_t id;
        std::int32_t user_id;
        bool failed;
    } cases[] = {
        {R"({"response": "Oui", "message_id": 9, "user_message_id": 8})", "Oui", 9, 8, false},
        {R"({"response": "Oui", "message_id": 9, "success": "No "})", "Oui", 0, 0, true},
        {R"({"response": "Oui", "message_id": 9, "success": false})", "Oui", 0, 0, true},
        {R"({"response": "Oui", "message_id": 9, "success": 0})", "Oui", 0, 0, true},
        {R"({"response": "Oui", "message_id": 9, "success": "  "})", "Oui", 0, 0, true},
        {R"({"response": "Oui", "message_id": 9, "success": "FALSE"})", "Oui", 0, 0, true},
        {R"({"response": "Oui", "message_id": 9, "success": 0.0})", "Oui", 9, 0, false},
        {R"({"response": "Oui", "message_id": 9, "success": "yes"})", "Oui", 9, 0, false},
        {R"({"response": "Oui", "message_id": 9, "success": null})", "Oui", 9, 0, false},
        {R"({"response": "", "message_id": 5})", failed, 0, 0, true},
        {R"({"response": 3, "message_id": 5, "user_message_id": 4})", failed, 0, 4, true},
    };
    for (const auto& c : cases) {
        const ChatAnswer a = read_chat_answer(json::parse(c.reply));
        EXPECT_EQ(a.text, c.text) << c.reply;
        EXPECT_EQ(a.id, c.id) << c.reply;
        EXPECT_EQ(a.user_id, c.user_id) << c.reply;
        EXPECT_EQ(a.failed, c.failed) << c.reply;
    }
    EXPECT_EQ(lost_connection_answer().text,
              "Connexion perdue : votre question n'a pas reçu de réponse. Vous pouvez la reposer, ou nous appeler au "
              "<strong>01 99 00 42 42</strong>.");
    EXPECT_TRUE(lost_connection_answer().failed);
    EXPECT_EQ(lost_connection_answer().id, 0);
}

TEST(ChatAnswerReading, AnswerTakesItsPlaceAndNamesTheQuestion) {
    std::vector<ChatMessage> messages = {{"user", "10:00", "a", 3, 0}, {"bot", "", "b", 4, 0},
                                         {"user", "10:01", "c", 0, 0}};
    append_answer(messages, {"réponse", 9, 8, false}, "10:02");
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2].id, 8) << "the last question gets the service's id";
    EXPECT_EQ(messages[0].id, 3);
    EXPECT_EQ(messages[3], (ChatMessage{"bot", "10:02", "réponse", 9, 0}));

    append_answer(messages, {"échec", 0, 0, true}, "10:03");
    EXPECT_EQ(messages[2].id, 8) << "no id given, none changed";
}

TEST(ChatEdit, CutsAtTheEditedQuestion) {
    const std::vector<ChatMessage> start = {{"user", "", "q1", 10, 0}, {"bot", "", "a1", 11, 0},
                                            {"user", "", "q2", 12, 0}, {"bot", "", "a2", 13, 0}};
    std::vector<ChatMessage> messages = start;
    EXPECT_TRUE(cut_conversation_at(messages, 12));
    EXPECT_EQ(messages, (std::vector<ChatMessage>{start[0], start[1]}));

    messages = start;
    EXPECT_FALSE(cut_conversation_at(messages, 11)) << "an answer is not a question";
    EXPECT_FALSE(cut_conversation_at(messages, 99));
    EXPECT_EQ(messages, start);
}

TEST(ChatQuestion, TrimmedAndCutToTwoThousandCharacters) {
    EXPECT_EQ(chat_question("  \t\n "), "");
    EXPECT_EQ(chat_question("  Bonjour  "), "Bonjour");
    std::string long_text;
    for (int i = 0; i < 2500; ++i) long_text += "é";
    const std::string cut = chat_question(long_text);
    EXPECT_EQ(cut.size(), 4000u) << "2000 characters of two bytes each";
    EXPECT_EQ(chat_question(std::string(2000, 'a')), std::string(2000, 'a'));
}

// The copy of an answer is its words on one line: its breaks, paragraphs,
// items and blocks end in one blank, its tags go, and a tag written over
// two lines goes whole.
TEST(ChatMarkup, PlainTextIsTheWordsOnOneLine) {
    const struct { const char* markup; const char* text; } cases[] = {
        {"👋 Bonjour ! Je suis <strong>Tavrin</strong>.<br><br>Comment ?", "👋 Bonjour ! Je suis Tavrin. Comment ?"},
        {"Un<br>deux<br />trois</p>", "Un deux trois"},
        {"<p>Un</p><p>Deux</p>", "Un Deux"},
        {"A<BR/>B<br />C", "A B C"},
        {"<ul><li>x</li><li>y &amp; z</li></ul>", "x y & z"},
        {"<div>a</div>b\n\n  c", "a b c"},
        {"<span\nclass=\"x\">Un</span>\ndeux", "Un deux"},
        {"<script>alert(1)</script>ok", "alert(1)ok"},
        {"a < b", "a"},
        {"a<<br>b", "a b"},
        {"<<br>>x<br>y", ">x y"},
        {" <br> ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(chat_plain_text(c.markup), c.text) << c.markup;
}

TEST(ChatMarkup, OpenBracketsWithoutEndReadOnce) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(chat_plain_text(std::string(1000000, '<')), "");
    EXPECT_EQ(chat_plain_text("x<br>y" + std::string(1000000, '<')), "x y");
    EXPECT_EQ(chat_plain_text(std::string(500000, '<') + "<br>z"), "z");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1) * test::TIME_BOUND_FACTOR);
}

TEST(ChatConversationId, ThirtyTwoHexDigitsNeverRepeated) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string id = new_conversation_id();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_TRUE(seen.insert(id).second);
    }
}
