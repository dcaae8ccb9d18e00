/*
 * Fetches the simul, sound and webview managers from their singletons; the talk and league queries
 * answer a constant 0 without reading their argument.
 */
#include "hub/HubManagers.h"

#include "hub/UIManager.h"
#include "shell/SoundManager.h"
#include "shell/WebviewManager.h"
#include "state/SimulManager.h"

void UIManager::takeManagers() {
    simul = SimulManager::getInstance();
    sound = SoundManager::getInstance();
    webview = WebviewManager::get_instance();
}

int hubTalkState(const TalkManager*) {
    return 0;
}

int hubTourRound(const TourManager*) {
    return 0;
}

int hubSelectedLeague(const TourManager*) {
    return 0;
}

void hubResetTour(TourManager*) {}
