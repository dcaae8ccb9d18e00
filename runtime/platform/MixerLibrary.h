// The SDL2_mixer library, opened at run time by the window's audio backend only. Headless runs and
// tests that never open a window do not load it (nor the decoders it pulls in) at all.
#pragma once

#include <SDL_mixer.h>

namespace rt {

// The mixer calls the backend makes, resolved from the library by name.
struct MixerLibrary {
    int (*Init)(int flags);
    void (*Quit)();
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*CloseAudio)();
    int (*AllocateChannels)(int count);
    int (*VolumeMusic)(int volume);
    int (*HaltChannel)(int channel);
    int (*HaltMusic)();
    Mix_Music* (*LoadMUS)(const char* file);
    Mix_Chunk* (*LoadWAV)(const char* file);
    void (*FreeMusic)(Mix_Music* music);
    void (*FreeChunk)(Mix_Chunk* chunk);
    int (*PlayMusic)(Mix_Music* music, int loops);
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*PlayingMusic)();
    int (*Playing)(int channel);
};

// Opens the library on the first call and keeps it open for the process. Null, logged once, when
// the library or one of its calls cannot be found: the sound then stays silent.
const MixerLibrary* mixerLibrary();

}  // namespace rt
