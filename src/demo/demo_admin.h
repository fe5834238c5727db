// The discovery mode's sample of the administrator's screen: the clients a
// search lists, a live snapshot with users on the website and in the
// program and the jobs of the website's users, and one client's card. All
// in French, translated by the screens.
#pragma once

#include "api/endpoints_admin.h"
#include "api/records_admin.h"

namespace pm {

AdminClients demo_admin_clients();
AdminLive demo_admin_live();
// The woodwork studio's owner, who asked to cancel.
AdminFicheInfo demo_admin_client_card();

}  // namespace pm
