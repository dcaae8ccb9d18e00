// The sounds the game's code names, their text sources, the files the build renders from them,
// and the numbers the checks read off a decoded file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace sound_test {

struct NamedSound {
    std::string asset;  // "sound/hammer.wav"
    std::string name;   // "hammer"
    bool music = false;  // a tune (.mp3), played looping
    bool looped = false;  // played looping: a tune, or an effect the code repeats
};

// Test output names the sound, not its bytes.
inline void PrintTo(const NamedSound& sound, std::ostream* out) { *out << sound.asset; }

// Every "sound/NAME.wav" and "sound/NAME.mp3" written in the game's code (Classes/ and jni/), once
// each, sorted; an effect the code plays with PlayRepeatSound counts as looped.
std::vector<NamedSound> namedSounds();

std::string sourceOf(const NamedSound& sound);  // NAME.patch or NAME.score under the sources
std::string builtOf(const NamedSound& sound);   // the rendered file in the build's sound folder
// The text of a source (empty when there is none).
std::string readSource(const NamedSound& sound);

// A file decoded by the mixer the game plays it through, as mono floats at 44.1 kHz.
struct Decoded {
    bool ok = false;
    std::string error;
    std::vector<float> samples;
    double seconds() const { return samples.size() / 44100.0; }
};
// Opens the mixer on SDL's dummy device first (once per process).
Decoded decode(const std::string& file);

// Loudness in LUFS (K-weighted, as loudness meters measure it): the loudest 400 ms window, every
// 100 ms, a short sound measured as if followed by silence; and the mean over the whole sound.
double loudestMomentary(const std::vector<float>& samples);
double wholeLoudness(const std::vector<float>& samples);
double peakOf(const std::vector<float>& samples);
double rmsDb(const std::vector<float>& samples, size_t from, size_t count);

}  // namespace sound_test
