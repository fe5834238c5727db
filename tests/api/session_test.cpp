// A stored session is accepted only when it is a complete record.
#include <gtest/gtest.h>

#include "api/session.h"

using pm::read_stored_session;

TEST(StoredSession, OnlyCompleteRecordsAreRead) {
    const std::string full =
        R"({"email":"lea@exemple.fr","access_token":"a1","refresh_token":"r1","prenom":"Léa","pack_label":"Pro"})";
    struct Case {
        std::string json;
        bool readable;
    } cases[] = {
        {full, true},
        {R"({"pack_label":"Pro","prenom":"Léa","refresh_token":"r1","access_token":"a1","email":"e","extra":[1,{"x":null}]})", true},
        {R"({"email":"e","access_token":"a1","refresh_token":"r1","prenom":"Léa"})", false},
        {R"({"email":"e","email":"f","access_token":"a1","refresh_token":"r1","prenom":"Léa","pack_label":"Pro"})", false},
        {R"({"email":null,"access_token":"a1","refresh_token":"r1","prenom":"Léa","pack_label":"Pro"})", false},
        {R"({"email":1,"access_token":"a1","refresh_token":"r1","prenom":"Léa","pack_label":"Pro"})", false},
        {R"(["e","a1","r1","Léa","Pro"])", false},
        {full + "x", false},
        {"", false},
        {"\"texte\"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(read_stored_session(c.json).has_value(), c.readable) << c.json;

    auto s = read_stored_session(full);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->email, "lea@exemple.fr");
    EXPECT_EQ(s->access_token, "a1");
    EXPECT_EQ(s->refresh_token, "r1");
    EXPECT_EQ(s->prenom, "Léa");
    EXPECT_EQ(s->pack_label, "Pro");
}
