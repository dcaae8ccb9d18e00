// A named part of a texture: the texture (retained) and a rectangle in its pixels, origin top-left.
#pragma once

#include <string>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"

namespace rt {

class Texture;

class SpriteFrame : public Ref {
  public:
    // An autoreleased frame; a null texture gives nullptr. The rectangle is clipped to the texture.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rectInPixels);
    // The frame covering the whole texture.
    static SpriteFrame* createWithTexture(Texture* texture);
    // The frame of a picture file, through the texture cache.
    static SpriteFrame* create(const std::string& pictureFile, const Rect& rectInPixels);

    bool init(Texture* texture, const Rect& rectInPixels);
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }

  private:
    SpriteFrame() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    Texture* texture_ = nullptr;
    Rect rect_;
};

}  // namespace rt
