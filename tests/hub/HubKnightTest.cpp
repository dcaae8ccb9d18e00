// The knight figure: its pieces by equipment number, a damaged number, the figure away hunting,
// walking in, and one figure at a time; the status bar's EXP per cent; the small talk's love.
#include "HubFixture.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/GameRecords.h"
#include "state/SimulManager.h"
#include "support/CaseName.h"

namespace hub_test {
namespace {

// Three parameter tables call static UIManager functions straight, with no hub started, and
// compare plain return values. The HubKnightTest cases start a real hub with enterHub() and use ui
// and data only after it. They set the knight's fields or the hunt flags first, then build or
// change the figure, and read the result from the children of knightLayer and from the pictures on
// screen. The order matters, because the figure takes its pieces and its place from data at the
// moment it is built.
struct PieceCase {
    int part;
    int number;
    const char* picture;
};

class FigurePictureTest : public ::testing::TestWithParam<PieceCase> {};

// Part 0 gives the plain body picture, with no number in its name even for 7. The other parts
// write the number into the file name, so part 2 with 23 gives back_helmet23.png. 23 still has its
// own picture, while 24, 0 and -3 fall back to piece 1 of the same part.
TEST_P(FigurePictureTest, EachPartShowsThePieceOfItsNumber) {
    EXPECT_EQ(UIManager::figurePicture(GetParam().part, GetParam().number), GetParam().picture);
}

// GoogleTest needs distinct test names, so part and number both go in: part 4 occurs three times
// and part 1 twice.
INSTANTIATE_TEST_SUITE_P(
    Pieces, FigurePictureTest,
    ::testing::Values(PieceCase{0, 7, "main/character/base_body.png"},
                      PieceCase{1, 1, "main/character/armor/armor1.png"},
                      PieceCase{2, 23, "main/character/helmet/back_helmet23.png"},
                      PieceCase{3, 12, "main/character/armor/hand_armor12.png"},
                      PieceCase{4, 5, "main/character/sword/sword5.png"},
                      PieceCase{5, 9, "main/character/helmet/helmet9.png"},
                      // A damaged or edited save: the first piece, never a picture that cannot exist.
                      PieceCase{4, 0, "main/character/sword/sword1.png"},
                      PieceCase{4, 24, "main/character/sword/sword1.png"},
                      PieceCase{1, -3, "main/character/armor/armor1.png"}),
    [](const auto& info) { return caseName("Part", info.param.part, "Number", info.param.number); });

class HubKnightTest : public HubFixture {};

TEST_F(HubKnightTest, TheFigureWearsTheKnightsPiecesAndStandsOnce) {
    enterHub();
    // Three different numbers, so a piece built from the wrong field would show in its file name.
    data->knight->sword = 3;
    data->knight->armor = 4;
    data->knight->helmet = 5;
    ui->createKnight();
    // The second call must replace the first figure; if it only added to it, the layer would hold
    // twelve pieces instead of six.
    ui->createKnight();
    EXPECT_EQ(ui->knightLayer->getChildren().size(), 6u);
    EXPECT_EQ(game->findByPicture("main/character/sword/sword3.png").size(), 1u);
    EXPECT_EQ(game->findByPicture("main/character/armor/hand_armor4.png").size(), 1u);
    EXPECT_EQ(game->findByPicture("main/character/helmet/back_helmet5.png").size(), 1u);
    ASSERT_NE(ui->figure, nullptr);
    EXPECT_EQ(ui->figure->name, data->knight->name);
}

TEST_F(HubKnightTest, ChangingArmourRepicturesBothArmourParts) {
    enterHub();
    ui->createKnight();
    // The figure is already built, so the new number shows only once changeArmor() reads it back
    // from the knight.
    data->knight->armor = 8;
    ui->changeArmor();
    EXPECT_EQ(game->findByPicture("main/character/armor/armor8.png").size(), 1u);
    EXPECT_EQ(game->findByPicture("main/character/armor/hand_armor8.png").size(), 1u);
}

TEST_F(HubKnightTest, AwayHuntingTheFigureWaitsOffScreenAndWalksIn) {
    enterHub();
    // Set before createKnight(), which chooses between the off-screen and the standing place as it
    // builds.
    data->huntingNow = 1;
    ui->createKnight();
    std::vector<float> xs;
    for (rt::Node* part : ui->knightLayer->getChildren()) {
        EXPECT_LT(part->getPositionX(), 0.0f);
        // The starting places are kept in child order, and the loop after the walk pairs them by
        // that same order.
        xs.push_back(part->getPositionX());
    }
    ui->moveKnight();
    game->advance(0.6);
    size_t i = 0;
    // Each piece moves by the same distance, ui->w, so the figure arrives with its pieces still
    // aligned.
    for (rt::Node* part : ui->knightLayer->getChildren()) EXPECT_NEAR(part->getPositionX(), xs[i++] + ui->w, 0.01f);
}

TEST_F(HubKnightTest, DuringAnEventTheFigureStandsInPlaceEvenWhileSheHunts) {
    enterHub();
    data->huntingNow = 1;
    // With huntingNow alone the pieces would start at a negative x, as in the test before; the
    // open event outweighs it.
    data->eventSceneOpen = 1;
    ui->createKnight();
    for (rt::Node* part : ui->knightLayer->getChildren()) EXPECT_GT(part->getPositionX(), 0.0f);
}

TEST_F(HubKnightTest, RemovingTheFigureEmptiesTheLayerEvenWithNone) {
    enterHub();
    ui->removeKnight();
    EXPECT_TRUE(ui->knightLayer->getChildren().empty());
    EXPECT_EQ(ui->figure, nullptr);
}

TEST_F(HubKnightTest, LeavingTheRoomClearsTheFigureAndOpensTheSmithy) {
    enterHub();
    ui->doMainButton(kTabRoom);
    // Checked first, so that the 0 after closeRoom() is a real change and not the starting value.
    ASSERT_EQ(ui->knightShown, 1);
    ui->closeRoom();
    EXPECT_EQ(ui->knightShown, 0);
    EXPECT_TRUE(ui->knightLayer->getChildren().empty());
    EXPECT_EQ(ui->mainTab, kTabSmithy);
}

struct PercentCase {
    int exp;
    int needed;
    int percent;
};

class ExpPercentTest : public ::testing::TestWithParam<PercentCase> {};

// 1 of 3 is 33.3 and shows as 33. A level that needs 0 gives 0 instead of dividing by zero. The
// result is not capped at 100, and for 1000000000 of 100 the product with 100 is 100000000000, too
// large for a 32-bit int, so the sum needs a wider type.
TEST_P(ExpPercentTest, TheBarShowsWholePerCentsRoundedDown) {
    EXPECT_EQ(UIManager::expPercent(GetParam().exp, GetParam().needed), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Bars, ExpPercentTest,
                         ::testing::Values(PercentCase{50, 100, 50}, PercentCase{99, 100, 99},
                                           PercentCase{0, 30, 0}, PercentCase{1, 3, 33}, PercentCase{5, 0, 0},
                                           // a stored EXP far above what the level asks
                                           PercentCase{1000000000, 100, 1000000000}),
                         [](const auto& info) {
                             return caseName("Exp", info.param.exp, "Of", info.param.needed);
                         });

struct LoveCase {
    int love;
    int maxLove;
    int answer;
    int after;
};

class SmallTalkLoveTest : public ::testing::TestWithParam<LoveCase> {};

// From love 10, answer 1 adds 5, answer 3 adds 3, answers 2 and 4 take 1, and answer 0 changes
// nothing. The sum is then held between 0 and maxLove: 48 + 3 = 51 becomes 50, and 0 - 1 stays 0.
TEST_P(SmallTalkLoveTest, TheAnswerMovesLoveWithinItsBounds) {
    EXPECT_EQ(UIManager::loveAfterTalk(GetParam().love, GetParam().maxLove, GetParam().answer), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SmallTalkLoveTest,
    ::testing::Values(LoveCase{10, 50, 1, 15}, LoveCase{10, 50, 2, 9}, LoveCase{10, 50, 3, 13},
                      LoveCase{10, 50, 4, 9}, LoveCase{10, 50, 0, 10}, LoveCase{50, 50, 1, 50},
                      LoveCase{48, 50, 3, 50}, LoveCase{0, 50, 2, 0}, LoveCase{0, 50, 4, 0}),
    [](const auto& info) {
        return caseName("Love", info.param.love, "Of", info.param.maxLove, "Answer", info.param.answer);
    });

TEST_F(HubKnightTest, TheStatusBarShowsTheKnightsNumbers) {
    // make() gives the game before the hub is entered, so the stored value is already there when
    // enterHub() goes on.
    make().store().setIntegerForKey("LoveTalk", 1);
    enterHub();
    // Changed before the bar is built, so the label must take the present gold and not the amount
    // the hub started with.
    data->gold = 777;
    ui->createKnightInfo2(ui->activityLayer);
    ASSERT_NE(ui->goldLabel, nullptr);
    EXPECT_EQ(ui->goldLabel->getString(), "777");
    EXPECT_EQ(ui->levelLabel->getString(), "Lv." + std::to_string(data->knight->level));
    EXPECT_EQ(ui->loveLabel->getString(), std::to_string(data->love) + "/" + std::to_string(data->maxLove));
}

}  // namespace
}  // namespace hub_test
