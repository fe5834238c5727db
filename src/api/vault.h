// The credential vault: named entries of the service "com.pivomark.rerezez"
// in the desktop's Secret Service, or, when that does not answer, in the
// kernel keyring for the rest of the process. Which store serves is decided
// once per process by reading the entry "probe_v1". An entry found only in
// the kernel keyring is moved to the Secret Service when it is opened.
// Nothing secret is ever written to a plain file or to the log.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "api/records_schema.h"

namespace pm {

inline constexpr std::string_view VAULT_SERVICE = "com.pivomark.rerezez";

// What a store answered to a read.
struct VaultRead {
    enum class Status { found, no_entry, failed };
    Status status = Status::no_entry;
    std::string text;  // the secret when found, the store's error text when failed

    static VaultRead secret(std::string s) { return {Status::found, std::move(s)}; }
    static VaultRead missing() { return {Status::no_entry, {}}; }
    static VaultRead failure(std::string why) { return {Status::failed, std::move(why)}; }

    explicit operator bool() const { return status == Status::found; }
    const std::string& operator*() const { return text; }
};

// The error text of a store operation that failed, or nothing.
using VaultFailure = std::optional<std::string>;

// One credential store. Entries are named by (service, entry name).
class VaultStore {
public:
    virtual ~VaultStore() = default;
    // Whether an entry handle can be made at all (a session bus, a session
    // keyring): nothing, or why not.
    virtual VaultFailure reach(std::string_view service, std::string_view entry) = 0;
    virtual VaultRead read(std::string_view service, std::string_view entry) = 0;
    // Creates or replaces the entry's secret.
    virtual VaultFailure write(std::string_view service, std::string_view entry, std::string_view secret) = 0;
    // Deleting an entry that does not exist succeeds.
    virtual VaultFailure remove(std::string_view service, std::string_view entry) = 0;
};

// The freedesktop Secret Service through libsecret: items of the default
// collection with the attributes "service" and "username" (the entry name).
std::shared_ptr<VaultStore> secret_service_store();
// The kernel keyring through libkeyutils: "user" keys described as
// "<entry>@<service>" in the session keyring, with the user's persistent
// keyring linked into it when the kernel offers one.
std::shared_ptr<VaultStore> kernel_keyring_store();

// A store in the process's memory, for runs that must not touch the desktop's
// stores; each operation can be made to fail with a given text.
class MemoryVaultStore : public VaultStore {
public:
    VaultFailure reach(std::string_view service, std::string_view entry) override;
    VaultRead read(std::string_view service, std::string_view entry) override;
    VaultFailure write(std::string_view service, std::string_view entry, std::string_view secret) override;
    VaultFailure remove(std::string_view service, std::string_view entry) override;

    // The stored secret of an entry, read without going through the vault.
    std::optional<std::string> peek(std::string_view service, std::string_view entry) const;
    void put(std::string_view service, std::string_view entry, std::string secret);

    struct Failures {
        VaultFailure reach, read, write, remove;
    };
    void fail(Failures failures);
    // Operations made so far (each of reach, read, write and remove counts).
    int operations() const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::string> entries_;
    Failures failures_;
    int operations_ = 0;
};

// A handle on one entry of the store that the vault chose.
class VaultEntry {
public:
    VaultEntry(std::shared_ptr<VaultStore> store, std::string service, std::string name)
        : store_(std::move(store)), service_(std::move(service)), name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    VaultRead read() const { return store_->read(service_, name_); }
    VaultFailure write(std::string_view secret) const { return store_->write(service_, name_, secret); }
    VaultFailure remove() const { return store_->remove(service_, name_); }

private:
    std::shared_ptr<VaultStore> store_;
    std::string service_;
    std::string name_;
};

// An entry handle, or the store's error when none could be made.
struct VaultOpen {
    std::optional<VaultEntry> entry;
    std::string failure;
    explicit operator bool() const { return entry.has_value(); }
    const VaultEntry* operator->() const { return &*entry; }
};

class Vault {
public:
    Vault(std::string service, std::shared_ptr<VaultStore> secret_service, std::shared_ptr<VaultStore> keyring);

    // A handle for `name`. The first call of the vault probes the Secret
    // Service (one WARN line when it is not usable); with the Secret Service
    // an entry that exists only in the kernel keyring is moved over first.
    VaultOpen open(std::string_view name);
    // After the probe: true when the Secret Service serves this vault.
    bool uses_secret_service();

private:
    void probe();

    std::string service_;
    std::shared_ptr<VaultStore> secret_service_;
    std::shared_ptr<VaultStore> keyring_;
    std::once_flag probed_;
    bool secret_service_usable_ = false;
};

// The process's vault: the Secret Service and the kernel keyring under
// VAULT_SERVICE, unless another one was installed.
std::shared_ptr<Vault> current_vault();
// Replaces the process's vault (tests use memory stores or their own service
// name, so that a user's real entries are never touched).
void install_vault(std::shared_ptr<Vault> vault);

// open() on the process's vault.
VaultOpen open_vault_entry(std::string_view name);
// Runs the process's vault's probe on a thread of its own, so that the
// first entry opened later waits for what is left of it at most.
void probe_vault_in_background();

// The saved login of "login_v1", written only when the user asks to be
// remembered: compact JSON {"email","password"}, both required to read it.
struct StoredLogin {
    std::string email;
    std::string password;
    bool operator==(const StoredLogin&) const = default;
};

template <>
struct RecordDecl<StoredLogin> {
    static constexpr std::string_view name = "StoredLogin";
    static constexpr std::tuple fields{
        Field{"email", &StoredLogin::email, Presence::required},
        Field{"password", &StoredLogin::password, Presence::required},
    };
};

std::string stored_login_json(const StoredLogin& login);
// A secret's text: a compact JSON object of text members in the given order.
std::string compact_text_object(std::initializer_list<std::pair<std::string_view, std::string_view>> members);
std::optional<StoredLogin> read_stored_login(std::string_view json);

// The saved login, or nothing when there is none or it cannot be opened,
// read or parsed (no log line).
std::optional<StoredLogin> load_saved_login();
// Writes "login_v1": nothing, or the error text of opening or writing.
VaultFailure save_saved_login(const StoredLogin& login);
// Deletes "login_v1"; every failure is ignored.
void forget_saved_login();
// Deletes "session_v1": nothing when it is deleted, did not exist or cannot
// even be opened; the store's error text otherwise.
VaultFailure delete_stored_session();

}  // namespace pm
