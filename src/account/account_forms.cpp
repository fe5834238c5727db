#include "account/account_forms.h"

#include <array>
#include <set>

#include "text/unicode.h"

namespace pm {
namespace {

bool has_control_character(std::string_view s) {
    for (unsigned char c : s)
        if (c < 32 || c == 127) return true;
    return false;
}

std::vector<char32_t> code_points(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) out.push_back(next_code_point(s, i));
    return out;
}

bool has_letter_and_digit(const std::vector<char32_t>& chars) {
    bool letter = false, digit = false;
    for (char32_t c : chars) {
        digit = digit || (c >= U'0' && c <= U'9');
        letter = letter || (c < 0x80 ? ((c | 0x20) >= U'a' && (c | 0x20) <= U'z') : is_alphabetic(c));
    }
    return letter && digit;
}

bool is_regional_indicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The usual country of each UI language, French for any other.
std::string_view language_country(std::string_view lang) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> countries{{
        {"en", "GB"}, {"es", "ES"}, {"de", "DE"}, {"pt", "PT"}, {"it", "IT"}, {"ja", "JP"}, {"he", "IL"},
    }};
    for (const auto& [code, country] : countries)
        if (code == lang) return country;
    return "FR";
}

int first_index(const std::vector<std::string>& values, auto matches) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (matches(values[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace

EmailChange email_change_from_form(std::string_view current_password, std::string_view new_email,
                                   std::string_view confirmation) {
    return {std::string(current_password), to_lower_full(trim_white_space(new_email)),
            to_lower_full(trim_white_space(confirmation))};
}

std::optional<std::string> email_change_error(const EmailChange& change) {
    if (change.current_password.empty()) return "Vous devez écrire votre mot de passe actuel !";
    if (change.new_email.empty()) return "Vous devez écrire votre nouvelle adresse mail !";
    if (change.new_email.find('@') == std::string::npos || change.new_email.find('.') == std::string::npos)
        return "Votre nouvelle adresse mail est incorrecte !";
    if (change.new_email != change.new_email_confirm) return "Les deux adresses mail ne correspondent pas.";
    return std::nullopt;
}

std::optional<std::string> password_change_error(const PasswordChange& change, std::string_view account_email) {
    const std::string& password = change.new_password;
    if (change.current_password.empty()) return "Vous devez écrire votre mot de passe actuel !";
    if (password != change.new_password_confirm) return "Les deux mots de passe ne sont pas identiques.";
    if (has_control_character(password)) return "Votre mot de passe contient un caractère non autorisé.";
    const std::vector<char32_t> chars = code_points(password);
    if (chars.size() < 10) return "Votre mot de passe doit contenir au moins 10 caractères.";
    if (password.size() > 72) return "Votre mot de passe est trop long (72 caractères au maximum).";
    if (!has_letter_and_digit(chars)) return "Votre mot de passe doit contenir au moins une lettre et un chiffre.";
    if (std::set<char32_t>(chars.begin(), chars.end()).size() < 4) return "Votre mot de passe est trop simple.";
    const std::string email = to_lower_full(trim_white_space(account_email));
    const std::string lowered = to_lower_full(password);
    if (lowered == email || lowered == email.substr(0, email.find('@')))
        return "Votre mot de passe ne doit pas être votre adresse mail.";
    return std::nullopt;
}

std::string relogin_notice(std::string_view service_message) {
    constexpr std::string_view ask = "Reconnectez-vous pour continuer.";
    const std::string message(trim_white_space(service_message));
    if (message.empty()) return std::string(ask);
    if (to_lower_full(message).find("reconnectez-vous") != std::string::npos) return message;
    return message + " " + std::string(ask);
}

std::string phone_code_label(std::string_view label) {
    std::string kept;
    for (std::size_t i = 0; i < label.size();) {
        const char32_t c = next_code_point(label, i);
        if (!is_regional_indicator(c)) append_utf8(kept, c);
    }
    const std::string_view trimmed = trim_white_space(kept);
    const std::size_t gap = trimmed.find("  ");
    if (gap != std::string_view::npos) {
        const std::string_view after = trim_white_space(trimmed.substr(gap + 2));
        if (!after.empty())
            return std::string(trim_white_space(trimmed.substr(0, gap))) + " · " + std::string(after);
    }
    return std::string(trimmed);
}

std::string phone_code_dial(std::string_view value) {
    const std::size_t bar = value.find('|');
    return bar == std::string_view::npos ? std::string() : std::string(value.substr(bar + 1));
}

std::string phone_code_country(std::string_view value) { return std::string(value.substr(0, value.find('|'))); }

int default_phone_code_index(const std::vector<std::string>& values, std::string_view phone_code,
                             std::string_view dialling_code, std::string_view region, std::string_view lang) {
    int found = -1;
    if (!phone_code.empty())
        found = first_index(values, [&](const std::string& v) { return v == phone_code; });
    const std::string dial(trim_white_space(dialling_code));
    if (found < 0 && !dial.empty())
        found = first_index(values, [&](const std::string& v) { return ends_with(v, "|" + dial); });
    for (std::string_view code : {region, language_country(lang)}) {
        if (found >= 0 || code.empty()) continue;
        const std::string prefix = std::string(code) + "|";
        found = first_index(values, [&](const std::string& v) { return starts_with(v, prefix); });
    }
    return found < 0 ? 0 : found;
}

}  // namespace pm
