// The tournament road on the real hub, as the player walks it: the league popup, the Rookie League
// entered, the bracket, a won quarter-final and the way back to the bracket in the hub, a lost
// semi-final to its result panel, and Close back to the hub, with the saved gold, EXP and unlock.
#include <gtest/gtest.h>

#include "content/LabelTable.h"
#include "popups/PopupFixture.h"
#include "runtime/app/Director.h"
#include "runtime/app/Scheduler.h"
#include "runtime/ui/MenuItem.h"
#include "tournament/TournamentScene.h"

namespace {

class LeagueRoadTest : public popups_test::PopupFixture {
  protected:
    TournamentScene* bout() const { return game->runningLayer<TournamentScene>(); }
    // FIGHT pressed, then frames until the bout is decided (at most a minute).
    void fightToTheEnd(TournamentScene* scene) {
        ASSERT_TRUE(tapCaption("FIGHT"));
        for (int i = 0; i < 3600 && scene->getPhase() != TournamentScene::kEnded; ++i) game->frames(1);
        ASSERT_EQ(scene->getPhase(), TournamentScene::kEnded);
    }
    static float timeScale() { return rt::Director::getInstance()->getScheduler()->getTimeScale(); }
};

TEST_F(LeagueRoadTest, FromTheLeaguePopupThroughTwoBoutsToThePanelAndBack) {
    enterSettledHub();
    openLeagues();
    ASSERT_TRUE(game->tap(enterOf(1)));
    game->advance(0.6);
    ASSERT_EQ(ui->popupState, kPopupTourList);
    EXPECT_NE(label("Quarterfinal"), nullptr);

    // The quarter-final: the rival falls to the first blow.
    tour()->chara[tour()->opponentSlot].hp = 1.0f;
    ASSERT_TRUE(tapCaption(labelRow(37)));  // Engage
    TournamentScene* quarter = bout();
    ASSERT_NE(quarter, nullptr);
    EXPECT_EQ(key("GOLD"), 4500);  // the fee, paid at the first bout
    for (const char* text : {"Rookie League", "Quarterfinal", "FIGHT", "Ria", "Lv.3"})
        EXPECT_NE(label(text), nullptr) << text;
    fightToTheEnd(quarter);
    EXPECT_GT(quarter->getPlayerHPValue(), 0);
    game->advance(0.8);
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    game->advance(2.6);
    ASSERT_EQ(bout(), nullptr);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // The hub offers the bracket again, now at the semi-final.
    game->advance(1.0);
    EXPECT_EQ(ui->popupState, kPopupTourList);
    EXPECT_NE(label("Semifinal"), nullptr);
    EXPECT_EQ(tour()->currentRound, 1);

    // The semi-final: the knight cannot survive the first blow and strikes too slowly.
    tour()->chara[0].hp = 1.0f;
    tour()->chara[0].speed = 1000.0f;
    ASSERT_TRUE(tapCaption(labelRow(37)));
    TournamentScene* semi = bout();
    ASSERT_NE(semi, nullptr);
    EXPECT_NE(label("Semifinal"), nullptr);
    EXPECT_EQ(key("GOLD"), 4500);  // nothing more to pay
    fightToTheEnd(semi);
    game->advance(0.8 + 2.6);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // The panel: a champion, her semi-final result, the round 1 prize, paid and saved.
    EXPECT_NE(label("Champion"), nullptr);
    EXPECT_NE(label(g_LabelData.text(42, 0, 3)), nullptr);
    EXPECT_NE(label("1000"), nullptr);
    EXPECT_NE(label("700XP"), nullptr);
    EXPECT_EQ(key("GOLD"), 5500);
    EXPECT_EQ(key("EXP"), 700);
    EXPECT_EQ(key("LV"), 3);
    EXPECT_EQ(key("UnlockLeague"), 0);
    EXPECT_EQ(tour()->currentLeague, 0);

    ASSERT_TRUE(tapCaption("Close"));
    game->frames(2);
    EXPECT_EQ(bout(), nullptr);
    EXPECT_NE(hubLayer(), nullptr);
    EXPECT_EQ(label(labelRow(37)), nullptr);  // no bracket offered: the league is over
    EXPECT_EQ(ui->popupState, kPopupNone) << "the new hub still counts the bracket as open";
}

TEST_F(LeagueRoadTest, WinningTheFinalOfTheHighestLeagueUnlocksTheNext) {
    enterSettledHub();
    openLeagues();
    ASSERT_TRUE(game->tap(enterOf(1)));
    game->advance(0.6);
    for (int round = 0; round < 3; ++round) {
        tour()->chara[tour()->opponentSlot].hp = 1.0f;
        ASSERT_TRUE(tapCaption(labelRow(37))) << round;
        TournamentScene* scene = bout();
        ASSERT_NE(scene, nullptr);
        fightToTheEnd(scene);
        game->advance(0.8 + 2.6 + 1.0);
    }
    EXPECT_NE(label("Champion"), nullptr);
    EXPECT_NE(label("5000"), nullptr);
    EXPECT_EQ(key("GOLD"), 4500 + 5000);
    EXPECT_EQ(key("UnlockLeague"), 1);
    EXPECT_EQ(tour()->unlockLeague, 1);
}

}  // namespace
