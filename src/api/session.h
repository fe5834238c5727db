// The in-memory session shared by the handlers and the request workers.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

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

// The session as stored in the vault, from its JSON text: only a record that
// holds all five fields as texts (other keys ignored; a field given twice,
// or any other text, is unreadable).
std::optional<StoredSession> read_stored_session(std::string_view json);

// The `remember` preference as workers see it: while it is off, the session
// is not kept in the vault.
void set_remember_flag(bool on);
bool remember_flag();

// A value behind its own mutex; always read and written under it.
template <class T>
struct Guarded {
    std::mutex mutex;
    T value{};
};

}  // namespace pm
