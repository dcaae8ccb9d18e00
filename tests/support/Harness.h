// Boots an application headless exactly as the executable does and plays it in frames of exactly
// 1/60 s: a temporary save store, the wall clock fixed at a known instant and moved with the
// frames, a seeded random source, English. Gestures go through the director's input queue, so
// they reach the game at step 1 of a frame like real input; queries read the running scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HostInfo.h"
#include "host/ScreenQuery.h"
#include "host/TimeZone.h"
#include "runtime/app/Application.h"
#include "runtime/app/FrameLoop.h"
#include "runtime/base/Types.h"
#include "runtime/platform/Audio.h"
#include "runtime/platform/HostBridge.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Language.h"
#include "runtime/scene/Node.h"
#include "runtime/scene/Scene.h"

namespace rt {
class Label;
class Sprite;
}  // namespace rt

namespace host {
class DesktopHostActivity;
}

namespace harness {

using ApplicationFactory = std::function<rt::Application*()>;

// The game's own delegate, made by the platform entry as the executable makes it.
rt::Application* makeDefaultApplication();

struct HarnessOptions {
    // Makes the application; the harness owns and deletes what it returns.
    ApplicationFactory makeApplication = makeDefaultApplication;
    // The same instant a scripted run starts at (2026-12-31 00:00:00 UTC).
    int64_t clockStart = host::kScriptClockStart;
    uint64_t randomSeed = 1;
    rt::LanguageType language = rt::LanguageType::ENGLISH;
    // The frame the view shows, in pixels; 640 x 1136 gives the design size exactly.
    rt::Size frameSize{640.0f, 1136.0f};
    // Off keeps test output short; the lines are kept in rt::LogSink either way.
    bool echoLog = false;
    // The zone local time is read in, as in a scripted run.
    std::string timeZone = host::kFixedTimeZone;
    // On: the desktop host stand-in answers the game's host calls (cloud save and load beside the
    // temporary store, leaderboards and achievements), calling back at frame boundaries. Off: host
    // calls are recorded and left unanswered.
    bool installDesktopHost = false;
};

class Harness {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit Harness(HarnessOptions options = HarnessOptions());
    // Ends the run (scenes exit, the director goes), closes the store and removes its files.
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Launches the application and runs the first frame, in which its first scene enters; so
    // advance(2.0) afterwards is 2 s of that scene. False when it did not launch.
    bool boot();

    // --- time ---
    // Whole frames of 1/60 s (the nearest count), the wall clock moving with each.
    void advance(double seconds);
    void frames(int count);
    // Moves only the wall clock, as while the app sits in the background.
    void passTime(double seconds);
    // Steps frames until `condition` holds (checked before each frame) or `maxFrames` have passed;
    // whether it held.
    bool waitUntil(const std::function<bool()>& condition, int maxFrames = 600);
    int64_t now() const;
    unsigned long long frameCount() const;

    // --- input (each gesture takes frames: a tap two, began and ended) ---
    // Whether any listener took the tap (claimed its touch).
    bool tap(float x, float y);
    bool tap(const rt::Vec2& location);
    // At the centre of the node's visible part (its centre when none shows); false (and nothing
    // sent) when the node is not in the running scene.
    bool tap(const rt::Node* node);
    // One finger held down, moved and lifted, one frame each. touchDown says whether any listener
    // claimed the touch; a second touchDown before touchUp lifts the first finger at its place.
    bool touchDown(const rt::Vec2& location);
    void touchMove(const rt::Vec2& location);
    void touchUp(const rt::Vec2& location);
    // Presses at `from`, moves in a straight line over `seconds` (one move a frame), lifts at `to`.
    void drag(const rt::Vec2& from, const rt::Vec2& to, double seconds);
    // The device back key (key code 6), pressed and released in one frame.
    void back();
    // Typing into the edit box being edited, as the window does, then one frame: UTF-8 text, the
    // backspace key (the last character goes), the return key (editing ends). False, and no
    // frame, when no box is being edited.
    bool typeText(const std::string& utf8);
    bool pressBackspace();
    bool pressReturn();
    void goBackground();
    void goForeground();
    bool isInBackground() const;
    bool hasQuit() const;

    // --- queries ---
    rt::Scene* runningScene() const;
    // Every node of type T in the running scene, in drawing order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (rt::Node* n : allNodes())
            if (T* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }
    // The running scene's first child of class T (a screen's own layer), or nullptr.
    template <class T>
    T* runningLayer() const {
        rt::Scene* scene = runningScene();
        if (!scene) return nullptr;
        for (rt::Node* child : scene->getChildren())
            if (T* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }
    std::vector<rt::Node*> findByTag(int tag) const;
    // Sprites showing the picture (its asset name, "main/main_bg.png"), shown or not: every one in
    // the tree. What a player sees is picturesOnScreen.
    std::vector<rt::Sprite*> findByPicture(const std::string& pictureName) const;
    // Labels whose text is exactly `text`, shown or not (see textsOnScreen).
    std::vector<rt::Label*> findByText(const std::string& text) const;
    // On screen as a player sees it (see host::ScreenQuery): in the running scene, visible with
    // every ancestor, not fully transparent, inside the visible area and every scroll view's
    // window and clip around it, not under an opaque full-screen layer.
    bool isReallyVisible(const rt::Node* node) const;
    // What a player sees, in drawing order (topmost last): things that show the picture (a picture
    // button once), texts that read `text` (or hold it, with `partial`; an outlined text once).
    std::vector<rt::Node*> picturesOnScreen(const std::string& pictureName) const;
    std::vector<rt::Node*> textsOnScreen(const std::string& text, bool partial = false) const;
    // The listener that would take a touch at the point, judged without touching.
    host::ScreenQuery::Hit hitTest(const rt::Vec2& location) const;
    // The running scene as an indented text tree.
    std::string dumpScene() const;

    // Files of the music and effects started, in order ("sound/forge.mp3").
    std::vector<std::string> soundsPlayed() const;
    const std::vector<rt::AudioEvent>& audioEvents() const;
    const std::vector<rt::HostCall>& hostCalls() const;
    rt::KeyValueStore& store();
    const std::string& storePath() const { return storePath_; }
    // Renders the running scene to a PNG; false on failure.
    bool screenshot(const std::string& pngPath);

    rt::Application* application() const { return application_.get(); }
    // The desktop host stand-in, when installed.
    host::DesktopHostActivity* desktopHost() const { return host_.get(); }
    rt::FrameLoop& loop() { return *loop_; }

  private:
    std::vector<rt::Node*> allNodes() const;
    void stepFrame();

    HarnessOptions options_;
    std::unique_ptr<rt::Application> application_;
    std::unique_ptr<rt::FrameLoop> loop_;
    std::unique_ptr<host::DesktopHostActivity> host_;
    std::string tempDir_;
    std::string storePath_;
    int nextTouchId_ = 1;
    int heldTouch_ = 0;  // 0: no finger down
    rt::Vec2 heldAt_;
};

}  // namespace harness
