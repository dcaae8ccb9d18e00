/*
 * Draws a captioned panel from a cached texture. Each draw compares the wanted size, colour and
 * caption with those of the cached picture, remakes it on a difference, then stretches it over the
 * rectangle.
 */
#include "runtime/ui/PanelPicture.h"

#include <cmath>

#include "runtime/render/PlaceholderArt.h"
#include "runtime/render/QuadDraw.h"
#include "runtime/render/Texture.h"

namespace rt {

PanelPicture::~PanelPicture() {
    if (texture_) texture_->release();
}

void PanelPicture::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& localRect,
                        const Color3B& fill, const std::string& caption, const Color4B& tint) {
    // Sizes are compared as whole pixels, so going from 99.6 to 100.2 keeps the texture; a side
    // under 0.5 rounds to 0 and nothing is drawn.
    const int width = static_cast<int>(std::lround(localRect.size.width));
    const int height = static_cast<int>(std::lround(localRect.size.height));
    if (width < 1 || height < 1) return;
    if (!texture_ || width != width_ || height != height_ || fill != fill_ || caption != caption_) {
        if (texture_) texture_->release();
        texture_ = Texture::createWithSurface(PlaceholderArt::makePanel(width, height, fill, caption),
                                              std::string());
        // This reference is given back at the next remake or in the destructor.
        texture_->retain();
        width_ = width;
        height_ = height;
        fill_ = fill;
        caption_ = caption;
    }
    // The tint is applied here, so a fade does not remake the picture.
    drawTexturedQuad(renderer, texture_, Rect(Vec2(), texture_->getContentSize()), localRect, nodeToWorld,
                     tint);
}

}  // namespace rt
