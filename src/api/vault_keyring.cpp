// The kernel keyring store, through libkeyutils. Keys live in the session
// keyring, so they last as long as the user's login session.
#include <keyutils.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "api/vault.h"

namespace pm {
namespace {

std::string description(std::string_view service, std::string_view entry) {
    std::string d(entry);
    d += '@';
    d += service;
    return d;
}

std::string errno_text(int err) { return std::strerror(err); }

class KernelKeyringStore final : public VaultStore {
public:
    VaultFailure reach(std::string_view, std::string_view) override {
        if (keyctl_get_keyring_ID(KEY_SPEC_SESSION_KEYRING, 1) < 0) return errno_text(errno);
        // The persistent keyring, when the kernel has one, is linked into
        // the session keyring; without it the session keyring alone serves.
        keyctl_get_persistent(-1, KEY_SPEC_SESSION_KEYRING);
        return std::nullopt;
    }

    VaultRead read(std::string_view service, std::string_view entry) override {
        const key_serial_t key = find(service, entry);
        if (key < 0) return key == -ENOKEY ? VaultRead::missing() : VaultRead::failure(errno_text(-key));
        void* buffer = nullptr;
        const long length = keyctl_read_alloc(key, &buffer);
        if (length < 0) {
            const int err = errno;
            return err == ENOKEY || err == EKEYREVOKED ? VaultRead::missing() : VaultRead::failure(errno_text(err));
        }
        VaultRead found = VaultRead::secret(std::string(static_cast<const char*>(buffer), static_cast<size_t>(length)));
        explicit_bzero(buffer, static_cast<size_t>(length));
        std::free(buffer);
        return found;
    }

    VaultFailure write(std::string_view service, std::string_view entry, std::string_view secret) override {
        const std::string d = description(service, entry);
        if (add_key("user", d.c_str(), secret.data(), secret.size(), KEY_SPEC_SESSION_KEYRING) < 0)
            return errno_text(errno);
        return std::nullopt;
    }

    VaultFailure remove(std::string_view service, std::string_view entry) override {
        const key_serial_t key = find(service, entry);
        if (key == -ENOKEY) return std::nullopt;
        if (key < 0) return errno_text(-key);
        if (keyctl_invalidate(key) < 0 && errno != ENOKEY) return errno_text(errno);
        return std::nullopt;
    }

private:
    // The key's serial number, or minus the error number.
    static key_serial_t find(std::string_view service, std::string_view entry) {
        const std::string d = description(service, entry);
        const long key = keyctl_search(KEY_SPEC_SESSION_KEYRING, "user", d.c_str(), 0);
        if (key < 0) {
            const int err = errno;
            // An expired or revoked key counts as no key.
            return err == EKEYEXPIRED || err == EKEYREVOKED ? -ENOKEY : -err;
        }
        return static_cast<key_serial_t>(key);
    }
};

}  // namespace

std::shared_ptr<VaultStore> kernel_keyring_store() { return std::make_shared<KernelKeyringStore>(); }

}  // namespace pm
