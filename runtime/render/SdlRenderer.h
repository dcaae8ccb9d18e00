// The draw interface over any SDL renderer (a window's or a software surface's): textured and
// flat triangles through SDL_RenderGeometry, clips through SDL_RenderSetClipRect. Design
// coordinates are mapped to the target's pixels the way the view maps them to its frame,
// scaled to the target's size. Textures keep a copy per SDL renderer: whoever destroys an SDL
// renderer calls Texture::forgetRenderer on it first (SoftwareTarget does).
#pragma once

#include <vector>

#include "runtime/base/Types.h"
#include "runtime/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace rt {

class View;

class SdlRenderer : public Renderer {
  public:
    // `view` null: the design resolution 640 x 1136 fills the target.
    SdlRenderer(SDL_Renderer* target, int widthPixels, int heightPixels, const View* view);
    ~SdlRenderer() override;

    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void pushClipRect(const Rect& designRect) override;
    void popClipRect() override;

    // Where a design point lands on the target, in pixels with the origin top-left.
    Vec2 designToPixel(const Vec2& designPoint) const { return designToPixel_.apply(designPoint); }
    SDL_Renderer* getSdlRenderer() const { return target_; }
    // Triangles handed to SDL so far (clipped-away draws are not counted).
    long long getTriangleCount() const { return triangles_; }

  private:
    struct PixelClip {
        int x, y, w, h;
    };
    void applyClip();

    SDL_Renderer* target_;
    int width_;
    int height_;
    AffineTransform designToPixel_;
    std::vector<PixelClip> clips_;
    std::vector<SDL_Vertex> scratch_;
    long long triangles_ = 0;
};

}  // namespace rt
