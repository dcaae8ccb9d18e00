// Draws its children only inside its stencil's shape. The stencil is any node placed in the
// clipping node's coordinates (it may also be one of its children); the clip is the stencil's
// bounding box in world space, a rectangle, since the drawing interface clips by rectangles.
// The inverted flag and the alpha threshold are kept for callers but do not shape the clip.
#pragma once

#include "runtime/scene/Node.h"

namespace rt {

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
    // Pixels of the stencil at or below this alpha (0..1) would not count as its shape.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // The rectangle children are clipped to, in world (design) coordinates, given the clipping
    // node's own node-to-world transform; empty without a stencil.
    Rect getClipRect(const AffineTransform& nodeToWorld) const;

    // Without a stencil the children draw unclipped; an inverted clip is drawn unclipped too
    // (a rectangle's outside is no rectangle), logged once.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    const char* kindName() const override { return "ClippingNode"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    ClippingNode() = default;

  private:
    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

}  // namespace rt
