// The scene-graph node: transform, tree, visibility, opacity and colour, actions and timers.
//
// Children are ordered by local z-order, then by order of arrival: among equal z the later child
// draws on top and is asked first for touches. Removal is safe from inside the node's own
// callbacks: a removed child is released at the end of the frame, not at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"

namespace rt {

class Action;
class Renderer;
class Scene;
class Touch;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // With cleanup the child's actions, timers and touch listeners stop for good.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // First child with the tag or name, in drawing order; nullptr when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in drawing order (z, then order of arrival).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    // The scene this node belongs to while it is in a running tree, else nullptr.
    Scene* getScene() const;

    // --- transform ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    // With ignore-anchor on, the position names the node's bottom-left corner.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale; meaningful as "the scale" when both axes agree.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // Local bounds in the parent's space, anchor and scale (and rotation) included.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // World (design) coordinates to unscaled local coordinates, origin at the bottom-left corner.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- appearance ---
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Visible itself, with every ancestor, and part of the running scene.
    bool isReallyVisible() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    // With cascading on, children display their own value times this node's displayed value / 255.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- lifecycle ---
    // Entering a running scene: starts waiting actions and timers, then the children enter.
    virtual void onEnter();
    // Leaving: the children leave, then actions and timers pause.
    virtual void onExit();
    // Stops actions, timers and touch listeners of this node and its children for good.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions ---
    // Actions of a node that is not running wait; their time counts from when it enters.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers ---
    // Every frame, `update(dt)` (dt scaled by the scheduler's time scale).
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Calls `callback(elapsed)` every `interval` seconds (0: every frame), at most once a frame,
    // never in a burst after a long pause. Scheduling an existing key changes its interval.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    // `repeat` extra calls after the first (-1: forever), the first after `delay` seconds.
    void schedule(const std::function<void(float)>& callback, float interval, int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // --- drawing ---
    // Draws this node and its children: children below z 0, this node, then the others.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node only; `nodeToWorld` maps local coordinates to design coordinates.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}

    // A short kind name for diagnostics and harness queries ("Node", "Sprite", "Label", ...).
    virtual const char* kindName() const { return "Node"; }

protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    Node();
    void sortChildrenIfNeeded() const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenNeedSort_ = false;

    Vec2 position_;
    Vec2 anchorPoint_{0.5f, 0.5f};
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B color_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    unsigned long long orderOfArrival_ = 0;

    bool running_ = false;
    bool cleanedUp_ = false;
};

}  // namespace rt
