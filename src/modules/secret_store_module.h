// The freedesktop Secret Service store, built as the shared module
// pivomark-secret-store.so around libsecret. The program loads it the first
// time the vault asks the store anything (the probe of the credential
// store, a sign-in, a remembered session).
#pragma once

#include <memory>

#include "api/vault.h"

namespace pm {

inline constexpr const char* SECRET_STORE_MODULE_FILE = "pivomark-secret-store.so";
inline constexpr const char* SECRET_STORE_MODULE_ENTRY = "pivomark_secret_store_module";
// Raised whenever the table below changes.
inline constexpr int SECRET_STORE_MODULE_VERSION = 1;

struct SecretStoreModule {
    int version;
    // A store any thread may call.
    std::shared_ptr<VaultStore> (*create)();
};

}  // namespace pm
