// The default audio backend: plays nothing, but keeps what a real device would be doing (the tune,
// its loop flag and volume, the looping effects) and a log of every call, so that tests and headless
// runs can check what was asked. Like a real device it finds files through FileUtils: a missing file
// plays nothing and is logged once.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/platform/Audio.h"

namespace rt {

class RecordingAudioBackend : public AudioBackend {
  public:
    struct Effect {
        unsigned id = 0;
        std::string file;
        bool loop = false;
    };

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

    bool isMusicPlaying() const { return musicPlaying_; }
    bool isMusicLooping() const { return musicLooping_; }
    // The tune playing, or empty.
    const std::string& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    // Looping effects sound until stopped; an effect played once counts as over at once.
    const std::vector<Effect>& loopingEffects() const { return loopingEffects_; }
    // Every effect started, in order (the last several thousand).
    const std::vector<Effect>& playedEffects() const { return playedEffects_; }
    // Names preloaded and found.
    const std::set<std::string>& preloaded() const { return preloaded_; }
    // Names asked for that no file answered.
    const std::set<std::string>& missing() const { return missing_; }
    // Every call, in order (the last several thousand).
    const std::vector<AudioEvent>& calls() const { return calls_; }

  private:
    bool found(const std::string& path);
    void record(AudioEvent event);

    bool musicPlaying_ = false;
    bool musicLooping_ = false;
    std::string music_;
    float musicVolume_ = 1.0f;
    unsigned nextEffectId_ = 1;
    std::vector<Effect> loopingEffects_;
    std::vector<Effect> playedEffects_;
    std::set<std::string> preloaded_;
    std::set<std::string> missing_;
    std::vector<AudioEvent> calls_;
};

}  // namespace rt
