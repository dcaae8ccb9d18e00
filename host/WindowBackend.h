// The game in a desktop window: an SDL2 window ("Tarnwick", portrait, resizable) with its
// renderer, the window's sound, input through WindowInput, and frames paced at the director's
// animation interval. Plays interactively until the window is closed, or plays a script in view.
#pragma once

#include <string>

#include "host/EditBoxTyping.h"
#include "host/FramePacer.h"
#include "host/SaveWarningLine.h"
#include "host/ScriptRunner.h"
#include "host/WindowMapping.h"
#include "runtime/base/Types.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace host {

class GameSession;
class Script;
class WindowInput;

class WindowBackend {
  public:
    WindowBackend() = default;
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Opens the window and its renderer and switches the sound to the window's mixer. False, with
    // a log line, when there is no display to open it on.
    bool open(int width, int height);
    // The window's size in points.
    rt::Size windowSize() const;
    // Where the game is in the window: all of it, or all below the save warning's strip once the
    // warning stands (the size the view's frame follows).
    GameArea gameArea() const;

    // Plays until the window is closed or the game ends. Closing the window sends the game to the
    // background first, as leaving the app does on a phone, so its background step runs.
    void runInteractive(GameSession& session);
    // Plays a script in the window on the game clock, each frame shown at its pace; the player's
    // input is left out, and closing the window stops the script.
    ScriptRunner::Outcome runScript(GameSession& session, const Script& script, std::string* error);

    // Draws the running scene into the window's frame (black bars beside it where the game's part
    // of the window is not of the design's aspect), below the save warning once it applies.
    void present();
    // The window's pixels as last drawn, a new RGBA surface the caller frees; null without a window.
    SDL_Surface* capture() const;
    // Handles waiting events; false once the window was asked to close.
    bool pumpEvents(WindowInput& input);
    void close();

  private:
    static double now();
    static void sleepFor(double seconds);
    rt::Vec2 pixelsPerPoint() const;
    // The frame's part of the window, in the renderer's pixels.
    SDL_Rect framePixels() const;
    // The save warning's strip across the top, in the renderer's pixels (0 while not shown).
    int stripPixels() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
    bool mixerInstalled_ = false;
    EditBoxTyping typing_;
    FramePacer pacer_;
    SaveWarningLine saveWarning_;
    const GameSession* session_ = nullptr;  // the run being shown, for the save warning
};

}  // namespace host
