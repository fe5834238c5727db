#include "session/pref_merge.h"

#include <cmath>
#include <unordered_set>

#include "text/i18n.h"
#include "sites/site_key.h"
#include "text/unicode.h"

namespace pm {
std::string prefs_account_key(std::string_view email) { return to_lower_full(trim_white_space(email)); }

SyncPrefs build_sync_prefs(const Prefs& prefs, const std::string& account) {
    SyncPrefs out;
    out.dark = prefs.dark;
    out.compact = prefs.compact;
    out.sidebar_collapsed = prefs.sidebar_collapsed;
    out.sound_muted = prefs.sound_muted;
    out.sound_volume = usable_volume(prefs.sound_volume);
    out.notifications = prefs.notifications;
    out.lang = normalize_lang(prefs.lang);
    auto hidden = prefs.la_hidden.find(account);
    out.la_hidden = hidden == prefs.la_hidden.end() ? std::vector<std::string>{} : hidden->second;
    return out;
}

bool merge_server_prefs(Prefs& prefs, const SyncPrefs& server, const std::string& account) {
    if (server.dark) prefs.dark = *server.dark;
    if (server.compact) prefs.compact = *server.compact;
    if (server.sidebar_collapsed) prefs.sidebar_collapsed = *server.sidebar_collapsed;
    if (server.sound_muted) prefs.sound_muted = *server.sound_muted;
    if (server.notifications) prefs.notifications = *server.notifications;
    if (server.sound_volume && std::isfinite(*server.sound_volume))
        prefs.sound_volume = usable_volume(*server.sound_volume);
    if (server.lang) prefs.lang = normalize_lang(*server.lang);
    std::size_t sent = 0;
    if (server.la_hidden) {
        sent = server.la_hidden->size();
        std::vector<std::string>& mine = prefs.la_hidden[account];
        std::unordered_set<std::string> held(mine.begin(), mine.end());
        for (const std::string& entry : *server.la_hidden) {
            if (mine.size() >= MAX_MERGED_HIDDEN_SITES) break;
            std::string bare = onboarding_site_key(entry);
            if (bare.empty() || bare.size() > MAX_HIDDEN_SITE_BYTES || !held.insert(bare).second) continue;
            mine.push_back(std::move(bare));
        }
    }
    auto hidden = prefs.la_hidden.find(account);
    const std::size_t merged = hidden == prefs.la_hidden.end() ? 0 : hidden->second.size();
    return sent == merged;
}

}  // namespace pm
