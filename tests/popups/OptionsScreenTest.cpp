// The options popup on the real hub: each switch against the sound and the store, and the host calls.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "runtime/platform/Audio.h"

namespace {

class OptionsScreenTest : public popups_test::PopupFixture {
  protected:
    // Sets tutorialDone first, because doOPTION opens nothing while it is 0. The wait lets the
    // popup settle before a test taps its captions.
    void openOptions() {
        data->tutorialDone = 1;
        ui->doOPTION();
        game->advance(0.6);
    }
    // Searches all the calls the game has recorded, so it tells that a method was called at some
    // time, not when or how often.
    bool hostCalled(const std::string& method) const {
        for (const rt::HostCall& call : game->hostCalls())
            if (call.method == method) return true;
        return false;
    }
    // Keeps the volume of the latest musicVolume event. Without such an event it returns -1, which
    // matches neither the muted 0 nor the full 1 that the test expects.
    float lastMusicVolume() const {
        float volume = -1.0f;
        for (const rt::AudioEvent& e : game->audioEvents())
            if (e.action == "musicVolume") volume = e.volume;
        return volume;
    }
};

TEST_F(OptionsScreenTest, BeforeTheTutorialEndsTheOptionsDoNotOpen) {
    enterSettledHub();
    data->tutorialDone = 0;
    ui->doOPTION();
    EXPECT_EQ(ui->popupState, kPopupNone);
    EXPECT_TRUE(game->findByPicture("option/options_bg.png").empty());
}

TEST_F(OptionsScreenTest, TheMusicSwitchMutesAndRestoresAndIsSaved) {
    enterSettledHub();
    openOptions();
    EXPECT_EQ(ui->popupState, kPopupOption);
    // The switches show they are on, and then which one is off.
    EXPECT_FALSE(game->findByPicture("option/button_bgmon.png").empty());
    // While nothing is switched off there must be no off picture. After the tap below, the off
    // picture appears and an on picture can still be found.
    EXPECT_TRUE(game->findByPicture("option/button_bgmoff.png").empty());
    ASSERT_TRUE(tapCaption(labelRow(230)));
    EXPECT_EQ(data->musicOff, 1);
    // The stored key has the sense of musicOff: 1 means muted, and the second tap brings it back
    // to 0.
    EXPECT_EQ(key("BGM"), 1);
    EXPECT_FLOAT_EQ(lastMusicVolume(), 0.0f);
    EXPECT_FALSE(game->findByPicture("option/button_bgmoff.png").empty());
    EXPECT_FALSE(game->findByPicture("option/button_bgmon.png").empty());
    ASSERT_TRUE(tapCaption(labelRow(230)));
    EXPECT_EQ(key("BGM"), 0);
    EXPECT_FLOAT_EQ(lastMusicVolume(), 1.0f);
    EXPECT_EQ(ui->popupState, kPopupOption);
}

// The grade is set to 3 before the popup opens and must still be 3 after one tap on the music
// switch and two on the sound switch.
TEST_F(OptionsScreenTest, TheSwitchesLeaveTheMiniGameGradeAlone) {
    enterSettledHub();
    data->miniGameRarity = 3;
    openOptions();
    ASSERT_TRUE(tapCaption(labelRow(230)));
    ASSERT_TRUE(tapCaption(labelRow(231)));
    EXPECT_EQ(key("SOUND"), 1);
    ASSERT_TRUE(tapCaption(labelRow(231)));
    EXPECT_EQ(key("SOUND"), 0);
    EXPECT_EQ(data->miniGameRarity, 3);
}

TEST_F(OptionsScreenTest, TheServiceButtonsReachTheHost) {
    enterSettledHub();
    openOptions();
    struct Case {
        int row;
        const char* method;
    };
    // All four buttons are tapped in one opening of the popup, so each must leave the captions of
    // the later ones on screen.
    for (const Case& c : {Case{233, "openLeaderboardUI"}, Case{232, "showAchievements"}, Case{239, "CloudSave"},
                          Case{240, "CloudLoad"}}) {
        SCOPED_TRACE(c.method);
        ASSERT_TRUE(tapCaption(labelRow(c.row)));
        EXPECT_TRUE(hostCalled(c.method));
    }
}

// The options refuse the tab bar while they stand; closing them gives it back only when nothing
// else (an activity under way) refuses it, also after a switch rebuilt the popup.
TEST_F(OptionsScreenTest, CloseGivesTheTabBarBackOnlyWhenNothingElseRefusesIt) {
    const struct {
        const char* name;
        bool activityUnderWay;
        bool switchFirst;
    } cases[] = {{"idle smithy", false, false},
                 {"idle smithy, music switched", false, true},
                 {"activity under way", true, false},
                 {"activity under way, music switched", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterSettledHub();
        // Set before the options open, since this is the state that closing them has to respect: 0
        // stands for an activity under way.
        ui->inputAllowed = c.activityUnderWay ? 0 : 1;
        openOptions();
        // Holds in all four cases, also where inputAllowed is 1, so the open popup alone is enough
        // to refuse the tab bar.
        EXPECT_FALSE(ui->tabBarAnswers());
        if (c.switchFirst) ASSERT_TRUE(tapCaption(labelRow(230)));
        ASSERT_TRUE(tapCaption(labelRow(21)));
        EXPECT_EQ(ui->popupState, kPopupNone);
        // With inputAllowed at 1 the tab bar answers again after closing; with 0 it stays refused,
        // whether or not the music was switched in between.
        EXPECT_EQ(ui->tabBarAnswers(), !c.activityUnderWay);
        EXPECT_TRUE(game->findByPicture("option/options_bg.png").empty());
    }
}

}  // namespace
