// The price that the invoice download records for the sample invoice of the
// discovery mode: asked of the service itself (GET /prix, no token), also
// while the discovery mode answers everything else, and kept as it was when
// the answer gives no usable price; the invoice itself is a file answer of
// the discovery answerer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/demo_hook.h"
#include "api/sample_invoice_price.h"
#include "api/workers_mail.h"
#include "demo/demo_files.h"
#include "app/fileio.h"
#include "session/session_support.h"
#include "test_support.h"

namespace pm {
namespace {

using fakeapi::FakeApi;

const InvoiceAmount kEarlier{"XX", 1, 0};

// Installs an answerer that records what it was asked and gives the file
// answers of the discovery mode; the default answerer is back at the end of
// the scope.
class RecordingAnswerer {
public:
    RecordingAnswerer() {
        set_demo_answerer([this](std::string_view method, std::string_view path, const nlohmann::json&) {
            asked.push_back(std::string(method) + " " + std::string(path));
            return demo_file_reply(method, path).value_or(DemoAnswer(ApiError(unknown_endpoint(path))));
        });
    }
    ~RecordingAnswerer() { set_demo_answerer({}); }
    std::vector<std::string> asked;
};

// The invoice download as its handler starts it: the mode and the API base
// read when it is asked for.
ApiResult<FileSaved> invoice_download(const HandlerContext& ctx, std::int32_t invoice_id, const std::string& target) {
    const ApiContext api = snapshot_api_context(ctx);
    return download_invoice_task(ctx, session_epoch(*ctx.session), api.base_url, target, invoice_id, api.demo);
}

HandlerContext discovery_context(const FakeApi& server) {
    HandlerContext ctx = test::context_for_server(server, "demo", "demo");
    std::lock_guard guard(ctx.api->mutex);
    ctx.api->value.demo = true;
    return ctx;
}

TEST(SampleInvoicePrice, RecordedFromAGoodListKeptOtherwise) {
    const nlohmann::json good = {{"ok", true},
                                 {"devise", "CHF"},
                                 {"decimales", 1},
                                 {"packs", {{"essentiel", {{"reduit", 9.0}}}, {"premium", {{"reduit", 12.5}}}}}};
    // The reply holds the list under "prix".
    const auto reply = [](const nlohmann::json& list) { return fakeapi::json(200, nlohmann::json{{"prix", list}}.dump()); };
    const auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json list = good;
        list[key] = std::move(value);
        return reply(list);
    };
    const struct {
        const char* name;
        fakeapi::Reply reply;
        std::optional<InvoiceAmount> recorded;  // none: the earlier amount is kept
    } cases[] = {
        {"a good list", reply(good), InvoiceAmount{"CHF", 12.5, 1}},
        {"the list not under its key", fakeapi::json(200, good.dump()), std::nullopt},
        {"no list", fakeapi::json(200, "{}"), std::nullopt},
        {"not ok", with("ok", false), std::nullopt},
        {"ok missing", fakeapi::json(200, R"({"prix":{"devise":"CHF","packs":{"premium":{"reduit":12.5}}}})"), std::nullopt},
        {"no premium pack", with("packs", {{"essentiel", {{"reduit", 9.0}}}}), std::nullopt},
        {"no packs at all", with("packs", nlohmann::json::object()), std::nullopt},
        {"packs as a list", with("packs", nlohmann::json::array({{{"reduit", 12.5}}})), std::nullopt},
        {"premium without a price", with("packs", {{"premium", {{"normal", 20}}}}), std::nullopt},
        {"premium price as text", with("packs", {{"premium", {{"reduit", "12.5"}}}}), std::nullopt},
        {"unreadable list", with("decimales", "deux"), std::nullopt},
        {"a refusal", fakeapi::json(500, R"({"error":"server_error"})"), std::nullopt},
        {"not JSON", fakeapi::html(200, "<p>maintenance</p>"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record_invoice_amount(kEarlier);
        FakeApi server;
        server.on("GET", "/prix", c.reply);
        record_sample_invoice_price(server.base_url());
        ASSERT_EQ(server.request_count(), 1u);
        EXPECT_FALSE(server.last_request().header("X-PM-Token")) << "the price list is public";
        EXPECT_EQ(recorded_invoice_amount(), c.recorded.value_or(kEarlier));
    }
    record_invoice_amount(kEarlier);
    record_sample_invoice_price("http://127.0.0.1:" + std::to_string(fakeapi::closed_port()));
    EXPECT_EQ(recorded_invoice_amount(), kEarlier) << "no network: kept";
}

TEST(SampleInvoicePrice, NothingIsAskedOutsideTheDiscoveryMode) {
    record_invoice_amount(kEarlier);
    FakeApi server;
    RecordingAnswerer answerer;
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    test::TempDir dir;
    invoice_download(ctx, 4820, dir.file("Facture 4820.pdf"));
    EXPECT_TRUE(answerer.asked.empty());
    ASSERT_EQ(server.request_count(), 1u) << "the service itself is asked for the invoice";
    EXPECT_EQ(server.last_request().path, "/invoices/4820/pdf");
    EXPECT_EQ(recorded_invoice_amount(), kEarlier);
}

// The mode is the one the download was asked in, whatever the shared state
// says by the time the worker runs.
TEST(SampleInvoicePrice, TheModeIsTheOneTheDownloadWasAskedIn) {
    FakeApi server;
    server.on("GET", "/prix",
              fakeapi::json(200, R"({"prix":{"ok":true,"devise":"€","decimales":2,"packs":{"premium":{"reduit":19.9}}}})"));
    RecordingAnswerer answerer;
    test::TempDir dir;
    const struct {
        bool asked_in_discovery;
        std::vector<std::string> paths;  // asked of the service
        InvoiceAmount recorded;
    } cases[] = {
        {false, {}, kEarlier},
        {true, {"/prix"}, InvoiceAmount{"€", 19.9, 2}},
    };
    for (const auto& c : cases) {
        record_invoice_amount(kEarlier);
        const HandlerContext ctx = discovery_context(server);  // discovery mode by the time it runs
        const std::size_t before = server.request_count();
        download_invoice_task(ctx, session_epoch(*ctx.session), server.base_url(), dir.file("Facture 4820.pdf"), 4820,
                              c.asked_in_discovery);
        std::vector<std::string> paths;
        for (std::size_t i = before; i < server.request_count(); ++i) paths.push_back(server.requests()[i].path);
        EXPECT_EQ(paths, c.paths) << c.asked_in_discovery;
        EXPECT_EQ(recorded_invoice_amount(), c.recorded) << c.asked_in_discovery;
    }
}

TEST(SampleInvoicePrice, TheDiscoveryDownloadAsksTheServiceForThePriceThenSavesTheLocalPdf) {
    record_invoice_amount(kEarlier);
    FakeApi server;
    server.on("GET", "/prix",
              fakeapi::json(200, R"({"prix":{"ok":true,"devise":"€","decimales":2,"packs":{"premium":{"reduit":39.9}}}})"));
    RecordingAnswerer answerer;
    const HandlerContext ctx = discovery_context(server);
    test::TempDir dir;
    const std::string target = dir.file("Facture 4820.pdf");
    const ApiResult<FileSaved> saved = invoice_download(ctx, 4820, target);
    ASSERT_TRUE(saved) << describe_api_error(saved.error());
    EXPECT_EQ(answerer.asked, std::vector<std::string>{"GET /invoices/4820/pdf"});
    ASSERT_EQ(server.request_count(), 1u);
    EXPECT_EQ(server.last_request().path, "/prix");
    EXPECT_EQ(recorded_invoice_amount(), (InvoiceAmount{"€", 39.9, 2}));
    const std::optional<std::string> pdf = read_file(target);
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->starts_with("%PDF"));

    // Without the service the sample invoice is saved all the same.
    const HandlerContext offline = [] {
        FakeApi gone;
        return discovery_context(gone);
    }();
    const std::string second = dir.file("Facture 4303.pdf");
    ASSERT_TRUE(invoice_download(offline, 4303, second));
    EXPECT_TRUE(read_file(second));
    EXPECT_EQ(recorded_invoice_amount(), (InvoiceAmount{"€", 39.9, 2})) << "kept";
}

}  // namespace
}  // namespace pm
