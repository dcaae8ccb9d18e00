#include "runtime/platform/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"

namespace rt {

namespace {
// Enough for the game's loops and overlapping one-shots; a full set of channels drops the effect.
constexpr int kChannels = 32;

// The file of an asset name, or empty (logged once) when there is none.
std::string existingFile(const std::string& name) {
    FileUtils& files = FileUtils::getInstance();
    if (files.isFileExist(name)) return files.fullPathForFilename(name);
    logOnce("Audio.missing:" + name, "Audio: no sound file \"" + name + "\"; it stays silent");
    return std::string();
}
}  // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logOnce("Audio.device",
                    std::string("Audio: no audio device (") + SDL_GetError() + "); sound stays silent");
            return;
        }
        ownsAudioSubsystem_ = true;
    }
    // Decoders that cannot be loaded only make their files fail to load, one by one.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        logOnce("Audio.device", std::string("Audio: cannot open the audio device (") + Mix_GetError() +
                                    "); sound stays silent");
        Mix_Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    silent_ = false;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (silent_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    for (auto& entry : music_) Mix_FreeMusic(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudioBackend::loadMusic(const std::string& path) {
    std::string file = existingFile(path);
    // Not remembered when missing, so a file dropped into the asset folder later is found.
    if (file.empty()) return nullptr;
    auto it = music_.find(file);
    if (it != music_.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music)
        logOnce("Audio.decode:" + file, "Audio: cannot load \"" + path + "\" (" + Mix_GetError() + ")");
    music_[file] = music;
    return music;
}

Mix_Chunk* SdlMixerAudioBackend::loadEffect(const std::string& path) {
    std::string file = existingFile(path);
    if (file.empty()) return nullptr;
    auto it = effects_.find(file);
    if (it != effects_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        logOnce("Audio.decode:" + file, "Audio: cannot load \"" + path + "\" (" + Mix_GetError() + ")");
    effects_[file] = chunk;
    return chunk;
}

void SdlMixerAudioBackend::preloadMusic(const std::string& path) {
    if (!silent_) loadMusic(path);
}

void SdlMixerAudioBackend::playMusic(const std::string& path, bool loop) {
    if (silent_) return;
    // Starting a tune ends the one before, whether or not the new one can be played.
    Mix_HaltMusic();
    musicLoop_ = false;
    Mix_Music* music = loadMusic(path);
    if (!music) return;
    Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        logOnce("Audio.play:" + path, "Audio: cannot play \"" + path + "\" (" + Mix_GetError() + ")");
        return;
    }
    musicLoop_ = loop;
}

void SdlMixerAudioBackend::stopMusic() {
    if (!silent_) Mix_HaltMusic();
    musicLoop_ = false;
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (!silent_) Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

void SdlMixerAudioBackend::preloadEffect(const std::string& path) {
    if (!silent_) loadEffect(path);
}

unsigned SdlMixerAudioBackend::playEffect(const std::string& path, bool loop) {
    if (silent_) return 0;
    Mix_Chunk* chunk = loadEffect(path);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        logOnce("Audio.channels", "Audio: every channel is busy; an effect was dropped");
        return 0;
    }
    return static_cast<unsigned>(channel) + 1;
}

void SdlMixerAudioBackend::stopAllEffects() {
    if (!silent_) Mix_HaltChannel(-1);
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    return !silent_ && Mix_PlayingMusic() != 0;
}

bool SdlMixerAudioBackend::isEffectPlaying(unsigned id) const {
    if (silent_ || id == 0 || id > static_cast<unsigned>(kChannels)) return false;
    return Mix_Playing(static_cast<int>(id) - 1) != 0;
}

int SdlMixerAudioBackend::playingEffectCount() const {
    return silent_ ? 0 : Mix_Playing(-1);
}

}  // namespace rt
