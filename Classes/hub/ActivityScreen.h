// What the smithy's screens (the activity screen, its run and results, the category box and the
// recipe list) share: their pictures, rows, timings and the rules a test checks them by, and the
// few helpers they build with. The screens themselves are members of UIManager.
#pragma once

#include <string>

#include "runtime/base/Types.h"

class UIManager;
namespace rt {
class Event;
class Layer;
class Node;
class Touch;
}  // namespace rt

namespace activity_screen {

constexpr const char* kOptionPicture = "main/botton_option.png";
constexpr const char* kNameBubblePicture = "forge/iconname.png";
constexpr const char* kInfoBubblePicture = "info/infobg.png";
constexpr const char* kButtonPicture = "simul/button_sellshop.png";
constexpr const char* kGaugeFramePicture = "simul/main_shop_gage1.png";
constexpr const char* kGaugeFillPicture = "simul/main_shop_gage2.png";
constexpr const char* kTextBarPicture = "simul/main_shop_bar.png";
constexpr const char* kTopBarPicture = "simul/top_bar.png";
constexpr const char* kBuffRingPicture = "forge/eff_buff2.png";
constexpr const char* kBuffGlowPicture = "forge/eff_buff1.png";
constexpr const char* kVisitorsPicture = "forge/icon_guest.png";
constexpr const char* kBadgePicture = "simul/icon_sell_number.png";
constexpr const char* kRudeVisitorPicture = "main/character/prince.png";
constexpr const char* kActionsSkeleton = "spine/actions.json";
constexpr const char* kActionsAtlas = "spine/actions.atlas";
constexpr const char* kResultsSkeleton = "spine/results.json";
constexpr const char* kResultsAtlas = "spine/results.atlas";

constexpr float kButtonY = 154.0f;
constexpr int kVisitorsTag = 13;
constexpr int kGreetingTalk = 26;
constexpr int kGoodsInfoRow = 176;  // + the icon's tag 0..12
constexpr int kVisitorsInfoRow = 189;
constexpr int kVisitorsTitleRow = 190;
constexpr int kRudeVisitorNameRow = 207;
constexpr float kBubbleFadeSeconds = 0.25f;
constexpr float kBubbleHoldSeconds = 1.0f;
constexpr float kStepSeconds = 1.0f;
constexpr float kResultSeconds = 2.0f;
// The countdown chain on the activity layer carries this tag, so that a rebuild finds it.
constexpr int kCountdownChainTag = 0x5171;
constexpr int kCraftActivity = 1;
constexpr int kOrderActivity = 23;
constexpr int kFirstVisitorEvent = 15;
constexpr int kLastVisitorEvent = 27;

const rt::Color4B kYellow(255, 204, 0, 255);
const rt::Color4B kGoldColour(219, 160, 59, 255);
const rt::Color4B kResultColour(65, 204, 200, 255);

inline bool isVisitorEvent(int id) {
    return id >= kFirstVisitorEvent && id <= kLastVisitorEvent;
}

// Percent of the gauge with `left` of `duration` seconds to go, in whole numbers (0/33/66/100 for 3).
int gaugePercent(int duration, int left);

// The effect an activity's icon kind repeats while it runs, and its period.
struct LoopSound {
    const char* file;  // nullptr for kind 0 and unknown kinds
    float period;
};
const LoopSound& loopSound(int iconKind);
// How many delayed repeats follow the first play: duration / period in single precision, truncated.
int repeatCount(float duration, float period);

// The flying material icons after activities 2, 3 and 4: how many fly for a result grade and buff
// multiplier (0 for other activities and grades).
int flyingIconCount(int activityId, int grade, int multiplier);

// Animation and skin of a result grade 1..4 (nullptr animation for any other), the skin with "kr"
// in Korean; and its sound.
struct ResultLook {
    const char* animation;
    const char* sound;
};
ResultLook resultLook(int grade);
std::string resultSkin(int grade, int language);

// ---- Helpers the smithy screens build with ----

// Forgets every activity-screen node reference (the layer's children are gone or going).
void forgetActivityNodes(UIManager& ui);
// A listener on `icon` that does not swallow; it tells UIManager which icon was touched
// (touchedIcon) and then calls `began` and `ended`.
void attachIconListener(UIManager& ui, rt::Node* icon, bool (UIManager::*began)(rt::Touch*, rt::Event*),
                        void (UIManager::*ended)(rt::Touch*, rt::Event*));
// Whether the touch lies inside the touched icon's own rectangle (0, 0, width, height).
bool touchInsideIcon(const UIManager& ui, rt::Touch* touch, bool useStart = false);
// The transparent info bubble and its two lines on `layer` at `z`; the first line at `firstLineSlot`.
void buildInfoBubble(UIManager& ui, rt::Layer* layer, int z, int firstLineSlot);
// The bubble and both lines fade in, wait and fade out (each its own copy).
void flashInfoBubble(UIManager& ui);
// Points the info-bubble members at the bubble standing on `layer` (none when it has none). The
// activity screen, the recipe list and the equipment popup share the members while each has its
// own bubble, and a cleared bubble layer would leave them pointing at nothing; every touch that
// shows a bubble binds its own first.
void bindInfoBubble(UIManager& ui, rt::Node* layer);

}  // namespace activity_screen
