#include "hub/UIManager.h"

void UIManager::createKnightInfo2(rt::Layer*) {}
void UIManager::createKnightInfo() {}
void UIManager::KnightInfoRefrash() {}
void UIManager::KnightInfoShow() {}
void UIManager::KnightInfoHide() {}
