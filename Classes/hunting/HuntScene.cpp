// The hunting scene's frame: start-up, the ground states, the map, the map bar, the one-second
// tick and the end of the scene.
#include "hunting/HuntScene.h"

#include "application/HubLink.h"
#include "application/ImageLabel.h"
#include "application/LogoScene.h"
#include "application/RecallPopup.h"
#include "application/SoundManager.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "content/TextureLoading.h"
#include "hunting/HuntNeighbours.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/render/Texture.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/SavedRanges.h"

using world_map::kGrounds;

// If the layer cannot be made, the caller still gets a scene, only an empty one, and the log
// carries a warning.
rt::Scene* HuntScene::createScene() {
    rt::Scene* scene = rt::Scene::create();
    if (HuntScene* layer = HuntScene::create())
        scene->addChild(layer);
    else
        rt::warn("HuntScene: the hunting layer could not be made");
    return scene;
}

HuntScene* HuntScene::create() {
    return rt::createAutoreleased<HuntScene>();
}

// The size is read here because init already needs it to place the map, the bar and the tutorial
// pointer.
HuntScene::HuntScene() {
    visibleSize_ = rt::Director::getInstance()->getVisibleSize();
}

HuntScene::~HuntScene() = default;

// Gives up one reference instead of deleting, so an ImageLabel still held elsewhere outlives the
// pointer that owned it here.
void HuntScene::LabelReleaser::operator()(ImageLabel* label) const {
    if (label) label->release();
}

// A slot outside 0 to 9 falls back to the size in slot 0, so slot 10 gives fontSize[0] rather than
// a read past the slots.
rt::Label* HuntScene::makeLabel(const std::string& text, int slot) const {
    const int size = (slot >= 0 && slot < 10) ? gameState_->fontSize[slot] : gameState_->fontSize[0];
    return rt::Label::createWithTTF(text, gameState_->fontPath, static_cast<float>(size));
}

std::string HuntScene::label(int row) const {
    return g_LabelData.text(row, 0, gameState_->language);
}

// The order matters: the layers must exist before anything is added to them, the textures before
// createBG asks for them, and LoadData before both builders, since createBG reads groundState_ and
// createUI reads hunting_.
bool HuntScene::init() {
    if (!rt::Layer::init()) return false;
    rt::log("HUNTSCENE");
    setKeyboardEnabled(true);

    mapLayer_ = rt::Layer::create();
    uiLayer_ = rt::Layer::create();
    huntLayer_ = rt::Layer::create();
    questionLayer_ = rt::Layer::create();
    infoLayer_ = rt::Layer::create();
    diaryLayer_ = rt::Layer::create();
    blackLayer_ = rt::ColorLayer::create(rt::Color4B(0, 0, 0, 255));
    tutorialLayer_ = rt::Layer::create();
    addChild(mapLayer_, 0);
    addChild(uiLayer_, 1);
    addChild(huntLayer_, 2);
    addChild(questionLayer_, 2);
    addChild(infoLayer_, 3);
    addChild(diaryLayer_, 9);
    // At z 15 this stands above even the tutorial at 10, so the whole screen starts black until
    // the fade begun in createBG uncovers it.
    addChild(blackLayer_, 15);
    addChild(tutorialLayer_, 10);

    textures_ = TextureLoading::get_instance();
    textures_->HuntSceneTexLoad();
    sound_ = SoundManager::getInstance();

    LoadData();
    createBG();
    createUI();

    // Touches stay locked until the delayed setTouch below picks the real state.
    touchState_ = kTouchLocked;
    SoundManager::PlayBGM(kMusic);

    // A pending unlock plays its effect first and swaps in its own start delay, so the map opens
    // to touch on that timing instead.
    const int pending = gameState_->pendingStageUnlock;
    float delay = kStartDelay;
    if (pending >= 1) {
        doUnlockEffect(pending);
        delay = kUnlockStartDelay;
    }
    runAction(rt::Sequence::create(rt::DelayTime::create(delay), rt::CallFunc::create([this] { setTouch(); })));

    // Steps 1 and 19 are the two at which the hub's tutorial sends the player to the hunt tab;
    // here the pointer goes on to the first ground.
    const int step = gameState_->tutorialStep;
    if (step == 1 || step == 19) doTutorial(world_map::pictureCentre(0, visibleSize_.width));
    return true;
}

void HuntScene::LoadData() {
    gameState_ = DataManager::get_instance();
    const int ground = gameState_->hunt ? gameState_->hunt->ground : 0;
    // With no hunt record, or a saved ground that isGround rejects, the selection falls back to
    // ground 0, so it can be used as an index.
    selectedStage_ = saved_range::isGround(ground) ? ground : 0;
    const int huntMax = gameState_->getHuntMax();
    for (int i = 0; i < kGrounds; ++i) groundState_[i] = world_map::groundState(i, huntMax);
    // An end time equal to now counts as run out: with both at 1000, only huntingNow at 1 keeps
    // hunting_ at 1, while an end of 1001 is enough by itself.
    huntEndTime_ = gameState_->getHuntTime();
    // A hunt that ran out under a screen counting none is still owed its return: the countdown
    // stands at zero and its first tick brings her back.
    hunting_ = huntEndTime_ > rt::Clock::getInstance().now() || gameState_->huntingNow == 1 ? 1 : 0;
}

// Works in two passes: the first creates the picture, name and overlay of each ground, the second
// places them.
void HuntScene::createBG() {
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    blackLayer_->runAction(rt::FadeOut::create(kFadeSeconds));

    rt::Sprite* background = rt::Sprite::create("hunting/map/map_bg.png");
    background->setPosition(w / 2.0f, h / 2.0f);
    mapLayer_->addChild(background, 0);

    for (int i = 0; i < kGrounds; ++i) {
        rt::Texture* normal = textures_->getTexture(i);
        // Grounds count from 0 but their files from 1: if ground 0 has no loaded texture, its name
        // is asked for with 1, and its overlay below is button_mapoff1.png.
        rt::Sprite* picture = normal ? rt::Sprite::createWithTexture(normal)
                                     : rt::Sprite::create(TextureLoading::fileName(0, i + 1));
        mapLayer_->addChild(picture, 1);
        groundPicture_[i] = picture;

        const world_map::GroundLayout& layout = world_map::layout(i);
        groundName_[i].reset(new ImageLabel(mapLayer_, g_StageData.text(i, 1, gameState_->language),
                                                      gameState_->fontPath, gameState_->fontSize[0],
                                                      rt::Vec2(0.5f, 1.0f), 255, rt::Vec2(0.0f, 0.0f), 3));
        groundName_[i]->Color(world_map::kNameColour);
        groundName_[i]->Anchor(layout.labelAnchor);

        if (groundState_[i] != world_map::kOpen) {
            rt::Sprite* overlay = rt::Sprite::create("hunting/map/button_mapoff" + std::to_string(i + 1) + ".png");
            // The next ground to open keeps its overlay's own colours, just above the picture. A
            // ground further off gets the overlay tinted black at opacity 200 of 255, on a higher
            // z, so it reads as a dark shape.
            if (groundState_[i] == world_map::kNext) {
                mapLayer_->addChild(overlay, 2);
            } else {
                overlay->setColor(rt::Color3B(0, 0, 0));
                overlay->setOpacity(200);
                mapLayer_->addChild(overlay, 4);
            }
            groundOverlay_[i] = overlay;
        }
    }
    for (int i = 0; i < kGrounds; ++i) groundName_[i]->Position(world_map::labelPosition(i, w));
    for (int i = 0; i < kGrounds; ++i) groundPicture_[i]->setPosition(world_map::pictureCentre(i, w));
    // Overlays copy the picture's position, so this must follow the loop that sets it. An open
    // ground has no overlay and is skipped.
    for (int i = 0; i < kGrounds; ++i)
        if (rt::Sprite* overlay = groundOverlay_[i].get()) overlay->setPosition(groundPicture_[i]->getPosition());
}

// Also called again by HuntTick after the diary closes, so the layer is emptied first; otherwise a
// second bar and button would stack on the old ones. The recall panel comes back only while
// hunting_ is 1.
void HuntScene::createUI() {
    const float w = visibleSize_.width;
    uiLayer_->removeAllChildren();
    hunt_neighbours::buildStatusBar(uiLayer_);

    rt::Sprite* bar = rt::Sprite::create("hunting/map/button_hunting_mainmenu_bg.png");
    bar->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    bar->setPosition(w / 2.0f, 0.0f);
    uiLayer_->addChild(bar, 0);

    rt::Sprite* button = rt::Sprite::create("hunting/button_hunting_mainmenu.png");
    button->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    button->setPosition(w / 2.0f, 20.0f);
    uiLayer_->addChild(button, 1);
    mainMenuButton_ = button;
    rt::Label* caption = rt::Label::createWithTTF(label(74), gameState_->fontPath, 30.0f);
    caption->setPosition(button->getContentSize().width / 2.0f, 27.0f);
    button->addChild(caption);

    if (hunting_ == 1) createRecall();
}

// Restores the texture and name colour but not the position, which lightGround puts back itself.
// If the normal texture is missing, the picture keeps the one it shows.
void HuntScene::doResetBG(int index) {
    if (index < 0 || index >= kGrounds) return;
    if (rt::Sprite* picture = groundPicture_[index].get())
        if (rt::Texture* normal = textures_->getTexture(index)) picture->setTexture(normal);
    if (groundName_[index]) groundName_[index]->Color(world_map::kNameColour);
}

// Only open grounds react; an index out of range or a ground still closed is ignored.
void HuntScene::lightGround(int index, bool lit) {
    if (index < 0 || index >= kGrounds || groundState_[index] != world_map::kOpen) return;
    rt::Sprite* picture = groundPicture_[index].get();
    if (!picture) return;
    const float w = visibleSize_.width;
    if (lit) {
        // The glowing textures follow the normal ones in the same numbering, so ground 2 glows
        // with texture kGrounds + 2. Without one, the name colour and the position still change.
        if (rt::Texture* glow = textures_->getTexture(index + kGrounds)) picture->setTexture(glow);
        if (groundName_[index]) groundName_[index]->Color(world_map::kLitNameColour);
        picture->setPosition(world_map::litPictureCentre(index, w));
    } else {
        doResetBG(index);
        picture->setPosition(world_map::pictureCentre(index, w));
    }
}

// Runs once the start delay is over. The tick is scheduled only here, so a diary's closing is not
// noticed while the opening still plays.
void HuntScene::setTouch() {
    touchState_ = hunting_ == 1 ? kTouchHunting : kTouchMap;
    schedule([this](float dt) { HuntTick(dt); }, 1.0f, "HuntTick");
    // A result rolled as the hub was left (its notice went with the hub) is shown here.
    if (hunting_ == 0 && recall_popup::huntResultWaits(*gameState_)) DiaryPopup();
}

// Acts once for each closing of the diary, because takeDiaryEnded clears the flag it reads; on
// other seconds it returns at once.
void HuntScene::HuntTick(float) {
    if (!hunt_neighbours::takeDiaryEnded()) return;
    createUI();
    // The diary's own page button takes its taps, so the map's music comes back here, in place of
    // the diary's and of the smithy tune its closing starts.
    SoundManager::PlayBGM(kMusic);
}

void HuntScene::onEnter() {
    rt::Layer::onEnter();
    addTouchListener(true);
}

void HuntScene::onExit() {
    // Must come before the layers are set to null: it compares them with the layers the diary and
    // popup hold, and null would make it skip both, leaving them with nodes of a scene that is
    // gone.
    hunt_neighbours::sceneLeaving(diaryLayer_, infoLayer_);
    LogoScene::purgeLeavingLayer(this);
    mapLayer_ = uiLayer_ = huntLayer_ = infoLayer_ = diaryLayer_ = questionLayer_ = tutorialLayer_ = nullptr;
    blackLayer_ = nullptr;
    for (auto& name : groundName_) name.reset();
    rt::Layer::onExit();
}

// Reaches children and grandchildren only, not the layer itself or anything deeper. On uiLayer_
// that would cover the menu button and its caption. Each node gets an action of its own.
void HuntScene::fadeTree(rt::Node* layer, bool in, float seconds) {
    if (!layer) return;
    for (rt::Node* child : layer->getChildren()) {
        child->runAction(in ? static_cast<rt::Action*>(rt::FadeIn::create(seconds)) : rt::FadeOut::create(seconds));
        for (rt::Node* grandchild : child->getChildren())
            grandchild->runAction(in ? static_cast<rt::Action*>(rt::FadeIn::create(seconds))
                                     : rt::FadeOut::create(seconds));
    }
}

// Sets the same two levels as fadeTree, but at once instead of over time.
void HuntScene::setTreeOpacity(rt::Node* layer, uint8_t opacity) {
    if (!layer) return;
    for (rt::Node* child : layer->getChildren()) {
        child->setOpacity(opacity);
        for (rt::Node* grandchild : child->getChildren()) grandchild->setOpacity(opacity);
    }
}

void HuntScene::goToHub() {
    // A second call, from a quick double tap for example, would otherwise delete the textures
    // again and replace the scene twice.
    if (left_) return;
    left_ = true;
    SoundManager::PlaySound("sound/button1.wav");
    textures_->HuntSceneTexDelete();
    // The hub scene is built as the argument, before this one exits, so it may already have
    // claimed the diary or popup; hence the ownership checks in sceneLeaving.
    rt::Director::getInstance()->replaceScene(hub_link::createScene());
}
