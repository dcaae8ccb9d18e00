#include "hub/UIManager.h"

void UIManager::createRecall() {}
void UIManager::closeRecall() {}
