// The earlier quest board and the follow-ups of a quest: the answer, the reward and the penalty.
#include "superseded/SupersededHub.h"

#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkManager.h"

namespace {

// Every sixth quest drawn moves the maximum love; none drawn is no sixth quest.
bool movesMaxLove(const stQuestInfo& quest) {
    return quest.questNum > 0 && quest.questNum % 6 == 0;
}

}  // namespace

void SupersededHub::createQuestInfo() {
    rt::Layer* main = m_MainLayer.get();
    if (rt::Sprite* board = m_QuestBoard.get()) board->removeFromParent();
    if (rt::Label* label = m_QuestLabel.get()) label->removeFromParent();
    m_QuestBoard.reset();
    m_QuestLabel.reset();
    if (!main || !m_DataManager || !m_DataManager->quest || m_DataManager->quest->kind < 1) return;
    rt::Sprite* board = rt::Sprite::create("main/main_popup/main_quest_bg.png");
    board->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    board->setPosition(rt::Vec2(m_VisibleSize.width - 200, 749));
    main->addChild(board, 3);
    m_QuestBoard = board;
    const rt::Vec2 at = board->getPosition();
    const rt::Size size = board->getContentSize();
    rt::Label* label = rt::Label::createWithTTF(m_DataManager->quest->text, m_DataManager->getFont(), 30);
    label->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
    label->setPosition(rt::Vec2(at.x - size.width / 2 + 120, at.y + size.height / 2 + 30));
    main->addChild(label, 4);
    m_QuestLabel = label;
}

void SupersededHub::doQuest() {
    if (m_PopupState != kOldTalkChoice) return;
    rt::log("QuestLoad");
    if (m_DataManager && m_DataManager->quest && m_TalkManager) {
        if (m_TalkManager->questAnswer == 2)
            m_DataManager->SaveQuest();
        else if (m_TalkManager->questAnswer == 3)
            m_DataManager->quest->kind = 0;
    }
    doClosePop();
    if (rt::Menu* menu = m_TalkBoxMenu.get()) menu->setEnabled(true);
}

// The reward and the penalty change the game state's love through its own saves, so the values in
// play and the stored ones stay one (a store-only write would be overwritten by the next save).
void SupersededHub::doQuestClear() {
    DataManager* d = m_DataManager;
    if (d && d->quest) {
        stQuestInfo& quest = *d->quest;
        if (movesMaxLove(quest)) {
            d->maxLove += quest.reward;
            d->SaveMAXLP();
        } else {
            d->love += quest.reward;
            d->SaveLP();
        }
        quest.kind = 0;
        d->SaveQuest();
    }
    doClosePop();
    if (rt::Menu* menu = m_TalkBoxMenu.get()) menu->setEnabled(true);
}

void SupersededHub::doQuestFail() {
    DataManager* d = m_DataManager;
    if (d && d->quest) {
        stQuestInfo& quest = *d->quest;
        const int size = quest.penalty < 0 ? -quest.penalty : quest.penalty;
        if (movesMaxLove(quest)) {
            d->maxLove -= size;
            d->SaveMAXLP();
            if (d->love > d->maxLove) d->SaveLP();
        } else {
            d->love -= size;
            d->SaveLP();
        }
        quest.kind = 0;
        d->SaveQuest();
    }
    doClosePop();
    if (rt::Menu* menu = m_TalkBoxMenu.get()) menu->setEnabled(true);
}
