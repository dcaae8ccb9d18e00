// The desktop executable. Until the desktop host lands it only proves the build links.
#include "runtime/platform/Log.h"

int main(int argc, char** argv) {
    rt::log("tarnwick: starting");
    return 0;
}
