// The host bridge's calls, the score the host delivers, the cloud-restore flag and the two entry
// points the host calls from its own thread.
#include <atomic>
#include <thread>
#include <variant>

#include "StateFixture.h"
#include "state/GameSharing.h"

extern "C" {
// The names follow the JNI scheme of package, class and method joined by underscores, and extern
// "C" keeps them unmangled so the Java side can find them. Renaming the class or package means
// renaming these too. The tests pass null for both pointers.
void Java_com_velmora_tarnwick_AppActivity_callCppCallback(void* env, void* caller);
void Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(void* env, void* caller);
}

namespace {

// A host call cut down to what the tests compare: the method and its integer arguments, in order.
struct Call {
    std::string method;
    std::vector<int> arguments;
    bool operator==(const Call& o) const { return method == o.method && arguments == o.arguments; }
};

// Lets googletest print a readable call when a comparison fails. It sits in the same namespace as
// Call because that is where the lookup searches.
std::ostream& operator<<(std::ostream& out, const Call& call) {
    out << call.method << "(";
    for (int a : call.arguments) out << a << " ";
    return out << ")";
}

std::vector<Call> hostCalls() {
    std::vector<Call> calls;
    for (const rt::HostCall& c : rt::HostBridge::getInstance().calls()) {
        // Checked while converting, so each test that reads the calls also proves that they went
        // to the right Java class.
        EXPECT_EQ(c.classPath, "com/velmora/tarnwick/AppActivity");
        Call call{c.method, {}};
        // get_if gives null for an argument of another kind, so non-integer arguments are left out
        // and differences in them go unnoticed.
        for (const rt::HostArgument& a : c.arguments)
            if (const int* i = std::get_if<int>(&a)) call.arguments.push_back(*i);
        calls.push_back(call);
    }
    return calls;
}

// Makes the host answer a method with a fixed value. The answer is captured by copy because the
// handler outlives this function. Registering the same method again replaces the earlier answer,
// which the service check test relies on.
void registerHost(const char* method, const char* signature, rt::HostArgument answer) {
    rt::HostBridge::getInstance().registerMethod(
        GameSharing::kActivityClass, method, signature,
        [answer](const std::vector<rt::HostArgument>&) { return answer; });
}

}  // namespace

class GameSharingTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        // These are static members, so their values would carry over from one test to the next.
        GameSharing::localPlayerScore = -1;
        GameSharing::requestIsBeingProcessed = false;
        GameSharing::requestCallback = nullptr;
    }
};

TEST_F(GameSharingTest, EachOperationMakesItsHostCallsInOrder) {
    struct Case {
        const char* name;
        // A plain function pointer works because none of the lambdas captures anything.
        void (*run)();
        std::vector<Call> calls;
    };
    // Score, leaderboard, achievement and cloud operations ask the host for its service first;
    // exit, ads and start do not.
    const Call check{"isGPGSupported", {}};
    // The order is part of the contract: a leaderboard or achievement is opened by its index
    // before the score or progress is sent, and the second call does not carry the index.
    // SubmitScore(70, 0) therefore opens 0 and then submits 70.
    const Case cases[] = {
        {"score",
         [] { GameSharing::SubmitScore(70, 0); },
         {check, {"openLeaderboard", {0}}, {"submitScoreToLeaderboard", {70}}}},
        {"leaderboards",
         [] { GameSharing::ShowLeaderboards(0); },
         {check, {"openLeaderboard", {0}}, {"openLeaderboardUI", {}}}},
        {"achievement",
         [] { GameSharing::UnlockAchivement(3); },
         {check, {"openAchievement", {3}}, {"updateAchievement", {100}}}},
        {"achievements", [] { GameSharing::ShowAchievementsUI(); }, {check, {"showAchievements", {}}}},
        {"backup", [] { GameSharing::CloudSave(); }, {check, {"CloudSave", {}}}},
        {"restore", [] { GameSharing::CloudLoad(); }, {check, {"CloudLoad", {}}}},
        {"exit", [] { GameSharing::ExitGame(); }, {{"exitGame", {}}}},
        {"ads", [] { GameSharing::UnityAdsShow(); }, {{"unityadstart", {4}}}},
        {"start", [] { GameSharing::initGameSharing(); }, {}},
    };
    // Whether or not the host has the service check, and whatever it answers, the calls are made.
    for (int host = 0; host < 3; ++host) {
        // Starting from an empty host makes round 0 the one without a service check; rounds 1 and
        // 2 add one that answers false and true.
        rt::HostBridge::getInstance().unregisterAll();
        if (host == 1) registerHost("isGPGSupported", "()Z", false);
        if (host == 2) registerHost("isGPGSupported", "()Z", true);
        for (const Case& c : cases) {
            // Without this the list would still hold the calls of the cases before.
            clearHostCalls();
            c.run();
            EXPECT_EQ(hostCalls(), c.calls) << c.name << " with host " << host;
        }
    }
}

TEST_F(GameSharingTest, ServiceCheckAnswersWhatTheHostSays) {
    // With no method registered the check answers false, so a host that lacks it counts as having
    // no service.
    EXPECT_FALSE(GameSharing::IsGPGAvailable());
    registerHost("isGPGSupported", "()Z", true);
    EXPECT_TRUE(GameSharing::IsGPGAvailable());
    registerHost("isGPGSupported", "()Z", false);
    EXPECT_FALSE(GameSharing::IsGPGAvailable());
}

TEST_F(GameSharingTest, RequestedScoreReachesTheGameOnlyWhenItAsks) {
    registerHost("collectScore", "()I", 4321);
    int callbacks = 0;
    std::thread::id callbackThread;
    // The request marks itself as running and stores the callback. The host's entry point then
    // only leaves a score waiting, and DeliverPendingScore, called by the game, publishes it,
    // clears the mark and runs the callback. That keeps game code off the host's thread.
    GameSharing::RequestCurrentScoreFromLeaderboard(1, [&] {
        ++callbacks;
        callbackThread = std::this_thread::get_id();
    });
    EXPECT_TRUE(GameSharing::requestIsBeingProcessed);

    std::thread host([] { Java_com_velmora_tarnwick_AppActivity_callCppCallback(nullptr, nullptr); });
    // Joining first means the host's work is finished before the checks read the shared values, so
    // they show what it left behind without a race.
    host.join();
    EXPECT_EQ(callbacks, 0);  // nothing ran on the host's thread
    EXPECT_EQ(GameSharing::localPlayerScore, -1);

    EXPECT_TRUE(GameSharing::DeliverPendingScore());
    EXPECT_EQ(GameSharing::localPlayerScore, 4321);
    EXPECT_FALSE(GameSharing::requestIsBeingProcessed);
    EXPECT_EQ(callbacks, 1);
    // The callback must run on the thread that asked for delivery, here the test's own.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_FALSE(GameSharing::DeliverPendingScore());  // one delivery, one hand-over
    EXPECT_EQ(callbacks, 1);
}

TEST_F(GameSharingTest, ScoreWithoutRequestOrCollectorIsStillDelivered) {
    Java_com_velmora_tarnwick_AppActivity_callCppCallback(nullptr, nullptr);
    EXPECT_TRUE(GameSharing::DeliverPendingScore());
    EXPECT_EQ(GameSharing::localPlayerScore, 0);  // no collector: 0
    // Delivery has to cope with no request in progress and no callback stored, as the host may
    // report at any time.
    EXPECT_FALSE(GameSharing::requestIsBeingProcessed);

    // An empty callback leaves the stored one in place.
    int callbacks = 0;
    GameSharing::RequestCurrentScoreFromLeaderboard(0, [&] { ++callbacks; });
    GameSharing::RequestCurrentScoreFromLeaderboard(0, nullptr);
    Java_com_velmora_tarnwick_AppActivity_callCppCallback(nullptr, nullptr);
    GameSharing::DeliverPendingScore();
    // Two requests and one delivery run the stored callback once.
    EXPECT_EQ(callbacks, 1);
}

using CloudKeyTest = StateFixture;

TEST_F(CloudKeyTest, RestoreReportedTwiceRestartsOnce) {
    CloudKeyManager::createInstance();
    CloudKeyManager* manager = CloudKeyManager::getInstance();
    EXPECT_FALSE(manager->takeLoadFinished());
    Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(nullptr, nullptr);
    Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(nullptr, nullptr);
    // The field is a flag and not a counter: two reports still read 1, so taking it once clears it
    // and the game does not restart a second time.
    EXPECT_EQ(manager->loadFinished, 1);
    EXPECT_TRUE(manager->takeLoadFinished());
    EXPECT_EQ(manager->loadFinished, 0);
    EXPECT_FALSE(manager->takeLoadFinished());
}

TEST_F(CloudKeyTest, HostThreadsCreatingTheManagerShareOneInstance) {
    // Atomic because all the threads spin on it while this one changes it.
    std::atomic<bool> go{false};
    std::vector<std::thread> hosts;
    // Sized before the threads start, so each writes only its own element and the vector never
    // moves; no lock is needed.
    std::vector<CloudKeyManager*> seen(8, nullptr);
    for (int t = 0; t < 8; ++t)
        hosts.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            // The report itself may create the manager, so eight threads can reach the creation at
            // the same moment.
            Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(nullptr, nullptr);
            seen[t] = CloudKeyManager::getInstance();
        });
    // Releases the waiting threads together, which makes a clash in the creation more likely than
    // starting them one by one.
    go = true;
    for (auto& h : hosts) h.join();
    for (CloudKeyManager* m : seen) EXPECT_EQ(m, seen[0]);
    // Eight reports leave one restore to take, and a report lost to a second instance would leave
    // none.
    EXPECT_TRUE(CloudKeyManager::getInstance()->takeLoadFinished());
}

TEST_F(CloudKeyTest, SnapshotsReadAndWriteTypedValues) {
    CloudKeyManager* manager = CloudKeyManager::getInstance();
    // The names run opposite to what one might expect: the Load calls write a value into the
    // store, as the next check shows, and SaveData reads a key back into a new snapshot.
    manager->LoadInt("A", 7);
    manager->LoadFloat("B", 1.5f);
    manager->LoadDouble("C", 2.25);
    manager->LoadString("D", "text");
    manager->LoadBoolen("E", true);
    EXPECT_EQ(intKey("A"), 7);
    const char* keys[] = {"A", "B", "C", "D", "E", "missing"};
    // The position in keys doubles as the type code: 0 int, 1 float, 2 double, 3 string, 4 bool.
    // Reordering the keys would read values under the wrong type.
    for (int type = 0; type < 5; ++type) manager->SaveData(keys[type], type);
    // An absent key still adds a snapshot, holding 0, so the list keeps one element for each call.
    manager->SaveData(keys[5], 0);
    // Fatal on purpose, because the lines below index up to 5.
    ASSERT_EQ(manager->snapshots.size(), 6u);
    EXPECT_EQ(manager->snapshots[0].intValue, 7);
    EXPECT_FLOAT_EQ(manager->snapshots[1].floatValue, 1.5f);
    EXPECT_DOUBLE_EQ(manager->snapshots[2].doubleValue, 2.25);
    EXPECT_EQ(manager->snapshots[3].stringValue, "text");
    EXPECT_TRUE(manager->snapshots[4].boolValue);
    EXPECT_EQ(manager->snapshots[5].intValue, 0);
    // Resetting clears the values but keeps the snapshots and their keys, so the list can still be
    // indexed afterwards.
    manager->ResetData();
    EXPECT_EQ(manager->snapshots[0].intValue, 0);
    EXPECT_EQ(manager->snapshots[3].stringValue, "");
    EXPECT_FALSE(manager->snapshots[4].boolValue);
    EXPECT_EQ(manager->snapshots[3].key, "D");
}
