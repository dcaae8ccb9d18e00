// The one-key operations: each writes or reads its key at once.
#include <algorithm>
#include <climits>

#include "runtime/platform/Clock.h"
#include "runtime/platform/Language.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/ClockJump.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/GameSharing.h"
#include "state/KeyNames.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"
#include "state/StoredTime.h"

using store_access::key;
using store_access::store;

namespace {

// The hunt times reach the file itself at once: the time away is measured from them.
void writeHuntTime(const char* keyName, int64_t time) {
    stored_time::write(keyName, time);
    // Flushing after the write makes the new time part of what goes out; the other times saved in
    // this file go through stored_time::write without a flush.
    store().flush();
}

// The condition values: kind 1 the value, kind 2 its maximum; a read 0 becomes 100, written back.
const char* conditionKey(const char* valueKey, const char* maxKey, int kind) {
    // Any kind but 1 or 2 gives nullptr, which both callers test: setCondition then writes nothing
    // and getCondition returns 0.
    return kind == 1 ? valueKey : kind == 2 ? maxKey : nullptr;
}

void setCondition(const char* valueKey, const char* maxKey, int value, int kind) {
    if (const char* k = conditionKey(valueKey, maxKey, kind)) store().setIntegerForKey(k, value);
}

int getCondition(const char* valueKey, const char* maxKey, int kind) {
    const char* k = conditionKey(valueKey, maxKey, kind);
    if (!k) return 0;
    int value = store().getIntegerForKey(k);
    // Only an exact 0 is replaced; a negative value comes back as stored. So setHP(0, 1) followed
    // by getHP(1) gives 100, unlike getLOVE, which asks hasKey first and keeps a stored 0.
    if (value == 0) {
        value = 100;
        store().setIntegerForKey(k, value);
    }
    return value;
}

}  // namespace

void DataManager::SaveGold() {
    // Held within the range a load reads gold into, so a restart finds the gold the game showed.
    gold = std::clamp(gold, 0, saved_range::kMaxGold);
    // The clamp changed the member itself, so memory and store hold the same gold after the call.
    store().setIntegerForKey("GOLD", gold);
}

// Love is trimmed in the member before the achievement tests, so they see the value that gets
// stored. With maxLove 100, a love of 140 becomes 100, unlocks 0, 1 and 2 but not 3, and is saved
// as 100.
void DataManager::SaveLP() {
    // The floor is applied last, so that even a damaged negative maximum never stores a negative love.
    if (love > maxLove) love = maxLove;
    if (love < 0) love = 0;
    // Separate tests rather than an else chain: a love that jumps from 50 to 85 passes two marks
    // and must unlock both. The calls repeat at each save while love stays above a mark.
    if (love > 59) GameSharing::UnlockAchivement(0);
    if (love > 79) GameSharing::UnlockAchivement(1);
    if (love > 99) GameSharing::UnlockAchivement(2);
    if (love > 129) GameSharing::UnlockAchivement(3);
    store().setIntegerForKey("LOVE", love);
}

// Love is not trimmed here: after the maximum drops, it stays above it until the next SaveLP. The
// second argument of SubmitScore keeps this score apart from the level, which setLv submits with
// 1.
void DataManager::SaveMAXLP() {
    if (maxLove < 0) maxLove = 0;
    GameSharing::SubmitScore(maxLove, 0);
    store().setIntegerForKey("MAXLOVE", maxLove);
}

// Stores the worn piece (kind 1 sword, 2 armour, 3 helmet) and copies it into the knight record if
// there is one. A number of 0 means nothing worn. The stats are not recomputed here:
// SettingKnightStat has to run before the new piece counts in them.
void DataManager::SaveEquip(int kind, int number, int grade) {
    if (kind < 1 || kind > 3) return;
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    // The guard above keeps kind - 1 within 0..2, the slots of the two key arrays.
    store().setIntegerForKey(store_access::kEquipNumberKeys[kind - 1], number);
    store().setIntegerForKey(store_access::kEquipGradeKeys[kind - 1], grade);
    if (!knight) return;
    switch (kind) {
        case 1:
            knight->sword = number;
            knight->swordGrade = grade;
            break;
        case 2:
            knight->armor = number;
            knight->armorGrade = grade;
            break;
        case 3:
            knight->helmet = number;
            knight->helmetGrade = grade;
            break;
    }
}

void DataManager::SaveOpening() {
    store().setIntegerForKey("OPENING", openingSeen);
}
void DataManager::SaveLevelTalk() {
    store().setIntegerForKey("LevelTalk", levelTalkCount);
}
void DataManager::SaveLoveTalk() {
    store().setIntegerForKey("LoveTalk", loveTalkCount);
}
void DataManager::SaveRecipeTalk() {
    store().setIntegerForKey("RecipeTalk", recipeTalkCount);
}
void DataManager::SaveHuntTalk() {
    store().setIntegerForKey("HuntTalk", huntTalkCount);
}
void DataManager::SaveTournament() {
    store().setIntegerForKey("TournamentTalk", tournamentTalkCount);
}

// Only memory holds a changed time until its save method is called. These times use
// stored_time::write, not setIntegerForKey, and must be read back through stored_time as well.
void DataManager::SaveTournamentTime() {
    stored_time::write("TournamentTime", tournamentTime);
}
void DataManager::SaveQuestTime() {
    stored_time::write("QuestTime", questTime);
}
void DataManager::SaveNormalTalk() {
    stored_time::write("NormalTime", normalTalkTime);
}
// Saves hold the time under this exact spelling; changing the key would leave their stored time
// behind under the old one.
void DataManager::SaveShopRefrashTime() {
    stored_time::write("ShopRefrashTime", shopRefreshTime);
}
void DataManager::SaveJSVisitorTime() {
    stored_time::write("JSVisitorTime", rudeVisitorTime);
}

// The stored value is the off flag, so a nonzero "BGM" must not be read as music on. SaveSOUND
// stores soundOff in the same sense.
void DataManager::SaveBGM() {
    store().setIntegerForKey("BGM", musicOff);
}
void DataManager::SaveSOUND() {
    store().setIntegerForKey("SOUND", soundOff);
}
void DataManager::SaveTuto() {
    store().setIntegerForKey("Tutorial", tutorialStep);
}

void DataManager::SaveMiniTuto() {
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    store().setIntegerForKey("MiniTuto1", miniTuto1);
    store().setIntegerForKey("MiniTuto2", miniTuto2);
    store().setIntegerForKey("MiniTuto3", miniTuto3);
}

void DataManager::setUnlockLeague(int n) {
    store().setIntegerForKey("UnlockLeague", n);
}
// Returned as stored, with no range applied; SettingQuest clamps it to 0..5 before drawing a
// league from it.
int DataManager::getUnlockLeague() {
    return store().getIntegerForKey("UnlockLeague");
}

// Stores the moment the hunt ends, not the time left, so the hunt goes on while the game is
// closed: at time 1000 a ground of 600 gives 1600. "HuntType", which getHuntTime reads to learn
// the ground, is not written here.
void DataManager::setHuntTime(int ground) {
    writeHuntTime("HuntEndTime", rt::Clock::getInstance().now() + GameData::StageTime(ground));
}

// Reading can also write: an end still ahead that clock_jump::isDue reports as due is replaced by
// the present moment, in the store and in the result. An end already past comes back unchanged.
int64_t DataManager::getHuntTime() {
    const int64_t end = stored_time::read("HuntEndTime");
    // The clock is read once, so the time compared is also the time stored and returned.
    const int64_t now = rt::Clock::getInstance().now();
    // A hunt lasts its ground's time at most (the longest ground's for a ground out of range).
    const int ground = store().getIntegerForKey("HuntType");
    const int64_t length = GameData::StageTime(saved_range::isGround(ground) ? ground : 10);
    // The past end is tested first, so clock_jump is asked only about an end that still lies
    // ahead.
    if (end <= now || !clock_jump::isDue(end, now, length, "the hunt's end")) return end;
    writeHuntTime("HuntEndTime", now);  // ended now: the map and the hub agree from here on
    return now;
}

// Reads the clock on its own, apart from setHuntTime, so the stored end minus the stored start can
// differ slightly from the ground's time.
void DataManager::setStartHuntTime() {
    writeHuntTime("HuntStartTime", rt::Clock::getInstance().now());
}

int64_t DataManager::getStartHuntTime() {
    return stored_time::read("HuntStartTime");
}

void DataManager::setHuntMax(int n) {
    store().setIntegerForKey("HuntMax", n);
}
// Not held in a range here; a caller that uses it as an index must clamp it, as drawGround does.
int DataManager::getHuntMax() {
    return store().getIntegerForKey("HuntMax");
}

void DataManager::setDiaryMAX(int n) {
    store().setIntegerForKey("DiaryMAX", n);
}

// A limit of 0 cannot be kept: the first read turns it into 10 and stores that, so setDiaryMAX(0)
// amounts to a reset to 10.
int DataManager::getDiaryMAX() {
    int limit = store().getIntegerForKey("DiaryMAX");
    if (limit == 0) {
        limit = 10;
        setDiaryMAX(limit);
    }
    return limit;
}

void DataManager::setKnightName(const std::string& name) {
    store().setStringForKey("KnightName", name);
}
std::string DataManager::getKnightName() {
    return store().getStringForKey("KnightName");
}
void DataManager::setBlackSmithName(const std::string& name) {
    store().setStringForKey("BlackSmithName", name);
}
std::string DataManager::getBlackSmithName() {
    return store().getStringForKey("BlackSmithName");
}

// Clamped before both uses, so the submitted score and the stored level agree: 73 gives 50, and 0
// gives 1. The knight record keeps its old level until SettingKnight rebuilds it.
void DataManager::setLv(int level) {
    // The level table ends at 50: the knight never levels past its last row.
    level = std::clamp(level, 1, 50);
    GameSharing::SubmitScore(level, 1);
    store().setIntegerForKey("LV", level);
}

// A 0 starts her at level 1 through setLv, which also submits that level as a score. Other values
// outside the range are corrected in the result only: a stored 63 reads as 50 and stays 63 in the
// store until the next setLv.
int DataManager::getLv() {
    int level = store().getIntegerForKey("LV");
    if (level == 0) {
        setLv(1);
        return 1;
    }
    if (!saved_range::isLevel(level)) {
        rt::warnOnce("level", "stored LV " + std::to_string(level) + " is outside 1..50; read within it");
        return std::clamp(level, 1, 50);
    }
    return level;
}

// Stored unchecked; the range is applied on the way back, in getEXP.
void DataManager::setEXP(int exp) {
    store().setIntegerForKey("EXP", exp);
}
int DataManager::getEXP() {
    return saved_range::exp(store().getIntegerForKey("EXP"));
}

// The value is not held against its maximum here, unlike setLOVE; a caller has to keep HP within
// MAXHP itself. Mental and Clean work the same way.
void DataManager::setHP(int value, int kind) {
    setCondition("HP", "MAXHP", value, kind);
}
int DataManager::getHP(int kind) {
    return getCondition("HP", "MAXHP", kind);
}
void DataManager::setMental(int value, int kind) {
    setCondition("Mental", "MAXMental", value, kind);
}
int DataManager::getMental(int kind) {
    return getCondition("Mental", "MAXMental", kind);
}
void DataManager::setClean(int value, int kind) {
    setCondition("Clean", "MAXClean", value, kind);
}
int DataManager::getClean(int kind) {
    return getCondition("Clean", "MAXClean", kind);
}

// Works on the store alone: the members love and maxLove, which SaveLP and SaveMAXLP write to the
// same keys, do not change, so a later SaveLP overwrites what is set here.
void DataManager::setLOVE(int value, int kind) {
    if (kind == 1) {
        // Going through getLOVE rather than the store creates a missing maximum, so the cap is
        // never taken from an absent key.
        int limit = getLOVE(2);
        if (value > limit) value = limit;
        // Like SaveLP: a negative love would reach the next load as it is.
        if (value < 0) value = 0;
        store().setIntegerForKey("LOVE", value);
    } else if (kind == 2) {
        store().setIntegerForKey("MAXLOVE", value);
    }
}

// With both keys missing, getLOVE(1) calls setLOVE(50, 1), which calls getLOVE(2), which calls
// setLOVE(50, 2). That last one writes without reading, and this ends the recursion.
int DataManager::getLOVE(int kind) {
    const char* k = kind == 1 ? "LOVE" : kind == 2 ? "MAXLOVE" : nullptr;
    if (!k) return 0;
    // Only a missing key takes the default: a stored 0 is a real love of 0.
    if (!store().hasKey(k)) setLOVE(50, kind);
    return saved_range::love(store().getIntegerForKey(k));
}

void DataManager::setInven(int index, int grade, int count) {
    // The same test guards getInven, so no key is built for a line or grade outside the ranges.
    // The count itself is stored as given and held in range on reading.
    if (!saved_range::isInvenIndex(index) || !saved_range::isItemGrade(grade)) {
        rt::warn("setInven: line %d grade %d is outside the inventory; nothing written", index, grade);
        return;
    }
    store().setIntegerForKey(key_names::inven(index, grade), count);
}

int DataManager::getInven(int index, int grade) {
    if (!saved_range::isInvenIndex(index) || !saved_range::isItemGrade(grade)) return 0;
    return saved_range::count(store().getIntegerForKey(key_names::inven(index, grade)));
}

// Adds to memory only; the event reaches the store with the next SaveEvent.
void DataManager::PushEvent(int64_t time, int type, int value) {
    auto event = std::make_unique<stEventInfo>();
    event->time = time;
    event->type = type;
    event->value = value;
    events.push_back(std::move(event));
}

void DataManager::SaveEvent() {
    auto& kv = store();
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    // Asked for as many key sets as there are events, so the index i below fits both lists.
    const std::deque<key_names::EventKeys>& eventKeys = key_names::events(static_cast<int>(events.size()));
    for (size_t i = 0; i < events.size(); ++i) {
        const key_names::EventKeys& k = eventKeys[i];
        stored_time::write(k.time, events[i]->time);
        kv.setIntegerForKey(k.type, events[i]->type);
        kv.setIntegerForKey(k.index, events[i]->value);
    }
    // The count tells how many entries are valid. After five events were saved and then three, the
    // keys of the last two are still in the store, since nothing here erases them; only
    // "EventCount" leaves them out. An empty list writes just the count 0.
    kv.setIntegerForKey("EventCount", static_cast<int>(events.size()));
}

// ---- Kept from an earlier version ----

int DataManager::getLang() {
    // Asks the platform each time and leaves the language member, with which the tables are read,
    // as it is.
    switch (rt::Language::getInstance().getCurrentLanguage()) {
        case rt::LanguageType::KOREAN:
            return 0;
        case rt::LanguageType::JAPANESE:
            return 1;
        default:
            return 2;
    }
}

std::string DataManager::getFont() {
    return "fonts/Namsan.ttf";
}
// "Gold" is not the "GOLD" key of SaveGold, and the gold member takes no part here.
int DataManager::getGold() {
    return saved_range::gold(store().getIntegerForKey("Gold"));
}
void DataManager::setGold(int n) {
    store().setIntegerForKey("Gold", n);
}
int DataManager::getSmithPoint() {
    return saved_range::exp(store().getIntegerForKey("SmithPoint"));
}
void DataManager::setSmithPoint(int n) {
    store().setIntegerForKey("SmithPoint", n);
}
// The id goes into the key unchecked: 7 reads "ITEM7".
int DataManager::getItem(int id) {
    return saved_range::count(store().getIntegerForKey(key("ITEM%d", id)));
}
void DataManager::setItem(int id, int n) {
    store().setIntegerForKey(key("ITEM%d", id), n);
}
int DataManager::getSimulItem(int kind) {
    return saved_range::count(store().getIntegerForKey(key("SimulITEM%d", kind)));
}
void DataManager::setSimulItem(int kind, int n) {
    store().setIntegerForKey(key("SimulITEM%d", kind), n);
}
int DataManager::getTotalInven() {
    return saved_range::count(store().getIntegerForKey("InvenTotal"));
}
void DataManager::setTotalInven(int n) {
    store().setIntegerForKey("InvenTotal", n);
}
