// The in-memory session, its end, and its copy in the vault.
#include <gtest/gtest.h>

#include "api/session.h"
#include "api/vault.h"
#include "session_support.h"

using namespace pm;
using pm::test::stored;

namespace {

const StoredSession LEA{"a1", "r1", "lea@exemple.fr", "Léa", "Pro"};
const StoredSession ADMIN{"adm-a", "adm-r", "admin@pivomark.example", "Sam", "Staff"};

class SessionStore : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset_vault();
        set_remember_flag(true);
    }
    void TearDown() override { set_remember_flag(true); }
};

}  // namespace

TEST_F(SessionStore, StoredSessionIsCompactJsonInItsOrder) {
    EXPECT_EQ(stored_session_json(LEA),
              R"({"access_token":"a1","refresh_token":"r1","email":"lea@exemple.fr","prenom":"Léa","pack_label":"Pro"})");
    StoredSession odd = LEA;
    odd.email = "le\"a\\@ex\nemple.fr";
    const std::string json = stored_session_json(odd);
    EXPECT_NE(json.find(R"("email":"le\"a\\@ex\nemple.fr")"), std::string::npos) << json;
    EXPECT_EQ(read_stored_session(json), odd);
}

TEST_F(SessionStore, SaveWritesOnlyARememberedSessionWithATokenOfItsOwn) {
    struct Case {
        const char* what;
        StoredSession texts;
        bool admin_inside;
        bool remember;
        bool kept;
    } cases[] = {
        {"signed in", LEA, false, true, true},
        {"refresh token only", {"", "r1", "e", "p", "l"}, false, true, true},
        {"access token only", {"a1", "", "e", "p", "l"}, false, true, true},
        {"no token", {"", "", "e", "p", "l"}, false, true, false},
        {"remember off", LEA, false, false, false},
    };
    for (const Case& c : cases) {
        test::vault_store().put(VAULT_SERVICE, "session_v1", "earlier");
        set_remember_flag(c.remember);
        SessionState s;
        s.current = c.texts;
        save_session(s);
        if (c.kept)
            EXPECT_EQ(stored("session_v1"), stored_session_json(c.texts)) << c.what;
        else
            EXPECT_EQ(stored("session_v1"), std::nullopt) << c.what << ": the entry is deleted";
    }
}

TEST_F(SessionStore, AClientSessionNeverReachesTheVault) {
    test::vault_store().put(VAULT_SERVICE, "session_v1", "admin's");
    SessionState s;
    s.current = LEA;
    s.admin_saved = ADMIN;
    save_session(s);
    EXPECT_EQ(stored("session_v1"), "admin's");
}

TEST_F(SessionStore, VaultFailuresAreIgnored) {
    test::vault_store().fail({.write = "locked", .remove = "locked"});
    SessionState s;
    s.current = LEA;
    save_session(s);
    EXPECT_EQ(stored("session_v1"), std::nullopt);
    end_session(s);
    EXPECT_EQ(s.current, StoredSession{}) << "the session ends in memory even when the vault refuses";
}

TEST_F(SessionStore, EndSessionGoesBackOneLevel) {
    test::vault_store().put(VAULT_SERVICE, "session_v1", stored_session_json(ADMIN));
    SessionState s;
    s.current = LEA;
    s.admin_saved = ADMIN;
    s.epoch = 7;

    end_session(s);
    EXPECT_EQ(s.current, ADMIN) << "the administrator's own session is back";
    EXPECT_FALSE(s.admin_saved);
    EXPECT_EQ(s.epoch, 8u);
    EXPECT_EQ(stored("session_v1"), stored_session_json(ADMIN)) << "the vault is untouched";

    end_session(s);
    EXPECT_EQ(s.current, StoredSession{});
    EXPECT_EQ(s.epoch, 9u);
    EXPECT_EQ(stored("session_v1"), std::nullopt);

    test::vault_store().put(VAULT_SERVICE, "session_v1", "written since");
    end_session(s);
    EXPECT_EQ(s.current, StoredSession{});
    EXPECT_EQ(stored("session_v1"), std::nullopt) << "a second end deletes again";
}

TEST_F(SessionStore, EpochAdvancesWithEveryChangeOfAccount) {
    SessionState s;
    begin_session(s, LEA);
    EXPECT_EQ(s.current, LEA);
    EXPECT_EQ(s.epoch, 1u);
    s.admin_saved = ADMIN;
    begin_session(s, LEA);
    EXPECT_EQ(s.admin_saved, ADMIN) << "a sign-in leaves the set-aside session";
    clear_session(s);
    EXPECT_EQ(s.current, StoredSession{});
    EXPECT_FALSE(s.admin_saved);
    EXPECT_EQ(s.epoch, 3u);
}

TEST_F(SessionStore, OnlyAnObjectWithTheFiveTextsIsAStoredSession) {
    EXPECT_EQ(read_stored_session(stored_session_json(LEA)), LEA);
    for (const char* json : {
             R"(["a1","r1","e","p","l"])",
             R"({"access_token":"a1","refresh_token":"r1","email":"e","prenom":"p"})",
             R"({"access_token":"a1","refresh_token":"r1","email":"e","prenom":"p","pack_label":7})",
             "not json",
         })
        EXPECT_EQ(read_stored_session(json), std::nullopt) << json;
}
