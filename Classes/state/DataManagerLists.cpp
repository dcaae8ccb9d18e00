// The equipment, gift and sell lists, and the use of a gift.
#include "state/DataManager.h"

// Stub until the lists land.
void DataManager::LoadInven() {}

// Stub until the lists land.
void DataManager::createEquip(int kind) {}

// Stub until the lists land.
void DataManager::createGift() {}

// Stub until the lists land.
void DataManager::UseGift(int position) {}
