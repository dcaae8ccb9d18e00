// The game-state manager: one process-wide object that holds every value of the game in play and is
// the only road between the screens and the saved game (the runtime's key-value store, one key per
// value). Every member is public; screens read members directly and change them through the
// operations, each of which writes its key at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/GameRecords.h"

class DataManager {
  public:
    // Creates the manager on first use (the constructor loads the whole saved game) and returns it.
    static DataManager* get_instance();
    // Destroys the manager and clears the instance; the next get_instance loads afresh.
    static void ReleaseInstance();

    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // ---- Scalar members, in the order of the saved game's description ----

    int gold = 0;
    int love = 0;
    int maxLove = 0;
    int eventSceneOpen = 0;    // 1 while the event replay runs
    int eventCount = 0;        // "EventCount" as read by the last load
    int huntingNow = 0;        // 1 while the knight is away hunting
    int ForegroundMarker = 1;  // 1 until the first hub scene, 2 after a return from the background
    int openingSeen = 0;       // "OPENING"
    int pendingStageUnlock = 0;
    int musicOff = 0;      // "BGM"
    int soundOff = 0;      // "SOUND"
    int replayEvent = 0;   // 1-based index into events of the event to replay, 0 none
    int tutorialStep = 0;  // "Tutorial", 22 finished
    int miniTuto2 = 0;
    int miniTuto1 = 0;
    int miniTuto3 = 0;
    int tutorialDone = 0;  // 1 once the finished tutorial was seen in this process
    int tournamentClear = 0;
    int huntAllClear = 0;
    int64_t shopClock = 0;
    int64_t tournamentTime = 0;
    int64_t questTime = 0;
    int64_t normalTalkTime = 0;
    int64_t shopRefreshTime = 0;
    int64_t rudeVisitorTime = 0;
    int levelTalkPending = 0;
    int levelTalkCount = 0;
    int loveTalkPending = 0;
    int loveTalkCount = 0;
    int recipeTalkPending = 0;
    int recipeTalkCount = 0;
    int endingKind = 0;
    int huntTalkPending = 0;
    int huntTalkCount = 0;
    int tournamentTalkPending = 0;
    int tournamentTalkCount = 0;

    // ---- Records ----

    std::unique_ptr<stKnightInfo> knight;
    std::unique_ptr<stQuestInfo> quest;
    std::unique_ptr<stHuntInfo> hunt;
    std::unique_ptr<stBlackSmithInfo> smith;
    // Monsters 1..25 in slots 0..24; slot 25 is a spare record that nothing fills.
    std::unique_ptr<stMonsterInfo> monsters[26];
    // The one-off single result that a return countdown rolls (kept apart from the monster records).
    std::unique_ptr<stDiaryInfo> singleResult;

    std::vector<std::unique_ptr<stDiaryInfo>> diaryEntries;
    std::vector<std::unique_ptr<stDiaryInfo>> keptDiaries;
    int keptDiaryCount = 0;

    // Equipment and gift lists. invenList owns the entries; the other lists point into it and are
    // valid until the next LoadInven.
    std::vector<stEquipMent> invenList;
    std::vector<stEquipMent*> swordList;
    std::vector<stEquipMent*> armorList;
    std::vector<stEquipMent*> helmetList;
    std::vector<stEquipMent*> etcList;
    std::vector<stEquipMent*> giftList;
    std::vector<stEquipMent*> sellList;
    int sellCount[4] = {};  // entries createEquip appended for sword, armour, helmet, other

    std::vector<std::unique_ptr<stEventInfo>> events;  // oldest first

    int diaryBrowse = 0;  // 1 browse mode with Close, Back and Next; 0 reading mode
    int diaryMode = 0;    // DiaryMode of the next diary opening
    int diaryPage = 0;    // 0-based
    bool finalReward = false;
    int talkTopic = 0;

    std::vector<std::unique_ptr<stShopInfo>> shopList;  // offers still for sale, in slot order

    // Items and inventory: itemInfo[ItemId - 1], invenInfo[InvenIndex]. Rebuilt in place, so
    // pointers into these arrays stay valid; their contents change with every rebuild.
    stItemInfo itemInfo[128];
    stInvenInfo invenInfo[89];
    int equipIndex[3] = {-1, -1, -1};  // InvenIndex of the equipped sword, armour, helmet; -1 none
    int equipGrade[3] = {};
    // What the last whole rebuild of these records was made for: a change to one item's count
    // updates only its own records while these still hold, and rebuilds everything once they do not.
    int recordsLanguage = -1;           // -1: no rebuild yet
    int recipesTier = -1;               // the mastery tier the recipe lists were sorted for
    bool recipeUnlocksChanged = false;  // a recipe was bought since the recipes were built
    bool recipeListStale = true;        // the recipes were rebuilt since their texts and sort were made
    int reportedAtLoad[3] = {-1, -1, -1};  // the leaderboards' scores the last load reported

    // Recipes: recipeInfo[RecipeIndex]; the lists point into recipeInfo and are rebuilt with it.
    stRecipeInfo recipeInfo[89];
    std::vector<stRecipeInfo*> unlockedRecipes;
    std::vector<stRecipeInfo*> craftableRecipes;
    std::vector<stRecipeInfo*> craftableByKind[4];  // weapon, armour, helmet, other
    std::vector<stRecipeInfo*> sortedRecipes;
    std::vector<stRecipeInfo*> unlockedByKind[4];
    std::vector<stRecipeInfo*> lockedRecipes[4];
    std::vector<stRecipeInfo*> nextTierRecipes[4];
    std::vector<stRecipeInfo*> smithList[4];
    // The (RecipeIndex, slot) pairs that use each item as an ingredient, at ItemId - 1.
    std::vector<std::pair<int, int>> recipesUsing[128];

    // Scratch list of the recipe numbers a quest of kind 6 or 8 may target, emptied before each draw.
    std::vector<int> questRecipes;

    // Crafting hand-off to the mini-game.
    int miniGameType = 0;
    int miniGameRarity = 1;
    int miniGameItem = 0;  // InvenIndex
    int backFromMiniGame = 0;

    int language = 0;  // LangIndex of every text lookup
    std::string fontPath;
    int fontSize[10] = {};  // text size k (1..10) is fontSize[k - 1]
    int lineHeight = 0;

    // The earlier crafting scheme's order table (nothing in play reads it).
    int smithOrderKind = 0;
    int smithOrderCount = 0;
    std::vector<stSmithOrder> smithOrders;
    int smithOrderOwned[129] = {};  // owned count per ItemId, filled while the orders are built
    int lastCraftedItem = 0;
    int lastCraftedIngredients[4] = {};

    // ---- The manager itself ----

    // Loads every key into the members and rebuilds every record.
    void DataInit();
    // Writes a new game's values over the stored progress (the store only, and the event list).
    void resetData();
    // Applies the font row of the current language to fontPath, lineHeight and fontSize.
    void ChangeLANG();

    // ---- One-key operations ----

    void SaveGold();   // keeps gold within 0..saved_range::kMaxGold
    void SaveLP();     // keeps love within 0..maxLove and reports the love achievements
    void SaveMAXLP();  // floors maxLove at 0 and submits it to leaderboard 0
    // Writes the equipped number (1..23, 0 none) and grade of one EquipKind and sets the knight's.
    void SaveEquip(int kind, int number, int grade);
    void SaveOpening();
    void SaveLevelTalk();
    void SaveLoveTalk();
    void SaveRecipeTalk();
    void SaveHuntTalk();
    void SaveTournament();  // "TournamentTalk"
    void SaveTournamentTime();
    void SaveQuestTime();
    void SaveNormalTalk();
    void SaveShopRefrashTime();
    void SaveJSVisitorTime();
    void SaveBGM();
    void SaveSOUND();
    void SaveTuto();
    void SaveMiniTuto();
    void setUnlockLeague(int n);
    int getUnlockLeague();
    // Stores now + the ground's duration as the hunt's end ("%lld" text) and flushes; 0 ends it now.
    void setHuntTime(int ground);
    int64_t getHuntTime();
    // Stores now as the start of the time away ("%lld" text) and flushes.
    void setStartHuntTime();
    int64_t getStartHuntTime();
    void setHuntMax(int n);
    int getHuntMax();
    void setDiaryMAX(int n);
    int getDiaryMAX();  // a stored 0 becomes 10, written back
    void setKnightName(const std::string& name);
    std::string getKnightName();
    void setBlackSmithName(const std::string& name);
    std::string getBlackSmithName();
    void setLv(int level);  // kept within 1..50; submits it to leaderboard 1
    int getLv();            // a stored 0 becomes 1 through setLv(1)
    void setEXP(int exp);
    int getEXP();
    // kind 1 the current value, kind 2 the maximum; a read 0 becomes 100, written back.
    void setHP(int value, int kind);
    int getHP(int kind);
    void setMental(int value, int kind);
    int getMental(int kind);
    void setClean(int value, int kind);
    int getClean(int kind);
    // kind 1 "LOVE" (kept within 0..the stored max love), kind 2 "MAXLOVE"; the members do not change.
    void setLOVE(int value, int kind);
    int getLOVE(int kind);  // a missing key becomes 50, written back
    void setInven(int index, int grade, int count);
    int getInven(int index, int grade);
    void PushEvent(int64_t time, int type, int value);
    void SaveEvent();  // writes the whole event list and its count

    // ---- Members kept from an earlier version (nothing in play calls them) ----

    int getLang();          // 0 Korean, 1 Japanese, 2 any other
    std::string getFont();  // "fonts/Namsan.ttf"
    int getGold();          // "Gold", not the live "GOLD"
    void setGold(int n);
    int getSmithPoint();
    void setSmithPoint(int n);
    int getItem(int id);  // "ITEM%d"
    void setItem(int id, int n);
    int getSimulItem(int kind);
    void setSimulItem(int kind, int n);
    int getTotalInven();
    void setTotalInven(int n);

    // ---- Knight and monsters ----

    void SettingKnight();             // a new knight record from the store, then SettingKnightStat
    void SettingKnightStat();         // the six stats from level and equipment, then the battle point
    void SettingKnightBattlePoint();  // battlePoint and attackInterval
    void SettingMonster();            // the 25 monster records with their danger grades
    void SaveMonsterKill();           // does nothing: kills are written as the fights are rolled

    // ---- Away hunt and diary ----

    void SettingHunt();
    void SettingDiary();  // acts by diaryMode
    void SettingDiaryData(int index);
    void SaveDiaryData(int index);
    void LoadDiaryData(int index);
    // The fight a return countdown rolled (singleResult) is kept in slot 0 of the diary's keys until
    // it is paid, so a kill before its diary is read leaves it waiting for the next launch.
    void SaveHuntResult();
    void LoadHuntResult();
    static constexpr int kHuntResultSlot = 0;
    // The entry stored in slot n, checked; `index` places an entry stored without its time.
    std::unique_ptr<stDiaryInfo> readStoredEntry(int n, int index);
    void setDiaryIndex(int direction);  // 1 forward, any other value back
    std::string SettingDiaryString(stDiaryInfo* entry);
    void GetDiaryReward(int index);
    void SettingReadDiaryData(stDiaryInfo* entry);
    void SaveReadDiaryData(int index);
    void LoadReadDiaryData(int index);

    // ---- Quests ----

    void SettingQuest();  // draws a quest when none is held, else rebuilds the stored one
    void SaveQuest();
    void CheckQuest(int kind, int target);
    void ChangeQuestLang();
    void ResetQuest();

    // ---- Items, inventory and smithy ----

    void SettingItemInfo();  // equipped pieces, inventory lines, item records, then the recipes
    void SettingInven();
    void SettingInvenLine(int index);  // one line of SettingInven, from the store
    // After one item's stored count changed (a graded item's line, or a material's count already
    // in itemInfo): its line, its item record and the recipes that use it. Rebuilds everything
    // instead when the language, the equipped pieces, the mastery gates or the bought recipes
    // moved since the last whole rebuild.
    void refreshItem(int itemId);
    // Adds delta (negative to take) to one stored grade count, never below 0, then rebuilds.
    void SettingItem(int index, int grade, int delta);
    // Takes n pieces of one item, lowest grade first, never the equipped piece, then rebuilds.
    void RemoveInven(int index, int n);
    // Writes the material counts of itemInfo that differ from the store, and refreshes their recipes.
    void SaveMaterial();
    void SettingBlackSmith();
    void SaveSimul();    // writes the 13 goods counts and reports the goods achievements
    void SaveMastery();  // submits mastery to leaderboard 2, writes it, recomputes the tier

    // ---- Equipment and gift lists ----

    void LoadInven();
    void createEquip(int kind);  // 1 sword, 2 armour, 3 helmet, 4 other
    void createGift();
    void UseGift(int position);

    // ---- Recipes, crafting and mastery ----

    // The recipes' numbers, gates and craftable lists; the recipe list's texts and sort wait for
    // prepareRecipeList (a load's first screen shows neither).
    void SettingRecipe();
    // Makes the recipe list's texts (descriptions, pictures, ingredient amounts) and sorted lists
    // if a rebuild has left them out of date. Whatever shows or reads them calls this first.
    void prepareRecipeList();
    void setCraftPrice(int recipeIndex);
    void CheckRecipe();
    // The first ingredient (ItemId) the smith owns too few of, as itemInfo counts them; 0 none.
    int missingIngredient(const stRecipeInfo& recipe) const;
    // The craftable lists from the recipes' craftable flags (no store, no log).
    void listCraftable();
    // Sorts the recipe lists now (their texts made first when out of date).
    void SettingRecipeSort();
    void makeRecipeTexts();
    void SaveRecipe(int recipeIndex);
    // Takes a craftable recipe's ingredients and raises the smith's mastery in memory.
    void doCraft(int recipeIndex);

    // ---- Shop ----

    void SettingShop();     // four new offers, written to the store
    void ChangeShopLang();  // the stored offers, names in the current language
    int GetSellPrice(int itemId);

    // ---- The earlier crafting scheme (nothing in play calls these) ----

    void createSmith(int kind);
    void checkCraft(int order);
    int checkSmith(int order);

  private:
    static DataManager* instance;
};
