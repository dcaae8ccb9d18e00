// The bracket's box places and who counts as advanced.
#include <gtest/gtest.h>

#include "hub/BracketLayout.h"

namespace {

TEST(BracketLayout, BoxesStandWhereTheColumnsPutThem) {
    const float quarter[8] = {728, 645, 552, 469, 356, 273, 180, 97};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(bracket::quarterBoxY(i), quarter[i]) << i;
    const float joins[4] = {730, 554, 358, 182};
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(bracket::semiJoinY(j), joins[j]) << j;
    const float semis[4] = {730, 567, 384, 221};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(bracket::semiBoxY(k), semis[k]) << k;
    EXPECT_FLOAT_EQ(bracket::finalJoinY(0), 648.5f);
    EXPECT_FLOAT_EQ(bracket::finalJoinY(1), 302.5f);
}

TEST(BracketLayout, AnEntrantAdvancedWhenItsNumberIsInTheNextGroup) {
    // The knight (1) and rivals 3, 6, 8 won their quarterfinals.
    int ids[bracket::kSlotCount] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 3, 6, 8, 0, 0, 0};
    const bool won[8] = {true, false, true, false, false, true, false, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bracket::advanced(ids, ids[i], bracket::kSemiFirst, 4), won[i]) << i;
    // Empty final slots: nobody advanced from the semifinal yet, not even an empty identity.
    for (int k = 8; k < 12; ++k) EXPECT_FALSE(bracket::advanced(ids, ids[k], bracket::kFinalFirst, 2)) << k;
    EXPECT_FALSE(bracket::advanced(ids, 0, bracket::kQuarterFirst, 8));
}

}  // namespace
