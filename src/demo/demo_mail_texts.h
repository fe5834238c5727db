// The wording of the demo mailbox's two e-mails in each UI language. Texts
// are HTML fragments; "{site}" stands for the language's law-firm sample
// site and "{brand}" for the language's brand.
#pragma once

#include <array>
#include <string_view>

namespace pm {

struct MailTile {
    std::string_view title, text;
};

struct MailTexts {
    std::string_view lang;
    // Shared by both e-mails.
    std::string_view greeting, closing, team;
    std::string_view legal_link, privacy_link, terms_link;
    std::string_view stop_site_link, stop_all_link;
    std::string_view data_notice, rights_notice;
    // The alert: 45 days without an update.
    std::string_view alert_title, alert_preheader, alert_heading;
    std::string_view alert_intro, alert_why, alert_button;
    std::string_view alert_steps_intro;
    std::array<std::string_view, 3> alert_steps;
    std::string_view alert_update_button;
    // The advice: why regular updates matter.
    std::string_view advice_title, advice_preheader, advice_heading, advice_intro;
    std::string_view advice_mistake_heading, advice_mistake_text, advice_site;
    std::array<MailTile, 4> advice_tiles;
    std::string_view advice_button;
};

// The texts of `lang`; the French ones for a code without texts of its own.
const MailTexts& mail_texts(std::string_view lang);

}  // namespace pm
