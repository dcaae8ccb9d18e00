#include "story/HubStage.h"

#include "hub/UIManager.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/scene/Layer.h"

namespace hub_stage {

void settle(rt::Layer* interfaceLayer) {
    UIManager* ui = UIManager::getInstance();
    // The interface outlives scenes and games: take the managers of now before building.
    ui->DataInit();
    ui->SettingLayer(interfaceLayer);
    ui->OpeningSceneEnter();
    if (ui->dimmer) ui->dimmer->setOpacity(0);
}

void showKnight() {
    UIManager::getInstance()->createKnight();
}

void fadeInCover(float seconds) {
    if (rt::ColorLayer* cover = UIManager::getInstance()->dimmer) cover->runAction(rt::FadeIn::create(seconds));
}

}  // namespace hub_stage
