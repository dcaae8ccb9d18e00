#include "hunting/HuntNeighbours.h"

#include "runtime/platform/Log.h"

// Until the hub's status bar, the picture diary and the item popup are part of the build, the map
// goes without them: a log line says what was asked.
namespace hunt_neighbours {

void buildStatusBar(rt::Layer*) {}

bool isDiaryOpen() {
    return false;
}

void diaryNext() {}

void openDiary(rt::Layer*) {
    rt::log("HuntScene: the picture diary is not part of this build");
}

bool takeDiaryEnded() {
    return false;
}

bool isItemPopupOpen() {
    return false;
}

void closeItemPopup() {}

void openItemPopup(rt::Layer*, int, int itemId) {
    rt::log("HuntScene: item information for %d is not part of this build", itemId);
}

}  // namespace hunt_neighbours
