// The vault on the real stores. tests/api/vault/run_with_keyring.sh runs this
// program once inside a private D-Bus session with an unlocked
// gnome-keyring (PM_TEST_VAULT=secret-service) and once without any session
// bus in a fresh session keyring (PM_TEST_VAULT=keyring); run otherwise,
// these tests are skipped. Entries use a service name of their own, so a
// user's real entries are never touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "api/vault.h"
#include "log_watch.h"

using namespace pm;

namespace {

bool environment_is(const char* kind) {
    const char* v = std::getenv("PM_TEST_VAULT");
    return v && std::string(v) == kind;
}

bool kernel_keyring_usable() { return !kernel_keyring_store()->reach("", ""); }

std::string test_service(const char* name) {
    return "com.pivomark.rerezez.test." + std::string(name) + "." + std::to_string(getpid());
}

}  // namespace

TEST(SecretService, EntriesRoundTripAndAKeyringEntryMovesOver) {
    if (!environment_is("secret-service")) GTEST_SKIP() << "needs run_with_keyring.sh";
    const std::string service = test_service("ss");
    auto secret_service = secret_service_store();
    auto keyring = kernel_keyring_store();
    test::LogWatch log;
    Vault vault(service, secret_service, keyring);

    VaultOpen entry = vault.open("login_v1");
    ASSERT_TRUE(entry) << entry.failure;
    ASSERT_TRUE(vault.uses_secret_service());
    EXPECT_EQ(entry->read().status, VaultRead::Status::no_entry);
    EXPECT_EQ(entry->write(R"({"email":"lea@exemple.fr","password":"pw"})"), std::nullopt);
    EXPECT_EQ(*entry->read(), R"({"email":"lea@exemple.fr","password":"pw"})");
    EXPECT_EQ(entry->write("replaced"), std::nullopt);
    EXPECT_EQ(*entry->read(), "replaced");
    EXPECT_EQ(entry->remove(), std::nullopt);
    EXPECT_EQ(entry->read().status, VaultRead::Status::no_entry);
    EXPECT_EQ(entry->remove(), std::nullopt) << "deleting a missing entry succeeds";

    if (!kernel_keyring_usable()) GTEST_SKIP() << "no kernel keyring here: the move from it is not tried";
    // Written while the Secret Service was down: found in the kernel keyring.
    ASSERT_EQ(keyring->write(service, "session_v1", "kept in the keyring"), std::nullopt);
    VaultOpen moved = vault.open("session_v1");
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved->read(), "kept in the keyring");
    EXPECT_EQ(keyring->read(service, "session_v1").status, VaultRead::Status::no_entry);
    ASSERT_TRUE(vault.open("session_v1"));
    EXPECT_EQ(log.lines_starting("INFO coffre : "),
              std::vector<std::string>{"INFO coffre : « session_v1 » migré de keyutils vers le Secret Service"});
    EXPECT_TRUE(log.lines_starting("WARN ").empty());
    moved->remove();
}

TEST(KeyringFallback, WithoutASessionBusTheKernelKeyringServes) {
    if (!environment_is("keyring")) GTEST_SKIP() << "needs run_with_keyring.sh";
    if (!kernel_keyring_usable()) GTEST_SKIP() << "no kernel keyring here";
    const std::string service = test_service("kr");
    auto keyring = kernel_keyring_store();
    test::LogWatch log;
    auto vault = std::make_shared<Vault>(service, secret_service_store(), keyring);
    std::shared_ptr<Vault> previous = current_vault();
    install_vault(vault);

    EXPECT_EQ(save_saved_login({"lea@exemple.fr", "pw"}), std::nullopt);
    EXPECT_EQ(load_saved_login(), (StoredLogin{"lea@exemple.fr", "pw"}));
    EXPECT_FALSE(vault->uses_secret_service());
    EXPECT_EQ(*keyring->read(service, "login_v1"), R"({"email":"lea@exemple.fr","password":"pw"})");
    // A second vault of the same login session (a later run) finds it.
    Vault later(service, secret_service_store(), kernel_keyring_store());
    VaultOpen entry = later.open("login_v1");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->read());

    forget_saved_login();
    EXPECT_EQ(load_saved_login(), std::nullopt);
    EXPECT_EQ(delete_stored_session(), std::nullopt);
    install_vault(previous);

    const auto warnings = log.lines_starting("WARN Secret Service indisponible (");
    ASSERT_EQ(warnings.size(), 2u) << "one per vault: this one and the later run's";
    EXPECT_NE(warnings[0].find(") : repli sur keyutils (non persistant)"), std::string::npos) << warnings[0];
}
