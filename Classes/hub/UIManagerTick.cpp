#include "hub/UIManager.h"

void UIManager::RefrashUI() {}
void UIManager::RefrashSimulData() {}
