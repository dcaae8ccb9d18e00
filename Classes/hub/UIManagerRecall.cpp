// The room's recall popup while the knight is away: where she hunts, the time left and Call Back.
// The hub's refresh, not the popup, counts the time down and removes it at the end.
#include "application/RecallPopup.h"
#include "application/SoundManager.h"
#include "hub/UIManager.h"
#include "runtime/platform/Clock.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"

void UIManager::createRecall() {
    const std::string stageName = data->hunt ? data->hunt->groundName : std::string();
    const int64_t left = data->getHuntTime() - rt::Clock::getInstance().now();
    const recall_popup::RecallNodes popup = recall_popup::buildRecall(dialogStyle(), activityLayer, stageName,
                                                                      countdownText(left), [this] { closeRecall(); });
    recallRoot = popup.panel;
    recallLabel = popup.countdown;
}

void UIManager::closeRecall() {
    SoundManager::PlaySound("sound/button1.wav");
    createYESNO(questionLayer);
}
