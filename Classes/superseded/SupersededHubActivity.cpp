// The earlier activity screen of the smithy's day: the planned activities as buttons, the running
// one's gauge counted down second by second, and its result.
#include "superseded/SupersededHub.h"

#include "content/ItemTables.h"
#include "content/TextFormatter.h"
#include "hub/ActivityScreen.h"
#include "hub/UIManager.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressActions.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"
#include "story/TalkManager.h"
#include "superseded/SupersededFades.h"

using namespace activity_screen;

namespace {

// Anchor at the middle of the bottom edge, so most positions passed to put name the point a
// picture stands on, not its centre.
const rt::Vec2 kBottom(0.5f, 0.0f);
// Serves both as the delay between ticks and as the length of each gauge movement, so one movement
// ends about when the next begins. Changing it also changes how long a counted "second" lasts.
constexpr float kStep = 1.0f;
// Shared by the result sentence, the result animation and the delays that lead to the next stage.
// They must agree, or a sentence would overlap its successor or leave a gap.
constexpr float kShowSeconds = 2.0f;
// This id never starts a countdown: doSimul opens the smith box for it and returns.
constexpr int kSmithBoxActivity = 1;
// Falls inside the visitor range but has no conversation. SimulTick sends it straight to
// doResetSimul, which does not run ids 15 to 27 either, so for 23 this class never calls the
// manager's doSimul.
constexpr int kNotCarriedOut = 23;

// Decides how SimulTick ends a countdown: true leads through a conversation, false goes directly
// to the result.
bool isVisitorActivity(int id) {
    return id >= 15 && id <= 27 && id != kNotCarriedOut;
}

// The goods icons and their count badges, as offsets from the centre, the live screen's places.
const float kGoodsAt[10][2] = {{-234, 713}, {16, 583}, {139, 642}, {254, 589}, {-183, 482},
                               {29, 458},   {245, 400}, {-223, 323}, {-42, 323}, {130, 323}};
const float kBadgeAt[10][2] = {{-171, 694}, {-23, 599}, {89, 765},  {225, 599}, {-242, 479},
                               {-23, 479},  {203, 438}, {-242, 323}, {10, 323},  {203, 323}};

// Ids count from 1, so id 1 is element 0 and an id of 0 or past the end gives null. The pointer
// goes into simulList itself and must not be kept across a change to that vector.
const s_SimulData* activityOf(SimulManager* s, int id) {
    if (!s || id < 1 || id > static_cast<int>(s->simulList.size())) return nullptr;
    return &s->simulList[id - 1];
}

}  // namespace

// Rebuilds the whole activity screen from the manager's state. Mode 2 starts with the choice
// buttons hidden, for the time a result is showing; doResetSimulButton brings them back. Whether a
// countdown is drawn depends on the start and end times, not on the mode.
void SupersededHub::createSimul(int mode) {
    rt::Layer* layer = m_SimulLayer.get();
    SimulManager* s = m_SimulManager;
    if (!layer || !s || !m_DataManager) return;
    layer->removeAllChildren();
    const float W = m_VisibleSize.width, H = m_VisibleSize.height;
    for (int i = 0; i < 10; ++i) {
        // Just x is measured from the middle of the screen; y is used as it stands. On a screen
        // 720 wide, the first goods icon lands at x = 360 - 234 = 126, y = 713.
        m_GoodsPos[i] = rt::Vec2(W / 2 + kGoodsAt[i][0], kGoodsAt[i][1]);
        m_GoodsNumberPos[i] = rt::Vec2(W / 2 + kBadgeAt[i][0], kBadgeAt[i][1]);
    }
    const std::string font = m_DataManager->getFont();
    auto put = [&](rt::Node* parent, const std::string& file, const rt::Vec2& at, int z, const rt::Vec2& anchor = kBottom) {
        rt::Sprite* p = rt::Sprite::create(file);
        p->setAnchorPoint(anchor);
        p->setPosition(at);
        parent->addChild(p, z);
        return p;
    };
    // Leaves the label's default anchor in place; callers that need right-aligned numbers set
    // their own afterwards.
    auto text = [&](rt::Node* parent, const std::string& t, const rt::Vec2& at, int z) {
        rt::Label* l = rt::Label::createWithTTF(t, font, 30);
        l->setPosition(at);
        parent->addChild(l, z);
        return l;
    };
    put(layer, "simul/main_shopbg.png", rt::Vec2(W / 2, H / 2), 0, rt::Vec2(0.5f, 0.5f));
    int filled = 0;
    for (int j = 0; j < 3; ++j) {
        // The three places are W/2 - 214, W/2 and W/2 + 214. This is the layout for three
        // activities; fewer are moved below.
        rt::Sprite* b = put(layer, kButtonPicture, rt::Vec2(W / 2 - 214 + 214 * j, kButtonY), 10);
        b->setVisible(mode != 2);
        m_SimulButton[j] = b;
        m_SimulButtonLabel[j].reset();
        // A slot of 0 is empty, and a slot whose id is not in the table counts as empty too, so
        // neither gets a caption nor adds to filled.
        if (const s_SimulData* a = s->slot[j] > 0 ? activityOf(s, s->slot[j]) : nullptr) {
            ++filled;
            m_SimulButtonLabel[j] =
                text(b, a->name, rt::Vec2(b->getContentSize().width / 2, b->getContentSize().height / 2), 1);
        }
    }
    // The placing below goes by the number of filled slots, not by which ones they are, so it
    // relies on slots being filled from the first onward. With filled == 1 the button kept is the
    // one for slot 0.
    if (filled == 0) {
        rt::log("시뮬레이션 - 발생하면안됨");
        for (auto& b : m_SimulButton) b->setVisible(false);
    } else if (filled == 1) {
        m_SimulButton[1]->setVisible(false);
        m_SimulButton[2]->setVisible(false);
        // A single button takes the middle place. Its visibility is left alone, so mode 2 still
        // keeps it hidden.
        m_SimulButton[0]->setPosition(rt::Vec2(W / 2, kButtonY));
    } else if (filled == 2) {
        // Two buttons take the outer places, which moves the second from W/2 to W/2 + 214 and
        // leaves the middle empty.
        m_SimulButton[0]->setPosition(rt::Vec2(W / 2 - 214, kButtonY));
        m_SimulButton[1]->setPosition(rt::Vec2(W / 2 + 214, kButtonY));
        m_SimulButton[2]->setVisible(false);
    }
    // The mark of a running activity. doSimul sets the end to now plus the duration, and
    // doResetSimul sets both times to 0, which makes this test fail and leaves the gauge out.
    if (s->endTime > s->startTime) {
        for (auto& b : m_SimulButton) b->setVisible(false);
        // The id comes from the store, where doSimul wrote it before calling here.
        const int a = rt::KeyValueStore::getInstance().getIntegerForKey("SimulSelect");
        rt::Sprite* frame = put(layer, kGaugeFramePicture, rt::Vec2(W / 2, 266), 9);
        m_SimulGaugeFrame = frame;
        rt::Sprite* fill = rt::Sprite::create(kGaugeFillPicture);
        m_SimulGaugeFill = fill;
        rt::ProgressBar* gauge = rt::ProgressBar::create(fill);
        // With the midpoint on the left edge and change along x alone, the fill grows from left to
        // right at full height.
        gauge->setMidpoint(rt::Vec2(0, 0.5f));
        gauge->setBarChangeRate(rt::Vec2(1, 0));
        // Starts empty even when a half-finished countdown is redrawn; the next tick gives the
        // movement its true starting percentage, so the gauge catches up within one step.
        gauge->setPercentage(0);
        gauge->setAnchorPoint(rt::Vec2(0, 0));
        // The gauge is anchored at its lower left corner, so half the frame's width is taken off
        // to line up both left edges.
        gauge->setPosition(rt::Vec2(W / 2 - frame->getContentSize().width / 2, 266));
        layer->addChild(gauge, 10);
        m_SimulGauge = gauge;
        m_SimulBar = put(layer, kTextBarPicture, rt::Vec2(W / 2, 162), 9);
        // Null when the stored id is not in the table. The description is then empty and no
        // animation is made, but the countdown still goes on.
        const s_SimulData* running = activityOf(s, a);
        s->currentDescription = running ? running->description : std::string();
        rt::Label* label = text(layer, s->currentDescription, rt::Vec2(W / 2, 206), 10);
        label->setColor(rt::Color3B(181, 181, 181));
        m_SimulLabel = label;
        scheduleSimulTick();
        // The running activity's animation, silent here.
        if (running && running->iconKind > 0) {
            rt::SkeletonAnimation* animation =
                rt::SkeletonAnimation::createWithJsonFile(kActionsSkeleton, kActionsAtlas, 1.0f);
            animation->setPosition(rt::Vec2(W / 2 - 226, 344));
            layer->addChild(animation, 11);
            // One name selects both the movement and the skin, so the skeleton file needs the two
            // under the same iconName.
            animation->setAnimation(0, running->iconName, true);
            animation->setSkin(running->iconName);
            m_SimulAnimation = animation;
        }
    }
    // The stock bar: visitors, goods, gold and smith points, and the shop's trouble.
    put(layer, kTopBarPicture, rt::Vec2(W / 2, 1059), 1);
    // Wood, iron and leather, drawn blue while the tool that speeds them (timers 3, 1, 2) runs.
    const char* materialIcons[3] = {"simul/icon_wood.png", "simul/icon_iron.png", "simul/icon_leather.png"};
    // Maps a material's place in the row to its index in toolMinutes, which counts from 0. Wood is
    // m = 0 and reads toolMinutes[2], the third timer.
    const int buffOfMaterial[3] = {2, 0, 1};
    for (int m = 0; m < 3; ++m) {
        put(layer, materialIcons[m], rt::Vec2(W / 2 - 252 + 90 * m, 950), 1);
        rt::Label* stock = text(layer, formatText("%d", {s->goodsCount[m]}), rt::Vec2(W / 2 - 216 + 90 * m, 972), 2);
        // Anchored on the right edge, so a longer number grows to the left and its last digit
        // stays put.
        stock->setAnchorPoint(rt::Vec2(1, 0.5f));
        if (s->toolMinutes[buffOfMaterial[m]] > 0) stock->setColor(rt::Color3B(0, 0, 255));
    }
    if (s->visitors > 0) {
        put(layer, "simul/icon_guest.png", rt::Vec2(W / 2 + 252, 950), 1);
        text(layer, formatText("%d", {s->visitors}), rt::Vec2(W / 2 + 288, 972), 2);
    }
    for (int g = 1; g <= 10; ++g) {
        // Cleared before the count is checked, so goods that have run out do not keep a label from
        // the previous build.
        m_GoodsLabel[g - 1].reset();
        // The first three entries of goodsCount are the materials, so goods 1 to 10 sit at indices
        // 3 to 12. Goods 1 reads index 3 and uses position 0.
        const int count = s->goodsCount[g + 2];
        if (count <= 0) continue;
        put(layer, formatText("simul/icon_sell%d.png", {g}), m_GoodsPos[g - 1], 1);
        rt::Sprite* badge = put(layer, kBadgePicture, m_GoodsNumberPos[g - 1], 2);
        // The number is a child of its badge, so its position is in the badge's own coordinates.
        m_GoodsLabel[g - 1] = text(badge, formatText("%d", {count}),
                                   rt::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2 + 2), 1);
    }
    rt::Label* gold = text(layer, formatText("%d", {m_DataManager->getGold()}), rt::Vec2(W / 2 - 38, 1087), 2);
    gold->setAnchorPoint(rt::Vec2(1, 0.5f));
    gold->setColor(rt::Color3B(219, 160, 59));
    m_SimulGoldLabel = gold;
    rt::Label* points = text(layer, formatText("%d", {m_DataManager->getSmithPoint()}), rt::Vec2(W / 2 + 269, 1087), 2);
    points->setAnchorPoint(rt::Vec2(1, 0.5f));
    points->setColor(rt::Color3B(238, 11, 93));
    m_SimulPointLabel = points;
    // States 12, 10 and 11 select pictures 1, 2 and 3 in that order; any other state gives 0 and
    // draws nothing. State 11, for example, shows icon_debuff3.png.
    const int trouble = s->shopState == 12 ? 1 : s->shopState == 10 ? 2 : s->shopState == 11 ? 3 : 0;
    if (trouble) put(layer, formatText("simul/icon_debuff%d.png", {trouble}), rt::Vec2(W / 2 - 260, 872), 1);
}

// One pending step: a rebuilt screen finds the step already waiting and starts no second chain,
// so the countdown never runs at double speed.
void SupersededHub::scheduleSimulTick() {
    if (isScheduled(kSimulTickKey)) return;
    scheduleOnce([this](float) { SimulTick(); }, kStep, kSimulTickKey);
}

// Starts the activity behind one of the three buttons; slot counts from 0. An empty slot or an
// unknown id is logged and changes nothing.
void SupersededHub::doSimul(int slot) {
    SimulManager* s = m_SimulManager;
    if (!s || slot < 0 || slot > 2) return;
    const int a = s->slot[slot];
    const s_SimulData* activity = activityOf(s, a);
    if (!activity) {
        rt::warn("SupersededHub: slot %d holds no activity", slot);
        return;
    }
    rt::log("simul select : %d", a);
    // Kept in memory and in the store: SimulTick prefers the first, createSimul reads the second,
    // so both must be written before the screen is rebuilt.
    s->selectedActivity = a;
    rt::KeyValueStore& kv = rt::KeyValueStore::getInstance();
    kv.setIntegerForKey("SimulSelect", a);
    // The smith box opens over this screen without touching the times or the stored seconds.
    // Closing it returns the state to kOldActivity.
    if (a == kSmithBoxActivity) {
        m_PopupState = kOldSmithBox;
        old_fades::fadeNode(m_Dimmer.get(), true);
        createSmithBox();
        old_fades::reveal(m_SmithBoxLayer.get(), true);
        return;
    }
    const int64_t now = rt::Clock::getInstance().now();
    kv.setIntegerForKey("SimulDelayTime", activity->duration);
    // The seconds left live in the store for this screen; the live count stays at 0, so the live
    // clock does not count the same activity down a second time.
    s->countdown = 0;
    s->startTime = now;
    // Must be set before createSimul, which draws the gauge and schedules the first tick because
    // the end now lies after the start.
    s->endTime = now + activity->duration;
    createSimul(1);
}

// Takes one step of the countdown, or finishes the activity once the stored seconds have reached
// 0.
void SupersededHub::SimulTick() {
    // This step is done: the next one may be scheduled (a once-callback still counts as
    // scheduled while it runs).
    unschedule(kSimulTickKey);
    // With another popup in front or the screen closed, the chain stops here and the remaining
    // seconds stay in the store. A later createSimul with the times still set starts it again from
    // there.
    if (m_PopupState != kOldActivity || !m_SimulManager) return;
    SimulManager* s = m_SimulManager;
    rt::KeyValueStore& kv = rt::KeyValueStore::getInstance();
    const int r = kv.getIntegerForKey("SimulDelayTime");
    // Falls back to the stored id when the manager holds no selection.
    const int id = s->selectedActivity > 0 ? s->selectedActivity : kv.getIntegerForKey("SimulSelect");
    const s_SimulData* activity = activityOf(s, id);
    // At least 1, because the percentages below divide by it.
    const int d = activity && activity->duration > 0 ? activity->duration : 1;
    if (r >= 1) {
        s->countdown = 0;
        kv.setIntegerForKey("SimulDelayTime", r - 1);
        // Moves the gauge over the second now being spent. With d = 4, r = 4 goes from 0 to 25 and
        // r = 1 from 75 to 100. The next tick finds 0 and finishes, so a duration of 4 ends on the
        // fifth tick.
        if (rt::ProgressBar* gauge = m_SimulGauge.get())
            gauge->runAction(rt::ProgressFromTo::create(kStep, static_cast<float>((d - r) * 100 / d),
                                                        static_cast<float>((d - r + 1) * 100 / d)));
        scheduleSimulTick();
        return;
    }
    if (activity && activity->iconKind > 0) {
        if (rt::SkeletonAnimation* animation = m_SimulAnimation.get()) animation->removeFromParentAndCleanup(true);
        m_SimulAnimation.reset();
    }
    if (!isVisitorActivity(id)) {
        doResetSimul(id);
        return;
    }
    // A visitor's activity is carried out here, before the talk fields are filled from the
    // manager. doResetSimul leaves these ids out, so it does not happen twice; it also clears this
    // flag.
    s->countdownEnded = true;
    s->doSimul(id);
    TalkManager* talk = m_TalkManager;
    if (!talk) return;
    talk->visitorName = s->visitor.name;
    // Item numbers count from 1, while the table row counts from 0. Outside 1 to 200 the name
    // stays empty.
    const std::string itemName =
        s->orderItem >= 1 && s->orderItem <= 200 ? g_ItemData.text(s->orderItem - 1, 1, m_DataManager->language) : "";
    // The ids map onto conversations 28 to 40: 15 to 18 give 28 to 31, 19 to 21 give 32 to 34, 22
    // gives 35 or 36, 24 and 25 give 37 and 38, 26 and 27 give 39 and 40. Id 23 has already left
    // above.
    int conversation = 0;
    if (id >= 15 && id <= 18) conversation = 13 + id;
    if (id == 19 || id == 24 || id == 25 || id == 27) talk->shopItemName = itemName;
    if (id == 19) conversation = 32;
    if (id == 20) talk->shopItemName = s->orderItemName, conversation = 33;
    if (id == 21) talk->shopItemName = s->soldGoodsName, talk->shopCount = s->soldCount, talk->shopGold = s->soldGold,
                  conversation = 34;
    if (id == 22) conversation = s->resultGrade == 3 ? 36 : 35;
    // Grade 3 leads to conversation 36 and sets no item name; the other grades lead to 35, which
    // gets the sold goods' name.
    if (id == 22 && conversation == 35) talk->shopItemName = s->soldGoodsName;
    if (id == 24 || id == 25) conversation = 13 + id;
    if (id == 26) talk->shopGold = s->orderGold, conversation = 39;
    if (id == 27) talk->shopGold = s->orderGold, conversation = 40;
    talk->TalkSetting(conversation);
    if (rt::Layer* layer = m_SimulTalkLayer.get()) talk->CreateUI(layer, 0);
    watchVisitorTalk(id);
}

// A visitor's activity ends when the visitor's conversation does: the screen then shows its
// result and offers the next activities, rather than standing at 0 s for good.
void SupersededHub::watchVisitorTalk(int activity) {
    schedule(
        [this, activity](float) {
            // Looks four times a second and keeps waiting while the box is open. Without a talk
            // manager it goes on to the result at once.
            if (m_TalkManager && m_TalkManager->isBoxOpen()) return;
            // Stopped before the result is started, so one conversation yields one result.
            unschedule(kVisitorTalkKey);
            doResetSimul(activity);
        },
        0.25f, kVisitorTalkKey);
}

void SupersededHub::doResetSimul(int activity) {
    SimulManager* s = m_SimulManager;
    if (!s) return;
    s->rudeVisitorFlag = 0;
    s->countdownEnded = false;
    // Both times are cleared before createSimul below; otherwise it would draw the gauge again and
    // schedule another tick.
    s->startTime = 0;
    s->endTime = 0;
    // Ordinary activities are carried out at this point. Id 5, for instance, runs here, while 16
    // already ran in SimulTick.
    if (activity < 15 || activity > 27) s->doSimul(activity);
    // Comes after the activity, so the stock and gold drawn are the new ones, and before the
    // result is shown, because the rebuild removes all the layer's children.
    createSimul(2);
    showResultSentence(s->resultText);
    showResultAnimation(s->resultGrade);
    // Runs on the hub itself, so a rebuilt layer does not cancel it. The result stays for two
    // seconds, then a waiting comment gets two more, and then the buttons return.
    runAction(rt::Sequence::create(rt::DelayTime::create(kShowSeconds), rt::CallFunc::create([this] {
        if (m_SimulManager && m_SimulManager->commentId != 0)
            doSimulPlusLabel();
        else
            doResetSimulButton();
    })));
}

void SupersededHub::doSimulPlusLabel() {
    SimulManager* s = m_SimulManager;
    if (!s) return;
    // Cleared as the comment is shown, so the same one does not follow the next result.
    s->commentId = 0;
    showResultSentence(s->commentText);
    runAction(rt::Sequence::create(rt::DelayTime::create(kShowSeconds),
                                   rt::CallFunc::create([this] { doResetSimulButton(); })));
}

// Puts a sentence where the running activity's description stood. The bar and label remove
// themselves, so callers keep no reference and must allow kShowSeconds before showing another.
void SupersededHub::showResultSentence(const std::string& sentence) {
    rt::Layer* layer = m_SimulLayer.get();
    if (!layer || !m_DataManager) return;
    const float W = m_VisibleSize.width;
    rt::Sprite* bar = rt::Sprite::create(kTextBarPicture);
    bar->setAnchorPoint(kBottom);
    bar->setPosition(rt::Vec2(W / 2, 162));
    layer->addChild(bar, 6);
    rt::Label* label = rt::Label::createWithTTF(sentence, m_DataManager->getFont(), 30);
    label->setPosition(rt::Vec2(W / 2, 206));
    label->setColor(rt::Color3B(65, 204, 200));
    layer->addChild(label, 7);
    for (rt::Node* n : {static_cast<rt::Node*>(bar), static_cast<rt::Node*>(label)})
        n->runAction(rt::Sequence::create(rt::DelayTime::create(kShowSeconds), rt::RemoveSelf::create()));
}

void SupersededHub::showResultAnimation(int grade) {
    rt::Layer* layer = m_SimulLayer.get();
    // Not every grade need have an animation; without one the sentence appears alone.
    const ResultLook look = resultLook(grade);
    if (!layer || !look.animation || !m_DataManager) return;
    // The earlier screens' language: Korean and Japanese have skins of their own.
    const int lang = m_DataManager->getLang();
    // Language 0 adds "kr" and 1 adds "jp"; for the others the skin has the same name as the
    // animation.
    const std::string skin = std::string(look.animation) + (lang == 0 ? "kr" : lang == 1 ? "jp" : "");
    rt::SkeletonAnimation* result = rt::SkeletonAnimation::createWithJsonFile(kResultsSkeleton, kResultsAtlas, 1.0f);
    result->setPosition(rt::Vec2(m_VisibleSize.width / 2, m_VisibleSize.height / 2 - 80));
    layer->addChild(result, 8);
    result->setAnimation(0, look.animation, false);
    result->setSkin(skin);
    result->runAction(rt::Sequence::create(rt::DelayTime::create(kShowSeconds), rt::RemoveSelf::create()));
}

// Last stage of a result. It changes visibility alone and relies on createSimul(2) having already
// placed and captioned the buttons.
void SupersededHub::doResetSimulButton() {
    SimulManager* s = m_SimulManager;
    if (!s) return;
    for (int j = 0; j < 3; ++j)
        if (rt::Sprite* b = m_SimulButton[j].get()) b->setVisible(s->slot[j] > 0);
}
