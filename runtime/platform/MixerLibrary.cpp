#include "runtime/platform/MixerLibrary.h"

#include <SDL.h>

#include <string>

#include "runtime/platform/Log.h"

namespace rt {

namespace {

// The versioned name first, as installed for running programs; the plain one where a
// development package provides only that.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

template <typename Function>
bool resolve(void* library, const char* name, Function* out) {
    *out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!*out) logOnce("Audio.library", std::string("Audio: the mixer library lacks ") + name + "; sound stays silent");
    return *out != nullptr;
}

bool load(MixerLibrary* m) {
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = SDL_LoadObject(name)) != nullptr) break;
    if (!library) {
        logOnce("Audio.library",
                std::string("Audio: cannot open the mixer library (") + SDL_GetError() + "); sound stays silent");
        return false;
    }
    return resolve(library, "Mix_Init", &m->Init) && resolve(library, "Mix_Quit", &m->Quit) &&
           resolve(library, "Mix_OpenAudio", &m->OpenAudio) && resolve(library, "Mix_CloseAudio", &m->CloseAudio) &&
           resolve(library, "Mix_AllocateChannels", &m->AllocateChannels) &&
           resolve(library, "Mix_VolumeMusic", &m->VolumeMusic) &&
           resolve(library, "Mix_HaltChannel", &m->HaltChannel) && resolve(library, "Mix_HaltMusic", &m->HaltMusic) &&
           resolve(library, "Mix_LoadMUS", &m->LoadMUS) && resolve(library, "Mix_LoadWAV", &m->LoadWAV) &&
           resolve(library, "Mix_FreeMusic", &m->FreeMusic) && resolve(library, "Mix_FreeChunk", &m->FreeChunk) &&
           resolve(library, "Mix_PlayMusic", &m->PlayMusic) &&
           resolve(library, "Mix_PlayChannelTimed", &m->PlayChannelTimed) &&
           resolve(library, "Mix_PlayingMusic", &m->PlayingMusic) && resolve(library, "Mix_Playing", &m->Playing);
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static MixerLibrary library{};
    static const bool loaded = load(&library);
    return loaded ? &library : nullptr;
}

}  // namespace rt
