// The vault's choice of store, the move of an entry from the kernel keyring
// to the Secret Service, and the two stored records, over stores in memory.
#include <gtest/gtest.h>

#include <thread>

#include "api/vault.h"
#include "log_watch.h"

using namespace pm;

namespace {

constexpr const char* SERVICE = "com.pivomark.rerezez";

struct Stores {
    std::shared_ptr<MemoryVaultStore> secret_service = std::make_shared<MemoryVaultStore>();
    std::shared_ptr<MemoryVaultStore> keyring = std::make_shared<MemoryVaultStore>();
    std::shared_ptr<Vault> vault() const { return std::make_shared<Vault>(SERVICE, secret_service, keyring); }
};

// The program's vault for one test, put back afterwards.
class InstalledVault {
public:
    explicit InstalledVault(std::shared_ptr<Vault> vault) : previous_(current_vault()) { install_vault(std::move(vault)); }
    ~InstalledVault() { install_vault(previous_); }

private:
    std::shared_ptr<Vault> previous_;
};

}  // namespace

TEST(VaultProbe, TheSecretServiceServesWhenItsProbeReadAnswers) {
    struct Case {
        const char* what;
        MemoryVaultStore::Failures failures;
        bool probe_entry;
        bool secret_service;
        std::string warning;
    } cases[] = {
        {"no probe entry", {}, false, true, ""},
        {"a probe entry (discarded)", {}, true, true, ""},
        {"no session bus", {.reach = "Cannot autolaunch D-Bus without X11 $DISPLAY"}, false, false,
         "WARN Secret Service indisponible (Cannot autolaunch D-Bus without X11 $DISPLAY) : repli sur keyutils (non "
         "persistant)"},
        {"the read fails", {.read = "Cannot get secret of a locked object"}, false, false,
         "WARN Secret Service indisponible (Cannot get secret of a locked object) : repli sur keyutils (non "
         "persistant)"},
    };
    for (const Case& c : cases) {
        Stores s;
        s.secret_service->fail(c.failures);
        if (c.probe_entry) s.secret_service->put(SERVICE, "probe_v1", "x");
        auto vault = s.vault();
        test::LogWatch log;
        for (int i = 0; i < 3; ++i) {
            VaultOpen entry = vault->open("login_v1");
            ASSERT_TRUE(entry) << c.what;
            EXPECT_FALSE(entry->write("secret")) << c.what;
        }
        EXPECT_EQ(vault->uses_secret_service(), c.secret_service) << c.what;
        EXPECT_EQ(s.keyring->peek(SERVICE, "login_v1").has_value(), !c.secret_service) << c.what;
        const auto warnings = log.lines_starting("WARN ");
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty()) << c.what;
        } else {
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.what << ": one line per process";
        }
        EXPECT_EQ(s.secret_service->peek(SERVICE, "probe_v1").has_value(), c.probe_entry) << "never written";
    }
}

TEST(VaultProbe, RunsOnceWhenThreadsArriveTogether) {
    Stores s;
    s.secret_service->fail({.reach = "no bus"});
    auto vault = s.vault();
    test::LogWatch log;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([&] { EXPECT_TRUE(vault->open("session_v1")); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(log.lines_starting("WARN Secret Service indisponible").size(), 1u);
}

TEST(VaultProbe, NoFallbackOnceTheSecretServiceWasChosen) {
    Stores s;
    auto vault = s.vault();
    ASSERT_TRUE(vault->uses_secret_service());
    s.secret_service->fail({.reach = "The name is not activatable"});
    VaultOpen entry = vault->open("login_v1");
    EXPECT_FALSE(entry);
    EXPECT_EQ(entry.failure, "The name is not activatable");
}

TEST(VaultMigration, AnEntryLeftInTheKernelKeyringMovesOnce) {
    Stores s;
    s.keyring->put(SERVICE, "login_v1", "from an earlier run");
    auto vault = s.vault();
    test::LogWatch log;

    VaultOpen entry = vault->open("login_v1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry->read(), "from an earlier run");
    EXPECT_EQ(s.secret_service->peek(SERVICE, "login_v1"), "from an earlier run");
    EXPECT_EQ(s.keyring->peek(SERVICE, "login_v1"), std::nullopt);
    ASSERT_TRUE(vault->open("login_v1"));
    EXPECT_EQ(log.lines_starting("INFO "),
              std::vector<std::string>{"INFO coffre : « login_v1 » migré de keyutils vers le Secret Service"});
}

TEST(VaultMigration, NothingMovesWhenTheSecretServiceHasTheEntryOrRefusesIt) {
    {
        Stores s;
        s.keyring->put(SERVICE, "login_v1", "old");
        s.secret_service->put(SERVICE, "login_v1", "current");
        test::LogWatch log;
        ASSERT_TRUE(s.vault()->open("login_v1"));
        EXPECT_EQ(s.secret_service->peek(SERVICE, "login_v1"), "current");
        EXPECT_EQ(s.keyring->peek(SERVICE, "login_v1"), "old");
        EXPECT_TRUE(log.lines().empty());
    }
    {
        Stores s;
        s.keyring->put(SERVICE, "login_v1", "old");
        auto vault = s.vault();
        ASSERT_TRUE(vault->uses_secret_service());
        s.secret_service->fail({.write = "locked"});
        test::LogWatch log;
        EXPECT_TRUE(vault->open("login_v1")) << "the failed move is ignored";
        EXPECT_EQ(s.keyring->peek(SERVICE, "login_v1"), "old") << "kept where it was";
        EXPECT_TRUE(log.lines().empty());
    }
    {
        Stores s;
        s.keyring->put(SERVICE, "login_v1", "old");
        s.keyring->fail({.reach = "no session keyring"});
        EXPECT_TRUE(s.vault()->open("login_v1"));
        EXPECT_EQ(s.secret_service->peek(SERVICE, "login_v1"), std::nullopt);
    }
}

TEST(SavedLogin, OnlyAReadableRecordIsASavedLogin) {
    Stores s;
    InstalledVault installed(s.vault());
    struct Case {
        std::optional<std::string> secret;
        MemoryVaultStore::Failures failures;
        std::optional<StoredLogin> login;
    } cases[] = {
        {R"({"email":"lea@exemple.fr","password":"p\"w"})", {}, StoredLogin{"lea@exemple.fr", "p\"w"}},
        {R"({"password":"pw","email":"lea@exemple.fr","device":"x"})", {}, StoredLogin{"lea@exemple.fr", "pw"}},
        {R"({"email":"lea@exemple.fr"})", {}, std::nullopt},
        {"lea@exemple.fr:pw", {}, std::nullopt},
        {R"({"email":"lea@exemple.fr","password":null})", {}, std::nullopt},
        {std::nullopt, {}, std::nullopt},
        {R"({"email":"e","password":"p"})", {.read = "locked"}, std::nullopt},
        {R"({"email":"e","password":"p"})", {.reach = "no bus"}, std::nullopt},
    };
    test::LogWatch log;
    for (const Case& c : cases) {
        s.secret_service->fail({});
        s.secret_service->remove(SERVICE, "login_v1");
        if (c.secret) s.secret_service->put(SERVICE, "login_v1", *c.secret);
        s.secret_service->fail(c.failures);
        EXPECT_EQ(load_saved_login(), c.login) << c.secret.value_or("(none)");
    }
    EXPECT_TRUE(log.lines().empty()) << "no log line for an unusable saved login";
}

TEST(SavedLogin, WrittenAsCompactJsonAndForgotten) {
    Stores s;
    InstalledVault installed(s.vault());
    EXPECT_EQ(stored_login_json({"lea@exemple.fr", "pâss\"w"}), R"({"email":"lea@exemple.fr","password":"pâss\"w"})");
    EXPECT_FALSE(save_saved_login({"lea@exemple.fr", "pw"}));
    EXPECT_EQ(load_saved_login(), (StoredLogin{"lea@exemple.fr", "pw"}));
    forget_saved_login();
    EXPECT_EQ(load_saved_login(), std::nullopt);

    s.secret_service->fail({.write = "Cannot create an item in a locked collection"});
    EXPECT_EQ(save_saved_login({"lea@exemple.fr", "pw"}), "Cannot create an item in a locked collection");
    s.secret_service->fail({.reach = "no bus"});
    EXPECT_EQ(save_saved_login({"lea@exemple.fr", "pw"}), "no bus");
    s.secret_service->fail({.remove = "locked"});
    forget_saved_login();  // ignored
}

TEST(StoredSessionEntry, DeletionSucceedsUnlessTheStoreFails) {
    Stores s;
    InstalledVault installed(s.vault());
    EXPECT_EQ(delete_stored_session(), std::nullopt) << "no entry";
    s.secret_service->put(SERVICE, "session_v1", "{}");
    EXPECT_EQ(delete_stored_session(), std::nullopt);
    EXPECT_EQ(s.secret_service->peek(SERVICE, "session_v1"), std::nullopt);
    s.secret_service->fail({.reach = "no bus"});
    EXPECT_EQ(delete_stored_session(), std::nullopt) << "cannot even be opened";
    s.secret_service->fail({.remove = "Cannot delete a locked item"});
    EXPECT_EQ(delete_stored_session(), "Cannot delete a locked item");
}
