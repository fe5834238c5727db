#include "api/session.h"

#include <atomic>
#include <utility>

#include "api/json_reader.h"
#include "api/vault.h"

namespace pm {
namespace {

std::atomic<bool>& remember_cell() {
    static std::atomic<bool> cell{true};
    return cell;
}

}  // namespace

StoredSession session_from_login(const LoginResponse& reply) {
    return {reply.tokens.access_token, reply.tokens.refresh_token, reply.user.email, reply.user.prenom,
            reply.user.pack_label};
}

std::string stored_session_json(const StoredSession& s) {
    return compact_text_object({{"access_token", s.access_token},
                                {"refresh_token", s.refresh_token},
                                {"email", s.email},
                                {"prenom", s.prenom},
                                {"pack_label", s.pack_label}});
}

std::optional<StoredSession> read_stored_session(std::string_view json) {
    // The entry is only ever written as an object; the reader's array form
    // (five texts by position) is not a stored session.
    if (!json_body_start(json).starts_with('{')) return std::nullopt;
    ReadResult<StoredSession> read = read_json_text<StoredSession>(json);
    if (!read) return std::nullopt;
    return std::move(read).value();
}

std::unique_lock<std::mutex> lock_session(SharedSession& session) { return std::unique_lock(session.mutex); }

std::uint64_t session_epoch(SharedSession& session) {
    auto lock = lock_session(session);
    return session.value.epoch;
}

namespace {

// The next epoch with a fresh end flag; the ending epoch's flag is handed
// back as it is.
std::shared_ptr<std::atomic<bool>> next_epoch(SessionState& session) {
    ++session.epoch;
    return std::exchange(session.requests_ended, std::make_shared<std::atomic<bool>>(false));
}

}  // namespace

void advance_epoch(SessionState& session) { next_epoch(session)->store(true); }

std::shared_ptr<std::atomic<bool>> enter_client_session(SessionState& session, StoredSession client) {
    session.admin_saved = std::move(session.current);
    session.current = std::move(client);
    return next_epoch(session);
}

std::shared_ptr<std::atomic<bool>> leave_client_session(SessionState& session) {
    session.current = std::move(*session.admin_saved);
    session.admin_saved.reset();
    session.end_text.clear();
    return next_epoch(session);
}

void begin_session(SessionState& session, StoredSession texts) {
    session.current = std::move(texts);
    session.end_text.clear();
    advance_epoch(session);
}

bool end_session_in_memory(SessionState& session) {
    std::optional<StoredSession> admin = std::move(session.admin_saved);
    session.admin_saved.reset();
    session.end_text.clear();
    advance_epoch(session);
    if (admin) {
        session.current = std::move(*admin);
        return false;
    }
    session.current = StoredSession{};
    return true;
}

void end_session(SessionState& session) {
    if (end_session_in_memory(session)) delete_stored_session();
}

void clear_session(SessionState& session) {
    session.current = StoredSession{};
    session.admin_saved.reset();
    advance_epoch(session);
}

void save_session(const SessionState& copy) {
    if (copy.admin_saved) return;
    const StoredSession& s = copy.current;
    if ((s.access_token.empty() && s.refresh_token.empty()) || !remember_flag()) {
        delete_stored_session();
        return;
    }
    if (VaultOpen entry = open_vault_entry("session_v1")) entry->write(stored_session_json(s));
}

void set_remember_flag(bool on) { remember_cell().store(on); }
bool remember_flag() { return remember_cell().load(); }

}  // namespace pm
