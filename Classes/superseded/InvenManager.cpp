/*
 * Keeps a per-line view of the gear, with counts by grade and a mark for what is worn, on top of
 * the counts that DataManager holds. ItemLoading rebuilds the whole view, while SettingItem
 * changes only DataManager's counts, so the view is out of date after a change until the next
 * ItemLoading.
 */
#include "superseded/InvenManager.h"

#include <algorithm>
#include <climits>

#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"

using store_access::store;

InvenManager* InvenManager::instance = nullptr;

InvenManager* InvenManager::getInstance() {
    if (!instance) instance = new InvenManager();
    return instance;
}

void InvenManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

InvenManager::InvenManager() {
    // The live game's load (and its own first start) comes first, so this manager sees its gear.
    DataManager::get_instance();
    ItemLoading();
}

int InvenManager::equippedLineOfKind(int line) const {
    return line <= 22 ? swordLine : line <= 45 ? armorLine : helmetLine;
}

int InvenManager::equippedGradeOfKind(int line) const {
    return line <= 22 ? swordGrade : line <= 45 ? armorGrade : helmetGrade;
}

void InvenManager::giveStartingGear() {
    store().setBoolForKey("isStartItem", true);
    // The live game gives its own starting kit and equips it: on its saves this flag is all that
    // changes, so the player's gear is never doubled or re-equipped.
    if (store().getBoolForKey("isStart")) return;
    DataManager* dm = DataManager::get_instance();
    for (int line : {0, 23, 46}) SettingItem(line, 0, 1);
    swordLine = 0;
    armorLine = 23;
    helmetLine = 46;
    swordGrade = armorGrade = helmetGrade = 0;
    // SaveEquip gets number 1, the stored form that counts from 1 within a kind, while the members
    // above hold line indexes.
    for (int kind = 1; kind <= 3; ++kind) dm->SaveEquip(kind, 1, 0);
}

void InvenManager::ItemLoading() {
    lines.clear();
    // A stored number of 0 (or out of range) is nothing equipped, never a neighbouring kind's line.
    store_access::Equipped sword = store_access::readEquipped("Sword", "SwordGrade");
    store_access::Equipped armor = store_access::readEquipped("Armor", "ArmorGrade");
    store_access::Equipped helmet = store_access::readEquipped("Helmet", "HelmetGrade");
    swordLine = sword.number ? sword.number - 1 : -1;
    armorLine = armor.number ? armor.number + 22 : -1;
    helmetLine = helmet.number ? helmet.number + 45 : -1;
    swordGrade = sword.grade;
    armorGrade = armor.grade;
    helmetGrade = helmet.grade;

    // Has to run before the loop, so that starting pieces are counted and marked as worn.
    if (!store().getBoolForKey("isStartItem")) giveStartingGear();

    DataManager* dm = DataManager::get_instance();
    for (int line = 0; line <= 88; ++line) {
        s_ItemData data;
        long long total = 0;
        for (int grade = 0; grade < 5; ++grade) {
            data.counts[grade] = dm->getInven(line, grade);
            total += data.counts[grade];
        }
        data.total = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
        data.equipped = line == swordLine || line == armorLine || line == helmetLine;
        if (data.total == 0) data.owned = false;
        lines.push_back(data);
    }
}

void InvenManager::SettingItem(int line, int grade, int delta) {
    DataManager* dm = DataManager::get_instance();
    long long count = static_cast<long long>(dm->getInven(line, grade)) + delta;
    dm->setInven(line, grade, static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX)));
}

void InvenManager::SellItem(int line, int count) {
    ItemLoading();
    if (!saved_range::isInvenIndex(line)) return;
    rt::log("SellItemindex : %d", line);
    rt::log("SellItemCount : %d", count);
    const s_ItemData& data = lines[line];
    // Sells from the lowest grade up. With 2 pieces of grade 0, one of them worn, and 3 of grade
    // 1, a count of 4 removes 1 of grade 0, since the worn one stays, and then all 3 of grade 1.
    // If the pieces run out, the rest of the count is dropped.
    for (int grade = 0; grade < 5 && count > 0; ++grade) {
        int have = data.counts[grade];
        if (have <= 0) continue;
        int removed;
        if (count < have) {
            removed = count;
        } else if (equippedLineOfKind(line) == line && equippedGradeOfKind(line) == grade) {
            removed = have - 1;  // the worn piece stays
        } else {
            removed = have;
        }
        count -= removed;
        if (removed > 0) SettingItem(line, grade, -removed);
        rt::log("SellItemCount : %d", count);
    }
}
