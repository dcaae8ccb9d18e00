/*
 * Scans the game's C++ sources for quoted sound paths, decodes the files rendered for them and
 * measures the samples. A record from namedSounds leads through sourceOf to the text source, or
 * through builtOf and decode to samples that the loudness, peak and RMS functions read. The first
 * decode opens the mixer, and its outcome, good or bad, holds for the rest of the process. The
 * measuring functions share no state, but both loudness functions count on 44.1 kHz, the rate
 * openMixer insists on.
 */
#include "SoundCatalogue.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace sound_test {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, with no error. Binary mode leaves line
// endings as they are stored.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

namespace {

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The sound named by the literal "sound/NAME.wav" or "sound/NAME.mp3" that starts at `at` (its
// opening quote), or false. A plain scan: std::regex over every source takes seconds a process
// under the sanitizers, and every test of this program lists the named sounds first.
bool soundLiteralAt(const std::string& text, size_t at, NamedSound* sound) {
    static const std::string kStart = "\"sound/";
    if (text.compare(at, kStart.size(), kStart) != 0) return false;
    size_t end = at + kStart.size();
    while (end < text.size() && isNameCharacter(text[end])) ++end;
    // "sound/.wav" has no name and is refused.
    if (end == at + kStart.size()) return false;
    // The tail includes the closing quote, so "sound/a.wav.bak" does not match. A subfolder fails
    // as well, since a slash is no name character.
    for (const char* kind : {"wav", "mp3"}) {
        const std::string tail = std::string(".") + kind + "\"";
        if (text.compare(end, tail.size(), tail) != 0) continue;
        // The record is written only after a full match and then in every field, so a caller can
        // reuse one record for many tries.
        sound->name = text.substr(at + kStart.size(), end - at - kStart.size());
        sound->music = std::string(kind) == "mp3";
        sound->asset = "sound/" + sound->name + "." + kind;
        sound->looped = sound->music;
        return true;
    }
    return false;
}

}  // namespace

std::vector<NamedSound> namedSounds() {
    static const std::string kRepeatCall = "PlayRepeatSound(";
    std::map<std::string, NamedSound> found;
    std::vector<std::string> repeated;
    const fs::path game(TARNWICK_GAME_SOURCES);
    for (const fs::path& root : {game, game.parent_path() / "jni"}) {
        // With an error code, a folder that is absent ends the loop at once instead of throwing,
        // and an error midway ends the walk of that root.
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = readFile(it->path());
            NamedSound sound;
            for (size_t at = text.find("\"sound/"); at != std::string::npos; at = text.find("\"sound/", at + 1))
                if (soundLiteralAt(text, at, &sound)) found.emplace(sound.asset, sound);
            for (size_t at = text.find(kRepeatCall); at != std::string::npos; at = text.find(kRepeatCall, at + 1)) {
                // Whitespace after the parenthesis, line breaks included, is skipped, so a wrapped
                // call still counts. A call whose first argument is no sound literal adds nothing.
                size_t literal = at + kRepeatCall.size();
                while (literal < text.size() && std::isspace(static_cast<unsigned char>(text[literal]))) ++literal;
                if (soundLiteralAt(text, literal, &sound) && !sound.music) repeated.push_back(sound.asset);
            }
        }
    }
    // The map keeps the first record of an asset, and a plain use may be met before the repeating
    // one, so the flag is set only after all files are read.
    for (const std::string& asset : repeated)
        if (found.count(asset)) found[asset].looped = true;
    std::vector<NamedSound> sounds;
    for (auto& entry : found) sounds.push_back(entry.second);
    return sounds;
}

std::string sourceOf(const NamedSound& sound) {
    return std::string(TARNWICK_SOUND_SOURCES) + "/" + sound.name + (sound.music ? ".score" : ".patch");
}

// Reads only the asset, which already holds the "sound/" folder, so a record with nothing else
// filled in is enough.
std::string builtOf(const NamedSound& sound) {
    return std::string(TARNWICK_SOUND_BUILT) + "/" + sound.asset;
}

// A missing source and an empty one both give an empty string.
std::string readSource(const NamedSound& sound) {
    return fs::is_regular_file(sourceOf(sound)) ? readFile(sourceOf(sound)) : std::string();
}

namespace {

// Opens the mixer on the first call and returns the remembered result afterwards; a failure is not
// tried again. The error text is written on every path and is empty on success.
bool openMixer(std::string* error) {
    static bool opened = false;
    static std::string failure;
    if (opened || !failure.empty()) {
        *error = failure;
        return opened;
    }
    // The last argument 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // ctest sets it already; direct runs need it too
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0 ||
        Mix_OpenAudio(44100, AUDIO_F32SYS, 1, 1024) != 0) {
        failure = std::string("cannot open the mixer: ") + SDL_GetError();
    } else {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        // decode copies the mixer's bytes straight into floats, so any other format would turn
        // into wrong samples without an error.
        if (rate != 44100 || format != AUDIO_F32SYS || channels != 1)
            failure = "the mixer opened another format than mono floats at 44.1 kHz";
        else
            opened = true;
    }
    *error = failure;
    return opened;
}

}  // namespace

Decoded decode(const std::string& file) {
    Decoded decoded;
    if (!openMixer(&decoded.error)) return decoded;
    // The mixer converts the file to the format it was opened with, which is why the buffer can be
    // read as mono floats.
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        decoded.error = SDL_GetError();
        return decoded;
    }
    // The length is in bytes: 176,400 of them are 44,100 floats, one second.
    decoded.samples.resize(chunk->alen / sizeof(float));
    std::memcpy(decoded.samples.data(), chunk->abuf, decoded.samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    decoded.ok = true;
    return decoded;
}

namespace {

// One biquad section, direct form I.
struct Biquad {
    // The coefficients are already divided by a0. The four past values carry over from call to
    // call, so a new signal needs a new section.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must move before the newer one overwrites it.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The squares of the K-weighted signal: a +4 dB shelf above about 1.7 kHz and a 38 Hz high-pass,
// designed for 44.1 kHz.
std::vector<double> weightedSquares(const std::vector<float>& samples) {
    const double rate = 44100.0, pi = 3.14159265358979323846;
    // The shelf formulas take the square root of the gain, hence 40 and not 20: a is about 1.26,
    // and its square about 1.58, which is 4 dB.
    double a = std::pow(10.0, 3.9998 / 40.0), w = 2 * pi * 1681.97 / rate;
    double cw = std::cos(w), alpha = std::sin(w) / (2 * 0.7072), sa = 2 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * cw + sa;
    Biquad shelf{a * ((a + 1) + (a - 1) * cw + sa) / a0, -2 * a * ((a - 1) + (a + 1) * cw) / a0,
                 a * ((a + 1) + (a - 1) * cw - sa) / a0, 2 * ((a - 1) - (a + 1) * cw) / a0,
                 ((a + 1) - (a - 1) * cw - sa) / a0};
    w = 2 * pi * 38.135 / rate;
    cw = std::cos(w);
    alpha = std::sin(w) / (2 * 0.5003);
    a0 = 1 + alpha;
    Biquad highpass{(1 + cw) / 2 / a0, -(1 + cw) / a0, (1 + cw) / 2 / a0, -2 * cw / a0, (1 - alpha) / a0};
    std::vector<double> squares(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        double y = highpass(shelf(samples[i]));
        squares[i] = y * y;
    }
    return squares;
}

// The floor of -120 keeps silence out of the logarithm. A mean square of 0.01 gives -20.691.
double lufs(double meanSquare) {
    return meanSquare > 1e-20 ? -0.691 + 10 * std::log10(meanSquare) : -120.0;
}

}  // namespace

double loudestMomentary(const std::vector<float>& samples) {
    const std::vector<double> squares = weightedSquares(samples);
    const size_t window = 17640, hop = 4410;
    double best = 0;
    // The first window runs even for an empty sound. Later ones go on until the end is covered:
    // 20,000 samples get windows at 0 and 4,410, and none at 8,820.
    for (size_t start = 0; start == 0 || start + window < squares.size() + hop; start += hop) {
        double sum = 0;
        for (size_t i = start; i < std::min(squares.size(), start + window); ++i) sum += squares[i];
        // The sum is divided by the full window even when fewer samples were left, so a steady 100
        // ms sound reads about 6 dB below the same sound held for 400 ms.
        best = std::max(best, sum / window);
    }
    return lufs(best);
}

double wholeLoudness(const std::vector<float>& samples) {
    const std::vector<double> squares = weightedSquares(samples);
    double sum = 0;
    for (double s : squares) sum += s;
    return lufs(squares.empty() ? 0 : sum / squares.size());
}

double peakOf(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

// The range is cut at the end of the samples and the mean taken over those really read. An empty
// range or pure silence gives -200; a constant 0.1 gives -20.
double rmsDb(const std::vector<float>& samples, size_t from, size_t count) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < std::min(samples.size(), from + count); ++i, ++n) sum += double(samples[i]) * samples[i];
    return n && sum > 0 ? 10 * std::log10(sum / n) : -200.0;
}

}  // namespace sound_test
