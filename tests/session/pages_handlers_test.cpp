// The pages handlers on the UI thread: the invoices' year and month rows,
// the help centre's questions, the assistant's teaser, the administrator's
// live view and the running job found at entry.
#include <QSignalSpy>
#include <QTime>
#include <cstdlib>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/admin/admin_results.h"
#include "ui/window/app_window.h"
#include "ui/chat/assistant_results.h"
#include "help/help.h"
#include "ui/jobs/jobs_results.h"
#include "ui/mail/invoice_groups.h"
#include "ui/pages/pages_handlers.h"
#include "ui/session/session_results.h"
#include "ui/chat/teaser_results.h"
#include "ui/window/ui_state.h"
#include "offline_window.h"
#include "test_support.h"

using namespace pm;

namespace {

struct PagesFixture : test::OfflineWindowFixture {
    void SetUp() override {
        show_invoice_groups(ui, {}, {});
        ui.set_app_state(QStringLiteral("app"));
        ui.set_current_page(QStringLiteral("dashboard"));
        ui.set_assistant_open(false);
        ui.set_assistant_teaser(QString());
        ui.set_is_admin(false);
        ui.set_admin_acting_as_client(false);
        reset_admin_screen(ui);
        ui.set_job_running(false);
        ui.set_job_kind(QString());
        chat_state().messages.clear();
        chat_state().presented = false;
        help_state() = HelpState{};
        reset_chat_teaser();
        stop_admin_live_timer();
        stop_process_polling(ctx);
    }
    void TearDown() override { SetUp(); }

    static InvoiceRow invoice(int id, const char* date, const char* year, const char* month_key) {
        return InvoiceRow{.id = id, .date = date, .year = year, .month_key = month_key};
    }
    // The years' open marks, or the months' of every year.
    std::vector<bool> open(bool years) const {
        std::vector<bool> out;
        for (const InvoiceYearRow& year : ui.invoice_years_list().rows()) {
            if (years) out.push_back(year.expanded);
            for (const InvoiceMonthRow& month : year.months->rows())
                if (!years) out.push_back(month.expanded);
        }
        return out;
    }
    int teaser_timers() const {
        int n = 0;
        for (QTimer* t : window.findChildren<QTimer*>())
            if (t->isSingleShot() && t->interval() == 25'000) ++n;
        return n;
    }
};

TEST_F(PagesFixture, InvoiceYearsAndMonthsOpenOneAtATime) {
    show_invoice_groups(ui,
                        {invoice(1, "30/11/2024", "2024", "2024-11"), invoice(2, "14/11/2024", "2024", "2024-11"),
                         invoice(3, "14/02/2024", "2024", "2024-02"), invoice(4, "05/11/2023", "2023", "2023-11")},
                        {});
    const struct {
        bool year;
        const char* key;
        std::vector<bool> open;
    } clicks[] = {
        {true, "2024", {true, false}},
        {true, "2023", {false, true}},
        {true, "2023", {false, false}},
        {false, "2024-11", {true, false, false}},
        {false, "2024-02", {false, true, false}},
        {false, "2023-11", {false, true, true}},  // the months of 2024 are left as they were
        {false, "2023-11", {false, true, false}},
        {false, "2024-11", {true, false, false}},
        {false, "2023-11", {true, false, true}},
        {false, "2024-02", {false, true, true}},  // and the open month of 2023 stays, whichever year comes first
    };
    for (const auto& c : clicks) {
        if (c.year)
            toggle_invoice_year(ui, c.key);
        else
            toggle_invoice_month(ui, c.key);
        EXPECT_EQ(open(c.year), c.open) << c.key;
    }
    // The other fields are kept.
    EXPECT_EQ(ui.invoice_years_list().rows().at(1).months->rows().at(0).invoices->rows().at(0).date,
              QStringLiteral("05/11/2023"));
}

TEST_F(PagesFixture, HelpQuestionsOpenAndCloseInTheRows) {
    auto open_ids = [this]() {
        QStringList ids;
        for (const HelpSectionItem& section : ui.help_sections_list().rows())
            for (const QVariant& article : section.articles) {
                const QVariantMap a = article.toMap();
                if (a.value("open").toBool()) {
                    ids << a.value("id").toString();
                    EXPECT_FALSE(a.value("blocks").toList().isEmpty());
                } else {
                    EXPECT_TRUE(a.value("blocks").toList().isEmpty());
                }
            }
        return ids;
    };
    render_help_centre(ui);
    EXPECT_GT(ui.help_result_count(), 1);
    EXPECT_TRUE(open_ids().isEmpty());
    const struct {
        int section, article;
        QStringList open;
    } clicks[] = {
        {1, 0, {"1:0"}},
        {1, 1, {"1:1"}},  // another article of the same section
        {1, 1, {}},       // the open one closes
        {-2, -5, {"0:0"}},
        {0, 0, {}},
    };
    for (const auto& c : clicks) {
        toggle_help_question(ui, c.section, c.article);
        EXPECT_EQ(open_ids(), c.open) << c.section << ":" << c.article;
    }
}

TEST_F(PagesFixture, TeaserShowsThePageTextUnlessTheUserIsBusy) {
    const struct {
        const char* what;
        const char* page;
        const char* state;
        bool asked, panel, suppressed;
        const char* text;
    } cases[] = {
        {"dashboard", "dashboard", "app", false, false, false, "🎯 Prêt pour votre prochaine action SEO ?"},
        {"help centre", "faq", "app", false, false, false, "💡 Pas trouvé dans la FAQ ? Je connais TOUTES les réponses !"},
        {"invoices", "invoices", "app", false, false, false, "🧾 Facture, CB, coordonnées — je vous aide !"},
        {"new referencing", "add", "app", false, false, false, ""},
        {"job progress", "progress", "app", false, false, false, ""},
        {"admin mode", "admin", "app", false, false, false, ""},
        {"signed out", "dashboard", "login", false, false, false, ""},
        {"already asked", "dashboard", "app", true, false, false, ""},
        {"panel open", "dashboard", "app", false, true, false, ""},
        {"start-up page given after the timer started", "dashboard", "app", false, false, true,
         "🎯 Prêt pour votre prochaine action SEO ?"},
    };
    for (const auto& c : cases) {
        SetUp();
        ui.set_current_page(c.page);
        ui.set_app_state(c.state);
        ui.set_assistant_open(c.panel);
        if (c.asked) chat_state().messages.push_back(ChatMessage{.role = "user"});
        if (c.suppressed) suppress_chat_teaser();
        show_chat_teaser(window);
        EXPECT_EQ(ui.assistant_teaser(), QString::fromUtf8(c.text)) << c.what;
    }
}

TEST_F(PagesFixture, OneTeaserTimerUntilTheSessionReset) {
    start_chat_teaser_timer(window);
    start_chat_teaser_timer(window);  // a second entry into the app
    EXPECT_EQ(teaser_timers(), 1);
    reset_chat_teaser();
    EXPECT_EQ(teaser_timers(), 0);
    start_chat_teaser_timer(window);
    EXPECT_EQ(teaser_timers(), 1);
    reset_chat_teaser();
    suppress_chat_teaser();
    start_chat_teaser_timer(window);
    EXPECT_EQ(teaser_timers(), 0);

    // The panel opened in this sign-in (or the teaser's time come) keeps a
    // later entry into the app from starting another; the reset lifts it.
    for (const bool by_panel : {true, false}) {
        reset_chat(ui);
        reset_chat_teaser();
        if (by_panel)
            open_assistant_panel(window, ctx);
        else
            show_chat_teaser(window);
        EXPECT_TRUE(chat_state().presented) << by_panel;
        start_chat_teaser_timer(window);
        EXPECT_EQ(teaser_timers(), 0) << by_panel;
        reset_chat(ui);
        reset_chat_teaser();
        EXPECT_FALSE(chat_state().presented) << by_panel;
        start_chat_teaser_timer(window);
        EXPECT_EQ(teaser_timers(), 1) << by_panel;
    }
    reset_chat_teaser();
}

TEST_F(PagesFixture, LiveViewRefreshesOnlyForAnAdministratorInTheirOwnAccount) {
    const struct {
        const char* what;
        bool admin, inside, in_flight, starts;
    } cases[] = {
        {"administrator", true, false, false, true},
        {"not an administrator", false, false, false, false},
        {"inside a client's account", true, true, false, false},
        {"a request in flight", true, false, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        ui.set_is_admin(c.admin);
        ui.set_admin_acting_as_client(c.inside);
        ui.set_admin_live_loading(c.in_flight);
        refresh_admin_live(window, ctx);
        EXPECT_EQ(ui.admin_live_loading(), c.starts || c.in_flight) << c.what;
    }
    SetUp();
    ui.set_is_admin(true);
    {
        std::lock_guard lock(ctx.api->mutex);
        ctx.api->value.demo = true;
    }
    refresh_admin_live(window, ctx);
    start_admin_live_timer(window, ctx);
    EXPECT_FALSE(ui.admin_live_loading()) << "discovery mode";
    EXPECT_EQ(admin_live_timer().data(), nullptr) << "discovery mode";
}

TEST_F(PagesFixture, LiveViewFailureKeepsTheFiguresAndSaysWhetherDataShows) {
    const ApiResult<AdminLive> failed(ApiError(ApiUserTextError{"Service indisponible."}));
    show_admin_live(window, ctx, *take_admin_live_turn(ui), failed, false);  // a reply of an earlier session
    EXPECT_FALSE(ui.admin_live_loading());
    EXPECT_TRUE(ui.admin_live_error().isEmpty());

    show_admin_live(window, ctx, *take_admin_live_turn(ui), failed, true);
    EXPECT_EQ(ui.admin_live_error(),
              QStringLiteral("Liste indisponible pour le moment (fichiers du serveur à mettre à jour ?)."));
    AdminLive live;
    live.web.count = 4;
    live.server_time = "10:15:00";
    show_admin_live(window, ctx, *take_admin_live_turn(ui), ApiResult<AdminLive>(live), true);
    EXPECT_TRUE(ui.admin_live_error().isEmpty());
    show_admin_live(window, ctx, *take_admin_live_turn(ui), failed, true);
    EXPECT_EQ(ui.admin_live_error(), QStringLiteral("Actualisation impossible pour le moment : nouvel essai automatique."));
    EXPECT_EQ(ui.admin_live_web_count(), 4);
}

// A request dropped by the session reset (sign-out, entering a client's
// account) neither frees the newer request nor overwrites what it shows.
TEST_F(PagesFixture, ALateLiveReplyNeverOverwritesANewerOne) {
    AdminLive older, newer;
    older.web.count = 1;
    older.server_time = "10:00:00";
    newer.web.count = 7;
    newer.server_time = "10:00:15";

    const std::uint64_t first = *take_admin_live_turn(ui);
    EXPECT_FALSE(take_admin_live_turn(ui)) << "one live request at a time";
    reset_admin_screen(ui);
    const std::uint64_t second = *take_admin_live_turn(ui);

    show_admin_live(window, ctx, first, ApiResult<AdminLive>(older), false);  // the earlier session's reply
    EXPECT_TRUE(ui.admin_live_loading()) << "the newer request is still outstanding";
    EXPECT_FALSE(take_admin_live_turn(ui)) << "so no third request starts beside it";
    show_admin_live(window, ctx, second, ApiResult<AdminLive>(newer), true);
    show_admin_live(window, ctx, first, ApiResult<AdminLive>(older), true);  // once more, late
    EXPECT_FALSE(ui.admin_live_loading());
    EXPECT_EQ(ui.admin_live_web_count(), 7);
    EXPECT_EQ(ui.admin_live_updated_at(), QStringLiteral("10:00:15"));
}

// The same for the client search; and Enter in the field while a search
// runs starts no second one.
TEST_F(PagesFixture, ALateSearchReplyNeverOverwritesANewerOne) {
    const auto found = [](const char* email) {
        AdminClients clients;
        clients.total = 10;
        clients.clients.push_back({email, "Zoé Roux", "", "1", "Pro", "Active", "actif"});
        return ApiResult<AdminClients>(clients);
    };
    ui.set_is_admin(true);
    const std::uint64_t first = *take_admin_search_turn(ui);
    EXPECT_FALSE(take_admin_search_turn(ui));
    search_admin_clients(window, ctx);  // ignored: the first search runs
    EXPECT_TRUE(ui.admin_searching());
    reset_admin_screen(ui);
    const std::uint64_t second = *take_admin_search_turn(ui);
    show_admin_clients(window, ctx, first, found("old@b.fr"), true);
    EXPECT_TRUE(ui.admin_searching());
    EXPECT_TRUE(ui.admin_clients_list().rows().empty());
    show_admin_clients(window, ctx, second, found("new@b.fr"), true);
    show_admin_clients(window, ctx, first, found("old@b.fr"), true);
    EXPECT_FALSE(ui.admin_searching());
    ASSERT_EQ(ui.admin_clients_list().rows().size(), 1u);
    EXPECT_EQ(ui.admin_clients_list().rows()[0].email, QStringLiteral("new@b.fr"));
    EXPECT_EQ(ui.admin_clients_list().rows()[0].initials, QStringLiteral("ZR"));
    EXPECT_EQ(ui.admin_search_status(), QStringLiteral("1 résultat · 10 clients actifs"));
}

// A snapshot without the service's time shows the local time it was applied at.
TEST_F(PagesFixture, ALiveSnapshotWithoutServerTimeShowsTheLocalTime) {
    apply_admin_live(ui, AdminLive{});
    const QTime shown = QTime::fromString(ui.admin_live_updated_at(), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(shown.isValid()) << ui.admin_live_updated_at().toStdString();
    const int gap = std::abs(shown.secsTo(QTime::currentTime()));
    EXPECT_TRUE(gap <= 2 || gap >= 86'398) << gap;  // also across midnight
}

// Each snapshot is a new list: the three live lists make all their rows
// again, those of the users and jobs already shown too.
TEST_F(PagesFixture, EachLiveSnapshotRebuildsEveryRowOfTheLiveLists) {
    AdminLive live;
    live.web.users = {AdminLiveUser{.email = "anna@b.fr", .seo = true}};
    live.rerezez.users = {AdminLiveUser{.email = "paul@b.fr"}};
    live.running.items = {AdminLiveRun{.email = "anna@b.fr", .progress = 40}};
    apply_admin_live(ui, live);
    QSignalSpy web(ui.admin_live_web(), &QAbstractItemModel::modelReset);
    QSignalSpy rerezez(ui.admin_live_rerezez(), &QAbstractItemModel::modelReset);
    QSignalSpy running(ui.admin_live_running(), &QAbstractItemModel::modelReset);
    apply_admin_live(ui, live);
    EXPECT_EQ(web.count(), 1);
    EXPECT_EQ(rerezez.count(), 1);
    EXPECT_EQ(running.count(), 1);
    EXPECT_EQ(ui.admin_live_web_list().rows().size(), 1u);
    EXPECT_EQ(ui.admin_live_rerezez_list().rows().size(), 1u);
    EXPECT_EQ(ui.admin_live_running_list().rows().size(), 1u);
}

// The administrator flag is raised only by a check that succeeded and found
// an administrator in their own account; only then does the live view start.
TEST_F(PagesFixture, AdminFlagOnlyFromASuccessfulCheckThatFindsAnAdministrator) {
    const auto status = [](bool is_admin, const char* impersonated_by) {
        AdminStatus s;
        s.is_admin = is_admin;
        s.impersonated_by = impersonated_by;
        return ApiResult<AdminStatus>(s);
    };
    const struct {
        const char* name;
        ApiResult<AdminStatus> result;
        bool admin;
    } cases[] = {
        {"an administrator", status(true, ""), true},
        {"not an administrator", status(false, ""), false},
        {"staff inside a client's account", status(true, "admin@pivomark.fr"), false},
        {"a failed check", ApiResult<AdminStatus>(ApiError(ApiUserTextError{"Service indisponible."})), false},
    };
    ui.set_admin_live_updated_at(QStringLiteral("10:15:00"));  // data shown: the live view asks nothing at start
    for (const auto& c : cases) {
        stop_admin_live_timer();
        ui.set_is_admin(!c.admin);
        apply_admin_status(window, ctx, c.result, true);
        EXPECT_EQ(ui.is_admin(), c.admin) << c.name;
        EXPECT_EQ(admin_live_timer().data() != nullptr, c.admin) << c.name;
    }
    ui.set_is_admin(true);
    apply_admin_status(window, ctx, status(false, ""), false);  // a reply of an earlier session
    EXPECT_TRUE(ui.is_admin());
}

TEST_F(PagesFixture, LiveTimerTakesThePagePeriodAndStopsAtTheReset) {
    ui.set_is_admin(true);
    ui.set_admin_live_updated_at(QStringLiteral("10:15:00"));  // data shown: no refresh at start
    ui.set_current_page(QStringLiteral("admin"));
    start_admin_live_timer(window, ctx);
    QTimer* timer = admin_live_timer().data();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 15'000);
    EXPECT_FALSE(ui.admin_live_loading());
    start_admin_live_timer(window, ctx);
    EXPECT_EQ(admin_live_timer().data(), timer) << "same period: left running";
    ui.set_current_page(QStringLiteral("sites"));
    start_admin_live_timer(window, ctx);
    ASSERT_NE(admin_live_timer().data(), nullptr);
    EXPECT_EQ(admin_live_timer()->interval(), 30'000);

    ui.set_admin_live_updated_at(QString());
    start_admin_live_timer(window, ctx);
    EXPECT_TRUE(ui.admin_live_loading()) << "a view without data is filled at once";

    reset_session_ui(window);
    EXPECT_EQ(admin_live_timer().data(), nullptr);
    EXPECT_TRUE(ui.admin_live_updated_at().isEmpty());
}

TEST_F(PagesFixture, RunningJobFoundAtEntryIsShownAndFollowed) {
    ProcessDto process;
    process.running = true;
    process.process_type = "ping";
    process.progress = 40;
    process.temps_etape_ms = 1200;
    const struct {
        const char* what;
        bool active, running, finished, advanceable, followed;
    } cases[] = {
        {"running", true, true, false, false, true},
        {"finished", true, true, true, false, false},
        {"finished, waiting for this client to end it", true, true, true, true, true},
        {"not running yet", true, false, false, false, true},
        {"no active job", false, true, false, false, false},
    };
    for (const auto& c : cases) {
        SetUp();
        ctx.poll_interval_ms->store(1800);
        ProcessResponse reply;
        reply.active = c.active;
        reply.process = process;
        reply.process->running = c.running;
        reply.process->finished = c.finished;
        reply.process->advanceable = c.advanceable;
        const std::uint64_t generation = ctx.session_generation->load();
        ui.set_job_title("Titre d'un autre traitement");
        apply_process_state(window, ctx, ApiResult<ProcessResponse>(reply), true);
        EXPECT_EQ(ui.job_running(), c.followed) << c.what;
        EXPECT_EQ(ctx.session_generation->load() != generation, c.followed) << c.what;
        if (c.followed) {
            EXPECT_EQ(ui.job_kind(), QStringLiteral("ping"));
            EXPECT_EQ(ui.job_progress(), 40);
            // Followed at the step interval in force, not the process's own.
            EXPECT_EQ(ctx.poll_interval_ms->load(), 1800u) << c.what;
            EXPECT_EQ(ui.job_title(), "Ping URL") << c.what << ": the kind's title while the service names none";
        }
    }
    // The service's own name of the job, in the UI language.
    SetUp();
    {
        test::ScopedLang english("en");
        ProcessResponse named{true, process};
        named.process->process_label = "Mise à jour du référencement";
        apply_process_state(window, ctx, ApiResult<ProcessResponse>(named), true);
        EXPECT_EQ(ui.job_title(), "Listing update");
    }
    // A progress the service reports out of range is taken up within 0..100,
    // as every later step is.
    const struct {
        int reported, shown;
    } progress_cases[] = {{140, 100}, {-5, 0}, {100, 100}, {0, 0}};
    for (const auto& c : progress_cases) {
        SetUp();
        ProcessResponse reply{true, process};
        reply.process->progress = c.reported;
        apply_process_state(window, ctx, ApiResult<ProcessResponse>(reply), true);
        EXPECT_EQ(ui.job_progress(), c.shown) << "reported " << c.reported;
    }
    SetUp();
    ProcessResponse reply{true, process};
    apply_process_state(window, ctx, ApiResult<ProcessResponse>(reply), false);
    EXPECT_FALSE(ui.job_running()) << "a reply of an earlier session";
}

}  // namespace
