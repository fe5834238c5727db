#include <gtest/gtest.h>

#include "api/records_mail.h"
#include "record_forms.h"

namespace pm {
namespace {

TEST(MailRecords, EveryKeyReadsIntoItsField) {
    expect_full_record<InvoiceDto>(
        R"({"id":-1,"name":"Facture 2024-07","date_label":"12/07/2024","year":"2024","month":"Juillet",
            "file_name":"facture-2024-07.pdf"})",
        InvoiceDto{-1, "Facture 2024-07", "12/07/2024", "2024", "Juillet", "facture-2024-07.pdf"});
    expect_full_record<MailItem>(
        R"({"id":7,"date_label":"12/07/2024","sujet":"Votre site","type":"Conseil","has_body":true,
            "html":"<p>Bonjour</p>","text":"Bonjour"})",
        MailItem{7, "12/07/2024", "Votre site", "Conseil", true, "<p>Bonjour</p>", "Bonjour"});
    expect_full_record<SupportMessageDto>(
        R"({"id":4294967296,"from_support":true,"author":"Support Technique","text":"Bonjour\nMarie",
            "date_label":"hier","html":"<p>Bonjour</p>"})",
        SupportMessageDto{4294967296, true, "Support Technique", "Bonjour\nMarie", "hier", "<p>Bonjour</p>"});
}

TEST(MailRecords, ListsAndOneMail) {
    JsonReader invoices(R"([{},[],[7,"Facture"],{"year":"2024","zz":{"a":[1]}}])");
    EXPECT_EQ(*read_invoice_dto_list_json(invoices),
              (std::vector<InvoiceDto>{{}, {}, {.id = 7, .name = "Facture"}, {.year = "2024"}}));
    EXPECT_EQ(*read_invoice_dto_list_value(nlohmann::json::array()), (std::vector<InvoiceDto>{}));
    JsonReader mail(R"([1,"d","s","t",true,"<p/>","p"])");
    EXPECT_EQ(*read_mail_item_json(mail), (MailItem{1, "d", "s", "t", true, "<p/>", "p"}));
    EXPECT_EQ(*read_mail_item_value(nlohmann::json::parse(
                  R"({"id":2,"date_label":"d","sujet":"s","type":"t","has_body":true})")),
              (MailItem{.id = 2, .date_label = "d", .sujet = "s", .type = "t", .has_body = true}));
    JsonReader messages(R"([{"id":1,"from_support":false,"text":"Merci"}])");
    EXPECT_EQ(*read_support_message_dto_list_json(messages),
              (std::vector<SupportMessageDto>{{.id = 1, .text = "Merci"}}));
    EXPECT_EQ(read_support_message_dto_list_value(nullptr).error().message,
              "invalid type: null, expected a sequence");
    EXPECT_EQ(match_invoice_dto_field("file_name"), 5u);
    EXPECT_EQ(match_mail_item_field("text"), 6u);
    EXPECT_EQ(match_support_message_dto_field("html"), 5u);
    EXPECT_EQ(match_support_message_dto_field("HTML"), 6u);
}

TEST(MailRecords, ValuesOfAnotherKindFail) {
    expect_failures<std::vector<InvoiceDto>>({
        {R"([{"year":2024}])", "invalid type: integer `2024`, expected a string"},
        {R"([{"id":2147483648}])", "invalid value: integer `2147483648`, expected i32"},
        {R"([{"id":7.0}])", "invalid type: floating point `7.0`, expected i32"},
        {R"([{"id":"7"}])", "invalid type: string \"7\", expected i32"},
        {R"([1])", "invalid type: integer `1`, expected struct InvoiceDto"},
        {R"([[0,"","","","","",""]])", "trailing characters", Forms::text_only},
        {"null", "invalid type: null, expected a sequence"},
    });
    expect_failures<MailItem>({
        {R"({"html":null})", "invalid type: null, expected a string"},
        {R"({"has_body":1})", "invalid type: integer `1`, expected a boolean"},
        {R"({"has_body":"true"})", "invalid type: string \"true\", expected a boolean"},
        {R"([0,"","","",false,"","",""])", "trailing characters", Forms::text_only},
        {"[]x", "trailing characters", Forms::text_only},
        {"\"mail\"", "invalid type: string \"mail\", expected struct MailItem"},
    });
    expect_failures<std::vector<SupportMessageDto>>({
        {R"([{"id":9223372036854775808}])", "invalid value: integer `9223372036854775808`, expected i64"},
        {R"([{"from_support":"true"}])", "invalid type: string \"true\", expected a boolean"},
        {R"([true])", "invalid type: boolean `true`, expected struct SupportMessageDto"},
    });
}

}  // namespace
}  // namespace pm
