// The credential vault: named entries of the service "com.pivomark.rerezez".
// The store behind it is chosen once per process; until the desktop's secret
// store is wired in, entries live in memory for the run.
#pragma once

#include <optional>
#include <string>

namespace pm {

inline constexpr const char* VAULT_SERVICE = "com.pivomark.rerezez";

struct VaultEntry {
    std::string name;
    // The stored text; nothing when the entry is empty; the error text on failure.
    std::optional<std::string> read(std::string* error = nullptr) const;
    bool write(const std::string& text) const;
    bool remove() const;
};

// The entry of that name (always available with the in-memory store).
std::optional<VaultEntry> open_vault_entry(const std::string& name);

// Deletes "session_v1"; false when the store failed.
bool delete_stored_session();
// Deletes "login_v1"; failures ignored.
void forget_saved_login();

}  // namespace pm
