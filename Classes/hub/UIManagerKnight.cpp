#include "hub/UIManager.h"

void UIManager::createKnight() {}
void UIManager::removeKnight() {}
void UIManager::moveKnight() {}
void UIManager::setHelmet(int) {}
void UIManager::setSword(int) {}
void UIManager::setArmor(int) {}
void UIManager::changeSword() {}
void UIManager::changeArmor() {}
void UIManager::changeHelmet() {}
