// What the shop's two buttons do: buy a slot of the merchant's stock, sell one owned piece.
#include "hub/UIManager.h"

#include "application/SoundManager.h"
#include "content/TextFormatter.h"
#include "hub/PopupParts.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "state/DataManager.h"
#include "state/SavedRanges.h"

using namespace popup_parts;

namespace {
constexpr int kSellQuestKind = 8;
}

void UIManager::BuyGem(int row) {
    if (!data || row < 0 || row >= static_cast<int>(data->shopList.size())) {
        rt::warn("UIManager: no stock row %d", row);
        return;
    }
    // Taken as a copy, because the list entry is erased further down.
    const stShopInfo slot = *data->shopList[row];
    rt::log("BUYITEM : %d", slot.itemId);
    // Gold equal to the price is enough: 500 buys an offer of 500 and leaves 0. A refusal returns
    // before anything is changed or saved.
    if (data->gold < slot.price) {
        SoundManager::PlaySound(kRefusedSound);
        return;
    }
    SoundManager::PlaySound(kButtonSound);
    rt::StoreBatch batch;  // the piece, the gold and the sold offer land together
    // Material ids start at 1 and their counts at index 0, so id 1 raises itemInfo[0]. From 40 up
    // both numbers are shifted: id 45 with shopGrade 3 becomes SettingItem(5, 2, 1).
    if (slot.itemId < 40) {
        if (slot.itemId >= 1) data->itemInfo[slot.itemId - 1].count += 1;
        data->SaveMaterial();
    } else {
        data->SettingItem(slot.itemId - 40, slot.shopGrade - 1, 1);
    }
    data->gold -= slot.price;
    data->SaveGold();
    if (moneyLabel) moneyLabel->setString(formatText("%d", {data->gold}));
    // The key uses the slot's own number, not the row, because rows move up when an offer is
    // erased.
    rt::KeyValueStore::getInstance().setIntegerForKey(formatText("ShopIndex%d", {slot.slot}), 0);
    data->shopList.erase(data->shopList.begin() + row);
    data->SettingRecipe();
    dropListView(listScrollView);
    createShopScroll(shopPage);
}

void UIManager::SellItem(int row) {
    SoundManager::PlaySound(kButtonSound);
    if (!data) return;
    // The step has to change before createShop below, which would otherwise build the close button
    // disabled again.
    if (data->tutorialStep == 17) {
        if (tutorialLayer) tutorialLayer->removeAllChildren();
        data->tutorialStep = 18;
    }
    if (row < 0 || row >= static_cast<int>(data->sellList.size())) {
        rt::warn("UIManager: no sell row %d", row);
        return;
    }
    // A copy, since createShop builds the sell list again and the index is still needed for the
    // quest check after it.
    const stEquipMent entry = *data->sellList[row];
    rt::log("SELLITEM : %d[%d]", entry.invenIndex, entry.grade);
    rt::StoreBatch batch;  // the piece, its price and the quest it counts for land together
    // The piece is taken away before createShop, so that the rebuilt list no longer counts it.
    data->SettingItem(entry.invenIndex, entry.grade, -1);
    data->gold = saved_range::addSaturating(data->gold, entry.price);
    data->SaveGold();
    dropListView(listScrollView);
    createShop();
    data->CheckQuest(kSellQuestKind, entry.invenIndex);
}
