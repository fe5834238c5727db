#include "chat/chat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <random>
#include <sys/random.h>

#include <nlohmann/json.hpp>

#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string text_member(const nlohmann::json& object, const char* key) {
    const nlohmann::json* v = member(object, key);
    const std::string* s = v ? v->get_ptr<const std::string*>() : nullptr;
    return s ? *s : std::string();
}

// Fills `out` from the kernel's random source; false when it cannot.
bool kernel_random(unsigned char* out, size_t size) {
    while (size > 0) {
        const ssize_t n = ::getrandom(out, size, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// "success" says the answer is a failure: false, the integer 0, or a text
// that trimmed is empty, "false", "no" or "0" in any case.
bool reports_failure(const nlohmann::json* success) {
    if (!success) return false;
    if (success->is_boolean()) return !success->get_ref<const bool&>();
    if (success->is_number_integer()) return *success == 0;
    if (const std::string* s = success->get_ptr<const std::string*>()) {
        const std::string_view t = trim_white_space(*s);
        return t.empty() || ascii_equal_ignoring_case(t, "false") || ascii_equal_ignoring_case(t, "no") || t == "0";
    }
    return false;
}

std::string with_phone(std::string_view first_sentence, std::string_view call_us) {
    if (SUPPORT_PHONE.empty()) return std::string(first_sentence);
    return std::string(first_sentence) + " " + std::string(call_us) + "<strong>" + std::string(SUPPORT_PHONE) +
           "</strong>.";
}

// A break in the answer's markup: <br>, and the end of a paragraph, a list
// item or a block.
bool is_break_tag(std::string_view tag) {
    std::string name;
    for (char c : tag) {
        // No break tag has a name of more than four characters.
        if (c == ' ' || (c == '/' && !name.empty()) || name.size() > 4) break;
        name.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return name == "br" || name == "/p" || name == "/li" || name == "/div";
}

}  // namespace

std::int32_t chat_reply_id(const nlohmann::json* value) {
    if (!value) return 0;
    if (value->is_number_unsigned()) {
        const std::uint64_t u = value->get_ref<const nlohmann::json::number_unsigned_t&>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return 0;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
    }
    if (value->is_number_integer()) {
        const std::int64_t i = value->get_ref<const nlohmann::json::number_integer_t&>();
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(i)));
    }
    return 0;
}

std::vector<ChatMessage> parse_conversation(const nlohmann::json& reply) {
    std::vector<ChatMessage> out;
    const nlohmann::json* messages = member(reply, "messages");
    if (!messages || !messages->is_array()) return out;
    for (const nlohmann::json& m : *messages) {
        ChatMessage msg;
        msg.role = text_member(m, "role") == "user" ? "user" : "bot";
        msg.time = text_member(m, "time");
        msg.content = text_member(m, "content");
        msg.id = chat_reply_id(member(m, "id"));
        out.push_back(std::move(msg));
    }
    return out;
}

std::string conversation_sid(const nlohmann::json& reply) { return text_member(reply, "sid"); }

bool same_conversation(const std::string& sid, const std::vector<ChatMessage>& local, const std::string& reply_sid,
                       const std::vector<ChatMessage>& reply) {
    if (sid != reply_sid) return false;
    // Our messages the service has no id for (welcomes, failure texts,
    // questions whose id has not come back) are no part of it; every
    // message of the service's copy is, so a copy holding one without an
    // id is taken as it is.
    std::vector<std::int32_t> ours;
    for (const ChatMessage& m : local)
        if (m.id > 0) ours.push_back(m.id);
    return std::equal(ours.begin(), ours.end(), reply.begin(), reply.end(),
                      [](std::int32_t id, const ChatMessage& m) { return id == m.id; });
}

ChatAnswer read_chat_answer(const nlohmann::json& reply) {
    ChatAnswer a;
    a.user_id = chat_reply_id(member(reply, "user_message_id"));
    const std::string response = text_member(reply, "response");
    if (response.empty()) {
        a.text = with_phone("Désolé, une erreur est survenue.", "Appelez-nous au ");
        a.failed = true;
        return a;
    }
    a.text = response;
    a.failed = reports_failure(member(reply, "success"));
    a.id = a.failed ? 0 : chat_reply_id(member(reply, "message_id"));
    return a;
}

void append_answer(std::vector<ChatMessage>& messages, const ChatAnswer& answer, const std::string& time) {
    if (answer.user_id > 0) {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
            if (it->role != "user") continue;
            it->id = answer.user_id;
            break;
        }
    }
    messages.push_back({"bot", time, answer.text, answer.id, 0});
}

bool cut_conversation_at(std::vector<ChatMessage>& messages, std::int32_t user_message_id) {
    for (size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].role != "user" || messages[i].id != user_message_id) continue;
        messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(i), messages.end());
        return true;
    }
    return false;
}

ChatAnswer lost_connection_answer() {
    ChatAnswer a;
    a.text = with_phone("Connexion perdue : votre question n'a pas reçu de réponse.",
                        "Vous pouvez la reposer, ou nous appeler au ");
    a.failed = true;
    return a;
}

std::string chat_question(std::string_view typed) {
    const std::string_view trimmed = trim_white_space(typed);
    size_t i = 0;
    for (int n = 0; n < 2000 && i < trimmed.size(); ++n) next_code_point(trimmed, i);
    return std::string(trimmed.substr(0, i));
}

std::string_view welcome_text(bool discovery_mode) {
    if (discovery_mode)
        return "👋 Bonjour ! Je suis <strong>Tavrin</strong>, l'assistant IA du logiciel.<br><br>Vous êtes en "
               "<strong>mode découverte</strong> : posez-moi vos questions sur le référencement Google et IA, je "
               "vous montre ce que le logiciel peut faire pour votre site.";
    return "👋 Bonjour ! Je suis <strong>Tavrin</strong>, votre assistant IA.<br><br>Je suis là pour vous aider avec "
           "le logiciel, vos référencements, vos questions sur votre pack ou les résultats SEO. Comment puis-je vous "
           "aider ?";
}

std::string_view failed_load_welcome_text() {
    return "🚀 Bienvenue ! Je suis <strong>Tavrin</strong>, agent SEO & GEO. Comment puis-je vous aider ?";
}

std::string new_conversation_id() {
    unsigned char bytes[16] = {};
    if (!kernel_random(bytes, sizeof bytes)) {
        std::random_device device;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    std::string out;
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        out += hex;
    }
    return out;
}

std::string chat_plain_text(std::string_view markup) {
    // The words on one line. Each stretch between two breaks loses its
    // tags on its own (a "<" left open takes no more than its stretch), and
    // the stretches are joined by one blank.
    std::string out;
    size_t start = 0;
    const auto take = [&](size_t end) {
        const std::string words = strip_html(markup.substr(start, end - start));
        if (words.empty()) return;
        if (!out.empty()) out.push_back(' ');
        out += words;
    };
    // The first ">" after a "<" is the same for every "<" before it: it is
    // looked for again only once passed, so the text is read once.
    size_t close = 0;
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') continue;
        if (close <= i) close = markup.find('>', i + 1);
        if (close == std::string_view::npos) break;
        if (!is_break_tag(markup.substr(i + 1, close - i - 1))) continue;
        take(i);
        start = close + 1;
        i = close;
    }
    take(markup.size());
    return out;
}

}  // namespace pm
