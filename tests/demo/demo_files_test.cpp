// The discovery mode's file answers: which requests they take, and what the
// service would send for each.
#include <gtest/gtest.h>

#include <string>

#include "api/demo_hook.h"
#include "demo/demo_files.h"
#include "demo/demo_pictures.h"
#include "demo/demo_router.h"

namespace pm {
namespace {

TEST(DemoFiles, AnswerTheFileRequestsAndOnlyThem) {
    install_demo_answerer();  // the invoice asks for the price list
    const std::string bom_header = "\xEF\xBB\xBFLigne;Date;";
    const struct {
        const char* name;
        const char* method;
        std::string path;
        const char* starts;  // nullptr: not a file request
    } cases[] = {
        {"invoice", "GET", "/invoices/4820/pdf", "%PDF"},
        {"invoice, negative number", "GET", "/invoices/-3/pdf", "%PDF"},
        {"report", "GET", "/analytics/pdf?site=studio-tervac.fr&jours=30", "%PDF"},
        {"report without a site", "GET", "/analytics/pdf", "%PDF"},
        {"journal", "GET", "/analytics/export?site=studio-tervac.fr", bom_header.c_str()},
        {"picture", "GET", "demo://yoga", "\xFF\xD8"},
        {"invoice list is JSON", "GET", "/invoices", nullptr},
        {"invoice without a number", "GET", "/invoices//pdf", nullptr},
        {"invoice number with letters", "GET", "/invoices/48a/pdf", nullptr},
        {"statistics are JSON", "GET", "/analytics?site=a", nullptr},
        {"not a GET", "POST", "/invoices/4820/pdf", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DemoAnswer> answer = demo_file_reply(c.method, c.path);
        if (!c.starts) {
            EXPECT_FALSE(answer);
            continue;
        }
        ASSERT_TRUE(answer);
        const auto* file = std::get_if<DemoFile>(&*answer);
        ASSERT_TRUE(file);
        EXPECT_TRUE(file->bytes.starts_with(c.starts)) << file->bytes.substr(0, 16);
    }
    set_demo_answerer({});
}

TEST(DemoFiles, APictureIsTheBuiltInOneAndAnUnknownAddressIsNoEndpoint) {
    const std::optional<DemoAnswer> garage = demo_file_reply("GET", "demo://garage");
    ASSERT_TRUE(garage);
    EXPECT_EQ(std::get<DemoFile>(*garage).bytes, std::string(*demo_screenshot("demo://garage")));
    const std::optional<DemoAnswer> other = demo_file_reply("GET", "https://captures.test/a.png");
    ASSERT_TRUE(other) << "an address never goes to the service's stand-in";
    EXPECT_EQ(std::get<ApiError>(*other), ApiError(unknown_endpoint("https://captures.test/a.png")));
}

}  // namespace
}  // namespace pm
