// The audio engine over the recording backend: what plays, loops, at which volume, and what a
// missing file does.
#include <gtest/gtest.h>

#include <functional>

#include "TempFolder.h"
#include "runtime/platform/Audio.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/RecordingAudioBackend.h"

namespace {

using rt::AudioEngine;
using rt::RecordingAudioBackend;

// Runs the process-wide audio engine over a backend that records calls instead of making sound,
// and compares what the device was told with what the engine reports. The fixture gives each test
// a temporary asset folder, a fresh recorder and an empty event list, then puts the asset root
// back. A table of short call sequences covers music, and single tests cover effects, missing
// files and preloading. The last test swaps in a backend that writes each call into a list, to
// compare the forwarded calls with the engine's own record.
class Audio : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        // The log sink is shared by the process, so old lines would spoil the count of messages
        // about a missing file.
        rt::LogSink::getInstance().clear();
        // The files only have to exist, since a name that is not found is handled as missing and
        // never starts.
        for (const char* name :
             {"sound/forge.mp3", "sound/knight.mp3", "sound/button1.wav", "sound/scissors.wav"})
            folder_.write("assets/" + std::string(name), "not decoded by the recorder");
        saved_ = rt::FileUtils::getInstance().getAssetRoot();
        rt::FileUtils::getInstance().setAssetRoot(folder_.file("assets"));
        // A null backend selects a new recorder, quiet and at full volume. The events belong to
        // the engine and outlive a change of backend, so they are cleared separately.
        engine().setBackend(nullptr);
        engine().clearEvents();
    }
    void TearDown() override { rt::FileUtils::getInstance().setAssetRoot(saved_); }

    static AudioEngine& engine() { return AudioEngine::getInstance(); }
    // The cast is unchecked, so call this only while the recorder is installed, not after
    // setBackend has put in another kind.
    static RecordingAudioBackend& recorder() {
        return static_cast<RecordingAudioBackend&>(engine().backend());
    }

    TempFolder folder_;
    std::string saved_;
};

// The device fields are what the recorder was left with and the engine fields are what the engine
// says. They are kept apart because the two differ for a missing tune; the volume must agree on
// both sides.
struct MusicCase {
    const char* name;
    std::function<void(AudioEngine&)> steps;
    bool devicePlaying;
    bool deviceLooping;
    std::string deviceTune;
    float volume;
    bool enginePlaying;
    std::string engineTune;
};

class AudioMusic : public Audio, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(AudioMusic, EndsInTheExpectedState) {
    const MusicCase& c = GetParam();
    c.steps(engine());
    EXPECT_EQ(recorder().isMusicPlaying(), c.devicePlaying);
    EXPECT_EQ(recorder().isMusicLooping(), c.deviceLooping);
    EXPECT_EQ(recorder().music(), c.deviceTune);
    // Clamping must show on both sides: 3.0 is read back as 1.0 and -1.0 as 0.0.
    EXPECT_FLOAT_EQ(recorder().musicVolume(), c.volume);
    EXPECT_FLOAT_EQ(engine().getBackgroundMusicVolume(), c.volume);
    EXPECT_EQ(engine().isBackgroundMusicPlaying(), c.enginePlaying);
    EXPECT_EQ(engine().currentMusic(), c.engineTune);
}

const std::string kForge = "sound/forge.mp3";
const std::string kKnight = "sound/knight.mp3";

INSTANTIATE_TEST_SUITE_P(
    Table, AudioMusic,
    ::testing::Values(MusicCase{"Looping", [](AudioEngine& e) { e.playBackgroundMusic(kForge, true); }, true,
                                true, kForge, 1.0f, true, kForge},
                      MusicCase{"Once", [](AudioEngine& e) { e.playBackgroundMusic(kForge, false); }, true,
                                false, kForge, 1.0f, true, kForge},
                      MusicCase{"Stopped",
                                [](AudioEngine& e) {
                                    e.playBackgroundMusic(kForge, true);
                                    e.stopBackgroundMusic();
                                },
                                false, false, "", 1.0f, false, ""},
                      MusicCase{"MutedKeepsRunning",
                                [](AudioEngine& e) {
                                    e.playBackgroundMusic(kForge, true);
                                    // Volume zero is not a stop: the tune stays current, playing
                                    // and looping.
                                    e.setBackgroundMusicVolume(0.0f);
                                },
                                true, true, kForge, 0.0f, true, kForge},
                      MusicCase{"VolumeCarriesToTheNextTune",
                                [](AudioEngine& e) {
                                    // Set before any tune plays, so the volume has to be held
                                    // apart from the tune and applied to the next one.
                                    e.setBackgroundMusicVolume(0.5f);
                                    e.playBackgroundMusic(kKnight, true);
                                },
                                true, true, kKnight, 0.5f, true, kKnight},
                      MusicCase{"VolumeAboveOneClamps",
                                [](AudioEngine& e) { e.setBackgroundMusicVolume(3.0f); }, false, false, "",
                                1.0f, false, ""},
                      MusicCase{"VolumeBelowZeroClamps",
                                [](AudioEngine& e) { e.setBackgroundMusicVolume(-1.0f); }, false, false, "",
                                0.0f, false, ""},
                      MusicCase{"ANewTuneReplacesTheOld",
                                [](AudioEngine& e) {
                                    e.playBackgroundMusic(kForge, true);
                                    // The first tune loops and the second does not, so a loop flag
                                    // left over from the first would show as true here.
                                    e.playBackgroundMusic(kKnight, false);
                                },
                                true, false, kKnight, 1.0f, true, kKnight},
                      MusicCase{"AMissingTuneEndsTheOldAndPlaysSilence",
                                [](AudioEngine& e) {
                                    e.playBackgroundMusic(kForge, true);
                                    // The two sides part here: the device is stopped with no tune,
                                    // while the engine still names the missing file as current and
                                    // says it is playing.
                                    e.playBackgroundMusic("sound/none.mp3", true);
                                },
                                false, false, "", 1.0f, true, "sound/none.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Audio, EffectsPlayOnceOrLoopUntilAllAreStopped) {
    unsigned once = engine().playEffect("sound/button1.wav");
    unsigned loop = engine().playEffect("sound/scissors.wav", true);
    // Zero is the answer for an effect that could not be played, so a real one needs another id.
    EXPECT_NE(once, 0u);
    EXPECT_NE(loop, 0u);
    EXPECT_NE(once, loop);
    ASSERT_EQ(recorder().loopingEffects().size(), 1u);
    EXPECT_EQ(recorder().loopingEffects()[0].file, "sound/scissors.wav");
    // A looping effect is listed twice, among the looping and among the played, so two calls give
    // two played and one looping.
    ASSERT_EQ(recorder().playedEffects().size(), 2u);
    EXPECT_FALSE(recorder().playedEffects()[0].loop);

    engine().stopAllEffects();
    EXPECT_TRUE(recorder().loopingEffects().empty());
}

TEST_F(Audio, AMissingFileIsSilentAndLoggedOnce) {
    engine().preloadEffect("sound/none.wav");
    EXPECT_EQ(engine().playEffect("sound/none.wav"), 0u);
    EXPECT_EQ(engine().playEffect("sound/none.wav", true), 0u);
    EXPECT_TRUE(recorder().loopingEffects().empty());
    EXPECT_TRUE(recorder().playedEffects().empty());
    EXPECT_EQ(recorder().missing().count("sound/none.wav"), 1u);
    // One preload and two plays ask for the same missing file, yet only the first leaves a log
    // line.
    EXPECT_EQ(rt::LogSink::getInstance().count("sound/none.wav"), 1u);
    EXPECT_EQ(engine().events().size(), 3u);  // the calls are still on record
}

TEST_F(Audio, PreloadingRemembersTheFilesFound) {
    engine().preloadBackgroundMusic(kForge);
    engine().preloadEffect("sound/button1.wav");
    engine().preloadBackgroundMusic("sound/gone.mp3");
    // Music and effects share one set, and the name that was not found stays out of it.
    EXPECT_EQ(recorder().preloaded(), (std::set<std::string>{kForge, "sound/button1.wav"}));
    EXPECT_FALSE(recorder().isMusicPlaying());
}

// Counts what reaches a backend, to show the engine forwards every call and records it.
class CountingBackend : public rt::AudioBackend {
  public:
    // The list belongs to the test, so it must outlive this backend.
    explicit CountingBackend(std::vector<std::string>* calls) : calls_(calls) {}
    void preloadMusic(const std::string& p) override { calls_->push_back("preloadMusic " + p); }
    void playMusic(const std::string& p, bool loop) override {
        calls_->push_back("playMusic " + p + (loop ? " loop" : " once"));
    }
    void stopMusic() override { calls_->push_back("stopMusic"); }
    // std::to_string prints six decimals, so 0.25 is written as "musicVolume 0.250000" in the
    // expected list.
    void setMusicVolume(float v) override { calls_->push_back("musicVolume " + std::to_string(v)); }
    void preloadEffect(const std::string& p) override { calls_->push_back("preloadEffect " + p); }
    unsigned playEffect(const std::string& p, bool loop) override {
        calls_->push_back("playEffect " + p + (loop ? " loop" : " once"));
        // A fixed id other than zero shows that the engine hands back the backend's value and not
        // one of its own.
        return 7;
    }
    void stopAllEffects() override { calls_->push_back("stopAllEffects"); }

  private:
    std::vector<std::string>* calls_;
};

TEST_F(Audio, TheEngineForwardsAndRecordsEveryCallInOrder) {
    std::vector<std::string> calls;
    // Leaves a playing tune and a zero volume behind, so the checks after the swap fail if either
    // is carried over.
    engine().playBackgroundMusic(kForge, true);
    engine().setBackgroundMusicVolume(0.0f);
    engine().setBackend(std::make_unique<CountingBackend>(&calls));
    // A new backend starts quiet at full volume, and so does the engine's view of it.
    EXPECT_FALSE(engine().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(engine().getBackgroundMusicVolume(), 1.0f);

    engine().preloadBackgroundMusic(kKnight);
    engine().playBackgroundMusic(kKnight, false);
    engine().setBackgroundMusicVolume(0.25f);
    engine().stopBackgroundMusic();
    engine().preloadEffect("sound/page.wav");
    EXPECT_EQ(engine().playEffect("sound/page.wav", true), 7u);
    engine().stopAllEffects();

    EXPECT_EQ(calls,
              (std::vector<std::string>{"preloadMusic sound/knight.mp3", "playMusic sound/knight.mp3 once",
                                        "musicVolume 0.250000", "stopMusic", "preloadEffect sound/page.wav",
                                        "playEffect sound/page.wav loop", "stopAllEffects"}));
    std::vector<std::string> actions;
    // The record runs across the swap: two calls to the recorder and seven to the new backend make
    // nine actions, while the list above holds only the seven.
    for (const auto& e : engine().events()) actions.push_back(e.action);
    EXPECT_EQ(actions, (std::vector<std::string>{"playMusic", "musicVolume", "preloadMusic", "playMusic",
                                                 "musicVolume", "stopMusic", "preloadEffect", "playEffect",
                                                 "stopAllEffects"}));
    // Counted over all nine events from zero, index 7 is the looping effect and index 4 the volume
    // call after the swap.
    EXPECT_TRUE(engine().events()[7].loop);
    EXPECT_FLOAT_EQ(engine().events()[4].volume, 0.25f);

    // Takes the counting backend out before the list it points to leaves scope, and shows that
    // null selects the recorder.
    engine().setBackend(nullptr);
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&engine().backend()), nullptr);
}

}  // namespace
