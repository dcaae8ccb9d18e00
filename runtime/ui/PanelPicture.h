// The labelled panel that the stand-in widgets (edit box, web view, skeletal animation) draw in
// place of what a device would show. The picture is remade only when its size, colour or caption
// change.
#pragma once

#include <string>

#include "runtime/base/Types.h"

namespace rt {

class Renderer;
class Texture;

class PanelPicture {
  public:
    PanelPicture() = default;
    ~PanelPicture();
    PanelPicture(const PanelPicture&) = delete;
    PanelPicture& operator=(const PanelPicture&) = delete;

    // Draws the panel over `localRect` (node space) with the caption ("\n" between lines).
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& localRect,
              const Color3B& fill, const std::string& caption, const Color4B& tint);

  private:
    Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    Color3B fill_;
    std::string caption_;
};

}  // namespace rt
