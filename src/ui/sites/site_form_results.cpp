#include "ui/sites/site_form_results.h"

#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <functional>
#include <ctime>

#include "api/workers_sites.h"
#include "api/workers_tools.h"
#include "ui/window/failure_results.h"
#include "ui/window/language_texts.h"
#include "ui/jobs/jobs_results.h"
#include "app/logger.h"
#include "files/images.h"
#include "ui/nav/nav_hooks.h"
#include "ui/session/session_results.h"
#include "sites/site_form.h"
#include "text/text.h"
#include "ui/jobs/tools_handlers.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "ui/window/ui_state.h"
#include "text/view.h"
#include "ui/window/window_handlers.h"

namespace pm {

namespace {

// The engines each form offers and those chosen (UI thread).
struct EngineChoices {
    std::vector<EngineDto> known;
    std::vector<std::string> selected;
};

EngineChoices& new_site_engines_state() {
    static EngineChoices* state = new EngineChoices;
    return *state;
}

EngineChoices& update_engines_state() {
    static EngineChoices* state = new EngineChoices;
    return *state;
}

// The site on the update form, as the cache or the service last described
// it; empty while no site is chosen (UI thread).
SiteItem& update_form_site_state() {
    static SiteItem* site = new SiteItem;
    return *site;
}

QString tr_qs(const std::string& text) { return qs(translate(text)); }

bool in_config_mode(UiState& ui) { return ui.current_subpage() == QLatin1String("config"); }

QVariantList engine_rows(const EngineChoices& choices) {
    QVariantList rows;
    for (const EngineRow& engine : engines_to_rows(choices.known, choices.selected)) {
        QVariantMap row;
        row[QStringLiteral("key")] = qs(engine.key);
        row[QStringLiteral("label")] = qs(engine.label);
        row[QStringLiteral("locked_reason")] = qs(engine.locked_reason);
        row[QStringLiteral("available")] = engine.available;
        row[QStringLiteral("geo")] = engine.geo;
        row[QStringLiteral("selected")] = engine.selected;
        rows << row;
    }
    return rows;
}

void show_new_site_engines(UiState& ui) {
    const EngineChoices& choices = new_site_engines_state();
    ui.set_new_site_engines(engine_rows(choices));
    ui.set_add_engines_selected(static_cast<int>(choices.selected.size()));
}

void show_update_engines(UiState& ui) {
    const EngineChoices& choices = update_engines_state();
    ui.set_update_engines(engine_rows(choices));
    ui.set_selected_engine_count(static_cast<int>(choices.selected.size()));
}

// The keys of the engines on offer, or of those the user may choose.
std::vector<std::string> engine_keys(const std::vector<EngineDto>& engines, bool available_only) {
    std::vector<std::string> keys;
    for (const EngineDto& engine : engines)
        if (engine.available || !available_only) keys.push_back(engine.key);
    return keys;
}

void toggle_choice(EngineChoices& choices, const std::string& key) {
    toggle_engine_choice(choices.selected, key, engine_keys(choices.known, true));
}

// The keyword limits a reply carries, kept coherent: at least one keyword,
// and a maximum never under the minimum.
void set_keyword_limits(UiState& ui, int min, int max) {
    const int at_least = std::max(min, 1);
    ui.set_keywords_min(at_least);
    ui.set_keywords_max(std::max(max, at_least));
}

SiteFormInput new_site_input(UiState& ui) {
    return {ss(ui.new_site_url()), ss(ui.new_site_title()), ss(ui.new_site_description()),
            ss(ui.new_site_keywords())};
}

void show_new_site_errors(UiState& ui, const SiteFormErrors& errors) {
    ui.set_new_site_url_error(tr_qs(errors.url));
    ui.set_new_site_title_error(tr_qs(errors.title));
    ui.set_new_site_description_error(tr_qs(errors.description));
    ui.set_new_site_keywords_error(tr_qs(errors.keywords));
}

QStringList translated_lines(const SiteFormErrors& errors) {
    QStringList lines;
    for (const std::string* e : {&errors.url, &errors.title, &errors.description, &errors.keywords})
        if (!e->empty()) lines << tr_qs(*e);
    return lines;
}


constexpr const char* preparation_steps[] = {
    "Vérification de l'accessibilité de votre site…",
    "Contrôle des doublons dans votre compte…",
    "Capture d'écran de votre site…",
    "Préparation des moteurs de recherche et des IA…",
    "Mise en file d'attente de vos mots-clés…",
};

const QString preparation_timer_name = QStringLiteral("new_site_preparation_timer");

void stop_preparation_timer(UiState& ui) {
    if (QTimer* timer = ui.findChild<QTimer*>(preparation_timer_name)) timer->deleteLater();
}

// The status line moves on every 2.6 s and stays on the last step.
void start_preparation_timer(UiState& ui) {
    stop_preparation_timer(ui);
    ui.set_preparation_status(tr_qs(preparation_steps[0]));
    auto* timer = new QTimer(&ui);
    timer->setObjectName(preparation_timer_name);
    timer->setInterval(2600);
    QObject::connect(timer, &QTimer::timeout, timer, [&ui, timer, step = size_t{0}]() mutable {
        step = std::min(step + 1, std::size(preparation_steps) - 1);
        ui.set_preparation_status(tr_qs(preparation_steps[step]));
        if (step + 1 == std::size(preparation_steps)) timer->stop();
    });
    timer->start();
}

const SiteItem* cached_site(int site_id) {
    const std::vector<SiteItem>& sites = cached_sites();
    const auto found = std::find_if(sites.begin(), sites.end(), [&](const SiteItem& s) { return s.id == site_id; });
    return found == sites.end() ? nullptr : &*found;
}

// The form's address, title and description from a site, as its card
// shows them (the site's own words, sent back with the update): all the
// form takes from the cached site.
void fill_update_texts(UiState& ui, const SiteItem& site) {
    ui.set_update_url(qs(site.url));
    ui.set_update_title(qs(site.title));
    ui.set_update_description(qs(site.description));
}

// The form from the service's details of a site: its texts as its card
// shows them, and its keywords text whole, as the service sent it (the
// user's own words, sent back as they are), and counted.
void fill_update_form(UiState& ui, const SiteItem& site) {
    fill_update_texts(ui, site);
    ui.set_update_keywords(qs(site.keywords_csv));
    ui.set_auto_update_keyword_count(count_keywords(site.keywords_csv));
}

// What the user wrote in the form of a site over the texts it was filled
// with: the form reopened on that site by a language switch keeps it, and
// takes only the texts the user left.
struct TypedUpdateTexts {
    std::optional<QString> title, description, keywords;
};

TypedUpdateTexts typed_update_texts(const UiState& ui, int site_id) {
    TypedUpdateTexts typed;
    const SiteItem& filled = update_form_site_state();
    if (site_id == 0 || ui.update_site_id() != site_id || filled.id != site_id) return typed;
    if (ui.update_title() != qs(filled.title)) typed.title = ui.update_title();
    if (ui.update_description() != qs(filled.description)) typed.description = ui.update_description();
    if (ui.update_keywords() != qs(filled.keywords_csv)) typed.keywords = ui.update_keywords();
    return typed;
}

void put_typed_update_texts(UiState& ui, const TypedUpdateTexts& typed) {
    if (typed.title) ui.set_update_title(*typed.title);
    if (typed.description) ui.set_update_description(*typed.description);
    if (typed.keywords) {
        ui.set_update_keywords(*typed.keywords);
        ui.set_auto_update_keyword_count(count_keywords(ss(*typed.keywords)));
    }
}

void load_site_detail(AppWindow& window, const HandlerContext& ctx, int site_id, const TypedUpdateTexts& typed) {
    const std::uint64_t request = ctx.site_detail_requests->fetch_add(1) + 1;
    run_session_worker(
        window, ctx, bind_task(fetch_site_detail_task, site_id),
        [site_id, request, typed](AppWindow& w, const HandlerContext& c, const ApiResult<SiteDetailResponse>& result,
                                  bool current) {
            UiState& ui = w.ui();
            // Only the last request of the site still on the form counts.
            if (c.site_detail_requests->load() != request || ui.update_site_id() != site_id) return;
            ui.set_update_form_loading(false);
            if (!current) return;
            if (!result) {
                if (std::optional<std::string> text = unhandled_failure_text(w, c, result.error()))
                    ui.set_form_errors({qs(*text)});
                return;
            }
            fill_update_form(ui, result->site);
            put_typed_update_texts(ui, typed);
            update_form_site_state() = result->site;
            ui.set_update_site(site_card(result->site, static_cast<Instant>(std::time(nullptr))));
            set_keyword_limits(ui, result->keywords_min, result->keywords_max);
            EngineChoices& choices = update_engines_state();
            choices.known = result->engines;
            choices.selected = preselected_engines(result->site.engines, engine_keys(choices.known, false),
                                                   engine_keys(choices.known, true));
            show_update_engines(ui);
        });
}

// The update form's problems in the UI language; a change of language
// words them again while the form still shows them.
void show_update_problems(AppWindow& window, std::vector<std::string> problems) {
    show_lines_in_ui_language(window, "update-form-problems",
                              {&UiState::form_errors, &UiState::set_form_errors},
                              [problems = std::move(problems)] {
                                  QStringList lines;
                                  for (const std::string& problem : problems) lines << tr_qs(problem);
                                  return lines;
                              });
}

// The update form in its "config" mode: the site's automatic-update
// settings checked, then sent with POST /majauto/config.
void send_majauto_config(AppWindow& window, const HandlerContext& ctx, const SiteFormInput& input) {
    UiState& ui = window.ui();
    const std::vector<std::string> engines = update_engines_state().selected;
    show_update_problems(window, check_majauto_config(input, !engines.empty()));
    if (!ui.form_errors().isEmpty()) return;
    ui.set_form_submitting(true);
    const std::string& address = update_form_site_state().url;
    // The texts go as typed: their blanks count only for the checks.
    const MajAutoConfig config{address.empty() ? std::string(trim_white_space(input.url)) : address, input.title,
                               input.description, split_keywords(input.keywords), engines};
    run_session_worker(
        window, ctx, bind_task(save_majauto_config_task, config),
        [](AppWindow& w, const HandlerContext& c, const ApiResult<TitledMessage>& result, bool current) {
            w.ui().set_form_submitting(false);
            if (current) finish_majauto_config_save(w, c, result);
        });
}

}  // namespace

void load_new_site_engines(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(
        window, ctx, fetch_engines_task,
        [](AppWindow& w, const HandlerContext& c, const ApiResult<EnginesResponse>& result, bool current) {
            if (!current) return;
            if (!result) {
                handle_session_expiry(w, c, result.error());
                return;
            }
            UiState& ui = w.ui();
            new_site_engines_state().known = result->engines;
            set_keyword_limits(ui, result->keywords_min, result->keywords_max);
            ui.set_credits_remaining(result->credits_remaining);
            // The service's step time paces the follow-up of the jobs it starts;
            // the discovery mode keeps its own pace.
            if (result->temps_etape_ms > 0 && !ui.discovery_mode())
                c.poll_interval_ms->store(static_cast<std::uint64_t>(result->temps_etape_ms));
            show_new_site_engines(ui);
        });
}

void reset_new_site_form(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    for (void (UiState::*set)(const QString&) :
         {&UiState::set_new_site_url, &UiState::set_new_site_title, &UiState::set_new_site_description,
          &UiState::set_new_site_keywords})
        (ui.*set)(QString());
    show_new_site_errors(ui, {});
    ui.set_new_site_problems({});
    ui.set_new_site_duplicate_id(0);
    ui.set_new_site_keyword_count(0);
    ui.set_new_site_current_step(1);
    ui.set_new_site_preparing(false);
    stop_preparation_timer(ui);
    clear_new_site_engines(window);
    if (new_site_engines_state().known.empty()) load_new_site_engines(window, ctx);
}

void check_new_site_keywords(AppWindow& window) {
    UiState& ui = window.ui();
    const int count = count_keywords(ss(ui.new_site_keywords()));
    ui.set_new_site_keyword_count(count);
    if (!ui.new_site_keywords_error().isEmpty())
        ui.set_new_site_keywords_error(tr_qs(keyword_count_error(count, ui.keywords_min(), ui.keywords_max())));
}

void set_new_site_step(AppWindow& window, int step) { window.ui().set_new_site_current_step(std::clamp(step, 1, 3)); }

void validate_new_site_step(AppWindow& window) {
    UiState& ui = window.ui();
    const int step = ui.new_site_current_step();
    const SiteFormErrors errors = check_site_form_step(new_site_input(ui), step, ui.keywords_min(), ui.keywords_max());
    show_new_site_errors(ui, errors);
    if (errors.ok()) set_new_site_step(window, step + 1);
}

void toggle_new_site_engine(AppWindow& window, const std::string& key) {
    toggle_choice(new_site_engines_state(), key);
    show_new_site_engines(window.ui());
}

void clear_new_site_engines(AppWindow& window) {
    new_site_engines_state().selected.clear();
    show_new_site_engines(window.ui());
}

void toggle_update_engine(AppWindow& window, const std::string& key) {
    toggle_choice(update_engines_state(), key);
    show_update_engines(window.ui());
}

namespace {

// The form's problems; a change of language makes them again in the new
// language while the form still shows them.
void show_new_site_problems(AppWindow& window, std::function<QStringList()> lines) {
    show_lines_in_ui_language(window, "site-form-problems",
                              {&UiState::new_site_problems, &UiState::set_new_site_problems}, std::move(lines));
}

}  // namespace

void submit_new_site(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.new_site_preparing()) return;
    const SiteFormInput input = new_site_input(ui);
    const SiteFormErrors errors = check_site_form(input, ui.keywords_min(), ui.keywords_max(), true);
    show_new_site_errors(ui, errors);
    ui.set_new_site_duplicate_id(0);
    if (!errors.ok()) {
        show_new_site_problems(window, [errors] { return translated_lines(errors); });
        return;
    }
    const std::vector<std::string> engines = new_site_engines_state().selected;
    if (engines.empty()) {
        show_new_site_problems(window, [] { return QStringList{tr_qs("Sélectionnez au moins un moteur de recherche.")}; });
        return;
    }
    ui.set_new_site_problems({});
    ui.set_new_site_preparing(true);
    start_preparation_timer(ui);
    // The address as its check read it; the title and the description are
    // the user's own words, sent as typed.
    const NewSiteRequest request{std::string(trim_white_space(input.url)), input.title, input.description,
                                 input.keywords, engines};
    run_session_worker(
        window, ctx, bind_task(start_new_referencing_task, request),
        [address = request.url](AppWindow& w, const HandlerContext& c, const ApiResult<StartResponse>& result,
                                bool current) {
            UiState& state = w.ui();
            state.set_new_site_preparing(false);
            stop_preparation_timer(state);
            if (!current) return;
            if (!result) {
                if (handle_session_expiry(w, c, result.error())) return;
                show_new_site_problems(w, [error = result.error()] { return failure_lines(error); });
                const ApiHttpError* http = http_error(result.error());
                state.set_new_site_duplicate_id(http ? http->duplicate_site_id : 0);
                return;
            }
            log_line("INFO", "nouveau référencement lancé (idref " + std::to_string(result->idref) + ")");
            // The site's new referencing makes a new screenshot: the one held is dropped.
            forget_site_screenshot(site_screenshot(state, address));
            if (result->temps_etape_ms > 0) c.poll_interval_ms->store(static_cast<std::uint64_t>(result->temps_etape_ms));
            reset_new_site_form(w, c);
            // The started referencing uses one credit of those the site list gave.
            state.set_credits_remaining(std::max(0, state.credits_remaining() - 1));
            show_process_started(w, "new");
            begin_process_follow_up(w, c, static_cast<long long>(c.poll_interval_ms->load()));
            show_toast(w, "Référencement lancé ! Suivez sa progression en direct.", "success");
        });
}

namespace {

void show_update_form(AppWindow& window, const HandlerContext& ctx, int site_id, const TypedUpdateTexts& typed) {
    UiState& ui = window.ui();
    ui.set_update_site_id(site_id);
    if (site_id == 0) apply_sites_filter(window, "update");
    ui.set_current_page(QStringLiteral("update"));
    ui.set_update_keywords(QString());
    ui.set_auto_update_keyword_count(0);
    ui.set_form_errors({});
    update_engines_state() = {};
    show_update_engines(ui);
    update_form_site_state() = {};
    ui.set_update_site({});
    ui.set_update_form_loading(site_id != 0);
    if (site_id == 0) {
        emit ui.refresh_sites_list();
        return;
    }
    // The keywords come with the site's details.
    if (const SiteItem* site = cached_site(site_id)) {
        fill_update_texts(ui, *site);
        update_form_site_state() = *site;
        ui.set_update_site(site_card(*site, static_cast<Instant>(std::time(nullptr))));
    }
    put_typed_update_texts(ui, typed);
    load_site_detail(window, ctx, site_id, typed);
}

}  // namespace

void open_update_form(AppWindow& window, const HandlerContext& ctx, int site_id) {
    show_update_form(window, ctx, site_id, {});
}

void reopen_update_form(AppWindow& window, const HandlerContext& ctx) {
    const int site_id = window.ui().update_site_id();
    show_update_form(window, ctx, site_id, typed_update_texts(window.ui(), site_id));
}

void show_arrived_update_screenshot(UiState& ui, const std::string& address) {
    QVariantMap site = ui.update_site();
    if (address.empty() || site.value(QStringLiteral("has_screenshot")).toBool()) return;
    if (site.value(QStringLiteral("screenshot_url")).toString() != qs(address) || !find_cached_image(address)) return;
    site[QStringLiteral("has_screenshot")] = true;
    ui.set_update_site(site);
}

void show_arrived_site_card_screenshots(UiState& ui, const std::string& address) {
    if (address.empty() || !find_cached_image(address)) return;
    QVariantList rows = ui.visible_sites();
    bool changed = false;
    for (QVariant& value : rows) {
        QVariantMap row = value.toMap();
        if (row.value(QStringLiteral("screenshot_url")).toString() != qs(address)) continue;
        if (row.value(QStringLiteral("has_screenshot")).toBool()) continue;
        row[QStringLiteral("has_screenshot")] = true;
        value = row;
        changed = true;
    }
    if (changed) ui.set_visible_sites(rows);
}

void reset_update_form(AppWindow& window) {
    UiState& ui = window.ui();
    ui.set_update_site_id(0);
    ui.set_update_site({});
    fill_update_form(ui, SiteItem{});
    ui.set_form_errors({});
    update_engines_state() = {};
    show_update_engines(ui);
    update_form_site_state() = {};
}

void open_site_update(AppWindow& window, const HandlerContext& ctx, int site_id) {
    UiState& ui = window.ui();
    const bool back_to_settings = site_id == 0 && in_config_mode(ui);
    ui.set_current_subpage(QStringLiteral("manual"));
    if (back_to_settings)
        open_page(window, ctx, "majauto");
    else
        open_update_form(window, ctx, site_id);
}

void open_majauto_site_settings(AppWindow& window, const HandlerContext& ctx, int site_id) {
    window.ui().set_current_subpage(QStringLiteral("config"));
    open_update_form(window, ctx, site_id);
}

const SiteItem& update_form_site() { return update_form_site_state(); }

void set_majauto_config_field(AppWindow& window, const std::string& field, const QString& value) {
    UiState& ui = window.ui();
    if (field == "title") {
        ui.set_update_title(value);
    } else if (field == "description") {
        ui.set_update_description(value);
    } else if (field == "keywords") {
        ui.set_update_keywords(value);
        ui.set_auto_update_keyword_count(count_keywords(ss(value)));
    } else if (field == "engine") {
        toggle_update_engine(window, ss(value));
    } else {
        log_line("WARN", "réglages de la mise à jour automatique: champ inconnu " + field);
    }
}

void finish_majauto_config_save(AppWindow& window, const HandlerContext& ctx, const ApiResult<TitledMessage>& result) {
    UiState& ui = window.ui();
    if (!result) {
        if (handle_session_expiry(window, ctx, result.error())) return;
        ui.set_form_errors(failure_lines(result.error()));
        return;
    }
    show_toast(window, result->title + " " + result->message, "success");
    ui.set_current_subpage(QStringLiteral("manual"));
    ui.set_current_page(QStringLiteral("majauto"));
    emit ui.load_majauto_info();
    refresh_sites_list(window, ctx, false);
}

namespace {

// The example's title, description and keywords in the form, counted. A
// change of language shows the example's texts of the new language in
// their place, as long as the user has not changed any of them.
void show_example_texts(AppWindow& window, const SiteFormInput& example) {
    UiState& ui = window.ui();
    ui.set_new_site_title(qs(example.title));
    ui.set_new_site_description(qs(example.description));
    ui.set_new_site_keywords(qs(example.keywords));
    check_new_site_keywords(window);
    keep_language_rebuild("site-form-example", [example](AppWindow& w) {
        UiState& form = w.ui();
        if (form.new_site_title() != qs(example.title) || form.new_site_description() != qs(example.description) ||
            form.new_site_keywords() != qs(example.keywords))
            return;
        show_example_texts(w, site_form_example());
    });
}

}  // namespace

void fill_site_form_example(AppWindow& window) {
    const SiteFormInput example = site_form_example();
    window.ui().set_new_site_url(qs(example.url));
    show_example_texts(window, example);
}

void new_site_keywords_edited(AppWindow& window, const QString& text) {
    window.ui().set_new_site_keywords(text);
    check_new_site_keywords(window);
}

void new_site_url_edited(AppWindow& window, const QString& text) {
    UiState& ui = window.ui();
    ui.set_new_site_url(text);
    if (ui.discovery_mode() && is_example_site_address(ss(text))) show_example_texts(window, site_form_example());
}

void update_add_site_blocker(UiState& ui) {
    ui.set_add_site_blocker(
        ui.job_running()
            ? tr_qs("Un référencement est déjà en cours. Attendez sa fin ou annulez-le depuis la page Progression.")
            : QString());
}

void submit_site_update(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const int site_id = ui.update_site_id();
    if (ui.form_submitting() || site_id <= 0) return;
    const SiteFormInput input{ss(ui.update_url()), ss(ui.update_title()), ss(ui.update_description()),
                              ss(ui.update_keywords())};
    if (in_config_mode(ui)) {
        send_majauto_config(window, ctx, input);
        return;
    }
    const std::vector<std::string> engines = update_engines_state().selected;
    show_update_problems(window, check_site_update(input, !engines.empty(), ui.job_running()));
    if (!ui.form_errors().isEmpty()) return;
    ui.set_form_submitting(true);
    const SiteUpdateRequest request{input.title, input.description, input.keywords, engines};
    run_session_worker(
        window, ctx, bind_task(start_update_referencing_task, site_id, request),
        [address = input.url](AppWindow& w, const HandlerContext& c, const ApiResult<StartResponse>& result,
                              bool current) {
            UiState& state = w.ui();
            state.set_form_submitting(false);
            if (!current) return;
            if (!result) {
                if (handle_session_expiry(w, c, result.error())) return;
                state.set_form_errors(failure_lines(result.error()));
                return;
            }
            // The update makes a new screenshot of the site: the one held is dropped.
            forget_site_screenshot(site_screenshot(state, address));
            if (result->temps_etape_ms > 0) c.poll_interval_ms->store(static_cast<std::uint64_t>(result->temps_etape_ms));
            show_process_started(w, "update");
            begin_process_follow_up(w, c, static_cast<long long>(c.poll_interval_ms->load()));
            show_toast(w, "Mise à jour lancée ! Suivez sa progression en direct.", "success");
        });
}

}  // namespace pm
