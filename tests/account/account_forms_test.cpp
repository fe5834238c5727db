// The account forms' checks, the notice after a change that ends the
// session, and the dialling-code choices of the billing form.
#include <gtest/gtest.h>

#include "account/account_forms.h"

namespace pm {
namespace {

TEST(EmailChangeForm, FirstFailingCheckWins) {
    const struct {
        const char* password;
        const char* address;
        const char* confirmation;
        const char* problem;  // nullptr: the change may be sent
    } cases[] = {
        {"", "", "autre", "Vous devez écrire votre mot de passe actuel !"},
        {"secret", "  ", "", "Vous devez écrire votre nouvelle adresse mail !"},
        {"secret", "marie@exemple", "marie@exemple", "Votre nouvelle adresse mail est incorrecte !"},
        {"secret", "marie.exemple.fr", "marie.exemple.fr", "Votre nouvelle adresse mail est incorrecte !"},
        {"secret", "marie@exemple.fr", "marie@exemple.com", "Les deux adresses mail ne correspondent pas."},
        {"secret", "  Marie@Exemple.FR ", "marie@exemple.fr", nullptr},
        {"secret", ".a@b", ".a@b", nullptr},  // the service judges the rest
    };
    for (const auto& c : cases) {
        const std::optional<std::string> problem =
            email_change_error(email_change_from_form(c.password, c.address, c.confirmation));
        EXPECT_EQ(problem, c.problem ? std::optional<std::string>(c.problem) : std::nullopt) << c.address;
    }
}

TEST(EmailChangeForm, SendsTheAddressTrimmedAndLowerCasedAndThePasswordAsTyped) {
    const EmailChange change = email_change_from_form(" mot de passe ", "\t Zoé@Exemple.FR \n", "ZOÉ@exemple.fr");
    EXPECT_EQ(change.current_password, " mot de passe ");
    EXPECT_EQ(change.new_email, "zoé@exemple.fr");
    EXPECT_EQ(change.new_email_confirm, "zoé@exemple.fr");
}

TEST(PasswordChangeForm, FirstBrokenRuleWins) {
    const std::string account = " Marie.Durand@exemple.fr ";
    const std::string eighty_bytes = [] {
        std::string s;
        for (int i = 0; i < 39; ++i) s += "é";
        return s + "1";
    }();
    const struct {
        const char* current;
        std::string password;
        std::string confirmation;
        const char* problem;
    } cases[] = {
        {"", "", "x", "Vous devez écrire votre mot de passe actuel !"},
        {"ancien", "abcdefgh12", "abcdefgh13", "Les deux mots de passe ne sont pas identiques."},
        {"ancien", "abc\tdefg12", "abc\tdefg13", "Les deux mots de passe ne sont pas identiques."},
        {"ancien", "abc\tdefg12", "abc\tdefg12", "Votre mot de passe contient un caractère non autorisé."},
        {"ancien", "abc\x7f" "defg12", "abc\x7f" "defg12", "Votre mot de passe contient un caractère non autorisé."},
        {"ancien", "abcdefg12", "abcdefg12", "Votre mot de passe doit contenir au moins 10 caractères."},
        {"ancien", "éééééééé12", "éééééééé12", "Votre mot de passe est trop simple."},
        {"ancien", eighty_bytes, eighty_bytes, "Votre mot de passe est trop long (72 caractères au maximum)."},
        {"ancien", "abcdefghij", "abcdefghij", "Votre mot de passe doit contenir au moins une lettre et un chiffre."},
        {"ancien", "1234567890", "1234567890", "Votre mot de passe doit contenir au moins une lettre et un chiffre."},
        {"ancien", "abaaba1111", "abaaba1111", "Votre mot de passe est trop simple."},
        {"ancien", "ababab1212", "ababab1212", nullptr},  // four different characters are enough
        {"ancien", "MARIE.DURAND1", "MARIE.DURAND1", nullptr},
        {"ancien", "marie.durand@exemple.fr1", "marie.durand@exemple.fr1", nullptr},
        {"ancien", "Marie.Durand@Exemple.fr", "Marie.Durand@Exemple.fr",
         "Votre mot de passe doit contenir au moins une lettre et un chiffre."},
        {"ancien", "abcdefgh12", "abcdefgh12", nullptr},
        {"ancien", "жзийклмн12", "жзийклмн12", nullptr},  // letters beyond ASCII count
    };
    for (const auto& c : cases) {
        const std::optional<std::string> problem =
            password_change_error({c.current, c.password, c.confirmation}, account);
        EXPECT_EQ(problem, c.problem ? std::optional<std::string>(c.problem) : std::nullopt) << c.password;
    }
}

TEST(PasswordChangeForm, RefusesTheAccountsAddressInAnyCase) {
    const struct {
        const char* account;
        const char* password;
    } cases[] = {
        {"jean2024dupont@exemple.fr", "JEAN2024DUPONT"},
        {"a1b2c3d4e5@x.fr", "A1B2C3D4E5@X.FR"},
        {"a1b2c3d4e5", "a1B2c3D4e5"},  // an address without "@" is its own first part
    };
    for (const auto& c : cases)
        EXPECT_EQ(password_change_error({"ancien", c.password, c.password}, c.account),
                  "Votre mot de passe ne doit pas être votre adresse mail.")
            << c.password;
}

TEST(ReloginNotice, AsksToSignInAgainOnce) {
    const struct {
        const char* message;
        const char* notice;
    } cases[] = {
        {"", "Reconnectez-vous pour continuer."},
        {" \n ", "Reconnectez-vous pour continuer."},
        {" Adresse modifiée. ", "Adresse modifiée. Reconnectez-vous pour continuer."},
        {"Mot de passe changé, RECONNECTEZ-VOUS.", "Mot de passe changé, RECONNECTEZ-VOUS."},
    };
    for (const auto& c : cases) EXPECT_EQ(relogin_notice(c.message), c.notice) << c.message;
}

TEST(PhoneCodes, LabelsLoseTheirFlagsAndShowTheirLastPartAfterADot) {
    const struct {
        const char* label;
        const char* shown;
    } cases[] = {
        {"\U0001F1EB\U0001F1F7  France (+33)", "France (+33)"},
        {"France  +33", "France · +33"},
        {"  France   +33  ", "France · +33"},
        {"France  ", "France"},
        {"\U0001F1E7\U0001F1EA Belgique", "Belgique"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(phone_code_label(c.label), c.shown) << c.label;
}

TEST(PhoneCodes, ValuesSplitAtTheFirstBar) {
    EXPECT_EQ(phone_code_dial("FR|+33"), "+33");
    EXPECT_EQ(phone_code_country("FR|+33"), "FR");
    EXPECT_EQ(phone_code_dial("FR"), "");
    EXPECT_EQ(phone_code_country("FR"), "FR");
    EXPECT_EQ(phone_code_dial("XX|+1|2"), "+1|2");
}

TEST(PhoneCodes, CountriesFoundWithoutLetterCase) {
    EXPECT_EQ(dialling_country_index("FR"), 0);
    EXPECT_EQ(dialling_country_index("fr"), 0);
    EXPECT_EQ(dialling_country_index("us"), 13);
    EXPECT_EQ(dialling_country(13).example, "(201) 555-0123");
    EXPECT_EQ(dialling_country_index("ZZ"), std::nullopt);
    EXPECT_EQ(dialling_country_index("F"), std::nullopt);
    EXPECT_EQ(dialling_country_index(""), std::nullopt);
    // The whole table, from its favourites to its last row by code.
    EXPECT_EQ(dialling_country_index("bj"), 26);
    EXPECT_EQ(dialling_country_index("ad"), 27);
    EXPECT_EQ(dialling_country_index("zW"), 237);
    EXPECT_EQ(dialling_country_index("FRA"), std::nullopt);
    EXPECT_EQ(dialling_country_index("F R"), std::nullopt);
    EXPECT_EQ(dialling_country_index("\xC3\x89U"), std::nullopt);
    EXPECT_THROW(dialling_country(238), std::out_of_range);
}

TEST(PhoneCodes, DefaultSelection) {
    const std::vector<std::string> values = {"FR|+33", "BE|+32", "CH|+41", "JP|+81", "CA|+1", "US|+1"};
    const struct {
        const char* phone_code;
        const char* dialling_code;
        const char* region;
        const char* lang;
        int index;
    } cases[] = {
        {"BE|+32", "+41", "FR", "fr", 1},  // the stored choice first
        {"", " +41 ", "FR", "fr", 2},      // then the stored dialling code
        {"XX|+9", "+1", "FR", "fr", 4},    // the first value ending in it
        {"", "", "CH", "fr", 2},           // then the system's region
        {"", "", "US", "de", 5},
        {"", "", "ZZ", "ja", 3},           // a region not offered: the language's country
        {"", "", "", "ja", 3},             // then the language's country
        {"", "", "", "fr", 0},
        {"", "", "", "en", 0},  // no GB offered: the first choice
        {"", "", "", "zh", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(default_phone_code_index(values, c.phone_code, c.dialling_code, c.region, c.lang), c.index)
            << c.phone_code << "/" << c.dialling_code << "/" << c.region << "/" << c.lang;
    EXPECT_EQ(default_phone_code_index({}, "FR|+33", "+33", "FR", "fr"), 0);
}

}  // namespace
}  // namespace pm
