/*
 * Plays scripts against the TestGame without a window and checks the outcome, the files left
 * behind and what the game wrote down. Most tests go through play(), which parses the text, starts
 * a GameSession, runs it with a HeadlessRunner and finishes the session; the others drive the
 * session themselves to look at it between those steps. The key-value store, the clock and the
 * cloud manager are process-wide singletons, so a test that reads the store or the clock does so
 * while its session is still running, before finish().
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "InFreshFolder.h"
#include "TestGame.h"
#include "host/GameSession.h"
#include "host/HeadlessRunner.h"
#include "host/HostInfo.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "platform/TempFolder.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/HostBridge.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/CloudKeyManager.h"
#include "state/GameSharing.h"

namespace {

using host::GameSession;
using host::ScriptRunner;
using host_test::TestGame;

// Tests name their pictures by relative paths, so the working directory has to be the test's own
// folder for files of one test not to show up in another.
class ScriptRun : public host_test::InFreshFolder {
  protected:
    // Seed and clock start are fixed, so two runs with the same arguments can be compared byte for
    // byte. The save folder is left unset, which makes the session pick one that it removes again
    // in finish().
    GameSession::Settings scriptedSettings(uint64_t seed = host::kScriptSeed) const {
        GameSession::Settings settings;
        settings.seed = seed;
        settings.gameClock = true;
        settings.clockStart = host::kScriptClockStart;
        settings.language = "en";
        return settings;
    }

    // One whole run of the test game under `script`, as the executable's headless path does it.
    ScriptRunner::Outcome play(const std::string& text, const GameSession::Settings& settings,
                               std::string* error, TestGame** seen = nullptr) {
        host::Script script;
        const host::Script::ParseResult parsed = host::Script::parse(text, &script);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        auto game = std::make_unique<TestGame>();
        // Off by default in TestGame; without it `key back` would be written down but would not
        // end the run.
        game->backKeyEnds = true;
        GameSession session;
        // The session gets a plain pointer while the game stays owned here. The game is declared
        // before the session, so it is also destroyed after it.
        EXPECT_TRUE(session.start(settings, [&game] { return game.get(); }));
        host::HeadlessRunner runner(session);
        const ScriptRunner::Outcome outcome = runner.runScript(script, error);
        if (seen) {
            // Moving the owner does not move the game itself, so the pointer the session holds
            // stays good through finish() below.
            kept = std::move(game);
            *seen = kept.get();
            // Read before finish(), while the loop that counts the frames is still running.
            keptSession = session.loop().framesStepped();
        }
        session.finish();
        return outcome;
    }

    // Owns the game of the last play() that was given `seen`. The pointer handed out is good until
    // the next such call or the end of the test.
    std::unique_ptr<TestGame> kept;
    // Frames stepped in that run, the one at launch included.
    unsigned long long keptSession = 0;
};

// The tap and the drag both press at (100, 200), where TestGame puts its marker, so the second
// picture differs from the first. That second one goes to a subfolder which does not exist
// beforehand.
const char* const kPicturingScript =
    "# the first screens\n"
    "wait 0.5\n"
    "shot first.png\n"
    "tap 100 200\n"
    "drag 100 200 500 900 0.25\n"
    "wait 1\n"
    "shot later/second.png\n";

// Equal bytes need everything in the picture to come from the seed and the stepped time; anything
// read from the real clock would break this test.
TEST_F(ScriptRun, WritesTheScreenshotsItAsksForAndTheSameBytesTwice) {
    std::string error;
    ASSERT_EQ(play(kPicturingScript, scriptedSettings(), &error), ScriptRunner::Outcome::Completed) << error;
    const std::string first = TempFolder::read("first.png");
    const std::string second = TempFolder::read("later/second.png");
    // The PNG signature is 8 bytes with the letters in places 1 to 3, so this asks for more than a
    // bare signature and keeps substr() in range.
    ASSERT_GT(first.size(), 8u);
    EXPECT_EQ(first.substr(1, 3), "PNG");
    EXPECT_NE(first, second);  // the marker moved and the tap put it elsewhere

    // Both pictures are removed so that the comparison below cannot pass on the files of the first
    // run.
    std::filesystem::remove("first.png");
    std::filesystem::remove_all("later");
    ASSERT_EQ(play(kPicturingScript, scriptedSettings(), &error), ScriptRunner::Outcome::Completed) << error;
    EXPECT_EQ(TempFolder::read("first.png"), first);
    EXPECT_EQ(TempFolder::read("later/second.png"), second);

    // The seed matters: another one paints the test scene another colour.
    ASSERT_EQ(play(kPicturingScript, scriptedSettings(7), &error), ScriptRunner::Outcome::Completed) << error;
    EXPECT_NE(TempFolder::read("first.png"), first);
}

// A drag of 0.05 s is 3 frames at 60 a second. From (10, 20) to (70, 80) each frame moves 60 / 3 =
// 20 units both ways: (30, 40), (50, 60), (70, 80). The release comes in a frame of its own and
// repeats the last place.
TEST_F(ScriptRun, GesturesArriveInDesignUnitsFrameByFrame) {
    std::string error;
    TestGame* game = nullptr;
    ASSERT_EQ(play("tap 320 100\ndrag 10 20 70 80 0.05\nwait 0.5", scriptedSettings(), &error, &game),
              ScriptRunner::Outcome::Completed);
    // The first frame at launch; a tap is two frames; a drag of 3 frames is 1 + 3 + 1; the wait 30.
    EXPECT_EQ(keptSession, 1u + 2u + 5u + 30u);
    std::vector<std::string> seen;
    // The cast cuts off the fraction, so a coordinate arriving as 29.99 would read 29 and fail the
    // comparison.
    for (const auto& t : game->touched)
        seen.push_back(t.phase + " " + std::to_string(static_cast<int>(t.location.x)) + "," +
                       std::to_string(static_cast<int>(t.location.y)));
    EXPECT_EQ(seen, (std::vector<std::string>{"began 320,100", "ended 320,100", "began 10,20", "moved 30,40",
                                              "moved 50,60", "moved 70,80", "ended 70,80"}));
    // The clock must be set before the game launches, and no whole second may have passed by then.
    EXPECT_EQ(game->launchedAt, host::kScriptClockStart);
}

// The game notes the clock as it leaves and as it returns. Leaving at 61 / 60 = 1.02 s reads as
// start + 1; after 600 s more, 601.02 s reads as start + 601.
TEST_F(ScriptRun, TheGameClockRunsOnWhileTheAppIsAway) {
    std::string error;
    TestGame* game = nullptr;
    ASSERT_EQ(play("wait 1\nbackground\nwait 600\nforeground\nwait 1", scriptedSettings(), &error, &game),
              ScriptRunner::Outcome::Completed);
    // The launch frame plus 60 frames is one second and a sixtieth: the clock reads whole seconds.
    const std::string start = std::to_string(host::kScriptClockStart + 1);
    const std::string back = std::to_string(host::kScriptClockStart + 601);
    EXPECT_EQ(game->lifecycle, (std::vector<std::string>{"background@" + start, "foreground@" + back}));
}

// A plain file named `blocker` stands where the picture's folder would have to be, so the write
// fails whatever the permissions are.
TEST_F(ScriptRun, StopsOnAScreenshotItCannotWrite) {
    folder.write("blocker", "a file where a folder would be");
    std::string error;
    EXPECT_EQ(play("wait 0.1\n\nshot blocker/x.png\nshot never.png", scriptedSettings(), &error),
              ScriptRunner::Outcome::Failed);
    // Position 0 means the message begins with the line number. The blank line counts: the failing
    // shot is the third line of the text.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

// The back key makes TestGame end the director, and the runner reports that as GameEnded rather
// than as a failure. The steps after it are not played.
TEST_F(ScriptRun, EndsEarlyWhenTheGameEndsItself) {
    std::string error;
    EXPECT_EQ(play("key back\nwait 1\nshot after.png", scriptedSettings(), &error),
              ScriptRunner::Outcome::GameEnded);
    EXPECT_FALSE(std::filesystem::exists("after.png"));
}

// The hook is asked once a frame and answers false on its fifth call, as 5 < 5 does not hold. The
// script stops there, far short of the 600 frames its wait asks for, and the shot is not taken.
TEST_F(ScriptRun, AFrameHookCanStopTheScript) {
    host::Script script;
    ASSERT_TRUE(host::Script::parse("wait 10\nshot no.png", &script).ok);
    // Declared before the session, which works with a pointer to it, so that it is destroyed after
    // it.
    TestGame game;
    GameSession session;
    ASSERT_TRUE(session.start(scriptedSettings(), [&game] { return &game; }));
    int frames = 0;
    ScriptRunner runner(session, [&frames] { return ++frames < 5; });
    std::string error;
    EXPECT_EQ(runner.run(script, &error), ScriptRunner::Outcome::Stopped);
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(std::filesystem::exists("no.png"));
}

// --- the session around the game ---

TEST_F(ScriptRun, ASessionKeepsItsSaveInTheFolderAndAnswersTheHostAtFrameBoundaries) {
    TestGame game;
    GameSession::Settings settings = scriptedSettings();
    // Neither `save` nor `here` has been made by the test; start() has to create the whole path.
    settings.saveDir = folder.file("save/here");
    GameSession session;
    ASSERT_TRUE(session.start(settings, [&game] { return &game; }));
    // The manager is shared by the whole process. Taking what may be left there makes the 0 and
    // the 1 below count this test's load alone.
    CloudKeyManager::getInstance()->takeLoadFinished();
    EXPECT_TRUE(std::filesystem::is_directory(settings.saveDir));
    EXPECT_EQ(rt::KeyValueStore::getInstance().path(), folder.file("save/here/save.db"));

    // 9 goes into the backup, then 1 overwrites it in the store. Reading 9 at the end shows that
    // the load brought the backup back.
    rt::KeyValueStore::getInstance().setIntegerForKey("Gold", 9);
    GameSharing::CloudSave();
    rt::KeyValueStore::getInstance().setIntegerForKey("Gold", 1);
    GameSharing::CloudLoad();
    EXPECT_EQ(CloudKeyManager::getInstance()->loadFinished.load(), 0);
    // The load was only asked for above; its answer is delivered by the next frame.
    session.stepFrame(ScriptRunner::kFrameSeconds);
    EXPECT_EQ(CloudKeyManager::getInstance()->loadFinished.load(), 1);
    EXPECT_EQ(rt::KeyValueStore::getInstance().getIntegerForKey("Gold"), 9);
    session.finish();

    // What the session wrote is still there for the next run.
    EXPECT_TRUE(std::filesystem::exists(folder.file("save/here/save.db")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("save/here/cloud-backup.db")));
}

// The callback given to start() is where the game comes from, so what it reads from the store was
// there before the game existed. The preset marked false is read back as an integer, the one
// marked true as text.
TEST_F(ScriptRun, PresetsAreStoredBeforeTheGameLaunches) {
    TestGame game;
    GameSession::Settings settings = scriptedSettings();
    settings.presets = {{"GOLD", "777", false}, {"KnightName", "Aria", true}};
    // A value no preset gives, so a callback that did not run would show.
    int goldAtLaunch = -1;
    std::string nameAtLaunch;
    GameSession session;
    ASSERT_TRUE(session.start(settings, [&] {
        goldAtLaunch = rt::KeyValueStore::getInstance().getIntegerForKey("GOLD");
        nameAtLaunch = rt::KeyValueStore::getInstance().getStringForKey("KnightName");
        return &game;
    }));
    EXPECT_EQ(goldAtLaunch, 777);
    EXPECT_EQ(nameAtLaunch, "Aria");
    session.finish();
}

TEST_F(ScriptRun, AThrowawaySaveIsGoneAfterTheRun) {
    TestGame game;
    GameSession session;
    ASSERT_TRUE(session.start(scriptedSettings(), [&game] { return &game; }));
    // Copied while the session runs, since the path is needed after finish() has removed the
    // folder.
    const std::string saveDir = session.saveDir();
    ASSERT_FALSE(saveDir.empty());
    EXPECT_TRUE(std::filesystem::exists(session.storePath()));
    session.finish();
    EXPECT_FALSE(std::filesystem::exists(saveDir));
}

// Ten seconds are 600 frames, and the launch adds one. The clock stands at 601 / 60 = 10.02 s past
// its start, which reads as 10.
TEST_F(ScriptRun, AHeadlessSmokeRunPlaysTenSecondsOfGameTime) {
    TestGame game;
    GameSession session;
    ASSERT_TRUE(session.start(scriptedSettings(), [&game] { return &game; }));
    host::HeadlessRunner runner(session);
    EXPECT_TRUE(runner.runFor(host::kHeadlessSmokeSeconds));
    EXPECT_EQ(session.loop().framesStepped(), 1u + 600u);
    EXPECT_EQ(rt::Clock::getInstance().now(), host::kScriptClockStart + 10);
}

// A callback that gives no game makes start() fail, and stepping such a session must answer false
// instead of reaching for a game.
TEST_F(ScriptRun, AGameThatDoesNotLaunchIsReported) {
    GameSession session;
    EXPECT_FALSE(session.start(scriptedSettings(), [] { return static_cast<rt::Application*>(nullptr); }));
    EXPECT_FALSE(session.stepFrame(ScriptRunner::kFrameSeconds));
}

}  // namespace
