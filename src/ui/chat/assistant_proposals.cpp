#include "ui/chat/assistant_proposals.h"

#include "chat/chat_actions.h"
#include "richtext/richtext_markup.h"
#include "ui/chat/assistant_results.h"
#include "ui/chat/message_blocks.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

namespace pm {

ProposalOutcome apply_site_form_proposal(AppWindow& window, const std::string& key, const std::string& value,
                                         const std::string& mode) {
    const std::optional<ProposalField> field = proposal_field(key);
    UiState& ui = window.ui();
    const QString page = ui.current_page();
    const bool add = page == QLatin1String("add");
    if (!field || (!add && page != QLatin1String("update"))) return {};
    // The update page shows its form only once a site is chosen; before,
    // the fields belong to no site and are out of sight.
    if (!add && ui.update_site_id() == 0) return {};
    switch (*field) {
        case ProposalField::url:
            if (!add) return {};
            ui.set_new_site_url(qs(value));
            return {true};
        case ProposalField::title:
            if (add) ui.set_new_site_title(qs(value));
            else set_majauto_config_field(window, "title", qs(value));
            return {true};
        case ProposalField::description:
            if (add) ui.set_new_site_description(qs(value));
            else set_majauto_config_field(window, "description", qs(value));
            return {true};
        case ProposalField::keywords: {
            const QString typed = add ? ui.new_site_keywords() : ui.update_keywords();
            const ProposedKeywords proposed =
                keywords_within_limit(ss(typed), value, mode == "add", ui.keywords_max());
            if (add) new_site_keywords_edited(window, qs(proposed.keywords));
            else set_majauto_config_field(window, "keywords", qs(proposed.keywords));
            return {true, proposed.left_out};
        }
    }
    return {};
}

namespace {

// The toast's text when some keywords stayed out: how many, and the pack's
// limit.
std::string keywords_left_out_text(int left_out, int max) {
    return "Mots-clés non ajoutés (limite de votre pack : " + std::to_string(max) + ") : " + std::to_string(left_out) +
           ".";
}

}  // namespace

void apply_assistant_proposal(AppWindow& window, const std::string& key, const std::string& value,
                              const std::string& mode) {
    const ProposalOutcome outcome = apply_site_form_proposal(window, key, value, mode);
    if (outcome.keywords_left_out > 0)
        show_toast(window,
                   "Appliqué au formulaire. " + keywords_left_out_text(outcome.keywords_left_out, window.ui().keywords_max()),
                   "info");
    else if (outcome.applied)
        show_toast(window, "Appliqué au formulaire. Vérifiez puis validez quand vous êtes prêt.", "success");
    else
        show_toast(window, "Ouvrez le formulaire du site (Ajouter / Mettre à jour) pour appliquer cette proposition.",
                   "info");
}

void apply_all_assistant_proposals(AppWindow& window) {
    const std::vector<ChatMessage>& messages = chat_state().messages;
    const auto last = std::find_if(messages.rbegin(), messages.rend(), [](const ChatMessage& m) { return m.role == "bot"; });
    if (last == messages.rend()) return;
    int proposals = 0;
    int applied = 0;
    int left_out = 0;
    // The texts applied are those the message shows.
    for (const MarkupBlock& b : translated_markup(parse_assistant_markup(last->content, MarkupProse::html_sections)).blocks) {
        if (b.kind != MarkupKind::prefill) continue;
        ++proposals;
        const ProposalOutcome outcome = apply_site_form_proposal(window, b.key, b.text, b.add ? "add" : "replace");
        applied += outcome.applied ? 1 : 0;
        left_out += outcome.keywords_left_out;
    }
    if (applied == proposals && left_out == 0 && applied > 0)
        show_toast(window, "Toutes les propositions ont été appliquées au formulaire.", "success");
    else if (applied > 0) {
        std::string text = "Propositions appliquées au formulaire : " + std::to_string(applied) + " sur " +
                           std::to_string(proposals) + ".";
        if (left_out > 0) text += " " + keywords_left_out_text(left_out, window.ui().keywords_max());
        show_toast(window, text, "info");
    } else
        show_toast(window, "Ouvrez le formulaire du site (Ajouter / Mettre à jour) pour appliquer ces propositions.",
                   "info");
}

}  // namespace pm
