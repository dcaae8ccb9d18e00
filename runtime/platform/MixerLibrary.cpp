/*
 * Fills a table of SDL2_mixer function pointers at run time and hands it out only when each lookup
 * succeeded, so callers need one null check rather than one per function.
 */
#include "runtime/platform/MixerLibrary.h"

#include <SDL.h>

#include "runtime/platform/LibraryLoader.h"

namespace rt {

namespace {

constexpr const char* kWhat = "Audio";
constexpr const char* kSilent = "sound stays silent";

template <typename Function>
bool resolve(void* library, const char* name, Function* out) {
    // `Function` is deduced from the table field, so the symbol is cast to the signature declared
    // there; nothing checks that the name matches it.
    return library_loader::resolve(library, name, out, kWhat, kSilent);
}

bool load(MixerLibrary* m) {
    void* library = library_loader::open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, kWhat, kSilent);
    if (!library) return false;
    // The chain stops at the first missing symbol, leaving later fields null.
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
    // The static initializer runs `load` once, and a failure is remembered too: later calls return
    // null without trying again.
    static const bool loaded = load(&library);
    return loaded ? &library : nullptr;
}

}  // namespace rt
