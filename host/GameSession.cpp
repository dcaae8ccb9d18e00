/*
 * Brings the process-wide services into a known state, runs the game on them frame by frame and
 * takes it all down again. start sets up files, language, random numbers, clock and store before
 * the host activity, the view and the frame loop, because the game may use any of them once
 * launched. stepFrame is the one path by which a frame runs, and play repeats it. The services are
 * singletons that outlive a session, so start sets them explicitly and finish closes the store and
 * detaches the log.
 */
#include "host/GameSession.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>

#include "host/DesktopHostActivity.h"
#include "host/HostInfo.h"
#include "host/StopSignals.h"
#include "host/TimeZone.h"
#include "runtime/app/Application.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Language.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"

namespace host {

GameSession::GameSession() = default;

// Defined here, where DesktopHostActivity is a complete type, because the unique_ptr to it cannot
// be destroyed with only the header's forward declaration.
GameSession::~GameSession() {
    finish();
}

std::string GameSession::storePath() const {
    return (std::filesystem::path(saveDir_) / kStoreFileName).string();
}

// keepsSave_ records how the store was opened, while keepsChanges is asked afresh on each call, so
// the answer can change during a run.
bool GameSession::keepsSave() const {
    return keepsSave_ && rt::KeyValueStore::getInstance().keepsChanges();
}

std::string GameSession::notKeptReason() const {
    if (!meantToKeep_ || keepsSave()) return std::string();
    if (!keepsSave_) return "no save could be opened in " + wantedSaveDir_;
    return "the save in " + wantedSaveDir_ + " cannot be written";
}

bool GameSession::prepareSaveDir(const std::string& wanted) {
    std::error_code ec;
    if (wanted.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "tarnwick-run-XXXXXX").string();
        if (ec) pattern = "/tmp/tarnwick-run-XXXXXX";
        // mkdtemp replaces the six X's in place, so afterwards pattern holds the real folder name;
        // it therefore has to be a writable string.
        if (!mkdtemp(pattern.data())) {
            rt::warn("GameSession: cannot make a throwaway save folder; the save stays in memory");
            return false;
        }
        saveDir_ = pattern;
        throwawaySave_ = true;
        return true;
    }
    saveDir_ = wanted;
    std::filesystem::create_directories(saveDir_, ec);
    // A folder that already exists is no error. The second test turns down a path that exists but
    // is something other than a folder.
    if (ec || !std::filesystem::is_directory(saveDir_, ec)) {
        rt::warn("GameSession: cannot make the save folder %s; progress will not be kept", saveDir_.c_str());
        // With the path empty, the host activity built later in start refuses backups and keeps
        // scores in memory.
        saveDir_.clear();
        return false;
    }
    return true;
}

bool GameSession::start(const Settings& settings, const ApplicationFactory& makeApplication) {
    // A repeated call sets nothing up again and ignores its arguments; it only reports whether the
    // game is still running.
    if (started_) return loop_ && loop_->isLaunched() && !loop_->hasQuit();
    started_ = true;

    if (!settings.assetRoot.empty()) rt::FileUtils::getInstance().setAssetRoot(settings.assetRoot);
    rt::FileUtils::getInstance().setPictureRoot(defaultPictureRoot());
    rt::FileUtils::getInstance().setSoundRoot(defaultSoundRoot());
    if (settings.language.empty())
        rt::Language::getInstance().setFromEnvironment();
    else
        rt::Language::getInstance().setFromCode(settings.language);
    rt::Random::getInstance().clearScript();
    rt::Random::getInstance().seed(settings.seed);
    if (!settings.timeZone.empty()) useTimeZone(settings.timeZone);
    gameClock_ = settings.gameClock;
    if (gameClock_)
        rt::Clock::getInstance().setFixed(settings.clockStart);
    else
        rt::Clock::getInstance().useRealTime();

    rt::KeyValueStore& store = rt::KeyValueStore::getInstance();
    store.setReadOnly(false);
    keepsSave_ = false;
    meantToKeep_ = !settings.saveDir.empty();
    wantedSaveDir_ = settings.saveDir;
    if (prepareSaveDir(settings.saveDir)) {
        // First, so that the file holds what opening the store reports.
        const std::string logPath = (std::filesystem::path(saveDir_) / kLogFileName).string();
        if (!rt::LogSink::getInstance().setFile(logPath))
            rt::warn("GameSession: cannot write the log %s", logPath.c_str());
        // A throwaway folder never counts as a kept save, even when its store opens and takes
        // writes.
        if (store.open(storePath()))
            keepsSave_ = !throwawaySave_;
        else
            rt::warn("GameSession: the save %s cannot be opened; it stays in memory", storePath().c_str());
    } else {
        store.open(":memory:");
    }
    // Presets go in after the store is open and before the launch, so the game finds them when it
    // loads. The value of a preset that is not text must begin with a whole number in the range of
    // int, since stoi throws otherwise.
    for (const Settings::Preset& preset : settings.presets) {
        if (preset.isText)
            store.setStringForKey(preset.key, preset.value);
        else
            store.setIntegerForKey(preset.key, std::stoi(preset.value));
        rt::log("GameSession: preset %s = %s", preset.key.c_str(), preset.value.c_str());
    }
    // The activity holds a reference to the store and is installed before launch, so that calls
    // the game makes while launching are answered.
    host_ = std::make_unique<DesktopHostActivity>(store, saveDir_);
    host_->install();

    // The view exists before launch, the way the phone's host makes its surface first; the game's
    // launch keeps a view it finds.
    rt::View* view = rt::View::create(kWindowTitle);
    view->setFrameSize(static_cast<float>(settings.frameWidth), static_cast<float>(settings.frameHeight));
    rt::Director::getInstance()->setOpenGLView(view);

    rt::Application* application = makeApplication ? makeApplication() : nullptr;
    if (application && application != rt::Application::getInstance())
        rt::warn("GameSession: the platform entry made an application that is not the current one");
    loop_ = std::make_unique<rt::FrameLoop>(application);
    // On failure started_ stays true, so finish still does its full work.
    if (!loop_->launch()) {
        rt::warn("GameSession: the game did not launch");
        return false;
    }
    // The first frame, in which the first scene enters, as in the test harness: a script's first
    // command then meets a running scene, and "wait 2" is two seconds of it.
    return stepFrame(1.0 / 60.0);
}

bool GameSession::stepFrame(double seconds) {
    // Checked before anything moves: once the game has quit or a stop signal has come, no callback
    // runs and the clock stands still.
    if (!loop_ || loop_->hasQuit() || stopSignal()) return false;
    host_->runFrameBoundary();
    if (gameClock_) rt::Clock::getInstance().advance(seconds);
    return loop_->step(static_cast<float>(seconds));
}

bool GameSession::play(double seconds, double frameSeconds) {
    // Turns down zero, negative and NaN frame lengths before the division below.
    if (!(frameSeconds > 0.0)) return false;
    // Rounding keeps a quotient that falls just under a whole number from losing a frame: 2
    // seconds at 1/60 are 120 frames.
    const long long frames = std::llround(seconds / frameSeconds);
    for (long long i = 0; i < frames; ++i)
        if (!stepFrame(frameSeconds)) return false;
    return loop_ && !loop_->hasQuit();
}

void GameSession::finish() {
    // Clearing started_ makes a second call, such as the destructor's after an explicit finish, do
    // nothing.
    if (!started_) return;
    started_ = false;
    // The loop shuts down first, while the host's methods and the open store are still there for
    // what the game does on its way out. The host goes next, because it refers to the store, and
    // only then is the store closed.
    if (loop_) loop_->shutdown();
    loop_.reset();
    if (host_) host_->uninstall();
    host_.reset();
    rt::KeyValueStore& store = rt::KeyValueStore::getInstance();
    store.flush();
    store.close();
    store.setReadOnly(false);
    // The log lies in the save folder, so the sink lets go of it before the folder is removed.
    rt::LogSink::getInstance().setFile(std::string());
    if (throwawaySave_) {
        std::error_code ec;
        // The error code form does not throw on a failed removal, which matters because the
        // destructor runs this too.
        std::filesystem::remove_all(saveDir_, ec);
        throwawaySave_ = false;
    }
}

}  // namespace host
