// Members of hub screens whose own source files are not written yet. Each entry goes away when
// its screen's file defines it; until then the member logs that it is not there and does nothing.
#include "hub/UIManager.h"

#include "runtime/platform/Log.h"

#define HUB_PENDING(name) rt::log("UIManager: %s is not built yet", name)

// ---- activity screen, smithy box, recipes, crafting ----
void UIManager::createSimul(int) {
    HUB_PENDING("createSimul");
}
void UIManager::deleteSimul() {
    HUB_PENDING("deleteSimul");
}
bool UIManager::SimulIconTouchBegan(rt::Touch*, rt::Event*) {
    HUB_PENDING("SimulIconTouchBegan");
    return false;
}
void UIManager::SimulIconTouchEnded(rt::Touch*, rt::Event*) {
    HUB_PENDING("SimulIconTouchEnded");
}
void UIManager::RepeatSound(const std::string&, float, float) {
    HUB_PENDING("RepeatSound");
}
void UIManager::PlaySound() {
    HUB_PENDING("PlaySound");
}
void UIManager::SimulEffect(int, int) {
    HUB_PENDING("SimulEffect");
}
void UIManager::doSimul(int) {
    HUB_PENDING("doSimul");
}
void UIManager::SimulInfoRefrash() {
    HUB_PENDING("SimulInfoRefrash");
}
void UIManager::doResetSimul(int) {
    HUB_PENDING("doResetSimul");
}
void UIManager::doSimulPlusLabel() {
    HUB_PENDING("doSimulPlusLabel");
}
void UIManager::doResetSimulButton() {
    HUB_PENDING("doResetSimulButton");
}
void UIManager::createSmithBox() {
    HUB_PENDING("createSmithBox");
}
void UIManager::closeSmithBox() {
    HUB_PENDING("closeSmithBox");
}
void UIManager::docreateSmith(int) {
    HUB_PENDING("docreateSmith");
}
void UIManager::closeSmith() {
    HUB_PENDING("closeSmith");
}
void UIManager::doItemInfo(int) {
    HUB_PENDING("doItemInfo");
}
void UIManager::closeItemInfo() {
    HUB_PENDING("closeItemInfo");
}
bool UIManager::SmithListTouchBegan(rt::Touch*, rt::Event*) {
    HUB_PENDING("SmithListTouchBegan");
    return false;
}
void UIManager::SmithListTouchEnded(rt::Touch*, rt::Event*) {
    HUB_PENDING("SmithListTouchEnded");
}
void UIManager::doCraft(int) {
    HUB_PENDING("doCraft");
}
void UIManager::createSmithScroll() {
    HUB_PENDING("createSmithScroll");
}
void UIManager::createSmithScrollUI() {
    HUB_PENDING("createSmithScrollUI");
}
bool UIManager::SmithRowTouchBegan(rt::Touch*, rt::Event*) {
    HUB_PENDING("SmithRowTouchBegan");
    return false;
}
void UIManager::SmithRowTouchEnded(rt::Touch*, rt::Event*) {
    HUB_PENDING("SmithRowTouchEnded");
}
