// A real sign-in, as a new user would do it: the program started with
// --uitest-login against the stand-in web service signs in, enters the app
// and reports it.
#include <gtest/gtest.h>
#include <keyutils.h>

#include <fstream>

#include "fake_api.h"
#include "run_support.h"

using namespace pm::test;
using namespace std::chrono_literals;

TEST(UitestLogin, SignsInAgainstTheServiceAndReportsIt) {
    // The credentials the program saves go to a fresh session keyring of
    // this test, never to the user's own stores.
    ASSERT_GE(keyctl_join_session_keyring(nullptr), 0);
    pm::fakeapi::FakeApi server;
    server.on("POST", "/auth/login",
              pm::fakeapi::json(200, R"({"tokens":{"access_token":"a1","refresh_token":"r1","expires_in":3600},)"
                                     R"("user":{"email":"lea@exemple.fr","prenom":"Léa","pack_label":"Pro"}})"));
    server.on("GET", "/me", pm::fakeapi::json(200, R"({"user":{"email":"lea@exemple.fr","prenom":"Léa"}})"));

    TempHome home;
    const std::string login_file = home.path() + "/login.txt";
    std::ofstream(login_file) << "lea@exemple.fr\nmot-de-passe\n";
    auto env = home.env();
    env["PM_API_BASE"] = server.base_url();
    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + home.path() + "/no-bus";
    const std::string report_path = home.path() + "/pm-uitest-login.txt";
    run_program({"--uitest-login", login_file}, env, 60s, report_path);

    const std::string report = slurp(report_path);
    EXPECT_EQ(report.rfind("UITEST OK: dans le logiciel en ", 0), 0u) << report;
    EXPECT_NE(report.find("compte lea@exemple.fr"), std::string::npos) << report;
    bool signed_in = false;
    for (const auto& r : server.requests())
        signed_in |= r.method == "POST" && r.path == "/auth/login" &&
                     r.body.find(R"("email":"lea@exemple.fr")") != std::string::npos;
    EXPECT_TRUE(signed_in);
}
