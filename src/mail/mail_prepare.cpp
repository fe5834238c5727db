#include "mail/mail_prepare.h"

#include <re2/re2.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "files/images.h"
#include "mail/mail_page.h"
#include "mail/mail_sanitize.h"
#include "text/text.h"
#include "text/unicode.h"
#include "tools/mail_attributes.h"

namespace pm {
namespace {

// The type of picture bytes that the view may be given: the sizes they
// declare are refused as they are for the program's own decoder. An SVG
// document never is: it may declare any size, expand entities and carry
// pictures of its own, none of which its first bytes tell.
std::optional<std::string_view> picture_type(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (picture_format(bytes)) {
        const std::optional<PictureFormat> format = readable_picture_format(bytes);
        if (!format) return std::nullopt;
        switch (*format) {
        case PictureFormat::png: return "image/png";
        case PictureFormat::jpeg: return "image/jpeg";
        case PictureFormat::gif: return "image/gif";
        case PictureFormat::webp: return "image/webp";
        }
    }
    if (bytes.starts_with("\x00\x00\x01\x00"sv)) {
        if (!readable_icon(bytes)) return std::nullopt;
        return "image/x-icon";
    }
    return std::nullopt;
}

// The bytes of a picture the e-mail wrote as a data address in base64
// ("data:image/<type>[;...];base64,<data>"), held to the size of a
// downloaded one; nothing for the other form, which holds text (SVG).
std::optional<std::string> data_address_bytes(std::string_view address) {
    const std::size_t comma = address.find(',');
    if (comma == std::string_view::npos || !ends_with_no_case(address.substr(0, comma), ";base64")) return std::nullopt;
    std::optional<std::string> bytes = base64_decode(address.substr(comma + 1));
    if (!bytes || bytes->size() > MAX_CAPTURE_BYTES) return std::nullopt;
    return bytes;
}

// A block (group 1) with the subset name the service writes in a comment
// before it (group 2).
const RE2& font_face_pattern() {
    static const RE2 pattern(R"re((?s)((?:/\*\s*([\w-]+)\s*\*/\s*)?@font-face\s*\{[^}]*\}))re");
    return pattern;
}

bool is_font_file_address(std::string_view address) {
    const std::string prefix = "https://" + std::string(MAIL_FONT_FILE_HOST) + "/";
    return address.size() > prefix.size() && address.starts_with(prefix) &&
           address.find_first_of(" \t\r\n\"'()\\") == std::string_view::npos;
}

// The address inside a url(): blanks around it and matching quotes taken off.
std::string_view url_target(std::string_view inside) {
    inside = trim_white_space(inside);
    if (inside.size() >= 2 && (inside.front() == '"' || inside.front() == '\'') && inside.back() == inside.front())
        inside = inside.substr(1, inside.size() - 2);
    return inside;
}

// Every url() of a block ending with "}": a font file of the font host
// inlined while the budget lasts, anything else about:invalid; a url()
// left open runs to the block's end.
std::string inline_block_urls(std::string_view block, const MailFetch& fetch, std::size_t& budget) {
    const std::string lower = ascii_lowercase_copy(block);
    const std::size_t end = block.size() - 1;  // the closing "}"
    std::string out;
    std::size_t i = 0;
    for (std::size_t at = lower.find("url("); at != std::string::npos; at = lower.find("url(", i)) {
        out.append(block.substr(i, at - i));
        const std::size_t close = std::min(block.find(')', at + 4), end);
        const std::string_view target = url_target(block.substr(at + 4, close - at - 4));
        std::optional<std::string> font;
        if (is_font_file_address(target) && budget > 0) {
            --budget;
            font = fetch(target, false, std::string(MAIL_FONT_USER_AGENT));
        }
        out += font ? "url(data:font/woff2;base64," + base64_encode(*font) + ")" : std::string("url(about:invalid)");
        i = close == end ? end : close + 1;
    }
    out.append(block.substr(i));
    return out;
}

using Clock = std::chrono::steady_clock;

struct FetchRequest {
    std::string address;
    bool accept_text = false;
    std::optional<std::string> user_agent;
};

// What becomes of an answer, on the thread that fetched it: the value kept
// (a picture's data address) with the pixels it costs the view, or nothing.
struct Kept {
    std::string value;
    std::uint64_t pixels = 0;
};
using FetchKeep = std::function<std::optional<Kept>(std::string_view bytes)>;

// One round of downloads: `parallel` at a time, none started at or past
// `deadline`; an answer is kept when `keep` (none: as it came) makes
// something of it and its bytes and pixels still fit in `budget`, counted
// as the answers arrive; once it is spent no download starts.
struct FetchRound {
    std::vector<FetchRequest> requests;
    std::size_t parallel = 1;
    Clock::time_point deadline;
    PicturePageBudget budget{SIZE_MAX, UINT64_MAX};
    FetchKeep keep;
};

// The answer kept for each request, nothing for what has not come by the
// deadline. The threads share their state with this call and keep it alive:
// one that answers late finds the round closed and writes nothing.
std::vector<std::optional<std::string>> fetch_all(FetchRound round, const MailFetch& fetch) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable finished;
        FetchRound round;
        MailFetch fetch;
        std::vector<std::optional<std::string>> results;
        std::size_t next = 0;
        std::size_t workers = 0;
        bool closed = false;
    };
    const std::size_t n = round.requests.size();
    auto shared = std::make_shared<Shared>();
    shared->round = std::move(round);
    shared->fetch = fetch;
    shared->results.resize(n);
    const auto work = [shared] {
        const FetchRound& round = shared->round;
        for (;;) {
            std::size_t i = 0;
            {
                std::lock_guard lock(shared->mutex);
                if (shared->closed || shared->next >= round.requests.size() || round.budget.spent() ||
                    Clock::now() >= round.deadline)
                    break;
                i = shared->next++;
            }
            const FetchRequest& request = round.requests[i];
            std::optional<Kept> kept;
            std::size_t bytes = 0;
            try {
                std::optional<std::string> answer = shared->fetch(request.address, request.accept_text, request.user_agent);
                if (answer) {
                    bytes = answer->size();
                    kept = round.keep ? round.keep(*answer) : Kept{std::move(*answer)};
                }
            } catch (...) {
                // A fetch that throws gave nothing.
            }
            std::lock_guard lock(shared->mutex);
            if (shared->closed) break;
            if (kept && shared->round.budget.take(bytes, kept->pixels)) shared->results[i] = std::move(kept->value);
        }
        {
            std::lock_guard lock(shared->mutex);
            --shared->workers;
        }
        shared->finished.notify_all();
    };
    std::unique_lock lock(shared->mutex);
    const Clock::time_point deadline = shared->round.deadline;
    if (Clock::now() < deadline) {
        shared->workers = std::min(shared->round.parallel, n);
        for (std::size_t t = 0; t < shared->workers; ++t) std::thread(work).detach();
        shared->finished.wait_until(lock, deadline, [&] { return shared->workers == 0; });
    }
    shared->closed = true;
    return std::move(shared->results);
}

}  // namespace

std::optional<std::string> picture_data_address(std::string_view bytes) {
    const std::optional<std::string_view> type = picture_type(bytes);
    if (!type) return std::nullopt;
    return "data:" + std::string(*type) + ";base64," + base64_encode(bytes);
}

std::string inline_mail_fonts(std::string_view css, const MailFetch& fetch, std::size_t& budget) {
    if (!is_valid_utf8(css)) return {};
    std::string out;
    re2::StringPiece rest(css.data(), css.size());
    re2::StringPiece block;
    re2::StringPiece subset;
    while (RE2::FindAndConsume(&rest, font_face_pattern(), &block, &subset)) {
        const std::string_view name(subset.data(), subset.size());
        if (subset.data() != nullptr && name != "latin" && name != "latin-ext") continue;
        std::string_view face(block.data(), block.size());
        face.remove_prefix(face.find("@font-face"));
        // An escape could spell a url() no search would see.
        if (face.find('\\') != std::string_view::npos) continue;
        out += inline_block_urls(face, fetch, budget);
        out += '\n';
    }
    return out;
}

std::string prepare_mail_page(std::string_view html, const MailFetch& fetch, Clock::duration time_limit) {
    const Clock::time_point deadline = Clock::now() + time_limit;
    const SanitizedMail mail = sanitize_mail_html(html);
    const FetchKeep picture = [](std::string_view bytes) -> std::optional<Kept> {
        std::optional<std::string> address = picture_data_address(bytes);
        if (!address) return std::nullopt;
        return Kept{std::move(*address), decoded_picture_pixels(bytes).value_or(0)};
    };
    FetchRound pictures{{}, MAIL_PARALLEL_FETCHES, deadline, PicturePageBudget{}, picture};
    for (const std::string& address : mail.image_urls) pictures.requests.push_back({address, false, std::nullopt});
    // The e-mail's own pictures are read where they stand, then checked and
    // counted in the page's totals as the downloaded ones are.
    const MailFetch picture_fetch = [fetch](std::string_view address, bool accept_text,
                                            const std::optional<std::string>& agent) {
        return starts_with_no_case(address, "data:") ? data_address_bytes(address) : fetch(address, accept_text, agent);
    };
    const std::vector<std::optional<std::string>> inlined = fetch_all(std::move(pictures), picture_fetch);

    FetchRound sheets_round{{}, MAIL_PARALLEL_FETCHES, deadline};
    for (const std::string& address : mail.font_css_urls)
        sheets_round.requests.push_back({address, true, std::string(MAIL_FONT_USER_AGENT)});
    const std::vector<std::optional<std::string>> css = fetch_all(std::move(sheets_round), fetch);
    // Each font waits no longer than the preparation may last.
    const MailFetch font_fetch = [fetch, deadline](std::string_view address, bool accept_text,
                                                   const std::optional<std::string>& agent) {
        FetchRound font{{{std::string(address), accept_text, agent}}, 1, deadline};
        return fetch_all(std::move(font), fetch).front();
    };
    std::vector<std::string> sheets;
    std::size_t budget = MAIL_FONT_FETCH_BUDGET;
    for (const std::optional<std::string>& sheet : css)
        sheets.push_back(sheet ? inline_mail_fonts(*sheet, font_fetch, budget) : std::string());
    return original_mail_page(mail, inlined, sheets);
}

}  // namespace pm
