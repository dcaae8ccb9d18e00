/*
 * Builds a league bracket round by round in fifteen fighter slots. Slot 0 is the knight and 1..7
 * the quarter-final rivals; 8..11 hold the semi-final, 12 and 13 the final, 14 the knight after
 * winning it. setLeague reads currentRound without changing it and fills that round's slots,
 * copying from the round before, so the rounds must be built in order. It does not fill slot 0,
 * which must hold the knight before the later rounds copy it. Each slot's stats are worked out by
 * setChara from the tables and the current league.
 */
#include "tournament/TourManager.h"

#include <vector>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/GameRecords.h"

namespace {

constexpr int kLeagueNameRow = 28;   // label rows 28..33: leagues 1..6
constexpr int kRivalNameRow = 108;   // label row 108 + rival number
constexpr int kRoundTitleRow = 225;  // label rows 225..227: rounds 0..2

// League row columns.
constexpr int kRivalLevelCol = 6;
// One column per rival: the levels take 6..12 and the helmets 13..19.
constexpr int kRivalHelmetCol = 13;
constexpr int kMultiplierCol = 28;

const char* label(int row, int lang) {
    return g_LabelData.text(row, 0, lang);
}

}  // namespace

// A damaged value would lock every league or open leagues that do not exist.
int TourManager::storedUnlockLeague(DataManager& data) {
    const int stored = data.getUnlockLeague();
    if (stored >= 0 && stored <= TourManager::kLeagueCount - 1) return stored;
    // Bounded to the nearer end: -3 gives 0 and 9 gives 5. The stored value is left as it is, so
    // the warning returns at the next read.
    const int safe = stored < 0 ? 0 : TourManager::kLeagueCount - 1;
    rt::warn("TourManager: stored UnlockLeague %d is outside 0..5; %d is used", stored, safe);
    return safe;
}

TourManager* TourManager::instance = nullptr;

TourManager* TourManager::get_instance() {
    if (!instance) instance = new TourManager();
    return instance;
}

// Pointers taken earlier from get_instance dangle after this. With the pointer cleared, a second
// call does nothing.
void TourManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

void TourManager::reloadInstance() {
    if (instance) instance->ReloadData();
}

TourManager::TourManager() {
    dataManager = DataManager::get_instance();
    leagueCount = kLeagueCount;
    ChangeLANG();
    for (int n = 1; n <= kLeagueCount; ++n) enterPrice[n - 1] = GameData::getLeagueEnterPrive(n);
    unlockLeague = storedUnlockLeague(*dataManager);
    currentLeague = 0;
    currentRound = 0;
}

void TourManager::ChangeLANG() {
    const int lang = DataManager::get_instance()->language;
    for (int n = 0; n < kLeagueCount; ++n) leagueName[n] = label(kLeagueNameRow + n, lang);
}

void TourManager::reset() {
    currentLeague = 0;
    currentRound = 0;
}

// Unlike reset alone, this also drops the fee, since no bout was fought for it.
void TourManager::abandonLeague() {
    reset();
    pendingFee = 0;
}

void TourManager::ReloadData() {
    dataManager = DataManager::get_instance();
    unlockLeague = storedUnlockLeague(*dataManager);
    abandonLeague();
    ChangeLANG();
}

int TourManager::goldPrizeOf(int league, int round) {
    return GameData::getLeaguePrice(league, round);
}

int TourManager::expPrizeOf(int goldPrize) {
    // In double, as the prize tables were made: 11000 gives 7699.
    return static_cast<int>(static_cast<double>(goldPrize) * 0.7);
}

// The top draw of classes 2, 3 and 5 stands for a number outside the run: class 2 gives 5..8 or
// 21, class 3 gives 9..12 or 22, class 5 gives 17..20 or 23. Without the swap, a 9 from class 2
// would be a class 3 number. Results stay within 1..23, the range setChara accepts.
int TourManager::equipmentNumberOf(int equipClass) {
    switch (equipClass) {
        case 2: {
            int n = rt::random(5, 9);
            return n == 9 ? 21 : n;
        }
        case 3: {
            int n = rt::random(9, 13);
            return n == 13 ? 22 : n;
        }
        case 4:
            return rt::random(13, 16);
        case 5: {
            int n = rt::random(17, 21);
            return n == 21 ? 23 : n;
        }
        // Class 1, and any class outside 2..5.
        default:
            return rt::random(1, 4);
    }
}

void TourManager::copySlot(int from, int to) {
    const s_Chara& a = chara[from];
    // Copied through setChara, so the stats are worked out again (the knight's from her record now).
    const std::string name = a.name;
    // The stored id is one above the argument setChara takes: rival 3 is stored as 4 and passed as
    // 3, the knight is stored as 1 and passed as 0.
    setChara(to, a.id - 1, a.level, name, a.sword, a.armor, a.helmet);
}

void TourManager::setLeague(int league) {
    if (league < 1 || league > kLeagueCount) {
        rt::warn("TourManager: league %d refused (1..6)", league);
        return;
    }
    // Set before any slot is filled, because setChara picks the rivals' multiplier by it.
    currentLeague = league;
    rt::log("SelectLeague : %d", league);
    goldPrize = 0;
    const int lang = DataManager::get_instance()->language;
    const int row = league - 1;

    switch (currentRound) {
        case 0: {
            roundTitle = label(kRoundTitleRow, lang);
            opponentSlot = 1;
            // Deals the seven rivals without repeats: each pick leaves the pool, so the loop ends
            // after seven turns with `order` exactly full. A first pick of index 2 takes rival 3
            // and leaves 1, 2, 4, 5, 6, 7.
            std::vector<int> pool{1, 2, 3, 4, 5, 6, 7};
            int order[kRivalCount];
            for (int i = 0; !pool.empty(); ++i) {
                const int pick = rt::random(0, static_cast<int>(pool.size()) - 1);
                order[i] = pool[static_cast<size_t>(pick)];
                pool.erase(pool.begin() + pick);
            }
            for (int i = 0; i < kRivalCount; ++i)
                rivalItem[i] = equipmentNumberOf(GameData::getLeagueEnemyItem(league));
            for (int i = 1; i <= kRivalCount; ++i) {
                const int r = order[i - 1];
                // rivalItem goes by slot, while the level and helmet columns go by rival number.
                // Rival 3 in slot 1 takes rivalItem[0] as both sword and armour, its level from
                // column 8 and its helmet from column 15.
                const int e = rivalItem[i - 1];
                setChara(i, r, g_LeagueData.number(row, kRivalLevelCol + r - 1),
                         label(kRivalNameRow + r, lang), e, e,
                         g_LeagueData.number(row, kRivalHelmetCol + r - 1));
            }
            break;
        }
        case 1: {
            roundTitle = label(kRoundTitleRow + 1, lang);
            opponentSlot = 9;
            copySlot(0, 8);
            // The three bouts without the knight, 2 against 3, 4 against 5 and 6 against 7, are
            // settled by even draws; the fighters' stats play no part. Slot 1 is not copied on: it
            // was her own opponent.
            const int first = rt::random(1, 2);
            const int second = rt::random(1, 2);
            const int third = rt::random(1, 2);
            copySlot(first == 1 ? 2 : 3, 9);
            copySlot(second == 1 ? 4 : 5, 10);
            copySlot(third == 1 ? 6 : 7, 11);
            break;
        }
        case 2: {
            roundTitle = label(kRoundTitleRow + 2, lang);
            copySlot(0, 12);
            opponentSlot = 13;
            // Slot 9 was the knight's semi-final opponent, so the other finalist comes from the
            // bout between 10 and 11.
            copySlot(rt::random(1, 2) == 1 ? 10 : 11, 13);
            break;
        }
        // The final is won: no new opponent or title is set, only the winner's slot.
        default:
            copySlot(0, 14);
            break;
    }

    goldPrize = goldPrizeOf(league, currentRound);
    expPrize = expPrizeOf(goldPrize);
    if (currentRound >= 3) DataManager::get_instance()->CheckQuest(3, league - 1);
}

void TourManager::setChara(int slot, int id, int level, const std::string& name, int sword, int armor,
                           int helmet) {
    if (slot < 0 || slot >= kSlotCount) {
        rt::warn("TourManager: slot %d refused (0..14)", slot);
        return;
    }
    s_Chara& c = chara[slot];
    c.id = id + 1;
    c.level = level;
    c.name = name;
    c.sword = sword;
    c.armor = armor;
    c.helmet = helmet;

    // The knight's stats come from her record, not from `level` or the gear passed in. Four of
    // them lose their fraction, so an attack of 12.9 fights as 12; the blow interval keeps its
    // own.
    if (c.id < 2) {
        const stKnightInfo* knight = DataManager::get_instance()->knight.get();
        if (!knight) {
            rt::warn("TourManager: no knight record for slot %d", slot);
            // Zeroed so that the slot does not keep the stats of the fighter it held before.
            c.hp = c.atk = c.def = c.cri = c.speed = 0.0f;
            return;
        }
        c.hp = static_cast<float>(static_cast<int>(knight->hp));
        c.atk = static_cast<float>(static_cast<int>(knight->atk));
        c.def = static_cast<float>(static_cast<int>(knight->def));
        c.cri = static_cast<float>(static_cast<int>(knight->cri));
        c.speed = knight->attackInterval;
        return;
    }

    const int r = id;
    // Keeps the table rows read below, number minus one, within 0..22 for gear and 0..6 for
    // rivals.
    if (r < 1 || r > kRivalCount || sword < 1 || sword > 23 || armor < 1 || armor > 23) {
        rt::warn("TourManager: rival %d with sword %d and armour %d refused", r, sword, armor);
        c.hp = c.atk = c.def = c.cri = c.speed = 0.0f;
        return;
    }
    const int league = currentLeague >= 1 && currentLeague <= kLeagueCount ? currentLeague : 1;
    const float m = g_LeagueData.real(league - 1, kMultiplierCol);
    const float weaponA = static_cast<float>(g_WeaponData.number(sword - 1, 1));
    // This column feeds the speed, not the attack. A getSPD result of 50 gives 20 / 100 * 10 = 2
    // seconds between blows, and 150 gives 1 second.
    const float weaponB = static_cast<float>(g_WeaponData.number(sword - 1, 2));
    const float armorA = static_cast<float>(g_ArmorData.number(armor - 1, 1));
    const float armorB = static_cast<float>(g_ArmorData.number(armor - 1, 2));
    const float hpBonus = static_cast<float>(g_RivalData.number(r - 1, 0));
    const int rivalCri = g_RivalData.number(r - 1, 1);

    // The league multiplier scales the gear but not the rival's own bonus: armour 40, multiplier
    // 1.5 and bonus 10 pass 70 to getHP. The critical chance below is not scaled either.
    c.hp = GameData::getHP(level, static_cast<int>(armorB * m + hpBonus));
    c.atk = GameData::getATK(level, static_cast<int>(weaponA * m));
    c.def = GameData::getDEF(level, static_cast<int>(armorA * m));
    c.cri = GameData::getCRI(level, rivalCri);
    // The weapon term goes where the knight's level would: it is the one multiplied by 2.8.
    c.speed = 20.0f / (GameData::getSPD(static_cast<int>(weaponB * m), level) + 50.0f) * 10.0f;
}
