// The dialogue box: where each speaker's bubble and labels go, the pause line, the end of a
// conversation, the quest choice and its two answers, and a box whose host took its nodes away.
#include "StoryFixture.h"
#include "content/TalkTables.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/Sprite.h"
#include "support/CaseName.h"

namespace {

using story_test::StoryFixture;

// These tests drive the talk manager the way the game does: TalkSetting picks a conversation,
// CreateUI builds the box on a host node and takes the first queued row, and Next takes one more
// row per call until the queue is empty and the box closes. Two suites run one body over a table
// of cases, for bubble placement and for the quest answers. The rest cover the box's lifetime,
// above all what happens when the host's nodes and the manager's pointers to them part ways. Tests
// fill talkQueue by hand where they need exact rows.
struct Placement {
    int speaker;
    const char* picture;
    bool mirrored;
    float bubbleY;  // from the middle of the screen
    rt::Vec2 name;  // from the bubble
    rt::Vec2 text;
};

class BubblePlacement : public StoryFixture, public ::testing::WithParamInterface<Placement> {};

// Conversation 99 is set first and a single row is then pushed by hand, so the row CreateUI shows
// is the one under test. Label positions are checked relative to the bubble, so moving a bubble
// moves the expected labels with it.
TEST_P(BubblePlacement, FollowsTheSpeaker) {
    const Placement& p = GetParam();
    talk->TalkSetting(99);
    talk->talkQueue.push_back({p.speaker, "who", "what"});
    talk->CreateUI(host, 0);
    rt::Sprite* bubble = talk->bubbleNode();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getPictureName(), p.picture);
    EXPECT_EQ(bubble->isFlippedX(), p.mirrored);
    // The screen's middle is (320, 568), so -440 puts a bubble at y 128 near the bottom and 437
    // puts it at y 1005 near the top.
    EXPECT_EQ(bubble->getPosition(), rt::Vec2(320.0f, 568.0f + p.bubbleY));
    EXPECT_EQ(talk->nameLabelNode()->getPosition(), bubble->getPosition() + p.name);
    EXPECT_EQ(talk->textLabelNode()->getPosition(), bubble->getPosition() + p.text);
    EXPECT_EQ(talk->nameLabelNode()->getString(), "who");
    EXPECT_EQ(talk->textLabelNode()->getString(), "what");
}

// Speakers 4 and 5 sit at the top, the others at the bottom. Speaker 3 shares speaker 1's picture,
// but mirrored and with its own text offset. For speaker 1 the bubble is at (320, 128), so the
// name lands at (43, 180) and the text at (33, 148).
INSTANTIATE_TEST_SUITE_P(
    Speakers, BubblePlacement,
    ::testing::Values(Placement{1, "talk/talk_bg.png", false, -440, {-277, 52}, {-287, 20}},
                      Placement{8, "talk/talk_bg.png", false, -440, {-277, 52}, {-287, 20}},
                      Placement{2, "talk/talk_bg2.png", false, -440, {-277, 78}, {-287, 46}},
                      Placement{9, "talk/talk_bg2.png", false, -440, {-277, 78}, {-287, 46}},
                      Placement{11, "talk/talk_bg2.png", false, -440, {-277, 78}, {-287, 46}},
                      Placement{3, "talk/talk_bg.png", true, -440, {-277, 52}, {-277, 12}},
                      Placement{4, "talk/talknpc_bg2.png", false, 437, {-277, 52}, {-287, 21}},
                      Placement{5, "talk/talknpc_bg.png", false, 437, {-277, 78}, {-287, 46}}),
    [](const auto& info) { return caseName("Speaker", info.param.speaker); });

using DialogueBox = StoryFixture;

// Several speaker numbers share one name: 2 and 4 both give Brom, 3 and 5 both give whatever
// visitorName holds. A number without a name, such as 0 or the pause's 10, gives an empty string.
TEST_F(DialogueBox, NamesComeFromTheSpeaker) {
    talk->TalkSetting(99);
    talk->visitorName = "Roy";
    EXPECT_EQ(talk->SettingName(1), "Aria");
    EXPECT_EQ(talk->SettingName(2), "Brom");
    EXPECT_EQ(talk->SettingName(4), "Brom");
    EXPECT_EQ(talk->SettingName(3), "Roy");
    EXPECT_EQ(talk->SettingName(5), "Roy");
    EXPECT_EQ(talk->SettingName(6), "<SYSTEM>");
    EXPECT_EQ(talk->SettingName(8), "Knight");
    EXPECT_EQ(talk->SettingName(9), "BlackSmith");
    EXPECT_EQ(talk->SettingName(11), "Merchant");
    EXPECT_EQ(talk->SettingName(0), "");
    EXPECT_EQ(talk->SettingName(10), "");
}

// Speaker 6 has no placement of its own and leaves the bubble as the line before it set it; only
// the name changes. Speaker 10 hides the nodes without closing the box, and the next row must show
// them again.
TEST_F(DialogueBox, ASystemLineKeepsTheKnightsBubbleAndAPauseHidesTheBox) {
    talk->TalkSetting(99);
    talk->talkQueue = {{1, "Aria", "one"}, {6, "<SYSTEM>", "two"}, {10, "", ""}, {2, "Brom", "four"}};
    talk->CreateUI(host, 0);
    const rt::Vec2 knightAt = talk->bubbleNode()->getPosition();
    talk->Next();
    EXPECT_EQ(talk->bubbleNode()->getPictureName(), "talk/talk_bg.png");
    EXPECT_EQ(talk->bubbleNode()->getPosition(), knightAt);
    EXPECT_EQ(talk->nameLabelNode()->getString(), "<SYSTEM>");
    talk->Next();
    EXPECT_FALSE(talk->bubbleNode()->isVisible());
    EXPECT_FALSE(talk->textLabelNode()->isVisible());
    talk->Next();
    EXPECT_TRUE(talk->bubbleNode()->isVisible());
    EXPECT_EQ(talk->bubbleNode()->getPictureName(), "talk/talk_bg2.png");
}

// This conversation has a single line, which CreateUI takes, so the queue is already empty while
// that line is still being read. TalkState therefore can't be derived from the queue: it drops to
// 0 only with the tap that also removes the box from the host.
TEST_F(DialogueBox, TheConversationNumberStaysUntilTheTapAfterTheLastLine) {
    talk->TalkSetting(17);
    talk->CreateUI(host, 0);
    EXPECT_EQ(talk->queuedCount(), 0);
    EXPECT_EQ(talk->TalkState, 17);
    EXPECT_TRUE(talk->isBoxOpen());
    talk->Next();
    EXPECT_EQ(talk->TalkState, 0);
    EXPECT_FALSE(talk->isBoxOpen());
    EXPECT_TRUE(host->getChildren().empty());
}

TEST_F(DialogueBox, EveryOperationIsSafeWithoutABox) {
    talk->TalkSetting(20);  // lines queued, no box
    // Conversation 20 takes its lines from the pending hunt talk, so the field is set before the
    // conversation is chosen again. The assertion below makes sure that Next really has rows to
    // handle without a box.
    data->huntTalkPending = 1;
    talk->TalkSetting(20);
    ASSERT_GT(talk->queuedCount(), 0);
    talk->Next();
    talk->QuestOK();
    talk->doEmpty();
    talk->talkQueue.clear();
    talk->TalkState = 5;
    talk->Next();
    EXPECT_EQ(talk->TalkState, 0);
}

// CreateUI shows the first row, so the first Next has a row to show on nodes that no longer exist
// and the second ends the conversation. Both have to notice that the nodes are gone before using
// them.
TEST_F(DialogueBox, ABoxWhoseHostRemovedItsNodesIsForgottenNotTouched) {
    talk->TalkSetting(99);
    talk->talkQueue = {{1, "Aria", "one"}, {2, "Brom", "two"}};
    talk->CreateUI(host, 0);
    host->removeAllChildren();
    game->frames(1);  // the removed nodes are freed
    talk->Next();
    talk->Next();
    EXPECT_EQ(talk->TalkState, 0);
    EXPECT_FALSE(talk->isBoxOpen());
}

// The quest offer ends in the choice; either answer plays the answer conversation in the same box.
struct Answer {
    const char* label;
    bool accept;
    // The value questAnswer must hold after the answer: 2 for accepted, 3 for declined, and 0
    // until one is given.
    int answer;
};

class QuestChoice : public StoryFixture, public ::testing::WithParamInterface<Answer> {};

// Conversation 8 is the offer and 9 covers both the choice and its answer. The tap after the last
// offer line moves from 8 to 9 and opens the menu; answering removes the menu but stays in 9 and
// reuses the box.
TEST_P(QuestChoice, PlaysTheAnswerInTheOpenBox) {
    data->quest->kind = 1;
    data->quest->targetName = "Slime Jelly";
    draws({1});  // variant 1
    talk->TalkSetting(8);
    talk->CreateUI(host, 0);
    while (talk->queuedCount() > 0) talk->Next();
    EXPECT_EQ(talk->TalkState, 8);
    talk->Next();
    EXPECT_EQ(talk->TalkState, 9);
    rt::Menu* choice = talk->choiceMenuNode();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getLocalZOrder(), 2);
    EXPECT_TRUE(talk->isBoxOpen());
    EXPECT_NE(talk->acceptCaption.find("Slime Jelly"), std::string::npos) << talk->acceptCaption;
    EXPECT_FALSE(game->findByText("Choice 1").empty());
    EXPECT_FALSE(game->findByText("Choice 2").empty());

    talk->doEmpty();  // a tap beside the bars
    EXPECT_EQ(talk->TalkState, 9);
    EXPECT_EQ(talk->questAnswer, 0);

    draws({72});
    // Copied before answering, so the line shown afterwards is compared with the caption that
    // stood in the menu.
    const std::string caption = GetParam().accept ? talk->acceptCaption : talk->declineCaption;
    if (GetParam().accept)
        talk->QuestOK();
    else
        talk->QuestNO();
    EXPECT_EQ(talk->questAnswer, GetParam().answer);
    EXPECT_EQ(talk->choiceMenuNode(), nullptr);
    EXPECT_EQ(talk->TalkState, 9);
    EXPECT_EQ(talk->textLabelNode()->getString(), caption);
    EXPECT_EQ(talk->nameLabelNode()->getString(), "Brom");
    // The chosen caption is already on screen as Brom's line, so four rows were made and three
    // still wait.
    EXPECT_EQ(talk->queuedCount(), 3);  // one answer row, the pause and the tip
}

INSTANTIATE_TEST_SUITE_P(Answers, QuestChoice,
                         ::testing::Values(Answer{"accepted", true, 2}, Answer{"declined", false, 3}),
                         [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.label); });

// With kind 0 the offer fits in the one line CreateUI shows, so a single Next reaches the choice.
// Empty captions must not block the answer: QuestNO still continues conversation 9.
TEST_F(DialogueBox, AChoiceForNoQuestShowsEmptyCaptionsAndStillAnswers) {
    data->quest->kind = 0;
    talk->TalkSetting(8);
    talk->CreateUI(host, 0);
    talk->Next();
    EXPECT_EQ(talk->TalkState, 9);
    EXPECT_EQ(talk->acceptCaption, "");
    EXPECT_EQ(talk->declineCaption, "");
    talk->QuestNO();
    EXPECT_EQ(talk->TalkState, 9);
    EXPECT_EQ(talk->queuedCount(), 2);  // the pause and the tip follow the smith's empty line
}

// Language 4 is French. The whole cell is compared, where the quest choice test only looks for the
// target's name, so a caption with anything added or replaced would fail here.
TEST_F(DialogueBox, TheFrenchVariantTwoAcceptCaptionIsTheCellAsStored) {
    data->quest->kind = 1;
    data->language = 4;
    draws({2});
    talk->TalkSetting(8);
    talk->CreateUI(host, 0);
    while (talk->queuedCount() > 0) talk->Next();
    talk->Next();
    EXPECT_EQ(talk->acceptCaption, std::string(g_QuestTalkData.text(10, 1, 4)));
}

}  // namespace

namespace {

using story_test::StoryFixture;
using DialogueHost = StoryFixture;

// The reverse of a host that removes the nodes: here the manager drops its pointers while the host
// keeps its children, so the child count must not change. A later Next still uses up the queued
// row.
TEST_F(DialogueHost, ReleasingTheNodesForgetsTheBoxAndLeavesTheHostsNodesAlone) {
    talk->TalkSetting(99);
    talk->talkQueue = {{1, "Aria", "one"}, {2, "Brom", "two"}};
    talk->CreateUI(host, 0);
    const size_t children = host->getChildren().size();
    talk->releaseNodes();
    EXPECT_FALSE(talk->isBoxOpen());
    EXPECT_EQ(host->getChildren().size(), children);
    talk->Next();  // the queued line has no box to go to
    EXPECT_EQ(talk->queuedCount(), 0);
}

}  // namespace
