// Facts about the desktop host shared by the executable and the harness.
#include "host/HostInfo.h"

#ifndef TARNWICK_BUILD_ART
#define TARNWICK_BUILD_ART ""
#endif
#ifndef TARNWICK_BUILD_SOUNDS
#define TARNWICK_BUILD_SOUNDS ""
#endif

namespace host {

const char* defaultAssetRoot() { return TARNWICK_SOURCE_ASSETS; }
const char* defaultPictureRoot() { return TARNWICK_BUILD_ART; }
const char* defaultSoundRoot() { return TARNWICK_BUILD_SOUNDS; }

}  // namespace host
