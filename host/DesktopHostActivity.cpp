/*
 * Answers on the desktop the calls that the game makes to its platform activity: leaderboards,
 * achievements and backing up the save. Installing registers a handler per method with the
 * HostBridge, and the handlers lead to this object's methods. Scores and achievement progress go
 * to a score book, and the backup is a copy of the store, both kept beside the save. Opening a
 * leaderboard or an achievement only remembers its id, which later calls then act on. Answers that
 * call back into the game are queued and run at a frame boundary.
 */
#include "host/DesktopHostActivity.h"

#include <filesystem>
#include <utility>
#include <variant>

#include "host/HostInfo.h"
#include "jni/PlatformEntry.h"
#include "runtime/platform/HostBridge.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/GameSharing.h"

namespace host {

namespace {

// The whole-number argument of an "(I)V" call; false (logged) when the caller passed none.
bool intArgument(const char* method, const std::vector<rt::HostArgument>& arguments, int* value) {
    if (!arguments.empty()) {
        // get_if gives null when the argument holds another type, so a wrong type is treated like
        // a missing argument.
        if (const int* i = std::get_if<int>(&arguments[0])) {
            *value = *i;
            return true;
        }
    }
    rt::warn("DesktopHost: %s called without a whole-number argument; ignored", method);
    return false;
}

// Empty without a save folder, so that nothing is ever written into the current folder instead.
std::string besideStore(const std::string& saveDir, const char* fileName) {
    return saveDir.empty() ? std::string() : (std::filesystem::path(saveDir) / fileName).string();
}

}  // namespace

DesktopHostActivity::DesktopHostActivity(rt::KeyValueStore& store, const std::string& saveDir)
    : store_(store),
      backupPath_(besideStore(saveDir, kBackupFileName)),
      scoreBook_(besideStore(saveDir, kScoreFileName)) {}

// The registered handlers capture `this`, so they must be gone from the bridge before the object
// is.
DesktopHostActivity::~DesktopHostActivity() {
    uninstall();
}

void DesktopHostActivity::install() {
    // Loaded before any handler is registered, so that a call from the game finds the book already
    // read.
    scoreBook_.load();
    using Arguments = std::vector<rt::HostArgument>;
    using Handler = rt::HostBridge::Handler;
    // Wraps a member function that takes an int as a bridge handler. If the argument is missing,
    // the member is not called. `method` is kept as a bare pointer, so pass a string literal or
    // something else that outlives the handler. The 0 returned only fills the handler's return
    // type, as these methods return nothing to the game.
    const auto takingInt = [this](const char* method, void (DesktopHostActivity::*act)(int)) -> Handler {
        return [this, method, act](const Arguments& arguments) -> rt::HostArgument {
            int value = 0;
            if (intArgument(method, arguments, &value)) (this->*act)(value);
            return 0;
        };
    };
    const auto takingNothing = [this](void (DesktopHostActivity::*act)()) -> Handler {
        return [this, act](const Arguments&) -> rt::HostArgument {
            (this->*act)();
            return 0;
        };
    };
    // The methods the game calls, with the signatures it looks them up by.
    const struct {
        const char* name;
        const char* signature;
        Handler handler;
    } methods[] = {
        {"isGPGSupported", "()Z", [](const Arguments&) -> rt::HostArgument { return true; }},
        {"openLeaderboard", "(I)V", takingInt("openLeaderboard", &DesktopHostActivity::openLeaderboard)},
        {"submitScoreToLeaderboard", "(I)V",
         takingInt("submitScoreToLeaderboard", &DesktopHostActivity::submitScore)},
        {"openLeaderboardUI", "()V", takingNothing(&DesktopHostActivity::showLeaderboard)},
        {"openAchievement", "(I)V", takingInt("openAchievement", &DesktopHostActivity::openAchievement)},
        {"updateAchievement", "(I)V",
         takingInt("updateAchievement", &DesktopHostActivity::updateAchievement)},
        {"showAchievements", "()V", takingNothing(&DesktopHostActivity::showAchievements)},
        {"CloudSave", "()V", takingNothing(&DesktopHostActivity::cloudSave)},
        {"CloudLoad", "()V", takingNothing(&DesktopHostActivity::cloudLoad)},
        {"collectScore", "()I", [this](const Arguments&) -> rt::HostArgument { return collectScore(); }},
        // The counterpart of "collectScore": the score is announced through the score entry point.
        {"requestScoreFromLeaderboard", "()V", takingNothing(&DesktopHostActivity::requestScore)},
    };
    rt::HostBridge& bridge = rt::HostBridge::getInstance();
    // Cleared first, so that installing twice does not list each method twice.
    registered_.clear();
    for (const auto& method : methods) {
        bridge.registerMethod(GameSharing::kActivityClass, method.name, method.signature, method.handler);
        // Name and signature together identify a method on the bridge, and uninstall needs the
        // same pair again.
        registered_.emplace_back(method.name, method.signature);
    }
}

// Replaces each handler with an empty one and drops callbacks that are still waiting, so they
// never run. The list is empty afterwards, so a second call, such as the destructor's after an
// explicit uninstall, does nothing.
void DesktopHostActivity::uninstall() {
    rt::HostBridge& bridge = rt::HostBridge::getInstance();
    for (const auto& [name, signature] : registered_)
        bridge.registerMethod(GameSharing::kActivityClass, name, signature, {});
    registered_.clear();
    pending_.clear();
}

void DesktopHostActivity::runFrameBoundary() {
    // Callbacks that queue further callbacks run at the following boundary.
    std::vector<std::function<void()>> due;
    // Swapping empties the queue before anything runs. A callback may then call later() freely;
    // adding to the vector being looped over could invalidate the loop's iterators.
    due.swap(pending_);
    for (const auto& callback : due) callback();
}

// Holds a callback until the next runFrameBoundary, so the game is not called back from inside its
// own call to the host.
void DesktopHostActivity::later(std::function<void()> callback) {
    pending_.push_back(std::move(callback));
}

void DesktopHostActivity::openLeaderboard(int leaderboard) {
    currentLeaderboard_ = leaderboard;
}

void DesktopHostActivity::submitScore(int score) {
    // A negative id means no leaderboard is open; without this test the score would be filed under
    // that id.
    if (currentLeaderboard_ < 0) {
        rt::warn("DesktopHost: score %d submitted before a leaderboard was opened; ignored", score);
        return;
    }
    // Submitted before the log line reads the best score, so the best shown already takes this
    // score into account.
    const bool best = scoreBook_.submitScore(currentLeaderboard_, score);
    rt::log("DesktopHost: leaderboard %d score %d (best %d%s)", currentLeaderboard_, score,
            scoreBook_.bestScore(currentLeaderboard_), best ? ", new" : "");
}

void DesktopHostActivity::showLeaderboard() {
    // The score is looked up only for an open leaderboard that has one; otherwise the log says
    // there is none, with a negative id if nothing was opened.
    if (currentLeaderboard_ >= 0 && scoreBook_.hasScore(currentLeaderboard_))
        rt::log("DesktopHost: leaderboard %d, best score %d", currentLeaderboard_,
                scoreBook_.bestScore(currentLeaderboard_));
    else
        rt::log("DesktopHost: leaderboard %d has no score yet", currentLeaderboard_);
}

void DesktopHostActivity::openAchievement(int achievement) {
    currentAchievement_ = achievement;
}

void DesktopHostActivity::updateAchievement(int percent) {
    // Progress follows the same order as scores: openAchievement has to come first, and a negative
    // id means it has not.
    if (currentAchievement_ < 0) {
        rt::warn("DesktopHost: achievement progress %d before an achievement was opened; ignored", percent);
        return;
    }
    // The log below prints the percentage the book holds after the update, which need not be the
    // one passed in.
    const bool changed = scoreBook_.updateAchievement(currentAchievement_, percent);
    rt::log("DesktopHost: achievement %d at %d%%%s", currentAchievement_,
            scoreBook_.achievementPercent(currentAchievement_), changed ? "" : " (unchanged)");
}

void DesktopHostActivity::showAchievements() {
    if (scoreBook_.achievements().empty()) {
        rt::log("DesktopHost: no achievements yet");
        return;
    }
    for (const auto& [id, percent] : scoreBook_.achievements())
        rt::log("DesktopHost: achievement %d at %d%%", id, percent);
}

void DesktopHostActivity::cloudSave() {
    // The path is empty when the activity was created without a save folder.
    if (backupPath_.empty()) {
        rt::warn("DesktopHost: CloudSave: there is no save folder to back up into");
        return;
    }
    if (store_.backupTo(backupPath_))
        rt::log("DesktopHost: CloudSave: the save was backed up to %s", backupPath_.c_str());
    else
        rt::warn("DesktopHost: CloudSave: the backup to %s failed", backupPath_.c_str());
}

void DesktopHostActivity::cloudLoad() {
    std::error_code ec;
    // is_regular_file with an error code yields false for a missing file, a folder or a failed
    // lookup, so none of them throws or reaches the restore.
    if (backupPath_.empty() || !std::filesystem::is_regular_file(backupPath_, ec)) {
        rt::warn("DesktopHost: CloudLoad: no backup at %s; nothing restored", backupPath_.c_str());
        return;
    }
    if (!store_.restoreFrom(backupPath_)) {
        rt::warn("DesktopHost: CloudLoad: %s could not be restored; the save is unchanged",
                 backupPath_.c_str());
        return;
    }
    // Until the game reloads, state it cached from before the restore must not be written back.
    store_.setReadOnly(true);
    rt::log("DesktopHost: CloudLoad: the save was restored from %s", backupPath_.c_str());
    // Queued only after a successful restore; the early returns above leave the game without this
    // callback. The nulls stand in the places of the Java environment and object.
    later([] { Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(nullptr, nullptr); });
}

int DesktopHostActivity::collectScore() const {
    // The score book is not asked when no leaderboard is open; the game then gets 0.
    return currentLeaderboard_ >= 0 ? scoreBook_.bestScore(currentLeaderboard_) : 0;
}

void DesktopHostActivity::requestScore() {
    // The callback carries no score itself, only the two nulls.
    later([] { Java_com_velmora_tarnwick_AppActivity_callCppCallback(nullptr, nullptr); });
}

}  // namespace host
