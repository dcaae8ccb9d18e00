// Members of hub screens whose own source files are not written yet. Each entry goes away when
// its screen's file defines it; until then the member logs that it is not there and does nothing.
#include "hub/UIManager.h"

#include "runtime/platform/Log.h"

#define HUB_PENDING(name) rt::log("UIManager: %s is not built yet", name)

