/*
 * Tries shared library names in order and turns a failed open or lookup into one warning, keyed by
 * the feature.
 */
#include "runtime/platform/LibraryLoader.h"

#include "runtime/platform/Log.h"

namespace rt::library_loader {

void* open(std::initializer_list<const char*> names, const char* what, const char* consequence) {
    for (const char* name : names)
        if (void* library = SDL_LoadObject(name)) return library;
    // `names` must not be empty: the warning quotes its first entry, while SDL's error text comes
    // from the last attempt.
    warnOnce(std::string(what) + ".library", std::string(what) + ": cannot open the library " +
                                                 *names.begin() + " (" + SDL_GetError() + "); " +
                                                 consequence);
    return nullptr;
}

void reportMissing(const char* name, const char* what, const char* consequence) {
    warnOnce(std::string(what) + ".library",
             std::string(what) + ": the library lacks " + name + "; " + consequence);
}

}  // namespace rt::library_loader
