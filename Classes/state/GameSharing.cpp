/*
 * Turns the game's requests into named static calls on the host activity, sent through callHost to
 * the host bridge. A score comes back in two steps: NoteScoreReady raises an atomic counter, and
 * DeliverPendingScore later takes that counter, asks the host for the number and publishes it.
 * Requesting a score sets the request flag and delivery clears it, so the flag spans the wait
 * between the two.
 */
#include "state/GameSharing.h"

#include <variant>

#include "runtime/platform/HostBridge.h"
#include "runtime/platform/Log.h"
#include "state/GameData.h"

std::atomic<int> GameSharing::localPlayerScore{-1};
std::atomic<bool> GameSharing::requestIsBeingProcessed{false};
std::function<void()> GameSharing::requestCallback;
std::function<void()> GameSharing::errorHandler;
std::atomic<int> GameSharing::scoresWaiting{0};

namespace {

// The signature is a JNI descriptor and has to agree with both the arguments and the host's
// method: "(I)V" takes one int and returns nothing, "()Z" takes nothing and returns a boolean.
rt::HostArgument callHost(const char* method, const char* signature,
                          std::vector<rt::HostArgument> args = {}) {
    return rt::HostBridge::getInstance().callStatic(GameSharing::kActivityClass, method, signature, args);
}

}  // namespace

void GameSharing::initGameSharing() {}

bool GameSharing::IsGPGAvailable() {
    // A host without the method answers nothing, which reads as false.
    rt::HostArgument answer = callHost("isGPGSupported", "()Z");
    if (const bool* b = std::get_if<bool>(&answer)) return *b;
    // An integer answer counts too: 0 reads as false, any other number as true.
    if (const int* i = std::get_if<int>(&answer)) return *i != 0;
    return false;
}

// The service check's answer does not stop the calls: the host decides what to do with them.
void GameSharing::SubmitScore(int score, int leaderboard) {
    IsGPGAvailable();
    // The submit call carries only the score, so the leaderboard is named to the host in the call
    // before it.
    callHost("openLeaderboard", "(I)V", {leaderboard});
    callHost("submitScoreToLeaderboard", "(I)V", {score});
}

void GameSharing::ShowLeaderboards(int leaderboard) {
    IsGPGAvailable();
    callHost("openLeaderboard", "(I)V", {leaderboard});
    callHost("openLeaderboardUI", "()V");
}

void GameSharing::UnlockAchivement(int achievement) {
    IsGPGAvailable();
    callHost("openAchievement", "(I)V", {achievement});
    callHost("updateAchievement", "(I)V", {100});
}

void GameSharing::ShowAchievementsUI() {
    IsGPGAvailable();
    callHost("showAchievements", "()V");
}

void GameSharing::CloudSave() {
    IsGPGAvailable();
    callHost("CloudSave", "()V");
}

void GameSharing::CloudLoad() {
    IsGPGAvailable();
    callHost("CloudLoad", "()V");
}

void GameSharing::RequestCurrentScoreFromLeaderboard(int leaderboard, std::function<void()> callback) {
    callHost("requestScoreFromLeaderboard", "()V");
    requestIsBeingProcessed.store(true);
    // An empty callback leaves the one stored earlier in place.
    if (callback) requestCallback = std::move(callback);
}

void GameSharing::ExitGame() {
    callHost("exitGame", "()V");
}

void GameSharing::SetErrorHandler(std::function<void()> handler) {
    errorHandler = std::move(handler);
}

void GameSharing::ActivateStdErrorHandler() {
    // Our runtime has no message box; the message goes to the log in its place.
    errorHandler = [] { rt::warn("Error: A problem with Google Play Games was encountered."); };
}

void GameSharing::ShowMoreGames() {
    callHost("loadMoreGames", "()V");
}

// The maker's promotion links and catalogue are not ours to fill; these stay quiet.
void GameSharing::ShowRate() {
    rt::warn("GameSharing::ShowRate: no link configured");
}

void GameSharing::OpenAppLink(int index) {
    rt::warn("GameSharing::OpenAppLink %d: no link configured", index);
}

void GameSharing::ShowSNS() {
    static const char* const kShareText[] = {
        "대장간에서 기사를 키우고 있어요!",    // Korean
        "鍛冶屋で騎士を育てています！",        // Japanese
        "I'm raising a knight at my smithy!",  // every other language
    };
    int lang = GameData::getLang();
    const char* text = lang == 0 ? kShareText[0] : lang == 1 ? kShareText[1] : kShareText[2];
    callHost("share", "(Ljava/lang/String;)V", {std::string(text)});
}

void GameSharing::UnityAdsShow() {
    callHost("unityadstart", "(I)V", {4});
}

void GameSharing::CancelNoti() {
    callHost("JniCancelNoti", "()V");
}

void GameSharing::NoteScoreReady() {
    scoresWaiting.fetch_add(1);
}

bool GameSharing::DeliverPendingScore() {
    // The counter is taken before the score is collected, so a report that arrives during the
    // collection is kept for the next call. Three waiting reports give one delivery, as the whole
    // count is swapped for 0.
    if (scoresWaiting.exchange(0) == 0) return false;
    // A score that cannot be collected is delivered as 0.
    int score = 0;
    rt::HostArgument answer = callHost("collectScore", "()I");
    if (const int* i = std::get_if<int>(&answer))
        score = *i;
    else if (const long long* l = std::get_if<long long>(&answer))
        score = static_cast<int>(*l);
    // The score is stored before the flag falls, so a thread that sees the request finished also
    // finds its score; the callback runs last and sees both.
    localPlayerScore.store(score);
    requestIsBeingProcessed.store(false);
    if (requestCallback) requestCallback();
    return true;
}
