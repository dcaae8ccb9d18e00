// The league popup and the bracket on the real hub: locked rows, the fee, backing out and giving up.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "runtime/ui/MenuItem.h"

namespace {

using LeagueScreenTest = popups_test::PopupFixture;

// With unlockLeague at 2 the rows 1 to 3 are enabled and 4 to 6 are not, so the row just above the
// stored value is the highest one open.
TEST_F(LeagueScreenTest, OnlyTheUnlockedLeaguesCanBeEntered) {
    enterSettledHub();
    tour()->unlockLeague = 2;
    openLeagues();
    EXPECT_EQ(ui->popupState, kPopupTour);
    EXPECT_EQ(ui->inputAllowed, 0);
    for (int league = 1; league <= 6; ++league) {
        // enterOf finds a row by its fee text (500G, 2000G, 4500G and so on), so a null here means
        // that the fee is not on screen. The assert stops the test before the next line would
        // dereference it.
        ASSERT_NE(enterOf(league), nullptr) << league;
        EXPECT_EQ(enterOf(league)->isEnabled(), league <= 3) << league;
    }
}

TEST_F(LeagueScreenTest, EnteringOpensTheBracketWithTheFeeStillOwed) {
    enterSettledHub();
    // Exactly the fee of league 1 (1 * 1 * 500), so this also checks that gold equal to the fee is
    // enough.
    data->gold = 500;
    openLeagues();
    ASSERT_TRUE(game->tap(enterOf(1)));
    game->advance(0.6);
    EXPECT_EQ(ui->popupState, kPopupTourList);
    EXPECT_EQ(tour()->currentLeague, 1);
    // Entering only records the fee as pending; the gold stays at 500.
    EXPECT_EQ(tour()->pendingFee, 500);
    EXPECT_EQ(data->gold, 500);
    EXPECT_NE(label("Ria"), nullptr);
    EXPECT_NE(label(labelRow(37)), nullptr);  // Engage
}

TEST_F(LeagueScreenTest, TooLittleGoldIsRefused) {
    enterSettledHub();
    // One short of the 2000 that league 2 costs (2 * 2 * 500).
    data->gold = 1999;
    // Opens row 2, so that the refusal comes from the gold and not from the lock.
    tour()->unlockLeague = 1;
    openLeagues();
    ASSERT_TRUE(game->tap(enterOf(2)));
    EXPECT_EQ(ui->popupState, kPopupTour);
    EXPECT_EQ(tour()->currentLeague, 0);
    EXPECT_EQ(game->soundsPlayed().back(), "sound/button2.wav");
}

TEST_F(LeagueScreenTest, BackingOutBeforeTheFirstBoutLeavesNoLeagueAndNoFee) {
    enterSettledHub();
    openLeagues();
    ASSERT_TRUE(game->tap(enterOf(1)));
    game->advance(0.6);
    ASSERT_TRUE(tapCaption(labelRow(36)));  // Give Up in the quarterfinal
    EXPECT_EQ(ui->popupState, kPopupTour);
    EXPECT_EQ(tour()->currentLeague, 0);
    EXPECT_EQ(tour()->pendingFee, 0);
    game->advance(0.6);
    ui->doBackButton();  // Close: back to the talk menu
    EXPECT_EQ(ui->popupState, kPopupTalk);
    EXPECT_EQ(ui->inputAllowed, 1);
}

// Differs from backing out in the quarterfinal: with currentRound at 1, leaving ends on the smithy
// tab with no popup, not on the league list.
TEST_F(LeagueScreenTest, AbandoningALeagueInProgressLeavesNoPopupOpen) {
    enterSettledHub();
    openLeagues();
    ASSERT_TRUE(game->tap(enterOf(1)));
    game->advance(0.6);
    tour()->currentRound = 1;  // a quarterfinal won
    tour()->setLeague(1);
    ui->createTourList();
    game->advance(0.6);
    ui->doBackButton();
    EXPECT_EQ(tour()->currentLeague, 0);
    EXPECT_EQ(ui->popupState, kPopupNone);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
}

TEST_F(LeagueScreenTest, TheSemifinalMarksWinnersAndGreysTheLosers) {
    enterSettledHub();
    tour()->currentLeague = 1;
    tour()->setLeague(1);
    ui->createTourList();  // the quarterfinal, with the knight in slot 0
    // The round is moved on by hand, so setLeague and createTourList have to run again before the
    // bracket shows the semifinal.
    tour()->currentRound = 1;
    tour()->setLeague(1);
    ui->createTourList();
    game->advance(0.6);
    EXPECT_EQ(game->findByPicture("tournament/namebox2.png").size(), 4u);
    EXPECT_EQ(game->findByPicture("tournament/tournament_line4.png").size(), 4u);
    ui->doLeagueEff(1);
    game->advance(0.6);
    EXPECT_EQ(game->findByPicture("tournament/tournament_line2.png").size(), 4u);
}

}  // namespace
