/*
 * Limits the drawing of a node and its children to the area of a stencil node, which is retained
 * but is not a child and is not drawn here. visit chooses between no clipping, a rectangle, and a
 * mask of cells made from the alpha of the stencil's texture. The cells are cached and rebuilt
 * when the texture, its rectangle or the threshold changes. A pushed clip is popped right after
 * Node::visit, so clips nest.
 */
#include "runtime/ui/ClippingNode.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/platform/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "runtime/ui/Sprite.h"

namespace rt {

ClippingNode* ClippingNode::create() {
    return createAutoreleased<ClippingNode>();
}
ClippingNode* ClippingNode::create(Node* stencil) {
    return createAutoreleased<ClippingNode>(stencil);
}

bool ClippingNode::init() {
    return Node::init();
}

bool ClippingNode::init(Node* stencil) {
    if (!init()) return false;
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
    if (cellsTexture_) cellsTexture_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The new stencil is retained first because releasing the old one may drop the last other
    // reference to it, for instance when it is a child of the old one.
    if (stencil) stencil->retain();
    if (stencil_) stencil_->release();
    stencil_ = stencil;
}

Rect ClippingNode::getClipRect(const AffineTransform& nodeToWorld) const {
    if (!stencil_) return Rect();
    const Size size = stencil_->getContentSize();
    const AffineTransform stencilToWorld = nodeToWorld.after(stencil_->getNodeToParentTransform());
    // The result is upright, so a rotated stencil clips to its bounding box on this path.
    return stencilToWorld.applyToRect(Rect(0.0f, 0.0f, size.width, size.height));
}

Sprite* ClippingNode::pictureStencil() const {
    auto* picture = dynamic_cast<Sprite*>(stencil_);
    // Without a surface there are no pixels to read, and the caller falls back to the rectangle.
    if (!picture || !picture->getTexture() || !picture->getTexture()->getSurface()) return nullptr;
    return picture;
}

void ClippingNode::refreshCells(Sprite* picture) {
    Texture* texture = picture->getTexture();
    const Rect& rect = picture->getTextureRect();
    if (texture == cellsTexture_ && rect.origin.x == cellsRect_.origin.x &&
        rect.origin.y == cellsRect_.origin.y && rect.size.width == cellsRect_.size.width &&
        rect.size.height == cellsRect_.size.height && alphaThreshold_ == cellsThreshold_)
        return;
    // Holding the texture also keeps its address from being reused, which the pointer comparison
    // above relies on.
    texture->retain();
    if (cellsTexture_) cellsTexture_->release();
    cellsTexture_ = texture;
    cellsRect_ = rect;
    cellsThreshold_ = alphaThreshold_;
    static uint64_t lastSerial = 0;
    // The counter is shared by all clipping nodes, so no two rebuilds carry the same serial.
    cellsSerial_ = ++lastSerial;

    const int x0 = std::max(0, static_cast<int>(rect.origin.x));
    const int y0 = std::max(0, static_cast<int>(rect.origin.y));
    // Cuts the rectangle at the texture's edge: x0 50 and width 20 in a texture 64 wide leave 14
    // cells.
    cellsWidth_ = std::max(0, std::min(texture->getPixelsWide() - x0, static_cast<int>(rect.size.width)));
    cellsHeight_ = std::max(0, std::min(texture->getPixelsHigh() - y0, static_cast<int>(rect.size.height)));
    cells_.assign(static_cast<size_t>(cellsWidth_) * static_cast<size_t>(cellsHeight_), 0);
    cellsAllSet_ = true;
    // Alpha strictly above the threshold belongs to the shape.
    const float limit = alphaThreshold_ * 255.0f;
    SDL_Surface* surface = texture->getSurface();
    for (int y = 0; y < cellsHeight_; ++y) {
        // The pitch counts bytes and can include padding, so the row is found in bytes before the
        // cast. Reading Uint32 values needs four bytes per pixel.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(surface->pixels) +
                                                          static_cast<size_t>(y0 + y) *
                                                              static_cast<size_t>(surface->pitch));
        for (int x = 0; x < cellsWidth_; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x0 + x], surface->format, &r, &g, &b, &a);
            // With a threshold of 0.5 the limit is 127.5, so alpha 128 is in and 127 is out.
            const bool set = static_cast<float>(a) > limit;
            cells_[static_cast<size_t>(y) * static_cast<size_t>(cellsWidth_) + static_cast<size_t>(x)] =
                set ? 1 : 0;
            if (!set) cellsAllSet_ = false;
        }
    }
}

bool ClippingNode::clipsByPixels() {
    // At a threshold of 1 no alpha could exceed 255, so the rectangle is used instead.
    if (!stencil_ || alphaThreshold_ >= 1.0f) return false;
    Sprite* picture = pictureStencil();
    if (!picture) return false;
    refreshCells(picture);
    return !cellsAllSet_ && cellsWidth_ > 0 && cellsHeight_ > 0;
}

// Call only after clipsByPixels has refreshed the cells. The mask borrows cells_ without copying,
// so it is valid until the next rebuild.
ClipMask ClippingNode::maskFor(Sprite* picture, const AffineTransform& nodeToWorld) const {
    const Size size = picture->getContentSize();
    const AffineTransform stencilToWorld = nodeToWorld.after(picture->getNodeToParentTransform());
    // Content (origin bottom-left, y up) to cells (origin top-left, y down), mirrored as drawn.
    AffineTransform contentToCells;
    // Cells per content unit; an empty size gives 0 instead of a division by zero.
    const float sx = size.width > 0.0f ? static_cast<float>(cellsWidth_) / size.width : 0.0f;
    const float sy = size.height > 0.0f ? static_cast<float>(cellsHeight_) / size.height : 0.0f;
    contentToCells.a = picture->isFlippedX() ? -sx : sx;
    contentToCells.tx = picture->isFlippedX() ? static_cast<float>(cellsWidth_) : 0.0f;
    // For a height of 100 and 50 cells, unflipped, d is -0.5 and ty is 50: content y 100 maps to
    // row 0 and y 0 to 50.
    contentToCells.d = picture->isFlippedY() ? sy : -sy;
    contentToCells.ty = picture->isFlippedY() ? 0.0f : static_cast<float>(cellsHeight_);

    ClipMask mask;
    mask.bounds = stencilToWorld.applyToRect(Rect(0.0f, 0.0f, size.width, size.height));
    mask.cells = cells_.data();
    mask.width = cellsWidth_;
    mask.height = cellsHeight_;
    // Goes from design space back to stencil content, then on to cells.
    mask.designToMask = contentToCells.after(stencilToWorld.inverted());
    mask.serial = cellsSerial_;
    return mask;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!stencil_ || inverted_) {
        if (inverted_) logOnce("clip-inverted", "an inverted clipping node is drawn without clipping");
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform world = parentToWorld.after(getNodeToParentTransform());
    if (clipsByPixels()) {
        renderer.pushClipMask(maskFor(pictureStencil(), world));
        // Node::visit applies this node's transform itself; passing world would apply it twice.
        Node::visit(renderer, parentToWorld);
        renderer.popClipMask();
        return;
    }
    renderer.pushClipRect(getClipRect(world));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace rt
