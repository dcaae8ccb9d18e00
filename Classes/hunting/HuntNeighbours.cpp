/*
 * Thin forwarding from the hunting map to the diary singleton, the item popup singleton and the
 * hub's status bar. It stores no state of its own, so each answer reflects those objects at the
 * moment of the call.
 */
#include "hunting/HuntNeighbours.h"

#include "application/HubLink.h"
#include "application/ItemInfoManager.h"
#include "runtime/scene/Layer.h"
#include "story/DiaryManager.h"

namespace hunt_neighbours {

void buildStatusBar(rt::Layer* layer) {
    hub_link::buildStatusBar(layer);
}

bool isDiaryOpen() {
    return DiaryManager::getInstance()->closed == 0;
}

void diaryNext() {
    DiaryManager::getInstance()->Next();
}

void openDiary(rt::Layer* layer) {
    DiaryManager::getInstance()->InitDiary(layer, 0);
}

// Reading consumes the flag: the first call after a close returns true, the next returns false
// until refresh is raised again.
bool takeDiaryEnded() {
    DiaryManager* diary = DiaryManager::getInstance();
    if (diary->refresh != 1) return false;
    diary->refresh = 0;
    return true;
}

// The flag reads the other way round: ready at 0 means the popup is up.
bool isItemPopupOpen() {
    return ItemInfoManager::getInstane()->ready == 0;
}

void closeItemPopup() {
    ItemInfoManager::getInstane()->CloseItemInfoPop();
}

void openItemPopup(rt::Layer* layer, int z, int itemId) {
    ItemInfoManager::getInstane()->CreateItmeInfoPop(layer, z, itemId);
}

// A null layer skips its half of the cleanup.
void sceneLeaving(rt::Layer* diaryLayer, rt::Layer* infoLayer) {
    // The next scene is built before this one leaves and may have opened its own already.
    ItemInfoManager* items = ItemInfoManager::getInstane();
    if (infoLayer && items->parent.get() == infoLayer) items->letGo();
    DiaryManager* diary = DiaryManager::getInstance();
    if (diaryLayer && diary->layerNode() == diaryLayer) diary->releaseNodes();
}

}  // namespace hunt_neighbours
