#include "ui/chat/assistant_results.h"

#include "chat/chat_actions.h"
#include "richtext/richtext_markup.h"
#include "ui/chat/assistant_proposals.h"
#include "ui/chat/message_blocks.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "api/context.h"
#include "api/workers_chat.h"
#include "text/brand.h"
#include "ui/window/failure_results.h"
#include "text/i18n.h"
#include "text/text.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

namespace pm {

namespace {

constexpr std::int64_t RELOAD_AGE_MS = 15000;
constexpr std::int64_t SEND_SPACING_MS = 1500;

std::int64_t monotonic_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Within `span` ms of `since`; a clock that reads earlier counts as within.
bool within(const std::optional<std::int64_t>& since, std::int64_t span) {
    if (!since) return false;
    const std::int64_t now = monotonic_ms();
    return now < *since || now - *since < span;
}

std::string local_time_hhmm() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char out[8];
    std::strftime(out, sizeof out, "%H:%M", &local);
    return out;
}

bool in_discovery_mode(const HandlerContext& ctx) {
    std::lock_guard lock(ctx.api->mutex);
    return ctx.api->value.demo;
}

ChatMessage welcome_message(std::string_view text) { return {"bot", "", std::string(text), 0, 0}; }

bool has_user_message(const ChatState& chat) {
    for (const ChatMessage& m : chat.messages)
        if (m.role == "user") return true;
    return false;
}

// The typing texts of the question in flight, each once after its delay.
std::vector<QPointer<QTimer>>& progress_timers() {
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}

void stop_progress_timers() {
    for (QPointer<QTimer>& t : progress_timers()) {
        if (!t) continue;
        t->stop();
        t->deleteLater();
    }
    progress_timers().clear();
}

void start_progress_timers(AppWindow& window) {
    stop_progress_timers();
    static constexpr std::pair<int, const char*> steps[] = {
        {1, "Tavrin écrit…"},
        {5000, "✨ Optimisation en cours..."},
        {12000, "🚀 Génération de vos mots-clés..."},
        {20000, "🎯 Finalisation de la liste..."},
    };
    UiState* ui = &window.ui();
    for (const auto& [delay, text] : steps) {
        auto* timer = new QTimer(&window);
        timer->setSingleShot(true);
        timer->setInterval(delay);
        QObject::connect(timer, &QTimer::timeout, ui, [ui, text = text] {
            ui->set_assistant_progress_text(qs(translate(text)));
        });
        timer->start();
        progress_timers().emplace_back(timer);
    }
}

std::string_view current_page_word(const UiState& ui) {
    return chat_page_word(ss(ui.current_page()), ss(ui.current_subpage()));
}

void load_conversation(AppWindow& window, const HandlerContext& ctx) {
    ChatState& chat = chat_state();
    chat.loading = true;
    const std::uint64_t generation = chat.generation;
    window.ui().set_assistant_loading(true);
    const std::string welcome(welcome_text(in_discovery_mode(ctx)));
    run_session_worker(window, ctx, load_chat_conversation_task,
                       [generation, welcome](AppWindow& w, const HandlerContext& c,
                                             const ApiResult<nlohmann::json>& result, bool current) {
                           if (current) on_conversation_loaded(w, c, generation, welcome, result);
                       });
}

}  // namespace

std::string assistant_page_context(const UiState& ui) {
    const std::string_view word = current_page_word(ui);
    std::string context = localize_site_link(builtin_brand("fr").site + "/logiciel.html?action=" + std::string(word));
    if (word == "majupdate" && !ui.update_url().isEmpty())
        context += "&url=" + percent_encode(ss(ui.update_url()));
    else if (word == "mettreajourunreferencement" && ui.update_site_id() >= 1)
        context += "&id=" + std::to_string(ui.update_site_id());
    return context;
}

ChatState& chat_state() {
    static ChatState state;
    return state;
}

namespace {

// An answer the catalogue holds whole (the program's welcome, the lost
// connection) in the UI language; none for any other answer, whose blocks
// are translated one by one, never its raw markup line by line.
std::optional<std::string> whole_answer_in_ui_language(const std::string& content) {
    const TranslationTable* table = translation_table(current_lang());
    return table ? lookup_in_table(*table, content) : std::nullopt;
}

// The user's own message as one text block: nothing in it is read as
// markup, a bracketed marker included. Its text is drawn as it is.
MarkupMessage own_words_block(const std::string& content) {
    MarkupBlock block;
    block.plain_text = content;
    MarkupMessage message;
    message.blocks.push_back(std::move(block));
    message.plain_text = content;
    return message;
}

}  // namespace

void render_conversation(UiState& ui, const ChatState& chat) {
    std::vector<AssistantMessageRow> rows;
    for (const ChatMessage& m : chat.messages) {
        const bool user = m.role == "user";
        // The user's own words are shown and copied as typed.
        const std::optional<std::string> whole = user ? std::nullopt : whole_answer_in_ui_language(m.content);
        const std::string& content = whole ? *whole : m.content;
        MarkupMessage blocks = user ? own_words_block(content)
                                    : with_site_link_buttons(parse_assistant_markup(content, MarkupProse::html_sections));
        std::string copy = user ? content : chat_plain_text(content);
        // An answer translated whole is not looked up again block by block.
        // One whose blocks read in the UI language is copied as they read,
        // on one line; the service's own answers are copied as sent.
        if (!user && !whole) {
            MarkupMessage translated = translated_markup(blocks);
            if (translated.blocks != blocks.blocks) copy = collapse_white_space(translated.plain_text);
            blocks = std::move(translated);
        }
        rows.push_back({qs(m.role), qs(m.time), qs(copy), m.id, m.feedback, message_block_rows(std::move(blocks))});
    }
    ui.assistant_messages_list().replace(std::move(rows));
    // The questions offered until the first one is asked, in the UI
    // language; a picked one is asked in the words it shows.
    QStringList suggestions;
    if (!has_user_message(chat))
        for (const std::string& q : chat_suggested_questions(current_page_word(ui), ui.keywords_min(), SUPPORT_PHONE))
            suggestions.append(qs(translate(q)));
    ui.set_assistant_suggestions(suggestions);
    keep_language_rebuild("assistant", [](AppWindow& w) { render_conversation(w.ui(), chat_state()); });
}

bool conversation_reload_due(const std::optional<std::int64_t>& last_load_ms, std::int64_t now_ms) {
    if (!last_load_ms) return true;
    return now_ms >= *last_load_ms && now_ms - *last_load_ms > RELOAD_AGE_MS;
}

void open_assistant_panel(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    ui.set_assistant_open(true);
    ui.set_assistant_teaser(QString());
    ui.set_assistant_unread_count(0);
    ChatState& chat = chat_state();
    chat.presented = true;
    if (!chat.loaded && !chat.loading) {
        load_conversation(window, ctx);
        return;
    }
    render_conversation(ui, chat);
    if (chat.loading || (chat.fresh_local && !has_user_message(chat)) ||
        !conversation_reload_due(chat.last_load_ms, monotonic_ms()) ||
        ui.assistant_busy() || ui.assistant_edit_message_id() != 0 || in_discovery_mode(ctx))
        return;
    chat.last_load_ms = monotonic_ms();
    const std::uint64_t generation = chat.generation;
    run_session_worker(window, ctx, reload_chat_conversation_task,
                       [generation](AppWindow& w, const HandlerContext&, const ApiResult<nlohmann::json>& result,
                                    bool current) {
                           if (current) on_conversation_reloaded(w, generation, result);
                       });
}

void on_conversation_loaded(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                            const std::string& welcome, const ApiResult<nlohmann::json>& result) {
    ChatState& chat = chat_state();
    if (generation != chat.generation) return;
    UiState& ui = window.ui();
    chat.loading = false;
    ui.set_assistant_loading(false);
    if (!result) {
        chat.pending_question.reset();
        if (!unhandled_failure_text(window, ctx, result.error())) return;
        chat.messages = {welcome_message(failed_load_welcome_text())};
        render_conversation(ui, chat);
        return;
    }
    chat.sid = conversation_sid(*result);
    chat.messages = parse_conversation(*result);
    chat.last_load_ms = monotonic_ms();
    chat.fresh_local = false;
    chat.loaded = true;
    if (chat.messages.empty()) chat.messages.push_back(welcome_message(welcome));
    render_conversation(ui, chat);
    std::optional<std::string> pending = std::exchange(chat.pending_question, std::nullopt);
    if (pending) send_chat_question(window, ctx, *pending);
}

void on_conversation_reloaded(AppWindow& window, std::uint64_t generation, const ApiResult<nlohmann::json>& result) {
    ChatState& chat = chat_state();
    UiState& ui = window.ui();
    if (generation != chat.generation || ui.assistant_busy() || !result) return;
    const std::string sid = conversation_sid(*result);
    std::vector<ChatMessage> messages = parse_conversation(*result);
    if (sid.empty() || messages.empty() || same_conversation(chat.sid, chat.messages, sid, messages)) return;
    chat.sid = sid;
    chat.messages = std::move(messages);
    chat.fresh_local = false;
    render_conversation(ui, chat);
}

void start_new_conversation(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.assistant_busy()) return;
    ChatState& chat = chat_state();
    ++chat.generation;
    chat.sid = new_conversation_id();
    chat.fresh_local = true;
    chat.last_load_ms = monotonic_ms();
    chat.messages = {welcome_message(welcome_text(in_discovery_mode(ctx)))};
    chat.loaded = true;
    chat.loading = false;
    chat.pending_question.reset();
    stop_progress_timers();
    ui.set_assistant_edit_message_id(0);
    ui.set_assistant_input(QString());
    ui.set_assistant_loading(false);
    render_conversation(ui, chat);
}

void send_chat_question(AppWindow& window, const HandlerContext& ctx, const std::string& text) {
    const std::string question = chat_question(text);
    UiState& ui = window.ui();
    if (question.empty() || ui.assistant_busy()) return;
    ChatState& chat = chat_state();
    if (!chat.loaded) {
        chat.pending_question = question;
        ui.set_assistant_input(QString());
        if (!chat.loading) load_conversation(window, ctx);
        return;
    }
    // A second question hard on the heels of the last one stays in the
    // composer.
    if (within(chat.last_send_ms, SEND_SPACING_MS)) return;
    if (const int edited = ui.assistant_edit_message_id(); edited > 0) {
        ui.set_assistant_edit_message_id(0);
        cut_conversation_at(chat.messages, edited);
        run_session_worker(
            window, ctx, bind_task(edit_chat_message_task, chat.sid, edited),
            [](AppWindow&, const HandlerContext&, const ApiResult<nlohmann::json>&, bool) {});
    }
    chat.last_send_ms = monotonic_ms();
    chat.messages.push_back({"user", local_time_hhmm(), question, 0, 0});
    ui.set_assistant_input(QString());
    ui.set_assistant_teaser(QString());
    ui.set_assistant_busy(true);
    ui.set_assistant_progress_text(QString());
    render_conversation(ui, chat);
    start_progress_timers(window);
    const std::uint64_t generation = chat.generation;
    ui.set_assistant_failed_question(QString());
    run_session_worker(
        window, ctx, bind_task(send_chat_message_task, chat.sid, question, assistant_page_context(ui)),
        [generation, question](AppWindow& w, const HandlerContext& c, const ChatSendOutcome& outcome, bool current) {
            on_chat_send_done(w, c, generation, question, outcome, current);
        });
}

void on_chat_send_done(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                       const std::string& question, const ChatSendOutcome& outcome, bool current) {
    if (!current) return;
    on_chat_answer(window, ctx, generation, question, outcome.reply, outcome.restarted);
}

void on_chat_answer(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                    const std::string& question, const ApiResult<nlohmann::json>& result, bool restarted) {
    ChatState& chat = chat_state();
    if (generation != chat.generation) return;
    if (restarted && result) chat.sid.clear();
    UiState& ui = window.ui();
    stop_progress_timers();
    ui.set_assistant_busy(false);
    ui.set_assistant_progress_text(QString());
    ChatAnswer answer;
    if (!result) {
        if (!unhandled_failure_text(window, ctx, result.error())) return;
        answer = lost_connection_answer();
    } else {
        answer = read_chat_answer(*result);
    }
    // The user's own words, offered again as they were sent.
    ui.set_assistant_failed_question(answer.failed ? qs(question) : QString());
    append_answer(chat.messages, answer, local_time_hhmm());
    if (!ui.assistant_open()) ui.set_assistant_unread_count(ui.assistant_unread_count() + 1);
    render_conversation(ui, chat);
}

void begin_message_edit(AppWindow& window, int message_id) {
    if (message_id <= 0) return;
    const ChatState& chat = chat_state();
    const auto found = std::find_if(chat.messages.begin(), chat.messages.end(), [message_id](const ChatMessage& m) {
        return m.role == "user" && m.id == message_id;
    });
    if (found == chat.messages.end()) return;
    const ChatMessage& m = *found;
    UiState& ui = window.ui();
    ui.set_assistant_edit_message_id(m.id);
    // The user's own words, as the bubble shows them.
    ui.set_assistant_input(qs(m.content));
}

void send_message_feedback(AppWindow& window, const HandlerContext& ctx, std::int32_t message_id,
                           std::int32_t score) {
    // Helpful (1) or not (-1): no other score means anything to the service.
    if (message_id <= 0 || (score != 1 && score != -1)) return;
    ChatState& chat = chat_state();
    for (ChatMessage& m : chat.messages) {
        if (m.role != "bot" || m.id != message_id) continue;
        m.feedback = score;
        break;
    }
    render_conversation(window.ui(), chat);
    run_session_worker(
        window, ctx, bind_task(send_chat_feedback_task, ChatFeedback{chat.sid, message_id, score}),
        [](AppWindow& w, const HandlerContext&, const ApiResult<nlohmann::json>& result, bool current) {
            if (current && result) show_toast(w, "Merci pour votre retour !", "success");
        });
}

void follow_assistant_link(AppWindow& window, const QString& target) {
    UiState& ui = window.ui();
    const ChatAction action = read_chat_action(ss(target), current_lang());
    switch (action.kind) {
        case ChatActionKind::none: return;
        case ChatActionKind::apply_all: apply_all_assistant_proposals(window); return;
        case ChatActionKind::call_support:
            show_toast(window, "Appelez-nous au " + action.text + " (du lundi au vendredi, 9h30 – 18h00).", "info");
            return;
        case ChatActionKind::support_page: emit ui.open_app_link(QStringLiteral("support")); return;
        case ChatActionKind::app_page:
            emit ui.open_app_link(qs(action.text));
            ui.set_assistant_open(false);
            return;
        case ChatActionKind::web_link: emit ui.open_url(qs(action.text)); return;
    }
}

void retry_failed_question(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const std::string question = ss(ui.assistant_failed_question());
    if (question.empty() || ui.assistant_busy()) return;
    ui.set_assistant_failed_question(QString());
    ChatState& chat = chat_state();
    std::vector<ChatMessage>& messages = chat.messages;
    // The failure text made here goes, then the question it answered.
    if (!messages.empty() && messages.back().role == "bot" && messages.back().id == 0) messages.pop_back();
    if (!messages.empty() && messages.back().role == "user" && messages.back().content == question) messages.pop_back();
    // Asked again on purpose: no spacing holds it back.
    chat.last_send_ms.reset();
    render_conversation(ui, chat);
    send_chat_question(window, ctx, question);
}

void stage_lost_answer(AppWindow& window) {
    static constexpr std::string_view QUESTION = "Combien de temps pour être visible sur Google ?";
    ChatState& chat = chat_state();
    const std::string time = local_time_hhmm();
    // The question as the user would have typed it, in the UI language.
    const std::string question = translate(QUESTION);
    chat.messages.push_back({"user", time, question, 0, 0});
    chat.messages.push_back({"bot", time, lost_connection_answer().text, 0, 0});
    window.ui().set_assistant_failed_question(qs(question));
    render_conversation(window.ui(), chat);
}

void reset_chat(UiState& ui) {
    ChatState& chat = chat_state();
    ++chat.generation;
    chat.sid.clear();
    chat.messages.clear();
    chat.loaded = chat.loading = chat.fresh_local = chat.presented = false;
    chat.pending_question.reset();
    chat.last_load_ms.reset();
    stop_progress_timers();
    ui.set_assistant_open(false);
    ui.set_assistant_busy(false);
    ui.set_assistant_loading(false);
    ui.set_assistant_input(QString());
    ui.set_assistant_teaser(QString());
    ui.set_assistant_unread_count(0);
    ui.set_assistant_edit_message_id(0);
    ui.set_assistant_failed_question(QString());
    render_conversation(ui, chat);
}

void install_assistant_handlers(AppWindow& window, const HandlerContext& ctx) {
    install_handler(window, &UiState::open_assistant, ctx, open_assistant_panel);
    install_handler(window, &UiState::open_assistant_from_teaser, ctx, open_assistant_panel);
    install_handler(window, &UiState::assistant_send, ctx,
                    [](AppWindow& w, const HandlerContext& c, const QString& text) {
                        send_chat_question(w, c, text.toStdString());
                    });
    install_handler(window, &UiState::submit_message_edit, ctx, [](AppWindow& w, const HandlerContext& c) {
        send_chat_question(w, c, w.ui().assistant_input().toStdString());
    });
    install_handler(window, &UiState::apply_assistant_suggestion, ctx,
                    [](AppWindow& w, const HandlerContext& c, const QString& text) {
                        send_chat_question(w, c, text.toStdString());
                    });
    install_handler(window, &UiState::follow_assistant_link, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& link) { follow_assistant_link(w, link); });
    install_handler(window, &UiState::send_assistant_feedback, ctx,
                    [](AppWindow& w, const HandlerContext& c, int id, int score) {
                        send_message_feedback(w, c, id, score);
                    });
    install_handler(window, &UiState::assistant_new_conversation, ctx, start_new_conversation);
    install_handler(window, &UiState::begin_message_edit, ctx,
                    [](AppWindow& w, const HandlerContext&, int id) { begin_message_edit(w, id); });
    install_handler(window, &UiState::assistant_retry, ctx, retry_failed_question);
    install_handler(window, &UiState::apply_proposal, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& key, const QString& value,
                       const QString& mode, int) { apply_assistant_proposal(w, ss(key), ss(value), ss(mode)); });
    install_handler(window, &UiState::clear_assistant_input, ctx, [](AppWindow& w, const HandlerContext&) {
        w.ui().set_assistant_input(QString());
        w.ui().set_assistant_edit_message_id(0);
    });
}

}  // namespace pm
