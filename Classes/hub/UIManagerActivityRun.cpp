// The smithy's day on the activity screen: a press starts the offered activity, a one-second chain
// counts it down on the gauge, its end applies the outcome and shows the result, a comment and the
// next offers. Visitor events apply their outcome at the start and wait for their conversation.
#include <string>

#include "application/SoundManager.h"
#include "hub/ActivityScreen.h"
#include "hub/UIManager.h"
#include "minigame/MiniScene.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressActions.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"
#include "state/SimulManager.h"
#include "story/TalkManager.h"

namespace {

using namespace activity_screen;

// Visitor event 22 has two conversations: its table row names 35, and doSimul swaps in 36 when the
// outcome's grade is 3.
constexpr int kRudeTalkAngry = 36;
constexpr int kRudeTalk = 35;
constexpr int kRudeAngryGrade = 3;

// The conversation each visitor event plays, and which texts it is given.
struct VisitorTalk {
    int id;
    int talk;
    enum Item { kNoItem, kOrdered, kRepair, kGoodsSold } item;
    bool count;  // first number = the count sold
    enum Gold { kNoGold, kSaleGold, kOrderGold } gold;
};
// doSimul looks a row up by id, so the order of rows does not matter but each id should stay
// unique: the first match ends the search. Row 21, for example, plays talk 34 with the sold goods'
// name, the count and the sale gold.
constexpr VisitorTalk kVisitorTalks[] = {
    {15, 28, VisitorTalk::kNoItem, false, VisitorTalk::kNoGold},
    {16, 29, VisitorTalk::kNoItem, false, VisitorTalk::kNoGold},
    {17, 30, VisitorTalk::kNoItem, false, VisitorTalk::kNoGold},
    {18, 31, VisitorTalk::kNoItem, false, VisitorTalk::kNoGold},
    {19, 32, VisitorTalk::kOrdered, false, VisitorTalk::kNoGold},
    {20, 33, VisitorTalk::kRepair, false, VisitorTalk::kNoGold},
    {21, 34, VisitorTalk::kGoodsSold, true, VisitorTalk::kSaleGold},
    {22, kRudeTalk, VisitorTalk::kGoodsSold, false, VisitorTalk::kNoGold},
    {24, 37, VisitorTalk::kOrdered, false, VisitorTalk::kNoGold},
    {25, 38, VisitorTalk::kOrdered, false, VisitorTalk::kNoGold},
    {26, 39, VisitorTalk::kRepair, false, VisitorTalk::kOrderGold},
    {27, 40, VisitorTalk::kOrdered, false, VisitorTalk::kOrderGold},
};

std::string itemName(const DataManager& dm, int itemId) {
    // Item ids start at 1 while the array starts at 0: id 1 reads entry 0 and id 128 reads entry
    // 127. Any other id, such as 0 for no item, gives an empty name instead of a read outside that
    // range.
    if (itemId < 1 || itemId > 128) return std::string();
    return dm.itemInfo[itemId - 1].name;
}

// A picture and a text over it that wait two seconds and remove themselves.
void showPassingLine(UIManager& ui, const std::string& text) {
    rt::Sprite* bar = rt::Sprite::create(kTextBarPicture);
    bar->setPosition(rt::Vec2(ui.w / 2.0f, ui.h / 2.0f - 370.0f));
    ui.activityLayer->addChild(bar, 10);
    rt::Label* line = ui.makeLabel(text, 8);
    line->setTextColor(kResultColour);
    line->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    line->setPosition(rt::Vec2(ui.w / 2.0f, ui.h / 2.0f - 366.0f));
    ui.activityLayer->addChild(line, 11);
    // The bar and the text are siblings, not parent and child, so each needs its own removal
    // sequence; one action cannot run on two nodes.
    for (rt::Node* node : {static_cast<rt::Node*>(bar), static_cast<rt::Node*>(line)})
        node->runAction(
            rt::Sequence::create(rt::DelayTime::create(kResultSeconds), rt::RemoveSelf::create()));
}

// Chains the next stage of the result display after the same wait that showPassingLine uses, so
// the next stage starts as the current line goes away. The action belongs to the activity layer,
// which the callers have already checked for null.
void afterResult(UIManager& ui, void (UIManager::*next)()) {
    UIManager* owner = &ui;
    ui.activityLayer->runAction(rt::Sequence::create(
        rt::DelayTime::create(kResultSeconds), rt::CallFunc::create([owner, next] { (owner->*next)(); })));
}

}  // namespace

void UIManager::doSimul(int slot) {
    if (popupState == kPopupOption || !simul || !data) return;
    const int step = data->tutorialStep;
    // Until the tutorial is done, presses count only at steps 4 to 7; at any other step the press
    // is dropped before anything is stored.
    if (data->tutorialDone != 1 && (step < 4 || step > 7)) return;
    if ((step == 5 || step == 6) && tutorialLayer) tutorialLayer->removeAllChildrenWithCleanup(true);
    SoundManager::PlaySound("sound/button1.wav");
    if (slot < 0 || slot > 2) return;
    // The choice, its countdown and a visitor's outcome (or an order's job) land together.
    rt::StoreBatch batch;
    const int id = simul->slot[slot];
    rt::log("simul select : %d", id);
    simul->selectedActivity = id;
    rt::KeyValueStore::getInstance().setIntegerForKey("SimulSelect", id);

    // Crafting has no countdown here: the press only opens the smith box, and doCraft applies this
    // activity's outcome once a recipe is really made.
    if (id == kCraftActivity) {
        createSmithBox();
        return;
    }
    if (id == kOrderActivity) {
        if (simul->orderReady) {
            simul->doSimul(kOrderActivity);
            // The order's piece waits in the store until the mini-game gives it.
            PendingCraft::keepJob(*data);
            // The screen leaves with the hub scene: nothing may act on its nodes after the change.
            simulShown = 0;
            forgetActivityNodes(*this);
            rt::Director::getInstance()->replaceScene(MiniScene::createScene());
        }
        return;
    }
    // Looked up before input is locked, so a slot without a known activity returns with the screen
    // still usable.
    const s_SimulData* chosen = simul->activity(id);
    if (!chosen) {
        rt::warn("doSimul: slot %d holds no activity", slot);
        return;
    }

    // Input stays locked for the whole run, the result and any comment; doResetSimulButton unlocks
    // it at the end of that chain.
    inputAllowed = 0;
    const int64_t now = rt::Clock::getInstance().now();
    rt::KeyValueStore::getInstance().setIntegerForKey("SimulDelayTime", chosen->duration);
    // The two times also mark that a run is pending: doResetSimul accepts a run only while the end
    // is later than the start. A duration of 5 begun at 1000 stores 1000 and 1005.
    simul->startTime = now;
    simul->endTime = now + chosen->duration;
    simul->countdown = chosen->duration;
    if (talk && talk->TalkState == kGreetingTalk) talk->Next();
    // A new run starts its own countdown; no chain of an earlier one may count it.
    if (activityLayer) activityLayer->stopActionByTag(kCountdownChainTag);
    createSimul(1);

    // Ordinary activities stop here and get their outcome from doResetSimul when the countdown is
    // over. A visitor's outcome is applied now because the conversation below quotes its item,
    // count, gold and grade.
    if (!isVisitorEvent(id)) return;
    simul->doSimul(id);
    if (!talk) return;
    for (const VisitorTalk& v : kVisitorTalks) {
        if (v.id != id) continue;
        if (id <= 22) {
            // When the count went from three to two, the visitor who left is the one who spoke.
            const bool left = simul->prevVisitors == 3 && simul->visitors == 2;
            talk->visitorName = left ? simul->prevVisitorName : simul->visitor.name;
        }
        // A copy, since event 22 may replace the table's talk number further down.
        int conversation = v.talk;
        switch (v.item) {
            case VisitorTalk::kOrdered:
                talk->shopItemName = itemName(*data, simul->orderItem);
                break;
            case VisitorTalk::kRepair:
                talk->shopItemName = itemName(*data, simul->repairItem);
                break;
            case VisitorTalk::kGoodsSold:
                talk->shopItemName = simul->soldGoodsName;
                break;
            default:
                break;
        }
        if (v.count) talk->shopCount = simul->soldCount;
        if (v.gold == VisitorTalk::kSaleGold) talk->shopGold = simul->soldGold;
        if (v.gold == VisitorTalk::kOrderGold) talk->shopGold = simul->orderGold;
        if (id == 22) {
            // Overrides the name chosen above, as this event's visitor has a fixed name from the
            // text table.
            talk->visitorName = labelText(kRudeVisitorNameRow);
            if (simul->resultGrade == kRudeAngryGrade) conversation = kRudeTalkAngry;
            rt::Sprite* prince = rt::Sprite::create(kRudeVisitorPicture);
            prince->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
            prince->setPosition(rt::Vec2(w / 2.0f + 182.0f, 50.0f));
            if (activityLayer) activityLayer->addChild(prince, 4);
        }
        talk->TalkSetting(conversation);
        talk->CreateUI(talkLayer, 0);
        return;
    }
}

// One step of the countdown, which schedules the next step itself. With a countdown of 3, the
// calls at 0, 1 and 2 s lower it to 2, 1 and 0, and the call at 3 s finds 0 and ends the run. If
// the screen is no longer shown, the step returns without scheduling another, and the chain stops.
void UIManager::SimulInfoRefrash() {
    if (simulShown != 1 || !simul || !activityLayer) return;
    const int id = simul->selectedActivity;
    const s_SimulData* running = simul->activity(id);
    const int left = simul->countdown;
    if (left >= 1) {
        simul->countdown = left - 1;
        // The remaining time is written at each step, so the stored value follows the run rather
        // than keeping the full duration set at the start.
        rt::KeyValueStore::getInstance().setIntegerForKey("SimulDelayTime", simul->countdown);
        // Without the activity's data the remaining count stands in as the total for the gauge.
        const int duration = running ? running->duration : left;
        if (gaugeFill)
            gaugeFill->runAction(
                rt::ProgressFromTo::create(kStepSeconds, static_cast<float>(gaugePercent(duration, left)),
                                           static_cast<float>(gaugePercent(duration, left - 1))));
        rt::Action* chain = rt::Sequence::create(rt::DelayTime::create(kStepSeconds),
                                                 rt::CallFunc::create([this] { SimulInfoRefrash(); }));
        // The tag is what lets doSimul find and stop this chain when a new run starts.
        chain->setTag(kCountdownChainTag);
        activityLayer->runAction(chain);
        return;
    }
    if (running && running->iconKind > 0 && simulAnimation) {
        simulAnimation->removeFromParentAndCleanup(true);
        // Cleared along with the removal, so the null check above stays valid on a later run.
        simulAnimation = nullptr;
    }
    if (isVisitorEvent(id))
        simul->countdownEnded = true;  // the refresh tick shows the result once the talk has ended too
    else
        doResetSimul(id);
}

void UIManager::doResetSimul(int activityId) {
    if (!simul || !activityLayer) return;
    // One outcome per start: a late call for a run already finished finds no run and does nothing.
    if (simul->endTime - simul->startTime <= 0) {
        rt::warn("doResetSimul: activity %d has no run to finish", activityId);
        return;
    }
    simul->countdownEnded = false;
    simul->talkEnded = false;
    // Zeroing both times uses up the run: a second call computes 0 - 0 and is turned away by the
    // check above.
    simul->startTime = 0;
    simul->endTime = 0;
    // Visitor events had their outcome applied in doSimul, and applying it again would count it
    // twice. For the others this must come before the lines below, which read the result text,
    // grade and comment it leaves.
    if (!isVisitorEvent(activityId)) simul->doSimul(activityId);

    createSimul(2);
    showPassingLine(*this, simul->resultText);

    const ResultLook look = resultLook(simul->resultGrade);
    if (look.animation) {
        rt::SkeletonAnimation* result =
            rt::SkeletonAnimation::createWithJsonFile(kResultsSkeleton, kResultsAtlas, 1.0f);
        result->setPosition(rt::Vec2(w / 2.0f, h / 2.0f - 80.0f));
        activityLayer->addChild(result, 12);
        result->setAnimation(0, look.animation, false);
        result->setSkin(resultSkin(simul->resultGrade, data ? data->language : 3));
        SoundManager::PlaySound(look.sound);
        result->runAction(
            rt::Sequence::create(rt::DelayTime::create(kResultSeconds), rt::RemoveSelf::create()));
    }
    SimulEffect(activityId, simul->resultGrade);

    // A comment is shown only if there is one and it differs from the previous one. It adds a
    // stage: the buttons come back after one wait without a comment, and after two with it.
    if (simul->commentId >= 1 && simul->commentId != simul->prevCommentId)
        afterResult(*this, &UIManager::doSimulPlusLabel);
    else
        afterResult(*this, &UIManager::doResetSimulButton);
}

void UIManager::doSimulPlusLabel() {
    if (simulShown != 1 || !simul || !activityLayer) return;
    // Marks the comment as used, so the same id is not taken for a new one later.
    simul->commentId = 0;
    showPassingLine(*this, simul->commentText);
    afterResult(*this, &UIManager::doResetSimulButton);
}

void UIManager::doResetSimulButton() {
    if (simulShown != 1 || !simul || !data) return;
    for (int i = 0; i < 3; ++i) {
        // A slot holding 0 or less has no offer, so its button is left as it is.
        if (!simulButtons[i] || simul->slot[i] <= 0) continue;
        simulButtons[i]->setVisible(true);
        simulButtons[i]->setEnabled(true);
    }
    // Returns the tutorial to step 4 and points at the first button again, so the player is led
    // through another activity; a nonzero returnNotice prevents this.
    if (data->tutorialStep == 5 && returnNotice == 0) {
        data->tutorialStep = 4;
        if (simulButtons[0])
            doTutorial(4, simulButtons[0]->getPosition().x, simulButtons[0]->getPosition().y);
    }
    // Step 6 allows only the first offer. This has to follow the loop above, which has just
    // enabled the other two buttons.
    if (data->tutorialStep == 6 && simulButtons[0]) {
        doTutorial(6, simulButtons[0]->getPosition().x, simulButtons[0]->getPosition().y);
        if (simulButtons[1]) simulButtons[1]->setEnabled(false);
        if (simulButtons[2]) simulButtons[2]->setEnabled(false);
    }
    inputAllowed = 1;
}
