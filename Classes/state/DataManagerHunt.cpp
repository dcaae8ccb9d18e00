// The away hunt and the diary rolls.
#include "state/DataManager.h"

// Stub until the away hunt lands: an empty record, so readers always find one.
void DataManager::SettingHunt() {
    hunt = std::make_unique<stHuntInfo>();
}

// Stub until the away hunt lands.
void DataManager::SettingDiary() {}

// Stub until the away hunt lands.
void DataManager::SettingDiaryData(int index) {}

// Stub until the away hunt lands.
void DataManager::SaveDiaryData(int index) {}

// Stub until the away hunt lands.
void DataManager::LoadDiaryData(int index) {}

// Stub until the away hunt lands.
void DataManager::setDiaryIndex(int direction) {}
