/*
 * Holds one retained texture, the rectangle of it to show and the name it goes by, and draws that
 * rectangle over the node's content size. The factories pass their arguments to the matching init
 * overload, and the file, texture and frame routes all end in showTexture(), which swaps the
 * texture and its reference. That finishes in setTextureRect(), which makes the content size
 * follow the rectangle. A null texture is a valid state in which draw() does nothing.
 */
#include "runtime/ui/Sprite.h"

#include "runtime/platform/Log.h"
#include "runtime/render/QuadDraw.h"
#include "runtime/render/SpriteFrame.h"
#include "runtime/render/SpriteFrameCache.h"
#include "runtime/render/Texture.h"
#include "runtime/render/TextureCache.h"

namespace rt {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}
Sprite* Sprite::create(const std::string& file) {
    return createAutoreleased<Sprite>(file);
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createAutoreleased<Sprite>(file, rect);
}
Sprite* Sprite::createWithTexture(Texture* texture) {
    return createAutoreleased<Sprite>(texture);
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createAutoreleased<Sprite>(texture, rect);
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleased<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = create();
    // init() would take a string for a picture file, so the frame name goes in through the setter.
    sprite->setSpriteFrame(frameName);
    return sprite;
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::init(const std::string& file) {
    if (!init()) return false;
    setTexture(file);
    return true;
}

bool Sprite::init(const std::string& file, const Rect& rect) {
    if (!init()) return false;
    showTexture(TextureCache::getInstance().addImage(file), &rect, file);
    return true;
}

bool Sprite::init(Texture* texture) {
    if (!init()) return false;
    setTexture(texture);
    return true;
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    if (!init()) return false;
    showTexture(texture, &rect, texture ? texture->getName() : std::string());
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

void Sprite::showTexture(Texture* texture, const Rect* rect, const std::string& pictureName) {
    // Retain before release: if both are the same texture and this sprite holds its last
    // reference, releasing first would destroy it.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    pictureName_ = pictureName;
    // Without a rectangle, a 64 x 32 texture is shown from (0, 0) at 64 x 32, and a null texture
    // shrinks the node to nothing. A given rectangle sets the size even when the texture is null.
    setTextureRect(rect ? *rect : Rect(Vec2(), texture ? texture->getContentSize() : Size()));
}

void Sprite::setTexture(const std::string& file) {
    showTexture(TextureCache::getInstance().addImage(file), nullptr, file);
}

void Sprite::setTexture(Texture* texture) {
    showTexture(texture, nullptr, texture ? texture->getName() : std::string());
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        showTexture(nullptr, nullptr, std::string());
        return;
    }
    Texture* texture = frame->getTexture();
    // The name is the texture's, not the frame's, so frames cut from one texture all report the
    // same picture name.
    showTexture(texture, &frame->getRect(), texture ? texture->getName() : std::string());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame)
        warnOnce("frame-missing:" + frameName, "sprite frame " + frameName + " is unknown: no picture shown");
    // An unknown name arrives here as nullptr, which clears the old picture instead of keeping it.
    setSpriteFrame(frame);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_) return;
    // A content size set after the picture stretches it: a 32 x 32 rectangle on a 64 x 32 node is
    // drawn twice as wide.
    drawTexturedQuad(renderer, texture_, textureRect_, Rect(Vec2(), contentSize_), nodeToWorld,
                     Color4B(displayedColor_, displayedOpacity_), flippedX_, flippedY_);
}

}  // namespace rt
