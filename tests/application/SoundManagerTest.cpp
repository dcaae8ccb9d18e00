// The sound manager against the audio player: what each call asks of it under the player's music
// and sound switches, which are read afresh at every call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "application/SoundManager.h"
#include "runtime/platform/Audio.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"

namespace {

// Fixture for the tests below, which work on process-wide singletons: the store, the data manager,
// the sound manager, the audio engine and the log. Each test starts with both managers made anew
// and with no audio backend, so what is checked is the engine's own record of events and state
// rather than sound.
class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::KeyValueStore::getInstance().setReadOnly(false);
        // The store is opened in memory before the data manager is fetched again, so anything that
        // manager reads or writes here stays away from a save on disk.
        rt::KeyValueStore::getInstance().open(":memory:");
        DataManager::ReleaseInstance();
        SoundManager::releaseInstance();
        // Fetched only after ReleaseInstance, since a pointer taken earlier would belong to the
        // released object. The fixture borrows it; TearDown releases it through the class.
        dm = DataManager::get_instance();
        audio().setBackend(nullptr);
        // Events and log lines are emptied last, so that nothing caused by the setup counts in a
        // test's first comparison.
        audio().clearEvents();
        rt::LogSink::getInstance().clear();
    }
    void TearDown() override {
        SoundManager::releaseInstance();
        DataManager::ReleaseInstance();
    }

    static rt::AudioEngine& audio() { return rt::AudioEngine::getInstance(); }
    static SoundManager* sound() { return SoundManager::getInstance(); }

    // The audio calls since the last clear, as "action file [loop] [volume]".
    static std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const rt::AudioEvent& e : audio().events()) {
            std::string line = e.action;
            // Actions without a file keep their bare name, which is why a stop reads just
            // "stopMusic".
            if (!e.file.empty()) line += " " + e.file;
            if (e.action == "playMusic" || e.action == "playEffect") line += e.loop ? " loop" : " once";
            // The volume is written as a whole percentage, cut towards zero: 1.0 gives
            // "musicVolume 100" and 0 gives "musicVolume 0".
            if (e.action == "musicVolume") line += " " + std::to_string(static_cast<int>(e.volume * 100));
            out.push_back(line);
        }
        return out;
    }

    DataManager* dm = nullptr;
};

// One row of the table: the two switches, the call made under them and what must follow. A switch
// value of 1 means off, so {1, 0} is music off with sound on.
struct SwitchCase {
    const char* name;
    int musicOff;
    int soundOff;
    std::function<void(SoundManager*)> call;
    std::vector<std::string> expected;
    const char* logLine;  // the line logged, or nullptr for none
};

TEST_F(SoundManagerTest, EachCallUnderTheMusicAndSoundSwitches) {
    // The rows show which switch governs which call. Tunes follow only the music switch and
    // effects only the sound switch. PlayBGM stops the running tune before it looks at the switch,
    // so with music off "stopMusic" is left alone. StopBGM sets the volume to 0 instead of
    // stopping, and ResumeBGM with music off stops the tune outright.
    const SwitchCase cases[] = {
        {"tune, music on",
         0,
         0,
         [](SoundManager* s) { s->PlayBGM("sound/forge.mp3"); },
         {"stopMusic", "musicVolume 100", "playMusic sound/forge.mp3 loop"},
         "BGM : sound/forge.mp3"},
        {"tune, music off",
         1,
         0,
         [](SoundManager* s) { s->PlayBGM("sound/forge.mp3"); },
         {"stopMusic"},
         nullptr},
        {"tune, sound off only",
         0,
         1,
         [](SoundManager* s) { s->PlayBGM("sound/knight.mp3"); },
         {"stopMusic", "musicVolume 100", "playMusic sound/knight.mp3 loop"},
         "BGM : sound/knight.mp3"},
        {"effect, sound on",
         0,
         0,
         [](SoundManager* s) { s->PlaySound("sound/button1.wav"); },
         {"playEffect sound/button1.wav once"},
         "SOUND : sound/button1.wav"},
        {"effect, sound off", 0, 1, [](SoundManager* s) { s->PlaySound("sound/button1.wav"); }, {}, nullptr},
        {"effect, music off only",
         1,
         0,
         [](SoundManager* s) { s->PlaySound("sound/button2.wav"); },
         {"playEffect sound/button2.wav once"},
         "SOUND : sound/button2.wav"},
        {"looping effect, sound on",
         0,
         0,
         [](SoundManager* s) { s->PlayRepeatSound("sound/scissors.wav"); },
         {"playEffect sound/scissors.wav loop"},
         "REPEAT_SOUND : sound/scissors.wav"},
        {"looping effect, sound off",
         1,
         1,
         [](SoundManager* s) { s->PlayRepeatSound("sound/scissors.wav"); },
         {},
         nullptr},
        {"stop effects, sound off",
         0,
         1,
         [](SoundManager* s) { s->StopSound(); },
         {"stopAllEffects"},
         nullptr},
        {"mute, music off", 1, 0, [](SoundManager* s) { s->StopBGM(); }, {"musicVolume 0"}, nullptr},
        {"unmute, music on", 0, 0, [](SoundManager* s) { s->ResumeBGM(); }, {"musicVolume 100"}, nullptr},
        {"unmute, music off", 1, 0, [](SoundManager* s) { s->ResumeBGM(); }, {"stopMusic"}, nullptr},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is not remade between rows, so the fresh reading of the switches is tested
        // too: one that remembered music on from the first row would still play in the second and
        // fail there.
        dm->musicOff = c.musicOff;
        dm->soundOff = c.soundOff;
        // Cleared right before the call, so each row compares only what its own call caused.
        audio().clearEvents();
        rt::LogSink::getInstance().clear();
        c.call(sound());
        EXPECT_EQ(calls(), c.expected);
        // The manager's own lines (the audio player may add one of its own for a missing file).
        std::vector<std::string> lines;
        // The filter keeps lines such as "BGM : sound/forge.mp3", the form all three logged
        // prefixes share.
        for (const std::string& line : rt::LogSink::getInstance().lines())
            if (line.find(" : sound/") != std::string::npos) lines.push_back(line);
        if (c.logLine) {
            // An assertion and not an expectation, because lines[0] is read next. A failure ends
            // the whole test, later rows included.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.logLine), std::string::npos) << lines[0];
        } else {
            // The message is evaluated only when the check fails, and then there is at least one
            // line, so front() is never called on an empty vector.
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
    }
}

// Follows one session through mute, stop and resume. It checks the engine's state (volume,
// playing, current file) instead of the event list, since the point is how the calls add up.
TEST_F(SoundManagerTest, TheOptionsMusicSwitchMutesThenTheNextTuneDecides) {
    sound()->PlayBGM("sound/knight.mp3");
    // The same tune again starts over and undoes a mute.
    sound()->StopBGM();
    sound()->PlayBGM("sound/knight.mp3");
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio().currentMusic(), "sound/knight.mp3");

    // Music switched off in the options: muted, still running.
    dm->musicOff = 1;
    // The switch is already off here, yet StopBGM only mutes. The tune ends at the PlayBGM below,
    // which asks for another file and gets a stop.
    sound()->StopBGM();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    // A scene change asks for its tune: with music off that stops the music.
    sound()->PlayBGM("sound/forge.mp3");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    // Switched on again: the volume comes back, but a stopped tune waits for the next PlayBGM.
    dm->musicOff = 0;
    sound()->ResumeBGM();
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    sound()->PlayBGM("sound/forge.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "sound/forge.mp3");
}

// The whole list is compared, so a missing, doubled or misplaced file fails as well as a wrong
// one. Preload events carry neither a loop word nor a volume, which leaves lines such as
// "preloadMusic sound/knight.mp3".
TEST_F(SoundManagerTest, PreloadingTakesTheSixTunesThenTheTwentySixEffectsInOrder) {
    sound()->PreLoading();
    std::vector<std::string> expected;
    for (const char* tune : {"knight", "forge", "minigame", "worldmap", "diary", "battle"})
        expected.push_back(std::string("preloadMusic sound/") + tune + ".mp3");
    for (const char* effect :
         {"button1", "button2", "page",   "awesome", "cool",      "bad",      "good",   "axe",   "hammer",
          "tanning", "zzz",     "speech", "note",    "idea",      "pen",      "broom",  "catch", "weights",
          "hit",     "cri",     "cry1",   "cry2",    "megaphone", "scissors", "sewing", "money"})
        expected.push_back(std::string("preloadEffect sound/") + effect + ".wav");
    EXPECT_EQ(calls(), expected);
}

}  // namespace
