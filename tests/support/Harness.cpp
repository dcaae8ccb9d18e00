#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/HostInfo.h"
#include "jni/PlatformEntry.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/render/Screenshot.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "shell/AppDelegate.h"
#include "shell/SoundManager.h"
#include "shell/TextureLoading.h"
#include "shell/WebviewManager.h"
#include "state/CloudKeyManager.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"

#ifndef TARNWICK_ASSETS
#define TARNWICK_ASSETS "assets"
#endif

namespace harness {

namespace {

std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarnwick-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        rt::log("Harness: no temporary folder could be made; the store stays in memory");
        return std::string();
    }
    return std::string(buffer.data());
}

// The game's process-wide managers, so that every harness starts the game as a new process does
// (tests that share a process must not see the managers, or the saved values, of the one before).
void releaseGameManagers() {
    SimulManager::releaseInstance();
    DataManager::ReleaseInstance();
    SoundManager::releaseInstance();
    WebviewManager::releaseinstance();
    TextureLoading::releaseinstance();
    CloudKeyManager::releaseInstance();
    AppDelegate::setDiaryOpenQuery(nullptr);
}

void collect(rt::Node* node, std::vector<rt::Node*>& out) {
    const std::vector<rt::Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collect(children[i], out);
}

}  // namespace

rt::Application* makeDefaultApplication() {
    // As the executable does: the platform entry makes the delegate, which is then the application.
    tarnwickPlatformEntry();
    return rt::Application::getInstance();
}

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    rt::LogSink::getInstance().setEcho(options_.echoLog);
    rt::Clock::getInstance().setFixed(options_.clockStart);
    rt::Random::getInstance().clearScript();
    rt::Random::getInstance().seed(options_.randomSeed);
    rt::Language::getInstance().setCurrentLanguage(options_.language);
    rt::FileUtils::getInstance().setAssetRoot(TARNWICK_ASSETS);
    rt::AudioEngine::getInstance().clearEvents();
    rt::HostBridge::getInstance().clearCalls();

    releaseGameManagers();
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

Harness::~Harness() {
    if (loop_) loop_->shutdown();
    loop_.reset();
    rt::Director::destroyInstance();
    application_.reset();
    releaseGameManagers();
    rt::KeyValueStore::getInstance().setReadOnly(false);
    rt::KeyValueStore::getInstance().close();
    if (!tempDir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
    }
}

bool Harness::boot() {
    if (loop_) return loop_->isLaunched() && !loop_->hasQuit();
    application_.reset(options_.makeApplication ? options_.makeApplication() : nullptr);
    loop_ = std::make_unique<rt::FrameLoop>(application_.get());
    if (!loop_->launch()) return false;
    stepFrame();
    return !loop_->hasQuit();
}

// --- time ---

void Harness::stepFrame() {
    if (!loop_) return;
    rt::Clock::getInstance().advance(kFrameSeconds);
    loop_->step(static_cast<float>(kFrameSeconds));
}

void Harness::frames(int count) {
    for (int i = 0; i < count && loop_ && !loop_->hasQuit(); ++i) stepFrame();
}

void Harness::advance(double seconds) {
    if (seconds <= 0.0) return;
    frames(static_cast<int>(std::llround(seconds / kFrameSeconds)));
}

void Harness::passTime(double seconds) {
    if (seconds > 0.0) rt::Clock::getInstance().advance(seconds);
}

int64_t Harness::now() const {
    return rt::Clock::getInstance().now();
}

unsigned long long Harness::frameCount() const {
    return loop_ ? loop_->framesStepped() : 0;
}

// --- input ---

void Harness::tap(float x, float y) {
    tap(rt::Vec2(x, y));
}

void Harness::tap(const rt::Vec2& location) {
    int id = nextTouchId_++;
    rt::Director* director = rt::Director::getInstance();
    director->queueTouchBegan(id, location);
    stepFrame();
    director->queueTouchEnded(id, location);
    stepFrame();
}

bool Harness::tap(const rt::Node* node) {
    if (!node || !node->isRunning() || node->getScene() != runningScene()) {
        rt::log("Harness: tap on a node that is not in the running scene ignored");
        return false;
    }
    const rt::Size& size = node->getContentSize();
    tap(node->convertToWorldSpace(rt::Vec2(size.width / 2.0f, size.height / 2.0f)));
    return true;
}

void Harness::drag(const rt::Vec2& from, const rt::Vec2& to, double seconds) {
    int id = nextTouchId_++;
    rt::Director* director = rt::Director::getInstance();
    director->queueTouchBegan(id, from);
    stepFrame();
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
    std::vector<rt::Node*> out;
    if (rt::Scene* scene = runningScene()) collect(scene, out);
    return out;
}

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
    return node && node->isReallyVisible() && node->getDisplayedOpacity() > 0;
}

std::vector<std::string> Harness::soundsPlayed() const {
    std::vector<std::string> out;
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

rt::KeyValueStore& Harness::store() {
    return rt::KeyValueStore::getInstance();
}

bool Harness::screenshot(const std::string& pngPath) {
    return rt::saveScreenshot(pngPath);
}

}  // namespace harness
