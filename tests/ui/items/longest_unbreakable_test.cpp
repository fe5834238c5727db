// The longest stretch of a text that a line cannot break: the narrowest a
// wrapped text can be, in languages with blanks and without.
#include <gtest/gtest.h>

#include "ui/items/grapheme_count.h"

namespace {

struct UnbreakableCase {
    const char* text;
    const char* longest;
};

TEST(LongestUnbreakable, FollowsTheLineBreakRules) {
    const UnbreakableCase cases[] = {
        {"", ""},
        {"   ", ""},
        {"Mise à jour automatique", "automatique"},
        {"Aktualisierungen  werden geprüft", "Aktualisierungen"},
        // No blanks: a line may break between most characters, never
        // before the closing punctuation.
        {"自動更新を設定します。", "す。"},
        {"SEO-Indikatoren", "Indikatoren"},
        {"mot\u00A0insécable suite", "mot\u00A0insécable"},
    };
    for (const UnbreakableCase& c : cases)
        EXPECT_EQ(pm::longest_unbreakable(QString::fromUtf8(c.text)).toStdString(), c.longest) << c.text;
}

}  // namespace
