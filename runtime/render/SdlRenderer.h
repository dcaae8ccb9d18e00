// The draw interface over any SDL renderer (a window's or a software surface's): textured and
// flat triangles through SDL_RenderGeometry, rectangle clips through SDL_RenderSetClipRect. A mask
// clip draws what it holds into an off-screen layer the size of its box, clears the pixels off the
// mask and lays the layer over what lies beneath; what it is asked to draw is held back until its
// end, so that a clip drawing what it drew in the frame before lays its kept result again (see
// MaskLayerStore). Design
// coordinates are mapped to the target's pixels the way the view maps them to its frame,
// scaled to the target's size. Textures keep a copy per SDL renderer: whoever destroys an SDL
// renderer calls Texture::forgetRenderer on it first (SoftwareTarget does).
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/base/Types.h"
#include "runtime/render/MaskLayerStore.h"
#include "runtime/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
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
    void pushClipMask(const ClipMask& mask) override;
    void popClipMask() override;

    // Where a design point lands on the target, in pixels with the origin top-left.
    Vec2 designToPixel(const Vec2& designPoint) const { return designToPixel_.apply(designPoint); }
    SDL_Renderer* getSdlRenderer() const { return target_; }
    // Triangles handed to SDL so far (clipped-away draws are not counted).
    long long getTriangleCount() const { return triangles_; }

  private:
    struct PixelClip {
        int x, y, w, h;
    };
    // An open mask clip: its layer (null when drawing into it is skipped), its place on the
    // target in pixels, and the target drawn into before it.
    struct MaskLayer {
        SDL_Texture* texture;
        PixelClip area;
        ClipMask mask;
        SDL_Texture* previousTarget;
        size_t clipDepth;  // rectangle clips open when it began
        bool byBounds;     // no layer could be made: clipped to the mask's box instead
        bool deferred;     // not open yet: what it is asked to draw goes into `pending_`
        bool keepResult;   // its masked pixels are kept under `pending_` for the next frame
    };
    bool deferring() const { return !layers_.empty() && layers_.back().deferred; }
    // Opens the innermost layer and draws into it what it was asked to draw so far.
    void openDeferredLayer();
    // Makes the innermost layer's texture and draws into it from now on; false when none can be made.
    bool openLayer(MaskLayer& layer);
    void drawNow(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                 int indexCount);
    void pushClipRectNow(const Rect& designRect);
    void popClipRectNow();
    // Lays a layer's masked pixels over the target drawn into now.
    void layOver(SDL_Texture* masked, const PixelClip& area);
    MaskLayerStore& store();
    void applyClip();
    // The pixel offset of what is drawn now: the innermost open layer's corner.
    Vec2 drawOffset() const;
    // The rectangle clip in force now, in target pixels (the whole target when none).
    PixelClip currentClip() const;
    void composite(const MaskLayer& layer);

    SDL_Renderer* target_;
    int width_;
    int height_;
    AffineTransform designToPixel_;
    std::vector<PixelClip> clips_;
    std::vector<MaskLayer> layers_;
    std::vector<unsigned char> pixels_;
    std::vector<SDL_Vertex> scratch_;
    long long triangles_ = 0;
    LayerKey pending_;
    int pendingDepth_ = 0;  // rectangle clips pushed and not popped in `pending_`
    std::vector<int> columns_, rows_;
    MaskLayerStore* store_ = nullptr;
};

}  // namespace rt
