// The one line of text the window shows when what the player does is not being kept (the save
// cannot be written). From the frame it first applies (at launch, when the open knows it) it stands
// for the rest of the run in a strip of its own across the top of the window: the game is drawn
// below the strip, so the line hides nothing of it.
#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace host {

class SaveWarningLine {
  public:
    static constexpr float kStripPoints = 22.0f;
    static constexpr const char* kText = "Your save cannot be written: changes will not be kept";

    // Called every frame with whether the warning applies; once it has, it stands.
    void update(bool applies) { shown_ = shown_ || applies; }
    bool isShowing() const { return shown_; }
    // The height the strip takes from the top of a window `windowPoints` high (0 while not shown).
    float stripPoints(float windowPoints) const;
    // Draws the strip, `heightPixels` high, across the top of the renderer's output. The text is
    // made once for each size of strip.
    void draw(SDL_Renderer* renderer, int heightPixels);
    // Lets go of the text made for the renderer, before the renderer goes.
    void release();

  private:
    bool shown_ = false;
    SDL_Renderer* madeFor_ = nullptr;
    SDL_Texture* text_ = nullptr;
    int textWidth_ = 0, textHeight_ = 0;
    int stripWidth_ = 0, stripHeight_ = 0;
};

}  // namespace host
