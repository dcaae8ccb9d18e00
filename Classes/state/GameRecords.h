// The records the game-state manager owns and rebuilds from the saved game: the knight, monsters,
// the away hunt and its diary entries, the quest, recorded events, items, inventory lines, the
// smithy, equipment-list entries, shop offers and recipes.
#pragma once

#include <cstdint>
#include <string>

// The knight: name, level, the stats that follow from level and equipment, and her battle point.
struct stKnightInfo {
    std::string name;
    int level = 0;
    int exp = 0;     // EXP gathered within the current level
    int maxExp = 0;  // EXP needed for the next level
    float atk = 0.0f;
    float def = 0.0f;
    float hp = 0.0f;
    float maxHp = 0.0f;
    float spd = 0.0f;
    float cri = 0.0f;
    float battlePoint = 0.0f;
    float attackInterval = 0.0f;  // seconds between her attacks in a bout
    int sword = 0;                // number 1..23 within the kind, 0 none
    int swordGrade = 0;           // ItemGrade 0..4
    int armor = 0;
    int armorGrade = 0;
    int helmet = 0;
    int helmetGrade = 0;
};

// One of the 25 monsters: its rewards, power, kill count and danger against the knight.
struct stMonsterInfo {
    std::string name;
    int exp = 0;
    int gold = 0;
    int power = 0;
    int dangerGrade = 0;  // 1 (easy) .. 5 (most dangerous) against the battle point at load; 0 until then
    int killCount = 0;
};

// The away hunt worked out from the wall clock.
struct stHuntInfo {
    int ground = 0;  // HuntType 1..10, 0 none
    std::string groundName;
    int64_t startTime = 0;
    int64_t now = 0;
    int64_t elapsed = 0;
    int entries = 0;  // diary entries earned, at most the diary limit
    int clearCount[10] = {};
    int columnFlags[4] = {};  // the monster column the last fight roll drew
    int bossKill[10] = {};
    // How the diary list is made up: entries still unpaid from earlier loads come first, then the
    // durations of this stretch away that no earlier load rolled.
    int keptEntries = 0;   // unpaid entries carried over from the store
    int rolledBefore = 0;  // durations since the start time rolled by earlier loads
    int toRoll = 0;        // durations the next roll of new entries will roll
};

// One page of the hunt diary: a fight or a small happening, its sentence and its rewards.
struct stDiaryInfo {
    bool rewardPending = true;
    int64_t time = 0;
    int ground = 0;
    int result = 0;  // 1 fight lost, 2 fight won, 3..12 a happening
    std::string text;
    int monster = 0;  // 1-based monster number, 0 none
    int item = 0;     // ItemId, 0 none
    int count = 0;
    int grade = 0;  // 1-based grade of the item
    int tableRarity = 0;
    int exp = 0;
    int gold = 0;
    int love = 0;
    int maxLove = 0;
    int monsterRarity = 0;  // 0 first or second column, 1 third, 2 the boss
    int rareDrop = 0;
    int textCategory = 0;  // 1..18
};

// The quest the knight carries.
struct stQuestInfo {
    int kind = 0;  // QuestType 1..8, 0 none
    int target = 0;
    int difficulty = 0;
    int questNum = 0;  // quests drawn so far, this one included
    int reward = 0;
    int penalty = 0;
    bool cleared = false;
    std::string targetName;
    std::string text;
};

// One recorded event: a story talk that was played and can be replayed.
struct stEventInfo {
    int64_t time = 0;
    int type = 0;  // EventType 1..6
    int value = 0;
};

// One item's count and its table texts, per ItemId 1..128.
struct stItemInfo {
    int count = 0;  // materials: the stored count; graded items: the line's total less the equipped piece
    int rarity = 0;
    std::string name;
    std::string description;
};

// One inventory line (InvenIndex 0..88): its count per grade.
struct stInvenInfo {
    int counts[5] = {};
    int total = 0;  // sum of the counts, less 1 when the line holds the equipped piece
    int miniGameType = 0;
    bool equipped = false;
};

// The smithy: the smith's condition, mastery, waiting visitors and the goods of the day.
struct stBlackSmithInfo {
    std::string name;
    int hp = 0;
    int maxHp = 0;
    int mental = 0;
    int maxMental = 0;
    int clean = 0;
    int maxClean = 0;
    int mastery = 0;
    int masteryTier = 0;  // 0..4
    int visitors = 0;
    // The condition values and visitors as they were when the record was built.
    int hpAtLoad = 0;
    int mentalAtLoad = 0;
    int cleanAtLoad = 0;
    int visitorsAtLoad = 0;
    int goods[13] = {};  // GoodsKind 1..13 at index kind - 1
};

// One row of the equipment, gift and sell lists: one item in one grade.
struct stEquipMent {
    std::string name;
    std::string icon;
    std::string frame;
    std::string gradePicture;
    int rarity = 0;
    int grade = 0;  // ItemGrade 0..4
    int invenIndex = 0;
    int count = 0;
    int statA = 0;  // equipment stat A, or a gift's love value
    int statB = 0;
    int price = 0;
    int equipped = 0;
    int sortKey = 0;
};

// One shop offer.
struct stShopInfo {
    std::string name;
    int itemId = 0;
    int rarity = 0;
    int shopGrade = 0;  // ItemGrade + 1
    int price = 0;
    int slot = 0;  // the offer's own slot 1..4, so a purchase clears the right "ShopIndex%d"
};

// One recipe (RecipeIndex 0..88) with what the player owns of its ingredients.
struct stRecipeInfo {
    std::string name;
    std::string description;
    std::string framePicture;
    std::string iconPicture;
    int recipeIndex = 0;
    int rarity = 0;
    int miniGameType = 0;
    int resultItemId = 0;
    int materialValue = 0;
    int sortKey = 0;
    int ingredientIds[4] = {};
    int ingredientCounts[4] = {};
    int ingredientRarities[4] = {};
    std::string ingredientIcons[4];
    std::string ingredientFrames[4];
    std::string ingredientAmounts[4];
    int requiredMastery = 0;
    int masteryValue = 0;
    int unlockPrice = 0;
    bool craftable = false;
    bool unlocked = false;
    bool withinMastery = false;
    int tier = 0;
};

// One row of the earlier crafting scheme's order table (kept beside the live recipes, unused in play).
struct stSmithOrder {
    int resultItemId = 0;
    std::string resultName;
    int ingredientIds[4] = {};
    int ingredientCounts[4] = {};
    int unlockPrice = 0;
    int masteryValue = 0;
    int requiredMastery = 0;
    int ingredientRarities[4] = {};
    int ingredientKinds[4] = {};  // 1 sword, 2 armour, 3 helmet, 4 other, 5 material
    int ingredientPictures[4] = {};
    int ingredientOwned[4] = {};
    std::string ingredientNames[4];
    std::string ingredientAmounts[4];
    int resultKind = 0;
    int resultPicture = 0;
    int resultRarity = 0;
    std::string resultDescription;
    int resultMiniGameType = 0;
    int resultValue = 0;
    int state = 0;  // 0 locked, 1 open, 2 within smith points but not bought
    bool craftable = false;
};
