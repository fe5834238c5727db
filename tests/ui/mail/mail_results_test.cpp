// The e-mails screen's handlers on a window: one list request at a time,
// the rows kept while it runs, the viewer's header shown at once from the
// row, only the open e-mail's reply applied, and the body the viewer shows.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <tuple>
#include <utility>

#include "api/errors.h"
#include "files/images.h"
#include "app/handler_context.h"
#include "test_support.h"
#include "ui/mail/mail_results.h"
#include "ui/mail/mail_web_view.h"
#include "ui/pictures/picture_decoder.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/app_window.h"
#include "ui/window/post.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"
#include "offline_window.h"
#include "event_wait.h"
#include "picture_headers.h"

using namespace pm;

namespace {

MailItem mail_item(int id, const std::string& subject) {
    MailItem item;
    item.id = id;
    item.sujet = subject;
    item.date_label = "12/03/2026";
    item.type = "Rapport";
    item.has_body = true;
    return item;
}

MailList two_mails() {
    MailList list;
    list.total = 2;
    list.page = 1;
    list.pages = 1;
    list.items = {mail_item(1, "Votre rapport mensuel"), mail_item(2, "Bienvenue")};
    return list;
}

OpenedMail detail_of(const MailItem& item) { return opened_mail(MailDetail{item}); }

class MailScreen : public ::testing::Test {
protected:
    MailScreen() { reset_account_lists(ui()); }
    ~MailScreen() override { reset_account_lists(ui()); }
    UiState& ui() { return window->ui(); }

    test::ScopedLang french{"fr"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

TEST_F(MailScreen, OneListRequestAtATimeAndTheRowsStayMeanwhile) {
    show_mail_page(*window, ctx, two_mails(), true);
    ui().set_open_mail_id(2);
    load_mail_page(*window, ctx, 0);
    EXPECT_TRUE(ui().mail_list_loading());
    EXPECT_EQ(ui().open_mail_id(), 0) << "a new list closes the viewer";
    EXPECT_EQ(ui().mail_rows_list().rows().size(), 2u) << "the rows stay until the reply replaces them";

    ui().set_open_mail_id(2);
    load_mail_page(*window, ctx, 3);  // dropped: a page is being fetched
    EXPECT_EQ(ui().open_mail_id(), 2);

    const ApiError failure = ApiNetworkError{"délai dépassé"};
    show_mail_page(*window, ctx, ApiResult<MailList>(failure), true);
    EXPECT_FALSE(ui().mail_list_loading());
    EXPECT_FALSE(ui().mail_list_error().isEmpty());
    EXPECT_EQ(ui().mail_rows_list().rows().size(), 2u) << "a failure keeps the rows shown";
}

TEST_F(MailScreen, APageIsShownAsTheServiceNumbersItAndOnlyForTheAccountThatAskedIt) {
    MailList first = two_mails();
    first.page = 0;
    first.pages = 0;
    show_mail_page(*window, ctx, first, true);
    EXPECT_EQ(ui().mail_page(), 1);
    EXPECT_EQ(ui().mail_page_count(), 1);
    EXPECT_EQ(ui().mail_total(), 2);
    ASSERT_EQ(ui().mail_rows_list().rows().size(), 2u);
    EXPECT_EQ(ui().mail_rows_list().rows()[0].subject, "Votre rapport mensuel") << "in the reply's order";

    // The page of the account signed in before changes nothing, not even the
    // loading flag of the request the new account has under way.
    ui().set_mail_list_loading(true);
    MailList other = two_mails();
    other.items.pop_back();
    other.total = 1;
    show_mail_page(*window, ctx, other, false);
    EXPECT_TRUE(ui().mail_list_loading());
    EXPECT_EQ(ui().mail_total(), 2);
    EXPECT_EQ(ui().mail_rows_list().rows().size(), 2u);

    show_mail_page(*window, ctx, MailList{}, true);
    EXPECT_FALSE(ui().mail_list_loading());
    EXPECT_EQ(ui().mail_total(), 0);
    EXPECT_TRUE(ui().mail_rows_list().rows().empty());
}

TEST_F(MailScreen, AReplyOnlyFillsTheViewerOfItsOwnEmail) {
    show_mail_page(*window, ctx, two_mails(), true);
    struct Case {
        const char* what;
        int reopened;  // what the user opened after e-mail 1, 0 for a closed viewer
    } cases[] = {{"another e-mail opened", 2}, {"viewer closed", 0}};
    for (const Case& c : cases) {
        load_mail_detail(*window, ctx, 1);
        load_mail_detail(*window, ctx, c.reopened);
        show_mail_detail(*window, ctx, 1, detail_of(mail_item(1, "Votre rapport mensuel")), true);
        EXPECT_EQ(ui().open_mail_id(), c.reopened) << c.what;
        EXPECT_TRUE(ui().mail_view_copy_text().isEmpty()) << c.what;
        if (c.reopened) {
            EXPECT_EQ(ss(ui().mail_view_subject()), "Bienvenue") << c.what;
            EXPECT_TRUE(ui().mail_view_loading()) << c.what << ": the open e-mail's reply is still awaited";
        }
    }

    // The reply of the account signed in before, for an e-mail of the same
    // number, changes nothing, not even the loading flag.
    load_mail_detail(*window, ctx, 1);
    show_mail_detail(*window, ctx, 1, detail_of(mail_item(1, "Votre rapport mensuel")), false);
    EXPECT_TRUE(ui().mail_view_loading());
    EXPECT_TRUE(ui().mail_view_copy_text().isEmpty());
}

TEST_F(MailScreen, TheHeaderShowsAtOnceFromTheListRow) {
    show_mail_page(*window, ctx, two_mails(), true);
    load_mail_detail(*window, ctx, 2);
    EXPECT_TRUE(ui().mail_view_loading());
    EXPECT_EQ(ss(ui().mail_view_subject()), "Bienvenue");
    EXPECT_EQ(ss(ui().mail_view_date()), "12/03/2026");
    EXPECT_EQ(ss(ui().mail_view_type()), "Rapport");

    load_mail_detail(*window, ctx, 9);  // not on this page: the header waits for the reply
    EXPECT_EQ(ss(ui().mail_view_subject()), "Bienvenue");
}

// A subject, date or type from the e-mail shows in the order it is
// written, in the list as in the viewer and in what the viewer copies.
TEST_F(MailScreen, BidirectionalControlsOfTheEmailDoNotReorderItsHeader) {
    MailItem hostile = mail_item(3, "Facture \u202Egnp.exe");
    hostile.date_label = "\u202E12/03/2026";
    hostile.type = "\u2067Rapport\u2069";
    MailList list;
    list.total = list.page = list.pages = 1;
    list.items = {hostile};
    show_mail_page(*window, ctx, list, true);
    ASSERT_EQ(ui().mail_rows_list().rows().size(), 1u);
    const MailRow& row = ui().mail_rows_list().rows()[0];
    EXPECT_EQ(ss(row.subject), "Facture gnp.exe");
    EXPECT_EQ(ss(row.date_label), "12/03/2026");
    EXPECT_EQ(ss(row.type_label), "Rapport");

    load_mail_detail(*window, ctx, 3);
    show_mail_detail(*window, ctx, 3, detail_of(hostile), true);
    EXPECT_EQ(ss(ui().mail_view_subject()), "Facture gnp.exe");
    EXPECT_EQ(ss(ui().mail_view_date()), "12/03/2026");
    EXPECT_EQ(ss(ui().mail_view_type()), "Rapport");
    EXPECT_EQ(ss(ui().mail_view_copy_text()).rfind("Facture gnp.exe\n12/03/2026\n", 0), 0u) << ss(ui().mail_view_copy_text());
}

TEST_F(MailScreen, TheViewersBodyAndWhatItsCopyButtonCopies) {
    struct Case {
        const char* html;
        const char* text;
        const char* plain;  // what follows the header in the copied text
        const char* styled_part;
    } cases[] = {
        {"<p>Bonjour <b>Anne</b></p><script>alert(1)</script>", "ignoré", "Bonjour Anne", "<b>Anne</b>"},
        {"  ", "Texte seul\nligne 2", "Texte seul\nligne 2", "Texte seul<br>ligne 2"},
        // An e-mail that kept neither: the body shows the notice, the copy
        // holds nothing after the blank line.
        {"", "", "", "Seuls le sujet"},
        // The body comes from the HTML, however few words it has: so does the
        // copy, the text left aside.
        {"<p> </p>", "Texte seul", "", ""},
    };
    for (const Case& c : cases) {
        MailItem item = mail_item(1, "Votre rapport mensuel");
        item.html = c.html;
        item.text = c.text;
        load_mail_detail(*window, ctx, 1);
        show_mail_detail(*window, ctx, 1, detail_of(item), true);
        EXPECT_FALSE(ui().mail_view_loading()) << c.html;
        EXPECT_EQ(ss(ui().mail_view_copy_text()), std::string("Votre rapport mensuel\n12/03/2026\n\n") + c.plain) << c.html;
        if (*c.html || *c.text) {
            EXPECT_EQ(ui().mail_view_selectable_text(), ui().mail_view_copy_text()) << c.html;
        }
        EXPECT_NE(ss(ui().mail_view_rich_text()).find(c.styled_part), std::string::npos) << ss(ui().mail_view_rich_text());
        EXPECT_EQ(ss(ui().mail_view_rich_text()).find("alert"), std::string::npos) << c.html;
    }

    // A large e-mail: the copy holds all of it, select mode its start and
    // the line the view ends with.
    {
        std::string text;
        while (text.size() < 200'000) text += "Une ligne du rapport.\n";
        MailItem large = mail_item(1, "Votre rapport mensuel");
        large.text = text;
        load_mail_detail(*window, ctx, 1);
        show_mail_detail(*window, ctx, 1, detail_of(large), true);
        const std::string header = "Votre rapport mensuel\n12/03/2026\n\n";
        EXPECT_EQ(ss(ui().mail_view_copy_text()), header + text.substr(0, text.size() - 1)) << "its last line end trimmed";
        const std::string selectable = ss(ui().mail_view_selectable_text());
        EXPECT_EQ(selectable.rfind(header + "Une ligne du rapport.\n", 0), 0u);
        EXPECT_LT(selectable.size(), 50'000u);
        EXPECT_TRUE(selectable.ends_with("La suite de cet e-mail est trop longue pour être affichée ici.")) << selectable.substr(selectable.size() - 100);
    }

    // The copied text is the e-mail as it was sent: the header shows the
    // subject in the UI language, but no line or sentence of the copy that
    // happens to be a catalogue text is rewritten.
    {
        test::ScopedLang english("en");
        const char* bodies[] = {"Bonjour", "Chargement…\nActualiser", "Actualiser. Dossier. Bonjour",
                                "Merci d'utiliser Pivomark"};
        for (const char* text : bodies) {
            MailItem known = mail_item(1, "Chargement…");
            known.text = text;
            load_mail_detail(*window, ctx, 1);
            show_mail_detail(*window, ctx, 1, detail_of(known), true);
            EXPECT_EQ(ss(ui().mail_view_subject()), "Loading…");
            EXPECT_EQ(ss(ui().mail_view_copy_text()), std::string("Chargement…\n12/03/2026\n\n") + text) << text;
        }
    }

    load_mail_detail(*window, ctx, 1);
    show_mail_detail(*window, ctx, 1, opened_mail(ApiError{ApiNetworkError{"délai dépassé"}}), true);
    EXPECT_FALSE(ui().mail_view_loading());
    EXPECT_NE(ss(ui().mail_view_rich_text()), "") << "a failure shows its message in the viewer";
}

TEST_F(MailScreen, WithoutAWebViewAnHtmlEmailIsPreparedThenTheFormattedBodyStays) {
    const test::ScopedEnv no_x("DISPLAY", std::nullopt);
    const test::ScopedEnv no_wayland("WAYLAND_DISPLAY", std::nullopt);
    show_mail_page(*window, ctx, two_mails(), true);
    MailItem item = mail_item(1, "Votre rapport mensuel");
    item.text = "Texte seul";
    load_mail_detail(*window, ctx, 1);
    show_mail_detail(*window, ctx, 1, detail_of(item), true);
    EXPECT_FALSE(ui().mail_view_preparing()) << "a text e-mail has no original view";

    // A picture the preparation refuses without a download.
    item.html = "<p>Bonjour</p><img src=\"http://pics.example/logo.png\">";
    // Another id than the requests still on their way, which are then
    // dropped: only the preparation answers.
    ui().set_open_mail_id(3);
    open_ui_dispatch();
    show_mail_detail(*window, ctx, 3, detail_of(item), true);
    EXPECT_TRUE(ui().mail_view_preparing()) << "the original view is being prepared";
    const bool arrived = test::run_events_until([&] { return !ui().mail_view_preparing(); }, std::chrono::seconds(30));
    close_ui_dispatch();
    ASSERT_TRUE(arrived) << "the prepared page arrives, and no view can be had for it";
    ui().set_open_mail_id(1);
    EXPECT_FALSE(ui().mail_view_web_shown());
    EXPECT_NE(ss(ui().mail_view_rich_text()).find("Bonjour"), std::string::npos);

    ui().set_mail_view_preparing(true);
    show_original_mail(*window, 2, "<p>autre</p>", true);
    show_original_mail(*window, 1, "<p>ancienne session</p>", false);
    EXPECT_TRUE(ui().mail_view_preparing()) << "pages of another e-mail or session are dropped";

    show_original_mail(*window, 1, "<p>Bonjour</p>", true);
    EXPECT_FALSE(ui().mail_view_preparing());
    EXPECT_FALSE(ui().mail_view_web_shown()) << "no display: the formatted body stays";
    EXPECT_NE(ss(ui().mail_view_rich_text()).find("Bonjour"), std::string::npos);

    ui().set_mail_view_preparing(true);
    load_mail_detail(*window, ctx, 2);
    EXPECT_FALSE(ui().mail_view_preparing()) << "another e-mail starts afresh";
}

// An invoice's name, date and year are the service's French texts, shown in
// the UI language; the year groups follow the year as shown.
TEST_F(MailScreen, InvoiceTextsInTheUiLanguage) {
    const test::TempDir home;
    const test::ScopedEnv home_env("HOME", home.path());
    const test::ScopedEnv config_env("XDG_CONFIG_HOME", home.path() + "/config");
    InvoiceDto invoice;
    invoice.id = 7;
    invoice.name = "Facture n°15-12-2026-4820";
    invoice.date_label = "Aujourd'hui";
    invoice.year = "Autres";
    invoice.month = "Décembre";
    invoice.file_name = "facture-7.pdf";
    struct Shown {
        const char* lang;
        const char* name;
        const char* date;
        const char* year;
    };
    for (const Shown& shown : {Shown{"fr", "Facture n°15-12-2026-4820", "Aujourd'hui", "Autres"},
                               Shown{"en", "Invoice no. 15-12-2026-4820", "Today", "Others"}}) {
        test::ScopedLang current(shown.lang);
        ui().invoice_years_list().clear();
        ui().invoice_rows_list().clear();
        show_invoices(*window, ctx, InvoicesResponse{{invoice}}, true);
        ASSERT_EQ(ui().invoice_rows_list().rows().size(), 1u);
        const InvoiceRow& row = ui().invoice_rows_list().rows().front();
        EXPECT_EQ(row.name.toStdString(), shown.name) << shown.lang;
        EXPECT_EQ(row.date.toStdString(), shown.date) << shown.lang;
        EXPECT_EQ(row.year.toStdString(), shown.year) << shown.lang;
        EXPECT_EQ(row.month_key.toStdString(), std::string(shown.year) + "-12") << shown.lang;
        ASSERT_EQ(ui().invoice_years_list().rows().size(), 1u);
        EXPECT_TRUE(ui().invoice_years_list().rows().front().expanded) << "the newest year opens";
        // A second reply keeps the year the user had open, found by its shown text.
        show_invoices(*window, ctx, InvoicesResponse{{invoice}}, true);
        EXPECT_TRUE(ui().invoice_years_list().rows().front().expanded) << shown.lang;
    }
}

// The years come newest first by the year as the service sent it, not by
// its text in the UI language: "Mars" before "Autres" in French order,
// though their English texts ("March", "Others") sort the other way.
TEST_F(MailScreen, InvoiceYearsSortOnTheYearAsSent) {
    const test::TempDir home;
    const test::ScopedEnv home_env("HOME", home.path());
    const test::ScopedEnv config_env("XDG_CONFIG_HOME", home.path() + "/config");
    InvoicesResponse reply;
    for (const auto& [id, year] : {std::pair{1, "Autres"}, std::pair{2, "Mars"}}) {
        InvoiceDto invoice;
        invoice.id = id;
        invoice.name = "Facture";
        invoice.date_label = "14/02/2024";
        invoice.year = year;
        invoice.file_name = "facture-" + std::to_string(id) + ".pdf";
        reply.invoices.push_back(invoice);
    }
    for (const auto& [lang, first, second] :
         {std::tuple{"fr", "Mars", "Autres"}, std::tuple{"en", "March", "Others"}}) {
        test::ScopedLang current(lang);
        ui().invoice_years_list().clear();
        ui().invoice_rows_list().clear();
        show_invoices(*window, ctx, reply, true);
        const auto& years = ui().invoice_years_list().rows();
        ASSERT_EQ(years.size(), 2u) << lang;
        EXPECT_EQ(years[0].label.toStdString(), first) << lang;
        EXPECT_EQ(years[1].label.toStdString(), second) << lang;
        EXPECT_TRUE(years[0].expanded) << lang << ": the first year walked opens";
        EXPECT_FALSE(years[1].expanded) << lang;
    }
}

// The viewer's pictures are one page's, as those of the original view are:
// of six pictures each just under the bound of one, the first is decoded
// and shown, the others are left out, and a small one after them still is.
TEST(MailViewerPictures, AreDecodedWithinOnePagesTotals) {
    test::TempDir cache;
    test::ScopedEnv xdg("XDG_CACHE_HOME", cache.path());
    install_picture_decoder();
    static std::atomic<int> decoded;
    decoded = 0;
    set_picture_decoder([](std::string_view) -> std::optional<CachedImage> {
        ++decoded;
        return CachedImage{1, 1, std::make_shared<const std::vector<std::uint8_t>>(4, 0)};
    });
    std::vector<std::string> addresses;
    for (int i = 0; i < 6; ++i) {
        addresses.push_back("https://pics.example/viewer-large-" + std::to_string(i) + ".png");
        save_image_to_cache(addresses.back(), test::png_header(7900, 5025));  // 39.7 million pixels
    }
    const std::string small = "https://pics.example/viewer-small.png";
    addresses.push_back(small);
    save_image_to_cache(small, test::png_header(16, 16));
    AppWindow window(nullptr, UiState::instance());
    open_ui_dispatch();  // the worker's posts reach the window
    request_mail_pictures(window, addresses);
    const bool shown = test::run_events_until([&] {
        return window.ui().mail_view_images().contains(QString::fromStdString(small));
    });
    close_ui_dispatch();
    set_picture_decoder(&decode_with_qt);
    EXPECT_TRUE(shown);
    EXPECT_EQ(decoded, 2);
    EXPECT_EQ(window.ui().mail_view_images().join(' ').toStdString(), addresses[0] + " " + small);
    request_mail_pictures(window, {});
    forget_cached_image("https://pics.example/viewer-");
}

}  // namespace
