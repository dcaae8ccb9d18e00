// The earlier crafting scheme's smith orders; nothing in play calls them.
#include "state/DataManager.h"

// Stub until the smith orders land.
void DataManager::createSmith(int kind) {}

// Stub until the smith orders land.
void DataManager::checkCraft(int order) {}

// Stub until the smith orders land.
int DataManager::checkSmith(int order) {
    return 0;
}
