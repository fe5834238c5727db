#include <gtest/gtest.h>

#include "api/records_sites.h"
#include "record_forms.h"

namespace pm {
namespace {

TEST(SiteRecord, EveryKeyReadsIntoItsField) {
    expect_full_record<SiteItem>(R"({
        "id": -5, "url": "https://boulangerie-martin.fr", "updated_at": "2025-03-12T09:30:00Z",
        "title": "Boulangerie Martin", "description": "Pains au levain",
        "updated_label": "12/03/2025", "created_label": "01/02/2024", "updated_ago": "il y a 3 jours",
        "status_label": "Automatique", "status": "auto", "maj_auto": true, "maj_auto_active": true,
        "maj_auto_until_label": "jusqu'au 30/06/2025", "screenshot_url": "https://img/1.png",
        "domain": "boulangerie-martin.fr", "is_new": true, "can_delete": true, "keywords_count": 0,
        "engines": ["google", "ChatGPT"], "nbr_maj": 4, "keywords_csv": "pain, levain;\nbrioche"})",
                                 SiteItem{.id = -5,
                                          .url = "https://boulangerie-martin.fr",
                                          .updated_at = "2025-03-12T09:30:00Z",
                                          .title = "Boulangerie Martin",
                                          .description = "Pains au levain",
                                          .updated_label = "12/03/2025",
                                          .created_label = "01/02/2024",
                                          .updated_ago = "il y a 3 jours",
                                          .status_label = "Automatique",
                                          .status = "auto",
                                          .maj_auto = true,
                                          .maj_auto_active = true,
                                          .maj_auto_until_label = "jusqu'au 30/06/2025",
                                          .screenshot_url = "https://img/1.png",
                                          .domain = "boulangerie-martin.fr",
                                          .is_new = true,
                                          .can_delete = true,
                                          .keywords_count = 0,
                                          .engines = {"google", "ChatGPT"},
                                          .nbr_maj = 4,
                                          .keywords_csv = "pain, levain;\nbrioche"});
}

TEST(SiteRecord, OptionalFieldsAndValuesReadAsSent) {
    expect_reads(R"({"keywords_count":null,"maj_auto_until_label":null})", SiteItem{});
    expect_reads(R"({"keywords_count":12,"status":"Auto","engines":[]})",
                 SiteItem{.status = "Auto", .keywords_count = 12});
    expect_reads(R"([7,"https://a.fr"])", SiteItem{.id = 7, .url = "https://a.fr"});
    expect_failures<SiteItem>({
        {R"({"keywords_count":"12"})", "invalid type: string \"12\", expected i32"},
        {R"({"id":3000000000})", "invalid value: integer `3000000000`, expected i32"},
        {R"({"nbr_maj":2.0})", "invalid type: floating point `2.0`, expected i32"},
        {R"({"engines":null})", "invalid type: null, expected a sequence"},
        {R"({"engines":["google",1]})", "invalid type: integer `1`, expected a string"},
        {R"({"updated_at":null})", "invalid type: null, expected a string"},
        {R"({"maj_auto":1})", "invalid type: integer `1`, expected a boolean"},
        {R"("https://a.fr")", "invalid type: string \"https://a.fr\", expected struct SiteItem"},
    });
}

TEST(SiteRecord, ListAndSingleReaders) {
    const char* list = R"([{"id":1},[2],{"id":3,"zz":{"deep":[1,2]}}])";
    const std::vector<SiteItem> sites{{.id = 1}, {.id = 2}, {.id = 3}};
    JsonReader reader(list);
    const auto from_text = read_site_item_list_json(reader);
    ASSERT_TRUE(from_text.ok());
    EXPECT_EQ(*from_text, sites);
    EXPECT_EQ(*read_site_item_list_value(nlohmann::json::parse(list)), sites);
    expect_fails<std::vector<SiteItem>>(R"([{},{},3])", "invalid type: integer `3`, expected struct SiteItem");
    JsonReader one(R"({"id":9,"title":"T"})");
    EXPECT_EQ(*read_site_item_json(one), (SiteItem{.id = 9, .title = "T"}));
    EXPECT_EQ(*read_site_item_value(nlohmann::json{{"id", 9}}), SiteItem{.id = 9});
    EXPECT_EQ(match_site_item_field("keywords_csv"), 20u);
    EXPECT_EQ(match_site_item_field("Keywords_csv"), 21u);
}

}  // namespace
}  // namespace pm
