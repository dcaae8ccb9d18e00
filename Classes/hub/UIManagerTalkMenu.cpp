// The room's talk menu: the topics the game state allows now, each row a line the smith says, and
// the actions that follow the conversations they start.
#include "hub/UIManager.h"

#include "application/SoundManager.h"
#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "hub/PopupParts.h"
#include "hub/TalkMenuRules.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/StoredTime.h"
#include "story/TalkManager.h"

using namespace popup_parts;

namespace {
constexpr const char* kTalkPanelPicture = "option/button_mainmenu_bg.png";
constexpr const char* kRowPicture = "talk/main_talkbar.png";
constexpr const char* kRowArrowPicture = "talk/button_talk_next.png";
constexpr int kChoiceRow = 139;  // "Choice %d"
constexpr float kRowTop = 250.0f;
constexpr float kRowPitch = 130.0f;
constexpr float kLineAbove = 9.0f;   // the line's middle above the row's
constexpr float kTagAbove = 51.5f;   // the "Choice N" tag's
constexpr float kArrowStep = 10.0f;
constexpr float kArrowSeconds = 0.2f;
constexpr float kKnightShift = 70.0f;
const rt::Color3B kRowLineColour{0, 0, 0};
const rt::Color3B kRowNumberColour{255, 170, 170};

int64_t now() { return rt::Clock::getInstance().now(); }

// The text of a row's line: a room-talk row, or the first tournament line, with the knight's name.
std::string rowLineText(int row, const DataManager& dm) {
    const std::string name = dm.knight ? dm.knight->name : std::string();
    const char* cell = row == talk_menu::kTourTalkFirstLine ? g_TourTalkData.text(0, 1, dm.language)
                                                            : g_MenuTalkData.text(row, 3, dm.language);
    return formatText(cell, {name});
}

// Fades the node and every one of its children, as the menu's rows and their labels go together.
void fadeOutTree(rt::Node* node) {
    for (rt::Node* child : node->getChildren()) {
        child->runAction(rt::FadeOut::create(UIManager::kFadeSeconds));
        for (rt::Node* grandchild : child->getChildren())
            grandchild->runAction(rt::FadeOut::create(UIManager::kFadeSeconds));
    }
}
// Fades every child of the layer out, leaving them in place (the next build clears the layer).
void fadeOutInPlace(rt::Node* layer) {
    if (!layer) return;
    for (rt::Node* child : layer->getChildren()) child->runAction(rt::FadeOut::create(UIManager::kFadeSeconds));
}

// A quest's end: none held, and the next one offered ten minutes later.
void endQuest(DataManager& dm) {
    dm.quest->kind = 0;
    dm.SaveQuest();
    dm.questTime = now() + stored_time::kQuestWait;
    dm.SaveQuestTime();
}
}  // namespace

int UIManager::doMenuCheck(int entry) {
    if (!data) return 0;
    return talk_menu::entryOffered(entry, talk_menu::readFacts(*data, now()), menuFlags);
}

void UIManager::createTalkBox() {
    if (!activityLayer || !data) return;
    popupState = kPopupTalk;
    // The menu takes the whole activity layer: an activity screen still there lets go of its nodes
    // first, so that the refresh stops writing into them.
    deleteSimul();
    activityLayer->removeAllChildren();
    if (talkBG) talkBG->setOpacity(0);
    setChildrenOpacity(menuBarLayer, 0);

    picture(activityLayer, kTalkPanelPicture, rt::Vec2(w / 2.0f, 0.0f), 0, kBottomCentre);
    talkMenu = menuOn(activityLayer, 0);
    talkMenu->addChild(button(kBackdropPicture, rt::Vec2(w / 2.0f, h / 2.0f), kCentre, [this] { Empty(); }));

    for (int& flag : menuFlags) flag = 0;
    for (int e = 0; e < talk_menu::kEntryCount; ++e) menuFlags[e] = doMenuCheck(e);
    std::vector<int> rows;
    for (int e = 0; e < talk_menu::kEntryCount; ++e)
        if (menuFlags[e]) rows.push_back(e);

    const talk_menu::Facts facts = talk_menu::readFacts(*data, now());
    const int n = static_cast<int>(rows.size());
    for (int r = 0; r <= n; ++r) {
        const bool farewell = r == n;
        const int entry = farewell ? talk_menu::kFarewellRowEntry : rows[r];
        int topic = 0;
        const std::string line = rowLineText(talk_menu::drawLineRow(entry, facts, &topic), *data);
        if (farewell) {
            if (talk) talk->menuLines[5] = line;
        } else if (entry == talk_menu::kEntrySmallTalk) {
            data->talkTopic = topic;  // the love answer the small talk's conversation reads
        } else if (talk) {
            talk->menuLines[entry] = line;
        }

        const int code = farewell ? talk_menu::kFarewellEvent : entry + 1;
        rt::MenuItemImage* row = button(kRowPicture, rt::Vec2(w / 2.0f, h / 2.0f + kRowTop - kRowPitch * r), kCentre,
                                        [this, code] { doTalkEvent(code); });
        talkMenu->addChild(row);
        const rt::Size size = row->getContentSize();
        // The tag and the line a little lower than the rows were first drawn for: a row is 130 high
        // and its tag must stay on it, above a line of two.
        rt::Label* text = place(makeLabel(line, 3), row, rt::Vec2(size.width / 2 - 260, size.height / 2 + kLineAbove), 0,
                                kRowLineColour, kLeftMiddle);
        text->setLineHeight(static_cast<float>(data->lineHeight > 0 ? data->lineHeight : 30));
        rt::Label* number = place(makeLabel(formatText(labelText(kChoiceRow), {r + 1}), 9), row,
                                  rt::Vec2(size.width / 2 - 280, size.height / 2 + kTagAbove), 0, kRowNumberColour,
                                  kLeftMiddle);
        outline(number);
        rt::Sprite* arrow = picture(row, kRowArrowPicture, rt::Vec2(size.width / 2 + 230, size.height / 2 - 10), 0);
        arrow->runAction(rt::RepeatForever::create(rt::Sequence::create(
            rt::MoveBy::create(kArrowSeconds, rt::Vec2(kArrowStep, 0)),
            rt::MoveBy::create(kArrowSeconds, rt::Vec2(-kArrowStep, 0)))));

        // The tutorial leads through the equipment row, then through the farewell alone.
        if (!farewell && entry == talk_menu::kEntryEquip && data->tutorialStep == 10)
            doTutorial(10, w / 2.0f, h / 2.0f + 180.0f);
        if (data->tutorialStep == 11 && (farewell || entry != talk_menu::kEntryEquip)) row->setEnabled(false);
        if (data->tutorialStep == 14 && !farewell) row->setEnabled(false);
    }
}

void UIManager::doTalkEvent(int talkEvent) {
    if (talkMenu) talkMenu->setEnabled(false);
    SoundManager::PlaySound(kButtonSound);
    if (!data || !talk) return;
    const talk_menu::Facts facts = talk_menu::readFacts(*data, now());
    switch (talkEvent) {
        case 1:
            if (data->tutorialStep == 11 && tutorialLayer) tutorialLayer->removeAllChildren();
            break;
        case 2:
            if (data->tournamentTalkCount == 0) {
                data->tournamentTalkCount = 1;
                data->SaveTournament();
            }
            break;
        case 3:
            if (facts.questKind == 0)
                data->SettingQuest();
            else if (!facts.questCleared && data->quest)
                talk->questText = data->quest->text;
            break;
        case 6:
            data->normalTalkTime = now() + stored_time::kSmallTalkWait;
            data->SaveNormalTalk();
            break;
        case talk_menu::kFarewellEvent:
            if (data->tutorialStep == 15 && tutorialLayer) tutorialLayer->removeAllChildren();
            break;
        default:
            break;
    }
    const int conversation = talk_menu::conversationFor(talkEvent, facts);
    if (conversation == 0) {
        rt::warn("UIManager: talk event %d starts no conversation", talkEvent);
        return;
    }
    talk->TalkSetting(conversation);
    talk->CreateUI(talkLayer, 0);
    if (activityLayer) fadeOutTree(activityLayer);
    if (talkBG) talkBG->runAction(rt::FadeIn::create(kFadeSeconds));
}

void UIManager::closeTalkBox() {
    SoundManager::PlaySound(kButtonSound);
    // An activity screen standing on the layer goes with it, and says so.
    deleteSimul();
    if (activityLayer) activityLayer->removeAllChildren();
    if (talkLayer) talkLayer->removeAllChildren();
    talkMenu = nullptr;
}

void UIManager::doChangeEquip() {
    popupState = kPopupEquip;
    if (talkBG) talkBG->setOpacity(0);
    if (knightLayer) knightLayer->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(-kKnightShift, 0)));
    fadeOutInPlace(activityLayer);
    createEquip();
}

void UIManager::doBattle() {
    SoundManager::PlaySound(kButtonSound);
    if (talkBG) talkBG->setOpacity(0);
    fadeOutInPlace(talkLayer);
    createTour();
}

void UIManager::doGift() {
    SoundManager::PlaySound(kButtonSound);
    popupState = kPopupGift;
    if (talkBG) talkBG->setOpacity(0);
    if (knightLayer) knightLayer->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(-kKnightShift, 0)));
    fadeOutInPlace(activityLayer);
    createGift();
}

void UIManager::doQuest() {
    if (data && talk && data->quest) {
        if (talk->questAnswer == 3) data->quest->kind = 0;  // declined: no quest held, no cooldown
        if (talk->questAnswer == 2 || talk->questAnswer == 3) data->SaveQuest();
    }
    doBackButton();
}

void UIManager::doQuestFail() {
    if (data && data->quest) {
        rt::StoreBatch batch;  // the love, the quest and its cooldown land together
        talk_menu::settleQuestLove(*data, data->quest->penalty);
        endQuest(*data);
    }
    doBackButton();
}

void UIManager::doQuestClear() {
    if (data && data->quest) {
        rt::StoreBatch batch;  // the love, the quest and its cooldown land together
        talk_menu::settleQuestLove(*data, data->quest->reward);
        endQuest(*data);
        statusLove = formatText("%d/%d", {data->love, data->maxLove});
    }
    doBackButton();
}

void UIManager::doTalking() {
    // The small talk's answer has just moved love; whatever it did, love stays within 0..maximum.
    if (data) data->SaveLP();
    doBackButton();
}
