// What the smithy shows once a story talk played there has been read to its end.
#include "HubFixture.h"
#include "state/SimulManager.h"
#include "story/TalkManager.h"

namespace hub_test {
namespace {

class SmithyAfterHuntTalkTest : public HubFixture {
  protected:
    // Taps the dialogue box through to the end of the conversation shown (at most `taps` taps).
    void readToTheEnd(int taps = 40) {
        for (int i = 0; i < taps && ui->talk->TalkState != 0; ++i) {
            game->tap(320.0f, 640.0f);
            game->frames(2);
        }
    }
};

TEST_F(SmithyAfterHuntTalkTest, TheActivityScreenComesBackWhenTheHuntTalkEnds) {
    enterHub();
    game->advance(1.0);
    // Back from the room to the smithy with a boss beaten on a hunt: her talk waits there.
    ui->mainTab = kTabRoom;
    data->huntTalkPending = 3;
    ui->doMainButton(kTabSmithy);
    ASSERT_EQ(ui->talk->TalkState, 20);
    ASSERT_NE(ui->figure, nullptr) << "the knight stands in the smithy for her talk";
    EXPECT_EQ(ui->simulShown, 0);

    readToTheEnd();
    EXPECT_EQ(ui->talk->TalkState, 0);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    EXPECT_EQ(ui->figure, nullptr) << "the knight leaves the smithy with her talk";
    EXPECT_EQ(ui->simulShown, 1) << "the smithy's activities are offered again";
    EXPECT_FALSE(game->findByPicture("simul/button_sellshop.png").empty());
}

TEST_F(SmithyAfterHuntTalkTest, FromAnotherTabTheHuntTalksEndStillSwitchesToTheSmithy) {
    enterHub();
    game->advance(1.0);
    data->huntTalkPending = 3;  // the talk reads its lines by the pending value
    ui->talk->TalkSetting(20);
    ui->talk->CreateUI(ui->talkLayer, 0);
    ASSERT_EQ(ui->talk->TalkState, 20);
    data->huntTalkPending = 0;  // consumed as the talk starts, as the smithy tab does
    ui->mainTab = kTabRoom;
    readToTheEnd();
    EXPECT_EQ(ui->talk->TalkState, 0);
    EXPECT_EQ(ui->mainTab, kTabSmithy);
    EXPECT_EQ(ui->simulShown, 1);
}

}  // namespace
}  // namespace hub_test
