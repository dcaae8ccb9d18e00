/*
 * Supplies the calculations and building blocks for the activity screens, while the nodes
 * themselves are kept in UIManager members. The number and lookup functions depend on their
 * arguments alone. Touch handling runs through touchedIcon: the listener stores the icon first,
 * then calls the UIManager handler, which can test the touch with touchInsideIcon. An info bubble
 * is built transparent, found again with bindInfoBubble and shown with flashInfoBubble, and these
 * three rely on the same picture and child order.
 */
#include "hub/ActivityScreen.h"

#include "hub/UIManager.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"

namespace activity_screen {

// Multiplies before dividing, as the integer quotient alone would stay 0 until the end: 7 seconds
// with 3 left gives 4 * 100 / 7 = 57. A duration of zero or less counts as finished. The result is
// not clamped, so `left` must stay within 0 to `duration`.
int gaugePercent(int duration, int left) {
    if (duration <= 0) return 100;
    return (duration - left) * 100 / duration;
}

const LoopSound& loopSound(int iconKind) {
    // Periods are the single-precision values of the two-decimal numbers.
    static const LoopSound kSounds[] = {
        {nullptr, 0.0f},
        {"sound/axe.wav", 1.5f},
        {"sound/hammer.wav", 1.5f},
        {"sound/tanning.wav", 1.5f},
        {"sound/zzz.wav", 3.67f},
        {"sound/speech.wav", 2.27f},
        {"sound/note.wav", 2.33f},
        {"sound/idea.wav", 1.33f},
        {"sound/pen.wav", 2.1f},
        {"sound/megaphone.wav", 0.83f},
        {"sound/broom.wav", 1.67f},
        {"sound/money.wav", 1.17f},
        {"sound/catch.wav", 2.0f},
        {"sound/weights.wav", 1.67f},
    };
    constexpr int kKinds = sizeof kSounds / sizeof kSounds[0];
    // An unknown kind shares the silent entry 0, so the reference is valid for any argument.
    return kSounds[(iconKind >= 0 && iconKind < kKinds) ? iconKind : 0];
}

// The silent entry has period 0, which would otherwise be a division by zero. For 10 seconds of a
// 3.67 second sound, 2.72 is cut to 2 repeats.
int repeatCount(float duration, float period) {
    if (period <= 0.0f) return 0;
    return static_cast<int>(duration / period);
}

// Better grades send more icons: activity 3 with grade 1 and multiplier 2 gives 3 * 2 = 6.
int flyingIconCount(int activityId, int grade, int multiplier) {
    if (activityId < 2 || activityId > 4) return 0;
    switch (grade) {
        case 1:
            return 3 * multiplier;
        case 2:
            return 2 * multiplier;
        case 3:
            return multiplier;
        default:
            return 0;
    }
}

ResultLook resultLook(int grade) {
    switch (grade) {
        case 1:
            return {"awesome", "sound/awesome.wav"};
        case 2:
            return {"cool", "sound/cool.wav"};
        case 3:
            return {"good", "sound/good.wav"};
        case 4:
            return {"bad", "sound/bad.wav"};
        default:
            return {nullptr, nullptr};
    }
}

// Grade 1 gives "awesomekr" for language 0 and "awesome" for any other; a grade without an
// animation gives an empty string.
std::string resultSkin(int grade, int language) {
    const ResultLook look = resultLook(grade);
    if (!look.animation) return std::string();
    return language == 0 ? std::string(look.animation) + "kr" : std::string(look.animation);
}

// Only clears the pointers; removing the nodes from the layer is left to the caller.
void forgetActivityNodes(UIManager& ui) {
    for (int i = 0; i < 3; ++i) {
        ui.simulButtons[i] = nullptr;
        ui.simulButtonLabels[i] = nullptr;
        ui.buffGlows[i] = nullptr;
        ui.buffRings[i] = nullptr;
        ui.buffLabels[i] = nullptr;
    }
    ui.gaugeFrame = ui.gaugePicture = ui.gaugeTextBar = nullptr;
    ui.gaugeText = nullptr;
    ui.gaugeFill = nullptr;
    ui.simulAnimation = nullptr;
    ui.nameBubble = nullptr;
    ui.nameBubbleLabel = nullptr;
    ui.infoBubble = nullptr;
    ui.infoLine1 = ui.infoLine2 = nullptr;
    ui.simulIconListener = nullptr;
    ui.simulGoldLabel = ui.simulMasteryLabel = nullptr;
}

void attachIconListener(UIManager& ui, rt::Node* icon, bool (UIManager::*began)(rt::Touch*, rt::Event*),
                        void (UIManager::*ended)(rt::Touch*, rt::Event*)) {
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    UIManager* owner = &ui;
    // The listener lives and dies with its icon, so the icon pointer it keeps is never stale.
    listener->onTouchBegan = [owner, icon, began](rt::Touch* touch, rt::Event* event) {
        // Set before the handler runs, because touchInsideIcon reads it. The end of a touch sets
        // it again, as another icon may have been touched in between.
        owner->touchedIcon = icon;
        return (owner->*began)(touch, event);
    };
    listener->onTouchEnded = [owner, icon, ended](rt::Touch* touch, rt::Event* event) {
        owner->touchedIcon = icon;
        (owner->*ended)(touch, event);
    };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, icon);
}

// The touch is converted into the icon's own space, so the test needs only its content size. Edges
// count as inside: in an 80 by 80 icon, (80, 80) is a hit.
bool touchInsideIcon(const UIManager& ui, rt::Touch* touch, bool useStart) {
    if (!ui.touchedIcon || !touch) return false;
    const rt::Vec2 world = useStart ? touch->getStartLocation() : touch->getLocation();
    const rt::Vec2 local = ui.touchedIcon->convertToNodeSpace(world);
    const rt::Size size = ui.touchedIcon->getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}

void buildInfoBubble(UIManager& ui, rt::Layer* layer, int z, int firstLineSlot) {
    ui.infoBubble = rt::Sprite::create(kInfoBubblePicture);
    ui.infoBubble->setPosition(rt::Vec2(ui.w / 2.0f, ui.h / 2.0f + 430.0f));
    ui.infoBubble->setOpacity(0);
    layer->addChild(ui.infoBubble, z);
    const rt::Size size = ui.infoBubble->getContentSize();

    ui.infoLine1 = ui.makeLabel("", firstLineSlot);
    ui.infoLine1->setTextColor(kYellow);
    ui.infoLine1->setAnchorPoint(rt::Vec2(0.5f, 1.0f));
    ui.infoLine1->setPosition(rt::Vec2(size.width / 2.0f, size.height - 15.0f));
    ui.infoLine1->setOpacity(0);
    // The first line must be added before the second, since bindInfoBubble tells the two labels
    // apart by child order alone.
    ui.infoBubble->addChild(ui.infoLine1);

    ui.infoLine2 = ui.makeLabel("", 3);
    ui.infoLine2->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    if (ui.data && ui.data->lineHeight > 0)
        ui.infoLine2->setLineHeight(static_cast<float>(ui.data->lineHeight));
    ui.infoLine2->setAnchorPoint(rt::Vec2(0.5f, 1.0f));
    ui.infoLine2->setPosition(rt::Vec2(size.width / 2.0f, size.height - 45.0f));
    ui.infoLine2->setOpacity(0);
    ui.infoBubble->addChild(ui.infoLine2);
}

void flashInfoBubble(UIManager& ui) {
    rt::Node* parts[3] = {ui.infoBubble, ui.infoLine2, ui.infoLine1};
    for (rt::Node* part : parts) {
        if (!part) continue;
        part->runAction(rt::Sequence::create(rt::FadeIn::create(kBubbleFadeSeconds),
                                             rt::DelayTime::create(kBubbleHoldSeconds),
                                             rt::FadeOut::create(kBubbleFadeSeconds)));
    }
}

// Clears the members first, so a null layer or a failed search leaves them null rather than stale.
// The first sprite with the bubble picture and at least two labels is taken.
void bindInfoBubble(UIManager& ui, rt::Node* layer) {
    ui.infoBubble = nullptr;
    ui.infoLine1 = ui.infoLine2 = nullptr;
    if (!layer) return;
    for (rt::Node* child : layer->getChildren()) {
        auto* bubble = dynamic_cast<rt::Sprite*>(child);
        if (!bubble || bubble->getPictureName() != kInfoBubblePicture) continue;
        rt::Label* lines[2] = {};
        int found = 0;
        for (rt::Node* part : bubble->getChildren())
            if (auto* line = dynamic_cast<rt::Label*>(part); line && found < 2) lines[found++] = line;
        if (found < 2) continue;
        ui.infoBubble = bubble;
        ui.infoLine1 = lines[0];
        ui.infoLine2 = lines[1];
        return;
    }
}

}  // namespace activity_screen
