// The in-memory session shared by the handlers and the request workers,
// and its copy in the credential vault (entry "session_v1").
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "api/context.h"
#include "api/records_login.h"
#include "api/records_schema.h"

namespace pm {

// The five texts of a session, in the order the vault entry holds them.
struct StoredSession {
    std::string access_token;
    std::string refresh_token;
    std::string email;
    std::string prenom;
    std::string pack_label;
    bool operator==(const StoredSession&) const = default;
};

template <>
struct RecordDecl<StoredSession> {
    static constexpr std::string_view name = "StoredSession";
    static constexpr std::tuple fields{
        Field{"access_token", &StoredSession::access_token, Presence::required},
        Field{"refresh_token", &StoredSession::refresh_token, Presence::required},
        Field{"email", &StoredSession::email, Presence::required},
        Field{"prenom", &StoredSession::prenom, Presence::required},
        Field{"pack_label", &StoredSession::pack_label, Presence::required},
    };
};

// The session's texts from a sign-in or renewal reply.
StoredSession session_from_login(const LoginResponse& reply);

// The vault entry's text: compact JSON, the five members in declared order.
std::string stored_session_json(const StoredSession& session);
// A stored session read back: a JSON object holding all five fields as
// texts, once each (other members ignored); anything else gives nothing.
std::optional<StoredSession> read_stored_session(std::string_view json);

// The signed-in user's session and, while an administrator acts inside a
// client account, the administrator's own session set aside.
struct SessionState {
    StoredSession current;
    std::optional<StoredSession> admin_saved;
    // Advanced by every change of account: a sign-in, the end of a session
    // (sign-out, expiry, an administrator's return), the entry into a client
    // account. A token renewal keeps it. A worker started under one epoch
    // never repeats its request, nor stores tokens, under another.
    std::uint64_t epoch = 0;
    // Raised when the epoch advances: the requests of the epoch that ends
    // stop. Each epoch has its own.
    std::shared_ptr<std::atomic<bool>> requests_ended = std::make_shared<std::atomic<bool>>(false);
    // Why the service last ended the session (a refused renewal, an account
    // that must sign in again): the text the login screen shows, whichever
    // worker's result arrives first. Empty after a sign-in or a sign-out.
    std::string end_text;
};

// A value behind its own mutex; always read and written under it.
template <class T>
struct Guarded {
    std::mutex mutex;
    T value{};
};

using SharedSession = Guarded<SessionState>;

// Holds the session's mutex for the guard's lifetime. Holders only copy or
// replace whole texts, so a holder that failed half-way leaves nothing torn.
[[nodiscard]] std::unique_lock<std::mutex> lock_session(SharedSession& session);

// The epoch, read under the session's mutex.
std::uint64_t session_epoch(SharedSession& session);

// The next epoch: the requests still out for the one that ends stop. The
// caller holds the lock.
void advance_epoch(SessionState& session);

// An administrator enters a client's account: their own session is set
// aside and the client's takes its place; the epoch advances. The caller
// holds the lock. The requests of the administrator's session are not
// stopped yet: raising the flag handed back stops them, once the window
// shows the client's account (their results are then no longer current).
std::shared_ptr<std::atomic<bool>> enter_client_session(SessionState& session, StoredSession client);

// The administrator leaves the client's account (`admin_saved` set): their
// own session comes back; the epoch advances. The caller holds the lock.
// As for entering, raising the flag handed back stops the client's
// requests, once the window shows the administrator's account.
std::shared_ptr<std::atomic<bool>> leave_client_session(SessionState& session);

// A fresh sign-in's texts replace the session's (the set-aside
// administrator session stays); the epoch advances. The caller holds the lock.
void begin_session(SessionState& session, StoredSession texts);

// Goes back one level: an administrator inside a client account gets their
// own session back (the vault is not touched); otherwise the stored session
// is deleted from the vault and the five texts emptied. The epoch advances
// either way. The caller holds the lock.
void end_session(SessionState& session);
// The same without the vault: true when the stored session is to be deleted,
// which the caller then does off the UI thread.
[[nodiscard]] bool end_session_in_memory(SessionState& session);

// The local reset of discovery mode: every text emptied, no set-aside
// session, the vault untouched; the epoch advances. The caller holds the lock.
void clear_session(SessionState& session);

// Writes a copy (taken under the lock, used after it) to "session_v1" when it
// holds a token and the remember switch is on, else deletes that entry. A
// client's session (an administrator inside it) is never written. Vault
// failures are ignored.
void save_session(const SessionState& copy);

// The remember switch: while it is off, the session is not kept in the vault.
void set_remember_flag(bool on);
bool remember_flag();

}  // namespace pm
