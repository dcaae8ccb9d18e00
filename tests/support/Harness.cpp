/*
 * Plays the game inside the test process through the runtime's shared singletons: clock, random
 * source, store and director. The constructor resets them and opens a fresh store, boot() makes
 * the application and its frame loop, and the destructor takes everything down again. Gestures are
 * queued on the director, and stepFrame() then runs the frame that delivers them; before boot() no
 * frame runs. Queries read the director's scene, host::ScreenQuery or the recorded audio and host
 * calls. As the singletons are shared, only one harness may be alive at a time: a second would
 * replace the first one's director and store.
 */
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/DesktopHostActivity.h"
#include "host/EditBoxTyping.h"
#include "host/GameManagers.h"
#include "host/HostInfo.h"
#include "jni/PlatformEntry.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/render/Screenshot.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"

#ifndef TARNWICK_ASSETS
// Fallback for a build that names no asset folder; being relative, it depends on the folder the
// tests are started from.
#define TARNWICK_ASSETS "assets"
#endif

namespace harness {

namespace {

// Gives the new folder's path, or an empty string on failure, which the constructor turns into an
// in-memory store and the destructor takes as nothing to remove.
std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty counts as unset; otherwise the folder would be made at the
    // file system's root.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarnwick-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with its own
    // terminating zero.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        rt::log("Harness: no temporary folder could be made; the store stays in memory");
        return std::string();
    }
    return std::string(buffer.data());
}

// touchDown() compares this count before and after a press to learn whether a listener took it.
// Asking never creates a director; without one the count is 0.
size_t claimedTouches() {
    rt::Director* director = rt::Director::getInstanceIfExists();
    return director && director->getEventDispatcher() ? director->getEventDispatcher()->activeTouchCount()
                                                      : 0;
}

}  // namespace

rt::Application* makeDefaultApplication() {
    // As the executable does: the platform entry makes the delegate, which is then the application.
    tarnwickPlatformEntry();
    return rt::Application::getInstance();
}

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    rt::LogSink::getInstance().setEcho(options_.echoLog);
    host::useTimeZone(options_.timeZone);
    // From here the harness moves the clock only in stepFrame() and passTime(), so a slow machine
    // does not change what a test sees.
    rt::Clock::getInstance().setFixed(options_.clockStart);
    rt::Random::getInstance().clearScript();
    rt::Random::getInstance().seed(options_.randomSeed);
    rt::Language::getInstance().setCurrentLanguage(options_.language);
    rt::FileUtils::getInstance().setAssetRoot(TARNWICK_ASSETS);
    rt::FileUtils::getInstance().setPictureRoot(host::defaultPictureRoot());
    rt::FileUtils::getInstance().setSoundRoot(host::defaultSoundRoot());
    rt::AudioEngine::getInstance().clearEvents();
    rt::HostBridge::getInstance().clearCalls();

    // Every harness starts the game as a new process does: tests that share a process must not
    // see the managers, or the saved values, of the one before.
    host::releaseGameManagers();
    // The flag sits on the shared store, so one set by an earlier test would still hold here.
    rt::KeyValueStore::getInstance().setReadOnly(false);

    tempDir_ = makeTempDir();
    storePath_ = tempDir_.empty() ? std::string(":memory:") : tempDir_ + "/" + host::kStoreFileName;
    rt::KeyValueStore::getInstance().open(storePath_);

    // The game keeps a view it finds, so the harness decides the frame size.
    rt::Director::destroyInstance();
    rt::View* view = rt::View::create(host::kWindowTitle);
    view->setFrameSize(options_.frameSize.width, options_.frameSize.height);
    rt::Director::getInstance()->setOpenGLView(view);
}

// The order follows who points to whom: the loop holds a raw pointer to the application and goes
// first, the host is uninstalled before it is deleted, and the store is closed before its folder
// is removed.
Harness::~Harness() {
    if (loop_) loop_->shutdown();
    loop_.reset();
    rt::Director::destroyInstance();
    application_.reset();
    if (host_) host_->uninstall();
    host_.reset();
    host::releaseGameManagers();
    rt::KeyValueStore::getInstance().setReadOnly(false);
    rt::KeyValueStore::getInstance().close();
    if (!tempDir_.empty()) {
        // With an error code, a folder that cannot be deleted does not throw out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
    }
}

bool Harness::boot() {
    // A second call launches nothing. It reports on the existing loop, also after a failed launch,
    // since loop_ stays set then.
    if (loop_) return loop_->isLaunched() && !loop_->hasQuit();
    if (options_.installDesktopHost) {
        // Installed before the application is made, so that host calls during launch already find
        // it.
        host_ = std::make_unique<host::DesktopHostActivity>(rt::KeyValueStore::getInstance(), tempDir_);
        host_->install();
    }
    application_.reset(options_.makeApplication ? options_.makeApplication() : nullptr);
    loop_ = std::make_unique<rt::FrameLoop>(application_.get());
    if (!loop_->launch()) return false;
    stepFrame();
    return !loop_->hasQuit();
}

// --- time ---

void Harness::stepFrame() {
    if (!loop_) return;
    // Host answers come before the clock moves and the game steps, so a call made during one frame
    // is answered no earlier than the start of the next.
    if (host_) host_->runFrameBoundary();
    rt::Clock::getInstance().advance(kFrameSeconds);
    loop_->step(static_cast<float>(kFrameSeconds));
}

// Quitting is checked before each frame, so fewer than `count` may run.
void Harness::frames(int count) {
    for (int i = 0; i < count && loop_ && !loop_->hasQuit(); ++i) stepFrame();
}

void Harness::advance(double seconds) {
    if (seconds <= 0.0) return;
    // Rounds to the nearest frame: 0.02 s is 1.2 frames and runs one, while 0.005 s is 0.3 and
    // runs none.
    frames(static_cast<int>(std::llround(seconds / kFrameSeconds)));
}

void Harness::passTime(double seconds) {
    if (seconds > 0.0) rt::Clock::getInstance().advance(seconds);
}

bool Harness::waitUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        if (!loop_ || loop_->hasQuit()) return false;
        stepFrame();
    }
    // One last check after the final frame, so with maxFrames 2 the condition is tested up to
    // three times.
    return condition();
}

int64_t Harness::now() const {
    return rt::Clock::getInstance().now();
}

unsigned long long Harness::frameCount() const {
    return loop_ ? loop_->framesStepped() : 0;
}

// --- input ---

bool Harness::tap(float x, float y) {
    return tap(rt::Vec2(x, y));
}

bool Harness::tap(const rt::Vec2& location) {
    const bool taken = touchDown(location);
    touchUp(location);
    return taken;
}

bool Harness::touchDown(const rt::Vec2& location) {
    if (heldTouch_) touchUp(heldAt_);
    heldTouch_ = nextTouchId_++;
    heldAt_ = location;
    // Counted only after an earlier finger has been lifted. Were that finger still claimed here,
    // the count could go from 1 to 1 and a newly claimed touch would look ignored.
    const size_t before = claimedTouches();
    rt::Director::getInstance()->queueTouchBegan(heldTouch_, location);
    stepFrame();
    return claimedTouches() > before;
}

void Harness::touchMove(const rt::Vec2& location) {
    if (!heldTouch_) {
        rt::log("Harness: a touch moved with no finger down ignored");
        return;
    }
    // Remembered so that a later touchDown() can lift this finger where it last was.
    heldAt_ = location;
    rt::Director::getInstance()->queueTouchMoved(heldTouch_, location);
    stepFrame();
}

void Harness::touchUp(const rt::Vec2& location) {
    if (!heldTouch_) {
        rt::log("Harness: a touch lifted with no finger down ignored");
        return;
    }
    rt::Director::getInstance()->queueTouchEnded(heldTouch_, location);
    heldTouch_ = 0;
    stepFrame();
}

// Unlike the overloads that take a point, true here means that the tap was sent, not that a
// listener claimed it.
bool Harness::tap(const rt::Node* node) {
    if (!node || !node->isRunning() || node->getScene() != runningScene()) {
        rt::log("Harness: tap on a node that is not in the running scene ignored");
        return false;
    }
    tap(host::ScreenQuery::touchPoint(node));
    return true;
}

void Harness::drag(const rt::Vec2& from, const rt::Vec2& to, double seconds) {
    // Uses an id of its own and leaves heldTouch_ alone, so a finger held by touchDown() stays
    // down during the drag.
    int id = nextTouchId_++;
    rt::Director* director = rt::Director::getInstance();
    director->queueTouchBegan(id, from);
    stepFrame();
    // At least one move is sent, even for 0 seconds. For 0.1 s there are 6 moves, the last exactly
    // at `to`, and with press and lift the drag takes 8 frames.
    int steps = std::max(1, static_cast<int>(std::llround(seconds / kFrameSeconds)));
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        director->queueTouchMoved(id, from + (to - from) * t);
        stepFrame();
    }
    director->queueTouchEnded(id, to);
    stepFrame();
}

void Harness::back() {
    rt::Director::getInstance()->queueKey(rt::KeyCode::BACK);
    stepFrame();
}

bool Harness::typeText(const std::string& utf8) {
    // Text goes straight to the edit box, not through the director's queue; the frame afterwards
    // lets the game react to it.
    if (!host::EditBoxTyping::typeText(utf8.c_str())) return false;
    stepFrame();
    return true;
}

bool Harness::pressBackspace() {
    if (!host::EditBoxTyping::pressKey(SDLK_BACKSPACE)) return false;
    stepFrame();
    return true;
}

bool Harness::pressReturn() {
    if (!host::EditBoxTyping::pressKey(SDLK_RETURN)) return false;
    stepFrame();
    return true;
}

// Steps no frame; use passTime() to let time go by before goForeground().
void Harness::goBackground() {
    if (loop_) loop_->enterBackground();
}

void Harness::goForeground() {
    if (loop_) loop_->enterForeground();
}

bool Harness::isInBackground() const {
    return loop_ && loop_->isInBackground();
}

bool Harness::hasQuit() const {
    return loop_ && loop_->hasQuit();
}

// --- queries ---

rt::Scene* Harness::runningScene() const {
    rt::Director* director = rt::Director::getInstanceIfExists();
    return director ? director->getRunningScene() : nullptr;
}

std::vector<rt::Node*> Harness::allNodes() const {
    return host::ScreenQuery::nodesInDrawOrder();
}

// Keeps the drawing order of allNodes(). The pointers are plain, so they must not be used after a
// later frame has removed the node.
std::vector<rt::Node*> Harness::findByTag(int tag) const {
    std::vector<rt::Node*> out;
    for (rt::Node* n : allNodes())
        if (n->getTag() == tag) out.push_back(n);
    return out;
}

std::vector<rt::Sprite*> Harness::findByPicture(const std::string& pictureName) const {
    std::vector<rt::Sprite*> out;
    for (rt::Sprite* s : findAll<rt::Sprite>())
        if (s->getPictureName() == pictureName) out.push_back(s);
    return out;
}

std::vector<rt::Label*> Harness::findByText(const std::string& text) const {
    std::vector<rt::Label*> out;
    for (rt::Label* l : findAll<rt::Label>())
        if (l->getString() == text) out.push_back(l);
    return out;
}

bool Harness::isReallyVisible(const rt::Node* node) const {
    return host::ScreenQuery::isReallyVisible(node);
}

std::vector<rt::Node*> Harness::picturesOnScreen(const std::string& pictureName) const {
    return host::ScreenQuery::findPicture(pictureName);
}

std::vector<rt::Node*> Harness::textsOnScreen(const std::string& text, bool partial) const {
    return host::ScreenQuery::findText(text, partial);
}

host::ScreenQuery::Hit Harness::hitTest(const rt::Vec2& location) const {
    return host::ScreenQuery::hitTest(location);
}

std::string Harness::dumpScene() const {
    return host::ScreenQuery::dump();
}

std::vector<std::string> Harness::soundsPlayed() const {
    std::vector<std::string> out;
    // Only starts are listed, and a sound started twice appears twice; audioEvents() has the other
    // actions too.
    for (const rt::AudioEvent& e : rt::AudioEngine::getInstance().events())
        if (e.action == "playMusic" || e.action == "playEffect") out.push_back(e.file);
    return out;
}

const std::vector<rt::AudioEvent>& Harness::audioEvents() const {
    return rt::AudioEngine::getInstance().events();
}

const std::vector<rt::HostCall>& Harness::hostCalls() const {
    return rt::HostBridge::getInstance().calls();
}

// Open from construction on, so a test can write a save before boot() and have the game start with
// it.
rt::KeyValueStore& Harness::store() {
    return rt::KeyValueStore::getInstance();
}

bool Harness::screenshot(const std::string& pngPath) {
    return rt::saveScreenshot(pngPath);
}

}  // namespace harness
