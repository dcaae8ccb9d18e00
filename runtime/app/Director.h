// The scene director: the running scene, the frame, the view, and the shared scheduler, action
// manager and event dispatcher.
//
// A frame (`mainLoop`) runs: queued input, the scheduler (timers, then actions, scaled by the
// time scale), the scene swap asked for during the frame (old scene's exit before new scene's
// enter), the autorelease pool drain, then drawing when a renderer is attached.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"
#include "runtime/input/EventListener.h"

namespace rt {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

// The drawing surface as the game sees it: frame size in pixels, the design resolution and policy.
class View : public Ref {
public:
    static View* create(const std::string& name);
    bool init(const std::string& name);

    const std::string& getName() const { return name_; }
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The part of the design space that the frame shows; with the fixed-height policy its height is
    // the design height and its width follows the frame's aspect ratio.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Design units per frame pixel, and the mapping of a frame pixel (origin top-left) to design space.
    float getScale() const;
    Vec2 frameToDesign(const Vec2& framePixel) const;

private:
    void updateDesignSize();
    std::string name_;
    Size frameSize_{360.0f, 640.0f};
    Size requestedDesignSize_{640.0f, 1136.0f};
    Size designSize_{640.0f, 1136.0f};
    ResolutionPolicy policy_ = ResolutionPolicy::FIXED_HEIGHT;
};

class Director {
public:
    static Director* getInstance();
    // The director when one exists, without making one (for code that runs during teardown).
    static Director* getInstanceIfExists();
    // Tears the director down (scenes, timers, actions, listeners, pool); tests and shutdown.
    static void destroyInstance();

    View* getOpenGLView() const { return view_; }
    void setOpenGLView(View* view);
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const;

    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // The first scene; it enters on the next frame.
    void runWithScene(Scene* scene);
    // Takes effect at the end of the current (or next) frame's update; the new scene is retained now.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    // The scene that will run after the pending swap, or the running one.
    Scene* getNextScene() const { return nextScene_ ? nextScene_ : runningScene_; }

    // While stopped, frames do nothing (no input, timers, actions or drawing).
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // Asks the application to end; the loop ends after the current frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }
    // Drops the texture cache's unused entries, the sprite-frame cache and other cached data, by
    // calling every purge hook in the order they were added.
    void purgeCachedData();
    // The caches register what a purge does (the texture helper adds its own).
    void addPurgeHook(const std::function<void()>& hook);

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // Input waiting for the next frame (the backends and the harness queue it here).
    void queueTouchBegan(int id, const Vec2& designLocation);
    void queueTouchMoved(int id, const Vec2& designLocation);
    void queueTouchEnded(int id, const Vec2& designLocation);
    void queueTouchCancelled(int id, const Vec2& designLocation);
    void queueKey(KeyCode key);

    // One frame of `dt` seconds.
    void mainLoop(float dt);
    // Draws the running scene (used by the frame and by screenshots).
    void drawScene(Renderer& renderer);
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    unsigned long long getTotalFrames() const { return totalFrames_; }
    double getTotalTime() const { return totalTime_; }

private:
    Director();
    ~Director();
    void dispatchQueuedInput();
    void swapScenes();

    View* view_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    EventDispatcher* eventDispatcher_ = nullptr;
    Renderer* renderer_ = nullptr;
    std::vector<std::function<void()>> queuedInput_;
    std::vector<std::function<void()>> purgeHooks_;
    double animationInterval_ = 1.0 / 60.0;
    bool displayStats_ = true;
    bool animating_ = true;
    bool ending_ = false;
    unsigned long long totalFrames_ = 0;
    double totalTime_ = 0.0;
};

}  // namespace rt
