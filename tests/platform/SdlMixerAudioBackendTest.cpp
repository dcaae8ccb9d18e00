// The window's audio backend on SDL_mixer, run against SDL's dummy audio device, which plays in
// real time without a sound card.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "TempFolder.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/MixerLibrary.h"
#include "runtime/platform/SdlMixerAudioBackend.h"

namespace {

using rt::SdlMixerAudioBackend;

// A mono 16-bit PCM wave of `seconds` of a quiet tone.
std::string wave(double seconds) {
    const int rate = 22050;
    // The fraction is cut off: 0.15 s gives 3307 samples, which is 6614 bytes of sound.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::string data;
    // Both helpers append the number's bytes as they lie in memory, which matches the
    // little-endian WAV format on a little-endian machine.
    auto put32 = [&](uint32_t v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    data += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then two per sample. For 0.15 s that is 6650.
    put32(36 + samples * 2);
    data += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    // Bytes per second: 22050 samples of two bytes make 44100. The next two fields are the bytes
    // per sample frame and the bits per sample.
    put32(rate * 2);
    put16(2);
    put16(16);
    data += "data";
    put32(samples * 2);
    // A square wave with a period of 50 samples, so 22050 / 50 = 441 Hz. The cast keeps the two's
    // complement bits of -800.
    for (uint32_t i = 0; i < samples; ++i) put16(static_cast<uint16_t>((i % 50) < 25 ? 800 : -800));
    return data;
}

// Polls `condition` until it holds or `seconds` pass.
bool within(double seconds, const std::function<bool()>& condition) {
    // The steady clock is used so that a change of the system time cannot shorten or stretch the
    // wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline catches a condition that came true during the final sleep,
    // and makes a wait of zero seconds still test once.
    return condition();
}

// For checks that something is still playing: `within` would return at the first look and prove
// nothing about later.
void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Gives each test its own backend over a temporary asset folder with a short, a long and an
// undecodable sound.
class SdlMixer : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // ctest sets it already; direct runs need it too
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        folder_.write("assets/sound/short.wav", wave(0.15));
        folder_.write("assets/sound/long.wav", wave(3.0));
        folder_.write("assets/sound/broken.wav", "RIFF but nothing a decoder could use");
        // The asset root is shared by the whole process, so the old one is kept for TearDown to
        // put back.
        saved_ = rt::FileUtils::getInstance().getAssetRoot();
        rt::FileUtils::getInstance().setAssetRoot(folder_.file("assets"));
        // Built only after the driver variable is set, since the check right below expects the
        // device to be open already. If that check fails, the test body is skipped but TearDown
        // still runs.
        backend_ = std::make_unique<SdlMixerAudioBackend>();
        ASSERT_FALSE(backend_->isSilent()) << "the dummy audio device should open";
    }
    void TearDown() override {
        // Destroyed here while the temporary folder still exists and is still the asset root; the
        // fixture's members would go only after TearDown.
        backend_.reset();
        rt::FileUtils::getInstance().setAssetRoot(saved_);
    }

    TempFolder folder_;
    std::string saved_;
    std::unique_ptr<SdlMixerAudioBackend> backend_;
};

TEST_F(SdlMixer, MusicOnceEndsAndMusicLoopedKeepsGoing) {
    backend_->playMusic("sound/short.wav", false);
    EXPECT_TRUE(backend_->isMusicPlaying());
    EXPECT_FALSE(backend_->isMusicLooping());
    // The tune lasts 0.15 s; the 3 s are only an upper limit for a slow machine.
    EXPECT_TRUE(within(3.0, [&] { return !backend_->isMusicPlaying(); }));

    backend_->playMusic("sound/short.wav", true);
    pause(0.6);  // four times the tune's length
    EXPECT_TRUE(backend_->isMusicPlaying());
    EXPECT_TRUE(backend_->isMusicLooping());
    backend_->stopMusic();
    EXPECT_FALSE(backend_->isMusicPlaying());
}

// `volume` is what the game asks for, and `mixerVolume` is what SDL_mixer should report on its
// scale from 0 to MIX_MAX_VOLUME.
struct VolumeCase {
    const char* name;
    float volume;
    int mixerVolume;
};

class SdlMixerVolume : public SdlMixer, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SdlMixerVolume, MapsOntoTheMixersScaleForThisAndLaterTunes) {
    backend_->playMusic("sound/long.wav", true);
    backend_->setMusicVolume(GetParam().volume);
    // Passing -1 reads the volume without changing it.
    EXPECT_EQ(rt::mixerLibrary()->VolumeMusic(-1), GetParam().mixerVolume);
    backend_->playMusic("sound/short.wav", true);
    // Starting another tune must not put the volume back to a default.
    EXPECT_EQ(rt::mixerLibrary()->VolumeMusic(-1), GetParam().mixerVolume);
    EXPECT_TRUE(backend_->isMusicPlaying());  // a muted tune still runs
}

// Half of 128 is 64. Values outside 0 to 1 end at the nearer limit; SDL_mixer takes a negative
// volume as a mere query, so an unclamped -0.5 would leave the old volume standing.
INSTANTIATE_TEST_SUITE_P(Table, SdlMixerVolume,
                         ::testing::Values(VolumeCase{"Mute", 0.0f, 0}, VolumeCase{"Half", 0.5f, 64},
                                           VolumeCase{"Full", 1.0f, MIX_MAX_VOLUME},
                                           VolumeCase{"AboveFullClamps", 2.0f, MIX_MAX_VOLUME},
                                           VolumeCase{"BelowMuteClamps", -0.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlMixer, EffectsPlayOnceOrLoopUntilAllAreStopped) {
    unsigned once = backend_->playEffect("sound/short.wav", false);
    unsigned loop = backend_->playEffect("sound/short.wav", true);
    ASSERT_NE(once, 0u);
    ASSERT_NE(loop, 0u);
    // The same file played twice gives two ids, so each playback can be followed by itself.
    EXPECT_NE(once, loop);
    EXPECT_TRUE(within(3.0, [&] { return !backend_->isEffectPlaying(once); }));
    // Both effects have the same length, so once the first has ended only looping can keep this
    // one going.
    EXPECT_TRUE(backend_->isEffectPlaying(loop));
    EXPECT_EQ(backend_->playingEffectCount(), 1);
    backend_->stopAllEffects();
    EXPECT_EQ(backend_->playingEffectCount(), 0);
    EXPECT_FALSE(backend_->isEffectPlaying(loop));
}

TEST_F(SdlMixer, FilesAreLoadedOncePerName) {
    backend_->preloadMusic("sound/long.wav");
    backend_->preloadMusic("sound/long.wav");
    backend_->playMusic("sound/long.wav", true);
    backend_->preloadEffect("sound/short.wav");
    backend_->playEffect("sound/short.wav", false);
    // Two preloads and a play of the same name share one entry.
    EXPECT_EQ(backend_->cachedMusicCount(), 1u);
    EXPECT_EQ(backend_->cachedEffectCount(), 1u);
}

TEST_F(SdlMixer, MissingOrBrokenFilesAreSilentAndLoggedOnce) {
    backend_->playMusic("sound/long.wav", true);
    backend_->playMusic("sound/absent-tune.mp3", true);
    EXPECT_FALSE(backend_->isMusicPlaying());  // the old tune ended all the same
    backend_->playMusic("sound/absent-tune.mp3", true);
    // An id of 0 means nothing was started, even when a loop was asked for.
    EXPECT_EQ(backend_->playEffect("sound/absent-effect.wav", true), 0u);
    EXPECT_EQ(backend_->playEffect("sound/broken.wav", false), 0u);
    EXPECT_EQ(backend_->playEffect("sound/broken.wav", false), 0u);
    EXPECT_EQ(backend_->playingEffectCount(), 0);
    // The tune and the broken effect were each asked for twice, so one line apiece shows that
    // repeats are not logged.
    EXPECT_EQ(rt::LogSink::getInstance().count("sound/absent-tune.mp3"), 1u);
    EXPECT_EQ(rt::LogSink::getInstance().count("sound/absent-effect.wav"), 1u);
    EXPECT_EQ(rt::LogSink::getInstance().count("sound/broken.wav"), 1u);
}

// Does without the fixture, because the driver must be replaced before any backend is built.
TEST(SdlMixerWithoutDevice, StaysSilentAndNeverFails) {
    rt::LogSink::getInstance().setEcho(false);
    rt::LogSink::getInstance().clear();
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because the text getenv points to may change with the setenv below.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    {
        // The inner scope ends this backend before the second one is built.
        SdlMixerAudioBackend backend;
        EXPECT_TRUE(backend.isSilent());
        backend.preloadMusic("sound/forge.mp3");
        backend.playMusic("sound/forge.mp3", true);
        backend.setMusicVolume(0.5f);
        EXPECT_FALSE(backend.isMusicPlaying());
        EXPECT_EQ(backend.playEffect("sound/button1.wav", true), 0u);
        backend.stopAllEffects();
        backend.stopMusic();
        // The volume is remembered even though there is nothing to apply it to.
        EXPECT_FLOAT_EQ(backend.musicVolume(), 0.5f);
    }
    SdlMixerAudioBackend second;
    // Two backends failed to open a device, but the notice is expected once.
    EXPECT_EQ(rt::LogSink::getInstance().count("sound stays silent"), 1u);
    // A variable that was not set is removed again, which is not the same as leaving it empty.
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
