// Conversations against the lines they queue: rows, speakers, names and the values written into
// them, by game state, random draws, clock and language.
#include <functional>
#include <vector>

#include "StoryFixture.h"
#include "content/TalkTables.h"

namespace {

using story_test::StoryFixture;

// One expected entry of the queue. A case lists just the lines worth checking, and the others are
// covered by its line count alone.
struct Line {
    // Counts from 0 and must be below the case's count, since the queue is read with a checked
    // at().
    int index;  // position in the queue
    // 1 is the knight and 2 the smith, 6 the system, 10 a pause with no name or text, and 11 the
    // merchant. Before and during the naming, the opening uses 8 for the knight and 9 for the
    // smith.
    int speaker;
    std::string name;
    std::string text;
};

// One conversation with the state it starts from and the queue it must leave.
struct TalkCase {
    const char* label;
    int conversation;
    // Changes the game state before the conversation is queued; nullptr leaves the fixture's state
    // as it is.
    std::function<void(DataManager&, TalkManager&)> prepare;
    // Random values in the order the conversation takes them. A normal greeting counts its rows
    // from 1, so a draw of 2 gives menu row 1, while cold and fond greetings and tips draw the row
    // number itself, so 72 gives row 72.
    std::vector<double> draws;
    // Hour of the scripted day. It shows in the greeting that names the time of day: 11 is still
    // morning, 12 is afternoon, and both 18 and 5 are evening.
    int hour;
    int count;  // lines queued
    std::vector<Line> lines;
};

// The menu row's English text exactly as the table stores it, so it suits only rows with no name
// or value written into them.
std::string menuCell(int row) { return g_MenuTalkData.text(row, 3, 3); }

// The mood follows from love against its maximum: 3 of 10 is still normal and 2 of 10 is cold.
// Reaching the maximum is fond, which also makes 0 of 0 fond.
void love(DataManager& d, int points, int max) {
    d.love = points;
    d.maxLove = max;
}

// The cases sit on both sides of each switch. Quest number 2 pays its reward as intimacy, while
// number 3 raises the maximum instead. Hunt talk 12 is the last with lines, and 13 queues none.
// Conversations 25, 41 and 45 have no recipe and must leave the queue empty.
const std::vector<TalkCase>& cases() {
    // Built once, on the first call, which is when the expected rows are read from the talk
    // tables.
    static const std::vector<TalkCase> all = {
        {"greetingNormalRow0", 1, [](DataManager& d, TalkManager&) { love(d, 5, 10); }, {1}, 9, 1,
         {{0, 1, "Aria", "How can I help you? Brom."}}},
        {"threeOfTenIsNormalNotCold", 1, [](DataManager& d, TalkManager&) { love(d, 3, 10); }, {2}, 9, 1,
         {{0, 1, "Aria", menuCell(1)}}},
        {"twoOfTenIsCold", 1, [](DataManager& d, TalkManager&) { love(d, 2, 10); }, {6}, 9, 1,
         {{0, 1, "Aria", menuCell(6)}}},
        {"fullLoveIsFond", 1, [](DataManager& d, TalkManager&) { love(d, 10, 10); }, {9}, 9, 1,
         {{0, 1, "Aria", "Oh, I was just thinking about you,\nBrom. What's up?"}}},
        {"noLoveOfNoneIsFond", 1, [](DataManager& d, TalkManager&) { love(d, 0, 0); }, {11}, 9, 1,
         {{0, 1, "Aria", menuCell(11)}}},
        {"morningUntilNoon", 1, [](DataManager& d, TalkManager&) { love(d, 5, 10); }, {5}, 11, 1,
         {{0, 1, "Aria", "Good morning. Do you have something to\ntell me?"}}},
        {"afternoonFromNoon", 1, [](DataManager& d, TalkManager&) { love(d, 5, 10); }, {5}, 12, 1,
         {{0, 1, "Aria", "Good afternoon. Do you have something to\ntell me?"}}},
        {"eveningFromSix", 1, [](DataManager& d, TalkManager&) { love(d, 5, 10); }, {5}, 18, 1,
         {{0, 1, "Aria", "Good evening. Do you have something to\ntell me?"}}},
        {"eveningBeforeSix", 1, [](DataManager& d, TalkManager&) { love(d, 5, 10); }, {5}, 5, 1,
         {{0, 1, "Aria", "Good evening. Do you have something to\ntell me?"}}},
        {"callerLineAlone", 2, [](DataManager&, TalkManager& t) { t.menuLines[0] = "About your gear..."; }, {}, 9, 1,
         {{0, 2, "Brom", "About your gear..."}}},
        {"equipmentChangedEndsWithTip", 3, nullptr, {75}, 9, 5,
         {{0, 1, "Aria", menuCell(17)},
          {3, 10, "", ""},
          {4, 1, "Aria", "When Brom isn't around, I'll keep\nhunting at the last hunting ground you designated.\nProbably around 10 times?"}}},
        {"questReminder", 10, [](DataManager&, TalkManager& t) { t.questText = "Wolf Fang"; }, {72}, 9, 5,
         {{1, 1, "Aria", "I'm disappointed. I think I made myself clear that it's\nWolf Fang. Please make sure you remember it\nthis time."},
          {2, 2, "Brom", "Oh yes, of course. Wolf Fang. I knew it. I was just\ntrying to make sure you remembered."},
          {4, 1, "Aria", menuCell(72)}}},
        {"questDoneRewardLine", 11, [](DataManager& d, TalkManager&) { d.quest->questNum = 2; d.quest->reward = 7; }, {72}, 9, 7,
         {{1, 1, "Aria", "Thank you. Brom. This is good enough."}, {4, 6, "<SYSTEM>", "Intimacy Reward +7"}}},
        {"everyThirdQuestRaisesMaxLove", 11, [](DataManager& d, TalkManager&) { d.quest->questNum = 3; d.quest->reward = 2; }, {72}, 9, 7,
         {{4, 6, "<SYSTEM>", "Max Intimacy Reward +2"}}},
        {"questGivenUpPenaltyLine", 12, [](DataManager& d, TalkManager&) { d.quest->questNum = 4; d.quest->penalty = -5; }, {72}, 9, 7,
         {{4, 6, "<SYSTEM>", "Intimacy -5"}}},
        {"merchant", 17, nullptr, {}, 9, 1, {{0, 11, "Merchant", g_TalkData.text(0, 1, 3)}}},
        {"tipWithoutPause", 19, nullptr, {81}, 9, 1,
         {{0, 1, "Aria", "I feel like someone is looking at my diary... It's not you,\nBrom, is it?"}}},
        {"huntTalkTwelveHasFourteenLines", 20, [](DataManager& d, TalkManager&) { d.huntTalkPending = 12; }, {}, 9, 14,
         {{0, 2, "Brom", "Amazing, Aria... Who would have\nimagined you could beat up a dragon..."},
          {13, 1, "Aria", "Yes. You're right. Thank you for always looking after\nme. Brom!"}}},
        {"huntTalkThirteenIsNone", 20, [](DataManager& d, TalkManager&) { d.huntTalkPending = 13; }, {}, 9, 0, {}},
        {"endingThanksTheKnight", 24, [](DataManager& d, TalkManager&) { d.endingKind = 2; }, {}, 9, 9,
         {{4, 2, "Brom", "Thanks, Aria. I suddenly had to take\nover this blacksmith shop, but you're the reason why\nI decided I want to work harder."}}},
        {"roomScenesHaveNoTip", 36, nullptr, {1}, 9, 4, {}},
        {"roomScenesLongExchange", 36, nullptr, {2}, 9, 5, {}},
        {"exchangeOfFour", 30, nullptr, {3}, 9, 4, {}},
        {"unnumbered25", 25, nullptr, {}, 9, 0, {}},
        {"unnumbered41", 41, nullptr, {}, 9, 0, {}},
        {"unnumbered45", 45, nullptr, {}, 9, 0, {}},
        {"openingBeforeNames", 42, nullptr, {}, 9, 8,
         {{0, 8, "Knight", "Hm? Why are you doing, standing there?"}, {1, 9, "BlackSmith", g_OpeningTalkData.text(14, 1, 3)},
          {7, 6, "<SYSTEM>", "Enter your name."}}},
        {"openingSmithNamed", 43, nullptr, {}, 9, 7,
         {{0, 9, "Brom", "Just call me Brom. What's your name?"}, {1, 8, "Knight", g_OpeningTalkData.text(22, 1, 3)},
          {6, 6, "<SYSTEM>", "Enter swordstress's name."}}},
        {"openingBothNamed", 44, nullptr, {}, 9, 6,
         {{0, 9, "Brom", "How does Aria sound?"},
          {1, 8, "Aria", "Aria... Not bad. From looking at you,\nI was worried you might give me a weird name."},
          {5, 8, "Aria", "Nice to meet you too. Brom."}}},
    };
    return all;
}

// StoryFixture boots a new game for each case, with Aria as the knight and Brom as the smith, so
// no case sees the state another one prepared.
class TalkSettingTest : public StoryFixture, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(TalkSettingTest, QueuesTheRowsOfItsRecipe) {
    const TalkCase& c = GetParam();
    if (c.prepare) c.prepare(*data, *talk);
    setClock(c.hour, 0);
    // The fixture has cleared the script, so the conversation meets these values first and in this
    // order.
    for (double d : c.draws) rt::Random::getInstance().pushScripted(d);
    talk->TalkSetting(c.conversation);
    EXPECT_EQ(talk->TalkState, c.conversation);
    // Fatal, because a shorter queue would make at() throw below.
    ASSERT_EQ(talk->queuedCount(), c.count);
    for (const Line& line : c.lines) {
        const TalkInfo& got = talk->talkQueue.at(line.index);
        EXPECT_EQ(got.speaker, line.speaker) << "line " << line.index;
        EXPECT_EQ(got.name, line.name) << "line " << line.index;
        EXPECT_EQ(got.text, line.text) << "line " << line.index;
    }
    // A leftover value means the conversation drew fewer times than expected, even if its lines
    // happen to match.
    EXPECT_EQ(rt::Random::getInstance().scriptedLeft(), 0u) << "every scripted draw is used";
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Conversations, TalkSettingTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<TalkCase>& info) { return std::string(info.param.label); });

using TalkSettingRules = StoryFixture;

// A closing conversation ends with an entry of speaker 10 followed by a tip. Conversation 3, for
// example, queues five entries, with the pause at index 3 and the tip at 4. Conversation 19 is a
// tip alone, with no pause before it, so it does not count as closing.
TEST_F(TalkSettingRules, OnlyTheClosingConversationsEndWithAPauseAndATip) {
    for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        data->talkTopic = 1;
        talk->TalkSetting(n);
        const bool closing = n == 3 || n == 4 || n == 9 || n == 10 || n == 11 || n == 12 || n == 14 || n == 15 || n == 16;
        ASSERT_GE(talk->queuedCount(), closing ? 2 : 0) << n;
        // The size check comes first so that a queue of one or none is not indexed below zero.
        const bool pause = talk->queuedCount() >= 2 && talk->talkQueue[talk->queuedCount() - 2].speaker == 10;
        EXPECT_EQ(pause, closing) << "conversation " << n;
    }
}

// Languages 0 and 3 are Korean and English. The order of item and count differs between them, so
// the values have to be matched to each language's own wording.
TEST_F(TalkSettingRules, AGoodsSaleNamesTheItemFirstInKoreanAndTheCountFirstInEnglish) {
    talk->shopItemName = "ITEM";
    talk->shopCount = 42;
    for (int lang : {0, 3}) {
        data->language = lang;
        draws({1});
        talk->TalkSetting(34);
        // Still four on the second pass, so TalkSetting replaces the queue and does not add to it.
        ASSERT_EQ(talk->queuedCount(), 4);
        const std::string& first = talk->talkQueue[0].text;
        // Both finds must succeed before their order is compared: npos is the largest value, so a
        // missing count would pass for one that comes after the item.
        ASSERT_NE(first.find("ITEM"), std::string::npos) << first;
        ASSERT_NE(first.find("42"), std::string::npos) << first;
        EXPECT_EQ(first.find("ITEM") < first.find("42"), lang == 0) << first;
    }
}

// The same row is queued in two languages. English must give the table's text untouched, and
// Korean must have the knight's name written in.
TEST_F(TalkSettingRules, AStoredRowKeepsItsPlaceholderAndAFormattedRowFillsIt) {
    data->huntTalkPending = 1;
    talk->TalkSetting(20);
    // Row 2 takes the knight's name only in Korean, Japanese and Chinese.
    EXPECT_EQ(talk->talkQueue[2].text, g_HuntTalkData.text(2, 1, 3));
    data->language = 0;
    talk->TalkSetting(20);
    EXPECT_NE(talk->talkQueue[2].text.find("Aria"), std::string::npos) << talk->talkQueue[2].text;
}

}  // namespace
