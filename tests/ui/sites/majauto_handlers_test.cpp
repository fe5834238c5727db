// The automatic-update page on the UI thread: the service's state turned
// into rows in due order, the counters and the error line.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "ui/account/account_handlers.h"
#include "ui/window/app_window.h"
#include "ui/window/post.h"
#include "ui/sites/majauto_results.h"
#include "demo/demo_pictures.h"
#include "files/images.h"
#include "ui/pictures/pictures_results.h"
#include "test_support.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"
#include "offline_window.h"
#include "event_wait.h"

using namespace pm;

namespace {

TEST(MajAutoRows, DisplayDomains) {
    struct Case {
        const char* address;
        const char* domain;
    } cases[] = {
        {"https://www.boulangerie.fr/pain", "boulangerie.fr"},
        {"http://http://www.www.fleuriste.fr", "fleuriste.fr"},
        {"https://http://a.fr/", "a.fr"},
        {"http://https://a.fr", "https:"},  // "https://" is only taken before "http://"
        {"HTTPS://WWW.A.FR", "HTTPS:"},     // exact comparisons
        {"a.fr:8080/x?y", "a.fr:8080"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(display_domain(c.address), c.domain) << c.address;
}

MajAutoSiteDto site(int id, const char* last_maj) {
    MajAutoSiteDto s;
    s.id = id;
    s.url = "https://www.site" + std::to_string(id) + ".fr/";
    s.last_maj = last_maj;
    return s;
}

std::vector<int> ids(const std::vector<MajAutoSiteDto>& sites) {
    std::vector<int> out;
    for (const MajAutoSiteDto& s : sites) out.push_back(s.id);
    return out;
}

TEST(MajAutoRows, DueOrderPutsOverdueFirstUnreadableLastAndKeepsTies) {
    const Instant now = *parse_date_text("13/03/2026 13:00");
    const std::vector<MajAutoSiteDto> sites = {
        site(1, ""),                  // unreadable: last, in reply order
        site(2, "12/03/2026 09:00"),  // due on the 15th
        site(3, "05/03/2026 10:00"),  // overdue
        site(4, "jamais"),
        site(5, "11/03/2026 09:00"),  // due on the 14th
        site(6, "01/03/2026 10:00"),  // overdue, older: before 3
    };
    EXPECT_EQ(ids(sites_in_due_order(sites, now)), (std::vector<int>{6, 3, 5, 2, 1, 4}));
}

class MajAutoUi : public ::testing::Test {
protected:
    void SetUp() override {
        ui().majauto_sites_list().replace({});
        ui().set_majauto_error("");
        ui().set_majauto_loading(true);
        ui().set_majauto_active_count(0);
        ui().set_majauto_inactive_count(0);
        ui().set_majauto_active_ratio(0);
    }
    UiState& ui() { return window->ui(); }

    test::ScopedLang french{"fr"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

TEST_F(MajAutoUi, AReplyFillsRowsCountersAndRatio) {
    MajAutoInfo info;
    info.sites = {site(2, "12/03/2026 09:00"), site(1, "11/03/2026 09:00")};
    info.sites[0].active = true;
    info.sites[0].thumb = "https://img.fr/.png";  // a nameless picture: the site's own screenshot instead
    info.sites[1].thumb = "https://img.fr/site1.png";
    info.total_actifs = 1;
    info.total_inactifs = 3;  // the service's figures, not counted from the rows
    apply_majauto_info(*window, ctx, info, *parse_date_text("13/03/2026 13:00"));

    EXPECT_FALSE(ui().majauto_loading());
    EXPECT_EQ(ui().majauto_active_count(), 1);
    EXPECT_EQ(ui().majauto_inactive_count(), 3);
    EXPECT_DOUBLE_EQ(ui().majauto_active_ratio(), 0.25);
    const auto& rows = ui().majauto_sites_list().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[0].domain, "site1.fr");
    EXPECT_EQ(rows[0].url, "https://www.site1.fr/");
    EXPECT_EQ(rows[0].thumb, "https://img.fr/site1.png");
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_TRUE(rows[1].active);
    EXPECT_EQ(rows[1].thumb, qs(screenshot_url("https://www.site2.fr/")));
}

// The counters are in place when the new rows arrive; the share of active
// sites follows the rows.
// The service's texts are shown in the UI language, but the address and the
// title are the site's own: the card sends the address back to cancel the
// subscription, and a user's own title is never translated.
TEST_F(MajAutoUi, TextsThroughTheCatalogueTheAddressAsSent) {
    test::ScopedLang german{"de"};
    MajAutoInfo info;
    info.sites = {site(1, "")};
    info.sites[0].url = "Site";
    info.sites[0].title = "Site";
    apply_majauto_info(*window, ctx, info, 0);
    const MajAutoRow& row = ui().majauto_sites_list().rows().at(0);
    EXPECT_EQ(row.url, "Site") << "the address sent back";
    EXPECT_EQ(row.domain, "Website");
    EXPECT_EQ(row.title, "Site") << "the site's own title";
}

TEST_F(MajAutoUi, TheNewRowsArriveBetweenTheCountersAndTheShare) {
    MajAutoInfo info;
    info.sites = {site(1, "11/03/2026 09:00"), site(2, "12/03/2026 09:00")};
    info.total_actifs = 3;
    info.total_inactifs = 1;
    std::vector<std::tuple<int, int, double>> seen;
    // The window outlives the test: the watch ends with it, before `seen` goes.
    QObject watch;
    QObject::connect(&ui().majauto_sites_list(), &QAbstractItemModel::rowsInserted, &watch, [&] {
        seen.emplace_back(ui().majauto_active_count(), ui().majauto_inactive_count(), ui().majauto_active_ratio());
    });
    apply_majauto_info(*window, ctx, info, *parse_date_text("13/03/2026 13:00"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_tuple(3, 1, 0.0));
    EXPECT_DOUBLE_EQ(ui().majauto_active_ratio(), 0.75);
}

// A row holds its screenshot when the picture store has it as the row is
// made, or as soon as the picture arrives afterwards; a picture of another
// address leaves the rows as they are.
TEST_F(MajAutoUi, RowsHoldTheScreenshotOnceTheStoreHasIt) {
    install_picture_decoder();
    // Addresses no load can answer: the pictures come only from the test.
    const std::string held = "demo://inconnu-majauto-tenu";
    const std::string later = "demo://inconnu-majauto-plus-tard";
    const std::string other = "demo://inconnu-majauto-autre";
    store_picture_outcome(held, decode_capture_image(*demo_screenshot("demo://garage")));
    MajAutoInfo info;
    info.sites = {site(1, "11/03/2026 09:00"), site(2, "12/03/2026 09:00"), site(3, "12/03/2026 10:00")};
    info.sites[0].thumb = held;
    info.sites[1].thumb = later;
    info.sites[2].thumb = later;
    apply_majauto_info(*window, ctx, info, *parse_date_text("13/03/2026 13:00"));
    const auto has_thumbs = [&] {
        std::vector<bool> out;
        for (const MajAutoRow& row : ui().majauto_sites_list().rows()) out.push_back(row.has_thumb);
        return out;
    };
    EXPECT_EQ(has_thumbs(), (std::vector<bool>{true, false, false}));

    show_site_screenshot(*window, later);
    EXPECT_EQ(has_thumbs(), (std::vector<bool>{true, false, false})) << "the store does not hold it yet";
    store_picture_outcome(other, decode_capture_image(*demo_screenshot("demo://garage")));
    show_site_screenshot(*window, other);
    EXPECT_EQ(has_thumbs(), (std::vector<bool>{true, false, false}));
    store_picture_outcome(later, decode_capture_image(*demo_screenshot("demo://garage")));
    show_site_screenshot(*window, later);
    EXPECT_EQ(has_thumbs(), (std::vector<bool>{true, true, true}));
}

// The share of active sites is worked out in single precision, so that 1
// active site of 1000 stays above the gauge's 0.001 threshold.
TEST_F(MajAutoUi, TheActiveShareIsASinglePrecisionRatio) {
    const struct {
        int actifs, inactifs;
        double share;
    } cases[] = {{1, 999, static_cast<double>(1.0f / 1000.0f)},
                 {1, 2, static_cast<double>(1.0f / 3.0f)},
                 {2, 1, static_cast<double>(2.0f / 3.0f)},
                 {1, 6, static_cast<double>(1.0f / 7.0f)},
                 {3, 1, 0.75},
                 {5, 0, 1.0},
                 {0, 0, 0.0}};
    for (const auto& c : cases) {
        MajAutoInfo info;
        info.total_actifs = c.actifs;
        info.total_inactifs = c.inactifs;
        apply_majauto_info(*window, ctx, info, 0);
        EXPECT_EQ(ui().majauto_active_ratio(), c.share) << c.actifs << "/" << c.inactifs;
    }
    EXPECT_GT(static_cast<double>(1.0f / 1000.0f), 0.001);
}

// In discovery mode the stand-in is the built-in picture of the sample
// site, never the service's address.
TEST(MajAutoRows, ABlankPictureAddressFallsBackToTheSiteScreenshot) {
    const struct {
        bool discovery;
        const char* url;
        std::string thumb;
    } cases[] = {
        {false, "https://www.site3.fr/", screenshot_url("https://www.site3.fr/")},
        {true, "https://www.boulangerie-martin.fr/", "demo://boulangerie"},
        {true, "https://www.site3.fr/", ""},
    };
    test::ScopedLang french{"fr"};
    HandlerContext ctx = test::offline_context();
    AppWindow window(nullptr, UiState::instance());
    for (const auto& c : cases) {
        MajAutoInfo info;
        info.sites = {site(3, "")};
        info.sites[0].url = c.url;
        info.sites[0].thumb = "  \t";
        window.ui().set_discovery_mode(c.discovery);
        apply_majauto_info(window, ctx, info, 0);
        EXPECT_EQ(window.ui().majauto_sites_list().rows().at(0).thumb, qs(c.thumb)) << c.url << c.discovery;
    }
    window.ui().set_discovery_mode(false);
}

TEST_F(MajAutoUi, NoSitesAtAllGivesARatioOfZero) {
    ui().set_majauto_active_ratio(0.5);
    apply_majauto_info(*window, ctx, MajAutoInfo{}, 0);
    EXPECT_DOUBLE_EQ(ui().majauto_active_ratio(), 0.0);
    EXPECT_TRUE(ui().majauto_sites_list().rows().empty());
}

TEST_F(MajAutoUi, AFailureKeepsTheShownRowsAndSetsTheErrorLine) {
    MajAutoInfo info;
    info.sites = {site(7, "12/03/2026 09:00")};
    info.total_actifs = 1;
    apply_majauto_info(*window, ctx, info, 0);

    apply_majauto_info(*window, ctx, ApiResult<MajAutoInfo>(ApiError(ApiUserTextError{"Le service est indisponible."})),
                       0);
    EXPECT_FALSE(ui().majauto_loading());
    EXPECT_EQ(ui().majauto_error(), "Le service est indisponible.");
    ASSERT_EQ(ui().majauto_sites_list().rows().size(), 1u);
    EXPECT_EQ(ui().majauto_active_count(), 1);
}

TEST_F(MajAutoUi, CancellationWithoutASiteToConfirmSendsNothing) {
    ui().set_cancel_subscription_site("");
    ui().set_majauto_busy_url("");
    cancel_majauto_subscription(*window, ctx);
    EXPECT_EQ(ui().majauto_busy_url(), "");
}

// Closing the question (Escape, as the window's keys do) while the request
// runs leaves the running site to its reply, so its card stays busy and a
// second confirmation, for any site, sends nothing.
TEST_F(MajAutoUi, TheRunningCancellationKeepsItsSiteUntilTheReply) {
    open_ui_dispatch();  // the request's reply reaches the window
    ui().set_majauto_busy_url("");
    ui().set_cancel_subscription_site("https://www.boulangerie.fr/");
    cancel_majauto_subscription(*window, ctx);
    EXPECT_EQ(ui().majauto_busy_url(), "https://www.boulangerie.fr/");

    ui().set_cancel_subscription_site("");
    EXPECT_EQ(ui().majauto_busy_url(), "https://www.boulangerie.fr/");

    ui().set_cancel_subscription_site("https://www.fleuriste.fr/");
    cancel_majauto_subscription(*window, ctx);
    EXPECT_EQ(ui().majauto_busy_url(), "https://www.boulangerie.fr/");

    // The first one's reply, a failure here, ends it and closes the
    // question that is open by then.
    const bool replied = test::run_events_until([&] { return ui().majauto_busy_url().isEmpty(); });
    close_ui_dispatch();
    ASSERT_TRUE(replied);
    EXPECT_EQ(ui().cancel_subscription_site(), "");
}

TEST_F(MajAutoUi, ACancellationFailureIsAnErrorToast) {
    ui().set_toast_text("");
    finish_majauto_cancel(*window, ctx, ApiResult<TitledMessage>(ApiError(ApiUserTextError{"Refusé."})));
    EXPECT_EQ(ui().toast_kind(), "error");
    EXPECT_EQ(ui().toast_text(), "Échec de l'annulation : Refusé.");
}

TEST_F(MajAutoUi, ResettingThePageViewClosesTheSubView) {
    install_account_handlers(*window, ctx);
    ui().set_current_page("update");
    ui().set_current_subpage("config");
    ui().set_subpage_title("Réglages");
    emit ui().reset_current_page_view();
    EXPECT_EQ(ui().current_subpage(), "manual");
    EXPECT_EQ(ui().subpage_title(), "");
}

// The header's back link closes what the page has open: the e-mail, the
// client card, the chosen site of the update page; the page stays.
TEST_F(MajAutoUi, ResettingThePageViewClosesWhatThePageHasOpen) {
    install_account_handlers(*window, ctx);
    for (const char* page : {"emails", "admin", "update"}) {
        ui().set_current_page(page);
        ui().set_open_mail_id(7);
        ui().set_mail_view_subject("Votre devis");
        ui().set_client_card_open(true);
        ui().set_update_site_id(3);
        ui().set_subpage_title("Votre devis");
        emit ui().reset_current_page_view();
        EXPECT_EQ(ui().current_page(), page);
        EXPECT_EQ(ui().subpage_title(), "") << page;
        EXPECT_EQ(ui().open_mail_id(), std::string_view(page) == "emails" ? 0 : 7) << page;
        EXPECT_EQ(ui().client_card_open(), std::string_view(page) != "admin") << page;
        EXPECT_EQ(ui().update_site_id(), std::string_view(page) == "update" ? 0 : 3) << page;
    }
    ui().set_open_mail_id(0);
    ui().set_client_card_open(false);
    ui().set_current_page("");
}

}  // namespace
