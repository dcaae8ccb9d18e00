// The knight's quest: drawing, rebuilding, clearing and saving it.
#include "state/DataManager.h"

// Stub until the quests land.
void DataManager::SettingQuest() {}

// Stub until the quests land.
void DataManager::SaveQuest() {}

// Stub until the quests land.
void DataManager::CheckQuest(int kind, int target) {}

// Stub until the quests land.
void DataManager::ChangeQuestLang() {}

// Stub until the quests land.
void DataManager::ResetQuest() {}
