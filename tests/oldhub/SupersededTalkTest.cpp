// The earlier talk flow: who may open what, the talk box's bars, and the typewriter's marks.
#include <functional>
#include <string>

#include "OldHubFixture.h"
#include "content/TalkTables.h"
#include "runtime/app/Director.h"
#include "runtime/ui/MenuItemImage.h"
#include "state/DataManager.h"

namespace oldhub_test {
namespace {

using Talk = OldHubFixture;

// Steps the earlier hub's talk flow by setting its popup state and calling its members, then reads
// back the state, the menu bars and the typed label. The hub, the talk data and the player data
// come from the fixture and are shared by these calls, so a test sets the quest and the popup
// state before it builds the talk box. An opener moves on from its own starting state and leaves a
// wrong one as it was. The typewriter runs on frames, so its tests advance the game frame by frame
// and look at the label and the schedule.
struct OpenerCase {
    const char* name;
    int from;  // the state the opener expects
    int to;
    std::function<void(Talk&)> open;
};

TEST_F(Talk, EachOpenerActsFromItsStateAndIsRefusedFromAnother) {
    buildOld();
    const OpenerCase cases[] = {
        {"options", kOldNone, kOldOption, [](Talk& t) { t.old->doOption(); }},
        {"room talk", kOldNone, kOldTalkPanel, [](Talk& t) { t.old->doTalk(); }},
        {"tab 2", kOldNone, kOldActivity, [](Talk& t) { t.old->doButton(2); }},
        {"talk box after the room talk", kOldTalkPanel, kOldTalkBox, [](Talk& t) { t.old->createTalkbox(); }},
        {"talk box rebuilt", kOldTalkBox, kOldTalkBox, [](Talk& t) { t.old->createTalkbox(); }},
        {"topic", kOldTalkBox, kOldTalkChoice, [](Talk& t) { t.old->doTalkEvent(2); }},
        {"no such topic", kOldTalkBox, kOldTalkChoice, [](Talk& t) { t.old->doTalkEvent(50); }},
        {"talking", kOldTalkChoice, kOldTalkBox, [](Talk& t) { t.old->doTalking(); }},
        {"quest answer follow-up", kOldTalkChoice, kOldTalkBox, [](Talk& t) { t.old->doQuest(); }},
    };
    const int wrongStates[] = {kOldOption, kOldShop, kOldActivity, kOldLeaving};
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int wrong : wrongStates) {
            // Keeps a state from being tried as a wrong one for a row that starts from it.
            if (wrong == c.from) continue;
            old->m_PopupState = wrong;
            c.open(*this);
            // A refused opener must leave the state as it found it, not reset it to none.
            EXPECT_EQ(old->m_PopupState, wrong);
        }
        // The talk box needs its menu for the topic rows.
        old->m_PopupState = kOldTalkBox;
        old->createTalkbox();
        // The talk box was built only for its menu, so the row's starting state is put back before
        // the opener runs.
        old->m_PopupState = c.from;
        c.open(*this);
        EXPECT_EQ(old->m_PopupState, c.to);
        talk->releaseNodes();
    }
}

// The popup state is kOldNone before both calls, so questAnswer alone decides: at 0 nothing opens,
// at 1 the choice opens and questAnswer moves to 2, which marks it as used.
TEST_F(Talk, QuestAnswerWaitsForTheChoice) {
    buildOld();
    talk->questAnswer = 0;
    old->doTalkSelect(2);
    EXPECT_EQ(old->m_PopupState, kOldNone);
    talk->questAnswer = 1;
    old->doTalkSelect(2);
    EXPECT_EQ(old->m_PopupState, kOldTalkChoice);
    EXPECT_EQ(talk->questAnswer, 2);
}

// The bars of the talk box: their events in order and the last bar's place.
std::vector<rt::MenuItemImage*> bars(SupersededHub* old) {
    std::vector<rt::MenuItemImage*> out;
    // The cast drops children that are not image items, so the size is the number of bars. The
    // order is that of the child list, which lets callers take the last element as the bottom bar.
    for (rt::Node* n : old->m_TalkBoxMenu->getChildren())
        if (auto* item = dynamic_cast<rt::MenuItemImage*>(n)) out.push_back(item);
    return out;
}

TEST_F(Talk, WithNoOpenQuestTopicThreeIsMissingAndTheBarsMoveUp) {
    buildOld();
    data->quest->kind = 0;
    old->m_PopupState = kOldTalkBox;
    old->createTalkbox();
    const auto items = bars(old);
    ASSERT_EQ(items.size(), 6u);
    const float H = old->m_VisibleSize.height;
    // With a visible height of 1920, for example, the last bar stands at 960 + 250 - 650 = 560.
    EXPECT_FLOAT_EQ(items.back()->getPositionY(), H / 2 + 250 - 650);
    EXPECT_EQ(old->m_TalkMenuFlags[3], 0);
    // Topic 4 stands at place 3, so its line is caller text 3; the last bar stores the farewell.
    const std::string topic4 = talk->menuLines[3];
    bool fromTopic4 = false;
    // Any of rows 43 to 45 will do, so the check holds whichever of the three was picked.
    for (int r = 43; r <= 45; ++r) fromTopic4 |= topic4 == g_MenuTalkData.text(r, 3, data->language);
    EXPECT_TRUE(fromTopic4) << topic4;
    // The last bar says farewell.
    items.back()->activate();
    EXPECT_EQ(talk->TalkState, 18);
}

// A quest of kind 2 that is not cleared counts as open, so topic three keeps its place and the
// count rises from six bars to seven.
TEST_F(Talk, AnOpenQuestOffersTopicThreeAndSevenBars) {
    buildOld();
    data->quest->kind = 2;
    data->quest->cleared = false;
    old->m_PopupState = kOldTalkBox;
    old->createTalkbox();
    EXPECT_EQ(bars(old).size(), 7u);
}

TEST_F(Talk, ALongTypedNameFillsTheBarWithoutLimit) {
    buildOld();
    data->knight->name = std::string(300, 'N');
    data->quest->kind = 0;
    // Repeated rebuilds put the long name through the line building many times. The search after
    // the loop reads the lines as they stand then, and one must hold all 300 bytes uncut.
    for (int i = 0; i < 12; ++i) {
        old->m_PopupState = kOldTalkBox;
        old->createTalkbox();
    }
    bool named = false;
    for (int p = 0; p < 6; ++p) named |= talk->menuLines[p].find(std::string(300, 'N')) != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(Talk, ACleardQuestTopicPlaysItsConversationWithoutTouchingTheQuest) {
    buildOld();
    data->quest->kind = 3;
    data->quest->cleared = true;
    old->m_PopupState = kOldTalkBox;
    old->createTalkbox();
    old->doTalkEvent(3);
    EXPECT_EQ(talk->TalkState, 11);
    EXPECT_EQ(data->quest->kind, 3);
}

// Here n counts letters and offset counts bytes. Two three-byte letters give 3 for n = 1 and 6 for
// n = 2, and n = 3 stays at 6, the end of the text. The rows fit a step of three bytes for a
// letter outside ASCII: "a" and a two-byte letter would reach 1 + 3 = 4 and are held at 3.
struct OffsetCase {
    std::string text;
    int n;
    int offset;
};

TEST_F(Talk, CharacterOffsetsStayWithinTheText) {
    const OffsetCase cases[] = {
        {"abc", 0, 0},           {"abc", 2, 2},         {"abc", 9, 3},
        {"", 0, 0},              {"", 4, 0},            {"\xea\xb0\x80\xeb\x82\x98", 1, 3},
        {"\xea\xb0\x80\xeb\x82\x98", 2, 6},             {"\xea\xb0\x80\xeb\x82\x98", 3, 6},
        // A two-byte letter goes with the byte after it; a final one stops at the end.
        {"\xc3\xa9" "a", 1, 3},  {"a\xc3\xa9", 2, 3},   {"a\xc3\xa9", 3, 3},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.n));
        EXPECT_EQ(SupersededHub::getNthChar_UTF8(c.text, c.n), c.offset);
    }
}

TEST_F(Talk, TypewriterTypesOneLetterAFrameThenStops) {
    buildOld();
    talk->questText = "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4";  // three Korean letters
    old->createTalk();
    ASSERT_TRUE(old->m_TalkLabel);
    ASSERT_TRUE(old->isScheduled(SupersededHub::kLetterKey));
    EXPECT_FALSE(old->m_TalkNextButton);
    std::vector<std::string> marks;
    // Three frames for three letters; comparing whole strings shows that no frame cuts a letter
    // inside its three bytes.
    for (int i = 0; i < 3; ++i) {
        game->frames(1);
        marks.push_back(old->m_TalkLabel->getString());
    }
    EXPECT_EQ(marks[0], "\xea\xb0\x80");
    EXPECT_EQ(marks[1], "\xea\xb0\x80\xeb\x82\x98");
    EXPECT_EQ(marks[2], talk->questText);
    // The frame that types the last letter also ends the schedule, zeroes the count and empties
    // the text buffer, so the next line starts from nothing.
    EXPECT_FALSE(old->isScheduled(SupersededHub::kLetterKey));
    EXPECT_EQ(old->m_LetterCount, 0);
    EXPECT_TRUE(old->m_Text[6].empty());
}

TEST_F(Talk, AnEmptyLineStopsAtOnceAndAShorterRebuildStopsAtItsEnd) {
    buildOld();
    talk->questText = "";
    old->createTalk();
    game->frames(1);
    EXPECT_FALSE(old->isScheduled(SupersededHub::kLetterKey));
    talk->questText = "abcdef";
    old->createTalk();
    game->frames(3);
    // Three of six letters are typed and the schedule still runs. The new text has only two, so
    // the typewriter is already past its end and must stop there too, not just on an exact match.
    talk->questText = "xy";
    old->createTalk();  // keeps the typed "abc"
    game->frames(4);
    EXPECT_FALSE(old->isScheduled(SupersededHub::kLetterKey));
}

TEST_F(Talk, OnlyALineOverOneHundredFortyNineBytesGetsTheNextMark) {
    buildOld();
    // The two lengths sit on either side of the limit. The text is ASCII, so letters and bytes are
    // the same number here.
    const std::pair<size_t, bool> cases[] = {{149, false}, {150, true}};
    for (const auto& c : cases) {
        // Cleared first so that the check sees only what this createTalk call made, not a button
        // from an earlier build.
        old->m_TalkNextButton.reset();
        talk->questText = std::string(c.first, 'a');
        old->createTalk();
        EXPECT_EQ(static_cast<bool>(old->m_TalkNextButton), c.second) << c.first;
    }
}

}  // namespace
}  // namespace oldhub_test
