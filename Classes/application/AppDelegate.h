// The game's application: sets the display up, loads the text files into the tables and runs the
// logo scene at launch, and keeps the away hunt's clock right across trips to the background.
#pragma once

#include <functional>

#include "runtime/app/Application.h"

class AppDelegate : public rt::Application {
  public:
    static constexpr float kDesignWidth = 640.0f;
    static constexpr float kDesignHeight = 1136.0f;
    static constexpr const char* kViewName = "Tarnwick";

    AppDelegate();
    // Gives every table cell that a text file filled its built-in text back.
    ~AppDelegate() override;

    // Red, green, blue and alpha 8 bits each, depth 24, stencil 8.
    void initGLContextAttrs() override;
    // Display set-up, the text files, the logo scene. Always succeeds.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop and stores now as the start of the time away.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, works the away hunt out again and marks the hub to show its diary;
    // while a diary is open both wait, so that its pages and payouts stay as they are.
    void applicationWillEnterForeground() override;

    // Tells the foreground step whether a picture diary is open (the diary registers it). Without
    // one, no diary counts as open.
    static void setDiaryOpenQuery(std::function<bool()> query);
    static bool isDiaryOpen();
};
