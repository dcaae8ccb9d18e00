/*
 * Works on a snapshot of the inventory held in lists and counts. LoadInven takes it through
 * InvenManager and DataManager, splitting the pieces into kind lists and gifts; createEquip and
 * createGift then add names, pictures and stats to what it left there. createSmith takes a fresh
 * snapshot itself, fills the recipe slots of one category and then prices and checks each slot.
 * checkSmith relies on those slots and on the shared owned counts, spends the ingredients through
 * the two managers and adds smith points. Slots and lists do not follow later stock changes until
 * they are rebuilt.
 */
#include "superseded/SmithManager.h"

#include <algorithm>
#include <climits>

#include "content/ItemTables.h"
#include "content/TextFormatter.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/IngredientValue.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"
#include "superseded/InvenManager.h"

using store_access::key;
using store_access::store;

SmithManager* SmithManager::instance = nullptr;

namespace {

// Entries of the line-major piece list that each kind owns: swords, armour, helmets, other items.
constexpr int kKindEnd[4] = {115, 230, 345, 445};

const char* const kPictureFormats[4] = {"item/sword/itemsword%d.png", "item/armor/itemarmor%d.png",
                                        "item/helmet/itemhelmet%d.png", "item/etc/itemetc%d.png"};

// First inventory line of each kind.
constexpr int kFirstLine[4] = {0, 23, 46, 69};

// ItemIds start at 1 and table rows at 0, hence the minus one; an id that fails the range check
// never reaches the table.
std::string itemName(int itemId, int lang) {
    return saved_range::isItemId(itemId) ? g_ItemData.text(itemId - 1, 1, lang) : "";
}

// Callers add or multiply in long long first and narrow here, so a sum past INT_MAX stops at
// INT_MAX instead of overflowing an int.
int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

SmithManager* SmithManager::getInstance() {
    if (!instance) instance = new SmithManager();
    return instance;
}

// Deleting null is harmless, so this may run before any getInstance. A later getInstance builds a
// new object, which reloads the inventory.
void SmithManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

// LoadInven uses both managers, so they are set in the initializer list before it runs. The
// pointers are kept for this object's lifetime and not deleted here.
SmithManager::SmithManager()
    : dataManager(DataManager::get_instance()), invenManager(InvenManager::getInstance()) {
    LoadInven();
}

// The ranges follow the inventory layout: equipment line = ItemId - 40, with 23 lines for each
// worn kind and 20 for the rest. Ids outside 1..128 give 0.
int SmithManager::kindCodeOf(int itemId) {
    if (itemId >= 1 && itemId <= 39) return 5;
    if (itemId >= 40 && itemId <= 62) return 1;
    if (itemId >= 63 && itemId <= 85) return 2;
    if (itemId >= 86 && itemId <= 108) return 3;
    if (itemId >= 109 && itemId <= 128) return 4;
    return 0;
}

// Subtracts the last id before the kind, so numbering restarts at 1: item 63 has code 2 and gives
// 63 - 62 = 1, item 128 gives 20. Materials keep their own id, and an unknown id gives 0.
int SmithManager::pictureNumberOf(int itemId) {
    static const int offsets[6] = {0, 39, 62, 85, 108, 0};
    int code = kindCodeOf(itemId);
    return code ? itemId - offsets[code] : 0;
}

// ItemLoading must come first, because the totals, counts and worn lines read below are the ones
// it refreshes. The lists are emptied before refilling, so repeated calls do not pile up entries;
// gift names and stats are lost and need createGift again.
void SmithManager::LoadInven() {
    invenManager->ItemLoading();
    allPieces.clear();
    for (auto& list : kindLists) list.clear();
    gifts.clear();
    combinedView.clear();

    for (int id = 0; id <= 39; ++id) owned[id] = dataManager->getItem(id);
    // These totals include the worn piece; createSmith lowers the count for the lines its recipes
    // use.
    for (int id = 40; id <= 128; ++id) owned[id] = invenManager->lines[id - 40].total;

    for (int line = 0; line <= 88; ++line) {
        for (int grade = 0; grade < 5; ++grade) {
            s_EquipMent entry;
            entry.grade = grade;
            entry.line = line;
            entry.count = invenManager->lines[line].counts[grade];
            entry.frame = formatText("hunting/hunting_popup/item_line%d.png", {grade + 1});
            allPieces.push_back(entry);
        }
    }

    for (int p = 0; p < static_cast<int>(allPieces.size()); ++p) {
        s_EquipMent entry = allPieces[p];
        if (entry.count <= 0) continue;
        int kind = static_cast<int>(std::upper_bound(std::begin(kKindEnd), std::end(kKindEnd), p) - std::begin(kKindEnd));
        // The worn piece is the entry of its own line and grade, whatever the list's filtering.
        if (kind < 3 && invenManager->equippedLineOfKind(entry.line) == entry.line &&
            invenManager->equippedGradeOfKind(entry.line) == entry.grade)
            entry.equipped = 1;
        kindLists[kind].push_back(entry);
        if (kind == 3 && entry.line + 40 >= 119) gifts.push_back(entry);
    }
}

void SmithManager::createGift() {
    int lang = dataManager->getLang();
    for (s_EquipMent& gift : gifts) {
        if (gift.count <= 0) continue;
        int itemId = gift.line + 40;
        gift.name = itemName(itemId, lang);
        gift.picture = formatText("item/etc/itemetc%d.png", {itemId - 108});
        gift.statA = g_EtcItemData.number(gift.line - 69, 1);
    }
}

// The position indexes gifts, not the inventory. createGift must have run since the last
// LoadInven, otherwise statA is still 0 and the gift adds no love.
void SmithManager::UseGift(int position) {
    if (position < 0 || position >= static_cast<int>(gifts.size())) return;
    const s_EquipMent& gift = gifts[position];
    rt::log("Gift index : %d,  num : %d, stat : %d", gift.line, gift.count, gift.statA);
    invenManager->SellItem(gift.line, 1);
    // Through the live love and its save (kept within 0..max love), so the live game keeps it.
    dataManager->love = clampToInt(static_cast<long long>(dataManager->love) + gift.statA);
    dataManager->SaveLP();
}

// Builds from the kind list of the last LoadInven. Kinds count from 1 here but the arrays from 0.
// The kind's own view starts empty each time, while combinedView gathers entries across calls
// until LoadInven clears it.
void SmithManager::createEquip(int kind) {
    if (kind < 1 || kind > 4) return;
    std::vector<s_EquipMent>& view = views[kind - 1];
    view.clear();
    int lang = dataManager->getLang();
    for (const s_EquipMent& source : kindLists[kind - 1]) {
        s_EquipMent entry = source;
        int row = entry.line - kFirstLine[kind - 1];
        int itemId;
        if (kind == 4) {
            itemId = g_EtcItemData.number(row, 0);
            entry.statA = GameData::ItemStat(g_EtcItemData.number(row, 1), entry.grade);
            entry.statB = 0;
            entry.price = GameData::ItemPrice(g_EtcItemData.number(row, 2), entry.grade);
        } else {
            const auto& table = kind == 1 ? g_WeaponData : kind == 2 ? g_ArmorData : g_HelmetData;
            itemId = table.number(row, 0);
            entry.statA = GameData::ItemStat(table.number(row, 1), entry.grade);
            entry.statB = GameData::ItemStat(table.number(row, 2), entry.grade);
            entry.price = GameData::ItemPrice(table.number(row, 3), entry.grade);
        }
        entry.name = itemName(itemId, lang);
        entry.picture = formatText(kPictureFormats[kind - 1], {pictureNumberOf(itemId)});
        // The worn piece alone at its grade is not offered.
        if (kind != 4 && entry.equipped && entry.count == 1) continue;
        view.push_back(entry);
        combinedView.push_back(entry);
    }
    viewSizes[kind - 1] = static_cast<int>(view.size());
}

// Sets slotCount before the loop because setCraftPrice and checkCraft refuse slots beyond it. Each
// slot is reset first, so nothing of the previous category remains.
void SmithManager::createSmith(int requested) {
    rt::log("SmithStart");
    // A category outside 1..4 would number recipes below the table: the first category is shown.
    category = requested >= 1 && requested <= 4 ? requested : 1;
    LoadInven();
    // Categories 1..4 start at items 40, 63, 86 and 109; the last has 20 items and so ends at 128.
    int firstItem = (category - 1) * 23 + 40;
    slotCount = category == 4 ? 20 : kSlots;
    int lang = dataManager->getLang();
    int smithPoint = dataManager->getSmithPoint();

    for (int s = 0; s < slotCount; ++s) {
        s_SmithSlot& slot = slots[s];
        slot = s_SmithSlot();
        slot.item = firstItem + s;
        int recipe = slot.item - 40;
        slot.name = itemName(slot.item, lang);
        slot.description = g_ItemData.text(slot.item - 1, 8, lang);
        slot.grade = g_ItemData.number(slot.item - 1, 7);
        slot.kindCode = kindCodeOf(slot.item);
        slot.pictureNumber = pictureNumberOf(slot.item);
        if (slot.kindCode == 4) {
            slot.itemClass = g_EtcItemData.number(slot.item - 109, 3);
        } else {
            const auto& table = slot.kindCode == 1 ? g_WeaponData : slot.kindCode == 2 ? g_ArmorData : g_HelmetData;
            slot.itemClass = table.number(slot.pictureNumber - 1, 4);
        }
        slot.recipeValue = g_RecipeData.number(recipe, 9);
        slot.smithPoints = g_RecipeData.number(recipe, 10);
        slot.unlockThreshold = g_RecipeData.number(recipe, 11);

        for (int i = 0; i < 4; ++i) {
            s_SmithIngredient& ingredient = slot.ingredients[i];
            // Columns 1..8 hold four pairs of item and amount: i = 3 reads columns 7 and 8.
            ingredient.item = g_RecipeData.number(recipe, 1 + 2 * i);
            ingredient.needed = g_RecipeData.number(recipe, 2 + 2 * i);
            // A rejected id resets the ingredient to item 0, which the price, check and craft
            // loops skip, so it is never used to index owned.
            if (!saved_range::isItemId(ingredient.item)) {
                ingredient = s_SmithIngredient();
                continue;
            }
            int id = ingredient.item;
            ingredient.grade = g_ItemData.number(id - 1, 7);
            if (id <= 39 || id >= 109) {
                owned[id] = dataManager->getItem(id);
            } else {
                int line = id - 40;
                // The worn piece cannot be spent: a total of 3 with one worn counts as 2, in the
                // text shown and in checkCraft.
                owned[id] = invenManager->lines[line].total -
                            (invenManager->equippedLineOfKind(line) == line ? 1 : 0);
            }
            ingredient.ownedText = formatText("%d/%d", {owned[id], ingredient.needed});
            ingredient.kindCode = kindCodeOf(id);
            ingredient.pictureNumber = pictureNumberOf(id);
            ingredient.name = itemName(id, lang);
        }

        slot.lockState = 0;
        // Reaching the threshold only makes the recipe unlockable (2). It becomes unlocked (1)
        // with the stored flag, or at once when the threshold is 0.
        if (smithPoint >= slot.unlockThreshold) {
            slot.lockState = 2;
            if (store().getIntegerForKey(key("Recipe%dUnlock", slot.item)) == 1 || slot.unlockThreshold == 0)
                slot.lockState = 1;
        }
        // Both calls read the ingredients and owned counts filled above, so they come last.
        setCraftPrice(s);
        checkCraft(s);
    }
    rt::log("SmithEnd");
}

// Sums unit value times amount: 3 pieces at 200 and 2 at 50 give 700.
void SmithManager::setCraftPrice(int s) {
    if (s < 0 || s >= slotCount) return;
    long long price = 0;
    for (const s_SmithIngredient& ingredient : slots[s].ingredients)
        if (ingredient.item) price += static_cast<long long>(ingredientUnitValue(ingredient.item)) * ingredient.needed;
    slots[s].craftPrice = clampToInt(price);
}

void SmithManager::checkCraft(int s) {
    if (s < 0 || s >= slotCount) return;
    bool craftable = true;
    for (const s_SmithIngredient& ingredient : slots[s].ingredients)
        if (ingredient.item && owned[ingredient.item] < ingredient.needed) craftable = false;
    slots[s].craftable = craftable;
}

// Both checks cover all four ingredients before anything is spent, so a refusal leaves the stock
// untouched. The slot must come from createSmith.
int SmithManager::checkSmith(int s) {
    if (s < 0 || s >= slotCount) return 0;
    s_SmithSlot& slot = slots[s];
    for (const s_SmithIngredient& ingredient : slot.ingredients) {
        if (ingredient.item && owned[ingredient.item] < ingredient.needed) {
            rt::log("CraftFail");
            return 0;
        }
    }
    rt::log("Craft Item : %d", slot.item);
    for (int i = 0; i < 4; ++i) {
        const s_SmithIngredient& ingredient = slot.ingredients[i];
        rt::log("RecipeItemIndex %d : %d", i, ingredient.item);
        // After a plain LoadInven, owned counts the worn piece, so a single worn piece could pass
        // the first check; it is refused here.
        if (ingredient.item >= 40 && ingredient.item <= 108) {
            int line = ingredient.item - 40;
            if (invenManager->lines[line].total == 1 && invenManager->equippedLineOfKind(line) == line) {
                rt::log("CraftFail");
                return 0;
            }
        }
    }
    rt::log("CraftSuccess");
    for (const s_SmithIngredient& ingredient : slot.ingredients) {
        if (!ingredient.item) continue;
        int id = ingredient.item;
        // Materials and other items are stored through DataManager, equipment through
        // InvenManager, which spares the worn piece.
        if (id <= 39 || id >= 109) {
            dataManager->setItem(id, clampToInt(static_cast<long long>(dataManager->getItem(id)) - ingredient.needed));
        } else {
            rt::log("EquipDelete : %d, %d", id - 40, ingredient.needed);
            invenManager->SellItem(id - 40, ingredient.needed);
        }
        // Keeps owned in step, so another craft without a rebuild is checked against what is left.
        owned[id] -= ingredient.needed;
    }
    dataManager->setSmithPoint(clampToInt(static_cast<long long>(dataManager->getSmithPoint()) + slot.smithPoints));
    return 1;
}

// Has the side effect of switching category and replacing all slots, even when the answer is
// false.
bool SmithManager::checkCreate(int requested) {
    createSmith(requested);
    for (int s = 0; s < slotCount; ++s)
        if (slots[s].lockState == 1 && slots[s].craftable) return true;
    return false;
}
