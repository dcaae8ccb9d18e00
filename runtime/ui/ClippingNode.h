// Draws its children only inside its stencil's shape. The stencil is any node placed in the
// clipping node's coordinates (it may also be one of its children). A picture stencil with an
// alpha threshold below 1 clips by its own pixels: only where their alpha is above the threshold.
// A picture with no pixel at or below the threshold, a threshold of 1 or more, or a stencil that
// is no picture clips to the stencil's bounding box in world space, a rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/render/Renderer.h"
#include "runtime/scene/Node.h"

namespace rt {

class Sprite;
class Texture;

class ClippingNode : public Node {
  public:
    static ClippingNode* create();
    // Retains the stencil.
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Pixels of a picture stencil at or below this alpha (0..1) are not part of its shape.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // The rectangle around the stencil, in world (design) coordinates, given the clipping node's
    // own node-to-world transform; empty without a stencil.
    Rect getClipRect(const AffineTransform& nodeToWorld) const;
    // Whether the stencil clips by its pixels now (else by its rectangle).
    bool clipsByPixels();

    // Without a stencil the children draw unclipped; an inverted clip is drawn unclipped too
    // (the outside of a shape is not drawn by this runtime), logged once.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    const char* kindName() const override { return "ClippingNode"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    ClippingNode() = default;

  private:
    // The stencil as a picture with a texture, else nullptr.
    Sprite* pictureStencil() const;
    // Rebuilds the mask cells when the picture, its part shown or the threshold changed.
    void refreshCells(Sprite* picture);
    // The mask of the picture stencil in world space.
    ClipMask maskFor(Sprite* picture, const AffineTransform& nodeToWorld) const;

    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;

    // The cells of the last picture, kept while it stays the same; the texture is held.
    Texture* cellsTexture_ = nullptr;
    Rect cellsRect_;
    float cellsThreshold_ = -1.0f;
    std::vector<unsigned char> cells_;
    int cellsWidth_ = 0;
    int cellsHeight_ = 0;
    bool cellsAllSet_ = true;
    uint64_t cellsSerial_ = 0;  // names these cells to the renderer, which keeps what it masked
};

}  // namespace rt
