/*
 * Checks that TTSE_VersionVergleich compares dotted versions part by part as numbers, counting
 * four parts at most.
 */
#include "tse/TTSE_Update.h"

#include <gtest/gtest.h>

TEST(TseVersion, NumbersAreComparedNotTexts) {
    EXPECT_GT(TTSE_VersionVergleich("1.10.0.0", "1.9.0.0"), 0);
    EXPECT_EQ(TTSE_VersionVergleich("2.1", "2.1.0.0"), 0);
    EXPECT_LT(TTSE_VersionVergleich("3.0.0.9", "3.0.1.0"), 0);
    EXPECT_EQ(TTSE_VersionVergleich("1.2.3.4.9", "1.2.3.4"), 0);  // a fifth part does not count
}
