// The activity screen's three views: the offers laid out by how many there are, the buff marks of
// the repaired tools, the visitors' caption, and icons that show nothing during a conversation.
#include <gtest/gtest.h>

#include "hub/ActivityScreen.h"
#include "runtime/ui/MenuItemImage.h"
#include "smithy/SmithyFixture.h"
#include "story/TalkManager.h"

namespace smithy_test {
namespace {

// Each test enters the hub, sets fields of the shared simulation manager, and calls offer, which
// writes the three slots and rebuilds the activity screen. The expectations then read the nodes
// the screen keeps in ui, or look pictures up in the running game. State that shapes the screen is
// therefore set before offer, while the conversation state is set after it, because it has to act
// on the tap and not on the building.
struct LayoutCase {
    const char* name;
    int offered;
    float x[3];  // offsets from the centre of the visible buttons
    // A button that is not visible has no position checked, so its x entry is only filler.
    bool visible[3];
};

// The step differs with the count: two offers stand 428 apart and leave the centre free, three
// stand 210 apart with one on the centre.
const LayoutCase kLayouts[] = {
    {"One", 1, {0.0f, 0.0f, 0.0f}, {true, false, false}},
    {"Two", 2, {-214.0f, 214.0f, 0.0f}, {true, true, false}},
    {"Three", 3, {-210.0f, 0.0f, 210.0f}, {true, true, true}},
};

class OfferLayoutTest : public SmithyFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OfferLayoutTest, OffersFillTheRowFromTheCentre) {
    const LayoutCase& c = GetParam();
    enterSmithy();
    // A slot of 0 is an empty one, so the rows become offer(2, 0, 0), offer(2, 3, 0) and offer(2,
    // 3, 4).
    offer(2, c.offered >= 2 ? 3 : 0, c.offered >= 3 ? 4 : 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // An unused button must still exist, only hidden. The assert also ends the test before a
        // null pointer would be followed.
        ASSERT_NE(ui->simulButtons[i], nullptr);
        EXPECT_EQ(ui->simulButtons[i]->isVisible(), c.visible[i]);
        if (c.visible[i]) {
            EXPECT_FLOAT_EQ(ui->simulButtons[i]->getPosition().x, ui->w / 2.0f + c.x[i]);
            EXPECT_FLOAT_EQ(ui->simulButtons[i]->getPosition().y, activity_screen::kButtonY);
            EXPECT_NE(ui->simulButtonLabels[i], nullptr);
        }
    }
}

// The row's name becomes the end of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Offers, OfferLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct PestCase {
    int shopState;
    const char* picture;  // nullptr: no mark
};

TEST_F(SmithyFixture, ThePestMarkFollowsTheShopState) {
    enterSmithy();
    // The picture numbers do not follow the state numbers: 10 gives the second picture and 12 the
    // first. States 0 and 13 lie outside 10 to 12 and give none.
    const PestCase cases[] = {{12, "forge/icon_debuff1.png"},
                              {10, "forge/icon_debuff2.png"},
                              {11, "forge/icon_debuff3.png"},
                              {0, nullptr},
                              {13, nullptr}};
    const char* marks[] = {"forge/icon_debuff1.png", "forge/icon_debuff2.png", "forge/icon_debuff3.png"};
    for (const PestCase& c : cases) {
        SCOPED_TRACE(c.shopState);
        simul->shopState = c.shopState;
        offer(2, 3, 4);
        // All three marks are counted in each state, so a mark left over from the previous rebuild
        // fails too.
        for (const char* mark : marks) {
            // The null check comes first, because a std::string must not be built from a null
            // pointer.
            const bool expected = c.picture && std::string(c.picture) == mark;
            EXPECT_EQ(game->findByPicture(mark).size(), expected ? 1u : 0u) << mark;
        }
    }
}

TEST_F(SmithyFixture, NoOfferIsLoggedAndShowsNoButton) {
    enterSmithy();
    // The other two slots default to 0, so nothing at all is on offer.
    offer(0);
    EXPECT_TRUE(logged("시뮬레이션 - 발생하면안됨"));
    for (rt::MenuItemImage* button : ui->simulButtons) EXPECT_FALSE(button->isVisible());
}

TEST_F(SmithyFixture, OnlyTheRepairedToolsMaterialShowsItsBuff) {
    enterSmithy();
    // All three tools are set, so the result does not depend on what the saved game starts with.
    simul->toolMinutes[0] = 30;  // the hammer: ingots
    simul->toolMinutes[1] = 0;
    simul->toolMinutes[2] = 0;
    offer(2, 3, 4);
    // The marks are kept iron, leather, wood.
    EXPECT_TRUE(ui->buffLabels[0]->isVisible());
    EXPECT_TRUE(ui->buffRings[0]->isVisible());
    EXPECT_TRUE(ui->buffGlows[0]->isVisible());
    for (int b : {1, 2}) {
        EXPECT_FALSE(ui->buffLabels[b]->isVisible());
        EXPECT_FALSE(ui->buffRings[b]->isVisible());
    }
    EXPECT_EQ(ui->buffLabels[0]->getString(), "200%");
    // Over the ingot counter (w/2 - 163).
    EXPECT_FLOAT_EQ(ui->buffLabels[0]->getPosition().x, ui->w / 2.0f - 165.0f);
}

TEST_F(SmithyFixture, TheVisitorsIconExplainsTheCustomersWithoutANameBubble) {
    enterSmithy();
    simul->visitors = 2;
    simul->newVisitor = true;
    simul->visitor.greetFlag = 0;
    offer(2, 3, 4);
    std::vector<rt::Sprite*> icons = visiblePictures(activity_screen::kVisitorsPicture);
    // Exactly one visible icon is required before icons[0] is used, so the tap cannot land on a
    // stale or missing one.
    ASSERT_EQ(icons.size(), 1u);
    game->tap(icons[0]);
    EXPECT_EQ(ui->infoLine1->getString(), ui->labelText(activity_screen::kVisitorsTitleRow));
    EXPECT_EQ(ui->infoLine2->getString(), ui->labelText(activity_screen::kVisitorsInfoRow));
    EXPECT_EQ(ui->nameBubble->getOpacity(), 0);
    // The caption is nearly opaque 0.25 s after the tap, above 200 of 255, and gone again after
    // 1.75 s in all.
    game->advance(0.25);
    EXPECT_GT(ui->infoBubble->getOpacity(), 200);
    game->advance(1.5);
    EXPECT_EQ(ui->infoBubble->getOpacity(), 0);
}

TEST_F(SmithyFixture, AMaterialIconNamesItselfUnderItsCounter) {
    enterSmithy();
    offer(2, 3, 4);
    std::vector<rt::Sprite*> wood = visiblePictures("forge/icon_wood.png");
    ASSERT_EQ(wood.size(), 1u);
    // A point 10 units inside the icon, turned into world coordinates, so the tap goes by position
    // as a finger's would.
    const rt::Vec2 at = wood[0]->convertToWorldSpace(rt::Vec2(10.0f, 10.0f));
    game->tap(at);
    // Goods are indexed differently from the buff marks: index 0 is wood here but iron there.
    EXPECT_EQ(ui->infoLine1->getString(), simul->goodsName[0]);
    EXPECT_EQ(ui->infoLine2->getString(), ui->labelText(activity_screen::kGoodsInfoRow));
    EXPECT_FLOAT_EQ(ui->nameBubble->getPosition().y, ui->layoutPoints[0].y - 84.0f);
}

TEST_F(SmithyFixture, IconsShowNothingWhileAConversationRuns) {
    enterSmithy();
    offer(2, 3, 4);
    // Set once the icons stand, so it is the tap that has to be refused. The value 0 means that no
    // conversation runs.
    TalkManager::getInstance()->TalkState = 5;
    std::vector<rt::Sprite*> wood = visiblePictures("forge/icon_wood.png");
    ASSERT_EQ(wood.size(), 1u);
    game->tap(wood[0]->convertToWorldSpace(rt::Vec2(10.0f, 10.0f)));
    EXPECT_EQ(ui->infoLine1->getString(), "");
    EXPECT_EQ(ui->nameBubble->getOpacity(), 0);
}

TEST_F(SmithyFixture, TheRecipeListsBubbleLeavesTheActivityScreensOwnWorking) {
    enterSmithy();
    offer(2, 3, 4);
    // The recipe list and the activity screen share the same info bubble members in ui. Opening
    // and closing the list must hand them back, or the next tap here would write to nodes that
    // went away with the list.
    ui->createSmithBox();
    ui->docreateSmith(0);
    ui->closeSmith();
    ui->closeSmithBox();  // clears the bubble layer the list's bubble stood on
    game->frames(2);
    std::vector<rt::Sprite*> wood = visiblePictures("forge/icon_wood.png");
    ASSERT_EQ(wood.size(), 1u);
    game->tap(wood[0]->convertToWorldSpace(rt::Vec2(10.0f, 10.0f)));
    ASSERT_NE(ui->infoLine1, nullptr);
    EXPECT_EQ(ui->infoLine1->getString(), simul->goodsName[0]);
    // The text alone could be right on a bubble that stands on the list's layer, so the parent is
    // checked as well.
    EXPECT_EQ(ui->infoBubble->getParent(), ui->activityLayer);
}

}  // namespace
}  // namespace smithy_test
