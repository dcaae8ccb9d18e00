#include "tournament/TournamentScene.h"

#include "hub/MainScene.h"
#include "runtime/app/Director.h"
#include "runtime/app/Scheduler.h"
#include "runtime/scene/Scene.h"
#include "shell/ImageLabel.h"
#include "shell/SoundManager.h"
#include "state/DataManager.h"
#include "tournament/TourManager.h"

rt::Scene* TournamentScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (TournamentScene* layer = TournamentScene::create()) scene->addChild(layer);
    return scene;
}

TournamentScene* TournamentScene::create() {
    return rt::createAutoreleased<TournamentScene>();
}

TournamentScene::TournamentScene() {
    visibleSize_ = rt::Director::getInstance()->getVisibleSize();
}

TournamentScene::~TournamentScene() = default;

bool TournamentScene::init() {
    if (!rt::Layer::init()) return false;
    dataManager_ = DataManager::get_instance();
    tourManager_ = TourManager::get_instance();
    soundManager_ = SoundManager::getInstance();
    return true;
}

void TournamentScene::onEnter() { rt::Layer::onEnter(); }
void TournamentScene::onExit() { rt::Layer::onExit(); }
bool TournamentScene::onTouchBegan(rt::Touch*, rt::Event*) { return true; }
void TournamentScene::onTouchMoved(rt::Touch*, rt::Event*) {}
void TournamentScene::onTouchEnded(rt::Touch*, rt::Event*) {}
void TournamentScene::onKeyReleased(rt::KeyCode key, rt::Event*) {
    if (key == rt::KeyCode::BACK) doClosePop();
}
void TournamentScene::doClosePop() {}
void TournamentScene::LoadData() {}
void TournamentScene::doFight() {}
void TournamentScene::createReady() {}
void TournamentScene::ExitScene() {
    rt::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    rt::Director::getInstance()->replaceScene(MainScene::createScene());
}
void TournamentScene::createBG() {}
void TournamentScene::createUI() {}
void TournamentScene::createMap() {}
void TournamentScene::createChara(int) {}
void TournamentScene::doBattle() {}
void TournamentScene::BattleTick(float) {}
void TournamentScene::doAttack(int) {}
void TournamentScene::doRefresh() {}
void TournamentScene::createHitEffect(int) {}
void TournamentScene::PlayerATKAni() {}
void TournamentScene::EnemyATKAni() {}
void TournamentScene::PlayerHitAni() {}
void TournamentScene::EnemyHitAni() {}
void TournamentScene::PlayerHitSound(int) {}
void TournamentScene::EnemyHitSound(int) {}
float TournamentScene::getPlayerHP() const { return 100.0f; }
float TournamentScene::getEnemyHP() const { return 100.0f; }
void TournamentScene::doEndAttack(int) {}
void TournamentScene::createChampion(int) {}
void TournamentScene::createChampionImage(int) {}
int TournamentScene::resultLabelRow(int round) { return round >= 3 ? 40 : 43 - round; }
rt::Node* TournamentScene::figureLayerOf(int slot) const { return slot == 0 ? playerLayer_ : enemyLayer_; }
void TournamentScene::runMoves(rt::Node*, const rt::Vec2*, int) {}
void TournamentScene::shake(rt::Node*, const rt::Vec2*) {}
void TournamentScene::buildFightingForm(int, rt::Sprite* const[kFigureParts]) {}
std::string TournamentScene::fontPath() const { return dataManager_->fontPath; }
int TournamentScene::fontSize(int k) const { return dataManager_->fontSize[k - 1]; }
