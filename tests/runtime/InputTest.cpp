/*
 * Checks how the event dispatcher routes touches and keys to listeners. Listeners tied to nodes
 * are asked from the topmost drawn node down, and those with a fixed priority come after them. A
 * claim on the began phase decides who hears the rest of a touch, and swallowing decides whether
 * listeners further down are asked at all. Most tests build nodes under the fixture's running
 * scene, attach listeners that write to a shared journal, dispatch input and compare the journal,
 * so the order of its entries is what is being tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Node.h"

using namespace rt;
using rt_test::SceneFixture;

namespace {

using Journal = std::vector<std::string>;

// Each test gets a fresh journal, while the scene and director come from SceneFixture. The
// listeners made by listen() write to this object, so they must not be called once it is gone.
class InputTest : public SceneFixture {
  protected:
    EventDispatcher* dispatcher() { return director->getEventDispatcher(); }

    // A listener that writes "<label> <phase>" and claims when `claims` says so.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& label, bool claims = true,
                                       bool swallows = false) {
        // With a null node the listener is made but not registered, and the caller adds it with a
        // fixed priority. The label and the claim answer are captured by value, since the handlers
        // run after this call has returned.
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, label, claims](Touch*, Event*) {
            journal.push_back(label + " began");
            return claims;
        };
        l->onTouchMoved = [this, label](Touch*, Event*) { journal.push_back(label + " moved"); };
        l->onTouchEnded = [this, label](Touch*, Event*) { journal.push_back(label + " ended"); };
        l->onTouchCancelled = [this, label](Touch*, Event*) { journal.push_back(label + " cancelled"); };
        if (node) dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // Added to a running parent, the node is running at once, which its listeners need in order to
    // be asked.
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    // Dispatches straight to the dispatcher, so the handlers have run when this returns and no
    // frame is needed. The queue functions of the director wait for a frame instead.
    void tap(const Vec2& at = Vec2(10, 10)) {
        dispatcher()->dispatchTouchBegan(0, at);
        dispatcher()->dispatchTouchEnded(0, at);
    }

    Journal journal;
};

TEST_F(InputTest, TheNodeDrawnOnTopIsAskedFirstAcrossTheTree) {
    // Drawing order: under(-1), scene, low, high.kid(-1), high, high.top, late (same z as high, later).
    Node* under = child(scene, -1);
    Node* low = child(scene, 0);
    Node* high = child(scene, 1);
    Node* highKid = child(high, -1);
    Node* highTop = child(high, 0);
    Node* late = child(scene, 1);
    // Nobody claims, so the touch travels through the whole list and each label appears once,
    // without an ended entry.
    for (auto [node, label] : std::vector<std::pair<Node*, std::string>>{{under, "under"},
                                                                         {low, "low"},
                                                                         {high, "high"},
                                                                         {highKid, "high.kid"},
                                                                         {highTop, "high.top"},
                                                                         {late, "late"},
                                                                         {scene, "scene"}})
        listen(node, label, false);
    auto* fixedLow = listen(nullptr, "fixed 1", false);
    auto* fixedHigh = listen(nullptr, "fixed -5", false);
    dispatcher()->addEventListenerWithFixedPriority(fixedLow, 1);
    // A negative fixed priority does not jump ahead of listeners tied to nodes. Among the fixed
    // ones the lower number goes first, so -5 is asked before 1.
    dispatcher()->addEventListenerWithFixedPriority(fixedHigh, -5);
    tap();
    EXPECT_EQ(journal, (Journal{"late began", "high.top began", "high began", "high.kid began", "low began",
                                "scene began", "under began", "fixed -5 began", "fixed 1 began"}));
}

// One row of the claim table. The touch is offered to top, then menu, then hub, and the middle
// fields belong to the menu. The hub is not in the row because it claims and swallows in every
// case.
struct ClaimCase {
    const char* name;
    bool topClaims, topSwallows, middleClaims, middleSwallows;
    Journal expected;
};

TEST_F(InputTest, SwallowingStopsAClaimedTouchAndNonSwallowingPassesItOn) {
    // In the first row top refuses, so the menu is asked. It claims and swallows, which keeps the
    // hub from being asked, and just the menu hears the end. Swallowing matters solely together
    // with a claim.
    const ClaimCase cases[] = {
        {"a swallowing menu hides the touch from the hub below",
         false,
         false,
         true,
         true,
         {"top began", "menu began", "menu ended"}},
        {"a non-swallowing listener above a menu claims and the menu still gets it",
         true,
         false,
         true,
         true,
         {"top began", "menu began", "top ended", "menu ended"}},
        {"a swallowing listener on top stops everything", true, true, true, true, {"top began", "top ended"}},
        {"refusals pass the touch on",
         false,
         false,
         false,
         false,
         {"top began", "menu began", "hub began", "hub ended"}},
        {"claiming without swallowing lets every listener claim",
         true,
         false,
         true,
         false,
         {"top began", "menu began", "hub began", "top ended", "menu ended", "hub ended"}},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* hub = child(scene, 0);
        // The menu and top are children of the hub with non-negative z, so they are drawn over it
        // and asked before it.
        Node* menu = child(hub, 5);
        Node* top = child(hub, 6);
        listen(hub, "hub", true, true);
        listen(menu, "menu", c.middleClaims, c.middleSwallows);
        listen(top, "top", c.topClaims, c.topSwallows);
        journal.clear();
        tap();
        EXPECT_EQ(journal, c.expected);
        // Takes the three listeners of this row out with their nodes. Left in the scene, they
        // would write into the journal of the next row.
        scene->removeChild(hub);
    }
}

TEST_F(InputTest, OnlyAClaimedTouchGetsMovedEndedAndCancelled) {
    Node* a = child(scene, 0);
    Node* b = child(scene, 1);
    // This node has the lower z, so it is asked second, after the other one has refused.
    listen(a, "claims");
    listen(b, "refuses", false);
    dispatcher()->dispatchTouchBegan(3, Vec2(1, 1));
    dispatcher()->dispatchTouchMoved(3, Vec2(2, 2));
    dispatcher()->dispatchTouchCancelled(3, Vec2(2, 2));
    dispatcher()->dispatchTouchEnded(3, Vec2(2, 2));  // already over: nothing
    dispatcher()->dispatchTouchMoved(9, Vec2(2, 2));  // never began: nothing
    EXPECT_EQ(journal, (Journal{"refuses began", "claims began", "claims moved", "claims cancelled"}));
    // Cancelling ends a touch as fully as ended does, so nothing is left active.
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(InputTest, ATouchKeepsItsStartPreviousAndCurrentPlaces) {
    Node* n = child(scene, 0);
    std::vector<Vec2> seen;
    Touch* began = nullptr;
    bool sameTouch = true;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        // Remembers the address, to show that one Touch object serves a touch from began to ended.
        began = t;
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { sameTouch = sameTouch && t == began; };
    l->onTouchEnded = [&](Touch* t, Event*) {
        sameTouch = sameTouch && t == began;
        // The end carries its own position, so the previous place is the last move and not the
        // start: (25, 30) less (20, 15) gives a delta of (5, 15).
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getDelta()};
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    dispatcher()->dispatchTouchBegan(0, Vec2(10, 10));
    dispatcher()->dispatchTouchMoved(0, Vec2(20, 15));
    dispatcher()->dispatchTouchEnded(0, Vec2(25, 30));
    EXPECT_TRUE(sameTouch);
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(10, 10), Vec2(20, 15), Vec2(25, 30), Vec2(5, 15)}));
}

TEST_F(InputTest, ListenersOfNodesNotRunningPausedOrDisabledAreSkipped) {
    // This node has no parent and so is not running. Its listener is registered but must stay
    // silent in both taps.
    Node* detached = Node::create();
    listen(detached, "detached");
    Node* away = child(scene, 0);
    listen(away, "away");
    // The test holds its own reference while the node is out of the tree, and gives it back at the
    // end.
    away->retain();
    scene->removeChild(away, false);  // left without clean-up: the listener stays, unasked
    Node* paused = child(scene, 0);
    listen(paused, "paused");
    dispatcher()->pauseEventListenersForTarget(paused);
    listen(child(scene, 0), "disabled")->setEnabled(false);
    // Refuses the touch, so the nodes under it would still be asked. The single entry then proves
    // that they were skipped and not shadowed.
    listen(child(scene, 0), "asked", false);
    tap();
    EXPECT_EQ(journal, Journal{"asked began"});

    journal.clear();
    scene->addChild(away);
    dispatcher()->resumeEventListenersForTarget(paused);
    tap();
    // "away" came back last, so it is on top; nothing swallows, so the resumed one claims too.
    EXPECT_EQ(journal, (Journal{"away began", "asked began", "paused began", "away ended", "paused ended"}));
    away->release();
}

TEST_F(InputTest, CleanUpRemovesTheListenersOfTheWholeSubtree) {
    Node* parent = child(scene, 0);
    Node* kid = child(parent, 0);
    auto* a = listen(parent, "parent");
    // The child has its own listener, and removing just the parent must drop that one too.
    auto* b = listen(kid, "kid");
    scene->removeChild(parent, true);
    // The raw pointers are read here, before the next frame, because removed objects live no
    // longer than that.
    EXPECT_FALSE(a->isRegistered());
    EXPECT_FALSE(b->isRegistered());
    EXPECT_TRUE(dispatcher()->listenersForTarget(kid).empty());
    frames(1);  // the nodes are gone; dispatch must not touch them
    tap();
    EXPECT_TRUE(journal.empty());
}

// A handler may change the set of listeners while it is being walked. A removal counts at once, so
// the middle one is not asked although its turn was still to come. An addition counts from the
// next touch, even for a node on top of the others.
TEST_F(InputTest, ListenersAddedOrRemovedDuringADispatchTakeEffectSafely) {
    Node* top = child(scene, 2);
    Node* middle = child(scene, 1);
    Node* bottom = child(scene, 0);
    EventListenerTouchOneByOne* middleListener = listen(middle, "middle", false);
    auto* topListener = EventListenerTouchOneByOne::create();
    topListener->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("top began");
        dispatcher()->removeEventListener(middleListener);
        dispatcher()->removeEventListener(topListener);  // itself, while running
        listen(child(scene, 3), "added", false);
        // Refusing lets the touch go on, so the journal shows who else is still asked after the
        // changes.
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(topListener, top);
    listen(bottom, "bottom", false);
    tap();
    EXPECT_EQ(journal, (Journal{"top began", "bottom began"}));
    journal.clear();
    tap();
    // The first tap removed top and middle for good, which leaves the added listener above the
    // bottom one.
    EXPECT_EQ(journal, (Journal{"added began", "bottom began"}));
}

TEST_F(InputTest, AHandlerCanRemoveItsOwnNodeMidTouch) {
    Node* button = child(scene, 0);
    // A weak pointer does not keep the button alive, so it can report that the frame let it go.
    WeakPtr<Node> weak(button);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) { return true; };
    l->onTouchEnded = [&, button](Touch*, Event*) {
        button->removeFromParent();
        button->setVisible(false);  // still valid for the rest of the handler
        journal.push_back("closed");
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    // Both phases wait in the queue and are handled in the same frame, whose end also releases the
    // removed button.
    director->queueTouchBegan(0, Vec2(1, 1));
    director->queueTouchEnded(0, Vec2(1, 1));
    EXPECT_TRUE(journal.empty());  // queued input waits for the frame
    frames(1);
    EXPECT_EQ(journal, Journal{"closed"});
    EXPECT_FALSE(weak);
}

TEST_F(InputTest, ABeganWithoutAnEndCancelsTheOldTouchFirst) {
    listen(child(scene, 0), "n");
    dispatcher()->dispatchTouchBegan(0, Vec2(1, 1));
    dispatcher()->dispatchTouchBegan(0, Vec2(5, 5));
    // Reusing touch id 0 cancels the touch that still holds it, so its listener hears an end
    // before the new began. One touch is left active, not two.
    EXPECT_EQ(journal, (Journal{"n began", "n cancelled", "n began"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 1u);
}

// --- keys ---

class KeyLayer : public Layer {
  public:
    void onKeyReleased(KeyCode key, Event*) override { released.push_back(static_cast<int>(key)); }
    std::vector<int> released;
};

TEST_F(InputTest, TheBackKeyReachesKeyListenersInPriorityOrder) {
    // From the top down the order will be first (z 3), second (z 2), upper (z 1) and lower (z 0).
    // Keys are not claimed: they go on down this order until a listener stops them.
    auto* lower = createAutoreleased<KeyLayer>();
    auto* upper = createAutoreleased<KeyLayer>();
    scene->addChild(lower, 0);
    scene->addChild(upper, 1);
    lower->setKeyboardEnabled(true);
    upper->setKeyboardEnabled(true);
    upper->setKeyboardEnabled(true);  // one listener only
    EXPECT_EQ(dispatcher()->listenersForTarget(upper).size(), 1u);

    Journal order;
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [&](KeyCode, Event*) { order.push_back("front"); };
    auto* second = EventListenerKeyboard::create();
    second->onKeyReleased = [&](KeyCode, Event* e) {
        order.push_back("back, stops");
        // Keeps the key from the two layers below, which is why upper has received nothing yet.
        e->stopPropagation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(first, child(scene, 3));
    dispatcher()->addEventListenerWithSceneGraphPriority(second, child(scene, 2));

    director->queueKey(KeyCode::BACK);
    frames(1);
    EXPECT_EQ(order, (Journal{"front", "back, stops"}));
    EXPECT_TRUE(upper->released.empty());

    dispatcher()->removeEventListener(second);
    director->queueKey(KeyCode::BACK);
    frames(1);
    // With the stopping listener gone, the same key reaches both layers. 6 is the integer value of
    // KeyCode::BACK.
    EXPECT_EQ(upper->released, std::vector<int>{6});
    EXPECT_EQ(lower->released, std::vector<int>{6});

    lower->setKeyboardEnabled(false);
    EXPECT_FALSE(lower->isKeyboardEnabled());
    director->queueKey(KeyCode::BACK);
    frames(1);
    // The count stays at one, the key from before the switch-off.
    EXPECT_EQ(lower->released.size(), 1u);
}

}  // namespace
