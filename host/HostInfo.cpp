// Facts about the desktop host shared by the executable and the harness.
#include "host/HostInfo.h"

#ifndef TARNWICK_BUILD_ART
#define TARNWICK_BUILD_ART ""
#endif

namespace host {

const char* defaultAssetRoot() { return TARNWICK_SOURCE_ASSETS; }
const char* defaultPictureRoot() { return TARNWICK_BUILD_ART; }

}  // namespace host
