// The knight's stats and battle point, and the danger grades of the monsters measured against it.
#include "StateFixture.h"
#include "state/GameData.h"

using KnightTest = StateFixture;

// With nothing worn the stats come from the level alone: attack is 1 x 4.9 + 70 = 74.9 and health
// 1 x 21 + 300 = 321. The later equipment tests measure what each piece adds against these
// figures.
TEST_F(KnightTest, BareLevelOneKnight) {
    store().setBoolForKey("isStart", true);  // no starting equipment
    DataManager* dm = load();
    const stKnightInfo& k = *dm->knight;
    EXPECT_EQ(k.level, 1);
    EXPECT_EQ(k.maxExp, 100);
    EXPECT_FLOAT_EQ(k.hp, 321.0f);
    EXPECT_FLOAT_EQ(k.maxHp, 321.0f);
    EXPECT_FLOAT_EQ(k.atk, 74.9f);
    EXPECT_FLOAT_EQ(k.def, 21.4f);
    EXPECT_FLOAT_EQ(k.cri, 10.0f);
    EXPECT_FLOAT_EQ(k.spd, 42.8f);
    // The attack term is 74.9 x 6 x (10 x 0.01 + 1.1) = 539.28. Defence adds 21.4 x 7 = 149.8,
    // current plus maximum health 642 and speed 42.8 x 7 = 299.6, which gives 1630.68.
    EXPECT_NEAR(k.battlePoint, 1630.68f, 0.01f);
    EXPECT_NEAR(k.attackInterval, 2.7473f, 1e-4f);
    EXPECT_EQ(intKey("LV"), 1);  // a missing level is written back as 1
}

// The first load runs on a store without "isStart" and hands out the starting equipment; the stats
// are read after the restart, so the pieces must also have been saved. Against the bare knight
// they add 45 health, 10 attack, 6 defence, 7 critical and 7 speed.
TEST_F(KnightTest, FirstStartKnightWithHerStartingEquipment) {
    load();
    DataManager* dm = restart();
    const stKnightInfo& k = *dm->knight;
    EXPECT_FLOAT_EQ(k.hp, 366.0f);
    EXPECT_FLOAT_EQ(k.atk, 84.9f);
    EXPECT_FLOAT_EQ(k.def, 27.4f);
    EXPECT_FLOAT_EQ(k.cri, 17.0f);
    EXPECT_FLOAT_EQ(k.spd, 49.8f);
    // The attack term rounds once from double; every other step is single precision.
    float attack = static_cast<float>(static_cast<double>(84.9f * 6.0f) * (17.0 * 0.01 + 1.1));
    float expected = attack + 27.4f * 7.0f + (366.0f + 366.0f) + 49.8f * 7.0f;
    // Exact equality is deliberate here: it pins the order of rounding as well as the formula, so
    // regrouping the terms or widening them to double can fail this line while the tolerance below
    // still passes.
    EXPECT_EQ(k.battlePoint, expected);
    EXPECT_NEAR(k.battlePoint, 1919.338f, 1e-3f);
    EXPECT_NEAR(k.attackInterval, 2.5063f, 1e-4f);
}

TEST_F(KnightTest, DangerGradesFollowTheBattlePointAtLoad) {
    load();
    // The restart matters because the grades are measured against the battle point of the equipped
    // knight, 1919.338, and not the bare 1630.68.
    DataManager* dm = restart();
    EXPECT_EQ(dm->monsters[0]->power, 200);  // Slime
    EXPECT_EQ(dm->monsters[0]->dangerGrade, 1);
    EXPECT_EQ(dm->monsters[24]->power, 28000);  // Dragon
    EXPECT_EQ(dm->monsters[24]->dangerGrade, 5);
    EXPECT_EQ(dm->monsters[0]->exp, 40);
    EXPECT_EQ(dm->monsters[0]->gold, 150);
    EXPECT_EQ(dm->monsters[0]->name, "Slime");
    struct Case {
        int monster, grade;  // win chance at battle point 1919.338
    };
    // Monster numbers count from 1, hence the index one lower in the loop. A lower win chance
    // gives a higher grade, and a chance of exactly 40 already belongs to grade 4, not 3.
    const Case cases[] = {{7, 2} /* 73 */, {13, 3} /* 46 */, {9, 4} /* 40, the edge */, {20, 5} /* 15 */};
    for (const Case& c : cases) EXPECT_EQ(dm->monsters[c.monster - 1]->dangerGrade, c.grade) << c.monster;
}

// The key counts monsters from 1, so "Monster7kill" fills slot 6. A monster without a key starts
// at 0, and saving must write the loaded count back unchanged.
TEST_F(KnightTest, KillCountsComeFromTheStore) {
    store().setIntegerForKey("Monster7kill", 12);
    DataManager* dm = load();
    EXPECT_EQ(dm->monsters[6]->killCount, 12);
    EXPECT_EQ(dm->monsters[5]->killCount, 0);
    dm->SaveMonsterKill();
    EXPECT_EQ(intKey("Monster7kill"), 12);
}

TEST_F(KnightTest, EquipmentAddsItsGradedStats) {
    store().setBoolForKey("isStart", true);
    struct Case {
        int sword, swordGrade, armor, armorGrade, helmet, helmetGrade;
        float atk, def, hp, spd, cri;
    };
    // Wood Sword (18, 13), Wooden Armor and Leaf Hat rows 1; grade 4 scales by 1.5, truncated.
    const Case cases[] = {
        {0, 4, 0, 4, 0, 4, 74.9f, 21.4f, 321.0f, 42.8f, 10.0f},  // a grade alone adds nothing
        {1, 4, 0, 0, 0, 0, 74.9f + 27, 21.4f, 321.0f, 42.8f + 19, 10.0f},
        {1, 0, 1, 0, 1, 0, 84.9f, 27.4f, 366.0f, 49.8f, 17.0f},
    };
    // The store is not reset between cases, so each one sets all three slots, zeros included, to
    // keep the previous case's pieces out of the sums. SettingKnight then works the stats out
    // again from what is worn.
    for (const Case& c : cases) {
        DataManager* dm = restart();
        dm->SaveEquip(1, c.sword, c.swordGrade);
        dm->SaveEquip(2, c.armor, c.armorGrade);
        dm->SaveEquip(3, c.helmet, c.helmetGrade);
        dm->SettingKnight();
        const stKnightInfo& k = *dm->knight;
        EXPECT_FLOAT_EQ(k.atk, c.atk) << c.sword << "/" << c.swordGrade;
        EXPECT_FLOAT_EQ(k.def, c.def);
        EXPECT_FLOAT_EQ(k.hp, c.hp);
        EXPECT_FLOAT_EQ(k.spd, c.spd);
        EXPECT_FLOAT_EQ(k.cri, c.cri);
    }
}

TEST_F(KnightTest, StoredEquipmentOutOfRangeCountsAsNothingEquipped) {
    struct Case {
        const char* numberKey;
        int number;
        const char* gradeKey;
        int grade;
    };
    // Swords are numbered 1 to 23 and grades run from 0 to 4, so each row breaks one limit: a
    // number too high, a negative number, a grade too high and a negative grade.
    const Case cases[] = {{"Sword", 24, "SwordGrade", 0},
                          {"Sword", -1, "SwordGrade", 0},
                          {"Armor", 2, "ArmorGrade", 5},
                          {"Helmet", 3, "HelmetGrade", -2}};
    for (const Case& c : cases) {
        SetUp();
        store().setBoolForKey("isStart", true);
        store().setIntegerForKey(c.numberKey, c.number);
        store().setIntegerForKey(c.gradeKey, c.grade);
        DataManager* dm = load();
        EXPECT_EQ(dm->knight->sword + dm->knight->armor + dm->knight->helmet, 0) << c.numberKey << c.number;
        EXPECT_FLOAT_EQ(dm->knight->hp, 321.0f);
        // An empty slot has index -1, so three empty slots add up to -3.
        EXPECT_EQ(dm->equipIndex[0] + dm->equipIndex[1] + dm->equipIndex[2], -3);
        EXPECT_EQ(intKey(c.numberKey), c.number);  // nothing saved is lost
    }
}

// Level 20 gives 20 x 4.9 + 70 = 168 attack and 20 x 21 + 300 = 720 health. The stored 900
// experience stays below the 25200 needed, so the level is expected to load as saved.
TEST_F(KnightTest, KnightNameAndLevelComeFromTheStore) {
    store().setBoolForKey("isStart", true);
    store().setStringForKey("KnightName", "Ria");
    store().setIntegerForKey("LV", 20);
    store().setIntegerForKey("EXP", 900);
    DataManager* dm = load();
    EXPECT_EQ(dm->knight->name, "Ria");
    EXPECT_EQ(dm->knight->level, 20);
    EXPECT_EQ(dm->knight->exp, 900);
    EXPECT_EQ(dm->knight->maxExp, 25200);
    EXPECT_FLOAT_EQ(dm->knight->atk, 20 * 4.9f + 70.0f);
    EXPECT_FLOAT_EQ(dm->knight->hp, 20 * 21.0f + 300.0f);
}
