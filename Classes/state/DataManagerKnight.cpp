// The knight record with her stats and battle point, and the monster records measured against it.
#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/KeyNames.h"
#include "state/SavedRanges.h"
#include "state/StoreAccess.h"
#include "state/TextAssign.h"

using store_access::store;

// Builds a new record from the store, which destroys the old one, so no pointer to it may be kept
// across this call. Level comes before maxExp, which is looked up by it, and all gear before
// SettingKnightStat, which reads it.
void DataManager::SettingKnight() {
    knight = std::make_unique<stKnightInfo>();
    knight->name = getKnightName();
    knight->level = getLv();
    knight->exp = getEXP();
    knight->maxExp = GameData::getEXP(knight->level);

    store_access::Equipped sword = store_access::readEquipped("Sword", "SwordGrade");
    store_access::Equipped armor = store_access::readEquipped("Armor", "ArmorGrade");
    store_access::Equipped helmet = store_access::readEquipped("Helmet", "HelmetGrade");
    knight->sword = sword.number;
    knight->swordGrade = sword.grade;
    knight->armor = armor.number;
    knight->armorGrade = armor.grade;
    knight->helmet = helmet.number;
    knight->helmetGrade = helmet.grade;

    SettingKnightStat();
}

// Recomputes the stats from level and gear alone, then the battle point; run it after either
// changes.
void DataManager::SettingKnightStat() {
    if (!knight) return;
    stKnightInfo& k = *knight;
    // The gear is added with +=, so a stat not reset here would grow at each call.
    k.atk = k.def = k.hp = k.spd = k.cri = 0.0f;

    // Each piece adds its two table stats, scaled by its grade, as whole numbers.
    if (k.sword != 0) {
        // Pieces are numbered from 1 and table rows from 0, so sword 1 reads row 0; 0 means
        // nothing worn and must not reach the table.
        k.atk += GameData::ItemStat(g_WeaponData.number(k.sword - 1, 1), k.swordGrade);
        k.spd += GameData::ItemStat(g_WeaponData.number(k.sword - 1, 2), k.swordGrade);
    }
    if (k.armor != 0) {
        k.def += GameData::ItemStat(g_ArmorData.number(k.armor - 1, 1), k.armorGrade);
        k.hp += GameData::ItemStat(g_ArmorData.number(k.armor - 1, 2), k.armorGrade);
    }
    if (k.helmet != 0) {
        k.hp += GameData::ItemStat(g_HelmetData.number(k.helmet - 1, 1), k.helmetGrade);
        k.cri += GameData::ItemStat(g_HelmetData.number(k.helmet - 1, 2), k.helmetGrade);
    }

    // Up to here the field holds only the gear's share; the result for her level replaces it, so
    // the gear must be summed first.
    k.hp = GameData::getHP(k.level, static_cast<int>(k.hp));
    // Each recompute therefore leaves her at full health.
    k.maxHp = k.hp;
    k.atk = GameData::getATK(k.level, static_cast<int>(k.atk));
    k.def = GameData::getDEF(k.level, static_cast<int>(k.def));
    k.cri = GameData::getCRI(k.level, static_cast<int>(k.cri));
    k.spd = GameData::getSPD(k.level, static_cast<int>(k.spd));

    SettingKnightBattlePoint();
}

// With atk 10, cri 10, def 10, hp 100 and spd 10, the attack term is 60 * 1.2 = 72, and the battle
// point 72 + 70 + 200 + 70 = 412.
void DataManager::SettingKnightBattlePoint() {
    if (!knight) return;
    stKnightInfo& k = *knight;
    k.attackInterval = 0.0f;
    k.battlePoint = 0.0f;
    // The attack term is the one mixed-precision step: a single product widened, then rounded back.
    float attack =
        static_cast<float>(static_cast<double>(k.atk * 6.0f) * (static_cast<double>(k.cri) * 0.01 + 1.1));
    k.battlePoint = attack + k.def * 7.0f + (k.hp + k.hp) + k.spd * 7.0f;
    // More speed shortens the interval: speed 10 gives 20 / 40 * 10 = 5, speed 70 gives 2.
    k.attackInterval = 20.0f / (k.spd + 30.0f) * 10.0f;
}

void DataManager::SettingMonster() {
    // Needs the knight's battle point up to date; without a knight it counts as 0 and every
    // monster gets danger grade 5.
    float battlePoint = knight ? knight->battlePoint : 0.0f;
    for (int i = 0; i < 25; ++i) {
        // Every field is assigned over the record of the last load, so the name keeps its buffer.
        if (!monsters[i]) monsters[i] = std::make_unique<stMonsterInfo>();
        stMonsterInfo* monster = monsters[i].get();
        assignText(monster->name, g_MonsterData.text(i, 0, language));
        monster->exp = g_MonsterData.number(i, 16);
        monster->gold = g_MonsterData.number(i, 17);
        monster->power = g_MonsterData.number(i, 15);
        monster->killCount = saved_range::count(store().getIntegerForKey(key_names::monsterKill(i + 1)));

        float sum = battlePoint + static_cast<float>(monster->power);
        // Her share of the two strengths in percent, cut to a whole number: 300 against 100 gives
        // 75, so grade 2. The test on the sum avoids a division by zero.
        int chance = sum > 0.0f ? static_cast<int>(battlePoint * 100.0f / sum) : 0;
        if (chance <= 20)
            monster->dangerGrade = 5;
        else if (chance <= 40)
            monster->dangerGrade = 4;
        else if (chance <= 60)
            monster->dangerGrade = 3;
        else if (chance <= 80)
            monster->dangerGrade = 2;
        else
            monster->dangerGrade = 1;
    }
    // The last slot gets a record but no table data, so it is never null after this call.
    if (!monsters[25]) monsters[25] = std::make_unique<stMonsterInfo>();
}

void DataManager::SaveMonsterKill() {}
