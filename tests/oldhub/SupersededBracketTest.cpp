// The earlier interface's bracket of a league in play: the live bracket's pictures, places, marks
// and timings, without its cover, in the earlier screens' font and sizes.
#include <string>
#include <vector>

#include "OldHubFixture.h"
#include "hub/BracketLayout.h"
#include "runtime/ui/Label.h"
#include "tournament/TourManager.h"

namespace oldhub_test {
namespace {

using Bracket = OldHubFixture;

constexpr const char* kKnightPlate = "tournament/namebox3.png";
constexpr const char* kPlainPlate = "tournament/namebox1.png";
constexpr const char* kGreyPlate = "tournament/namebox2.png";

// The bracket of `round` of the first league, played up to there from the quarterfinal (whose
// page seats the knight), then opened as a league in play.
void openRound(Bracket& t, int round) {
    TourManager* tour = t.old->m_TourManager;
    tour->currentRound = 0;
    tour->setLeague(1);
    t.old->createTourList();
    for (int r = 1; r <= round; ++r) {
        tour->currentRound = r;
        tour->setLeague(1);
    }
    t.old->doLeagueContinue();
}

std::vector<rt::Sprite*> onBracket(Bracket& t, const char* picture) {
    std::vector<rt::Sprite*> found;
    for (rt::Sprite* s : t.game->findByPicture(picture))
        if (s->getParent() == t.old->m_TourBracketLayer.get()) found.push_back(s);
    return found;
}

std::vector<rt::Sprite*> plates(Bracket& t) {
    std::vector<rt::Sprite*> all;
    for (const char* p : {kKnightPlate, kPlainPlate, kGreyPlate})
        for (rt::Sprite* s : onBracket(t, p)) all.push_back(s);
    return all;
}

// The plate standing at `at` with `anchor`, or nullptr.
rt::Sprite* plateAt(Bracket& t, const rt::Vec2& at, const rt::Vec2& anchor) {
    for (rt::Sprite* s : plates(t))
        if (s->getPosition() == at && s->getAnchorPoint() == anchor) return s;
    return nullptr;
}

TEST_F(Bracket, EachRoundDrawsTheLiveBracketsPicturesInItsPlaces) {
    struct Case {
        int round;
        size_t joins, stubs, marks, knightPlates, plainPlates, greyPlates, litJoins;
    };
    const Case cases[] = {
        {0, 4, 12, 0, 1, 11, 0, 0},
        {1, 4, 12, 4, 2, 6, 4, 4},
        {2, 2, 6, 2, 2, 2, 2, 2},
    };
    buildOld();
    const float W = old->m_VisibleSize.width;
    const rt::Vec2 bottom(0.5f, 0.0f), centre(0.5f, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        openRound(*this, c.round);
        EXPECT_EQ(onBracket(*this, "tournament/tournament_line1.png").size(), c.joins);
        EXPECT_EQ(onBracket(*this, "tournament/tournament_line3.png").size(), c.stubs);
        EXPECT_EQ(onBracket(*this, "tournament/tournament_line4.png").size(), c.marks);
        EXPECT_EQ(onBracket(*this, kKnightPlate).size(), c.knightPlates);
        EXPECT_EQ(onBracket(*this, kPlainPlate).size(), c.plainPlates);
        EXPECT_EQ(onBracket(*this, kGreyPlate).size(), c.greyPlates);
        EXPECT_TRUE(onBracket(*this, "main/talk/talk_bg_black.png").empty());  // no cover
        if (c.round <= 1) {
            for (int i = 0; i < 8; ++i)
                EXPECT_NE(plateAt(*this, rt::Vec2(W / 2 - 148, bracket::quarterBoxY(i)), bottom), nullptr) << i;
            for (int j = 0; j < 4; ++j)
                EXPECT_NE(plateAt(*this, rt::Vec2(W / 2 + 150, bracket::semiJoinY(j)), centre), nullptr) << j;
        } else {
            for (int k = 0; k < 4; ++k)
                EXPECT_NE(plateAt(*this, rt::Vec2(W / 2 - 148, bracket::semiBoxY(k)), centre), nullptr) << k;
            for (int m = 0; m < 2; ++m)
                EXPECT_NE(plateAt(*this, rt::Vec2(W / 2 + 150, bracket::finalJoinY(m)), centre), nullptr) << m;
        }
        game->advance(1.5);  // the winners' lines grow 0.85 s after the page opens
        EXPECT_EQ(onBracket(*this, "tournament/tournament_line2.png").size(), c.litJoins);
    }
}

TEST_F(Bracket, LosersGreyAndTheNextNamesAppearLate) {
    buildOld();
    openRound(*this, 1);
    const TourManager* tour = old->m_TourManager;
    auto plateTexts = [&](const std::string& name) {
        std::vector<rt::Label*> found;
        for (rt::Label* l : game->findAll<rt::Label>())
            if (l->getString() == name && l->getParent() && l->getParent()->getParent() == old->m_TourBracketLayer.get())
                found.push_back(l);
        return found;
    };
    // Slot 1 lost to the knight in the quarterfinal; slot 8 is the knight in the semifinal.
    ASSERT_EQ(tour->chara[8].id, tour->chara[0].id);
    const auto loser = plateTexts(tour->chara[1].name);
    ASSERT_EQ(loser.size(), 1u);
    EXPECT_EQ(static_cast<rt::Sprite*>(loser[0]->getParent())->getPictureName(), kGreyPlate);
    EXPECT_EQ(loser[0]->getFontFile(), "fonts/Namsan.ttf");
    EXPECT_FLOAT_EQ(loser[0]->getFontSize(), 25.0f);
    const auto knight = plateTexts(tour->chara[0].name);
    ASSERT_EQ(knight.size(), 2u);  // her quarterfinal plate and her semifinal place
    rt::Label* late = nullptr;
    for (rt::Label* l : knight)
        if (l->getParent()->getPositionX() > old->m_VisibleSize.width / 2) late = l;
    ASSERT_NE(late, nullptr);

    game->advance(0.5);
    EXPECT_EQ(loser[0]->getColor(), rt::Color3B(66, 49, 47));
    EXPECT_EQ(late->getOpacity(), 1);
    game->advance(0.5);  // 1.0 s: the loser's texts have turned white; the next names still wait
    EXPECT_EQ(loser[0]->getColor(), rt::Color3B(255, 255, 255));
    EXPECT_EQ(late->getOpacity(), 1);
    game->advance(0.4);  // 1.4 s: waited 1.1 s and faded in over 0.25 s
    EXPECT_EQ(late->getOpacity(), 255);
}

TEST_F(Bracket, ABracketClosedBeforeItsLinesGrowLightsNothing) {
    buildOld();
    openRound(*this, 1);
    game->advance(0.3);
    old->doClosePop();  // 13 -> 0, the league given up
    game->advance(1.5);
    EXPECT_EQ(old->m_PopupState, kOldNone);
    EXPECT_TRUE(onBracket(*this, "tournament/tournament_line2.png").empty());
    EXPECT_TRUE(old->m_TourBracketLayer->getChildren().empty());
}

TEST_F(Bracket, ANewLeaguesPageStartsTransparentForItsOpener) {
    buildOld();
    old->m_PopupState = kOldLeagues;
    old->doLeague(1);
    rt::Layer* layer = old->m_TourBracketLayer.get();
    ASSERT_FALSE(layer->getChildren().empty());
    for (rt::Node* child : layer->getChildren()) EXPECT_EQ(child->getOpacity(), 0);
    game->advance(0.6);
    for (rt::Node* child : layer->getChildren()) EXPECT_EQ(child->getOpacity(), 255);
}

}  // namespace
}  // namespace oldhub_test
