#include "hub/UIManager.h"

void UIManager::createYESNO(rt::Layer*) {}
void UIManager::doYES() {}
void UIManager::doNO() {}
void UIManager::createOK(rt::Layer*) {}
void UIManager::doOK() {}
void UIManager::DiaryPopup() {}
void UIManager::createSubDiary() {}
void UIManager::createDiary() {}
