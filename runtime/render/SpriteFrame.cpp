/*
 * Both other factories go through the one taking a texture and a rectangle; init takes a reference
 * on the texture and the destructor gives it back.
 */
#include "runtime/render/SpriteFrame.h"

#include <algorithm>

#include "runtime/render/Texture.h"
#include "runtime/render/TextureCache.h"

namespace rt {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rectInPixels) {
    return createAutoreleased<SpriteFrame>(texture, rectInPixels);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

SpriteFrame* SpriteFrame::create(const std::string& pictureFile, const Rect& rectInPixels) {
    return createWithTexture(TextureCache::getInstance().addImage(pictureFile), rectInPixels);
}

bool SpriteFrame::init(Texture* texture, const Rect& rectInPixels) {
    if (!texture) return false;
    texture_ = texture;
    texture_->retain();
    const Rect whole(Vec2(), texture->getContentSize());
    const float x0 = std::clamp(rectInPixels.getMinX(), 0.0f, whole.getMaxX());
    const float y0 = std::clamp(rectInPixels.getMinY(), 0.0f, whole.getMaxY());
    // The far edges are clamped from x0 and y0 upwards, so no size is negative. On a texture 100
    // wide, x 80 with width 50 gives 80..100, and x 120 gives an empty frame at 100.
    const float x1 = std::clamp(rectInPixels.getMaxX(), x0, whole.getMaxX());
    const float y1 = std::clamp(rectInPixels.getMaxY(), y0, whole.getMaxY());
    rect_ = Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

SpriteFrame::~SpriteFrame() {
    // Still null when init refused a null texture.
    if (texture_) texture_->release();
}

}  // namespace rt
