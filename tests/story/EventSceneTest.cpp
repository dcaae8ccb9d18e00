// The event replay: each event type plays its conversation with the recorded value, a talk still
// waiting keeps its turn, the hub's own first conversation keeps its first line, and an event that
// has nothing to say returns to the hub at once.
#include <gtest/gtest.h>

#include "content/TalkTables.h"
#include "hub/MainScene.h"
#include "runtime/app/Director.h"
#include "runtime/ui/Label.h"
#include "state/DataManager.h"
#include "story/EventScene.h"
#include "story/TalkManager.h"
#include "support/CaseName.h"
#include "support/Harness.h"

namespace {

// Runs the replay scene inside a booted game and follows it back to the hub. The replay helper
// appends an event, marks it for replay and switches scene; the scene borrows the pending field
// that belongs to the event's type, starts the matching conversation in the shared talk manager
// and gives the field back. Taps then walk through the lines until the hub takes over. The talk
// manager and the game data are shared by both scenes, so the tests check what each one leaves for
// the other.
class Replay : public ::testing::Test {
  protected:
    void SetUp() override {
        // The talk manager outlives a single game, so a leftover one is dropped before the boot
        // and the pointer is fetched only afterwards.
        TalkManager::releaseInstance();
        game = std::make_unique<harness::Harness>();
        ASSERT_TRUE(game->boot());
        data = DataManager::get_instance();
        data->knight->name = "Aria";
        data->smith->name = "Brom";
        talk = TalkManager::getInstance();
    }
    void TearDown() override {
        // The game goes first, while the talk manager its scenes use still exists.
        game.reset();
        TalkManager::releaseInstance();
    }
    void replay(int type, int value) {
        auto event = std::make_unique<stEventInfo>();
        event->type = type;
        event->value = value;
        data->events.push_back(std::move(event));
        // replayEvent counts from 1: with the new event last, the list's size is its number, and 0
        // means that nothing is to be replayed.
        data->replayEvent = static_cast<int>(data->events.size());
        rt::Director::getInstance()->replaceScene(EventScene::createScene());
        game->frames(2);
    }
    std::unique_ptr<harness::Harness> game;
    DataManager* data = nullptr;
    TalkManager* talk = nullptr;
};

struct EventCase {
    int type, value, conversation;
    // A pointer to the member the event type borrows, so one test body can clear and check a
    // different field in each case.
    int DataManager::*field;
    int lines;
};

// Gives the English text (language 3) of the row where a conversation starts; hunt talk 3, for
// example, starts at row 13. Only the values used by the cases below are told apart, so a new case
// needs its row added here.
std::string firstOf(int type, int value) {
    switch (type) {
        case 1: return g_HuntTalkData.text(value == 3 ? 13 : 0, 1, 3);
        case 2: return g_TourTalkData.text(value == 2 ? 13 : 7, 1, 3);
        case 3: return g_LevelTalkData.text(value == 2 ? 7 : 0, 1, 3);
        case 4: return g_LoveTalkData.text(value == 4 ? 22 : 0, 1, 3);
        case 5: return g_RecipeTalkData.text(value == 3 ? 9 : 0, 1, 3);
        default: return g_EndingTalkData.text(value == 4 ? 27 : 0, 1, 3);
    }
}

class EachType : public Replay, public ::testing::WithParamInterface<EventCase> {};

// The first line is on screen at once, so one less than the total is queued. With 9 lines, 8 taps
// reach the last line with the replay still running, and the ninth returns to the hub and clears
// eventSceneOpen and replayEvent.
TEST_P(EachType, PlaysItsConversationWithTheRecordedValueThenReturns) {
    const EventCase& c = GetParam();
    data->*c.field = 0;
    replay(c.type, c.value);
    ASSERT_NE(game->runningLayer<EventScene>(), nullptr);
    EXPECT_EQ(data->eventSceneOpen, 1);
    EXPECT_EQ(talk->TalkState, c.conversation);
    EXPECT_EQ(talk->textLabelNode()->getString(), firstOf(c.type, c.value));
    EXPECT_EQ(talk->queuedCount(), c.lines - 1);
    EXPECT_EQ(data->*c.field, 0) << "the pending field is given back";
    for (int i = 1; i < c.lines; ++i) game->tap(320.0f, 568.0f);
    EXPECT_NE(game->runningLayer<EventScene>(), nullptr);
    game->tap(320.0f, 568.0f);
    game->frames(2);
    EXPECT_NE(game->runningLayer<MainScene>(), nullptr);
    EXPECT_EQ(data->eventSceneOpen, 0);
    EXPECT_EQ(data->replayEvent, 0);
}

INSTANTIATE_TEST_SUITE_P(Types, EachType,
                         ::testing::Values(EventCase{1, 3, 20, &DataManager::huntTalkPending, 9},
                                           EventCase{2, 2, 7, &DataManager::tournamentTalkPending, 6},
                                           EventCase{3, 2, 21, &DataManager::levelTalkPending, 6},
                                           EventCase{4, 4, 22, &DataManager::loveTalkPending, 9},
                                           EventCase{5, 3, 23, &DataManager::recipeTalkPending, 4},
                                           EventCase{6, 4, 24, &DataManager::endingKind, 7}),
                         [](const auto& info) { return caseName("Type", info.param.type); });

// The replay borrows huntTalkPending for talk 3 and must put the waiting 1 back. The hub then
// plays talk 1 from its first row, which also shows that the replay's last tap did not skip a line
// of it.
TEST_F(Replay, AHuntTalkStillWaitingKeepsItsTurnAndTheHubShowsItsFirstLine) {
    data->huntTalkPending = 1;
    data->huntTalkCount = 1;
    replay(1, 3);
    EXPECT_EQ(data->huntTalkPending, 1);
    while (talk->queuedCount() > 0) game->tap(320.0f, 568.0f);
    game->tap(320.0f, 568.0f);
    game->frames(2);
    ASSERT_NE(game->runningLayer<MainScene>(), nullptr);
    ASSERT_EQ(talk->TalkState, 20);
    EXPECT_EQ(talk->textLabelNode()->getString(), g_HuntTalkData.text(0, 1, 3));
}

// Covers each way to have no lines: types on either side of 1 to 6, a value without a talk, and an
// event number beyond the list. In each case the scene must leave by itself, as there is no box to
// tap.
TEST_F(Replay, AnEventWithNothingToSayReturnsToTheHubAtOnce) {
    for (int type : {0, 7}) {
        replay(type, 1);
        EXPECT_NE(game->runningLayer<MainScene>(), nullptr) << type;
    }
    replay(1, 13);  // a value past the hunt talks
    EXPECT_NE(game->runningLayer<MainScene>(), nullptr);
    data->replayEvent = 99;  // no such event
    rt::Director::getInstance()->replaceScene(EventScene::createScene());
    game->frames(2);
    EXPECT_NE(game->runningLayer<MainScene>(), nullptr);
    EXPECT_EQ(data->eventSceneOpen, 0);
}

}  // namespace

namespace {

// Both scenes use the same talk manager, so the replay's exit may release only its own box.
// Releasing whatever box is open would take away the one the hub has just made.
TEST_F(Replay, LeavingLetsGoOfTheReplaysBoxButNotOfTheHubs) {
    replay(3, 2);
    while (talk->queuedCount() > 0) game->tap(320.0f, 568.0f);
    EXPECT_TRUE(talk->isBoxOpen());
    game->tap(320.0f, 568.0f);
    game->frames(2);
    ASSERT_NE(game->runningLayer<MainScene>(), nullptr);
    // The hub opened on its room greeting or a waiting talk; its box survives the replay's exit.
    if (talk->TalkState > 0) { EXPECT_TRUE(talk->isBoxOpen()); }
}

}  // namespace
