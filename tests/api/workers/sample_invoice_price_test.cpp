// The price that the invoice download records for the sample invoice of the
// discovery mode: asked of the discovery answerer, never of the network, and
// kept as it was when the answer gives no usable price; the invoice itself
// is a file answer of the same answerer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/demo_hook.h"
#include "api/executors_account.h"
#include "api/workers_mail.h"
#include "demo/demo_files.h"
#include "demo/demo_invoice.h"
#include "app/fileio.h"
#include "session/session_support.h"
#include "test_support.h"

namespace pm {
namespace {

using fakeapi::FakeApi;

const InvoiceAmount kEarlier{"XX", 1, 0};

// Installs an answerer that records what it was asked and gives `answer`
// (or what `answer_of` gives for the path); the default answerer is back at
// the end of the scope.
class ScriptedAnswerer {
public:
    explicit ScriptedAnswerer(DemoAnswer answer)
        : ScriptedAnswerer([answer](std::string_view) { return answer; }) {}
    explicit ScriptedAnswerer(std::function<DemoAnswer(std::string_view path)> answer_of) {
        set_demo_answerer([this, answer_of](std::string_view method, std::string_view path, const nlohmann::json&) {
            asked.push_back(std::string(method) + " " + std::string(path));
            return answer_of(path);
        });
    }
    ~ScriptedAnswerer() { set_demo_answerer({}); }
    std::vector<std::string> asked;
};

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
    const auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json list = good;
        list[key] = std::move(value);
        return list;
    };
    const struct {
        const char* name;
        DemoAnswer answer;
        std::optional<InvoiceAmount> recorded;  // none: the earlier amount is kept
    } cases[] = {
        {"a good list", good, InvoiceAmount{"CHF", 12.5, 1}},
        {"not ok", with("ok", false), std::nullopt},
        {"ok missing", nlohmann::json{{"devise", "CHF"}, {"packs", good["packs"]}}, std::nullopt},
        {"no premium pack", with("packs", {{"essentiel", {{"reduit", 9.0}}}}), std::nullopt},
        {"no packs at all", with("packs", nlohmann::json::object()), std::nullopt},
        {"packs as a list", with("packs", nlohmann::json::array({{{"reduit", 12.5}}})), std::nullopt},
        {"premium without a price", with("packs", {{"premium", {{"normal", 20}}}}), std::nullopt},
        {"premium price as text", with("packs", {{"premium", {{"reduit", "12.5"}}}}), std::nullopt},
        {"unreadable list", with("decimales", "deux"), std::nullopt},
        {"a refusal", ApiError(ApiHttpError{500, "server_error", "non", {}, 0}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record_invoice_amount(kEarlier);
        ScriptedAnswerer answerer(c.answer);
        record_sample_invoice_price();
        EXPECT_EQ(answerer.asked, std::vector<std::string>{"GET /prix"});
        EXPECT_EQ(recorded_invoice_amount(), c.recorded.value_or(kEarlier));
    }
}

TEST(SampleInvoicePrice, NothingIsAskedOutsideTheDiscoveryMode) {
    record_invoice_amount(kEarlier);
    FakeApi server;
    ScriptedAnswerer answerer(nlohmann::json{{"ok", true}, {"packs", {{"premium", {{"reduit", 5}}}}}});
    const HandlerContext ctx = test::context_for_server(server, "t", "r");
    test::TempDir dir;
    download_invoice_task(ctx, session_epoch(*ctx.session), 4820, dir.file("Facture 4820.pdf"));
    EXPECT_TRUE(answerer.asked.empty());
    EXPECT_EQ(server.request_count(), 1u) << "the service itself is asked for the invoice";
    EXPECT_EQ(recorded_invoice_amount(), kEarlier);
}

TEST(SampleInvoicePrice, TheDiscoveryDownloadRecordsThePriceThenSavesTheLocalPdf) {
    record_invoice_amount(kEarlier);
    FakeApi server;
    const nlohmann::json prix = {{"ok", true}, {"devise", "€"}, {"decimales", 2}, {"packs", {{"premium", {{"reduit", 39.9}}}}}};
    ScriptedAnswerer answerer([&prix](std::string_view path) -> DemoAnswer {
        if (path == "/prix") return prix;
        return demo_file_reply("GET", path).value_or(ApiError(unknown_endpoint(path)));
    });
    const HandlerContext ctx = discovery_context(server);
    test::TempDir dir;
    const std::string target = dir.file("Facture 4820.pdf");
    const ApiResult<FileSaved> saved = download_invoice_task(ctx, session_epoch(*ctx.session), 4820, target);
    ASSERT_TRUE(saved) << describe_api_error(saved.error());
    EXPECT_EQ(answerer.asked, (std::vector<std::string>{"GET /invoices/4820/pdf", "GET /prix"}));
    EXPECT_EQ(server.request_count(), 0u);
    EXPECT_EQ(recorded_invoice_amount(), (InvoiceAmount{"€", 39.9, 2}));
    const std::optional<std::string> pdf = read_file(target);
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->starts_with("%PDF"));
}

}  // namespace
}  // namespace pm
