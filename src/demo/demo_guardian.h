// The discovery mode's site guardian and e-mail alerts: the first two demo
// sites watched (one with an outage, a slow day and a certificate and a
// domain that expire soon, one without trouble), the third one re-activatable
// until it is re-activated, and the alert switches, which keep what the user
// sets for the life of the process.
#pragma once

#include "demo/demo_reply.h"

namespace pm {

// GET /analytics/gardien.
DemoAnswer reply_guardian(DemoCall& call);
// POST /analytics/gardien {"reactiver": site reference}: accepted for a
// re-activatable site, refused (reactive false) for any other reference.
DemoAnswer reply_guardian_reactivation(DemoCall& call);
// GET /analytics/alertes.
DemoAnswer reply_alerts(DemoCall& call);
// PUT /analytics/alertes {key: on}: every known key whose value is a JSON
// boolean set; then the whole list, as GET gives it.
DemoAnswer reply_alert_change(DemoCall& call);

}  // namespace pm
