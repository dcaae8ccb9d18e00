/*
 * Notes each playback request in an event list, updates the engine's own music state and then
 * passes the request to the current backend. Because state and events are written without asking
 * the backend, they read the same whichever backend is in place. There is always a backend, so
 * calls are forwarded without a null check.
 */
#include "runtime/platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "runtime/platform/RecordingAudioBackend.h"

namespace rt {

namespace {
constexpr size_t kKeptEvents = 10000;
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    // A new backend starts out quiet at full volume; the engine's view follows it.
    musicVolume_ = 1.0f;
    musicPlaying_ = false;
    currentMusic_.clear();
}

void AudioEngine::record(AudioEvent event) {
    // Dropping half at once keeps the costly shift of the vector rare: at 10000 events the oldest
    // 5000 go, and the new one makes 5001.
    if (events_.size() >= kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
    events_.push_back(std::move(event));
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record({"preloadMusic", file, false, musicVolume_});
    backend_->preloadMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record({"playMusic", file, loop, musicVolume_});
    musicPlaying_ = true;
    currentMusic_ = file;
    backend_->playMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic() {
    record({"stopMusic", "", false, musicVolume_});
    musicPlaying_ = false;
    currentMusic_.clear();
    backend_->stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // NaN needs its own case because clamp compares, and every comparison with NaN is false, so it
    // would pass through. The event below records the corrected value.
    musicVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    record({"musicVolume", "", false, musicVolume_});
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    record({"preloadEffect", file, false, 1.0f});
    backend_->preloadEffect(file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    record({"playEffect", file, loop, 1.0f});
    return backend_->playEffect(file, loop);
}

void AudioEngine::stopAllEffects() {
    record({"stopAllEffects", "", false, 1.0f});
    backend_->stopAllEffects();
}

}  // namespace rt
