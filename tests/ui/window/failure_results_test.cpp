// The lines a failed submission shows: the service's field errors when it
// gave some, whatever else the reply carries, else the failure's one text.
#include <gtest/gtest.h>

#include "test_support.h"
#include "ui/window/failure_results.h"

namespace pm {
namespace {

ApiHttpError http_failure(std::string code, std::vector<std::string> errors) {
    ApiHttpError e;
    e.status = 422;
    e.code = std::move(code);
    e.message = "Requête refusée.";
    e.errors = std::move(errors);
    return e;
}

TEST(FailureLines, FieldErrorsWhenTheServiceGaveThemElseOneText) {
    test::ScopedLang french{"fr"};
    const std::vector<std::string> listed = {"URL refusée : https://boulangerie.fr/x", "Moteur inconnu : altavista"};
    const struct {
        const char* what;
        ApiError error;
        std::vector<std::string> lines;  // empty: one line, the failure's text
    } cases[] = {
        {"list with a code", http_failure("invalid_urls", listed), listed},
        {"list without a code", http_failure("", listed), listed},
        {"no list", http_failure("invalid_urls", {}), {}},
        {"transport failure", ApiNetworkError{"connexion refusée", "", NetworkCause::unreachable}, {}},
    };
    for (const auto& c : cases) {
        const QStringList got = failure_lines(c.error);
        if (c.lines.empty()) {
            ASSERT_EQ(got.size(), 1) << c.what;
            EXPECT_EQ(got[0].toStdString(), failure_text_for_user(c.error)) << c.what;
            continue;
        }
        ASSERT_EQ(got.size(), static_cast<qsizetype>(c.lines.size())) << c.what;
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(got[i].toStdString(), c.lines[i]) << c.what;
    }
}

}  // namespace
}  // namespace pm
