#include "hub/UIManager.h"

bool UIManager::onTouchBegan(rt::Touch*, rt::Event*) { return true; }
void UIManager::onTouchMoved(rt::Touch*, rt::Event*) {}
void UIManager::onTouchEnded(rt::Touch*, rt::Event*) {}
