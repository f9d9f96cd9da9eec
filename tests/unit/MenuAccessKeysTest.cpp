// Which letter of a menu caption becomes its access key.
#include "app/MenuAccessKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuAccessKeys, FirstFreeWordStartThenAnyFreeLetter)
{
    const struct {
        const char* caption;
        const char* taken;
        int position;
    } cases[] = {
        {"Tools", "", 0},
        {"Basic Configuration", "b", 6},
        {"Bridge", "brc", 2},        // B and r taken, no other word: the next free letter
        {"802.1p", "8", 4},          // "1" starts a word after the dot
        {"Find in Menu...", "f", 5}, // "in"
        {"SNMP V3", "s", 5},
        {"ab", "ab", -1},            // every letter taken: no key
        {"...", "", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseAccessKey(QString::fromLatin1(c.caption), QString::fromLatin1(c.taken)), c.position) << c.caption;
}

} // namespace
