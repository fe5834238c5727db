#include "nav/nav_history.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "text/translate.h"

namespace pm {
namespace {

struct PageTitle {
    std::string_view page;
    std::string_view title;
};

constexpr PageTitle PAGE_TITLES[] = {
    {"dashboard", "Tableau de Bord"},
    {"sites", "Vos Sites"},
    {"add", "Ajouter un nouveau site"},
    {"update", "Mettre à jour un référencement"},
    {"majauto", "Mises à Jour Automatiques"},
    {"progress", "Suivi de Progression"},
    {"ping", "PING URL"},
    {"sitemap", "Générateur de Sitemap"},
    {"analytics", "Zeza Vevivozar"},
    {"seostats", "Analyse de Page"},
    {"emails", "Mes E-mails"},
    {"history", "Historique des traitements"},
    {"account", "Dev Arur Actuel"},
    {"invoices", "Vos Factures"},
    {"support", "Support Technique"},
    {"faq", "Foire Aux Questions"},
    {"prefs", "Préférences"},
    {"changelog", "Nouveautés"},
    {"expert", "Expert SEO Dédié"},
    {"admin", "Mode admin"},
};

std::string_view plain_title(std::string_view page) {
    for (const PageTitle& t : PAGE_TITLES)
        if (t.page == page) return t.title;
    return "Page précédente";
}

}  // namespace

NavRecordOutcome nav_record(NavHistory& h, const NavShown& shown, NavHistory::Clock::time_point now) {
    NavRecordOutcome out;
    if (h.restore_key) {
        if (now < h.restore_until && *h.restore_key == shown.key) {
            const float kept = h.entries.empty() ? 0.0f : h.entries[h.cursor].scroll;
            if (std::fabs(shown.scroll - kept) > NAV_SCROLL_TOLERANCE) out.set_scroll = kept;
            return out;
        }
        h.restore_key.reset();
    }
    out.restore_marker_left = true;
    if (h.entries.empty()) {
        h.entries.push_back({shown.key, shown.page, shown.state, shown.scroll});
        h.cursor = 0;
        out.changed = true;
        return out;
    }
    NavEntry& current = h.entries[h.cursor];
    if (current.key == shown.key) {
        current.state = shown.state;
        current.scroll = shown.scroll;
        return out;
    }
    h.entries.resize(h.cursor + 1);
    const bool same_page = h.entries.back().page == shown.page;
    h.entries.push_back({shown.key, shown.page, shown.state, 0.0f});
    if (h.entries.size() > NAV_MAX_ENTRIES) h.entries.erase(h.entries.begin());
    h.cursor = h.entries.size() - 1;
    out.changed = true;
    if (same_page) out.set_scroll = 0.0f;
    return out;
}

std::optional<NavEntry> nav_begin_step(NavHistory& h, int step, NavHistory::Clock::time_point now) {
    const long long target = static_cast<long long>(h.cursor) + step;
    if (target < 0 || target >= static_cast<long long>(h.entries.size())) return std::nullopt;
    h.cursor = static_cast<std::size_t>(target);
    h.restore_key = h.entries[h.cursor].key;
    h.restore_until = now + NAV_RESTORE_WINDOW;
    return h.entries[h.cursor];
}

void nav_finish_step(NavHistory& h, const std::string& shown_key, const std::string& shown_page) {
    if (h.entries.empty()) return;
    NavEntry& current = h.entries[h.cursor];
    if (current.key != shown_key) {
        current.key = shown_key;
        current.page = shown_page;
    }
    if (h.restore_key) h.restore_key = shown_key;
}

void nav_reset(NavHistory& h) {
    h.entries.clear();
    h.cursor = 0;
    h.restore_key.reset();
}

NavControls nav_controls(const NavHistory& h) {
    NavControls c;
    c.back = !h.entries.empty() && h.cursor > 0;
    c.forward = h.cursor + 1 < h.entries.size();
    if (c.back) c.back_entry = &h.entries[h.cursor - 1];
    if (c.forward) c.forward_entry = &h.entries[h.cursor + 1];
    return c;
}

std::string nav_sub_page_key(const NavPlace& p) {
    if (p.page == "admin" && !p.admin_card.empty()) return "admin/" + std::string(p.admin_card);
    if (p.page == "emails" && p.mail_id > 0) return "emails/" + std::to_string(p.mail_id);
    if (p.page == "update") {
        if (p.update_site_id > 0) return "update/" + std::to_string(p.update_site_id);
        return "update:" + std::string(p.update_mode);
    }
    return std::string(p.page);
}

std::string nav_entry_title(const NavEntry& e) {
    const std::string title = translate(plain_title(e.page));
    if (e.page == "update") {
        const std::string domain = nav_state_text(e.state, "upd-domain");
        if (!domain.empty()) return title + " › " + domain;
        if (nav_state_text(e.state, "upd-mode") == "config") return translate("Mises à Jour Automatiques");
    } else if (e.page == "emails" && nav_state_int(e.state, "ml-open-id") > 0) {
        const std::string subject = nav_state_text(e.state, "ml-open-sujet");
        return title + " › " + (subject.empty() ? std::string("E-mail") : subject);
    } else if (e.page == "admin") {
        const std::string card = nav_state_text(e.state, "adm-fiche");
        if (!card.empty()) return translate(card + " › Fiche client");
    }
    return title;
}

std::string nav_state_text(const NavState& state, std::string_view key) {
    for (const auto& [k, v] : state)
        if (k == key) return v;
    return {};
}

std::int32_t nav_state_int(const NavState& state, std::string_view key) {
    const std::string text = nav_state_text(state, key);
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return 0;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1) return 0;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

}  // namespace pm
