// Background music and sound effects. The engine forwards to a backend: a recording one (the
// default, used by tests and headless runs) or the SDL_mixer one of the window. Missing files are
// silent and logged once.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt {

struct AudioEvent {
    std::string action;  // "preloadMusic", "playMusic", "stopMusic", "musicVolume", "preloadEffect",
                         // "playEffect", "stopAllEffects"
    std::string file;
    bool loop = false;
    float volume = 1.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    // Returns an effect id (0 when nothing plays).
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    virtual void stopAllEffects() = 0;
};

class AudioEngine {
public:
    static AudioEngine& getInstance();

    // Takes ownership. Null restores the recording backend. The engine's music state starts over
    // (nothing playing, full volume), as the new backend does.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Asset names ("sound/forge.mp3") as the game gives them. The engine's own state is what the
    // game asked for: a tune whose file is missing still counts as playing (silence).
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    // Clamped into 0..1; applies to the tune playing and to later ones.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    bool isBackgroundMusicPlaying() const { return musicPlaying_; }
    const std::string& currentMusic() const { return currentMusic_; }
    void preloadEffect(const std::string& file);
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopAllEffects();

    // Every call made, in order (kept whatever the backend; the last several thousand).
    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

private:
    AudioEngine();
    void record(AudioEvent event);
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioEvent> events_;
    float musicVolume_ = 1.0f;
    bool musicPlaying_ = false;
    std::string currentMusic_;
};

}  // namespace rt
