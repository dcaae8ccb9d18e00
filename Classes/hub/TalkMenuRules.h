// The rules of the room's talk menu, apart from its pictures: which topics the game state offers
// now, which table line each row says, which conversation each talk event starts, and what a
// quest's end does to love. UIManager's talk menu builds on these; tests check them directly.
#pragma once

#include <cstdint>

class DataManager;

namespace talk_menu {

constexpr int kEntryCount = 6;  // equipment, tournament, quest, give up, gift, small talk
constexpr int kEntryEquip = 0;
constexpr int kEntryTournament = 1;
constexpr int kEntryQuest = 2;
constexpr int kEntryGiveUp = 3;
constexpr int kEntryGift = 4;
constexpr int kEntrySmallTalk = 5;
constexpr int kFarewellEvent = 100;  // the farewell row's talk event

// What the menu's rules read of the game state at one moment.
struct Facts {
    int gearPairsOwned = 0;  // (piece, grade) pairs with a count above 0 among the 69 gear lines
    int knightLevel = 0;
    int64_t now = 0;
    int64_t tournamentTime = 0;
    int64_t questTime = 0;
    int64_t normalTalkTime = 0;
    int questKind = 0;  // 0 none
    bool questCleared = false;
    int giftsOwned = 0;  // pieces of the ten gifts, every grade
    int tournamentTalkCount = 0;
};

Facts readFacts(const DataManager& dm, int64_t now);

// Whether entry e is offered, given the flags already set for entries before it in this opening
// (the gift and the small talk count only those).
int entryOffered(int entry, const Facts& facts, const int flags[kEntryCount]);

// All six flags, decided in entry order.
void decideEntries(const Facts& facts, int flags[kEntryCount]);

// The g_MenuTalkData row that a row of `entry` says (an entry of 0..4, or the farewell as
// kEntrySmallTalk + 1), drawn with the game's random source. The small talk's row also gives its
// topic 1..4 in `smallTalkTopic`. Entry 1 before the first tournament talk answers -1: its line is
// row 0 of g_TourTalkData and costs no draw.
constexpr int kFarewellRowEntry = 6;
constexpr int kTourTalkFirstLine = -1;
int drawLineRow(int entry, const Facts& facts, int* smallTalkTopic);

// The conversation a talk event starts (0 for an unknown code).
int conversationFor(int talkEvent, const Facts& facts);

// A quest's end moves love by `amount` (the reward tier when cleared, the negative modifier when
// given up), or the maximum love on every third quest. Neither value leaves 0..: love stays within
// 0..maximum love after either, and both are saved.
void settleQuestLove(DataManager& dm, int amount);

}  // namespace talk_menu
