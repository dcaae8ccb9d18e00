// The one line of text the window shows over the game when what the player does is not being
// kept (the save cannot be written): shown once, for a few seconds, from when it first applies.
#pragma once

#include <string>

struct SDL_Renderer;

namespace host {

class SaveWarningLine {
  public:
    static constexpr double kShownSeconds = 8.0;
    static constexpr const char* kText = "Your save cannot be written: changes will not be kept";

    // Called every frame with whether the warning applies and the seconds since the window opened;
    // draws the line at the top of the window while it is due.
    void draw(SDL_Renderer* renderer, bool applies, double now);
    // Whether the line is being shown at `now` (after the draw of that frame).
    bool isShowing(double now) const { return shownFrom_ >= 0.0 && now - shownFrom_ < kShownSeconds; }

  private:
    double shownFrom_ = -1.0;  // < 0: not shown yet
};

}  // namespace host
