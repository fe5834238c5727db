#include "demo/demo_mail.h"

#include <limits>

#include "text/brand.h"
#include "demo/demo_dates.h"
#include "demo/demo_mail_texts.h"
#include "demo/demo_sites.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

// What every part of one e-mail document is filled with.
struct MailContext {
    const MailTexts& texts;
    std::string brand;   // escaped for HTML
    std::string site;    // the brand's web site, escaped
    std::string domain;  // the language's law-firm sample domain
    std::string start;   // "left", or "right" for a right-to-left language
    std::string campaign;

    std::string fill(std::string_view text) const {
        std::string out(text);
        replace_all(out, "{site}", demo_site_address(DemoTrade::law_firm, texts.lang));
        replace_all(out, "{brand}", brand);
        return out;
    }

    // A link to the brand's site with the mailing's campaign parameters.
    std::string link(std::string_view path) const {
        const char* join = path.find('?') == std::string_view::npos ? "?" : "&amp;";
        return site + std::string(path) + join + "utm_source=email&amp;utm_medium=cron&amp;utm_campaign=" + campaign;
    }
};

// The mailing's web font; the mail view loads nothing but the document, so
// the system fonts of the style sheet stand in for it there.
constexpr std::string_view WEB_FONT =
    "<link rel=\"stylesheet\" href=\"https://fonts.googleapis.com/css2?family=Inter:wght@400;600;700;800&amp;display=swap\">\n";

constexpr std::string_view STYLE = R"(<style>
:root{color-scheme:light dark;supported-color-schemes:light dark;}
body,table,td,a{-webkit-text-size-adjust:100%;-ms-text-size-adjust:100%;}
table,td{border-collapse:collapse;mso-table-lspace:0;mso-table-rspace:0;}
body{margin:0!important;padding:0!important;width:100%!important;background:#f4f4f8;}
a{color:#4f46e5;}
.shell{width:100%;max-width:600px;}
.card{background:#ffffff;border-radius:14px;}
.text{font-family:Inter,-apple-system,BlinkMacSystemFont,'Segoe UI',Roboto,Helvetica,Arial,sans-serif;color:#1f2937;font-size:16px;line-height:1.6;}
.muted{font-family:Inter,-apple-system,BlinkMacSystemFont,'Segoe UI',Roboto,Helvetica,Arial,sans-serif;color:#6b7280;font-size:12px;line-height:1.6;}
.wordmark{font-family:Inter,-apple-system,BlinkMacSystemFont,'Segoe UI',Roboto,Helvetica,Arial,sans-serif;font-size:22px;font-weight:800;letter-spacing:.3px;color:#4f46e5;text-decoration:none;}
h1{margin:0 0 18px;font-size:26px;line-height:1.25;color:#111827;}
h2{margin:26px 0 10px;font-size:19px;line-height:1.3;color:#111827;}
p{margin:0 0 16px;}
.button{display:inline-block;padding:14px 28px;border-radius:10px;background:#4f46e5;background-image:linear-gradient(135deg,#4f46e5 0%,#7c3aed 55%,#db2777 100%);color:#ffffff!important;font-weight:700;text-decoration:none;}
.button-light{display:inline-block;padding:12px 24px;border-radius:10px;border:1px solid #c7d2fe;color:#4f46e5!important;font-weight:600;text-decoration:none;}
.tile{background:#f5f3ff;border-radius:10px;padding:14px 16px;font-size:14px;line-height:1.5;}
@media only screen and (max-width:600px){
.shell{width:100%!important;}
.pad{padding:22px 18px!important;}
h1{font-size:22px!important;}
.tile-cell{display:block!important;width:100%!important;padding:0 0 10px!important;}
.button,.button-light{display:block!important;text-align:center!important;}
}
@media (prefers-color-scheme:dark){
body,.page{background:#0f1020!important;}
.card{background:#1b1c31!important;}
.text,h1,h2{color:#e5e7eb!important;}
.muted{color:#9ca3af!important;}
.tile{background:#26274a!important;}
.wordmark,a{color:#a5b4fc!important;}
.button{color:#ffffff!important;}
}
</style>
)";

std::string centred_button(std::string_view css_class, const std::string& href, const std::string& label) {
    return "<p style=\"margin:28px 0;text-align:center;\"><a class=\"" + std::string(css_class) + "\" href=\"" + href +
           "\">" + label + "</a></p>\n";
}

std::string signature(const MailContext& m) {
    return "<p style=\"margin:24px 0 0;\">" + m.fill(m.texts.closing) + "<br><strong>" + m.fill(m.texts.team) +
           "</strong></p>\n";
}

std::string footer(const MailContext& m) {
    const MailTexts& t = m.texts;
    const std::string sep = " &middot; ";
    auto a = [&](std::string_view path, std::string_view label) {
        return "<a href=\"" + m.link(path) + "\">" + std::string(label) + "</a>";
    };
    return "<p style=\"margin:0 0 8px;\"><strong>" + m.brand + "</strong>" + sep + "8 rue de l'Exemple" + sep +
           "69002 Lyon" + sep + "France</p>\n" +
           "<p style=\"margin:0 0 8px;\">" + a("/legal", t.legal_link) + sep + a("/privacy", t.privacy_link) + sep +
           a("/terms", t.terms_link) + "</p>\n" +
           "<p style=\"margin:0 0 8px;\">" + a("/unsubscribe?list=reminders&amp;site=" + m.domain, t.stop_site_link) +
           sep + a("/unsubscribe?list=all", t.stop_all_link) + "</p>\n" +
           "<p style=\"margin:0 0 8px;\">" + m.fill(t.data_notice) + "</p>\n" +
           "<p style=\"margin:0;\">" + m.fill(t.rights_notice) + "</p>\n";
}

std::string document(const MailContext& m, std::string_view title, std::string_view preheader,
                     const std::string& content) {
    const bool rtl = m.start == "right";
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + std::string(m.texts.lang) + "\"" +
                       (rtl ? " dir=\"rtl\"" : "") + ">\n<head>\n<meta charset=\"utf-8\">\n" +
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" +
                       "<meta name=\"color-scheme\" content=\"light dark\">\n" +
                       "<meta name=\"supported-color-schemes\" content=\"light dark\">\n" + "<title>" +
                       m.fill(title) + "</title>\n" + std::string(WEB_FONT) + std::string(STYLE) + "</head>\n<body>\n";
    html += "<div style=\"display:none;max-height:0;max-width:0;overflow:hidden;opacity:0;mso-hide:all;\">" +
            m.fill(preheader) + "</div>\n";
    html += "<table role=\"presentation\" class=\"page\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" "
            "border=\"0\" style=\"background:#f4f4f8;\">\n<tr><td align=\"center\" style=\"padding:28px 12px;\">\n";
    html += "<table role=\"presentation\" class=\"shell\" width=\"600\" cellpadding=\"0\" cellspacing=\"0\" "
            "border=\"0\">\n";
    html += "<tr><td class=\"pad\" align=\"" + m.start + "\" style=\"padding:0 8px 18px;\"><a class=\"wordmark\" href=\"" +
            m.link("/") + "\">" + m.brand + "</a></td></tr>\n";
    html += "<tr><td class=\"card pad text\" align=\"" + m.start + "\" style=\"padding:36px 40px;text-align:" +
            m.start + ";\">\n" + content + "</td></tr>\n";
    html += "<tr><td class=\"pad muted\" align=\"center\" style=\"padding:24px 28px;\">\n" + footer(m) +
            "</td></tr>\n</table>\n</td></tr>\n</table>\n</body>\n</html>\n";
    return html;
}

std::string alert_body(const MailContext& m) {
    const MailTexts& t = m.texts;
    std::string steps;
    for (std::string_view step : t.alert_steps) steps += "<li>" + m.fill(step) + "</li>\n";
    const std::string content =
        "<h1>" + m.fill(t.alert_heading) + "</h1>\n<p>" + m.fill(t.greeting) + "</p>\n<p>" + m.fill(t.alert_intro) +
        "</p>\n<p>" + m.fill(t.alert_why) + "</p>\n" + centred_button("button", m.link("/app/majauto"), m.fill(t.alert_button)) +
        "<p><strong>" + m.fill(t.alert_steps_intro) + "</strong></p>\n<ol style=\"margin:0 0 20px;padding-" + m.start +
        ":22px;\">\n" + steps + "</ol>\n" +
        centred_button("button-light", m.link("/app/update?site=" + m.domain), m.fill(t.alert_update_button)) +
        signature(m);
    return document(m, t.alert_title, t.alert_preheader, content);
}

std::string advice_body(const MailContext& m) {
    const MailTexts& t = m.texts;
    std::string tiles = "<table role=\"presentation\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">\n";
    for (std::size_t i = 0; i < t.advice_tiles.size(); ++i) {
        const MailTile& tile = t.advice_tiles[i];
        if (i % 2 == 0) tiles += "<tr>";
        tiles += "<td class=\"tile-cell\" width=\"50%\" valign=\"top\" style=\"padding:0 5px 10px;\"><div class=\"tile\">"
                 "<strong>" + m.fill(tile.title) + "</strong><br>" + m.fill(tile.text) + "</div></td>";
        if (i % 2 == 1) tiles += "</tr>\n";
    }
    tiles += "</table>\n";
    const std::string content =
        "<h1>" + m.fill(t.advice_heading) + "</h1>\n<p>" + m.fill(t.greeting) + "</p>\n<p>" +
        m.fill(t.advice_intro) + "</p>\n<h2>" + m.fill(t.advice_mistake_heading) + "</h2>\n<p>" +
        m.fill(t.advice_mistake_text) + "</p>\n<p>" + m.fill(t.advice_site) + "</p>\n" + tiles +
        centred_button("button", m.link("/app/update?site=" + m.domain), m.fill(t.advice_button)) + signature(m);
    return document(m, t.advice_title, t.advice_preheader, content);
}

MailContext mail_context(std::string_view lang, std::string_view campaign) {
    const MailTexts& texts = mail_texts(lang);
    const BrandEntry brand = brand_for_lang(texts.lang);
    return {texts,
            xml_escape(brand.name),
            xml_escape(brand.site),
            demo_site_domain(DemoTrade::law_firm, texts.lang),
            texts.lang == "he" ? "right" : "left",
            std::string(campaign)};
}

// The e-mail number of a path "/emails/<n>": digits with an optional "+";
// 1 for anything else, and for a number too large to be an e-mail id.
int64_t mail_number(std::string_view route) {
    while (route.starts_with("/emails/")) route.remove_prefix(8);
    std::string_view digits = route.substr(0, route.find_first_of("/?"));
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty()) return 1;
    int64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 1;
        n = n * 10 + (c - '0');
        if (n > std::numeric_limits<std::int32_t>::max()) return 1;
    }
    return n;
}

std::string mail_date_label(const DemoMail& mail, int64_t id, Instant now) {
    return demo_date_label(now, mail.days_ago, false) + " à 09:" + two_digits(id + 9);
}

}  // namespace

std::vector<DemoMail> demo_mailbox(std::string_view lang) {
    return {
        {"⚠️ Alerte Référencement : 45 jours sans mise à jour pour " + demo_site_address(DemoTrade::law_firm, "fr"),
         "Mise à jour", 1, alert_body(mail_context(lang, "alerte-45-jours"))},
        {"🚀 Elvane, votre référencement a besoin de vous maintenant !", "Conseil", 35,
         advice_body(mail_context(lang, "conseil-mise-a-jour"))},
    };
}

DemoAnswer reply_mail_list(DemoCall& call) {
    // The subject is searched as the user reads it, in the UI language,
    // case ignored.
    const std::string q = to_lower_full(query_param(call.query, "q"));
    const std::vector<DemoMail> mailbox = demo_mailbox(call.lang);
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t i = 0; i < mailbox.size(); ++i) {
        const DemoMail& mail = mailbox[i];
        if (!q.empty() && to_lower_full(translate(mail.subject)).find(q) == std::string::npos) continue;
        const int64_t id = static_cast<int64_t>(i) + 1;
        items.push_back({{"id", id},
                         {"date_label", mail_date_label(mail, id, call.now)},
                         {"sujet", mail.subject},
                         {"type", mail.type},
                         {"has_body", true}});
    }
    const std::size_t total = items.size();
    return demo_ok({{"total", total}, {"page", 1}, {"per_page", 20}, {"pages", 1}, {"items", std::move(items)}});
}

DemoAnswer reply_mail_detail(DemoCall& call) {
    const int64_t n = mail_number(call.route);
    std::vector<DemoMail> mailbox = demo_mailbox(call.lang);
    DemoMail& mail = n >= 1 && n <= static_cast<int64_t>(mailbox.size()) ? mailbox[n - 1] : mailbox.front();
    return demo_ok({{"email",
                     {{"id", n},
                      {"date_label", mail_date_label(mail, n, call.now)},
                      {"sujet", mail.subject},
                      {"type", mail.type},
                      {"html", std::move(mail.html)},
                      {"text", ""}}}});
}

}  // namespace pm
