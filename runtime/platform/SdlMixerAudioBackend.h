// The audio backend of the desktop window, on SDL2_mixer (opened at run time, see MixerLibrary.h): tunes and effects are loaded once per
// file and kept. A missing or unreadable file is silent and logged once; without an audio device
// (no sound card, a headless machine) the whole backend is silent, logged once, never fatal.
#pragma once

#include <map>
#include <string>

#include "runtime/platform/Audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace rt {

struct MixerLibrary;

class SdlMixerAudioBackend : public AudioBackend {
  public:
    // Opens the audio device (initialising SDL's audio part when needed).
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

    // True when no audio device could be opened: every call then does nothing.
    bool isSilent() const { return silent_; }
    bool isMusicPlaying() const;
    bool isMusicLooping() const { return isMusicPlaying() && musicLoop_; }
    float musicVolume() const { return musicVolume_; }
    // Whether the effect of this id (from `playEffect`) still sounds.
    bool isEffectPlaying(unsigned id) const;
    int playingEffectCount() const;
    // Files loaded and kept (preloaded or played).
    size_t cachedMusicCount() const { return music_.size(); }
    size_t cachedEffectCount() const { return effects_.size(); }

  private:
    _Mix_Music* loadMusic(const std::string& path);
    Mix_Chunk* loadEffect(const std::string& path);

    const MixerLibrary* mix_;  // null when the mixer library cannot be opened: silent
    bool silent_ = true;
    bool ownsAudioSubsystem_ = false;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    // Keyed by asset name; a null entry remembers a file that could not be decoded.
    std::map<std::string, _Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace rt
