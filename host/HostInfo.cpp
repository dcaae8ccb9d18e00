// Facts about the desktop host shared by the executable and the harness.
#include "host/HostInfo.h"

namespace host {

const char* defaultAssetRoot() { return TARNWICK_SOURCE_ASSETS; }

}  // namespace host
