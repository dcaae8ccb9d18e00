#include "state/DataManager.h"

#include <algorithm>

#include "content/FontTable.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/ClockJump.h"
#include "state/GameData.h"
#include "state/GameSharing.h"
#include "state/KeyNames.h"
#include "state/PendingCraft.h"
#include "state/SavedRanges.h"
#include "state/StartedGame.h"
#include "state/StoreAccess.h"
#include "state/StoredTime.h"

using store_access::store;

DataManager* DataManager::instance = nullptr;

DataManager* DataManager::get_instance() {
    if (!instance) {
        instance = new DataManager();  // the constructor has registered itself already
        rt::log("DataManager INIT");
    }
    return instance;
}

void DataManager::ReleaseInstance() {
    delete instance;
    instance = nullptr;
}

DataManager::DataManager() {
    // Registered before the load, so that anything the load reaches finds this object, not a second one.
    if (!instance) instance = this;
    DataInit();
}

DataManager::~DataManager() {
    if (instance == this) instance = nullptr;
}

namespace {
// Pictures that carry words are read in the game's language (their variants "NAME.<code>.png").
void readPicturesIn(int language) {
    static const char* const kCodes[6] = {"ko", "ja", "zh", "en", "fr", "es"};
    rt::FileUtils::getInstance().setPictureLanguage(language >= 0 && language < 6 ? kCodes[language] : "");
}
}  // namespace

void DataManager::ChangeLANG() {
    readPicturesIn(language);
    fontPath = g_FontData.text(language, 0, 0);
    lineHeight = g_FontData.number(language, 11);
    for (int k = 0; k < 10; ++k) fontSize[k] = g_FontData.number(language, 1 + k);
}

void DataManager::DataInit() {
    auto& kv = store();
    // A load writes the reset of an unfinished tutorial, the shop restock, the first start's kit
    // and a settled craft: each lands whole.
    rt::StoreBatch batch;

    language = GameData::getLang();
    readPicturesIn(language);
    fontPath = g_FontData.text(language, 0, 0);
    lineHeight = g_FontData.number(language, 11);

    tutorialStep = kv.getIntegerForKey("Tutorial");
    miniTuto1 = kv.getIntegerForKey("MiniTuto1");
    miniTuto2 = kv.getIntegerForKey("MiniTuto2");
    miniTuto3 = kv.getIntegerForKey("MiniTuto3");

    for (int k = 0; k < 10; ++k) fontSize[k] = g_FontData.number(language, 1 + k);

    musicOff = kv.getIntegerForKey("BGM");
    soundOff = kv.getIntegerForKey("SOUND");
    gold = saved_range::gold(kv.getIntegerForKey("GOLD"));
    love = saved_range::love(kv.getIntegerForKey("LOVE"));
    maxLove = saved_range::love(kv.getIntegerForKey("MAXLOVE"));
    openingSeen = kv.getIntegerForKey("OPENING");

    // A tutorial left before its end starts the game over; the members read above keep this run's values.
    if (tutorialStep == 22) tutorialDone = 1;
    if (tutorialDone == 0 && tutorialStep > 0) {
        resetData();
        tutorialStep = 0;
    }
    // Asked before the load writes anything of its own.
    const bool started = started_game::isStarted(kv);

    eventCount = kv.getIntegerForKey("EventCount");
    rt::log("EventCount : %d", eventCount);
    // Every event needs keys of its own, so a count beyond the store's size is damage, not events.
    int64_t readable = std::min<int64_t>(eventCount, static_cast<int64_t>(kv.size()));
    size_t loaded = 0;  // the records of the last load are assigned over, then the list is cut
    const std::deque<key_names::EventKeys>& eventKeys = key_names::events(static_cast<int>(readable));
    for (int i = 1; i <= readable; ++i) {
        const key_names::EventKeys& k = eventKeys[static_cast<size_t>(i - 1)];
        int64_t time = stored_time::read(k.time);
        int type = kv.getIntegerForKey(k.type);
        int value = kv.getIntegerForKey(k.index);
        if (!saved_range::isEventType(type)) {
            rt::warn("stored event %d has type %d, outside 1..6; left out", i, type);
            continue;
        }
        if (loaded == events.size())
            events.push_back(std::make_unique<stEventInfo>());
        else if (!events[loaded])
            events[loaded] = std::make_unique<stEventInfo>();
        *events[loaded++] = {time, type, value};
    }
    events.resize(loaded);

    levelTalkCount = kv.getIntegerForKey("LevelTalk");
    loveTalkCount = kv.getIntegerForKey("LoveTalk");
    recipeTalkCount = kv.getIntegerForKey("RecipeTalk");
    tournamentTalkCount = kv.getIntegerForKey("TournamentTalk");
    huntTalkCount = kv.getIntegerForKey("HuntTalk");

    tournamentTime = stored_time::read("TournamentTime");
    questTime = stored_time::read("QuestTime");
    normalTalkTime = stored_time::read("NormalTime");
    shopRefreshTime = stored_time::read("ShopRefrashTime");
    rudeVisitorTime = stored_time::read("JSVisitorTime");

    tournamentClear = kv.getIntegerForKey("TournamentClear");
    huntAllClear = kv.getIntegerForKey("HuntAllClear");

    // The smithy first: the recipes read the smith's mastery.
    SettingBlackSmith();
    SettingItemInfo();
    SettingKnight();
    SettingMonster();

    quest = std::make_unique<stQuestInfo>();
    quest->kind = kv.getIntegerForKey("QuestType");
    quest->target = kv.getIntegerForKey("QuestIndex");
    quest->questNum = kv.getIntegerForKey("QuestNum");
    if (!saved_range::isQuestKind(quest->kind) || !saved_range::isQuestTarget(quest->kind, quest->target)) {
        rt::warn("stored quest kind %d target %d is out of range; no quest is held", quest->kind,
                 quest->target);
        quest->kind = 0;
        quest->target = 0;
    }
    if (quest->kind > 0) SettingQuest();
    quest->cleared = kv.getBoolForKey("QuestClear");

    // The hunt is read from the store alone: a return the game before still owed in memory (a reset,
    // a restore) is not this game's; one it stored and never paid is.
    huntingNow = 0;
    SettingHunt();
    LoadHuntResult();

    int64_t now = rt::Clock::getInstance().now();
    if (!clock_jump::isDue(shopRefreshTime + 1, now, 600 + 1, "the shop's restock")) {
        ChangeShopLang();
    } else {
        shopRefreshTime = now + 600;
        SaveShopRefrashTime();
        SettingShop();
    }

    if (!started) {
        kv.setBoolForKey("isStart", true);
        love = 50;
        maxLove = 50;
        gold = 0;
        SettingItem(0, 0, 1);    // Wood Sword
        SettingItem(23, 0, 1);   // Wooden Armor
        SettingItem(46, 0, 1);   // Leaf Hat
        itemInfo[12].count = 4;  // low-grade fabric
        itemInfo[15].count = 2;  // low-grade leather
        SaveMaterial();
        SaveEquip(1, 1, 0);
        SaveEquip(2, 1, 0);
        SaveEquip(3, 1, 0);
        SaveGold();
        SaveLP();
        SaveMAXLP();
    }

    // Each leaderboard hears of a score the first time, and again only once it has risen (a
    // restored save that went further): the saves that raise them report them themselves.
    const int scores[3] = {maxLove, knight->level, smith->mastery};
    for (int board = 0; board < 3; ++board) {
        if (scores[board] <= reportedAtLoad[board]) continue;
        reportedAtLoad[board] = scores[board];
        GameSharing::SubmitScore(scores[board], board);
    }

    PendingCraft::settle(*this);

    rt::log("==DATAINIT__END==");
}

void DataManager::resetData() {
    auto& kv = store();
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    kv.setBoolForKey("isStart", false);

    kv.setIntegerForKey("GOLD", 0);
    kv.setIntegerForKey("LOVE", 50);
    kv.setIntegerForKey("MAXLOVE", 50);
    kv.setIntegerForKey("OPENING", 0);
    kv.setIntegerForKey("MAXDIARY", 0);
    kv.setBoolForKey(key_names::diaryEntry(kHuntResultSlot).reward, false);

    for (const char* talk : {"LevelTalk", "LoveTalk", "RecipeTalk", "TournamentTalk", "HuntTalk"})
        kv.setIntegerForKey(talk, 0);
    for (const char* time : {"TournamentTime", "QuestTime", "NormalTime"}) kv.setIntegerForKey(time, 0);

    for (const char* condition : {"HP", "MAXHP", "Mental", "MAXMental", "Clean", "MAXClean"})
        kv.setIntegerForKey(condition, 100);
    kv.setIntegerForKey("MASTERY", 0);
    kv.setIntegerForKey("VISITOR", 0);
    kv.setIntegerForKey("QuestType", 0);

    for (const char* equip : {"Sword", "SwordGrade", "Armor", "ArmorGrade", "Helmet", "HelmetGrade"})
        kv.setIntegerForKey(equip, 0);
    kv.setIntegerForKey("HuntType", 0);

    setLv(1);
    setEXP(0);
    setHuntMax(0);

    for (int k = 1; k <= 13; ++k) kv.setIntegerForKey(key_names::goods(k), 0);
    for (int id = 1; id <= 39; ++id) kv.setIntegerForKey(key_names::item(id), 0);
    for (int index = 0; index <= 88; ++index) {
        for (int grade = 0; grade <= 4; ++grade) kv.setIntegerForKey(key_names::inven(index, grade), 0);
        kv.setIntegerForKey(key_names::recipeUnlock(index + 1), 0);
    }
    for (int monster = 1; monster <= 25; ++monster) kv.setIntegerForKey(key_names::monsterKill(monster), 0);
    for (int ground = 1; ground <= 10; ++ground) {
        kv.setIntegerForKey(key_names::huntClear(ground), 0);
        kv.setIntegerForKey(key_names::bossKill(ground), 0);
    }

    events.clear();
    kv.setIntegerForKey("EventCount", 0);
}
