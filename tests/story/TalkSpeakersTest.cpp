// The speaker of every talk row a conversation reads: the bubble, its side and the name follow it,
// so a wrong speaker puts a line in the wrong mouth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TalkTables.h"

namespace {

// Rows first..last take the speakers of `pattern` in turn, from the first.
struct SpeakerRun {
    int first;
    int last;
    // Must not be empty, as the row's offset is taken modulo its size. Rows 0 to 6 with {2, 1}
    // give 2 to the even rows and 1 to the odd ones, and a single entry gives every row the same
    // speaker.
    std::vector<int> pattern;
};

// Takes a table of any size and reads the speaker from column 0. A mismatch does not stop the
// loop, so one run reports every wrong row by table and number.
template <int R, int C>
void expectSpeakers(const ContentTable<R, C>& table, const std::vector<SpeakerRun>& runs) {
    for (const SpeakerRun& run : runs)
        for (int r = run.first; r <= run.last; ++r) {
            // Counted from the run's own first row, so the pattern starts over with each run.
            const int want = run.pattern[(r - run.first) % run.pattern.size()];
            EXPECT_EQ(table.number(r, 0), want) << table.name << " row " << r;
        }
}

// In the story tables 2 is the smith and 1 the knight.
const std::vector<int> kSmithKnight{2, 1};
const std::vector<int> kKnightSmith{1, 2};

// Each run is one block, kept apart even where its neighbour has the same pattern. Tour rows 0 to
// 6 end on the smith and row 7 begins with him again, so a single run across both would expect the
// knight there.
TEST(TalkSpeakersTest, StoryTablesAlternateFromTheirBlocksFirstSpeaker) {
    expectSpeakers(g_TourTalkData, {{0, 6, kSmithKnight}, {7, 12, kSmithKnight}, {13, 18, kSmithKnight},
                                    {19, 24, kSmithKnight}, {25, 30, kSmithKnight}, {31, 36, kSmithKnight},
                                    {37, 45, kKnightSmith}});
    // The twelve blocks are the twelve hunt talks. The last, rows 85 to 98, has the fourteen lines
    // that TalkSettingTest expects of hunt talk 12.
    expectSpeakers(g_HuntTalkData, {{0, 6, kSmithKnight}, {7, 12, kKnightSmith}, {13, 21, kKnightSmith},
                                    {22, 27, kSmithKnight}, {28, 33, kSmithKnight}, {34, 41, kSmithKnight},
                                    {42, 48, kSmithKnight}, {49, 54, kSmithKnight}, {55, 61, kSmithKnight},
                                    {62, 72, kSmithKnight}, {73, 84, kKnightSmith}, {85, 98, kSmithKnight}});
    expectSpeakers(g_LevelTalkData, {{0, 6, kSmithKnight}, {7, 12, kKnightSmith}, {13, 18, kKnightSmith},
                                     {19, 25, kSmithKnight}, {26, 34, kKnightSmith}, {35, 42, kSmithKnight},
                                     {43, 52, kSmithKnight}, {53, 61, kSmithKnight}, {62, 74, kKnightSmith}});
    expectSpeakers(g_LoveTalkData, {{0, 6, kSmithKnight}, {7, 13, kSmithKnight}, {14, 21, kKnightSmith},
                                    {22, 30, kSmithKnight}, {31, 36, kSmithKnight}, {37, 46, kSmithKnight}});
    expectSpeakers(g_RecipeTalkData,
                   {{0, 4, kSmithKnight}, {5, 8, kSmithKnight}, {9, 12, kSmithKnight}, {13, 17, kSmithKnight}});
    expectSpeakers(g_EndingTalkData,
                   {{0, 10, kSmithKnight}, {11, 19, kSmithKnight}, {20, 26, kSmithKnight}, {27, 33, kSmithKnight}});
}

TEST(TalkSpeakersTest, QuestBlocksFollowOfferCaptionsAndAnswers) {
    // kind 1: offer, captions, answers, a two-row second offer, captions, accepted, declined
    expectSpeakers(g_QuestTalkData, {{0, 3, kKnightSmith}, {4, 5, {2}}, {6, 7, {1}}, {8, 9, kKnightSmith},
                                     {10, 11, {2}}, {12, 14, kKnightSmith}, {15, 17, kKnightSmith}});
    for (int kind = 2; kind <= 8; ++kind) {
        // Kind 1 has a second offer of two rows, not four, and so fills 18 rows where the others
        // fill 20. Kind 2 therefore starts at 40 - 22 = 18 and kind 8 at 138, ending on row 157.
        const int b = 20 * kind - 22;
        SCOPED_TRACE("kind " + std::to_string(kind));
        expectSpeakers(g_QuestTalkData, {{b, b + 3, kKnightSmith}, {b + 4, b + 5, {2}}, {b + 6, b + 7, {1}},
                                         {b + 8, b + 11, kKnightSmith}, {b + 12, b + 13, {2}},
                                         {b + 14, b + 16, kKnightSmith}, {b + 17, b + 19, kKnightSmith}});
    }
}

// The smith's rows carry 4 here, not the 2 of the story tables, and his visitors carry 5.
TEST(TalkSpeakersTest, ShopOpeningAndMerchantRows) {
    const std::vector<int> visitorSmith{5, 4};
    const std::vector<int> smithVisitor{4, 5};
    expectSpeakers(g_SimulTalkData,
                   {{0, 9, {5}},           {10, 14, {4}},          {15, 18, smithVisitor}, {19, 22, smithVisitor},
                    {23, 26, smithVisitor}, {27, 30, {4}},          {31, 32, visitorSmith}, {33, 34, visitorSmith},
                    {35, 38, visitorSmith}, {39, 42, visitorSmith}, {43, 46, visitorSmith}, {47, 50, visitorSmith},
                    {51, 54, visitorSmith}, {55, 59, visitorSmith}, {60, 61, smithVisitor}, {62, 63, smithVisitor},
                    {64, 67, visitorSmith}, {68, 72, visitorSmith}, {73, 76, visitorSmith}, {77, 81, smithVisitor}});
    // Rows 0 to 12 are the thirteen narration pages. The rest are conversations 42, 43 and 44 with
    // 8, 7 and 6 rows; the first two each end on a system row that asks for a name.
    expectSpeakers(g_OpeningTalkData,
                   {{0, 12, {10}}, {13, 19, {8, 9}}, {20, 20, {6}}, {21, 26, {9, 8}}, {27, 27, {6}}, {28, 33, {9, 8}}});
    expectSpeakers(g_TalkData, {{0, 0, {11}}});
}

// Short exchanges of knight and smith lie between runs of one speaker, so a row added or removed
// shifts all that follow. Rows 72 to 87, where the tips are drawn, must all be the knight's.
TEST(TalkSpeakersTest, MenuRows) {
    // row: speaker, listed as runs of one speaker
    expectSpeakers(g_MenuTalkData,
                   {{0, 12, {1}},  {13, 16, {2}}, {17, 19, {1, 2}}, {20, 29, {2}}, {30, 31, {1, 2}}, {32, 32, {1}},
                    {33, 34, {2}}, {35, 37, {1, 2}}, {38, 39, {2}}, {40, 42, {1, 2}}, {43, 45, {2}}, {46, 48, {1, 2}},
                    {49, 52, {2}}, {53, 55, {1, 2}}, {56, 56, {4}}, {57, 60, {2, 1}}, {61, 61, {4}}, {62, 65, {2, 1}},
                    {66, 66, {4}}, {67, 70, {2, 1}}, {71, 71, {4}}, {72, 87, {1}}, {88, 89, {2}}, {90, 91, {1}}});
}

}  // namespace
