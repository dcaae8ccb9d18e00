/*
 * Maps the design space to the frame and runs the game one frame at a time. The view derives its
 * design size from the requested size, the frame and the policy, and its coordinate methods share
 * one scale calculation. The director owns the scheduler, action manager and event dispatcher and
 * holds references to the view and scenes. Input and scene changes are queued when requested and
 * take effect at fixed points in mainLoop, so handlers do not see the scene swapped beneath them.
 */
#include "runtime/app/Director.h"

#include <algorithm>

#include "runtime/actions/ActionManager.h"
#include "runtime/app/Scheduler.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/platform/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Scene.h"

namespace rt {

namespace {
Director* g_director = nullptr;
constexpr Size kDefaultDesignSize{640.0f, 1136.0f};
}  // namespace

// --- View ---

View* View::create(const std::string& name) {
    return createAutoreleased<View>(name);
}

bool View::init(const std::string& name) {
    name_ = name;
    updateDesignSize();
    return true;
}

void View::setFrameSize(float width, float height) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes;
    // these values are later used as divisors.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        warn("View: frame size %gx%g refused", static_cast<double>(width), static_cast<double>(height));
        return;
    }
    frameSize_ = Size(width, height);
    updateDesignSize();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0.0f) || !(height > 0.0f)) {
        warn("View: design size %gx%g refused", static_cast<double>(width), static_cast<double>(height));
        return;
    }
    requestedDesignSize_ = Size(width, height);
    policy_ = policy;
    updateDesignSize();
}

void View::updateDesignSize() {
    // Starting again from the requested size keeps repeated frame changes from compounding. With
    // FIXED_HEIGHT, a request of 600 by 800 in a 2000 by 1000 frame becomes 1600 by 800.
    designSize_ = requestedDesignSize_;
    // The fixed policies widen (or heighten) the design space to the frame's aspect, so that the
    // whole frame shows design space starting at the origin: a layout centred on the visible width
    // is centred on the screen.
    if (policy_ == ResolutionPolicy::FIXED_HEIGHT)
        designSize_.width = requestedDesignSize_.height * frameSize_.width / frameSize_.height;
    else if (policy_ == ResolutionPolicy::FIXED_WIDTH)
        designSize_.height = requestedDesignSize_.width * frameSize_.height / frameSize_.width;
}

namespace {

// Frame pixels per design unit, per axis.
void pixelScale(ResolutionPolicy policy, const Size& frame, const Size& design, float& sx, float& sy) {
    float fx = frame.width / design.width;
    float fy = frame.height / design.height;
    switch (policy) {
        case ResolutionPolicy::EXACT_FIT:
            sx = fx;
            sy = fy;
            return;
        case ResolutionPolicy::NO_BORDER:
            // The larger ratio fills the frame and crops the design. A 500 by 250 design in a 1000
            // by 1000 frame has ratios 2 and 4, so the scale is 4.
            sx = sy = std::max(fx, fy);
            return;
        case ResolutionPolicy::SHOW_ALL:
            // The smaller ratio keeps the whole design in view: the same sizes give 2, leaving
            // bars of 250 pixels above and below.
            sx = sy = std::min(fx, fy);
            return;
        case ResolutionPolicy::FIXED_HEIGHT:
            sx = sy = fy;
            return;
        case ResolutionPolicy::FIXED_WIDTH:
            sx = sy = fx;
            return;
    }
    // Reached for a policy value outside the listed cases; it is treated like EXACT_FIT so that
    // both outputs are set.
    sx = fx;
    sy = fy;
}

}  // namespace

Size View::getVisibleSize() const {
    if (policy_ != ResolutionPolicy::NO_BORDER) return designSize_;
    float sx, sy;
    pixelScale(policy_, frameSize_, designSize_, sx, sy);
    return Size(frameSize_.width / sx, frameSize_.height / sy);
}

Vec2 View::getVisibleOrigin() const {
    if (policy_ != ResolutionPolicy::NO_BORDER) return Vec2(0.0f, 0.0f);
    Size visible = getVisibleSize();
    // Cropping is split evenly between opposite sides. A 500 by 250 design at scale 4 in a 1000 by
    // 1000 frame shows 250 by 250 units from origin (125, 0).
    return Vec2((designSize_.width - visible.width) / 2.0f, (designSize_.height - visible.height) / 2.0f);
}

float View::getScale() const {
    float sx, sy;
    pixelScale(policy_, frameSize_, designSize_, sx, sy);
    // Gives design units per frame pixel on the horizontal axis; under EXACT_FIT the vertical
    // value can differ.
    return 1.0f / sx;
}

Vec2 View::frameToDesign(const Vec2& framePixel) const {
    float sx, sy;
    pixelScale(policy_, frameSize_, designSize_, sx, sy);
    // The design area is centred in the frame (letterboxed or cropped as the policy says).
    float viewportX = (frameSize_.width - designSize_.width * sx) / 2.0f;
    float viewportY = (frameSize_.height - designSize_.height * sy) / 2.0f;
    float x = (framePixel.x - viewportX) / sx;
    float yFromTop = (framePixel.y - viewportY) / sy;
    // Frame pixels count down from the top, design units up from the bottom. With SHOW_ALL, a 500
    // by 250 design and a 1000 by 1000 frame, pixel (500, 250) maps to (250, 250), the top edge.
    // Pixels in the bars map outside the design area.
    return Vec2(x, designSize_.height - yFromTop);
}

// --- Director ---

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director* Director::getInstanceIfExists() {
    return g_director;
}

void Director::destroyInstance() {
    Director* d = g_director;
    if (!d) return;
    if (Scene* running = d->runningScene_) {
        // The field is cleared before the callbacks, so code they call no longer finds a running
        // scene.
        d->runningScene_ = nullptr;
        if (running->isRunning()) running->onExit();
        running->cleanup();
        running->release();
    }
    if (Scene* next = d->nextScene_) {
        d->nextScene_ = nullptr;
        next->release();
    }
    d->queuedInput_.clear();
    // Objects freed by the drain may autorelease others; a few rounds settle it.
    for (int round = 0; round < 8 && AutoreleasePool::getInstance().size() > 0; ++round)
        AutoreleasePool::getInstance().clear();
    d->eventDispatcher_->removeAllEventListeners();
    d->scheduler_->unscheduleAll();
    d->actionManager_->removeAllActions();
    // The global pointer stays set through the teardown above, so that callbacks asking for the
    // instance get this one instead of creating another.
    g_director = nullptr;
    delete d;
}

Director::Director() {
    scheduler_ = new Scheduler();
    actionManager_ = new ActionManager();
    eventDispatcher_ = new EventDispatcher();
    scheduler_->setActionManager(actionManager_);
}

Director::~Director() {
    if (view_) view_->release();
    delete eventDispatcher_;
    delete actionManager_;
    delete scheduler_;
}

void Director::setOpenGLView(View* view) {
    if (view == view_) return;
    // Retaining the new view first keeps it alive even if releasing the old one drops another
    // reference to it.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : kDefaultDesignSize;
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : kDefaultDesignSize;
}

void Director::runWithScene(Scene* scene) {
    if (runningScene_) {
        warn("Director::runWithScene: a scene already runs; replacing it instead");
    }
    // The scene is merely queued here; it starts running at the swap step of a later or current
    // mainLoop call.
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        warn("Director::replaceScene: null scene ignored");
        return;
    }
    // A repeated request for the pending scene must not take a second reference, since the swap
    // accounts for one.
    if (scene == nextScene_) return;
    scene->retain();
    // A second request in the same frame wins; the dropped scene is freed at the end of the frame.
    if (nextScene_) nextScene_->autorelease();
    nextScene_ = scene;
}

void Director::swapScenes() {
    if (!nextScene_) return;
    Scene* incoming = nextScene_;
    // Clearing the slot before any callback lets a replaceScene made in onExit or onEnter queue a
    // scene for the next swap. The reference taken by replaceScene passes on to runningScene_.
    nextScene_ = nullptr;
    Scene* outgoing = runningScene_;
    if (incoming == outgoing) {
        incoming->release();  // asked to replace the scene by itself: nothing to do
        return;
    }
    if (outgoing) {
        if (outgoing->isRunning()) outgoing->onExit();
        outgoing->cleanup();
    }
    // Set between the two callbacks: onExit still finds the outgoing scene as the running one, and
    // onEnter finds the incoming one.
    runningScene_ = incoming;
    if (outgoing) outgoing->autorelease();  // its nodes stay valid until the drain of this frame
    if (!incoming->isRunning()) incoming->onEnter();
}

void Director::purgeCachedData() {
    // Iterates over a copy because a hook may register another, which could reallocate the list
    // during the loop.
    std::vector<std::function<void()>> hooks = purgeHooks_;
    for (const auto& hook : hooks)
        if (hook) hook();
}

void Director::addPurgeHook(const std::function<void()>& hook) {
    if (hook) purgeHooks_.push_back(hook);
}

void Director::queueTouchBegan(int id, const Vec2& location) {
    // The id and location are captured by value, as the event is delivered only when mainLoop
    // empties the queue.
    queuedInput_.push_back([this, id, location] { eventDispatcher_->dispatchTouchBegan(id, location); });
}

void Director::queueTouchMoved(int id, const Vec2& location) {
    queuedInput_.push_back([this, id, location] { eventDispatcher_->dispatchTouchMoved(id, location); });
}

void Director::queueTouchEnded(int id, const Vec2& location) {
    queuedInput_.push_back([this, id, location] { eventDispatcher_->dispatchTouchEnded(id, location); });
}

void Director::queueTouchCancelled(int id, const Vec2& location) {
    queuedInput_.push_back([this, id, location] { eventDispatcher_->dispatchTouchCancelled(id, location); });
}

void Director::queueKey(KeyCode key) {
    // Press and release share one entry, so a key is down for no longer than its own dispatch.
    queuedInput_.push_back([this, key] {
        eventDispatcher_->dispatchKeyPressed(key);
        eventDispatcher_->dispatchKeyReleased(key);
    });
}

void Director::dispatchQueuedInput() {
    // Input queued by a handler waits for the next frame.
    std::vector<std::function<void()>> queued;
    // The swap also keeps the list being walked from growing when a handler queues more input.
    queued.swap(queuedInput_);
    for (const auto& dispatch : queued) dispatch();
}

void Director::mainLoop(float dt) {
    // A halted director skips the whole frame; queued input and a pending scene are kept until it
    // runs again.
    if (!animating_) return;
    // Turns negative and NaN steps into 0, so total time cannot run backwards.
    if (!(dt >= 0.0f)) dt = 0.0f;
    scheduler_->beginFrame();
    ++totalFrames_;
    totalTime_ += dt;
    dispatchQueuedInput();                   // 1. input
    scheduler_->update(dt);                  // 2. timers, then actions
    // Swapping after the timers lets a scene requested by input or a timer be drawn in this same
    // frame. It must precede the drain, which drops the outgoing scene's autoreleased reference.
    swapScenes();                            // 3. scene swap
    AutoreleasePool::getInstance().clear();  // 4. deferred release
    if (renderer_) drawScene(*renderer_);    // 5. draw
}

void Director::drawScene(Renderer& renderer) {
    if (runningScene_) runningScene_->visit(renderer, AffineTransform::IDENTITY);
}

}  // namespace rt
