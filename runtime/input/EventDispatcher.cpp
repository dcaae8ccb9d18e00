/*
 * Keeps the registered listeners and offers each touch or key to them in an order worked out
 * afresh when the dispatch starts. A touch that begins is offered along that order and opens an
 * entry in activeTouches_; later moves, the end and a cancel go straight to the listeners that
 * claimed it, without sorting again. Registration, the touch entries and a running dispatch hold
 * separate references, so a handler may remove a listener while it is in use. Just before a call,
 * isAskable decides whether the listener still takes part.
 */
#include "runtime/input/EventDispatcher.h"

#include <algorithm>

#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Node.h"
#include "runtime/scene/Scene.h"

namespace rt {

namespace {

// Every node of the tree in drawing order: children below z 0, the node, then the others.
void collectInDrawOrder(Node* node, std::vector<Node*>& out) {
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    // The scan stops at the first child whose z is not negative, so it relies on the children
    // being sorted by z. With children at -1, 0 and 2 the output is the -1 subtree, the node
    // itself, then the 0 and 2 subtrees.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectInDrawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collectInDrawOrder(children[i], out);
}

// Keeps listeners alive through a dispatch in which handlers may remove them.
class RetainedList {
  public:
    explicit RetainedList(std::vector<EventListener*> listeners) : listeners_(std::move(listeners)) {
        for (EventListener* l : listeners_) l->retain();
    }
    ~RetainedList() {
        for (EventListener* l : listeners_) l->release();
    }
    // A copy would release the same listeners a second time for a single retain.
    RetainedList(const RetainedList&) = delete;
    RetainedList& operator=(const RetainedList&) = delete;
    const std::vector<EventListener*>& get() const { return listeners_; }

  private:
    std::vector<EventListener*> listeners_;
};

}  // namespace

EventDispatcher::~EventDispatcher() {
    // A claim holds its own reference on top of the one held by registration, so both have to be
    // given back.
    for (auto& kv : activeTouches_)
        for (EventListener* l : kv.second.claimants) l->release();
    activeTouches_.clear();
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        warn("EventDispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    // A listener has room for one node and one priority, so a second registration would overwrite
    // the first and put it in the list twice.
    if (listener->registered_) {
        warn("EventDispatcher: this listener is already registered; add a clone instead");
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->paused_ = false;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listeners_.push_back(listener);
    // Counts registrations per node, so that a node without listeners is recognised without
    // scanning the whole list.
    ++listenersPerNode_[node];
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) return;
    if (listener->registered_) {
        warn("EventDispatcher: this listener is already registered; add a clone instead");
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->paused_ = false;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listener->registered_ = false;
    if (listener->node_) {
        auto count = listenersPerNode_.find(listener->node_);
        // The entry goes when its count reaches zero, because other methods take the mere presence
        // of a key to mean that the node has listeners. Of two listeners on a node, removing one
        // leaves 1 and removing the other erases the key.
        if (count != listenersPerNode_.end() && --count->second == 0) listenersPerNode_.erase(count);
    }
    // The node may be on its way out; an unregistered listener names none.
    listener->node_ = nullptr;
    // Comes last, since this may be the final reference and the listener must not be touched
    // afterwards.
    listener->release();
}

void EventDispatcher::forEachTarget(Node* node, bool recursive,
                                    const std::function<void(EventListener*)>& action) {
    if (!node) return;
    if (listenersPerNode_.count(node)) {
        // Matches are gathered before the action runs, because removal erases from listeners_ and
        // would invalidate an iterator over it.
        std::vector<EventListener*> mine;
        for (EventListener* l : listeners_)
            if (l->node_ == node) mine.push_back(l);
        for (EventListener* l : mine) action(l);
    }
    if (recursive) {
        std::vector<Node*> children = node->getChildren();
        for (Node* child : children) forEachTarget(child, true, action);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    forEachTarget(node, recursive, [this](EventListener* l) { removeEventListener(l); });
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all;
    // The member list is emptied before any release, so code run by a listener's destruction finds
    // no half-cleared registrations. Touch entries stay, but their claimants are now unregistered
    // and get skipped.
    all.swap(listeners_);
    listenersPerNode_.clear();
    for (EventListener* l : all) {
        l->registered_ = false;
        l->node_ = nullptr;
        l->release();
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    // Marks only listeners registered at this moment; one added to the node later starts unpaused.
    forEachTarget(node, recursive, [](EventListener* l) { l->paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    forEachTarget(node, recursive, [](EventListener* l) { l->paused_ = false; });
}

std::vector<EventListener*> EventDispatcher::listenersForTarget(const Node* node) const {
    std::vector<EventListener*> out;
    if (!listenersPerNode_.count(node)) return out;
    for (EventListener* l : listeners_)
        if (l->node_ == node) out.push_back(l);
    return out;
}

std::vector<EventListener*> EventDispatcher::orderedListeners() const {
    std::vector<EventListener*> out;
    out.reserve(listeners_.size());
    Director* director = Director::getInstanceIfExists();
    Scene* scene = director ? director->getRunningScene() : nullptr;
    if (scene && !listenersPerNode_.empty()) {
        // Grouping by node first means one lookup per node of the tree instead of a scan of all
        // listeners. Nodes outside the running scene are never visited, so their listeners drop
        // out of the order.
        std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
        for (EventListener* l : listeners_)
            if (l->node_) byNode[l->node_].push_back(l);
        std::vector<Node*> nodes;
        collectInDrawOrder(scene, nodes);
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            auto found = byNode.find(*it);
            if (found == byNode.end()) continue;
            out.insert(out.end(), found->second.begin(), found->second.end());
        }
    }
    std::vector<EventListener*> fixed;
    for (EventListener* l : listeners_)
        if (!l->node_) fixed.push_back(l);
    // The sort must be stable to keep registration order among equals: priorities 5, -1, 5 become
    // -1, the first 5, the second 5.
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    });
    out.insert(out.end(), fixed.begin(), fixed.end());
    return out;
}

// Asked right before each call rather than while the order is built, because an earlier handler in
// the same dispatch may have removed, disabled or paused this listener.
bool EventDispatcher::isAskable(const EventListener* listener) const {
    if (!listener->registered_ || !listener->enabled_ || listener->paused_) return false;
    return !listener->node_ || listener->node_->isRunning();
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location) {
    if (activeTouches_.count(id)) {
        // A finger that never lifted: end the old touch as cancelled before the new one begins.
        dispatchTouchCancelled(id, activeTouches_[id].touch.getLocation());
    }
    // Built after the cancel above, whose handlers may have changed the registrations.
    RetainedList order(orderedListeners());
    // The touch lives in the map from the start, so handlers see one Touch object throughout.
    ActiveTouch& active = activeTouches_[id];
    active.touch = Touch(id, location);
    Event event;
    for (EventListener* l : order.get()) {
        auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(l);
        if (!touchListener || !touchListener->onTouchBegan || !isAskable(l)) continue;
        bool claimed = touchListener->onTouchBegan(&active.touch, &event);
        // A handler may remove its own listener and still return true; such a claim is not
        // recorded.
        if (claimed && touchListener->isRegistered()) {
            l->retain();
            active.claimants.push_back(l);
            // Swallowing counts only together with a claim. If A claims without swallowing and B
            // below it claims and swallows, C is not asked, and later moves go to A and then B.
            if (touchListener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    // An unclaimed touch leaves no entry, so its later moves and its end find nothing and return
    // at once.
    if (active.claimants.empty()) activeTouches_.erase(id);
}

// Shared path for moved, ended and cancelled touches. With finish set, the entry and its
// references are dropped even when a handler stopped the event or no claimant could be asked.
template <class Call>
void EventDispatcher::dispatchToClaimants(int id, const Vec2& location, bool finish, Call call) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    ActiveTouch& active = it->second;
    // Moved before the handlers run, so they see the new step: from (10, 10) to (14, 10) the delta
    // is (4, 0).
    active.touch.moveTo(location);
    std::vector<EventListener*> claimants = active.claimants;  // retained by the entry
    Event event;
    for (EventListener* l : claimants) {
        // A claimant that is paused or disabled is passed over but keeps its claim, and hears the
        // touch again if it is resumed before the end.
        if (!isAskable(l)) continue;
        // The unchecked cast holds because dispatchTouchBegan adds only touch listeners as
        // claimants.
        call(static_cast<EventListenerTouchOneByOne*>(l), &active.touch, &event);
        if (event.isStopped()) break;
    }
    if (finish) {
        // Looked up again because the handlers just called may have ended this touch themselves.
        auto again = activeTouches_.find(id);
        if (again != activeTouches_.end()) {
            for (EventListener* l : again->second.claimants) l->release();
            activeTouches_.erase(again);
        }
    }
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location) {
    dispatchToClaimants(id, location, false, [](EventListenerTouchOneByOne* l, Touch* t, Event* e) {
        if (l->onTouchMoved) l->onTouchMoved(t, e);
    });
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location) {
    dispatchToClaimants(id, location, true, [](EventListenerTouchOneByOne* l, Touch* t, Event* e) {
        if (l->onTouchEnded) l->onTouchEnded(t, e);
    });
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location) {
    dispatchToClaimants(id, location, true, [](EventListenerTouchOneByOne* l, Touch* t, Event* e) {
        if (l->onTouchCancelled) l->onTouchCancelled(t, e);
    });
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) {
    RetainedList order(orderedListeners());
    Event event;
    for (EventListener* l : order.get()) {
        // Keys have no claims: each key listener in order gets the key until one stops the event,
        // and a release is offered regardless of who took the press.
        auto* keys = dynamic_cast<EventListenerKeyboard*>(l);
        if (!keys || !keys->onKeyPressed || !isAskable(l)) continue;
        keys->onKeyPressed(key, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    RetainedList order(orderedListeners());
    Event event;
    for (EventListener* l : order.get()) {
        auto* keys = dynamic_cast<EventListenerKeyboard*>(l);
        if (!keys || !keys->onKeyReleased || !isAskable(l)) continue;
        keys->onKeyReleased(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace rt
