#include "api/vault.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "app/logger.h"

namespace pm {
namespace {

constexpr std::string_view PROBE_ENTRY = "probe_v1";
constexpr std::string_view SESSION_ENTRY = "session_v1";
constexpr std::string_view LOGIN_ENTRY = "login_v1";

struct VaultSlot {
    std::mutex mutex;
    std::shared_ptr<Vault> vault;
};

VaultSlot& vault_slot() {
    static auto* slot = new VaultSlot;  // never destroyed: late workers may still open entries
    return *slot;
}

}  // namespace

// --- Memory store

VaultFailure MemoryVaultStore::reach(std::string_view, std::string_view) {
    std::lock_guard lock(mutex_);
    ++operations_;
    return failures_.reach;
}

VaultRead MemoryVaultStore::read(std::string_view service, std::string_view entry) {
    std::lock_guard lock(mutex_);
    ++operations_;
    if (failures_.read) return VaultRead::failure(*failures_.read);
    auto it = entries_.find({std::string(service), std::string(entry)});
    return it == entries_.end() ? VaultRead::missing() : VaultRead::secret(it->second);
}

VaultFailure MemoryVaultStore::write(std::string_view service, std::string_view entry, std::string_view secret) {
    std::lock_guard lock(mutex_);
    ++operations_;
    if (failures_.write) return failures_.write;
    entries_[{std::string(service), std::string(entry)}] = std::string(secret);
    return std::nullopt;
}

VaultFailure MemoryVaultStore::remove(std::string_view service, std::string_view entry) {
    std::lock_guard lock(mutex_);
    ++operations_;
    if (failures_.remove) return failures_.remove;
    entries_.erase({std::string(service), std::string(entry)});
    return std::nullopt;
}

std::optional<std::string> MemoryVaultStore::peek(std::string_view service, std::string_view entry) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find({std::string(service), std::string(entry)});
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemoryVaultStore::put(std::string_view service, std::string_view entry, std::string secret) {
    std::lock_guard lock(mutex_);
    entries_[{std::string(service), std::string(entry)}] = std::move(secret);
}

void MemoryVaultStore::fail(Failures failures) {
    std::lock_guard lock(mutex_);
    failures_ = std::move(failures);
}

int MemoryVaultStore::operations() const {
    std::lock_guard lock(mutex_);
    return operations_;
}

// --- The vault

Vault::Vault(std::string service, std::shared_ptr<VaultStore> secret_service, std::shared_ptr<VaultStore> keyring)
    : service_(std::move(service)), secret_service_(std::move(secret_service)), keyring_(std::move(keyring)) {}

void Vault::probe() {
    std::string why;
    if (VaultFailure unreachable = secret_service_->reach(service_, PROBE_ENTRY)) {
        why = std::move(*unreachable);
    } else {
        VaultRead read = secret_service_->read(service_, PROBE_ENTRY);
        if (read.status != VaultRead::Status::failed) {
            secret_service_usable_ = true;
            return;
        }
        why = std::move(read.text);
    }
    log_line("WARN", "Secret Service indisponible (" + why + ") : repli sur keyutils (non persistant)");
}

bool Vault::uses_secret_service() {
    std::call_once(probed_, [this] { probe(); });
    return secret_service_usable_;
}

VaultOpen Vault::open(std::string_view name) {
    const std::string entry(name);
    if (!uses_secret_service()) {
        if (VaultFailure unreachable = keyring_->reach(service_, entry)) return {std::nullopt, std::move(*unreachable)};
        return {VaultEntry(keyring_, service_, entry), {}};
    }
    if (VaultFailure unreachable = secret_service_->reach(service_, entry))
        return {std::nullopt, std::move(*unreachable)};

    // An entry written while the Secret Service was down lives on in the
    // kernel keyring: move it over. Any failure here leaves things as they are.
    if (secret_service_->read(service_, entry).status == VaultRead::Status::no_entry &&
        !keyring_->reach(service_, entry)) {
        VaultRead old = keyring_->read(service_, entry);
        if (old && !secret_service_->write(service_, entry, *old)) {
            keyring_->remove(service_, entry);
            log_line("INFO", "coffre : « " + entry + " » migré de keyutils vers le Secret Service");
        }
    }
    return {VaultEntry(secret_service_, service_, entry), {}};
}

std::shared_ptr<Vault> current_vault() {
    VaultSlot& slot = vault_slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.vault)
        slot.vault = std::make_shared<Vault>(std::string(VAULT_SERVICE), secret_service_store(), kernel_keyring_store());
    return slot.vault;
}

void install_vault(std::shared_ptr<Vault> vault) {
    VaultSlot& slot = vault_slot();
    std::lock_guard lock(slot.mutex);
    slot.vault = std::move(vault);
}

void probe_vault_in_background() {
    std::thread([vault = current_vault()] { vault->uses_secret_service(); }).detach();
}

VaultOpen open_vault_entry(std::string_view name) { return current_vault()->open(name); }

// --- The two stored records

std::string compact_text_object(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : members) object[std::string(key)] = std::string(value);
    // Invalid UTF-8 is replaced rather than thrown over.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string stored_login_json(const StoredLogin& login) {
    return compact_text_object({{"email", login.email}, {"password", login.password}});
}

std::optional<StoredLogin> read_stored_login(std::string_view json) {
    ReadResult<StoredLogin> read = read_json_text<StoredLogin>(json);
    if (!read) return std::nullopt;
    return std::move(read).value();
}

std::optional<StoredLogin> load_saved_login() {
    VaultOpen entry = open_vault_entry(LOGIN_ENTRY);
    if (!entry) return std::nullopt;
    VaultRead secret = entry->read();
    if (!secret) return std::nullopt;
    return read_stored_login(*secret);
}

VaultFailure save_saved_login(const StoredLogin& login) {
    VaultOpen entry = open_vault_entry(LOGIN_ENTRY);
    if (!entry) return entry.failure;
    return entry->write(stored_login_json(login));
}

void forget_saved_login() {
    if (VaultOpen entry = open_vault_entry(LOGIN_ENTRY)) entry->remove();
}

VaultFailure delete_stored_session() {
    VaultOpen entry = open_vault_entry(SESSION_ENTRY);
    if (!entry) return std::nullopt;
    return entry->remove();
}

}  // namespace pm
