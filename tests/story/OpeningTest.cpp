// The opening: the narration pages, the naming popup (a Korean name of eight characters, an empty
// field, the default name), the saves, and the way into the hub.
#include "hub/MainScene.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "support/Harness.h"
#include "story/OpeningScene.h"
#include "story/TalkManager.h"
#include "state/DataManager.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a freshly booted game standing on narration page 0 of the opening. The helpers
// play on from there with real touches, but a name is set straight into the field and confirmed by
// calling doInputName.
class Opening : public ::testing::Test {
  protected:
    void SetUp() override {
        // The talk manager is a singleton that outlasts a test, so it is dropped before the boot,
        // and talk is fetched only from the new instance. If an ASSERT fails in SetUp, gtest skips
        // the test body.
        TalkManager::releaseInstance();
        game = std::make_unique<harness::Harness>();
        ASSERT_TRUE(game->boot());
        game->advance(2.0);          // the title
        game->tap(320.0f, 568.0f);   // a new save goes to the opening
        game->frames(40);
        opening = game->runningLayer<OpeningScene>();
        ASSERT_NE(opening, nullptr);
        talk = TalkManager::getInstance();
    }
    void TearDown() override {
        game.reset();
        TalkManager::releaseInstance();
    }
    void touch() { game->tap(100.0f, 100.0f); }
    // Through the narration and conversation 42 up to the smith's popup.
    void toSmithsPopup() {
        // Twelve touches turn the pages and the thirteenth starts conversation 42. Its queue runs
        // empty when the last line, the request for a name, is on screen.
        for (int i = 0; i < 13; ++i) touch();
        while (talk->queuedCount() > 0) touch();
        ASSERT_NE(opening->nameField(), nullptr);
    }
    // Serves both popups: the first confirmation is stored as the smith's name, the second as the
    // knight's.
    void name(const std::string& text) {
        opening->nameField()->setText(text);
        opening->doInputName();
    }

    std::unique_ptr<harness::Harness> game;
    OpeningScene* opening = nullptr;
    TalkManager* talk = nullptr;
};

TEST_F(Opening, ThirteenTouchesPassTheNarrationAndTheSmithyFadesInWithPage8) {
    EXPECT_EQ(opening->pageCounter(), 0);
    for (int page = 1; page <= 12; ++page) {
        touch();
        EXPECT_EQ(opening->pageCounter(), page);
        if (page == 7) { EXPECT_EQ(opening->backgroundPicture()->getOpacity(), 0); }
    }
    // The fade takes time, not touches, so the clock has to run before full opacity can be read.
    game->advance(1.1);
    EXPECT_EQ(opening->backgroundPicture()->getOpacity(), 255);
    // The narration is no conversation: the state stays 0 through page 12.
    EXPECT_EQ(talk->TalkState, 0);
    touch();
    EXPECT_EQ(opening->pageCounter(), 13);
    EXPECT_EQ(talk->TalkState, 42);
    EXPECT_EQ(talk->textLabelNode()->getString(), "Hm? Why are you doing, standing there?");
}

TEST_F(Opening, ThePopupWaitsForANameAndTouchesDoNotMoveTheTalkOn) {
    toSmithsPopup();
    EXPECT_EQ(opening->nameField()->getText(), "BlackSmith");
    EXPECT_EQ(opening->nameField()->getMaxLength(), 8);
    touch();
    touch();
    EXPECT_TRUE(opening->waitingForName());
    EXPECT_EQ(talk->TalkState, 42);
    EXPECT_EQ(talk->textLabelNode()->getString(), "Enter your name.");
}

TEST_F(Opening, AnEmptyFieldConfirmsNothing) {
    toSmithsPopup();
    name("");
    EXPECT_NE(opening->nameField(), nullptr);
    EXPECT_EQ(talk->TalkState, 42);
    EXPECT_EQ(game->store().getStringForKey("BlackSmithName"), "");
}

// The default has ten characters, more than the field's limit of eight, and must still be saved
// uncut.
TEST_F(Opening, TheDefaultNameIsTakenAsItStands) {
    toSmithsPopup();
    opening->doInputName();
    EXPECT_EQ(game->store().getStringForKey("BlackSmithName"), "BlackSmith");
    EXPECT_EQ(talk->TalkState, 43);
}

TEST_F(Opening, AnEightCharacterKoreanNameIsTypedWholeAndSavedBeforeTheNextTalkShowsIt) {
    toSmithsPopup();
    rt::EditBox* field = opening->nameField();
    field->setText("");
    field->beginEditing();
    // Each of these characters takes three bytes in UTF-8, so the limit must count characters:
    // eight bytes would hold only two whole ones.
    field->insertText("대장장이김철수님아");  // nine characters: the ninth does not fit
    EXPECT_EQ(field->getText(), "대장장이김철수님");
    opening->doInputName();
    EXPECT_EQ(opening->nameField(), nullptr);
    EXPECT_EQ(game->store().getStringForKey("BlackSmithName"), "대장장이김철수님");
    EXPECT_EQ(DataManager::get_instance()->smith->name, "대장장이김철수님");
    EXPECT_EQ(talk->TalkState, 43);
    // Conversation 43 opens with the smith speaking under his new name, so the name has to be
    // stored before its lines are queued.
    EXPECT_EQ(talk->nameLabelNode()->getString(), "대장장이김철수님");
}

TEST_F(Opening, TheEndSavesTheOpeningAndTheHuntTalkTogetherThenGoesToTheHub) {
    toSmithsPopup();
    name("Brom");
    while (talk->queuedCount() > 0) touch();
    name("Aria");
    EXPECT_EQ(game->store().getStringForKey("KnightName"), "Aria");
    EXPECT_EQ(talk->textLabelNode()->getString(), "How does Aria sound?");
    while (talk->queuedCount() > 0) touch();
    // An empty queue means the last line is still showing. Nothing is saved until the touch that
    // dismisses it.
    EXPECT_EQ(game->store().getIntegerForKey("OPENING"), 0);
    touch();
    EXPECT_EQ(game->store().getIntegerForKey("OPENING"), 1);
    EXPECT_EQ(game->store().getIntegerForKey("HuntTalk"), 1);
    EXPECT_EQ(DataManager::get_instance()->huntTalkPending, 1);
    EXPECT_EQ(talk->TalkState, 0);
    touch();  // the last second: nothing
    EXPECT_NE(game->runningLayer<OpeningScene>(), nullptr);
    game->advance(1.1);
    EXPECT_NE(game->runningLayer<MainScene>(), nullptr);
}

// The ending sets up the first hunt talk only for a player who has none behind them. With a count
// of 3 and nothing pending, both values must come through unchanged.
TEST_F(Opening, AHuntTalkAlreadyUnderWayIsLeftAsItIs) {
    DataManager* data = DataManager::get_instance();
    data->huntTalkCount = 3;
    data->huntTalkPending = 0;
    toSmithsPopup();
    name("Brom");
    while (talk->queuedCount() > 0) touch();
    name("Aria");
    while (talk->queuedCount() > 0) touch();
    touch();
    EXPECT_EQ(data->huntTalkCount, 3);
    EXPECT_EQ(data->huntTalkPending, 0);
}

}  // namespace
