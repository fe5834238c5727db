// An e-mail's page prepared while its downloads answer at once, out of
// order, after the preparation's time limit or not before the page is made:
// the page opens with its policy, and no answer that came after the limit
// is in it. The answers outlive the call, as downloads do.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fuzz_input.h"
#include "mail/mail_page.h"
#include "mail/mail_prepare.h"
#include "mail/mail_sanitize.h"

namespace {

enum class Timing { at_once, shuffled, after_the_page };

struct Answer {
    Timing timing = Timing::at_once;
    std::optional<std::string> bytes;
};

// What the downloads share with the target; kept alive by each of them.
struct Network {
    std::map<std::string, Answer, std::less<>> answers;  // by address
    std::mutex mutex;
    std::condition_variable changed;
    bool page_made = false;
    std::size_t running = 0;
};

pm::MailFetch network_fetch(const std::shared_ptr<Network>& network) {
    return [network](std::string_view address, bool, const std::optional<std::string>&) -> std::optional<std::string> {
        std::unique_lock lock(network->mutex);
        ++network->running;
        const auto it = network->answers.find(address);
        const Answer answer = it == network->answers.end() ? Answer{} : it->second;
        if (answer.timing == Timing::after_the_page) network->changed.wait(lock, [&] { return network->page_made; });
        if (answer.timing == Timing::shuffled) {
            lock.unlock();
            for (int i = 0; i < 64; ++i) std::this_thread::yield();
            lock.lock();
        }
        --network->running;
        network->changed.notify_all();
        return answer.bytes;
    };
}

// The threads of the process, as the kernel counts them.
int thread_count() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:")) return std::atoi(line.c_str() + 8);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int threads_before = thread_count();
    pm::fuzz::FuzzInput in(data, size);
    const std::string html(in.take_piece());
    const std::vector<std::string> pieces = in.take_pieces();
    const pm::SanitizedMail mail = pm::sanitize_mail_html(html);
    std::vector<std::string> addresses = mail.image_urls;
    addresses.insert(addresses.end(), mail.font_css_urls.begin(), mail.font_css_urls.end());

    auto network = std::make_shared<Network>();
    std::vector<std::string> late;  // the data addresses of what answers only after the page
    bool stalls = false;
    for (std::size_t i = 0; i < addresses.size() && i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        const unsigned char how = piece.empty() ? 0 : static_cast<unsigned char>(piece.front());
        Answer answer{static_cast<Timing>(how % 3), std::nullopt};
        if (how % 5 != 4) answer.bytes = std::string(piece.substr(piece.empty() ? 0 : 1));
        if (answer.timing == Timing::after_the_page) {
            stalls = true;
            if (answer.bytes)
                if (std::optional<std::string> picture = pm::picture_data_address(*answer.bytes)) late.push_back(*picture);
        }
        network->answers.emplace(addresses[i], std::move(answer));
    }
    // What answers at once, or what the e-mail holds itself, must never look
    // like what answers late.
    for (const auto& [address, answer] : network->answers)
        if (answer.timing != Timing::after_the_page && answer.bytes)
            if (std::optional<std::string> picture = pm::picture_data_address(*answer.bytes))
                std::erase(late, *picture);
    std::erase_if(late, [&html](const std::string& picture) { return html.find(picture) != std::string::npos; });

    const std::string page =
        pm::prepare_mail_page(html, network_fetch(network), stalls ? std::chrono::milliseconds(2) : std::chrono::seconds(20));
    {
        std::lock_guard lock(network->mutex);
        network->page_made = true;
    }
    network->changed.notify_all();

    constexpr std::string_view doctype = "<!DOCTYPE html>";
    if (!page.starts_with(doctype) || !page.substr(doctype.size()).starts_with(pm::MAIL_PAGE_CSP))
        pm::fuzz::found("the prepared page does not open with its policy");
    for (const std::string& picture : late)
        if (page.find("\"" + picture + "\"") != std::string::npos) pm::fuzz::found("a picture that came after the time limit is shown");

    // The late answers come now, into a preparation that is over; the next
    // input starts once the downloads' threads, which go on converting what
    // they were given after it, have ended: what they still hold is no leak.
    {
        std::unique_lock lock(network->mutex);
        network->changed.wait(lock, [&] { return network->running == 0; });
    }
    while (thread_count() > threads_before) std::this_thread::yield();
    return 0;
}
