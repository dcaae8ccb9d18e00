/*
 * Decides the talk menu from a snapshot of the game state. readFacts copies what the rules need
 * into Facts, decideEntries turns that into six flags, drawLineRow picks the line a row says and
 * conversationFor the conversation its event starts. These work on the snapshot and leave the game
 * state alone; settleQuestLove is the one function here that changes and saves it.
 */
#include "hub/TalkMenuRules.h"

#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "state/SavedRanges.h"
#include "state/StoredTime.h"

namespace talk_menu {

namespace {
constexpr int kGearLines = 69;  // InvenIndex 0..68: swords, armour, helmets
constexpr int kFirstGiftItemId = 119;
constexpr int kLastGiftItemId = 128;
constexpr int kTournamentLevel = 3;
constexpr int kMenuRoom = 4;  // rows beside the farewell

// The waits the menu keeps, each over once past or when stored further ahead than it lasts.
bool tournamentWaitOver(const Facts& f) {
    return stored_time::waitIsOver(f.tournamentTime, f.now, stored_time::kTournamentWait,
                                   "the tournament's wait");
}
bool questWaitOver(const Facts& f) {
    return stored_time::waitIsOver(f.questTime, f.now, stored_time::kQuestWait, "the next quest");
}
bool smallTalkWaitOver(const Facts& f) {
    return stored_time::waitIsOver(f.normalTalkTime, f.now, stored_time::kSmallTalkWait,
                                   "the next small talk");
}

// Counts only the flags below `entry`, so an entry never counts itself or a later one.
int offeredBefore(int entry, const int flags[kEntryCount]) {
    int n = 0;
    for (int e = 0; e < entry; ++e) n += flags[e] ? 1 : 0;
    return n;
}
}  // namespace

Facts readFacts(const DataManager& dm, int64_t now) {
    Facts f;
    // A pair adds one whatever its count: three swords of one grade make 1, while the same sword
    // in two grades makes 2.
    for (int i = 0; i < kGearLines; ++i)
        for (int g = 0; g < 5; ++g)
            if (dm.invenInfo[i].counts[g] > 0) ++f.gearPairsOwned;
    // Without a knight the level is 0, which keeps the tournament entry closed.
    f.knightLevel = dm.knight ? dm.knight->level : 0;
    f.now = now;
    f.tournamentTime = dm.tournamentTime;
    f.questTime = dm.questTime;
    f.normalTalkTime = dm.normalTalkTime;
    if (dm.quest) {
        f.questKind = dm.quest->kind;
        f.questCleared = dm.quest->cleared;
    }
    // itemInfo is indexed by id - 1, so ids 119..128 read elements 118..127. The pieces are
    // summed, and a negative count adds nothing.
    for (int id = kFirstGiftItemId; id <= kLastGiftItemId; ++id)
        f.giftsOwned += dm.itemInfo[id - 1].count > 0 ? dm.itemInfo[id - 1].count : 0;
    f.tournamentTalkCount = dm.tournamentTalkCount;
    return f;
}

int entryOffered(int entry, const Facts& f, const int flags[kEntryCount]) {
    switch (entry) {
        case kEntryEquip:
            return f.gearPairsOwned >= 4 ? 1 : 0;
        case kEntryTournament:
            return f.knightLevel >= kTournamentLevel && tournamentWaitOver(f) ? 1 : 0;
        case kEntryQuest:
            return questWaitOver(f) ? 1 : 0;
        case kEntryGiveUp:
            return f.questKind >= 1 && !f.questCleared ? 1 : 0;
        case kEntryGift:
            // The gift and the small talk fill the room that is left. If the first four entries
            // are all offered, 4 < 4 fails and both are dropped; with three of them and a gift,
            // the gift takes the fourth place and the small talk is dropped.
            return offeredBefore(kEntryGift, flags) < kMenuRoom && f.giftsOwned > 0 ? 1 : 0;
        case kEntrySmallTalk:
            return offeredBefore(kEntrySmallTalk, flags) < kMenuRoom && smallTalkWaitOver(f) ? 1 : 0;
        default:
            return 0;
    }
}

void decideEntries(const Facts& facts, int flags[kEntryCount]) {
    for (int e = 0; e < kEntryCount; ++e) flags[e] = 0;
    // Entry order matters: the gift and the small talk read the flags this loop has just set, and
    // the clearing above keeps stale ones out of `flags`.
    for (int e = 0; e < kEntryCount; ++e) flags[e] = entryOffered(e, facts, flags);
}

int drawLineRow(int entry, const Facts& f, int* smallTalkTopic) {
    switch (entry) {
        case kEntryEquip:
            return rt::random(13, 16);
        case kEntryTournament:
            return f.tournamentTalkCount == 0 ? kTourTalkFirstLine : rt::random(20, 22);
        case kEntryQuest:
            if (f.questKind == 0) return rt::random(23, 26);
            return f.questCleared ? rt::random(38, 39) : rt::random(27, 29);
        case kEntryGiveUp:
            return rt::random(33, 34);
        case kEntryGift:
            return rt::random(43, 45);
        case kEntrySmallTalk: {
            const int k = rt::random(1, 4);
            if (smallTalkTopic) *smallTalkTopic = k;
            // Topics stand five rows apart: k = 1, 2, 3, 4 give rows 52, 57, 62 and 67.
            return 52 + 5 * (k - 1);
        }
        case kFarewellRowEntry:
            return rt::random(49, 51);
        default:
            return 0;
    }
}

// Only events 2 and 3 depend on the facts. Event 3, for instance, starts 8 with no quest, 10 with
// one under way and 11 with one cleared.
int conversationFor(int talkEvent, const Facts& f) {
    switch (talkEvent) {
        case 1: return 2;
        case 2: return f.tournamentTalkCount == 0 ? 6 : 5;
        case 3:
            if (f.questKind == 0) return 8;
            return f.questCleared ? 11 : 10;
        case 4: return 12;
        case 5: return 13;
        case 6: return 16;
        case 7: return 4;
        case 8: return 3;
        case 9: return 15;
        case 10: return 14;
        case kFarewellEvent: return 18;
        default: return 0;
    }
}

void settleQuestLove(DataManager& dm, int amount) {
    // Quest numbers 3, 6 and 9 move the maximum, and so would 0, since 0 % 3 is 0. With no quest
    // the amount goes to love.
    const bool everyThird = dm.quest && dm.quest->questNum % 3 == 0;
    if (everyThird) {
        dm.maxLove = saved_range::addSaturating(dm.maxLove, amount);
        // The floor has to be applied before the comparison below: a maximum of 5 moved by -8
        // becomes -3, then 0, and a love of 4 is then above it and is brought down to 0 too.
        dm.SaveMAXLP();  // floors it at 0
        // A lowered maximum must not leave love above it (love talks compare the two).
        if (dm.love > dm.maxLove) dm.SaveLP();
        return;
    }
    dm.love = saved_range::addSaturating(dm.love, amount);
    dm.SaveLP();  // within 0..maximum love
}

}  // namespace talk_menu
