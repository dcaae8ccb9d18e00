/*
 * Drops the managers' shared instances one after another in a fixed order, then clears the query
 * that was handed to AppDelegate.
 */
#include "host/GameManagers.h"

#include "application/AppDelegate.h"
#include "application/ItemInfoManager.h"
#include "application/SoundManager.h"
#include "application/WebviewManager.h"
#include "content/TextureLoading.h"
#include "hub/UIManager.h"
#include "state/CloudKeyManager.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"
#include "story/DiaryManager.h"
#include "story/TalkManager.h"
#include "tournament/TourManager.h"

namespace host {

void releaseGameManagers() {
    // The interface layer first: it holds the others.
    UIManager::releaseInstance();
    ItemInfoManager::releaseInstance();
    TalkManager::releaseInstance();
    DiaryManager::releaseInstance();
    TourManager::releaseInstance();
    SimulManager::releaseInstance();
    DataManager::ReleaseInstance();
    SoundManager::releaseInstance();
    WebviewManager::releaseinstance();
    TextureLoading::releaseinstance();
    CloudKeyManager::releaseInstance();
    // The query is set through a static call, not on one of the instances released above, so it is
    // cleared separately; otherwise the next game could start with this game's query still in
    // place.
    AppDelegate::setDiaryOpenQuery(nullptr);
}

}  // namespace host
