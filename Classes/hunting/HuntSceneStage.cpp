// The stage popup of an open ground and the monster popup of one of its monsters, with their drop
// icons that open the item information.
#include <functional>

#include "application/SoundManager.h"
#include "content/StageTables.h"
#include "hunting/HuntNeighbours.h"
#include "hunting/HuntScene.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"

namespace {

// Builds the stage popup and, on top of it, the monster popup, both from the one StageManager held
// in stage_. createHunt creates that object for selectedStage_ and createInfo reads it for
// infoMonster_, so the stage popup has to be built first. Both builders empty their layer, fill it
// and leave it at zero opacity, to be faded in afterwards. Drop icons carry their item number as
// the tag and have their own listener; touchState_ decides whether a touch on one opens the item
// information.
const rt::Color3B kWinCaption(231, 11, 72);
// A win caption of two lines ("Winning\nRate") stands this much higher than one of a single line, so
// that its lower line clears the percentage beneath it and its upper one stays inside the panel.
constexpr float kTwoLineCaptionLift = 12.0f;
const rt::Color3B kWinValue(232, 212, 179);
const rt::Color4B kOutline(0, 0, 0, 255);

// The pattern must contain %d, since replace throws when the position is not found. For example,
// "info/item_line%d.png" with 3 gives "info/item_line3.png".
std::string numbered(const char* pattern, int n) {
    std::string text(pattern);
    const size_t at = text.find("%d");
    return text.replace(at, 2, std::to_string(n));
}

// A listener of one drop icon. Not swallowing: faded icons of an earlier popup stay on their layer
// and must not take taps from the grounds beneath them.
rt::EventListenerTouchOneByOne* dropListener(const std::function<bool(rt::Touch*, rt::Node*)>& body, rt::Node* icon) {
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    // The listener holds the icon weakly, so it does not keep a removed icon alive, and a touch
    // that comes after the icon is gone is not claimed.
    rt::WeakPtr<rt::Node> target(icon);
    listener->onTouchBegan = [body, target](rt::Touch* touch, rt::Event*) {
        rt::Node* node = target.get();
        return node ? body(touch, node) : false;
    };
    return listener;
}

}  // namespace

// Integer division picks the row and the remainder the column. With w = 640, slot 0 lies at (104,
// 243) and slot 7, the third of the second row, at (320, 140).
rt::Vec2 HuntScene::stageDropPosition(int slot, float w) {
    return rt::Vec2(w / 2.0f - 216.0f + 108.0f * static_cast<float>(slot % 5), 243.0f - 103.0f * static_cast<float>(slot / 5));
}

// Expects selectedStage_ to be a valid stage counted from one, because the name is read from table
// row selectedStage_ - 1. It can be called again for another stage: the layer is emptied and the
// old StageManager replaced.
void HuntScene::createHunt() {
    const float w = visibleSize_.width;
    SoundManager::PlaySound("sound/button1.wav");
    huntLayer_->removeAllChildren();

    // Kept in a member and not as a local because createInfo needs the same facts when a monster
    // is tapped later.
    stage_ = std::make_unique<StageManager>();
    stage_->createStage(selectedStage_);
    const StageManager& facts = *stage_;
    const int lang = gameState_->language;

    auto addSprite = [&](const std::string& file, const rt::Vec2& anchor, const rt::Vec2& at, int z) {
        rt::Sprite* sprite = rt::Sprite::create(file);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        huntLayer_->addChild(sprite, z);
        return sprite;
    };
    auto addLabel = [&](const std::string& text, int slot, const rt::Vec2& anchor, const rt::Vec2& at, int z) {
        rt::Label* text_label = makeLabel(text, slot);
        text_label->setAnchorPoint(anchor);
        text_label->setPosition(at);
        huntLayer_->addChild(text_label, z);
        return text_label;
    };
    const rt::Vec2 centre(0.5f, 0.5f);
    const rt::Vec2 bottom(0.5f, 0.0f);

    addSprite("hunting/big_bg.png", bottom, rt::Vec2(w / 2.0f, 0.0f), 0);
    addSprite("hunting/logo_hunting.png", bottom, rt::Vec2(w / 2.0f, 827.0f), 1);
    addLabel(g_StageData.text(selectedStage_ - 1, 1, lang), 0, rt::Vec2(0.0f, 0.5f), rt::Vec2(w / 2.0f - 228.0f, 789.0f), 2)
        ->setColor(rt::Color3B(0, 0, 0));
    addLabel(facts.description, 3, rt::Vec2(0.0f, 0.5f), rt::Vec2(w / 2.0f - 242.0f, 722.0f), 2)
        ->setColor(rt::Color3B(255, 207, 175));
    addLabel(facts.difficultyWord, 0, rt::Vec2(1.0f, 0.5f), rt::Vec2(w / 2.0f + 228.0f, 789.0f), 2);
    addSprite("hunting/hunting_ground_bg.png", bottom, rt::Vec2(w / 2.0f, 393.0f), 1);
    addSprite("hunting/hunting_item_bg.png", bottom, rt::Vec2(w / 2.0f, 100.0f), 1);
    addLabel(label(216), 0, centre, rt::Vec2(w / 2.0f, 360.0f), 2);
    addLabel(label(217), 8, rt::Vec2(0.0f, 0.5f), rt::Vec2(w / 2.0f - 171.0f, 858.0f), 2);
    addLabel(StageManager::durationText(facts.stageTime), 8, rt::Vec2(1.0f, 0.5f), rt::Vec2(w / 2.0f + 175.0f, 856.0f), 2)
        ->setColor(rt::Color3B(238, 11, 73));

    // Both buttons share one picture and differ in caption and place. The caption is a child of
    // the button, so its position is measured from the button's corner and it moves with the
    // button.
    auto addButton = [&](int captionRow, float x) {
        rt::Sprite* button = addSprite("hunting/button_hunting_close.png", bottom, rt::Vec2(x, 19.0f), 1);
        rt::Label* caption = makeLabel(label(captionRow), 0);
        caption->setPosition(95.0f, 33.0f);
        button->addChild(caption);
        return button;
    };
    closeButton_ = addButton(21, w / 2.0f - 193.0f);
    sendOffButton_ = addButton(59, w / 2.0f + 193.0f);

    // The frames listed here belonged to the layer just emptied, so the list is started afresh
    // along with them.
    monsterFrames_.clear();
    for (int i = 0; i < StageManager::kMonsters; ++i) {
        const float x = w / 2.0f - 197.0f + 130.0f * static_cast<float>(i);
        // Monsters open in order: a clearCount of 0 shows the first, 1 shows the first two. The
        // locked ones therefore come last, and as they add no frame, an index into monsterFrames_
        // is also the monster's index in the stage facts.
        if (facts.clearCount < i) {
            addSprite("info/monster_lock.png", centre, rt::Vec2(x, 525.0f), 2);
            continue;
        }
        // The frame is drawn one level above the monster's picture, so its border covers the
        // picture's edges.
        rt::Sprite* frame = addSprite(numbered("info/monster_line%d.png", facts.monsterGrade[i]), centre, rt::Vec2(x, 524.0f), 3);
        frame->setScale(0.75f);
        rt::Sprite* picture =
            addSprite(numbered("hunting/hunting_popup/monster%d.png", facts.monsterNumber[i]), centre, rt::Vec2(x, 525.0f), 2);
        picture->setScale(0.4f);
        rt::Label* caption = addLabel(label(215), 7, centre, rt::Vec2(x, 648.0f), 3);
        caption->setLineHeight(30.0f);
        caption->setHorizontalAlignment(rt::TextHAlignment::CENTER);  // each line over its column
        // This needs the line count of the finished text, so it follows the line height setting. A
        // two-line caption moves from 648 to 660.
        if (caption->getStringNumLines() > 1) caption->setPositionY(648.0f + kTwoLineCaptionLift);
        caption->setColor(kWinCaption);
        caption->enableOutline(kOutline, 1);
        rt::Label* chance = addLabel(facts.winRateText[i], 0, centre, rt::Vec2(x, 611.0f), 3);
        chance->setColor(kWinValue);
        chance->enableOutline(kOutline, 1);
        monsterFrames_.push_back(frame);
    }

    rt::EventDispatcher* dispatcher = rt::Director::getInstance()->getEventDispatcher();
    for (int k = 0; k < StageManager::kStageDrops; ++k) {
        const int item = facts.stageDrop[k];
        // Item 0 marks an empty slot. Its place stays blank, because positions follow the slot
        // number k and not the number of icons placed so far.
        if (item == 0) continue;
        const rt::Vec2 at = stageDropPosition(k, w);
        rt::Sprite* frame = addSprite(numbered("info/item_line%d.png", facts.stageDropGrade[k]), bottom,
                                      rt::Vec2(at.x, at.y - 11.0f), 4);
        frame->setScale(0.5f);
        rt::Sprite* icon = addSprite(numbered("item/material/item%d.png", item), bottom, at, 3);
        icon->setScale(0.5f);
        // The tag is how the item number reaches HuntDropTouchBegan, which is given nothing but
        // the touch and the icon.
        icon->setTag(item);
        dispatcher->addEventListenerWithSceneGraphPriority(
            dropListener([this](rt::Touch* touch, rt::Node* node) { return HuntDropTouchBegan(touch, node); }, icon),
            icon);
    }

    // This must come after the last node is added, or that node would show at full strength before
    // the fade begins.
    setTreeOpacity(huntLayer_, 0);
    const int step = gameState_->tutorialStep;
    // Steps 2 and 20 wait for a stage popup. doTutorial moves them to 3 and 21, the two values
    // doHunt checks when the send-off button is used.
    if ((step == 2 || step == 20) && sendOffButton_) doTutorial(sendOffButton_->getPosition());
}

namespace {

// Whether the touch lies on the icon's own rectangle.
bool onIcon(rt::Touch* touch, const rt::Node* icon) {
    if (!icon || !touch) return false;
    // Converting to the icon's own space undoes its scale of 0.5, so the test uses the unscaled
    // size: an icon 100 wide and drawn 50 wide is still tested from 0 to 100.
    const rt::Vec2 local = icon->convertToNodeSpace(touch->getLocation());
    const rt::Size size = icon->getContentSize();
    return rt::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

}  // namespace

// A touch on the icon is claimed even when nothing opens. The state check matters because these
// icons remain on their layer while the monster popup lies over them, and must not open an item
// from there.
bool HuntScene::HuntDropTouchBegan(rt::Touch* touch, rt::Node* icon) {
    if (!onIcon(touch, icon)) return false;
    const int item = icon->getTag();
    if (item > 0 && touchState_ == kTouchStagePopup) {
        SoundManager::PlaySound("sound/button1.wav");
        hunt_neighbours::openItemPopup(infoLayer_, 0, item);
    }
    return true;
}

// The counterpart for the monster popup's icons. It answers in that popup's touch state alone, so
// one tap cannot open items from both popups.
bool HuntScene::MonsterDropTouchBegan(rt::Touch* touch, rt::Node* icon) {
    if (!onIcon(touch, icon)) return false;
    const int item = icon->getTag();
    if (item > 0 && touchState_ == kTouchMonsterPopup) hunt_neighbours::openItemPopup(infoLayer_, 4, item);
    return true;
}

// The state changes before the popup is built, so a second call finds it changed and does not
// build the popup twice. createInfo leaves its nodes invisible, and the fade here is what brings
// them into view.
void HuntScene::doInfo() {
    if (touchState_ != kTouchStagePopup) return;
    touchState_ = kTouchMonsterPopup;
    createInfo();
    fadeTree(infoLayer_, true, kMonsterFadeSeconds);
}

void HuntScene::createInfo() {
    SoundManager::PlaySound("sound/button1.wav");
    infoLayer_->removeAllChildren();
    // Without a stage popup built earlier there are no facts to show, and the layer is left empty.
    if (!stage_) return;
    const StageManager& facts = *stage_;
    // An index out of range falls back to the first monster, which keeps every array read below
    // within bounds.
    const int i = infoMonster_ >= 0 && infoMonster_ < StageManager::kMonsters ? infoMonster_ : 0;
    const float cx = visibleSize_.width / 2.0f;
    const float cy = visibleSize_.height / 2.0f;

    auto addSprite = [&](const std::string& file, const rt::Vec2& at, int z) {
        rt::Sprite* sprite = rt::Sprite::create(file);
        sprite->setPosition(at);
        infoLayer_->addChild(sprite, z);
        return sprite;
    };
    auto addLabel = [&](const std::string& text, int slot, const rt::Vec2& anchor, const rt::Vec2& at) {
        rt::Label* text_label = makeLabel(text, slot);
        text_label->setAnchorPoint(anchor);
        text_label->setPosition(at);
        infoLayer_->addChild(text_label, 2);
        return text_label;
    };
    auto outlined = [&](rt::Label* text_label, const rt::Color3B& colour) {
        text_label->setColor(colour);
        text_label->enableOutline(kOutline, 1);
    };
    const rt::Vec2 centre(0.5f, 0.5f);
    const rt::Vec2 left(0.0f, 0.5f);
    const rt::Vec2 right(1.0f, 0.5f);

    addSprite("main/talk/talk_bg_black.png", rt::Vec2(cx, cy), 0);
    addSprite("info/hunting_popup_monster.png", rt::Vec2(cx, cy), 1);
    addLabel(facts.monsterName[i], 8, centre, rt::Vec2(cx, cy + 278.0f))->setColor(rt::Color3B(0, 0, 0));
    addLabel(std::to_string(facts.leftCombatValue[i]), 0, centre, rt::Vec2(cx - 35.0f, cy - 74.0f))
        ->setColor(rt::Color3B(167, 0, 89));
    addLabel(std::to_string(facts.rightCombatValue[i]), 0, centre, rt::Vec2(cx + 71.0f, cy - 74.0f))
        ->setColor(rt::Color3B(109, 22, 223));
    rt::Label* winCaption = addLabel(label(151), 0, left, rt::Vec2(cx - 140.0f, cy - 112.0f));
    winCaption->setLineHeight(30.0f);
    outlined(winCaption, kWinCaption);
    outlined(addLabel(facts.winRateText[i], 0, right, rt::Vec2(cx + 140.0f, cy - 122.0f)), kWinValue);
    outlined(addLabel("Kill", 0, left, rt::Vec2(cx - 140.0f, cy - 157.0f)), kWinCaption);
    outlined(addLabel(facts.killCountText[i], 0, right, rt::Vec2(cx + 140.0f, cy - 157.0f)), kWinValue);
    addSprite(numbered("info/monster_line%d.png", facts.monsterGrade[i]), rt::Vec2(cx, cy + 98.0f), 3);
    addSprite(numbered("hunting/hunting_popup/monster%d.png", facts.monsterNumber[i]), rt::Vec2(cx, cy + 98.0f), 2)
        ->setScale(0.54f);

    rt::EventDispatcher* dispatcher = rt::Director::getInstance()->getEventDispatcher();
    for (int j = 0; j < StageManager::kMonsterDrops; ++j) {
        // The drops of all monsters lie in one flat array, kMonsterDrops to each. The first drop
        // of monster 2 is therefore at 2 * kMonsterDrops.
        const int slot = i * StageManager::kMonsterDrops + j;
        // Here an empty slot is told by its grade, whereas the stage popup goes by the item
        // number.
        if (facts.monsterDropGrade[slot] <= 0) continue;
        // The icons stand 105 apart: the first at cx - 105, the second at cx, the third at cx +
        // 105. A skipped slot leaves its gap.
        const rt::Vec2 at(cx - 105.0f + 105.0f * static_cast<float>(j), cy - 225.0f);
        addSprite(numbered("info/item_line%d.png", facts.monsterDropGrade[slot]), at, 3)->setScale(0.5f);
        rt::Sprite* icon = addSprite(numbered("item/material/item%d.png", facts.monsterDrop[slot]), at, 2);
        icon->setScale(0.5f);
        icon->setTag(facts.monsterDrop[slot]);
        dispatcher->addEventListenerWithSceneGraphPriority(
            dropListener([this](rt::Touch* touch, rt::Node* node) { return MonsterDropTouchBegan(touch, node); }, icon),
            icon);
    }

    rt::Sprite* close = addSprite("hunting/button_hunting_close.png", rt::Vec2(cx, cy - 345.0f), 2);
    rt::Label* caption = makeLabel(label(21), 0);
    caption->setPosition(95.0f, 33.0f);
    close->addChild(caption);
    infoCloseButton_ = close;

    // Everything starts invisible, the close button's caption included, until doInfo fades the
    // layer in over a quarter of a second.
    setTreeOpacity(infoLayer_, 0);
}
