// A ground's facts: win chances and the difficulty word in single precision, the hunt time text,
// and what a stage record holds for a ground.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "hunting/HuntFixture.h"
#include "hunting/StageManager.h"

namespace hunt_test {
namespace {

// The expected values fit battlePoint / (battlePoint + power) * 100 with the fraction dropped: 500
// / 650 gives 76.9, so 76, and 2 / 3 gives 66, not 67. With both sides at zero that division has
// no value, and the chance must be 0.
TEST(StageFactsTest, WinChanceIsCutTowardZeroInSinglePrecision) {
    struct Case {
        float battlePoint, power;
        int chance;
    };
    const Case cases[] = {
        {500.0f, 150.0f, 76}, {0.0f, 150.0f, 0}, {150.0f, 150.0f, 50}, {1.0f, 2.0f, 33},
        {2.0f, 1.0f, 66},     {100.0f, 0.0f, 100}, {0.0f, 0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StageManager::winChance(c.battlePoint, c.power), c.chance) << c.battlePoint << " vs " << c.power;
}

TEST(StageFactsTest, DifficultyBoundsAreTestedAsTheirPrecisionsSay) {
    struct Case {
        float ratio;
        int row;
    };
    const Case cases[] = {
        {0.0f, 171},
        {0.69f, 171},
        // The float nearest 0.7 lies below the double 0.7.
        {0.7f, 171},
        {std::nextafter(0.7f, 1.0f), 172},
        {0.99f, 172},
        {1.0f, 173},
        // The float nearest 1.4 lies below the double 1.4.
        {1.4f, 173},
        {std::nextafter(1.4f, 2.0f), 174},
        {5.0f, 174},
        {INFINITY, 174},
    };
    for (const Case& c : cases) EXPECT_EQ(StageManager::difficultyRow(c.ratio), c.row) << c.ratio;
}

// Hours don't wrap at a day: 25 * 3600 + 61 seconds reads 25:01:01. A negative time shows as zero.
TEST(StageFactsTest, DurationsShowHoursMinutesAndSeconds) {
    struct Case {
        long long seconds;
        const char* text;
    };
    const Case cases[] = {{19, "00:00:19"}, {626, "00:10:26"}, {0, "00:00:00"},
                          {-5, "00:00:00"}, {3600, "01:00:00"}, {25 * 3600 + 61, "25:01:01"}};
    for (const Case& c : cases) EXPECT_EQ(StageManager::durationText(c.seconds), c.text);
}

class StageRecordTest : public HuntFixture {};

// Grounds and monsters are numbered from 1 but table rows from 0, so ground 1 reads row 0 and
// clearCount[0], and monster m reads row m - 1. The knight and the clear count are set before
// createStage, which works the record out from them.
TEST_F(StageRecordTest, ARecordHoldsTheGroundsFactsForTheKnight) {
    boot();
    DataManager* dm = DataManager::get_instance();
    dm->knight->battlePoint = 500.0f;
    dm->hunt->clearCount[0] = 2;
    StageManager facts;
    facts.createStage(1);
    EXPECT_EQ(facts.stage, 1);
    EXPECT_EQ(facts.stageTime, 19);
    EXPECT_EQ(facts.clearCount, 2);
    float sum = 0.0f;
    for (int i = 0; i < StageManager::kMonsters; ++i) {
        const int m = g_StageData.number(0, 13 + i);
        EXPECT_EQ(facts.monsterNumber[i], m);
        const float power = g_MonsterData.real(m - 1, 15);
        sum += power;
        EXPECT_EQ(facts.winRate[i], StageManager::winChance(500.0f, power));
        EXPECT_EQ(facts.winRateText[i], std::to_string(facts.winRate[i]) + "%");
        EXPECT_EQ(facts.monsterName[i], g_MonsterData.text(m - 1, 0, dm->language));
    }
    // All four monsters count, the locked ones too.
    EXPECT_EQ(facts.difficultyLabel, StageManager::difficultyRow(500.0f / (sum / 4.0f)));
    EXPECT_EQ(facts.difficultyWord, g_LabelData.text(facts.difficultyLabel, 0, dm->language));
    EXPECT_EQ(facts.description, g_StageData.text(0, 7, dm->language));
    // A drop of 0 is an empty slot, so only the filled ones must have a grade.
    for (int k = 0; k < StageManager::kStageDrops; ++k) {
        EXPECT_EQ(facts.stageDrop[k], g_StageItemData.number(0, k));
        if (facts.stageDrop[k] != 0) { EXPECT_GE(facts.stageDropGrade[k], 1); }
    }
}

TEST_F(StageRecordTest, ALongDescriptionIsKeptWholeAndABadGroundIsRefused) {
    boot();
    DataManager* dm = DataManager::get_instance();
    const std::string long_text(300, 'x');
    g_StageData.setText(2, 7 + dm->language, long_text);
    StageManager facts;
    facts.createStage(3);
    EXPECT_EQ(facts.description, long_text);
    // The tables are global: without this, tests run later in the same process would read the 300
    // letters as ground 3's description.
    content_table::restoreBuiltInTexts();

    StageManager none;
    none.createStage(11);
    EXPECT_EQ(none.stage, 0);
    EXPECT_TRUE(rt::LogSink::getInstance().contains("ground 11 is outside 1..10"));
}

}  // namespace
}  // namespace hunt_test
