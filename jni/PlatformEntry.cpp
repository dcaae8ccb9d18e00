// The platform entry: the host calls it each time it starts, before it asks for the drawing
// context's attributes. The game is put together here: the scenes below the hub are linked to it.
#include "jni/PlatformEntry.h"

#include "application/AppDelegate.h"
#include "hub/HubLinkHooks.h"
#include "runtime/platform/Log.h"

void tarnwickPlatformEntry() {
    rt::log("tarnwickPlatformEntry: creating the application delegate");
    hub_link_hooks::connect();
    // The delegate registers itself as the application and lives as long as the process.
    new AppDelegate();
}
