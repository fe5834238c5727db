// The new-site wizard and the site update form: their checks shown on the
// fields, their engine choices, and their submissions through the workers.
#pragma once

#include <string>

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Empties the new-site form and its errors, back to its first step, and
// rebuilds its engine choices (loading the engines when none are known).
void reset_new_site_form(AppWindow& window, const HandlerContext& ctx);

// Counts the typed keywords; refreshes the keyword error while one is shown.
void check_new_site_keywords(AppWindow& window);

// Shows the wizard step (1 to 3).
void set_new_site_step(AppWindow& window, int step);

// Checks the current step's fields and moves to the next step when they pass.
void validate_new_site_step(AppWindow& window);

// Adds or removes an available engine of the new-site or the update form.
void toggle_new_site_engine(AppWindow& window, const std::string& key);
void toggle_update_engine(AppWindow& window, const std::string& key);

// The wizard's start button: the checks, then POST /sites in a worker.
void submit_new_site(AppWindow& window, const HandlerContext& ctx);

// The update form of a site (0: the list of sites to choose from).
void open_site_update(AppWindow& window, const HandlerContext& ctx, int site_id);

// The update form's start button: the checks, then POST /sites/<id>/maj.
void submit_site_update(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
