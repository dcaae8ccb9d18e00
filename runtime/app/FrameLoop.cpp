/*
 * Drives the run through a set of flags that gate each call. Launch latches its first answer, and
 * a step launches on demand before it asks the director for a frame. Once `quit_` is set it is not
 * cleared, so later steps return false and background or foreground events are dropped.
 */
#include "runtime/app/FrameLoop.h"

#include <cmath>

#include "runtime/app/Application.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"

namespace rt {

FrameLoop::FrameLoop(Application* application) : application_(application) {}

FrameLoop::~FrameLoop() {
    shutdown();
}

bool FrameLoop::launch() {
    if (launched_) return launchResult_;
    launched_ = true;
    if (!application_) {
        warn("FrameLoop: no application to launch");
        quit_ = true;
        return false;
    }
    application_->initGLContextAttrs();
    launchResult_ = application_->applicationDidFinishLaunching();
    if (!launchResult_) {
        warn("FrameLoop: the application did not launch");
        quit_ = true;
    }
    return launchResult_;
}

bool FrameLoop::step(float dt) {
    if (quit_ || shutDown_) return false;
    if (!launched_ && !launch()) return false;
    Director* director = Director::getInstance();
    // An end requested between frames stops the loop here, before another frame runs.
    if (director->isEnding()) {
        quit_ = true;
        return false;
    }
    // The negated test also turns NaN into 0.
    if (!(dt >= 0.0f)) dt = 0.0f;
    if (director->isAnimating()) director->mainLoop(dt);
    // Counts steps taken while the director is stopped as well, although those run no `mainLoop`.
    ++frames_;
    if (director->isEnding()) quit_ = true;
    return !quit_;
}

int FrameLoop::advance(double seconds, float frameSeconds) {
    if (!(frameSeconds > 0.0f)) return 0;
    // Whole frames; a tolerance of a thousandth of a frame so that 0.5 s of float 1/60 s frames is 30.
    int frames = static_cast<int>(std::floor(seconds / frameSeconds + 1e-3));
    int done = 0;
    // The frame in which the director ends does run, but its step returns false, so it is missing
    // from the returned count.
    for (; done < frames; ++done)
        if (!step(frameSeconds)) break;
    return done;
}

void FrameLoop::enterBackground() {
    if (!launched_ || quit_ || inBackground_ || !application_) return;
    inBackground_ = true;
    application_->applicationDidEnterBackground();
}

void FrameLoop::enterForeground() {
    if (!launched_ || quit_ || !inBackground_ || !application_) return;
    inBackground_ = false;
    application_->applicationWillEnterForeground();
}

void FrameLoop::shutdown() {
    if (shutDown_) return;
    // Set before the teardown, so a nested call returns at once.
    shutDown_ = true;
    quit_ = true;
    Director::destroyInstance();
}

}  // namespace rt
