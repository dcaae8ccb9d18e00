// The platform entry: the host calls it each time it starts, before it asks for the drawing
// context's attributes.
#include "jni/PlatformEntry.h"

#include "application/AppDelegate.h"
#include "runtime/platform/Log.h"

void tarnwickPlatformEntry() {
    rt::log("tarnwickPlatformEntry: creating the application delegate");
    // The delegate registers itself as the application and lives as long as the process.
    new AppDelegate();
}
