// The earlier conversation flow: the room talk, the talk box of numbered topic bars, a topic's
// conversation, the quest answer and the typewriter panel that types a line out, one character a
// frame.
#include "superseded/SupersededHub.h"

#include "content/LabelTable.h"
#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkManager.h"
#include "superseded/SupersededFades.h"

using namespace old_fades;

namespace {

// Lies well outside the topic events, which are the topic number plus one and so run from 1 to 6.
constexpr int kFarewellEvent = 100;
constexpr int kTopicCount = 6;
constexpr int kChoiceRow = 139;
const rt::Color3B kBlack(0, 0, 0);

// The row range a topic bar draws its line from, and which rows of it take the knight's name.
struct LineRows {
    // Both ends belong to the range; they are handed to rt::random as they are.
    int first, last;
    // Only these rows go through formatText with the knight's name. A row whose text has a
    // placeholder must be named here, or the placeholder would be shown as it is.
    int namedA, namedB;  // -1: none
};

// Topic 2 is the one whose rows depend on the quest: 23 to 26 with none, 27 to 29 while one is
// running, 38 and 39 once it is cleared. The default serves the farewell, which createTalkbox
// passes as -1; topic 5 picks its row there and does not come here.
LineRows topicRows(int topic, const stQuestInfo* quest) {
    switch (topic) {
        case 0:
            return {13, 16, 15, -1};
        case 1:
            return {20, 22, 21, -1};
        case 2:
            if (!quest || quest->kind <= 0) return {23, 26, 23, 26};
            if (!quest->cleared) return {27, 29, -1, -1};
            return {38, 39, -1, -1};
        case 3:
            return {33, 34, -1, -1};
        case 4:
            return {43, 45, -1, -1};
        default:
            return {49, 51, -1, -1};
    }
}

// The conversation of a talk event; 0 when the event plays none.
int conversationOf(int event) {
    // Event 3 has no case and gives 0, because doTalkEvent chooses its conversation from the state
    // of the quest.
    switch (event) {
        case 1: return 2;
        case 2: return 5;
        case 4: return 12;
        case 5: return 13;
        case 6: return 16;
        case 7: return 4;
        case 8: return 3;
        case 9: return 15;
        case 10: return 14;
        case kFarewellEvent: return 18;
        default: return 0;
    }
}

}  // namespace

// First step of the talk: from kOldNone to the panel state, which is one of the two states
// createTalkbox accepts.
void SupersededHub::doTalk() {
    if (m_PopupState != kOldNone) return;
    m_PopupState = kOldTalkPanel;
    fadeOut(m_MainLayer.get(), m_KnightAway == 1);
    if (m_TalkManager && m_SimulTalkLayer) {
        // The conversation is set before the UI is created from it; doTalkEvent keeps the same
        // order.
        m_TalkManager->TalkSetting(1);
        m_TalkManager->CreateUI(m_SimulTalkLayer.get(), 0);
    }
    fadeNode(m_Dimmer.get(), true);
}

// Five of the six topics are offered at any time. Topic 3 needs a quest that is running and not
// yet cleared, so a missing data manager or quest hides it. Numbers outside 0 to 5 give 0.
int SupersededHub::doMenuCheck(int topic) const {
    if (topic < 0 || topic >= kTopicCount) return 0;
    if (topic != 3) return 1;
    const stQuestInfo* quest = m_DataManager ? m_DataManager->quest.get() : nullptr;
    return quest && quest->kind > 0 && !quest->cleared ? 1 : 0;
}

void SupersededHub::createTalkbox() {
    // The box's own state is let through as well, so the box can be rebuilt while it is open.
    if (m_PopupState != kOldTalkPanel && m_PopupState != kOldTalkBox) return;
    rt::Layer* layer = m_TalkBoxLayer.get();
    if (!layer || !m_DataManager) return;
    // Set after the layer and data checks, so a call that cannot build the box leaves the state as
    // it was.
    m_PopupState = kOldTalkBox;
    layer->removeAllChildren();
    // The box brings a dimmer picture of its own, so the shared one is cleared to keep the two
    // from darkening the room twice.
    if (rt::Sprite* dimmer = m_Dimmer.get()) dimmer->setOpacity(0);
    const float W = m_VisibleSize.width, H = m_VisibleSize.height;
    rt::Sprite* bar = rt::Sprite::create(kBarPicture);
    bar->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    bar->setPosition(rt::Vec2(W / 2, 0));
    layer->addChild(bar, 0);
    rt::Sprite* black = rt::Sprite::create(kDimmerPicture);
    black->setPosition(rt::Vec2(W / 2, H / 2));
    layer->addChild(black, 0);
    rt::Menu* menu = rt::Menu::create();
    menu->setPosition(rt::Vec2(0, 0));
    layer->addChild(menu, 1);
    m_TalkBoxMenu = menu;

    // Holds topic numbers in bar order. Without topic 3 it is 0, 1, 2, 4, 5, so a bar's place and
    // its topic differ from the fourth bar on.
    std::vector<int> offered;
    // One flag for each of the six topics (a range loop: an index loop here draws a false
    // array-bounds warning from the optimiser).
    int next = 0;
    for (int& flag : m_TalkMenuFlags) {
        flag = doMenuCheck(next);
        if (flag) offered.push_back(next);
        ++next;
    }
    const int lang = m_DataManager->language;
    const std::string font = m_DataManager->fontPath.empty() ? m_DataManager->getFont() : m_DataManager->fontPath;
    const std::string knightName = m_DataManager->knight ? m_DataManager->knight->name : std::string();
    // Composed as a text of its own: a long row or a long typed name cannot overrun anything.
    auto lineOf = [&](const LineRows& rows, int row) {
        const std::string text = g_MenuTalkData.text(row, 3, lang);
        return (row == rows.namedA || row == rows.namedB) ? formatText(text, {knightName}) : text;
    };

    const int n = static_cast<int>(offered.size());
    // One turn more than there are topics: the last, p == n, is the farewell. That makes six bars
    // in all, or seven when topic 3 is offered.
    for (int p = 0; p <= n; ++p) {
        const bool farewell = p == n;
        const int topic = farewell ? -1 : offered[p];
        const int event = farewell ? kFarewellEvent : topic + 1;
        // The event is captured by value, so a bar keeps its own number after the loop has moved
        // on.
        rt::MenuItemImage* item = rt::MenuItemImage::create("talk/main_talkbar.png", "talk/main_talkbar.png",
                                                            [this, event](rt::Ref*) { doTalkEvent(event); });
        // Bars go down in steps of 130 from 250 above the middle; a seventh bar (p = 6) stands 530
        // below it.
        item->setPosition(rt::Vec2(W / 2, H / 2 + 250 - 130 * p));
        menu->addChild(item);
        const float bw = item->getContentSize().width, bh = item->getContentSize().height;

        std::string line;
        if (topic == 5) {
            // The draw picks one of four rows five apart: 1 gives row 52, 2 gives 57, 3 gives 62
            // and 4 gives 67. It is also kept in talkTopic, so the topic chosen outlives this
            // function.
            const int r = rt::random(1, 4);
            m_DataManager->talkTopic = r;
            line = g_MenuTalkData.text(52 + 5 * (r - 1), 3, lang);
        } else {
            const LineRows rows = topicRows(farewell ? -1 : topic, m_DataManager->quest.get());
            line = lineOf(rows, rt::random(rows.first, rows.last));
            // The farewell's line is caller text 5; a topic's is that of its bar's place.
            const int slot = farewell ? 5 : p;
            // Topics reach slots 0 to 4 here: p is 5 for a topic only when all six are offered,
            // and that bar is topic 5, handled above. Slot 5 is thus free for the farewell.
            if (m_TalkManager && slot < 6) m_TalkManager->menuLines[slot] = line;
        }
        rt::Label* label = rt::Label::createWithTTF(line, font, 25);
        label->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
        label->setColor(kBlack);
        label->setPosition(rt::Vec2(bw / 2 - 250, bh / 2 + 28));
        item->addChild(label, 1);

        rt::Label* number =
            rt::Label::createWithTTF(formatText(g_LabelData.text(kChoiceRow, 0, lang), {p + 1}), font, 16);
        number->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
        number->setColor(rt::Color3B(255, 170, 170));
        number->enableOutline(rt::Color4B(0, 0, 0, 255), 1);
        number->setPosition(rt::Vec2(bw / 2 - 280, bh / 2 + 62));
        item->addChild(number, 1);

        rt::Sprite* arrow = rt::Sprite::create("talk/button_talk_next.png");
        arrow->setPosition(rt::Vec2(bw / 2 + 230, bh / 2 - 10));
        // Ten to the right and ten back, so the endless loop brings the arrow to its starting
        // place every 0.4 seconds and it does not drift.
        arrow->runAction(rt::RepeatForever::create(rt::Sequence::create(
            rt::MoveBy::create(0.2f, rt::Vec2(10, 0)), rt::MoveBy::create(0.2f, rt::Vec2(-10, 0)))));
        item->addChild(arrow, 1);
    }
}

// Runs for one bar per opened box: the state leaves kOldTalkBox at once and the menu is switched
// off, so a second press finds neither. The quest follow-ups such as doQuest switch the menu on
// again.
void SupersededHub::doTalkEvent(int event) {
    if (m_PopupState != kOldTalkBox) return;
    m_PopupState = kOldTalkChoice;
    if (rt::Menu* menu = m_TalkBoxMenu.get()) menu->setEnabled(false);
    int conversation = conversationOf(event);
    // The quest topic has three outcomes: with no quest a new one is set and conversation 8 plays,
    // a cleared one plays 11, and a running one plays 10 with the quest's text handed to the talk
    // manager first. Without a quest object the conversation stays 0.
    if (event == 3 && m_DataManager && m_DataManager->quest) {
        stQuestInfo& quest = *m_DataManager->quest;
        if (quest.kind <= 0) {
            m_DataManager->SettingQuest();
            conversation = 8;
        } else if (quest.cleared) {
            conversation = 11;
        } else {
            if (m_TalkManager) m_TalkManager->questText = quest.text;
            conversation = 10;
        }
    }
    if (m_TalkManager) {
        // An event with no conversation skips the setting, but the UI is still created, from
        // whatever the talk manager was set to before.
        if (conversation > 0) m_TalkManager->TalkSetting(conversation);
        if (rt::Layer* layer = m_SimulTalkLayer.get()) m_TalkManager->CreateUI(layer, 0);
    }
    fadeOut(m_TalkBoxLayer.get(), true);
    fadeNode(m_Dimmer.get(), true);
}

void SupersededHub::doTalkSelect(int answer) {
    // Goes on only while a question is open, by either of the talk manager's two signs, so a late
    // or repeated answer is dropped.
    if (!m_TalkManager || !(m_TalkManager->questAnswer == 1 || m_TalkManager->isChoiceOpen())) return;
    m_PopupState = kOldTalkChoice;
    // Answer 1 refuses and 2 accepts. Any other value tells the talk manager nothing, yet the
    // panel below is still built and shown.
    if (answer == 1)
        m_TalkManager->QuestNO();
    else if (answer == 2)
        m_TalkManager->QuestOK();
    // createTalk copies questText from the talk manager, so it has to come after the answer, which
    // may change that text.
    createTalk();
    fadeNode(m_Dimmer.get(), true);
    reveal(m_TalkLayer.get(), false);
}

void SupersededHub::doTalking() {
    if (m_PopupState != kOldTalkChoice) return;
    rt::log("Talking Load");
    doClosePop();
}

// Builds the panel at opacity 0 and starts the typing. It gets by without a talk manager: speaker
// and line are then empty, and the typing ends on its first step.
void SupersededHub::createTalk() {
    rt::Layer* layer = m_TalkLayer.get();
    if (!layer || !m_DataManager) return;
    layer->removeAllChildren();
    const float W = m_VisibleSize.width;
    const std::string font = m_DataManager->getFont();
    auto bottomPicture = [&](const char* file, const rt::Vec2& at, int z) {
        rt::Sprite* s = rt::Sprite::create(file);
        s->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        s->setPosition(at);
        layer->addChild(s, z);
        return s;
    };
    bottomPicture(kBarPicture, rt::Vec2(W / 2, 0), 0);
    m_TalkBG = bottomPicture("main/talk/talk_bg.png", rt::Vec2(W / 2, 0), 0);
    rt::Label* speaker = rt::Label::createWithTTF(m_TalkManager ? m_TalkManager->visitorName : "", font, 30);
    speaker->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    speaker->setPosition(rt::Vec2(W / 2 - 180, 180));
    layer->addChild(speaker, 1);
    m_TalkCloseButton = bottomPicture("main/talk/button_talk_close.png", rt::Vec2(W / 2 + 290, 179), 1);
    // The full line is kept here for writeLetter, which copies from it and compares against it, so
    // it must be in place before the schedule below starts.
    m_Text[6] = m_TalkManager ? m_TalkManager->questText : std::string();
    // Starts empty and hangs from its upper left corner, so the text grows to the right and
    // downwards from a fixed point as letters are added.
    rt::Label* line = rt::Label::createWithTTF("", font, 30);
    line->setAnchorPoint(rt::Vec2(0.0f, 1.0f));
    line->setColor(rt::Color3B(255, 207, 175));
    line->setPosition(rt::Vec2(W / 2 - 266, 160));
    layer->addChild(line, 1);
    m_TalkLabel = line;
    // The size is in bytes, not letters: a line of three-byte letters reaches the limit with a
    // third of the letters a plain ASCII line needs.
    if (m_Text[6].size() > kLongLineBytes)
        m_TalkNextButton = bottomPicture("main/talk/button_talk_next.png", rt::Vec2(W / 2 + 257, 26), 1);
    old_fades::setOpacity(layer, false, 0);
    schedule([this](float dt) { writeLetter(dt); }, kLetterKey);
}

// Adds one letter per call by copying the bytes between the offsets of letters n and n + 1. For an
// ASCII letter followed by a three-byte one, the first call copies bytes 0 to 1 and the second 1
// to 4; the typed text then equals the line and the typing stops.
void SupersededHub::writeLetter(float) {
    const std::string& whole = m_Text[6];
    const int a = getNthChar_UTF8(whole, m_LetterCount);
    const int b = getNthChar_UTF8(whole, m_LetterCount + 1);
    // The offsets cannot pass the end of the text and b is not below a, so at the end this appends
    // nothing and does not throw.
    m_TypedText.append(whole, static_cast<size_t>(a), static_cast<size_t>(b - a));
    if (rt::Label* label = m_TalkLabel.get()) label->setString(m_TypedText);
    ++m_LetterCount;
    // A panel rebuilt for a shorter line keeps the longer typed part: the walk has then reached
    // the line's end without the two matching, and stops there rather than typing nothing forever.
    if (m_TypedText == whole || a >= static_cast<int>(whole.size())) {
        unschedule(kLetterKey);
        // The count and the typed text are cleared together so that the next line starts at its
        // first letter. The full line goes last: whole is a reference to it and is empty from then
        // on.
        m_LetterCount = 0;
        m_TypedText.clear();
        m_Text[6].clear();
    }
}

// Gives the byte offset at which letter n starts, counting from 0, by walking from the beginning.
// An n past the last letter gives the text's length, which lets writeLetter ask for the letter
// after the last one.
int SupersededHub::getNthChar_UTF8(const std::string& text, int n) {
    const size_t length = text.size();
    size_t offset = 0;
    for (int i = 0; i < n && offset < length; ++i) {
        const unsigned char lead = static_cast<unsigned char>(text[offset]);
        // The earlier rule: a byte from 0x80 up starts a three-byte letter. A shorter last letter
        // would step past the end, so the walk stops at the text's length.
        offset += lead < 0x80 ? 1 : 3;
        if (offset > length) offset = length;
    }
    return static_cast<int>(offset);
}
