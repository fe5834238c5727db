// The billing form's choice lists filled from the account record: the
// built-in dialling codes when the service sends none, and the billing
// country falling back to France; a save in discovery mode read back with
// the client kind the user chose.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "account/countries.h"
#include "ui/account/account_results.h"
#include "event_wait.h"
#include "offline_window.h"
#include "test_support.h"
#include "ui/window/post.h"
#include "ui/window/startup_ui.h"
#include "ui/wiring/wiring.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

TEST(AccountResults, BuiltInDiallingCodesWhenTheAccountHasNone) {
    test::ScopedLang french{"fr"};
    UiState& ui = *UiState::instance();
    AccountDto account;
    account.phone_code = "BE|+32";
    apply_phone_codes(ui, account);
    const int rows = static_cast<int>(dialling_countries().size());
    ASSERT_EQ(ui.phone_code_values().size(), rows);
    EXPECT_EQ(ui.phone_code_values().front(), "FR|+33");
    EXPECT_EQ(ui.phone_code_values().value(ui.phone_code_index()), "BE|+32");

    account.phone_codes = {{"CH|+41", "Suisse"}};
    account.phone_code.clear();
    apply_phone_codes(ui, account);  // the service's own list wins
    EXPECT_EQ(ui.phone_code_values(), QStringList{"CH|+41"});
}

// With neither a stored choice nor a stored code, the system's region and
// then the UI language pick the dialling code, whatever billing country the
// account names.
TEST(AccountResults, DiallingCodeFromTheRegionOrTheLanguageNotTheBillingCountry) {
    UiState& ui = *UiState::instance();
    const struct {
        const char* pays;
        std::optional<std::string> locale;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"Belgique", "de_CH.UTF-8", "fr", "CH|+41"},
        {"", "de_CH.UTF-8", "fr", "CH|+41"},
        {"Belgique", std::nullopt, "ja", "JP|+81"},
        {"", std::nullopt, "ja", "JP|+81"},
        {"Suisse", std::nullopt, "fr", "FR|+33"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang{c.lang};
        test::ScopedEnv all{"LC_ALL", c.locale};
        test::ScopedEnv messages{"LC_MESSAGES", std::nullopt};
        test::ScopedEnv plain{"LANG", std::nullopt};
        AccountDto account;
        account.pays = c.pays;
        apply_phone_codes(ui, account);
        EXPECT_EQ(ui.phone_code_values().value(ui.phone_code_index()), c.expected)
            << c.pays << "/" << c.locale.value_or("-") << "/" << c.lang;
    }
}

TEST(AccountResults, BillingCountryListAndChoice) {
    test::ScopedLang french{"fr"};
    UiState& ui = *UiState::instance();
    struct Case {
        const char* stored;
        const char* chosen;
    } cases[] = {{"", "France"}, {"N/C", "France"}, {"Belgique", "Belgique"}, {"Bermudes", "Bermudes"},
                 {"Atlantide", "Atlantide"}, {"-", "-"}};
    for (const Case& c : cases) {
        apply_billing_countries(ui, account_billing_country(c.stored));
        EXPECT_EQ(ui.billing_pays(), QString::fromUtf8(c.chosen)) << c.stored;
        EXPECT_EQ(ui.billing_country_values().value(ui.billing_country_index()), QString::fromUtf8(c.chosen))
            << c.stored;
        EXPECT_EQ(ui.billing_country_labels().size(), ui.billing_country_values().size());
        // One separator, told by its tag: a stored country "-" stays a choice.
        ASSERT_EQ(ui.billing_country_tags().size(), ui.billing_country_labels().size()) << c.stored;
        EXPECT_EQ(ui.billing_country_tags().count("-"), 1) << c.stored;
        EXPECT_TRUE(ui.billing_country_values()[ui.billing_country_tags().indexOf("-")].isEmpty()) << c.stored;
        // Every entry carries its flag cell: the country's table row, none
        // for the separator and for a country the table does not name.
        ASSERT_EQ(ui.billing_country_flags().size(), ui.billing_country_labels().size()) << c.stored;
        for (qsizetype i = 0; i < ui.billing_country_values().size(); ++i) {
            int row = -1;
            for (int r = 0; r < static_cast<int>(dialling_countries().size()); ++r)
                if (QString::fromUtf8(dialling_country(r).name.data(), dialling_country(r).name.size()) == ui.billing_country_values()[i]) row = r;
            EXPECT_EQ(ui.billing_country_flags()[i], row) << ui.billing_country_values()[i].toStdString();
        }
    }
}

// The save sends no client kind, so the record read back after it still
// holds the kind stored before: the form keeps the one the user chose.
TEST(AccountResults, ASavedPrivateCustomerStaysPrivate) {
    test::ScopedLang french{"fr"};
    open_ui_dispatch();
    HandlerContext ctx = test::offline_context();
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    UiState& ui = window->ui();
    wire_window_callbacks(*window, ctx);
    start_discovery_mode(*window, ctx);
    emit ui.refresh_account();
    ASSERT_TRUE(test::run_events_until([&] { return !ui.account_email().isEmpty() && !ui.account_loading(); }, std::chrono::seconds(30)));
    ASSERT_TRUE(ui.billing_professionnel()) << "the sample account is a business";

    ui.set_billing_professionnel(false);
    ui.set_billing_societe(QStringLiteral("cabinet martin"));  // read back upper-cased
    emit ui.save_billing();
    ASSERT_TRUE(test::run_events_until([&] { return ui.billing_societe() == QStringLiteral("CABINET MARTIN"); }, std::chrono::seconds(30)))
        << ui.billing_message().toStdString();
    EXPECT_EQ(ui.billing_message_kind(), QStringLiteral("success"));
    EXPECT_FALSE(ui.billing_professionnel());

    close_ui_dispatch();
    ui.set_discovery_mode(false);
    ui.set_app_state(QStringLiteral("login"));
}

}  // namespace

