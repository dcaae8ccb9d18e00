/*
 * Keeps the audio state in plain members and logs each request through `record`. Play and preload
 * calls then ask `found`, so a missing file still leaves an entry in the call log but starts
 * nothing. The call log and the effect history are both bounded.
 */
#include "runtime/platform/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"

namespace rt {

namespace {
constexpr size_t kKept = 10000;

template <typename T>
void keepBounded(std::vector<T>& list) {
    // The older half goes in one block, so the shift is not paid at each append: the 10001st entry
    // finds 10000, drops 5000 and leaves 5001.
    if (list.size() >= kKept) list.erase(list.begin(), list.begin() + kKept / 2);
}
}  // namespace

bool RecordingAudioBackend::found(const std::string& path) {
    if (FileUtils::getInstance().isFileExist(path)) return true;
    missing_.insert(path);
    logOnce("Audio.missing:" + path, "Audio: no sound file \"" + path + "\"; it stays silent");
    return false;
}

void RecordingAudioBackend::record(AudioEvent event) {
    keepBounded(calls_);
    calls_.push_back(std::move(event));
}

void RecordingAudioBackend::preloadMusic(const std::string& path) {
    record({"preloadMusic", path, false, musicVolume_});
    if (found(path)) preloaded_.insert(path);
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record({"playMusic", path, loop, musicVolume_});
    // Starting a tune ends the one before, whether or not the new one can be found.
    bool ok = found(path);
    musicPlaying_ = ok;
    musicLooping_ = ok && loop;
    music_ = ok ? path : std::string();
}

void RecordingAudioBackend::stopMusic() {
    record({"stopMusic", "", false, musicVolume_});
    musicPlaying_ = false;
    musicLooping_ = false;
    music_.clear();
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    // NaN is caught first because std::clamp would hand it back. Storing before logging makes the
    // entry show the volume in force: 1.7 is logged as 1.0.
    musicVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    record({"musicVolume", "", false, musicVolume_});
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record({"preloadEffect", path, false, 1.0f});
    if (found(path)) preloaded_.insert(path);
}

unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop) {
    record({"playEffect", path, loop, 1.0f});
    if (!found(path)) return 0;
    // A missing file uses up no id, and 0 stays free to mean that nothing started.
    Effect effect{nextEffectId_++, path, loop};
    keepBounded(playedEffects_);
    playedEffects_.push_back(effect);
    if (loop) loopingEffects_.push_back(effect);
    return effect.id;
}

void RecordingAudioBackend::stopAllEffects() {
    record({"stopAllEffects", "", false, 1.0f});
    loopingEffects_.clear();
}

}  // namespace rt
