/*
 * Fills a hub_link::Hub with five functions and connects it. Four of them forward to the UIManager
 * singleton, fetched at each call, so no pointer to it is kept here.
 */
#include "hub/HubLinkHooks.h"

#include "application/HubLink.h"
#include "hub/MainScene.h"
#include "hub/UIManager.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/scene/Layer.h"

namespace hub_link_hooks {

namespace {

void settle(rt::Layer* interfaceLayer) {
    UIManager* ui = UIManager::getInstance();
    // The interface outlives scenes and games: take the managers of now before building.
    ui->DataInit();
    // SettingLayer makes the dimmer and the background layer that the next two calls use, so it
    // has to run before them. The dimmer starts as opaque black; opacity 0 shows the interface at
    // once.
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

void buildStatusBar(rt::Layer* layer) {
    UIManager::getInstance()->createKnightInfo2(layer);
}

}  // namespace

void connect() {
    hub_link::Hub hub;
    hub.createScene = &MainScene::createScene;
    hub.buildStatusBar = &buildStatusBar;
    hub.settle = &settle;
    hub.showKnight = &showKnight;
    hub.fadeInCover = &fadeInCover;
    hub_link::connect(std::move(hub));
}

}  // namespace hub_link_hooks
