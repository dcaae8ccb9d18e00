#include "runtime/platform/AlsaErrors.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>

#include "runtime/platform/Log.h"

namespace rt {

namespace {

// The library's own names, declared here so that only the library, not its headers, is needed.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void logAlsaError(const char* file, int line, const char* function, int err, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format ? format : "", args);
    va_end(args);
    log("ALSA: %s:%d (%s): %s", file ? file : "?", line, function ? function : "?", message);
}

}  // namespace

void routeAlsaErrorsToTheLog() {
    static const bool routed = [] {
        // The name SDL loads, so that the hook lands in the same copy of the library. It stays open.
        void* library = SDL_LoadObject("libasound.so.2");
        if (!library) return false;
        auto setHandler =
            reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler"));
        return setHandler && setHandler(logAlsaError) == 0;
    }();
    (void)routed;
}

}  // namespace rt
