// The activity screen: the smithy's stock, visitors, goods and pest mark, and either the three
// offered activities or the running one with its gauge, description and animation.
#include <string>

#include "content/TextFormatter.h"
#include "hub/ActivityScreen.h"
#include "hub/UIManager.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/RotateBy.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"
#include "state/SimulManager.h"
#include "story/TalkManager.h"

namespace {

using activity_screen::attachIconListener;
using activity_screen::buildInfoBubble;
using activity_screen::flashInfoBubble;
using activity_screen::forgetActivityNodes;
using activity_screen::kGoldColour;
using activity_screen::kYellow;
using activity_screen::touchInsideIcon;

// Anchor at the middle of the bottom edge: a picture placed with it stands on its y and is centred
// on its x.
const rt::Vec2 kBottom(0.5f, 0.0f);
const rt::Color4B kMasteryColour(238, 11, 93, 255);
const rt::Color4B kDescriptionColour(181, 181, 181, 255);
const rt::Color4B kBlack(0, 0, 0, 255);

// These tags double as indexes into goodsCount and goodsName. The materials hold 0 to 2 and
// buildGoods continues from 3, so SimulIconTouchBegan can look up a touched icon by its tag alone.
constexpr int kMaterialIconTags[3] = {0, 1, 2};  // wood, ingots, leather
constexpr const char* kMaterialIcons[3] = {"forge/icon_wood.png", "forge/icon_iron.png",
                                           "forge/icon_leather.png"};
constexpr float kMaterialOffsets[3] = {-253.0f, -163.0f, -73.0f};
// The buff marks are kept in the order iron, leather, wood; the icons stand wood, iron, leather.
// The tools keep the same order (1 hammer, 2 scissors, 3 axe at index tool - 1).
constexpr int kBuffSlotOfMaterial[3] = {2, 0, 1};

// Gives null for a state without a mark, which createSimul takes as nothing to draw. The picture
// numbers do not follow the order of the states: 10 maps to picture 2, 11 to 3 and 12 to 1.
const char* pestPicture(int shopState) {
    switch (shopState) {
        case 12:
            return "forge/icon_debuff1.png";
        case 10:
            return "forge/icon_debuff2.png";
        case 11:
            return "forge/icon_debuff3.png";
        default:
            return nullptr;
    }
}

// Position and anchor are in the parent's coordinates. The members are weak handles, so it is
// addChild that keeps the node on the screen; the handle alone would not.
void place(rt::Node* parent, rt::Node* child, const rt::Vec2& at, int z,
           const rt::Vec2& anchor = rt::Vec2(0.5f, 0.5f)) {
    child->setAnchorPoint(anchor);
    child->setPosition(at);
    parent->addChild(child, z);
}

// Counts the filled slots and spreads that many buttons, hiding the rest from the end. This
// presumes that the offers fill the slots from index 0 on. It does not turn visibility on, so
// buttons hidden by mode 2 stay hidden.
void layOutOffers(UIManager& ui) {
    SimulManager* simul = ui.simul;
    const float w = ui.w;
    rt::WeakPtr<rt::MenuItemImage>* simulButtons = ui.simulButtons;
    int offered = 0;
    for (int i = 0; i < 3; ++i)
        if (simul->slot[i] > 0) ++offered;
    const float y = activity_screen::kButtonY;
    switch (offered) {
        // The buttons exist even without an offer, so they are hidden here rather than left
        // standing without captions.
        case 0:
            rt::warn("시뮬레이션 - 발생하면안됨");
            for (rt::MenuItemImage* button : ui.simulButtons) button->setVisible(false);
            break;
        case 1:
            simulButtons[1]->setVisible(false);
            simulButtons[2]->setVisible(false);
            simulButtons[0]->setPosition(rt::Vec2(w / 2.0f, y));
            break;
        // Two offers stand 214 either side of the middle: with w at 720 they are centred at 146
        // and 574.
        case 2:
            simulButtons[0]->setPosition(rt::Vec2(w / 2.0f - 214.0f, y));
            simulButtons[1]->setPosition(rt::Vec2(w / 2.0f + 214.0f, y));
            simulButtons[2]->setVisible(false);
            break;
        // Three offers keep the evenly spaced places that createSimul gave them.
        default:
            break;
    }
}

// Puts the gauge, description, animation and sound of the running activity where the offers stood.
// The activity record may be null, so every use of it is guarded: the description is then empty
// and the animation is left out.
void buildRunningView(UIManager& ui) {
    SimulManager* simul = ui.simul;
    const float w = ui.w, h = ui.h;
    rt::Layer* activityLayer = ui.activityLayer;
    for (rt::MenuItemImage* button : ui.simulButtons) button->setVisible(false);
    const int id = simul->LoadSelectedActivity();
    const s_SimulData* running = simul->activity(id);

    ui.gaugeFrame = rt::Sprite::create(activity_screen::kGaugeFramePicture);
    place(activityLayer, ui.gaugeFrame, rt::Vec2(w / 2.0f, 266.0f), 9, kBottom);
    ui.gaugePicture = rt::Sprite::create(activity_screen::kGaugeFillPicture);
    ui.gaugeFill = rt::ProgressBar::create(ui.gaugePicture);
    // The bar changes in width only, and the midpoint on the left edge makes it grow from left to
    // right.
    ui.gaugeFill->setBarChangeRate(rt::Vec2(1.0f, 0.0f));
    ui.gaugeFill->setMidpoint(rt::Vec2(0.0f, 0.5f));
    ui.gaugeFill->setPercentage(0.0f);
    // The frame is anchored at its middle and the fill at its left corner, so half the frame's
    // width is taken off. With w at 720 and a frame 600 wide, the fill starts at x 60, level with
    // the frame's left edge.
    place(activityLayer, ui.gaugeFill,
          rt::Vec2(w / 2.0f - ui.gaugeFrame->getContentSize().width / 2.0f, 266.0f), 10,
          rt::Vec2(0.0f, 0.0f));

    ui.gaugeTextBar = rt::Sprite::create(activity_screen::kTextBarPicture);
    place(activityLayer, ui.gaugeTextBar, rt::Vec2(w / 2.0f, h / 2.0f - 370.0f), 9);
    simul->currentDescription = running ? running->description : std::string();
    ui.gaugeText = ui.makeLabel(simul->currentDescription, 8);
    ui.gaugeText->setTextColor(kDescriptionColour);
    place(activityLayer, ui.gaugeText, rt::Vec2(w / 2.0f, h / 2.0f - 366.0f), 10);

    // One countdown chain per running activity: a chain still waiting from before the rebuild goes
    // on counting (into the new gauge); only when none is left does a step start one now.
    if (activityLayer->getActionByTag(activity_screen::kCountdownChainTag)) {
        // The waiting chain will take its next step later, so the new gauge, made at 0, is set to
        // the time already passed at once.
        ui.gaugeFill->setPercentage(static_cast<float>(
            activity_screen::gaugePercent(running ? running->duration : 0, simul->countdown)));
    } else {
        // This step can end the activity and call createSimul again from inside, which replaces
        // the nodes made above. Nothing after it may rely on them without the test that follows.
        ui.SimulInfoRefrash();
    }
    if (!ui.simulShown || !ui.gaugeFill) return;  // the step finished the activity and rebuilt the screen

    // The activity's iconName serves as both animation and skin name, so the skeleton file needs
    // both under that name.
    if (running && running->iconKind > 0) {
        ui.simulAnimation = rt::SkeletonAnimation::createWithJsonFile(activity_screen::kActionsSkeleton,
                                                                      activity_screen::kActionsAtlas, 1.0f);
        place(activityLayer, ui.simulAnimation, rt::Vec2(w / 2.0f - 226.0f, 344.0f), 11);
        ui.simulAnimation->setAnimation(0, running->iconName, true);
        ui.simulAnimation->setSkin(running->iconName);
        const activity_screen::LoopSound& loop = activity_screen::loopSound(running->iconKind);
        // Some kinds have no looping sound, shown by a null file. Otherwise the sound is given the
        // activity's whole duration, not what is left of the countdown.
        if (loop.file) ui.RepeatSound(loop.file, loop.period, static_cast<float>(running->duration));
    }
}

// Draws the three material counters and, behind them, the marks of the tools at work. Two orders
// meet here: m follows the icons from left to right, b follows the buff and tool arrays.
void buildStock(UIManager& ui) {
    SimulManager* simul = ui.simul;
    const float w = ui.w;
    rt::Layer* activityLayer = ui.activityLayer;
    place(activityLayer, rt::Sprite::create(activity_screen::kTopBarPicture), rt::Vec2(w / 2.0f, 1059.0f), 1,
          kBottom);
    for (int m = 0; m < 3; ++m) {
        const float x = w / 2.0f + kMaterialOffsets[m];
        rt::Sprite* icon = rt::Sprite::create(kMaterialIcons[m]);
        icon->setTag(kMaterialIconTags[m]);
        place(activityLayer, icon, rt::Vec2(x, 954.0f), 1, kBottom);
        attachIconListener(ui, icon, &UIManager::SimulIconTouchBegan, &UIManager::SimulIconTouchEnded);
        place(activityLayer, ui.makeLabel(formatText("%d", {simul->goodsCount[m]}), 0),
              rt::Vec2(x + 28.0f, 973.0f), 2);

        // For wood, m is 0 and b is 2, so its marks go to slot 2 and depend on toolMinutes[2], the
        // axe. Indexing the marks with m would light them over the wrong material.
        const int b = kBuffSlotOfMaterial[m];
        ui.buffRings[b] = rt::Sprite::create(activity_screen::kBuffRingPicture);
        place(activityLayer, ui.buffRings[b], rt::Vec2(x - 3.0f, 1003.0f), 0);
        // One full turn a second; the glow below fades in and out over the same second. Both lie
        // at z 0, behind the icon at z 1.
        ui.buffRings[b]->runAction(rt::RepeatForever::create(rt::RotateBy::create(1.0f, 360.0f)));
        ui.buffGlows[b] = rt::Sprite::create(activity_screen::kBuffGlowPicture);
        place(activityLayer, ui.buffGlows[b], rt::Vec2(x - 3.0f, 1003.0f), 0);
        ui.buffGlows[b]->runAction(rt::RepeatForever::create(
            rt::Sequence::create(rt::FadeIn::create(0.5f), rt::FadeOut::create(0.5f))));
        ui.buffLabels[b] = ui.makeLabel("200%", 0);
        ui.buffLabels[b]->setTextColor(kYellow);
        ui.buffLabels[b]->enableOutline(kBlack, 1);
        place(activityLayer, ui.buffLabels[b], rt::Vec2(x - 2.0f, 1049.0f), 2);
        // The marks are built whether or not a tool is active and merely hidden at 0 minutes, so
        // the handles of all three slots are filled on any stock display.
        const bool buffed = simul->toolMinutes[b] >= 1;
        ui.buffRings[b]->setVisible(buffed);
        ui.buffGlows[b]->setVisible(buffed);
        ui.buffLabels[b]->setVisible(buffed);
    }
}

// Needs both a visitor count above zero and the newVisitor mark; otherwise neither icon, figure
// nor greeting appears. Within that, showFlag governs the figure and greetFlag the greeting,
// independently of each other.
void buildVisitor(UIManager& ui) {
    SimulManager* simul = ui.simul;
    const float w = ui.w;
    rt::Layer* activityLayer = ui.activityLayer;
    if (simul->visitors <= 0 || !simul->newVisitor) return;
    rt::Sprite* icon = rt::Sprite::create(activity_screen::kVisitorsPicture);
    icon->setTag(activity_screen::kVisitorsTag);
    place(activityLayer, icon, rt::Vec2(w / 2.0f + 16.0f, 954.0f), 1, kBottom);
    attachIconListener(ui, icon, &UIManager::SimulIconTouchBegan, &UIManager::SimulIconTouchEnded);
    place(activityLayer, ui.makeLabel(formatText("%d", {simul->visitors}), 0),
          rt::Vec2(w / 2.0f + 52.0f, 976.0f), 2, rt::Vec2(1.0f, 0.5f));

    s_Chara& visitor = simul->visitor;
    if (visitor.showFlag == 1) {
        // createSimul has already removed the earlier figure with the layer's children, so these
        // handles are emptied before the new parts are stored.
        for (rt::WeakPtr<rt::Node>& part : visitor.pictures) part.reset();
        const rt::Vec2 body(w / 2.0f + 182.0f, 50.0f);
        struct Part {
            const char* file;
            int look;  // 0 the visitor type, 1 the first look, 2 the second
            float dx, dy;
            int z;
            int slot;  // body, armour, back hair, hand armour, sword, hair
        };
        // The offsets are measured from the feet of the body, and z stacks the parts: back hair 3,
        // body 4, armour 5, hair and sword 6, hand armour 7. The hand must stay above the sword to
        // appear to hold it.
        const Part parts[] = {
            {"main/character/body/rival_body%d.png", 0, 0.0f, 0.0f, 4, 0},
            {"main/character/backhair/rival_backhair%d.png", 0, 6.0f, 264.0f, 3, 2},
            {"main/character/hair/rival_hair%d.png", 0, -13.0f, 313.0f, 6, 5},
            {"main/character/sword/sword%d.png", 1, -93.0f, 0.0f, 6, 4},
            {"main/character/armor/armor%d.png", 2, 11.0f, 0.0f, 5, 1},
            {"main/character/armor/hand_armor%d.png", 2, -108.0f, 165.0f, 7, 3},
        };
        for (const Part& p : parts) {
            // Look 0 takes the visitor's kind, look 1 takes parts[0] and look 2 takes parts[1].
            // Armour and hand armour share look 2, so they come from the same set.
            const int number = p.look == 0 ? visitor.kind : visitor.parts[p.look - 1];
            rt::Sprite* sprite = rt::Sprite::create(formatText(p.file, {number}));
            place(activityLayer, sprite, rt::Vec2(body.x + p.dx, body.y + p.dy), p.z, kBottom);
            visitor.pictures[p.slot].reset(sprite);
        }
    }
    if (visitor.greetFlag == 1 && ui.talk) {
        // Cleared before the conversation is set up, so a rebuild of the screen, which runs this
        // function again, does not start the greeting a second time.
        visitor.greetFlag = 0;
        ui.talk->talkQueue.clear();
        ui.talk->Next();
        ui.talk->visitorName = visitor.name;
        ui.talk->TalkSetting(activity_screen::kGreetingTalk);
        ui.talk->CreateUI(ui.talkLayer, 0);
    }
}

// Goods follow the three materials in goodsCount. For k of 4 the count is goodsCount[7], the tag 7
// and the picture icon_sell5.png. A good that is out of stock leaves its place empty; the others
// do not move up.
void buildGoods(UIManager& ui) {
    SimulManager* simul = ui.simul;
    rt::Layer* activityLayer = ui.activityLayer;
    for (int k = 0; k < 10; ++k) {
        const int count = simul->goodsCount[k + 3];
        if (count <= 0) continue;
        rt::Sprite* icon = rt::Sprite::create(formatText("simul/icon_sell%d.png", {k + 1}));
        icon->setTag(k + 3);
        place(activityLayer, icon, ui.layoutRowA[k], 1, kBottom);
        attachIconListener(ui, icon, &UIManager::SimulIconTouchBegan, &UIManager::SimulIconTouchEnded);
        rt::Sprite* badge = rt::Sprite::create(activity_screen::kBadgePicture);
        place(activityLayer, badge, ui.layoutRowB[k], 2, kBottom);
        const rt::Size size = badge->getContentSize();
        // The count is a child of the badge, so its position is measured inside the badge picture.
        place(badge, ui.makeLabel(formatText("%d", {count}), 0),
              rt::Vec2(size.width / 2.0f, size.height / 2.0f + 2.0f), 0);
    }
}

}  // namespace

// Does nothing when the screen is not shown, so a repeated call is harmless. The handles are
// dropped along with the nodes they refer to.
void UIManager::deleteSimul() {
    if (simulShown != 1) return;
    simulShown = 0;
    if (activityLayer) activityLayer->removeAllChildrenWithCleanup(true);
    forgetActivityNodes(*this);
}

// Builds the screen from the current state and may be called while it already stands, since it
// clears the layer first. Only mode 2 is treated specially: it hides and disables the offers. If
// the layer or a manager is absent, it returns before changing anything.
void UIManager::createSimul(int mode) {
    if (!activityLayer || !simul || !data) return;
    // This removes the children, not the actions running on the layer itself. The countdown chain
    // is looked up on the layer, which is how it can outlive a rebuild and be found by
    // buildRunningView.
    activityLayer->removeAllChildrenWithCleanup(true);
    forgetActivityNodes(*this);
    // Set before anything is built, because buildRunningView and the test after it read this flag
    // to learn whether the screen still stands.
    simulShown = 1;

    // Options button in a menu of its own.
    rt::MenuItemImage* option = rt::MenuItemImage::create(
        activity_screen::kOptionPicture, activity_screen::kOptionPicture, [this](rt::Ref*) { doOPTION(); });
    option->setPosition(rt::Vec2(w / 2.0f + 271.0f, 1015.0f));
    rt::Menu* optionMenu = rt::Menu::create(option);
    // With the menu at the layer's origin, the item's position reads as a layer coordinate.
    optionMenu->setPosition(rt::Vec2(0.0f, 0.0f));
    activityLayer->addChild(optionMenu, 1);

    nameBubble = rt::Sprite::create(activity_screen::kNameBubblePicture);
    place(activityLayer, nameBubble, rt::Vec2(w / 2.0f, h / 2.0f), 3, kBottom);
    // The bubble is kept ready but transparent. Its label has an opacity of its own, so the touch
    // handlers have to change both.
    nameBubble->setOpacity(0);
    nameBubbleLabel = makeLabel("", 0);
    nameBubbleLabel->setTextColor(kYellow);
    const rt::Size nameSize = nameBubble->getContentSize();
    place(nameBubble, nameBubbleLabel, rt::Vec2(nameSize.width / 2.0f, nameSize.height / 2.0f), 0);
    nameBubbleLabel->setOpacity(0);

    buildInfoBubble(*this, activityLayer, 8, 3);

    // The three offers.
    rt::Menu* activityMenu = rt::Menu::create();
    activityMenu->setPosition(rt::Vec2(0.0f, 0.0f));
    activityLayer->addChild(activityMenu, 10);
    // A button is made for a slot without an offer too, as layOutOffers and buildRunningView use
    // all three handles without testing them.
    for (int i = 0; i < 3; ++i) {
        rt::MenuItemImage* button =
            rt::MenuItemImage::create(activity_screen::kButtonPicture, activity_screen::kButtonPicture,
                                      [this, i](rt::Ref*) { doSimul(i); });
        button->setAnchorPoint(kBottom);
        // Places the buttons 210 apart: with w at 720 they are centred at 150, 360 and 570.
        button->setPosition(rt::Vec2(w / 2.0f - 210.0f + 210.0f * i, activity_screen::kButtonY));
        button->setEnabled(true);
        activityMenu->addChild(button);
        simulButtons[i] = button;
        if (mode == 2) {
            button->setVisible(false);
            button->setEnabled(false);
        }
        if (const s_SimulData* offer = simul->activity(simul->slot[i])) {
            rt::Label* caption = makeLabel(offer->name, 8);
            caption->setHorizontalAlignment(rt::TextHAlignment::CENTER);
            const rt::Size size = button->getContentSize();
            caption->setPosition(rt::Vec2(size.width / 2.0f, size.height / 2.0f + 2.0f));
            // As a child of the button, the caption moves and disappears with it when layOutOffers
            // rearranges the row.
            button->addChild(caption);
            simulButtonLabels[i] = caption;
        }
    }
    layOutOffers(*this);

    if (simul->endTime - simul->startTime > 0) {
        buildRunningView(*this);
        // The nested createSimul has then drawn the stock, goods and totals already; going on
        // would add a second set over them.
        if (simulShown != 1 || !gaugeFill) return;  // its step finished the activity: a new screen stands
    }
    buildStock(*this);
    buildVisitor(*this);
    buildGoods(*this);

    simulGoldLabel = makeLabel(formatText("%d", {data->gold}), 0);
    simulGoldLabel->setTextColor(kGoldColour);
    // Anchored at the right edge, so a longer number grows to the left and its last digit stays in
    // place.
    place(activityLayer, simulGoldLabel, rt::Vec2(w / 2.0f - 38.0f, 1087.0f), 2, rt::Vec2(1.0f, 0.5f));
    simulMasteryLabel = makeLabel(formatText("%d", {data->smith ? data->smith->mastery : 0}), 0);
    simulMasteryLabel->setTextColor(kMasteryColour);
    place(activityLayer, simulMasteryLabel, rt::Vec2(w / 2.0f + 269.0f, 1087.0f), 2, rt::Vec2(1.0f, 0.5f));

    if (const char* pest = pestPicture(simul->shopState))
        place(activityLayer, rt::Sprite::create(pest), rt::Vec2(w / 2.0f - 260.0f, 870.0f), 1, kBottom);

    // Runs after layOutOffers, so the pointer gets the button's final position. doTutorial
    // advances the step, so a later rebuild does not repeat it.
    if (data->tutorialStep == 4 && simulButtons[0])
        doTutorial(4, simulButtons[0]->getPosition().x, simulButtons[0]->getPosition().y);
}

// The hit test comes first, as the rest reads touchedIcon. False leaves the touch to others.
// During a conversation, a touch on an icon is still claimed but shows nothing.
bool UIManager::SimulIconTouchBegan(rt::Touch* touch, rt::Event*) {
    if (!touchInsideIcon(*this, touch)) return false;
    if (talk && talk->TalkState != 0) return true;
    const int t = touchedIcon->getTag();
    // Other screens build their own info bubble into the same handles, so they are bound to this
    // layer's copy before the texts are written.
    activity_screen::bindInfoBubble(*this, activityLayer);
    if (nameBubble) nameBubble->setOpacity(255);
    // The tag picks both place and text. Tag 1 uses layoutPoints[1] lowered by 84; tag 7 is a good
    // and uses layoutRowA[4] lowered by 37.
    if (t >= 0 && t <= 12) {
        // Under the material's counter (layout point t + 1), or under the goods icon.
        const rt::Vec2 at = t <= 2 ? rt::Vec2(layoutPoints[t].x, layoutPoints[t].y - 84.0f)
                                   : rt::Vec2(layoutRowA[t - 3].x, layoutRowA[t - 3].y - 37.0f);
        nameText = simul->goodsName[t];
        if (nameBubble) {
            nameBubble->setPosition(at);
            nameBubbleLabel->setString(nameText);
            nameBubbleLabel->setOpacity(255);
        }
        infoText1 = simul->goodsName[t];
        // The description rows must lie one after another in the order of the goods, because the
        // tag is added to the first row's number.
        infoText2 = labelText(activity_screen::kGoodsInfoRow + t);
    } else {
        // Any other tag is treated as the visitors icon, so a new kind of icon needs a branch of
        // its own. It has no name bubble, and the one raised above is hidden again.
        if (nameBubble) {
            nameBubble->setOpacity(0);
            nameBubbleLabel->setOpacity(0);
        }
        infoText1 = labelText(activity_screen::kVisitorsTitleRow);
        infoText2 = labelText(activity_screen::kVisitorsInfoRow);
    }
    if (infoLine1) infoLine1->setString(infoText1);
    if (infoLine2) infoLine2->setString(infoText2);
    flashInfoBubble(*this);
    return true;
}

// Hides the name bubble when the finger lifts. The info bubble is left alone here, since
// flashInfoBubble was given charge of it when the touch began.
void UIManager::SimulIconTouchEnded(rt::Touch*, rt::Event*) {
    if (talk && talk->TalkState != 0) return;
    if (nameBubble) nameBubble->setOpacity(0);
    if (nameBubbleLabel) nameBubbleLabel->setOpacity(0);
}
