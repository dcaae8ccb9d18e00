/*
 * Keeps a tree of reference-counted nodes in which a parent holds a reference on each child and a
 * child holds a plain pointer back. Adding and removing end in insertChild and detachChild;
 * onEnter and onExit walk the tree to set running_ and to resume or pause the node in the
 * scheduler and action manager, which know it by its address. Displayed colour and opacity are
 * pushed down when something changes, while transforms are computed on demand by walking up.
 * Sorting is lazy: changes set childrenNeedSort_, and code that depends on the order sorts first.
 */
#include "runtime/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "runtime/actions/Action.h"
#include "runtime/actions/ActionManager.h"
#include "runtime/app/Director.h"
#include "runtime/app/Scheduler.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Scene.h"

namespace rt {

namespace {

// Global order of arrival: among equal z, the later child draws on top.
unsigned long long g_nextOrderOfArrival = 0;

// Treats 255 as "unchanged" and rounds down: 128 with 128 gives 16384 / 255 = 64.
uint8_t multiplyChannel(uint8_t own, uint8_t parent) {
    return static_cast<uint8_t>((static_cast<unsigned>(own) * parent) / 255u);
}

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

Node::Node() = default;

// The result is autoreleased, so the caller must add it to a parent or retain it to keep it. A
// failed init gives nullptr.
Node* Node::create() {
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() {
    return true;
}

Node::~Node() {
    for (Node* child : children_) {
        // A child may outlive this node through another reference, so its back pointer is cleared
        // before the release.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The scheduler, action manager and dispatcher hold this address as a target; an entry left
    // behind would point at freed memory.
    if (Director* director = Director::getInstanceIfExists()) {
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// --- tree ---

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZOrder_);
}

// A refused child only causes a warning and leaves the tree as it was. An accepted one is linked
// first, then given its displayed colour and opacity, and enters last, so its onEnter already sees
// its parent and final appearance.
void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        warn("Node::addChild: null child ignored");
        return;
    }
    if (child == this) {
        warn("Node::addChild: a node cannot be its own child");
        return;
    }
    if (child->parent_) {
        warn("Node::addChild: the child already has a parent; remove it first");
        return;
    }
    // A child without a parent may still be the root above this node. Linking it would make a
    // cycle, and the upward walks in getScene and getNodeToWorldTransform would not end.
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child) {
            warn("Node::addChild: adding an ancestor as a child would make a loop");
            return;
        }
    }
    insertChild(child, localZOrder);
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // The two update calls are virtual and could change the tree, so parent and running state are
    // tested again before entering.
    if (running_ && child->parent_ == this && !child->running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag is left alone when the child already has a parent, since the add below will then be
    // refused.
    if (child && !child->parent_) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->parent_) child->setName(name);
    addChild(child, localZOrder);
}

// Does no checks: the caller must pass a non-null child that has no parent. The reference taken
// here is given back by detachChild or by the destructor.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++g_nextOrderOfArrival;
    children_.push_back(child);
    childrenNeedSort_ = true;
}

// Exit and cleanup run while the child is still linked, so its callbacks can reach the parent.
// They may also remove the child themselves, which is why the parent and the list position are
// looked up only afterwards.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    (void)index;  // callbacks below may reorder the list; the child is looked up again
    if (running_ && child->running_) child->onExit();
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // a callback above already took it away
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Erasing keeps the others in order, so no new sort is requested.
    children_.erase(it);
    child->parent_ = nullptr;
    // Without a parent nothing scales the child, so 255 and white bring its displayed values back
    // to its own.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    // Deferred: the child (and anything it owns) stays valid until the end of the frame, so a node
    // may remove itself from inside its own callback, action or touch handler.
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Detaching changes children_, so the loop runs over a copy. Entries that a callback has
    // already detached fail the parent test, and a child added during the loop is not in the copy
    // and stays.
    std::vector<Node*> copy = children_;
    for (Node* child : copy) {
        if (child->parent_ != this) continue;
        detachChild(child, 0, cleanup);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    sortChildrenIfNeeded();
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    sortChildrenIfNeeded();
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// The reference is to the live list. A loop whose body may add, remove or reorder children has to
// copy it first, as onEnter does.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenNeedSort_) return;
    // std::sort is not stable, but arrival numbers differ between siblings, so the order is fully
    // determined. Pairs of z and arrival (0, 5), (-1, 7), (0, 3) become (-1, 7), (0, 3), (0, 5).
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenNeedSort_ = false;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    // A new arrival number is given even when z stays the same, so this call moves the child in
    // front of its siblings of equal z.
    child->orderOfArrival_ = ++g_nextOrderOfArrival;
    childrenNeedSort_ = true;
}

// Without a parent the value is only stored; addChild(child) uses it later.
void Node::setLocalZOrder(int localZOrder) {
    if (parent_)
        parent_->reorderChild(this, localZOrder);
    else
        localZOrder_ = localZOrder;
}

Scene* Node::getScene() const {
    if (!running_) return nullptr;
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Gives nullptr when the topmost node is not a Scene.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- transform ---

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

AffineTransform Node::getNodeToParentTransform() const {
    // position * rotation * scale * (-anchor): scaling and rotation turn about the anchor point.
    Vec2 anchorInPoints(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    Vec2 pivot = position_;
    // The pivot is where the anchor point lands in the parent. When the position names the corner,
    // the anchor offset is added to get there.
    if (ignoreAnchorPointForPosition_) pivot += anchorInPoints;
    float cosR = 1.0f, sinR = 0.0f;
    // An unrotated node keeps an exact cosine of 1 and sine of 0 and skips the trigonometry.
    if (rotation_ != 0.0f) {
        float radians = rotation_ * kPi / 180.0f;
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    AffineTransform t;
    // Clockwise rotation in a y-up space.
    t.a = cosR * scaleX_;
    // At 90 degrees and scale 1, a is 0 and b is -1, so the local direction (1, 0) turns to (0,
    // -1), pointing down.
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    // Chooses the translation that sends the anchor point to the pivot. With size 100 x 50, anchor
    // (0.5, 0.5), position (200, 100), scale 2 and no rotation, tx is 200 - 2 * 50 = 100 and ty is
    // 100 - 2 * 25 = 50; the centre (50, 25) then maps to (200, 100).
    t.tx = pivot.x - (t.a * anchorInPoints.x + t.c * anchorInPoints.y);
    t.ty = pivot.y - (t.b * anchorInPoints.x + t.d * anchorInPoints.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each step applies the transform built so far first and the ancestor's after it, so the order
    // runs from the node outwards.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().after(t);
    return t;
}

// Nothing is cached: each call walks to the root and inverts, so keep the result when converting
// many points.
AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

// --- appearance ---

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isReallyVisible() const {
    const Node* root = this;
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
        root = n;
    }
    Director* director = Director::getInstanceIfExists();
    // A node can be running under a root other than the director's current scene; it does not
    // count as visible then.
    return running_ && director && root == director->getRunningScene();
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // The parent's displayed value already includes its own ancestors, so looking one level up is
    // enough.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = multiplyChannel(opacity_, parentOpacity);
    // Children of a node that does not cascade were computed against 255 and do not depend on this
    // value, so the walk stops here.
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ =
        Color3B(multiplyChannel(color_.r, parentColor.r), multiplyChannel(color_.g, parentColor.g),
                multiplyChannel(color_.b, parentColor.b));
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Switching off has to visit the children too, or they would keep the last scaled value.
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the children enter, so a child added from one of their callbacks enters at once
    // through addChild. An override must call this base version, or the node never counts as
    // running.
    running_ = true;
    cleanedUp_ = false;
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    std::vector<Node*> copy = getChildren();
    // Skips children that a callback has removed or already entered, and the rest of the list if
    // this node itself has left meanwhile.
    for (Node* child : copy)
        if (child->parent_ == this && !child->running_ && running_) child->onEnter();
}

void Node::onExit() {
    // Two passes: a child's exit may add a sibling, which must leave too.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Node*> copy = getChildren();
        for (Node* child : copy)
            if (child->parent_ == this && child->running_) child->onExit();
    }
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    // Cleared last: until here addChild still makes a new child enter, and the second pass above
    // takes it out again.
    running_ = false;
}

// Children stay attached and running_ is unchanged, so detachChild calls onExit beforehand.
// Dropping listeners by target includes those a Layer registered for itself.
void Node::cleanup() {
    cleanedUp_ = true;
    stopAllActions();
    unscheduleAllCallbacks();
    if (Director* director = Director::getInstanceIfExists())
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<Node*> copy = children_;
    for (Node* child : copy)
        if (child->parent_ == this) child->cleanup();
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) {
        warn("Node::runAction: null action ignored");
        return nullptr;
    }
    // The last argument adds the action paused while the node is not running; onEnter resumes it.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    // Calls that stop or query do nothing, or report none, when there is no director.
    if (Director* director = Director::getInstanceIfExists())
        director->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (Director* director = Director::getInstanceIfExists())
        director->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (Director* director = Director::getInstanceIfExists())
        director->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    Director* director = Director::getInstanceIfExists();
    return director ? director->getActionManager()->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    Director* director = Director::getInstanceIfExists();
    return director ? director->getActionManager()->getNumberOfRunningActionsInTarget(this) : 0;
}

// --- timers ---

void Node::scheduleUpdate() {
    // The lambda captures this without retaining it, which relies on the destructor unscheduling
    // the target.
    Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this,
                                                            !running_);
}

void Node::unscheduleUpdate() {
    if (Director* director = Director::getInstanceIfExists())
        director->getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, int repeat, float delay,
                    const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay, !running_,
                                                      key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat count of 0 means no calls after the first.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (Director* director = Director::getInstanceIfExists()) director->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (Director* director = Director::getInstanceIfExists())
        director->getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    Director* director = Director::getInstanceIfExists();
    return director && director->getScheduler()->isScheduled(key, this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hiding a node skips its whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    AffineTransform world = parentToWorld.after(getNodeToParentTransform());
    // The split below stops at the first child with z 0 or more, so it needs a sorted list. With z
    // values -2, -1, 0 and 3, two children are drawn, then this node, then the other two.
    sortChildrenIfNeeded();
    size_t i = 0;
    // The count is taken once and the list is indexed live, so draw and visit overrides must not
    // add or remove children of this node.
    const size_t n = children_.size();
    for (; i < n && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < n; ++i) children_[i]->visit(renderer, world);
}

}  // namespace rt
