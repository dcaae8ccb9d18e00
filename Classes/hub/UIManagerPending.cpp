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

// ---- talk menu, equipment, gifts, leagues, options, shop ----
void UIManager::createTalkBox() {
    HUB_PENDING("createTalkBox");
}
int UIManager::doMenuCheck(int) {
    HUB_PENDING("doMenuCheck");
    return 0;
}
void UIManager::doTalkEvent(int) {
    HUB_PENDING("doTalkEvent");
}
void UIManager::closeTalkBox() {
    HUB_PENDING("closeTalkBox");
}
void UIManager::doChangeEquip() {
    HUB_PENDING("doChangeEquip");
}
void UIManager::doBattle() {
    HUB_PENDING("doBattle");
}
void UIManager::doGift() {
    HUB_PENDING("doGift");
}
void UIManager::doQuest() {
    HUB_PENDING("doQuest");
}
void UIManager::doQuestFail() {
    HUB_PENDING("doQuestFail");
}
void UIManager::doQuestClear() {
    HUB_PENDING("doQuestClear");
}
void UIManager::doTalking() {
    HUB_PENDING("doTalking");
}
void UIManager::createEquip() {
    HUB_PENDING("createEquip");
}
void UIManager::closeEquip() {
    HUB_PENDING("closeEquip");
}
void UIManager::doEquip(int) {
    HUB_PENDING("doEquip");
}
bool UIManager::EquipStatTouchBegan(rt::Touch*, rt::Event*) {
    HUB_PENDING("EquipStatTouchBegan");
    return false;
}
void UIManager::EquipStatTouchEnded(rt::Touch*, rt::Event*) {
    HUB_PENDING("EquipStatTouchEnded");
}
void UIManager::createEquipScroll(int) {
    HUB_PENDING("createEquipScroll");
}
void UIManager::createEquipScrollUI() {
    HUB_PENDING("createEquipScrollUI");
}
void UIManager::createGift() {
    HUB_PENDING("createGift");
}
void UIManager::createGiftScroll() {
    HUB_PENDING("createGiftScroll");
}
void UIManager::createGiftScrollUI() {
    HUB_PENDING("createGiftScrollUI");
}
void UIManager::doUseGift(int) {
    HUB_PENDING("doUseGift");
}
void UIManager::closeGift() {
    HUB_PENDING("closeGift");
}
void UIManager::createTour() {
    HUB_PENDING("createTour");
}
void UIManager::createTourScroll() {
    HUB_PENDING("createTourScroll");
}
void UIManager::createTourScrollUI() {
    HUB_PENDING("createTourScrollUI");
}
void UIManager::doLeague(int) {
    HUB_PENDING("doLeague");
}
void UIManager::closeTour() {
    HUB_PENDING("closeTour");
}
void UIManager::createTourList() {
    HUB_PENDING("createTourList");
}
void UIManager::doLeagueContinue() {
    HUB_PENDING("doLeagueContinue");
}
void UIManager::doLeagueEff(int) {
    HUB_PENDING("doLeagueEff");
}
void UIManager::closeTourList() {
    HUB_PENDING("closeTourList");
}
void UIManager::doOPTION() {
    HUB_PENDING("doOPTION");
}
void UIManager::createOption(rt::Layer*) {
    HUB_PENDING("createOption");
}
void UIManager::closeOption() {
    HUB_PENDING("closeOption");
}
void UIManager::doBGM() {
    HUB_PENDING("doBGM");
}
void UIManager::doSOUND() {
    HUB_PENDING("doSOUND");
}
void UIManager::doLEADER() {
    HUB_PENDING("doLEADER");
}
void UIManager::doACHIVE() {
    HUB_PENDING("doACHIVE");
}
void UIManager::doMore() {
    HUB_PENDING("doMore");
}
void UIManager::doSAVE() {
    HUB_PENDING("doSAVE");
}
void UIManager::doLOAD() {
    HUB_PENDING("doLOAD");
}
void UIManager::doRESET() {
    HUB_PENDING("doRESET");
}
void UIManager::ChangeLANG() {
    HUB_PENDING("ChangeLANG");
}
void UIManager::createShop() {
    HUB_PENDING("createShop");
}
void UIManager::closeShop() {
    HUB_PENDING("closeShop");
}
void UIManager::createShopScroll(int) {
    HUB_PENDING("createShopScroll");
}
void UIManager::createShopScrollUI() {
    HUB_PENDING("createShopScrollUI");
}
bool UIManager::ShopRowTouchBegan(rt::Touch*, rt::Event*) {
    HUB_PENDING("ShopRowTouchBegan");
    return false;
}
void UIManager::ShopRowTouchEnded(rt::Touch*, rt::Event*) {
    HUB_PENDING("ShopRowTouchEnded");
}
void UIManager::BuyGem(int) {
    HUB_PENDING("BuyGem");
}
void UIManager::SellItem(int) {
    HUB_PENDING("SellItem");
}
