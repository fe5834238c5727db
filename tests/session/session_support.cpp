#include "session_support.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/logger.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/post.h"
#include "test_support.h"

namespace pm::test {
namespace {

// The memory store, counting the operations made on the tests' own thread
// (the UI thread).
class UiThreadCountingStore : public MemoryVaultStore {
public:
    VaultFailure reach(std::string_view service, std::string_view entry) override {
        note();
        return MemoryVaultStore::reach(service, entry);
    }
    VaultRead read(std::string_view service, std::string_view entry) override {
        note();
        return MemoryVaultStore::read(service, entry);
    }
    VaultFailure write(std::string_view service, std::string_view entry, std::string_view secret) override {
        note();
        return MemoryVaultStore::write(service, entry, secret);
    }
    VaultFailure remove(std::string_view service, std::string_view entry) override {
        note();
        return MemoryVaultStore::remove(service, entry);
    }
    std::atomic<int> on_ui_thread{0};

private:
    void note() {
        if (std::this_thread::get_id() == ui_thread_) ++on_ui_thread;
    }
    const std::thread::id ui_thread_ = std::this_thread::get_id();
};

struct ProgramState {
    std::shared_ptr<UiThreadCountingStore> secret_service = std::make_shared<UiThreadCountingStore>();
    std::shared_ptr<UiThreadCountingStore> keyring = std::make_shared<UiThreadCountingStore>();
};

ProgramState& program() {
    static auto* state = new ProgramState;
    return *state;
}

// Private folders for the log and preferences, the vault in memory, one
// QGuiApplication and the UI dispatcher open for the whole program.
class SessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        home_ = std::make_unique<TempDir>();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env_.push_back(std::make_unique<ScopedEnv>(name, home_->file(name)));
        env_.push_back(std::make_unique<ScopedEnv>("QT_QPA_PLATFORM", "offscreen"));
        start_logging();
        install_vault(std::make_shared<Vault>("com.pivomark.rerezez", program().secret_service, program().keyring));
        static int argc = 1;
        static char name[] = "session_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        open_ui_dispatch();
    }
    void TearDown() override {
        close_ui_dispatch();
        // A worker a test left decoding runs the application's image code.
        end_picture_decoding();
        app_.reset();
        env_.clear();
        home_.reset();
    }

private:
    std::unique_ptr<TempDir> home_;
    std::vector<std::unique_ptr<ScopedEnv>> env_;
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

}  // namespace

MemoryVaultStore& vault_store() { return *program().secret_service; }

std::optional<std::string> stored(const std::string& entry) { return vault_store().peek(VAULT_SERVICE, entry); }

void reset_vault() {
    for (UiThreadCountingStore* store : {program().secret_service.get(), program().keyring.get()}) {
        store->fail({});
        for (const char* entry : {"session_v1", "login_v1", "probe_v1"}) store->remove(VAULT_SERVICE, entry);
        store->on_ui_thread = 0;
    }
}

int vault_operations_on_ui_thread() {
    return program().secret_service->on_ui_thread + program().keyring->on_ui_thread;
}

HandlerContext context_for_server(const fakeapi::FakeApi& server, const std::string& access_token,
                                  const std::string& refresh_token) {
    HandlerContext ctx = make_handler_context(server.base_url(), new_api_client(server.base_url()));
    ctx.session->value.current.access_token = access_token;
    ctx.session->value.current.refresh_token = refresh_token;
    return ctx;
}

std::string login_reply(const std::string& access_token, const std::string& refresh_token, const std::string& prenom) {
    return R"({"tokens":{"access_token":")" + access_token + R"(","refresh_token":")" + refresh_token +
           R"(","expires_in":3600},"user":{"email":"lea@exemple.fr","prenom":")" + prenom +
           R"(","pack_label":"Pro"}})";
}

std::size_t requests_to(const fakeapi::FakeApi& server, const std::string& path, const std::string& method) {
    std::size_t n = 0;
    for (const fakeapi::Request& r : server.requests()) n += r.path == path && (method.empty() || r.method == method);
    return n;
}

void drain_events() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace pm::test
