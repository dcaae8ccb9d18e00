// Diary sentences, the payout of diary entries and the kept diaries.
#include "state/DataManager.h"

// Stub until the diary texts land.
std::string DataManager::SettingDiaryString(stDiaryInfo* entry) {
    return std::string();
}

// Stub until the diary payout lands.
void DataManager::GetDiaryReward(int index) {}

// Stub until the kept diaries land.
void DataManager::SettingReadDiaryData(stDiaryInfo* entry) {}

// Stub until the kept diaries land.
void DataManager::SaveReadDiaryData(int index) {}

// Stub until the kept diaries land.
void DataManager::LoadReadDiaryData(int index) {}
