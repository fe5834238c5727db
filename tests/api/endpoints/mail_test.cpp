// The e-mail and invoice requests: paths, log lines, reply shapes and the
// invoice PDF download.
#include <gtest/gtest.h>

#include "api/demo_hook.h"
#include "api/endpoints_mail.h"
#include "api/exec/exec_support.h"
#include "demo/demo_router.h"
#include "request_rows.h"
#include "api/workers/replies.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using test::reply_read;

TEST(MailEndpoints, SendTheirMethodAndTarget) {
    FakeApi server;
    server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    test::expect_requests(server, test::context_for(server),
                          {
                              {"search with accents and an ampersand",
                               [](auto& c) { return reply_read(fetch_mail_page(c, "café & co", 2, "t")); }, "GET",
                               "/emails?q=caf%C3%A9%20%26%20co&page=2", std::nullopt},
                              {"empty search", [](auto& c) { return reply_read(fetch_mail_page(c, "", 1, "t")); },
                               "GET", "/emails?q=&page=1", std::nullopt},
                              {"one e-mail", [](auto& c) { return reply_read(fetch_mail_detail(c, 17, "t")); }, "GET",
                               "/emails/17", std::nullopt},
                              {"invoices", [](auto& c) { return reply_read(fetch_invoices(c, "t")); }, "GET",
                               "/invoices", std::nullopt},
                          });
}

TEST(MailEndpoints, TheSearchTextNeverReachesTheLog) {
    FakeApi server;
    server.on("GET", "/emails", fakeapi::json(200, "{}"));
    test::LogTail log;
    ASSERT_TRUE(fetch_mail_page(test::context_for(server), "facture secrète", 1, "t"));
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(test::without_millis(lines[0].message), "GET /emails -> 200 (N ms)");
}

TEST(MailEndpoints, ReplyShapes) {
    const MailItem sample{.id = 4, .sujet = "S", .has_body = true};
    const struct {
        const char* name;
        const char* path;
        const char* reply;
        std::function<std::optional<std::string>(const ApiContext&)> read;  // nothing: a failure
        std::optional<std::string> expected;
    } cases[] = {
        {"empty list", "/emails", "{}",
         [](auto& c) -> std::optional<std::string> {
             auto r = fetch_mail_page(c, "", 1, "t");
             if (!r) return std::nullopt;
             return std::to_string(r->total) + "/" + std::to_string(r->page) + "/" + std::to_string(r->pages) + "/" +
                    std::to_string(r->items.size());
         },
         "0/0/0/0"},
        {"unknown member skipped", "/emails", R"({"total":3,"extra":{"a":1}})",
         [](auto& c) -> std::optional<std::string> {
             auto r = fetch_mail_page(c, "", 1, "t");
             return r ? std::optional(std::to_string(r->total)) : std::nullopt;
         },
         "3"},
        {"page twice", "/emails", R"({"items":[],"page":1,"page":2})",
         [](auto& c) -> std::optional<std::string> {
             return fetch_mail_page(c, "", 1, "t") ? std::optional<std::string>("read") : std::nullopt;
         },
         std::nullopt},
        {"fractional total", "/emails", R"({"total":1.5})",
         [](auto& c) -> std::optional<std::string> {
             return fetch_mail_page(c, "", 1, "t") ? std::optional<std::string>("read") : std::nullopt;
         },
         std::nullopt},
        {"empty e-mail", "/emails/4", "{}",
         [](auto& c) -> std::optional<std::string> {
             auto r = fetch_mail_detail(c, 4, "t");
             return r ? std::optional(r->email == MailItem{} ? "empty" : "filled") : std::nullopt;
         },
         "empty"},
        {"one e-mail", "/emails/4", R"({"email":{"id":4,"sujet":"S","has_body":true}})",
         [&](auto& c) -> std::optional<std::string> {
             auto r = fetch_mail_detail(c, 4, "t");
             return r ? std::optional(r->email == sample ? "sample" : "other") : std::nullopt;
         },
         "sample"},
        {"no invoice", "/invoices", "{}",
         [](auto& c) -> std::optional<std::string> {
             auto r = fetch_invoices(c, "t");
             return r ? std::optional(std::to_string(r->invoices.size())) : std::nullopt;
         },
         "0"},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", c.path, fakeapi::json(200, c.reply));
        EXPECT_EQ(c.read(ctx), c.expected);
    }
    server.on("GET", "/invoices", fakeapi::json(200, R"("factures")"));
    const ApiResult<InvoicesResponse> text = fetch_invoices(ctx, "t");
    ASSERT_FALSE(text);
    EXPECT_NE(describe_api_error(text.error()).find("struct InvoicesResponse"), std::string::npos);
}

TEST(MailEndpoints, InvoicePdf) {
    const std::string big(MAX_DOWNLOAD_BYTES + 1, '%');
    const struct {
        const char* name;
        fakeapi::Reply reply;
        std::optional<ApiError> error;  // nothing: the body is the result
        bool logged;
    } cases[] = {
        {"a PDF", test::file_reply(200, "%PDF-1.4\n%x", {{"Content-Type", "application/pdf"}}),
         std::nullopt, true},
        {"three bytes", test::file_reply(200, "%PD", {{"Content-Type", "application/pdf"}}),
         ApiDecodeError{"réponse inattendue (application/pdf)"}, true},
        {"an HTML page", fakeapi::html(200, "<html>erreur</html>"), ApiDecodeError{"réponse inattendue (text/html)"},
         true},
        {"no content type", test::file_reply(200, ""), ApiDecodeError{"réponse inattendue (text/plain)"},
         true},
        {"over the size cap", test::file_reply(200, "%PDF" + big),
         ApiDecodeError{"réponse trop volumineuse (plus de 41943040 octets)"}, true},
        {"not found", fakeapi::json(404, R"({"code":"not_found","message":"Facture inconnue"})"),
         ApiHttpError{404, "not_found", "Facture inconnue", {}, 0}, false},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", "/invoices/7/pdf", c.reply);
        test::LogTail log;
        const ApiResult<std::string> pdf = download_invoice_pdf(ctx, 7, "t");
        const fakeapi::Request r = server.last_request();
        EXPECT_EQ(r.target, "/invoices/7/pdf");
        EXPECT_EQ(r.header("Accept"), "application/pdf");
        EXPECT_EQ(r.header("Authorization"), "Bearer t");
        EXPECT_EQ(r.header("X-PM-Token"), "t");
        EXPECT_FALSE(r.header("X-PM-Lang"));
        if (c.error) {
            ASSERT_FALSE(pdf);
            EXPECT_EQ(pdf.error(), *c.error);
        } else {
            ASSERT_TRUE(pdf) << describe_api_error(pdf.error());
            EXPECT_EQ(*pdf, c.reply.body);
        }
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(test::without_millis(lines[0].message), "GET /invoices/7/pdf -> 200 (N ms)");
        }
    }
}

// The invoice download names its token even when it has none; the JSON
// requests leave both headers out then.
TEST(MailEndpoints, TheInvoiceSendsItsTokenHeadersEvenEmpty) {
    FakeApi server;
    server.on("GET", "/invoices/7/pdf", test::file_reply(200, "%PDF-1.4", {{"Content-Type", "application/pdf"}}));
    server.on("GET", "/invoices", fakeapi::json(200, "{}"));
    const ApiContext ctx = test::context_for(server);
    ASSERT_TRUE(download_invoice_pdf(ctx, 7, ""));
    const fakeapi::Request pdf = server.last_request();
    ASSERT_TRUE(pdf.header("Authorization"));
    EXPECT_EQ(*pdf.header("Authorization"), "Bearer");
    ASSERT_TRUE(pdf.header("X-PM-Token"));
    EXPECT_EQ(*pdf.header("X-PM-Token"), "");
    ASSERT_TRUE(fetch_invoices(ctx, ""));
    EXPECT_FALSE(server.last_request().header("Authorization"));
    EXPECT_FALSE(server.last_request().header("X-PM-Token"));
}

TEST(MailEndpoints, DiscoveryModeInvoiceIsMadeWithoutARequest) {
    FakeApi server;
    const ApiContext demo = test::demo_context_for(server);
    install_demo_answerer();
    const ApiResult<std::string> pdf = download_invoice_pdf(demo, 3, "t");
    set_demo_answerer({});
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->starts_with("%PDF"));
    EXPECT_EQ(server.request_count(), 0u);
}

TEST(MailEndpoints, DiscoveryModeKeepsTheQueryForTheAnswerer) {
    std::string asked;
    set_demo_answerer([&](auto, std::string_view path, auto&) {
        asked = std::string(path);
        return DemoAnswer(nlohmann::json{{"total", 1}});
    });
    FakeApi server;
    const ApiContext demo = test::demo_context_for(server);
    const ApiResult<MailList> page = fetch_mail_page(demo, "a b", 3, "t");
    set_demo_answerer({});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, 1);
    EXPECT_EQ(asked, "/emails?q=a%20b&page=3");
    EXPECT_EQ(server.request_count(), 0u);
}

}  // namespace
}  // namespace pm
