#include "mail/mail_body.h"

#include "richtext/richtext_html.h"
#include "richtext/richtext_lines.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::string_view kLineBreak = "<br>";

// The HTML up to the limit, cut before the tag that would straddle it.
std::string_view html_start(std::string_view html) {
    if (html.size() <= MAIL_BODY_HTML_LIMIT) return html;
    const std::string_view start = utf8_prefix(html, MAIL_BODY_HTML_LIMIT);
    const std::size_t opened = start.rfind('<');
    const std::size_t closed = start.rfind('>');
    const bool inside_tag = opened != std::string_view::npos && (closed == std::string_view::npos || closed < opened);
    return inside_tag ? start.substr(0, opened) : start;
}

// The whole lines of `text`, split at `separator`, that fit in `limit`
// bytes; nothing when the first one does not.
std::string_view whole_lines(std::string_view text, std::string_view separator, std::size_t limit) {
    if (text.size() <= limit) return text;
    const std::size_t end = text.substr(0, limit + separator.size()).rfind(separator);
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end);
}

// The plain text cut to the limit, at a line end where one is close.
std::string_view plain_start(std::string_view text) {
    const std::string_view lines = whole_lines(text, "\n", MAIL_BODY_SHOWN_LIMIT);
    return lines.size() >= MAIL_BODY_SHOWN_LIMIT / 2 ? lines : utf8_prefix(text, MAIL_BODY_SHOWN_LIMIT);
}

// The styled text may take twice the plain text shown, notice included.
constexpr std::size_t kStyledLimit = 2 * MAIL_BODY_SHOWN_LIMIT;

std::string notice_markup(bool after_text, const std::string& notice) {
    return std::string(after_text ? "<br><br>" : "") + "<i>" + escape_markup(notice) + "</i>";
}

void end_with_notice(MailViewerBody& body, const std::string& notice) {
    body.cut = true;
    body.styled_text += notice_markup(!body.styled_text.empty(), notice);
    body.plain_text += (body.plain_text.empty() ? "" : "\n\n") + notice;
}

// The longest start of the plain text, cut between two characters, whose
// styled text takes at most `budget` bytes: escaping makes up to six bytes
// of one.
std::string_view plain_within_styled(std::string_view plain, std::size_t budget) {
    if (plain_to_styled_text(plain).size() <= budget) return plain;
    std::size_t fits = 0;
    std::size_t too_long = plain.size();
    while (too_long - fits > 1) {
        const std::size_t middle = fits + (too_long - fits) / 2;
        (plain_to_styled_text(utf8_prefix(plain, middle)).size() <= budget ? fits : too_long) = middle;
    }
    return utf8_prefix(plain, fits);
}

// The body of the plain text `shown` (with `left_out` when it is the start
// of a longer text): shortened further while its styled text and the notice
// would pass their limit, and ended with the notice when anything is left
// out.
MailViewerBody plain_body(std::string_view shown, bool left_out, const std::string& notice) {
    MailViewerBody body;
    if (!left_out && plain_to_styled_text(shown).size() <= kStyledLimit) {
        body.plain_text = shown;
        body.styled_text = plain_to_styled_text(shown);
        return body;
    }
    shown = plain_within_styled(shown, kStyledLimit - notice_markup(!shown.empty(), notice).size());
    body.plain_text = shown;
    body.styled_text = plain_to_styled_text(shown);
    end_with_notice(body, notice);
    return body;
}

MailViewerBody from_html(std::string_view html) {
    const std::string_view converted = html_start(html);
    RenderedRichText rendered = html_to_rich_text(converted, false);
    MailViewerBody body{std::move(rendered.styled_text), std::move(rendered.plain_text), {},
                        std::move(rendered.image_urls), false};
    // The copy holds the whole e-mail, past the part converted for the view.
    body.whole_text = converted.size() < html.size() ? html_to_rich_text(html, false).plain_text : body.plain_text;
    const bool too_long = body.styled_text.size() > MAIL_BODY_SHOWN_LIMIT || body.plain_text.size() > MAIL_BODY_SHOWN_LIMIT;
    if (!too_long && converted.size() == html.size()) return body;
    const std::string notice = translate("La suite de cet e-mail est dans son affichage d'origine.");
    if (too_long) {
        const std::string_view styled = whole_lines(body.styled_text, kLineBreak, MAIL_BODY_SHOWN_LIMIT);
        // One line longer than the limit is shown as its plain start.
        if (styled.empty()) {
            MailViewerBody start = plain_body(plain_start(body.plain_text), true, notice);
            start.whole_text = std::move(body.whole_text);
            start.image_urls = std::move(body.image_urls);
            return start;
        }
        body.plain_text = plain_start(body.plain_text);
        body.styled_text = std::string(styled);
    }
    end_with_notice(body, notice);
    return body;
}

}  // namespace

MailViewerBody mail_viewer_body(std::string_view html, std::string_view text) {
    if (!trim_white_space(html).empty()) return from_html(html);
    if (trim_white_space(text).empty()) {
        MailViewerBody body;
        body.plain_text = translate("Le contenu de cet e-mail n'a pas été conservé (envoi antérieur à l'archivage). "
                                    "Seuls le sujet et la date sont disponibles.");
        body.styled_text = plain_to_styled_text(body.plain_text);
        return body;
    }
    const std::string_view shown = plain_start(text);
    MailViewerBody body = plain_body(shown, shown.size() < text.size(),
                                     translate("La suite de cet e-mail est trop longue pour être affichée ici."));
    body.whole_text = text;
    return body;
}

}  // namespace pm
