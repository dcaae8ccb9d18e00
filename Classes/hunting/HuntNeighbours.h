// What the hunting map asks of the screens beside it: the knight's status bar, the picture diary
// and the item-information popup. Gathered here so the scene speaks to them in one place.
#pragma once

namespace rt {
class Layer;
}

namespace hunt_neighbours {

// The knight's status bar on the map bar's layer.
void buildStatusBar(rt::Layer* layer);

// The picture diary: open (its pages take every tap), turn a page, open on a layer, and the flag
// it raises when it closes (read and cleared).
bool isDiaryOpen();
void diaryNext();
void openDiary(rt::Layer* layer);
bool takeDiaryEnded();

// The item-information popup.
bool isItemPopupOpen();
void closeItemPopup();
void openItemPopup(rt::Layer* layer, int z, int itemId);

// The map is leaving: the diary and the item popup forget the nodes they had on it.
void sceneLeaving(rt::Layer* diaryLayer, rt::Layer* infoLayer);

}  // namespace hunt_neighbours
