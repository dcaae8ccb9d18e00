// An earlier form of the smithy's crafting and equipment logic, kept whole although nothing in
// play calls it: lists of owned gear and gifts with names, pictures, stats and prices, a gift
// spent on the knight's love, the recipe slots of one crafting category and their craft.
#pragma once

#include <string>
#include <vector>

class DataManager;
class InvenManager;

// One entry of the equipment and gift lists.
struct s_EquipMent {
    std::string name;
    std::string picture;
    std::string frame;
    int grade = 0;  // ItemGrade 0..4
    int line = 0;   // InvenIndex 0..88
    int count = 0;
    int statA = 0;  // for a gift, the love it gives
    int statB = 0;
    int price = 0;
    int equipped = 0;
};

// One ingredient of a recipe slot (ItemId 0: an empty ingredient).
struct s_SmithIngredient {
    int item = 0;
    int needed = 0;
    int kindCode = 0;
    int pictureNumber = 0;
    int grade = 0;
    std::string name;
    std::string ownedText;  // "owned/needed"
};

// One recipe slot of the category being shown.
struct s_SmithSlot {
    int item = 0;
    std::string name;
    std::string description;
    int kindCode = 0;
    int pictureNumber = 0;
    int grade = 0;
    int itemClass = 0;
    int craftPrice = 0;
    int lockState = 0;  // 0 locked, 2 can be unlocked, 1 unlocked
    bool craftable = false;
    int recipeValue = 0;
    int smithPoints = 0;
    int unlockThreshold = 0;
    s_SmithIngredient ingredients[4];
};

class SmithManager {
  public:
    static constexpr int kSlots = 23;

    static SmithManager* getInstance();
    static void releaseInstance();

    void LoadInven();
    void createGift();
    void UseGift(int position);
    // Fills kind 1..4's view (sword, armour, helmet, other items).
    void createEquip(int kind);
    void createSmith(int category);
    void setCraftPrice(int slot);
    void checkCraft(int slot);
    // Crafts the slot's item: 1 done, 0 refused.
    int checkSmith(int slot);
    // Rebuilds the category's slots; whether any unlocked slot is craftable.
    bool checkCreate(int category);

    // Kind code (1 sword, 2 armour, 3 helmet, 4 other, 5 material) and picture number of an ItemId.
    static int kindCodeOf(int itemId);
    static int pictureNumberOf(int itemId);

    int category = 1;
    int slotCount = kSlots;
    s_SmithSlot slots[kSlots];
    int owned[129] = {};
    std::vector<s_EquipMent> allPieces;  // 445 entries, line-major
    std::vector<s_EquipMent> kindLists[4];
    std::vector<s_EquipMent> gifts;
    std::vector<s_EquipMent> views[4];
    int viewSizes[4] = {};
    std::vector<s_EquipMent> combinedView;

  private:
    SmithManager();
    DataManager* dataManager;
    InvenManager* invenManager;
    static SmithManager* instance;
};
