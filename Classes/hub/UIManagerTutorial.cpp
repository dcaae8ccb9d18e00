#include "hub/UIManager.h"

void UIManager::doTutorial(int, float, float) {}
void UIManager::scrollViewDidScroll(rt::ScrollView*) {}
