// The account screen's own rules: the checks of the e-mail and password
// change forms, the notice shown after a change that ends the session, and
// the dialling-code choices of the billing form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/countries.h"
#include "api/endpoints_account.h"

namespace pm {

// The e-mail change as sent: the password as typed, the new address and its
// confirmation trimmed of white space and lower-cased.
EmailChange email_change_from_form(std::string_view current_password, std::string_view new_email,
                                   std::string_view confirmation);

// The first check the change fails (French text), or nothing when it may be
// sent: a current password, a new address, an address with "@" and ".", the
// confirmation identical.
std::optional<std::string> email_change_error(const EmailChange& change);

// The first rule the password change breaks (French text), or nothing: the
// current password given, the two copies identical byte for byte, no control
// character, 10 characters at least, 72 bytes at most, a letter and a digit,
// 4 different characters at least, neither the account's address nor its part
// before "@" in any letter case.
std::optional<std::string> password_change_error(const PasswordChange& change, std::string_view account_email);

// The notice after a change that needs a new sign-in: the service's message
// trimmed, followed by "Reconnectez-vous pour continuer." unless it already
// asks for it.
std::string relogin_notice(std::string_view service_message);

// A dialling-code label as the picker shows it: flag letters removed,
// trimmed, and a gap of two blanks before a last part turned into " · ".
std::string phone_code_label(std::string_view label);

// The part of a "FR|+33" value after the first "|" ("" without one), and the
// part before it.
std::string phone_code_dial(std::string_view value);
std::string phone_code_country(std::string_view value);

// The choice selected at first, among values of the "FR|+33" form: the
// account's stored choice, else its stored dialling code, else the system's
// region, else the UI language's usual country; 0 when none is offered.
int default_phone_code_index(const std::vector<std::string>& values, std::string_view phone_code,
                             std::string_view dialling_code, std::string_view region, std::string_view lang);

}  // namespace pm
