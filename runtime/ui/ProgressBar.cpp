/*
 * Draws the part of a sprite's picture that a percentage uncovers. filledFractions turns
 * percentage, midpoint and change rate into a covered span on each axis; getFilledRect scales that
 * span to the content size, and draw also maps it onto the texture. The sprite is held as a source
 * of picture, colour and flips and is not a child.
 */
#include "runtime/ui/ProgressBar.h"

#include <algorithm>

#include "runtime/render/QuadDraw.h"
#include "runtime/ui/Sprite.h"

namespace rt {

namespace {
// Adding 127 rounds to nearest, and 255 stays neutral: 255 * 255 gives 255, 128 * 128 gives 64.
// The product is computed as int, so it does not overflow a byte.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}
}  // namespace

ProgressBar* ProgressBar::create(Sprite* sprite) {
    return createAutoreleased<ProgressBar>(sprite);
}

bool ProgressBar::init(Sprite* sprite) {
    if (!Node::init() || !sprite) return false;
    setSprite(sprite);
    return true;
}

ProgressBar::~ProgressBar() {
    if (sprite_) sprite_->release();
}

void ProgressBar::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // The new sprite is retained before the old one is released, in case the old one was what kept
    // it alive.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressBar::setBarChangeRate(const Vec2& rate) {
    changeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressBar::filledFractions(Vec2* low, Vec2* high) const {
    const float alpha = percentage_ / 100.0f;
    // An axis that does not follow the percentage stays whole; one that does covers `alpha` of
    // the sprite around the midpoint, pushed back inside when it would stick out.
    const auto axis = [alpha](float mid, float rate, float* lo, float* hi) {
        // At 25% with rate 1, half is 0.125. Midpoint 0 gives -0.125..0.125, shifted to 0..0.25;
        // midpoint 0.5 gives 0.375..0.625; midpoint 1 ends as 0.75..1. Rate 0 makes half 0.5,
        // which covers the whole axis at any midpoint.
        const float half = (1.0f - rate + alpha * rate) * 0.5f;
        *lo = mid - half;
        *hi = mid + half;
        if (*lo < 0.0f) {
            *hi -= *lo;
            *lo = 0.0f;
        }
        if (*hi > 1.0f) {
            *lo -= *hi - 1.0f;
            *hi = 1.0f;
        }
        *lo = std::max(0.0f, *lo);
    };
    axis(midpoint_.x, changeRate_.x, &low->x, &high->x);
    axis(midpoint_.y, changeRate_.y, &low->y, &high->y);
}

Rect ProgressBar::getFilledRect() const {
    Vec2 low, high;
    filledFractions(&low, &high);
    const Size s = contentSize_;
    return Rect(low.x * s.width, low.y * s.height, (high.x - low.x) * s.width, (high.y - low.y) * s.height);
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0.0f) return;
    Vec2 low, high;
    filledFractions(&low, &high);
    const bool flipX = sprite_->isFlippedX(), flipY = sprite_->isFlippedY();
    // Fractions of the picture, measured from its top-left corner, that the covered part shows.
    const float u0 = flipX ? 1.0f - high.x : low.x, u1 = flipX ? 1.0f - low.x : high.x;
    // Fractions count from the bottom but the picture from its top, so y is turned over: a covered
    // 0..0.25 reads rows 0.75..1. A flipped sprite needs the opposite end of the picture, as the
    // quad is then drawn mirrored.
    const float v0 = flipY ? low.y : 1.0f - high.y, v1 = flipY ? high.y : 1.0f - low.y;
    const Rect& tr = sprite_->getTextureRect();
    const Rect pixels(tr.getMinX() + u0 * tr.size.width, tr.getMinY() + v0 * tr.size.height,
                      (u1 - u0) * tr.size.width, (v1 - v0) * tr.size.height);
    // The sprite is not in the node tree below the bar, so its own colour and opacity have to be
    // multiplied in here.
    const Color3B& own = sprite_->getColor();
    const Color4B color(multiply(displayedColor_.r, own.r), multiply(displayedColor_.g, own.g),
                        multiply(displayedColor_.b, own.b),
                        multiply(displayedOpacity_, sprite_->getOpacity()));
    drawTexturedQuad(renderer, sprite_->getTexture(), pixels, getFilledRect(), nodeToWorld, color, flipX,
                     flipY);
}

}  // namespace rt
