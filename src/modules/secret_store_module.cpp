// The Secret Service store, through libsecret's synchronous calls (each runs
// its own main context, so any thread may call them).
#include <libsecret/secret.h>

#include "modules/secret_store_module.h"

namespace pm {
namespace {

const SecretSchema* credential_schema() {
    static const SecretSchema schema = {
        "com.pivomark.rerezez.Credential",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"username", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"target", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// The text of a failed call, and the error released.
std::string take_error(GError* error, const char* fallback) {
    std::string text = error && error->message ? error->message : fallback;
    if (error) g_error_free(error);
    return text;
}

class SecretServiceStore final : public VaultStore {
public:
    VaultFailure reach(std::string_view, std::string_view) override {
        GError* error = nullptr;
        SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
        if (!service) return take_error(error, "pas de service de secrets");
        g_object_unref(service);
        return std::nullopt;
    }

    VaultRead read(std::string_view service, std::string_view entry) override {
        const std::string s(service), e(entry);
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(credential_schema(), nullptr, &error, "service", s.c_str(),
                                                    "username", e.c_str(), static_cast<const char*>(nullptr));
        if (error) return VaultRead::failure(take_error(error, "lecture impossible"));
        if (!secret) return VaultRead::missing();
        VaultRead found = VaultRead::secret(secret);
        secret_password_free(secret);  // wipes the copy libsecret held
        return found;
    }

    VaultFailure write(std::string_view service, std::string_view entry, std::string_view secret) override {
        const std::string s(service), e(entry), text(secret);
        const std::string label = "Pivomark (" + e + ")";
        GError* error = nullptr;
        const gboolean stored = secret_password_store_sync(
            credential_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), nullptr, &error, "service",
            s.c_str(), "username", e.c_str(), "target", "default", static_cast<const char*>(nullptr));
        if (!stored || error) return take_error(error, "écriture impossible");
        return std::nullopt;
    }

    VaultFailure remove(std::string_view service, std::string_view entry) override {
        const std::string s(service), e(entry);
        GError* error = nullptr;
        // FALSE without an error: there was nothing to delete.
        secret_password_clear_sync(credential_schema(), nullptr, &error, "service", s.c_str(), "username", e.c_str(),
                                   static_cast<const char*>(nullptr));
        if (error) return take_error(error, "suppression impossible");
        return std::nullopt;
    }
};

std::shared_ptr<VaultStore> create() { return std::make_shared<SecretServiceStore>(); }

constexpr SecretStoreModule kModule{SECRET_STORE_MODULE_VERSION, create};

}  // namespace
}  // namespace pm

extern "C" __attribute__((visibility("default"))) const pm::SecretStoreModule* pivomark_secret_store_module() {
    return &pm::kModule;
}
