// Turns the window's events into what the game hears: the mouse and fingers as one-by-one touches
// in design coordinates, Escape as the back key, typing into the edit box being edited, focus and
// minimising as trips to the background and back, resizing as a new frame size, and closing.
#pragma once

#include <SDL_events.h>

#include <map>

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

    // `windowSize` is the window's size in points (the units of mouse positions).
    Result handle(const SDL_Event& event, const rt::Size& windowSize);

    // While a script plays, the player's touches, keys, typing and focus changes are left out so
    // that the run stays reproducible; resizing and closing still work.
    void setPlayerInputEnabled(bool enabled) { playerInput_ = enabled; }
    size_t activeTouches() const { return active_.size(); }

  private:
    Result handleWindowEvent(const SDL_WindowEvent& event);
    void begin(int id, const rt::Vec2& windowPoint, const rt::Size& windowSize);
    void move(int id, const rt::Vec2& windowPoint, const rt::Size& windowSize);
    void end(int id, const rt::Vec2& windowPoint, const rt::Size& windowSize);
    // Touches under way are cancelled when the app leaves the screen.
    void cancelAll();
    rt::Vec2 toDesign(const rt::Vec2& windowPoint, const rt::Size& windowSize) const;

    rt::FrameLoop& loop_;
    bool playerInput_ = true;
    std::map<int, rt::Vec2> active_;  // touch number -> last design location
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace host
