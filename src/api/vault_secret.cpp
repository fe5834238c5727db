// The Secret Service store as the vault sees it: the module loaded with the
// first question asked of it; when it cannot be, every question fails with
// the reason, as a Secret Service that does not answer would.
#include "api/vault.h"

#include "app/program_module.h"
#include "modules/secret_store_module.h"

namespace pm {
namespace {

const Result<std::shared_ptr<VaultStore>, std::string>& loaded_store() {
    static const Result<std::shared_ptr<VaultStore>, std::string> store =
        []() -> Result<std::shared_ptr<VaultStore>, std::string> {
        Result<const SecretStoreModule*, std::string> table = program_module_table<SecretStoreModule>(
            SECRET_STORE_MODULE_FILE, SECRET_STORE_MODULE_ENTRY, SECRET_STORE_MODULE_VERSION);
        if (!table) return std::move(table).error();
        return (*table)->create();
    }();
    return store;
}

class ModuleSecretStore final : public VaultStore {
public:
    VaultFailure reach(std::string_view service, std::string_view entry) override {
        const auto& store = loaded_store();
        return store ? (*store)->reach(service, entry) : VaultFailure(store.error());
    }
    VaultRead read(std::string_view service, std::string_view entry) override {
        const auto& store = loaded_store();
        return store ? (*store)->read(service, entry) : VaultRead::failure(store.error());
    }
    VaultFailure write(std::string_view service, std::string_view entry, std::string_view secret) override {
        const auto& store = loaded_store();
        return store ? (*store)->write(service, entry, secret) : VaultFailure(store.error());
    }
    VaultFailure remove(std::string_view service, std::string_view entry) override {
        const auto& store = loaded_store();
        return store ? (*store)->remove(service, entry) : VaultFailure(store.error());
    }
};

}  // namespace

std::shared_ptr<VaultStore> secret_service_store() { return std::make_shared<ModuleSecretStore>(); }

}  // namespace pm
