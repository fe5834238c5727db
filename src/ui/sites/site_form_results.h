// The new-site wizard and the site update form: their checks shown on the
// fields, their engine choices, and their submissions through the workers.
#pragma once

#include <string>

#include "api/executors_acks.h"
#include "api/records_sites.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Empties the new-site form and its errors, back to its first step, and
// rebuilds its engine choices (loading the engines when none are known).
void reset_new_site_form(AppWindow& window, const HandlerContext& ctx);

// Counts the typed keywords; refreshes the keyword error while one is shown.
void check_new_site_keywords(AppWindow& window);

// The typed keywords kept and counted (see check_new_site_keywords).
void new_site_keywords_edited(AppWindow& window, const QString& text);

// The typed address kept; in the discovery mode an address of the example
// site also fills the other fields with the example's texts.
void new_site_url_edited(AppWindow& window, const QString& text);

// The notice that stands in for the new-site form: set while a job runs,
// empty otherwise.
void update_add_site_blocker(UiState& ui);

// Shows the wizard step (1 to 3).
void set_new_site_step(AppWindow& window, int step);

// Checks the current step's fields and moves to the next step when they pass.
void validate_new_site_step(AppWindow& window);

// Adds or removes an available engine of the new-site or the update form.
void toggle_new_site_engine(AppWindow& window, const std::string& key);
// The new-site form's engines shown with none chosen.
void clear_new_site_engines(AppWindow& window);
void toggle_update_engine(AppWindow& window, const std::string& key);

// The wizard's start button: the checks, then POST /sites in a worker.
void submit_new_site(AppWindow& window, const HandlerContext& ctx);

// Shows the update page on a site, its form filled from the cached site and
// its details fetched; 0 shows the list of sites to choose from. The form's
// mode is left as it is.
void open_update_form(AppWindow& window, const HandlerContext& ctx, int site_id);
// The update form opened again on its site for a new language: what the user
// wrote there stays, the texts left untouched are taken anew.
void reopen_update_form(AppWindow& window, const HandlerContext& ctx);
// The engines the service offers and the job limits (GET /engines), for the
// new-site form and the update form: the keyword limits (at least 1, the
// largest never below the smallest), the credits left and, outside the
// discovery mode, a positive step time as the follow-up's interval.
void load_new_site_engines(AppWindow& window, const HandlerContext& ctx);

// The update form of a session that ends: no site chosen, its texts, problems
// and engine choices emptied, so that the next session starts from its list.
void reset_update_form(AppWindow& window);

// A screenshot that reaches the picture store while the update form shows
// the site it was taken of: the form's site holds it from then on.
void show_arrived_update_screenshot(UiState& ui, const std::string& address);

// A screenshot that reaches the picture store: the listed site cards taken
// from that address hold it from then on, in their places, the rest of
// each card and of the list kept.
void show_arrived_site_card_screenshots(UiState& ui, const std::string& address);

// A site chosen for an update: the form in its manual mode on that site, or
// (0) the list; 0 while the form shows a site's automatic-update settings
// leads back to the automatic-update page instead.
void open_site_update(AppWindow& window, const HandlerContext& ctx, int site_id);

// The "Configurer" button of the automatic-update page: the update form on
// that site in its "config" mode.
void open_majauto_site_settings(AppWindow& window, const HandlerContext& ctx, int site_id);

// The site on the update form (empty while none is chosen).
const SiteItem& update_form_site();

// One field of the update form edited: "title", "description", "keywords"
// (counted into the automatic-update keyword count) or "engine" (an engine
// key switched on or off).
void set_majauto_config_field(AppWindow& window, const std::string& field, const QString& value);

// The update form's button: in the "config" mode the automatic-update
// settings checked and saved (POST /majauto/config); otherwise the checks,
// then POST /sites/<id>/maj.
void submit_site_update(AppWindow& window, const HandlerContext& ctx);

// The reply to saved automatic-update settings: the service's title and
// message as a success toast, the form back to its manual mode, the
// automatic-update page shown and reloaded with the sites list; a failure
// goes to the form's problem lines.
void finish_majauto_config_save(AppWindow& window, const HandlerContext& ctx, const ApiResult<TitledMessage>& result);

// Fills the new-site form with the example site, its keywords counted.
void fill_site_form_example(AppWindow& window);

}  // namespace pm
