// The equipment, gift and sell lists: one row per item and grade the player owns, and the use of a gift.
#include <algorithm>
#include <cstdio>

#include "content/ItemTables.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/SavedRanges.h"

namespace {

std::string picture(const char* format, int number) {
    char buffer[64];
    // The size limit cuts a long name to 63 characters instead of writing past the buffer.
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

// Kind lists cover blocks of 23 inventory lines (115 entries): swords, armour, helmets, then the rest.
constexpr int kEntriesPerBlock = 23 * 5;

// A cell of the kind's table row for one inventory line (1 sword, 2 armour, 3 helmet, 4 other).
int tableNumber(int kind, int index, int cell) {
    switch (kind) {
        case 1:
            return g_WeaponData.number(index, cell);
        case 2:
            return g_ArmorData.number(index - 23, cell);
        case 3:
            return g_HelmetData.number(index - 46, cell);
        default:
            return g_EtcItemData.number(index - 69, cell);
    }
}

// Picture numbers start at 1 in each kind: item 90 is helmet picture 5.
std::string iconOf(int kind, int itemId) {
    switch (kind) {
        case 1:
            return picture("item/sword/itemsword%d.png", itemId - 39);
        case 2:
            return picture("item/armor/itemarmor%d.png", itemId - 62);
        case 3:
            return picture("item/helmet/itemhelmet%d.png", itemId - 85);
        default:
            return picture("item/etc/itemetc%d.png", itemId - 108);
    }
}

void fillDisplay(stEquipMent& e, int kind, int language) {
    const int itemId = e.invenIndex + 40;
    e.name = g_ItemData.text(itemId - 1, 1, language);
    e.icon = iconOf(kind, itemId);
    e.gradePicture = picture("info/tier%d.png", e.grade + 1);
    e.frame = picture("info/item_line%d.png", e.rarity);
}

}  // namespace

// Rebuilds the rows from invenInfo. The other lists hold pointers into invenList, so all are
// emptied together, and createEquip and createGift must run again to fill in texts, stats and
// prices.
void DataManager::LoadInven() {
    invenList.clear();
    swordList.clear();
    armorList.clear();
    helmetList.clear();
    etcList.clear();
    giftList.clear();
    sellList.clear();

    invenList.reserve(89 * 5);
    for (int index = 0; index <= 88; ++index) {
        // Rows with a count of 0 are kept too, so that a row's position is always 5 * line +
        // grade; the block and worn tests below rely on it.
        for (int grade = 0; grade <= 4; ++grade) {
            stEquipMent e;
            e.grade = grade;
            e.invenIndex = index;
            e.rarity = g_ItemData.number(index + 39, 7);
            e.count = invenInfo[index].counts[grade];
            invenList.push_back(e);
        }
    }

    // Pointers are taken only once invenList is complete; adding a row later could move the rows
    // and leave them dangling.
    std::vector<stEquipMent*>* kindLists[3] = {&swordList, &armorList, &helmetList};
    for (int k = 0; k < static_cast<int>(invenList.size()); ++k) {
        stEquipMent& e = invenList[k];
        if (e.count <= 0) continue;
        int block = k / kEntriesPerBlock;
        if (block >= 3) {
            etcList.push_back(&e);
            continue;
        }
        if (equipIndex[block] >= 0 && k == 5 * equipIndex[block] + equipGrade[block]) e.equipped = 1;
        kindLists[block]->push_back(&e);
    }
    for (stEquipMent* e : etcList)
        if (e->invenIndex + 40 >= 119) giftList.push_back(e);
}

// Appends to sellList without clearing it, so a second call for the same kind would list its
// pieces twice unless LoadInven ran in between. sellCount tells how many rows this kind added.
void DataManager::createEquip(int kind) {
    std::vector<stEquipMent*>* lists[4] = {&swordList, &armorList, &helmetList, &etcList};
    if (kind < 1 || kind > 4) return;
    std::vector<stEquipMent*>& list = *lists[kind - 1];
    int appended = 0;
    for (stEquipMent* e : list) {
        fillDisplay(*e, kind, language);
        // Other items have one stat, so their price sits in cell 2 instead of 3, and their list
        // keeps inventory order.
        if (kind == 4) {
            e->statA = GameData::ItemStat(tableNumber(kind, e->invenIndex, 1), e->grade);
            e->statB = 0;
            e->price = GameData::ItemPrice(tableNumber(kind, e->invenIndex, 2), e->grade);
            sellList.push_back(e);
            ++appended;
            continue;
        }
        e->statA = GameData::ItemStat(tableNumber(kind, e->invenIndex, 1), e->grade);
        e->statB = GameData::ItemStat(tableNumber(kind, e->invenIndex, 2), e->grade);
        e->price = GameData::ItemPrice(tableNumber(kind, e->invenIndex, 3), e->grade);
        // Turns the ascending sort into dearest first: price 500 gives 2999500 and comes before
        // price 200 with 2999800.
        e->sortKey = 3000000 - e->price;
        // The piece she wears, when it is the only one, is never for sale and heads the list.
        if (e->equipped && e->count == 1) {
            e->sortKey = 0;
        } else {
            sellList.push_back(e);
            ++appended;
        }
    }
    sellCount[kind - 1] = appended;
    if (kind <= 3)
        std::stable_sort(list.begin(), list.end(),
                         [](const stEquipMent* a, const stEquipMent* b) { return a->sortKey < b->sortKey; });
}

// UseGift adds the statA computed here to the love, so this or createEquip(4) has to run between
// LoadInven and UseGift.
void DataManager::createGift() {
    for (stEquipMent* e : giftList) {
        if (e->count <= 0) continue;
        fillDisplay(*e, 4, language);
        e->statA = GameData::ItemStat(g_EtcItemData.number(e->invenIndex - 69, 1), e->grade);
    }
}

void DataManager::UseGift(int position) {
    if (position < 0 || position >= static_cast<int>(giftList.size())) {
        rt::warn("UseGift: no gift at %d of %d", position, static_cast<int>(giftList.size()));
        return;
    }
    // Copied: taking the piece rebuilds the item records (the list entries stay as they are).
    const stEquipMent gift = *giftList[position];
    rt::log("Gift index : %d[%d],  num : %d, stat : %d", gift.invenIndex, gift.grade, gift.count, gift.statA);
    rt::StoreBatch batch;  // the love and the gift given land together
    // The sum stops at the limit instead of overflowing, then SaveLP trims it to maxLove and
    // stores it: 95 plus 10 with a maximum of 100 ends at 100.
    love = saved_range::addSaturating(love, gift.statA);
    SaveLP();
    SettingItem(gift.invenIndex, gift.grade, -1);
}
