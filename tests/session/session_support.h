// Helpers of the session tests: the program runs with a private
// configuration folder (its log), a vault in memory, a QGuiApplication, and
// clients of the stand-in service.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/vault.h"
#include "event_wait.h"
#include "fake_api.h"
#include "app/handler_context.h"
#include "log_watch.h"
#include "ui/window/app_window.h"
#include "ui/window/ui_state.h"

namespace pm::test {

// The memory store that stands for the Secret Service of the program's
// vault (the probe finds it usable, so every entry lands there).
MemoryVaultStore& vault_store();
// The stored secret of an entry of the program's service, or nothing.
std::optional<std::string> stored(const std::string& entry);
// Empties the vault and makes every store operation succeed again.
void reset_vault();
// Store operations made on the UI thread since the last reset_vault.
int vault_operations_on_ui_thread();

// A handler context whose API client talks to `server`, signed in with the
// given tokens (no other text).
HandlerContext context_for_server(const fakeapi::FakeApi& server, const std::string& access_token = "",
                                  const std::string& refresh_token = "");

// A window handle on the shared UI state whose handlers talk to `server`,
// signed in with the given tokens (none: signed out).
class ServerWindowFixture : public ::testing::Test {
protected:
    explicit ServerWindowFixture(const std::string& access_token = "", const std::string& refresh_token = "")
        : ctx(context_for_server(server, access_token, refresh_token)) {}
    UiState& ui() { return window->ui(); }

    fakeapi::FakeApi server;
    HandlerContext ctx;
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

// A sign-in or renewal reply with these tokens for lea@exemple.fr.
std::string login_reply(const std::string& access_token, const std::string& refresh_token,
                        const std::string& prenom = "Léa");

// How many requests the server received for a path (and a method, when
// one is given).
std::size_t requests_to(const fakeapi::FakeApi& server, const std::string& path, const std::string& method = "");

// Runs the UI event loop for a fifth of a second (results that should not
// come have had their chance).
void drain_events();

}  // namespace pm::test
