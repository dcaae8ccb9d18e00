/*
 * Scrolls a container node inside a fixed view by changing the container's position. Touch
 * handlers move it directly while a finger drags; after release, update moves it frame by frame,
 * either as a glide that loses speed or as a timed move between two offsets. Starting one of these
 * two clears the other's flag or follows a stop of both. Changes of offset pass through
 * moveContainer, which tells the delegate, while visit clips the drawing to the view.
 */
#include "runtime/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/Touch.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/ScrollViewDelegate.h"

namespace rt {

namespace {
// Per 1/60 s, the glide keeps this share of its speed, and stops below the speed after it.
constexpr float kGlideKeep = 0.95f;
constexpr float kGlideStopSpeed = 1.0f;
}  // namespace

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createAutoreleased<ScrollView>(viewSize, container);
}

bool ScrollView::init() {
    return init(Size(200.0f, 200.0f), nullptr);
}

bool ScrollView::init(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setViewSize(viewSize);
    setContainer(container ? container : Layer::create());
    // Glides and animated moves advance in update, so without this they would never progress.
    scheduleUpdate();
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // The base version is called by name because this class's setContentSize would resize the
    // container instead.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) removeChild(container_, true);
    container_ = container;
    // With the anchor at the lower left corner and in force, the container's position is exactly
    // the content offset.
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2(0.0f, 0.0f));
    container_->setPosition(Vec2(0.0f, 0.0f));
    addChild(container_);
}

void ScrollView::setContentSize(const Size& size) {
    // Called by the layer set-up before a container exists; the view's own size is set apart.
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2();
}

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2(0.0f, 0.0f);
}

// A view 200 high over content 500 high gives -300; over content 120 high it gives 80, above the
// upper limit of 0. The container's scale counts towards its size.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2();
    const Size content = container_->getContentSize();
    return Vec2(viewSize_.width - content.width * container_->getScaleX(),
                viewSize_.height - content.height * container_->getScaleY());
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    // For that 120 high content the limits are 80 and 0, so every offset ends at 80. std::clamp is
    // no substitute, since it requires low <= high.
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // The lower limit is applied last, so it wins for content smaller than the view.
    return Vec2(std::max(std::min(offset.x, high.x), low.x), std::max(std::min(offset.y, high.y), low.y));
}

// The delegate is called after the position has changed, so it reads the new offset. Callers set
// their motion flags beforehand, which lets a new move started from the callback stand.
void ScrollView::moveContainer(const Vec2& offset) {
    if (!container_) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    gliding_ = false;
    animating_ = false;
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    gliding_ = false;
    // A zero or negative time jumps at once, which also keeps update from dividing by zero.
    if (seconds <= 0.0f) {
        animating_ = false;
        moveContainer(offset);
        return;
    }
    animating_ = true;
    // Starting from the present offset lets a new move take over from an unfinished one without a
    // jump.
    animationFrom_ = getContentOffset();
    animationTo_ = offset;
    animationDuration_ = seconds;
    animationElapsed_ = 0.0f;
}

void ScrollView::settle() {
    const Vec2 current = getContentOffset();
    const Vec2 inside = clampedOffset(current);
    if (inside != current) setContentOffsetInDuration(inside, kAnimationDuration);
}

void ScrollView::stopMotion() {
    gliding_ = false;
    animating_ = false;
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (EventListenerTouchOneByOne* listener = touchListener_.get()) listener->setEnabled(enabled);
    // Switching off forgets the finger, so its later move and end events are ignored. An animated
    // offset change is left to run on.
    if (!enabled) {
        dragging_ = false;
        touchMoved_ = false;
        trackedTouch_ = -1;
        gliding_ = false;
    }
}

void ScrollView::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (EventListenerTouchOneByOne* listener = touchListener_.get()) listener->setSwallowTouches(swallow);
}

Rect ScrollView::getViewRectInWorld() const {
    return getNodeToWorldTransform().applyToRect(Rect(0.0f, 0.0f, viewSize_.width, viewSize_.height));
}

Vec2 ScrollView::alongDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::HORIZONTAL:
            return Vec2(delta.x, 0.0f);
        case Direction::VERTICAL:
            return Vec2(0.0f, delta.y);
        case Direction::BOTH:
            return delta;
        case Direction::NONE:
            break;
    }
    return Vec2();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // One finger is followed at a time: a second touch is refused while the first is tracked.
    if (!touchEnabled_ || !isVisible() || trackedTouch_ >= 0 || !container_) return false;
    // The view's own flag says nothing about a hidden parent, so the chain is walked up to the
    // root.
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        if (!ancestor->isVisible()) return false;
    if (!getViewRectInWorld().containsPoint(touch->getLocation())) return false;
    // This must be read before stopMotion clears the flags; endDrag needs it to settle content
    // caught halfway.
    touchStoppedMotion_ = isMoving();
    stopMotion();
    trackedTouch_ = touch->getId();
    dragging_ = true;
    touchMoved_ = false;
    lastDelta_ = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (!dragging_ || touch->getId() != trackedTouch_) return;
    const Vec2 delta = alongDirection(touch->getDelta());
    // Movement across the scroll direction counts for nothing: a purely sideways drag on a
    // vertical list still ends as a tap.
    if (delta == Vec2()) return;
    touchMoved_ = true;
    lastDelta_ = delta;
    Vec2 offset = getContentOffset() + delta;
    // With bouncing on, the offset may pass the limits here and is brought back on release.
    if (!bounceable_) offset = clampedOffset(offset);
    moveContainer(offset);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (touch->getId() != trackedTouch_) return;
    endDrag(true);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    if (touch->getId() != trackedTouch_) return;
    endDrag(false);
}

void ScrollView::endDrag(bool glide) {
    // The touch state is copied before it is reset, since the decision below depends on it.
    const bool moved = touchMoved_;
    const bool stoppedMotion = touchStoppedMotion_;
    trackedTouch_ = -1;
    dragging_ = false;
    touchMoved_ = false;
    touchStoppedMotion_ = false;
    if (!touchEnabled_) return;
    // A tap (a press on a row's button among them) leaves the content where it stands, even a
    // little past its limit, where a list may open; a drag, or a touch that caught the content
    // moving, settles it back inside.
    if (!moved && !stoppedMotion) return;
    const Vec2 current = getContentOffset();
    const bool outside = clampedOffset(current) != current;
    // A glide needs a real release, a drag, content within its limits and a last step longer than
    // 1 unit. A cancelled touch goes straight to settling.
    if (glide && moved && !outside && lastDelta_.length() > kGlideStopSpeed) {
        gliding_ = true;
        glideVelocity_ = lastDelta_;
        return;
    }
    settle();
}

void ScrollView::update(float dt) {
    if (dt <= 0.0f) return;
    if (animating_) {
        animationElapsed_ += dt;
        const float t = std::min(1.0f, animationElapsed_ / animationDuration_);
        // The flag is cleared before the final move, so the delegate sees the view at rest and may
        // start another animation.
        if (t >= 1.0f) animating_ = false;
        moveContainer(animationFrom_ + (animationTo_ - animationFrom_) * t);
        return;
    }
    if (!gliding_) return;
    // Scaling by elapsed frames keeps the slowdown much the same at different frame rates: a dt of
    // 1/30 s counts as 2 frames and keeps 0.95 * 0.95 = 0.9025 of the speed. At 60 updates a
    // second, a glide starting at 10 units stops after 45 of them.
    const float frames = dt * 60.0f;
    Vec2 offset = getContentOffset() + glideVelocity_ * frames;
    glideVelocity_ = glideVelocity_ * std::pow(kGlideKeep, frames);
    const Vec2 inside = clampedOffset(offset);
    const bool crossedLimit = inside != offset;
    if (crossedLimit && !bounceable_) offset = inside;
    // Crossing a limit ends the glide. With bouncing on, the content keeps this step's overshoot
    // and settle animates it back; otherwise it was already put on the limit.
    if (crossedLimit || glideVelocity_.length() <= kGlideStopSpeed) gliding_ = false;
    moveContainer(offset);
    if (!gliding_) settle();
}

void ScrollView::onEnter() {
    Layer::onEnter();
    EventListenerTouchOneByOne* current = touchListener_.get();
    // A listener that is still registered is kept, so entering again does not add a second one
    // that would handle the same touches.
    if (current && current->isRegistered()) return;
    EventListenerTouchOneByOne* listener = addTouchListener(swallowTouches_);
    listener->setEnabled(touchEnabled_);
    touchListener_.reset(listener);
}

void ScrollView::onExit() {
    // A finger still down when the view leaves the scene is forgotten; otherwise its id would
    // block new touches after a return.
    trackedTouch_ = -1;
    dragging_ = false;
    touchMoved_ = false;
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform world = parentToWorld.after(getNodeToParentTransform());
    // The clip rectangle must be in world space, hence the transform worked out above. Push and
    // pop have to stay paired, so the early return for a hidden view comes before the push.
    renderer.pushClipRect(world.applyToRect(Rect(0.0f, 0.0f, viewSize_.width, viewSize_.height)));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace rt
