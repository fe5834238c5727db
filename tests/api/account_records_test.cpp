#include <gtest/gtest.h>

#include "api/records_account.h"
#include "api/records_login.h"
#include "record_forms.h"

namespace pm {
namespace {

TEST(AccountRecords, EveryKeyReadsIntoItsField) {
    expect_full_record<PhoneCodeDto>(R"j({"v":"FR|+33","l":"🇫🇷 France (+33)"})j",
                                     PhoneCodeDto{"FR|+33", "🇫🇷 France (+33)"});
    const AccountDto account{.email = "marie@a.fr", .nom = "Martin", .prenom = "Marie",
                             .societe = "Boulangerie Martin", .siren = "123456789",
                             .telephone = "0601020304", .telephone_indicatif = "+33",
                             .phone_code = "FR|+33", .phone_codes = {{"FR|+33", "France"}, {"BE|+32", ""}},
                             .adresse = "3 rue du Four", .code_postal = "75006", .ville = "Paris",
                             .pays = "France", .professionnel = "2", .pack = -1, .pack_name = "Pro",
                             .keywords_per_site = 20, .credits_sites = 3, .credits_sitemap = 4,
                             .credits_ping = 5};
    const std::string account_json = R"({"email":"marie@a.fr","nom":"Martin","prenom":"Marie",
        "societe":"Boulangerie Martin","siren":"123456789","telephone":"0601020304",
        "telephone_indicatif":"+33","phone_code":"FR|+33","phone_codes":[{"v":"FR|+33","l":"France"},["BE|+32"]],
        "adresse":"3 rue du Four","code_postal":"75006","ville":"Paris","pays":"France",
        "professionnel":"2","pack":-1,"pack_name":"Pro","keywords_per_site":20,"credits_sites":3,
        "credits_sitemap":4,"credits_ping":5})";
    expect_full_record<AccountDto>(account_json, account);
    expect_full_record<AccountResponse>(R"({"account":)" + account_json + "}", AccountResponse{account});
    expect_full_record<NumeroProEtat>(
        R"({"ok":true,"required":true,"title":"Numéro","intro":"Votre SIREN","instruction":"Saisissez-le",
            "label":"SIREN","help":"9 chiffres","example":"123456789","later_info":"Plus tard possible",
            "button_save":"Enregistrer","button_later":"Plus tard"})",
        NumeroProEtat{.ok = true, .required = true, .title = "Numéro", .intro = "Votre SIREN",
                      .instruction = "Saisissez-le", .label = "SIREN", .help = "9 chiffres",
                      .example = "123456789", .later_info = "Plus tard possible",
                      .button_save = "Enregistrer", .button_later = "Plus tard"});
    expect_full_record<NumeroProReponse>(R"({"ok":true,"code":"saved","message":"Merci"})",
                                         NumeroProReponse{true, "saved", "Merci"});
}

TEST(AccountRecords, AccountEdgeCases) {
    expect_reads("[{}]", AccountResponse{});
    expect_reads("[]", AccountResponse{});
    expect_reads(R"([{"pack_name":"Pro"}])", AccountResponse{{.pack_name = "Pro"}});
    expect_reads(R"({"account":{"pack_name":"Pro","credits_ping":7,"zz":{"a":[1]}},"ok":true})",
                 AccountResponse{{.pack_name = "Pro", .credits_ping = 7}});
    expect_reads(R"({"pack":2147483647,"phone_codes":[{},["FR|+33"],{"V":"x","vv":"y"}]})",
                 AccountDto{.phone_codes = {{}, {.v = "FR|+33"}, {}}, .pack = 2147483647});
    expect_failures<AccountResponse>({
        {"[{},{}]", "trailing characters", Forms::text_only},
        {R"({"account":null})", "invalid type: null, expected struct AccountDto"},
        {"true", "invalid type: boolean `true`, expected struct AccountResponse"},
        {R"({"account":{},"account":{}})", "duplicate field `account`", Forms::text_only},
        {R"({"account":{"nom":"a","nom":"b"}})", "duplicate field `nom`", Forms::text_only},
        {R"({"account":{"pack":2147483648}})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"account":{"pack":3.0}})", "invalid type: floating point `3.0`, expected i32"},
        {R"({"account":{"pack":"3"}})", "invalid type: string \"3\", expected i32"},
        {R"({"account":{"professionnel":2}})", "invalid type: integer `2`, expected a string"},
        {R"({"account":{"nom":null}})", "invalid type: null, expected a string"},
        {R"({"account":{"phone_codes":{}}})", "invalid type: map, expected a sequence"},
        {R"({"account":{"phone_codes":null}})", "invalid type: null, expected a sequence"},
        {R"({"account":{"phone_codes":[["a","b","c"]]}})", "trailing characters", Forms::text_only},
        {R"({"account":{"phone_codes":["FR"]}})", "invalid type: string \"FR\", expected struct PhoneCodeDto"},
    });
    JsonReader account(R"({"ville":"Lyon"})");
    EXPECT_EQ(*read_account_dto_json(account), AccountDto{.ville = "Lyon"});
    EXPECT_EQ(*read_account_dto_value(nlohmann::json::object()), AccountDto{});
    JsonReader reply(R"({"account":["e"]})");
    EXPECT_EQ(*read_account_response_json(reply), AccountResponse{{.email = "e"}});
    EXPECT_EQ(*read_account_response_value(nlohmann::json::array()), AccountResponse{});
    JsonReader codes(R"([["BE|+32","Belgique"]])");
    EXPECT_EQ(*read_phone_code_dto_list_json(codes), (std::vector<PhoneCodeDto>{{"BE|+32", "Belgique"}}));
    EXPECT_EQ(read_phone_code_dto_list_value(nullptr).error().message,
              "invalid type: null, expected a sequence");
    EXPECT_EQ(match_account_dto_field("credits_ping"), 19u);
    EXPECT_EQ(match_numero_pro_etat_field("button_later"), 10u);
}

TEST(LoginRecords, EveryKeyReadsIntoItsField) {
    const Tokens tokens{"acc.ess", "ref.resh", -3600};
    const UserProfile user{.email = "marie@a.fr", .prenom = "Marie", .nom = "Martin",
                           .societe = "Boulangerie", .pack = 3, .pack_label = "Pro", .sites_count = 2,
                           .nbr_sites_quota = 5, .version = " 1 "};
    const char* tokens_json = R"({"access_token":"acc.ess","refresh_token":"ref.resh","expires_in":-3600})";
    const char* user_json = R"({"email":"marie@a.fr","prenom":"Marie","nom":"Martin","societe":"Boulangerie",
        "pack":3,"pack_label":"Pro","sites_count":2,"nbr_sites_quota":5,"version":" 1 "})";
    expect_full_record<Tokens>(tokens_json, tokens);
    expect_full_record<UserProfile>(user_json, user);
    expect_full_record<LoginResponse>(
        std::string(R"({"tokens":)") + tokens_json + R"(,"user":)" + user_json + "}",
        LoginResponse{tokens, user});
}

TEST(LoginRecords, SignInEdgeCases) {
    expect_reads(R"({"tokens":{},"user":{},"zz":[1]})", LoginResponse{});
    expect_reads(R"({"tokens":{"expires_in":9223372036854775807},"user":{"plan":"x","email":"e"}})",
                 LoginResponse{.tokens = {.expires_in = 9223372036854775807}, .user = {.email = "e"}});
    expect_failures<LoginResponse>({
        {R"({"tokens":{}})", "missing field `user`"},
        {R"({"user":{"email":"e"}})", "missing field `tokens`"},
        {"[[],[],[]]", "trailing characters", Forms::text_only},
        {R"({"tokens":{"expires_in":3600.0},"user":{}})", "invalid type: floating point `3600.0`, expected i64"},
        {R"({"tokens":{"expires_in":"3600"},"user":{}})", "invalid type: string \"3600\", expected i64"},
        {R"({"tokens":{},"user":{"version":1}})", "invalid type: integer `1`, expected a string"},
        {R"({"tokens":"t","user":{}})", "invalid type: string \"t\", expected struct Tokens"},
        {R"({"tokens":{},"user":5})", "invalid type: integer `5`, expected struct UserProfile"},
        {R"({"tokens":{},"user":{"pack":null}})", "invalid type: null, expected i32"},
        {"\"x\"", "invalid type: string \"x\", expected struct LoginResponse"},
        {R"({"tokens":{"access_token":"a","access_token":"b"},"user":{}})", "duplicate field `access_token`",
         Forms::text_only},
    });
    EXPECT_EQ(read_json_value<LoginResponse>(nlohmann::json::parse("[[],[],[]]")).error().message,
              "invalid length 3, expected fewer elements in array");
    JsonReader login(R"({"tokens":["a"],"user":["e"]})");
    EXPECT_EQ(*read_login_response_json(login),
              (LoginResponse{.tokens = {.access_token = "a"}, .user = {.email = "e"}}));
    EXPECT_EQ(read_login_response_value(nlohmann::json::object()).error().message,
              "missing field `tokens`");
    JsonReader tokens(R"({"refresh_token":"r"})");
    EXPECT_EQ(*read_tokens_json(tokens), Tokens{.refresh_token = "r"});
    EXPECT_EQ(*read_tokens_value(nlohmann::json::array()), Tokens{});
    JsonReader user(R"({"nbr_sites_quota":4})");
    EXPECT_EQ(*read_user_profile_json(user), UserProfile{.nbr_sites_quota = 4});
    EXPECT_EQ(*read_user_profile_value(nlohmann::json{{"prenom", "M"}}), UserProfile{.prenom = "M"});
    EXPECT_EQ(match_tokens_field("expires_in"), 2u);
    EXPECT_EQ(match_user_profile_field("version"), 8u);
    EXPECT_EQ(match_login_response_field("user"), 1u);
    EXPECT_EQ(match_login_response_field("profile"), 2u);
}

}  // namespace
}  // namespace pm
