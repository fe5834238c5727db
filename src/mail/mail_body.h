// The body the e-mail viewer shows as formatted text and as plain text,
// made on the worker that fetched the e-mail. However large the e-mail, the
// part shown stays small enough to lay out at once: a longer body keeps its
// first lines and ends with a line saying where the rest is. Its copy is
// the e-mail's whole text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

// The HTML converted for the formatted body: its first MiB, cut before a tag.
inline constexpr std::size_t MAIL_BODY_HTML_LIMIT = std::size_t{1} << 20;
// The bytes of plain text shown at most (its styled text, with the line
// breaks and styles written out, stays within twice that).
inline constexpr std::size_t MAIL_BODY_SHOWN_LIMIT = 40'000;

struct MailViewerBody {
    std::string styled_text;  // what the formatted view shows
    std::string plain_text;   // the same as plain text, what select mode shows
    std::string whole_text;   // the e-mail's whole plain text, what a copy holds
    std::vector<std::string> image_urls;  // the conversion's: at most six, no tracking address
    bool cut = false;                     // the end left out
};

// From the HTML when it is not blank (html_to_rich_text, blank lines not
// kept), else from the text when it is not blank, else the notice that the
// content was not archived (shown only: the whole text is then empty). A
// cut HTML body ends with "La suite de cet
// e-mail est dans son affichage d'origine.", a cut text body with "La suite
// de cet e-mail est trop longue pour être affichée ici.", both translated;
// the whole text is never cut.
MailViewerBody mail_viewer_body(std::string_view html, std::string_view text);

}  // namespace pm
