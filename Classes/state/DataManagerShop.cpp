// The shop's four offers and the price of every item.
#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

using store_access::key;
using store_access::store;

namespace {

// What a restock offers in one slot after its roll 1..10: the result of any open recipe (1), of an
// open recipe for other items (2, 3), or a material (4..10). With no open recipe to draw from the
// slot offers a material, as most slots do.
int drawOffer(const std::vector<stRecipeInfo*>& open, int roll) {
    if (roll <= 3 && !open.empty()) {
        int from = 0;
        if (roll >= 2) {
            // Other items start with the recipe of ItemId 109; the list is in recipe order.
            for (size_t i = 0; i < open.size(); ++i) {
                if (open[i]->resultItemId == 109) {
                    from = static_cast<int>(i);
                    break;
                }
            }
        }
        return open[rt::random(from, static_cast<int>(open.size()) - 1)]->resultItemId;
    }
    return rt::random(1, 39);
}

}  // namespace

void DataManager::SettingShop() {
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    shopList.clear();
    for (int slot = 1; slot <= 4; ++slot) {
        auto offer = std::make_unique<stShopInfo>();
        offer->shopGrade = rt::random(1, 5);
        int roll = rt::random(1, 10);
        offer->itemId = drawOffer(unlockedRecipes, roll);
        offer->rarity = g_ItemData.number(offer->itemId - 1, 7);
        offer->name = g_ItemData.text(offer->itemId - 1, 1, language);
        offer->price = GetSellPrice(offer->itemId);
        offer->slot = slot;
        store().setIntegerForKey(key("ShopIndex%d", slot), offer->itemId);
        store().setIntegerForKey(key("ShopGrade%d", slot), offer->shopGrade);
        shopList.push_back(std::move(offer));
    }
}

void DataManager::ChangeShopLang() {
    shopList.clear();
    for (int slot = 1; slot <= 4; ++slot) {
        int itemId = store().getIntegerForKey(key("ShopIndex%d", slot));
        int grade = store().getIntegerForKey(key("ShopGrade%d", slot));
        if (itemId == 0) continue;  // bought
        if (!saved_range::isItemId(itemId)) {
            rt::warnOnce("shop:item" + std::to_string(slot), "stored ShopIndex" + std::to_string(slot) + " " +
                                                                 std::to_string(itemId) +
                                                                 " is no item; the slot is empty");
            continue;
        }
        if (!saved_range::isShopGrade(grade)) {
            if (grade != 0)
                rt::warnOnce("shop:grade" + std::to_string(slot), "stored ShopGrade" + std::to_string(slot) +
                                                                      " " + std::to_string(grade) +
                                                                      " is outside 1..5; read as 1");
            grade = 1;
        }
        auto offer = std::make_unique<stShopInfo>();
        offer->itemId = itemId;
        offer->shopGrade = grade;
        offer->rarity = g_ItemData.number(itemId - 1, 7);
        offer->name = g_ItemData.text(itemId - 1, 1, language);
        offer->price = GetSellPrice(itemId);
        offer->slot = slot;
        shopList.push_back(std::move(offer));
    }
}

int DataManager::GetSellPrice(int itemId) {
    if (itemId >= 1 && itemId <= 39) return 2 * g_MonsterItemData.number(itemId - 1, 1);
    if (itemId >= 40 && itemId <= 62) return 2 * g_WeaponData.number(itemId - 40, 3);
    if (itemId >= 63 && itemId <= 85) return 2 * g_ArmorData.number(itemId - 63, 3);
    if (itemId >= 86 && itemId <= 108) return 2 * g_HelmetData.number(itemId - 86, 3);
    if (itemId >= 109 && itemId <= 128) return 2 * g_EtcItemData.number(itemId - 109, 2);
    rt::warn("DataManager::GetSellPrice_OutofIndex");
    return 0;
}
