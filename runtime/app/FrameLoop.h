// Drives one run of an Application, whatever the host: the desktop window, the headless
// executable and the test harness all launch, step and background the game through it.
//
// Launch happens once (the context attributes, then applicationDidFinishLaunching). Each step is one
// frame of the director while it animates. Background and foreground reach the application between
// frames, on the calling (user-interface) thread; a repeated event for the state already in is
// ignored. The loop has quit once Director::end() was called (after that frame) or the launch failed.
#pragma once

namespace rt {

class Application;

class FrameLoop {
  public:
    // The application is not owned; it must outlive the loop.
    explicit FrameLoop(Application* application);
    // Shuts the run down (see shutdown()).
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // False when there is no application or it refused to launch (the loop then counts as quit).
    // A second call does nothing and returns the first answer.
    bool launch();
    bool isLaunched() const { return launched_; }

    // One frame of `dt` seconds (negative counts as 0). Returns false once the loop has quit.
    bool step(float dt);
    // Steps whole frames of `frameSeconds` until `seconds` have passed or the loop quits.
    int advance(double seconds, float frameSeconds);

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    bool hasQuit() const { return quit_; }
    unsigned long long framesStepped() const { return frames_; }

    // Tears the director down (scenes exit, timers, actions and listeners go, the pool drains).
    void shutdown();

  private:
    Application* application_;
    bool launched_ = false;
    bool launchResult_ = false;
    bool inBackground_ = false;
    bool quit_ = false;
    bool shutDown_ = false;
    unsigned long long frames_ = 0;
};

}  // namespace rt
