// What the build rendered for each sound the code names, decoded by the mixer the game plays it
// through: there, not silent, not clipped, of its kind's length and loudness, and, for a sound
// that loops, without a jump or a gap where its end meets its start.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "SoundCatalogue.h"

namespace {

using sound_test::NamedSound;

// The loudness each kind is rendered to (tools/sound/render.py) and how far a file may stray.
constexpr double kEffectLufs = -19.0, kMusicLufs = -26.0, kLoudnessTolerance = 3.0;
constexpr double kLongestEffect = 2.0, kShortestEffect = 0.05, kShortestTune = 20.0, kLongestTune = 120.0;

class RenderedSound : public ::testing::TestWithParam<NamedSound> {
  protected:
    void SetUp() override {
        const std::string file = sound_test::builtOf(GetParam());
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << "not rendered: " << file;
        decoded_ = sound_test::decode(file);
        ASSERT_TRUE(decoded_.ok) << file << " does not decode: " << decoded_.error;
        ASSERT_FALSE(decoded_.samples.empty()) << file << " decodes to nothing";
    }
    const std::vector<float>& samples() const { return decoded_.samples; }
    sound_test::Decoded decoded_;
};

TEST_P(RenderedSound, IsHeardAndNeverClips) {
    const double peak = sound_test::peakOf(samples());
    EXPECT_GT(peak, 0.05) << "all but silent";
    EXPECT_LT(peak, 0.99) << "reaches full scale";
    size_t atFullScale = 0;
    for (float s : samples()) atFullScale += std::fabs(s) >= 0.99f;
    EXPECT_EQ(atFullScale, 0u) << "samples at full scale";
}

TEST_P(RenderedSound, LastsAsLongAsItsKind) {
    const double seconds = decoded_.seconds();
    if (GetParam().music) {
        EXPECT_GE(seconds, kShortestTune) << "a tune's loop is too short to bear repeating";
        EXPECT_LE(seconds, kLongestTune);
    } else {
        EXPECT_GE(seconds, kShortestEffect);
        EXPECT_LE(seconds, kLongestEffect) << "an effect must be short";
    }
}

TEST_P(RenderedSound, SitsAtItsKindsLoudness) {
    const bool music = GetParam().music;
    const double loudness = music ? sound_test::wholeLoudness(samples()) : sound_test::loudestMomentary(samples());
    EXPECT_NEAR(loudness, music ? kMusicLufs : kEffectLufs, kLoudnessTolerance) << "LUFS";
}

// The sounds the game plays looping: its tunes and the effects it repeats.
using RenderedLoop = RenderedSound;

TEST_P(RenderedLoop, MeetsItsStartSmoothly) {
    const std::vector<float>& x = samples();
    const size_t n = x.size(), edge = 441;  // 10 ms each side of the seam
    ASSERT_GT(n, 4 * edge);
    double neighbourhood = 0;
    for (size_t i = 0; i + 1 < edge; ++i) {
        neighbourhood = std::max(neighbourhood, static_cast<double>(std::fabs(x[i + 1] - x[i])));
        neighbourhood = std::max(neighbourhood, static_cast<double>(std::fabs(x[n - 1 - i] - x[n - 2 - i])));
    }
    const double seam = std::fabs(x[0] - x[n - 1]);
    EXPECT_LE(seam, 2.0 * neighbourhood + 0.002)
        << "the seam jumps by " << seam << " where neighbouring samples move by at most " << neighbourhood;
    // A tune plays on through its seam: a gap (the encoder's delay and padding, kept by a decoder
    // that was not told of them) shows as near silence on either side of it.
    if (GetParam().music) {
        const double whole = sound_test::rmsDb(x, 0, n);
        EXPECT_GT(sound_test::rmsDb(x, n - edge, edge), whole - 30.0) << "the last 10 ms fall silent";
        EXPECT_GT(sound_test::rmsDb(x, 0, edge), whole - 30.0) << "the first 10 ms are silent";
    }
}

std::string caseName(const ::testing::TestParamInfo<NamedSound>& info) {
    return info.param.name + (info.param.music ? "_mp3" : "_wav");
}

std::vector<NamedSound> loopedSounds() {
    std::vector<NamedSound> looped;
    for (const NamedSound& sound : sound_test::namedSounds())
        if (sound.looped) looped.push_back(sound);
    return looped;
}

INSTANTIATE_TEST_SUITE_P(Named, RenderedSound, ::testing::ValuesIn(sound_test::namedSounds()), caseName);
INSTANTIATE_TEST_SUITE_P(Named, RenderedLoop, ::testing::ValuesIn(loopedSounds()), caseName);

}  // namespace
