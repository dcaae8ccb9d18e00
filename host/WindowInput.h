// Turns the window's events into what the game hears: the mouse and fingers as one-by-one touches
// in design coordinates, Escape as the back key, typing into the edit box being edited, focus and
// minimising as trips to the background and back, resizing as a new frame size, and closing.
#pragma once

#include <SDL_events.h>

#include <map>

#include "host/WindowMapping.h"
#include "runtime/base/Types.h"

namespace rt {
class FrameLoop;
}

namespace host {

class WindowInput {
  public:
    enum class Result { Ignored, Handled, Close };

    // The mouse is touch 0; each finger gets the next free number from 1 on.
    static constexpr int kMouseTouch = 0;

    explicit WindowInput(rt::FrameLoop& loop) : loop_(loop) {}

    // `area` is where the game is in the window, in points (the units of mouse positions); a
    // resize gives the view's frame the game's part of the new size.
    Result handle(const SDL_Event& event, const GameArea& area);
    // With the game in the whole window of `windowSize` points.
    Result handle(const SDL_Event& event, const rt::Size& windowSize) {
        return handle(event, GameArea{0.0f, windowSize});
    }

    // While a script plays, the player's touches, keys, typing and focus changes are left out so
    // that the run stays reproducible; resizing and closing still work.
    void setPlayerInputEnabled(bool enabled) { playerInput_ = enabled; }
    size_t activeTouches() const { return active_.size(); }

  private:
    Result handleWindowEvent(const SDL_WindowEvent& event, const GameArea& area);
    void begin(int id, const rt::Vec2& windowPoint, const GameArea& area);
    void move(int id, const rt::Vec2& windowPoint, const GameArea& area);
    void end(int id, const rt::Vec2& windowPoint, const GameArea& area);
    // Touches under way are cancelled when the app leaves the screen.
    void cancelAll();
    rt::Vec2 toDesign(const rt::Vec2& windowPoint, const GameArea& area) const;

    rt::FrameLoop& loop_;
    bool playerInput_ = true;
    std::map<int, rt::Vec2> active_;  // touch number -> last design location
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace host
