#include "story/TalkManager.h"

TalkManager* TalkManager::instance = nullptr;

TalkManager* TalkManager::getInstance() {
    if (!instance) instance = new TalkManager();
    return instance;
}
void TalkManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}
TalkManager::TalkManager() = default;
void TalkManager::TalkSetting(int n) { TalkState = n; }
void TalkManager::CreateUI(rt::Layer*, int) {}
void TalkManager::Next() {}
void TalkManager::QuestOK() {}
void TalkManager::QuestNO() {}
void TalkManager::doEmpty() {}
std::string TalkManager::SettingName(int) { return {}; }
void TalkManager::releaseNodes() {}
rt::Sprite* TalkManager::bubbleNode() const { return nullptr; }
rt::Label* TalkManager::nameLabelNode() const { return nullptr; }
rt::Label* TalkManager::textLabelNode() const { return nullptr; }
rt::Menu* TalkManager::choiceMenuNode() const { return nullptr; }
