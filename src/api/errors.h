// The French sentence shown to the user for a failed API call. Like every
// hand-written text it is translated at display.
#pragma once

#include <string>
#include <string_view>

#include "api/api_error.h"

namespace pm {

inline constexpr std::string_view SESSION_EXPIRED_TEXT = "Session expirée — reconnectez-vous.";
inline constexpr std::string_view REAUTH_REQUIRED_TEXT =
    "Votre adresse mail ou vos accès ont changé : reconnectez-vous avec votre adresse mail actuelle.";

// Never empty. A connection that failed names the service's domain (the
// host of the current brand's web site); a server that was reached but did
// not answer in time, redirected elsewhere or sent an unreadable reply is
// named by the host of the request (else that domain); Http failures go
// through the table of the
// service's codes, then the status rule; Decode, Session and UserText give
// the unexpected-reply sentence (completions show the carried text of the
// last two themselves).
std::string user_message_for_api_error(const ApiError& error);

// The same with the domain given.
std::string user_message_for_api_error(const ApiError& error, std::string_view service_domain);

// The text a completion shows for a failure: the carried text of a Session
// or UserText failure, else user_message_for_api_error.
std::string failure_text(const ApiError& error);

// The host of the current brand's web site ("www.pivomark.fr").
std::string service_domain();

// The host of an absolute address, without user, port, path or query:
// "https://u@api.example:8443/x?y" gives "api.example"; a host outside
// brackets ends at its first colon; empty when none.
std::string url_host(std::string_view url);

}  // namespace pm
