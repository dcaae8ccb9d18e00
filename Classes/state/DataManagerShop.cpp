// The shop's four offers and the price of every item.
#include "state/DataManager.h"

// Stub until the shop lands.
void DataManager::SettingShop() {}

// Stub until the shop lands.
void DataManager::ChangeShopLang() {}

// Stub until the shop lands.
int DataManager::GetSellPrice(int itemId) {
    return 0;
}
