#include "ui/scenes/scene_handlers.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QTimer>
#include <QVariant>
#include <map>
#include <thread>

#include "demo/demo_state.h"
#include "help/help.h"
#include "ui/admin/admin_results.h"
#include "text/i18n.h"
#include "app/logger.h"
#include "ui/chat/assistant_results.h"
#include "ui/chat/teaser_results.h"
#include "ui/pages/pages_handlers.h"
#include "app/paths.h"
#include "ui/seo/seo_handlers.h"
#include "ui/sites/site_form_results.h"
#include "text/translate.h"
#include "text/text.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"

namespace pm {

namespace {

// A step the window cannot carry out yet is logged and skipped.
void log_skipped(const SceneAction& action) {
    static const char* const SPECIAL[] = {"law_firm_statistics", "clear_engine_choices", "edit_last_question",
                                          "help_entry", "seo_report", "admin_sample", "admin_card_sample",
                                          "chat_lost_answer", "show_conversation", "chat_teaser"};
    const int special = static_cast<int>(action.op) - static_cast<int>(SceneOp::law_firm_statistics);
    const std::string what = special >= 0 ? SPECIAL[special] : action.name;
    log_line("INFO", "scène : étape non disponible pour l'instant : " + what);
}

// A step's text in the UI language; the sample addresses it types are those
// of the language's sample sites, as every page shows them, unless the step
// keeps its text as written.
QString scene_text(const SceneAction& action) {
    if (action.as_written) return qs(action.text);
    return qs(action.translated ? translate(action.text) : demo_domain_for_lang(current_lang(), action.text));
}

// Raises the window callback `name` with these arguments; the callback must
// take exactly that many, of types the values convert to.
bool raise_callback(UiState& ui, const std::string& name, const QVariantList& args) {
    const QMetaObject* meta = ui.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal || method.name() != name.c_str() ||
            method.parameterCount() != args.size())
            continue;
        QVariantList converted = args;
        for (int p = 0; p < args.size(); ++p)
            if (!converted[p].convert(method.parameterMetaType(p))) return false;
        QGenericArgument generic[4];
        if (converted.size() > 4) return false;
        for (int p = 0; p < converted.size(); ++p)
            generic[p] = QGenericArgument(method.parameterMetaType(p).name(), converted[p].constData());
        return method.invoke(&ui, Qt::DirectConnection, generic[0], generic[1], generic[2], generic[3]);
    }
    return false;
}

// Sets the window state property `name`, converted to its type.
bool set_state(UiState& ui, const std::string& name, QVariant value) {
    const QMetaObject* meta = ui.metaObject();
    const int index = meta->indexOfProperty(name.c_str());
    if (index < 0) return false;
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable() || !value.convert(property.metaType())) return false;
    return property.write(&ui, value);
}

QAbstractItemModel* state_list(UiState& ui, const char* name) {
    return qobject_cast<QAbstractItemModel*>(ui.property(name).value<QObject*>());
}

QVariant row_value(const QAbstractItemModel& model, int row, const QByteArray& role_name) {
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        if (it.value() == role_name) return model.data(model.index(row, 0), it.key());
    return {};
}

// The law-firm step of the statistics page: the firm's site chosen, then
// the last 30 days and the 30 before put in the range fields, which the
// visitor can apply.
bool show_law_firm_statistics(UiState& ui) {
    const QStringList sites = ui.analytics_site_names();
    for (int row = 0; row < sites.size(); ++row) {
        // The list shows the sites' titles ("Cabinet Lesgard — …").
        if (sites[row].contains(QStringLiteral("lesgard"), Qt::CaseInsensitive)) {
            raise_callback(ui, "analytics_site_selected", {row});
            break;
        }
    }
    const QDate today = QDate::currentDate();
    const LawFirmPeriods periods = law_firm_periods(today.year(), today.month(), today.day());
    ui.set_analytics_range_from(qs(periods.from));
    ui.set_analytics_range_to(qs(periods.to));
    ui.set_analytics_compare_from(qs(periods.compare_from));
    ui.set_analytics_compare_to(qs(periods.compare_to));
    return true;
}

// The last question the user sent (one the service gave an id) put back
// into the input for correcting.
bool edit_last_question(UiState& ui) {
    QAbstractItemModel* messages = state_list(ui, "assistant_messages");
    if (!messages) return false;
    for (int row = messages->rowCount() - 1; row >= 0; --row) {
        if (row_value(*messages, row, "role").toString() == QStringLiteral("user") &&
            row_value(*messages, row, "id").toInt() > 0)
            return raise_callback(ui, "begin_message_edit", {row_value(*messages, row, "id")});
    }
    return true;  // nothing to correct yet
}

// The help centre with one article open: section in the text, entry in
// the second text.
bool open_scene_help_entry(UiState& ui, const SceneAction& action) {
    const std::optional<std::pair<int32_t, int32_t>> entry = read_help_article_id(action.text + ":" + action.second);
    if (!entry || entry->first < 0 || entry->second < 0) return false;
    open_help_article(help_state(), static_cast<size_t>(entry->first), static_cast<size_t>(entry->second));
    render_help_centre(ui);
    return true;
}

}  // namespace

bool run_scene_action(AppWindow& window, const HandlerContext&, const SceneAction& action) {
    UiState& ui = window.ui();
    switch (action.op) {
    case SceneOp::law_firm_story:
        process_demo_state().lesgard_scenario.store(true, std::memory_order_relaxed);
        return true;
    case SceneOp::language:
        switch_ui_language(window, action.text);
        return true;
    case SceneOp::call:
        return raise_callback(ui, action.name, {});
    case SceneOp::call_text:
        return raise_callback(ui, action.name, {scene_text(action)});
    case SceneOp::call_text_pair:
        return raise_callback(ui, action.name, {scene_text(action), qs(action.second)});
    case SceneOp::call_number:
        return raise_callback(ui, action.name, {action.number});
    case SceneOp::set_text:
        return set_state(ui, action.name, scene_text(action));
    case SceneOp::set_number:
        return set_state(ui, action.name, action.number);
    case SceneOp::set_flag:
        return set_state(ui, action.name, action.number != 0);
    case SceneOp::law_firm_statistics:
        return show_law_firm_statistics(ui);
    case SceneOp::edit_last_question:
        return edit_last_question(ui);
    case SceneOp::clear_engine_choices:
        clear_new_site_engines(window);
        update_add_site_blocker(ui);
        return true;
    case SceneOp::help_entry:
        return open_scene_help_entry(ui, action);
    case SceneOp::seo_report:
        if (action.text == "pdf") demo_export_seo_pdf(window);
        else if (action.text == "csv") demo_export_seo_csv(window);
        return true;
    case SceneOp::admin_sample:
        show_demo_admin_data(window, action.number != 0);
        return true;
    case SceneOp::admin_card_sample:
        show_demo_admin_client_card(window);
        return true;
    case SceneOp::chat_lost_answer:
        stage_lost_answer(window);
        return true;
    case SceneOp::show_conversation:
        render_conversation(ui, chat_state());
        return true;
    case SceneOp::chat_teaser:
        show_teaser_text(window, action.text);
        return true;
    }
    return false;
}

void run_scene_steps(AppWindow& window, const HandlerContext& ctx, const std::vector<SceneStep>& steps) {
    // One timer per moment, so the actions of a moment keep their order.
    std::map<int, std::vector<SceneAction>> later;
    auto run = [](AppWindow& w, const HandlerContext& c, const SceneAction& action) {
        if (!run_scene_action(w, c, action)) log_skipped(action);
    };
    for (const SceneStep& step : steps) {
        if (step.at_ms <= 0)
            run(window, ctx, step.action);
        else
            later[step.at_ms].push_back(step.action);
    }
    for (auto& [at_ms, actions] : later) {
        QTimer::singleShot(at_ms, &window, [weak = WeakWindow(&window), ctx, actions = std::move(actions),
                                            ui_thread = std::this_thread::get_id(), run]() {
            AppWindow* w = weak.data();
            if (!w || std::this_thread::get_id() != ui_thread) return;
            for (const SceneAction& action : actions) run(*w, ctx, action);
        });
    }
}

void play_demo_scene(AppWindow& window, const HandlerContext& ctx, const std::string& scene) {
    const std::optional<std::string> law_firm = env_var("PM_DEMO_LESGARD");
    run_scene_steps(window, ctx, demo_scene_plan(scene, law_firm && is_valid_utf8(*law_firm)));
}

}  // namespace pm
