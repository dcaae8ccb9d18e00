// What the player owns: item counts, graded inventory lines, the equipped pieces and the smithy.
#include <algorithm>

#include "content/ItemTables.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/GameSharing.h"
#include "state/KeyNames.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"
#include "state/TextAssign.h"

using store_access::store;

namespace {

// The mini-game that makes the item of one inventory line, from its kind's table.
int miniGameTypeOf(int index) {
    if (index <= 22) return g_WeaponData.number(index, 4);
    if (index <= 45) return g_ArmorData.number(index - 23, 4);
    if (index <= 68) return g_HelmetData.number(index - 46, 4);
    return g_EtcItemData.number(index - 69, 3);
}

// Which equipped slot (sword, armour, helmet) a line's grade is kept by: swords 0..22, armour 23..45,
// everything above by the helmet's.
int equipSlotOf(int index) {
    return index <= 22 ? 0 : index <= 45 ? 1 : 2;
}

}  // namespace

void DataManager::SettingItemInfo() {
    static const int kOffsets[3] = {-1, 22, 45};
    for (int kind = 0; kind < 3; ++kind) {
        store_access::Equipped piece = store_access::readEquipped(store_access::kEquipNumberKeys[kind],
                                                                  store_access::kEquipGradeKeys[kind]);
        equipIndex[kind] = piece.number == 0 ? -1 : piece.number + kOffsets[kind];
        equipGrade[kind] = piece.grade;
    }

    SettingInven();

    // Every field is assigned over the old record, so the texts keep their buffers.
    for (int id = 1; id <= 128; ++id) {
        stItemInfo& item = itemInfo[id - 1];
        item.rarity = g_ItemData.number(id - 1, 7);
        assignText(item.name, g_ItemData.text(id - 1, 1, language));
        assignText(item.description, g_ItemData.text(id - 1, 8, language));
        item.count = id <= 39 ? saved_range::count(store().getIntegerForKey(key_names::item(id))) : invenInfo[id - 40].total;
    }

    recordsLanguage = language;
    SettingRecipe();
}

void DataManager::SettingInven() {
    for (int index = 0; index <= 88; ++index) SettingInvenLine(index);
}

void DataManager::SettingInvenLine(int index) {
    if (!saved_range::isInvenIndex(index)) return;
    stInvenInfo& line = invenInfo[index];
    line = stInvenInfo{};
    const std::string* keys = key_names::invenLine(index);
    for (int grade = 0; grade <= 4; ++grade) {
        line.counts[grade] = saved_range::count(store().getIntegerForKey(keys[grade]));
        line.total += line.counts[grade];
    }
    if (index == equipIndex[0] || index == equipIndex[1] || index == equipIndex[2]) {
        line.equipped = true;
        // A damaged store can mark a line equipped that holds nothing; its total stays at 0.
        line.total = std::max(0, line.total - 1);
    }
    line.miniGameType = miniGameTypeOf(index);
}

void DataManager::SettingItem(int index, int grade, int delta) {
    if (!saved_range::isInvenIndex(index) || !saved_range::isItemGrade(grade)) {
        rt::warn("SettingItem: line %d grade %d is outside the inventory; nothing changed", index, grade);
        return;
    }
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    // Held within the range a load reads counts into, so a restart finds what the game showed.
    int64_t count = static_cast<int64_t>(getInven(index, grade)) + delta;
    setInven(index, grade, static_cast<int>(std::clamp<int64_t>(count, 0, saved_range::kMaxCount)));
    refreshItem(index + 40);
}

void DataManager::RemoveInven(int index, int n) {
    if (!saved_range::isInvenIndex(index)) {
        rt::warn("RemoveInven: line %d is outside the inventory; nothing taken", index);
        return;
    }
    rt::log("RemoveItem [%s] : %d", itemInfo[index + 39].name.c_str(), n);
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    int remaining = n;
    for (int grade = 0; grade <= 4 && remaining > 0; ++grade) {
        int count = getInven(index, grade);
        if (count <= 0) continue;
        // The equipped piece always stays.
        int keep = invenInfo[index].equipped && grade == equipGrade[equipSlotOf(index)] ? 1 : 0;
        int take = std::min(count - keep, remaining);
        if (take <= 0) continue;
        // Written grade by grade and refreshed once below.
        setInven(index, grade, count - take);
        remaining -= take;
    }
    refreshItem(index + 40);
}

void DataManager::SaveMaterial() {
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    int changed[39];
    int n = 0;
    // A payout changes one material: the other 38 keys already hold their counts. Each is held
    // within the range a load reads it into.
    for (int id = 1; id <= 39; ++id) {
        int& count = itemInfo[id - 1].count;
        count = saved_range::count(count);
        if (store_access::setIntegerIfChanged(key_names::item(id), count)) changed[n++] = id;
    }
    // Refreshed once all are written: a refresh may rebuild every record from the store.
    for (int i = 0; i < n; ++i) refreshItem(changed[i]);
}

void DataManager::SettingBlackSmith() {
    smith = std::make_unique<stBlackSmithInfo>();
    stBlackSmithInfo& s = *smith;
    s.name = getBlackSmithName();
    s.hp = getHP(1);
    s.maxHp = getHP(2);
    s.mental = getMental(1);
    s.maxMental = getMental(2);
    s.clean = getClean(1);
    s.maxClean = getClean(2);
    s.mastery = saved_range::count(store().getIntegerForKey("MASTERY"));
    s.visitors = store().getIntegerForKey("VISITOR");
    s.hpAtLoad = s.hp;
    s.mentalAtLoad = s.mental;
    s.cleanAtLoad = s.clean;
    s.visitorsAtLoad = s.visitors;
    s.masteryTier = store_access::masteryTier(s.mastery);
    for (int k = 1; k <= 13; ++k) s.goods[k - 1] = store().getIntegerForKey(key_names::goods(k));
}

void DataManager::SaveSimul() {
    if (!smith) return;
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    for (int k = 1; k <= 13; ++k) store().setIntegerForKey(key_names::goods(k), smith->goods[k - 1]);
    // Goods for sale are kinds 4..13; the achievements go by how many kinds are in stock.
    int kindsInStock = 0;
    for (int k = 4; k <= 13; ++k)
        if (smith->goods[k - 1] > 0) ++kindsInStock;
    if (kindsInStock == 1)
        GameSharing::UnlockAchivement(4);
    else if (kindsInStock == 3)
        GameSharing::UnlockAchivement(5);
    else if (kindsInStock == 10)
        GameSharing::UnlockAchivement(6);
}

void DataManager::SaveMastery() {
    if (!smith) return;
    GameSharing::SubmitScore(smith->mastery, 2);
    store().setIntegerForKey("MASTERY", smith->mastery);
    smith->masteryTier = store_access::masteryTier(smith->mastery);
}
