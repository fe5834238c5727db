// An e-mail from anyone: its HTML sanitised, its style sheets cleaned, and
// the page of its original prepared with pictures and web fonts that the
// "network" (the rest of the input) answers with.
#include <atomic>
#include <cstddef>
#include <memory>
#include <cstdint>

#include "fuzz_input.h"
#include "mail/mail_page.h"
#include "mail/mail_prepare.h"
#include "mail/mail_sanitize.h"

namespace {

// The policy comes first in the page: nothing the e-mail wrote is before it.
bool opens_with_policy(std::string_view page) {
    constexpr std::string_view doctype = "<!DOCTYPE html>";
    return page.starts_with(doctype) && page.substr(doctype.size()).starts_with(pm::MAIL_PAGE_CSP);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pm::fuzz::FuzzInput in(data, size);
    const std::uint8_t which = in.take_byte();
    const std::string html(in.take_piece());
    std::vector<std::string> answers = in.take_pieces();
    switch (which % 4) {
    case 0: {
        const pm::SanitizedMail mail = pm::sanitize_mail_html(html);
        std::vector<std::optional<std::string>> pictures;
        for (std::size_t i = 0; i < mail.image_urls.size(); ++i)
            pictures.push_back(i < answers.size() ? pm::picture_data_address(answers[i]) : std::nullopt);
        std::vector<std::string> sheets(mail.font_css_urls.size());
        const std::string page = pm::original_mail_page(mail, pictures, sheets);
        if (!opens_with_policy(page)) pm::fuzz::found("the page does not open with its policy");
        break;
    }
    case 1:
        (void)pm::sanitize_mail_css(html);
        break;
    case 2: {
        std::size_t budget = pm::MAIL_FONT_FETCH_BUDGET;
        std::size_t next = 0;
        const pm::MailFetch fetch = [&](std::string_view, bool, const std::optional<std::string>&) {
            return next < answers.size() ? std::optional<std::string>(answers[next++]) : std::nullopt;
        };
        (void)pm::inline_mail_fonts(html, fetch, budget);
        break;
    }
    case 3: {
        // The downloads run on threads of their own and may outlive the
        // call: they share what they read with it.
        struct Replies {
            std::vector<std::string> answers;
            std::atomic<std::size_t> next = 0;
        };
        auto replies = std::make_shared<Replies>();
        replies->answers = std::move(answers);
        const pm::MailFetch fetch = [replies](std::string_view, bool, const std::optional<std::string>&) {
            const std::size_t i = replies->next++;
            return i < replies->answers.size() ? std::optional<std::string>(replies->answers[i]) : std::nullopt;
        };
        const std::string page = pm::prepare_mail_page(html, fetch);
        if (!opens_with_policy(page)) pm::fuzz::found("the prepared page does not open with its policy");
        break;
    }
    }
    return 0;
}
