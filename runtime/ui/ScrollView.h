// A window onto a larger container that the finger drags. The content offset is the container's
// position inside the view; its limits run from (view size - content size) to (0, 0), and when
// the content is smaller than the view the lower limit wins, so the content sits at the top.
// A drag may overshoot the limits when bouncing is on; on release the content glides to a stop
// and settles back inside. A tap that does not move leaves the content where it stands. Drawing is clipped to the view rectangle. A touch that begins outside
// that rectangle is not claimed; claimed touches are not swallowed, so what lies beneath (the
// screen's own handler, a backdrop) still sees them.
#pragma once

#include "runtime/scene/Layer.h"

namespace rt {

class EventListenerTouchOneByOne;
class ScrollViewDelegate;

class ScrollView : public Layer {
  public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };
    // Seconds an animated offset change (and the settle after a bounce) takes.
    static constexpr float kAnimationDuration = 0.15f;

    // A view of 200 x 200 on an empty container.
    static ScrollView* create();
    // A null container gets an empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool init(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // Replaces the container (the old one is removed); its position becomes the offset (0, 0).
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    // The size of the content, that is, of the container (the view's own size is getViewSize()).
    void setContentSize(const Size& size) override;
    // Hides Node::getContentSize on purpose: through a ScrollView it answers the content's size.
    const Size& getContentSize() const;

    // Sets the offset as given: no clamping, so a list can open a little past its limit. Animated,
    // it moves there over kAnimationDuration. Either way the delegate hears of every change.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    // Off: touches are not claimed and a drag or glide under way stops where it is.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // True while the content glides, settles or runs an animated offset change.
    bool isMoving() const { return gliding_ || animating_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // The view rectangle in world (design) coordinates.
    Rect getViewRectInWorld() const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onEnter() override;
    void onExit() override;
    // Advances a glide, a settle or an animated offset change.
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    const char* kindName() const override { return "ScrollView"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    ScrollView() = default;

  private:
    void moveContainer(const Vec2& offset);
    // The offset pulled inside the limits.
    Vec2 clampedOffset(const Vec2& offset) const;
    // Glides back inside the limits when the content stands outside them.
    void settle();
    void stopMotion();
    void endDrag(bool glide);
    Vec2 alongDirection(const Vec2& delta) const;

    Size viewSize_{200.0f, 200.0f};
    Node* container_ = nullptr;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool swallowTouches_ = false;
    WeakPtr<EventListenerTouchOneByOne> touchListener_;

    bool dragging_ = false;
    bool touchMoved_ = false;
    bool touchStoppedMotion_ = false;  // the touch caught the content gliding or settling
    int trackedTouch_ = -1;
    Vec2 lastDelta_;
    bool gliding_ = false;
    Vec2 glideVelocity_;  // design units per 1/60 s
    bool animating_ = false;
    Vec2 animationFrom_;
    Vec2 animationTo_;
    float animationDuration_ = 0.0f;
    float animationElapsed_ = 0.0f;
};

}  // namespace rt
