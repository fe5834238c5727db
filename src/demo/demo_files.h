// The discovery mode's answers that are files rather than JSON: the invoice
// PDF, the statistics report, the visit journal as CSV and the pictures of
// the sample sites, built here as the service would send them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/demo_hook.h"

namespace pm {

// The file answer of a GET of `path` ("/invoices/<id>/pdf",
// "/analytics/pdf?...", "/analytics/export?...", or a picture address, which
// does not start with "/"; a picture address the discovery mode does not
// hold is an unknown endpoint); nothing for any other request.
std::optional<DemoAnswer> demo_file_reply(std::string_view method, std::string_view path);

// The discovery mode's visit journal of the sample site of that slug: the
// byte-order mark, the journal's header line, then one line per visit,
// newest first.
std::string demo_visits_csv(std::string_view site_slug);

}  // namespace pm
