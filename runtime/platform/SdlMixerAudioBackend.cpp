/*
 * Plays tunes and effects through the functions behind `mix_`. The constructor settles once
 * whether sound works: it clears `silent_` only at its end, and calls that would reach the device
 * test that flag first. Names are resolved to full paths, and what is loaded stays in two maps
 * until the destructor frees it. One tune plays at a time, while effects share a fixed set of
 * channels whose numbers serve as ids.
 */
#include "runtime/platform/SdlMixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/platform/AlsaErrors.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/MixerLibrary.h"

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

// Each early return leaves `silent_` true, which keeps later calls away from `mix_`, null or not.
SdlMixerAudioBackend::SdlMixerAudioBackend() : mix_(mixerLibrary()) {
    if (!mix_) return;
    routeAlsaErrorsToTheLog();
    // Audio that something else has already started is left alone: only a start made here sets
    // `ownsAudioSubsystem_`, and only then is it shut down again.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            warnOnce("Audio.device",
                     std::string("Audio: no audio device (") + SDL_GetError() + "); sound stays silent");
            return;
        }
        ownsAudioSubsystem_ = true;
    }
    // Decoders that cannot be loaded only make their files fail to load, one by one.
    mix_->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        warnOnce("Audio.device", std::string("Audio: cannot open the audio device (") + SDL_GetError() +
                                     "); sound stays silent");
        // Undone here because the destructor returns at once for a silent backend.
        mix_->Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return;
    }
    mix_->AllocateChannels(kChannels);
    mix_->VolumeMusic(MIX_MAX_VOLUME);
    silent_ = false;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (silent_) return;
    // Playback stops before the data it reads is freed, and the data is freed before the device
    // closes.
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    for (auto& entry : effects_) mix_->FreeChunk(entry.second);
    for (auto& entry : music_) mix_->FreeMusic(entry.second);
    mix_->CloseAudio();
    mix_->Quit();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudioBackend::loadMusic(const std::string& path) {
    std::string file = existingFile(path);
    // Not remembered when missing, so a file dropped into the asset folder later is found.
    if (file.empty()) return nullptr;
    // The key is the resolved path, so two names for one file share an entry. A stored null is a
    // hit too, so a file that failed to load is not tried again.
    auto it = music_.find(file);
    if (it != music_.end()) return it->second;
    Mix_Music* music = mix_->LoadMUS(file.c_str());
    if (!music)
        warnOnce("Audio.decode:" + file, "Audio: cannot load \"" + path + "\" (" + SDL_GetError() + ")");
    music_[file] = music;
    return music;
}

// Caches like `loadMusic`, nulls included, but a chunk can sound on several channels at once.
Mix_Chunk* SdlMixerAudioBackend::loadEffect(const std::string& path) {
    std::string file = existingFile(path);
    if (file.empty()) return nullptr;
    auto it = effects_.find(file);
    if (it != effects_.end()) return it->second;
    Mix_Chunk* chunk = mix_->LoadWAV(file.c_str());
    if (!chunk)
        warnOnce("Audio.decode:" + file, "Audio: cannot load \"" + path + "\" (" + SDL_GetError() + ")");
    effects_[file] = chunk;
    return chunk;
}

void SdlMixerAudioBackend::preloadMusic(const std::string& path) {
    if (!silent_) loadMusic(path);
}

void SdlMixerAudioBackend::playMusic(const std::string& path, bool loop) {
    if (silent_) return;
    // Starting a tune ends the one before, whether or not the new one can be played.
    mix_->HaltMusic();
    musicLoop_ = false;
    Mix_Music* music = loadMusic(path);
    if (!music) return;
    // Set before the tune starts, so it begins at the chosen volume; 0.5 gives lround(0.5 * 128) =
    // 64.
    mix_->VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
    // For music the count is the number of plays, so 1 means once; `playEffect` passes 0 for that,
    // as channels count extra repeats. In both, -1 repeats without end.
    if (mix_->PlayMusic(music, loop ? -1 : 1) != 0) {
        warnOnce("Audio.play:" + path, "Audio: cannot play \"" + path + "\" (" + SDL_GetError() + ")");
        return;
    }
    musicLoop_ = loop;
}

void SdlMixerAudioBackend::stopMusic() {
    if (!silent_) mix_->HaltMusic();
    musicLoop_ = false;
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    // The value is kept even when silent, so `musicVolume` still answers with what was set.
    musicVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (!silent_) mix_->VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

void SdlMixerAudioBackend::preloadEffect(const std::string& path) {
    if (!silent_) loadEffect(path);
}

unsigned SdlMixerAudioBackend::playEffect(const std::string& path, bool loop) {
    if (silent_) return 0;
    Mix_Chunk* chunk = loadEffect(path);
    if (!chunk) return 0;
    // The first -1 takes any free channel, the last sets no time limit.
    int channel = mix_->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) {
        warnOnce("Audio.channels", "Audio: every channel is busy; an effect was dropped");
        return 0;
    }
    // Shifted by one because channel 0 is valid while id 0 means no effect: channels 0 to 31
    // become ids 1 to 32. An id returns when its channel is used again.
    return static_cast<unsigned>(channel) + 1;
}

void SdlMixerAudioBackend::stopAllEffects() {
    if (!silent_) mix_->HaltChannel(-1);
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    return !silent_ && mix_->PlayingMusic() != 0;
}

bool SdlMixerAudioBackend::isEffectPlaying(unsigned id) const {
    // Id 0 must stop here: it would become channel -1, which asks about all channels together.
    if (silent_ || id == 0 || id > static_cast<unsigned>(kChannels)) return false;
    return mix_->Playing(static_cast<int>(id) - 1) != 0;
}

int SdlMixerAudioBackend::playingEffectCount() const {
    return silent_ ? 0 : mix_->Playing(-1);
}

}  // namespace rt
