#include "ui/chat/assistant_proposals.h"

#include "chat/chat_actions.h"
#include "richtext/richtext_markup.h"
#include "ui/chat/assistant_results.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

namespace pm {

bool apply_site_form_proposal(AppWindow& window, const std::string& key, const std::string& value,
                              const std::string& mode) {
    const std::optional<ProposalField> field = proposal_field(key);
    UiState& ui = window.ui();
    const QString page = ui.current_page();
    const bool add = page == QLatin1String("add");
    if (!field || (!add && page != QLatin1String("update"))) return false;
    // The update page shows its form only once a site is chosen; before,
    // the fields belong to no site and are out of sight.
    if (!add && ui.update_site_id() == 0) return false;
    switch (*field) {
        case ProposalField::url:
            if (!add) return false;
            ui.set_new_site_url(qs(value));
            return true;
        case ProposalField::title:
            if (add) ui.set_new_site_title(qs(value));
            else set_majauto_config_field(window, "title", qs(value));
            return true;
        case ProposalField::description:
            if (add) ui.set_new_site_description(qs(value));
            else set_majauto_config_field(window, "description", qs(value));
            return true;
        case ProposalField::keywords: {
            const QString typed = add ? ui.new_site_keywords() : ui.update_keywords();
            const QString keywords = qs(mode == "add" ? merge_keyword_lists(ss(typed), value) : value);
            if (add) new_site_keywords_edited(window, keywords);
            else set_majauto_config_field(window, "keywords", keywords);
            return true;
        }
    }
    return false;
}

void apply_assistant_proposal(AppWindow& window, const std::string& key, const std::string& value,
                              const std::string& mode) {
    if (apply_site_form_proposal(window, key, value, mode))
        show_toast(window, "Appliqué au formulaire. Vérifiez puis validez quand vous êtes prêt.", "success");
    else
        show_toast(window, "Ouvrez le formulaire du site (Ajouter / Mettre à jour) pour appliquer cette proposition.",
                   "info");
}

void apply_all_assistant_proposals(AppWindow& window) {
    const std::vector<ChatMessage>& messages = chat_state().messages;
    const auto last = std::find_if(messages.rbegin(), messages.rend(), [](const ChatMessage& m) { return m.role == "bot"; });
    if (last == messages.rend()) return;
    int applied = 0;
    for (const MarkupBlock& b : parse_assistant_markup(last->content, MarkupProse::html).blocks)
        if (b.kind == MarkupKind::prefill && apply_site_form_proposal(window, b.key, b.text, b.add ? "add" : "replace"))
            ++applied;
    if (applied > 0)
        show_toast(window, "Toutes les propositions ont été appliquées au formulaire.", "success");
    else
        show_toast(window, "Ouvrez le formulaire du site (Ajouter / Mettre à jour) pour appliquer ces propositions.",
                   "info");
}

}  // namespace pm
