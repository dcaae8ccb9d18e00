// Opening a shared library at run time, for the libraries only some runs need (sound, fonts).
#pragma once

#include <SDL.h>

#include <initializer_list>
#include <string>

namespace rt::library_loader {

// The first of `names` that opens (the versioned name first, as installed for running programs;
// the plain one where a development package provides only that), or null. A failure is logged once
// under `what`, saying `consequence`.
void* open(std::initializer_list<const char*> names, const char* what, const char* consequence);

// Logs, once under `what`, that `name` is missing.
void reportMissing(const char* name, const char* what, const char* consequence);

// Resolves `name` from `library` into `out`; false (logged) when the library lacks it.
template <typename Function>
bool resolve(void* library, const char* name, Function* out, const char* what, const char* consequence) {
    *out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!*out) reportMissing(name, what, consequence);
    return *out != nullptr;
}

}  // namespace rt::library_loader
