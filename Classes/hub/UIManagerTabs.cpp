#include "hub/UIManager.h"

void UIManager::createMainButton() {}
void UIManager::selectMainButton(int) {}
void UIManager::doMainButton(int) {}
void UIManager::ChangeScene(int) {}
void UIManager::closeRoom() {}
