// The application the host runs: the game's delegate derives from it. Creating one makes it the
// current application. The host (desktop executable or test harness) calls these at launch and at
// every trip to the background and back.
#pragma once

namespace rt {

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class Application {
public:
    static Application* getInstance();
    Application();
    virtual ~Application();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Opening a web link is the host's business; the desktop only logs it.
    virtual bool openURL(const char* url);
};

}  // namespace rt
