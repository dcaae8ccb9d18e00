// A picture on screen: a texture (or part of one) drawn over the node's content size, tinted by
// the node's colour and opacity, optionally mirrored. Its content size follows the picture shown.
#pragma once

#include <string>

#include "runtime/scene/Node.h"

namespace rt {

class SpriteFrame;
class Texture;

class Sprite : public Node {
  public:
    // A sprite with no picture (content size 0 x 0) until one is set.
    static Sprite* create();
    // The picture file through the texture cache; placeholder art when the file is missing, so
    // this never yields nullptr for a non-empty name (an empty name gives a sprite with no picture).
    static Sprite* create(const std::string& file);
    // Part of the picture: `rect` in its pixels, origin top-left.
    static Sprite* create(const std::string& file, const Rect& rect);
    // A texture held anywhere (the cache or outside it); the sprite retains it.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // An unknown frame name gives a sprite with no picture and one log line.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool init(const std::string& file);
    bool init(const std::string& file, const Rect& rect);
    bool init(Texture* texture);
    bool init(Texture* texture, const Rect& rect);
    bool init(SpriteFrame* frame);
    ~Sprite() override;

    // Swaps the picture; the content size follows the new one, position and anchor stay.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // Shows part of the texture (pixels, origin top-left); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);

    // Mirrored left to right / top to bottom; the node's geometry is unchanged.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // The asset name of the picture shown ("" with none); tests and the harness find sprites by it.
    const std::string& getPictureName() const { return pictureName_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* kindName() const override { return "Sprite"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    Sprite() = default;

    // Shows `texture` (retained); with `rect` null the whole picture.
    void showTexture(Texture* texture, const Rect* rect, const std::string& pictureName);

  private:
    Texture* texture_ = nullptr;
    Rect textureRect_;
    std::string pictureName_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace rt
