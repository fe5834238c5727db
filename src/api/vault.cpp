#include "vault.h"

#include <map>
#include <mutex>

namespace pm {
namespace {

struct MemoryStore {
    std::mutex mutex;
    std::map<std::string, std::string> entries;
};

MemoryStore& store() {
    static auto* s = new MemoryStore;
    return *s;
}

}  // namespace

std::optional<std::string> VaultEntry::read(std::string*) const {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(name);
    if (it == s.entries.end()) return std::nullopt;
    return it->second;
}

bool VaultEntry::write(const std::string& text) const {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    s.entries[name] = text;
    return true;
}

bool VaultEntry::remove() const {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    s.entries.erase(name);
    return true;
}

std::optional<VaultEntry> open_vault_entry(const std::string& name) { return VaultEntry{name}; }

bool delete_stored_session() { return VaultEntry{"session_v1"}.remove(); }

void forget_saved_login() { VaultEntry{"login_v1"}.remove(); }

}  // namespace pm
