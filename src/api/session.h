// The in-memory session shared by the handlers and the request workers.
#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace pm {

// The session as kept in the credential vault (entry "session_v1").
struct StoredSession {
    std::string email;
    std::string access_token;
    std::string refresh_token;
    std::string prenom;
    std::string pack_label;
};

// The signed-in user's session and, while an administrator acts inside a
// client account, the administrator's own session set aside.
struct SessionState {
    StoredSession current;
    std::optional<StoredSession> admin_session;
};

// A value behind its own mutex; always read and written under it.
template <class T>
struct Guarded {
    std::mutex mutex;
    T value{};
};

}  // namespace pm
