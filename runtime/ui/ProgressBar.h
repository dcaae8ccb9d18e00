// A bar that shows part of a sprite's picture by a percentage: with the default midpoint (0, 0.5)
// and change rate (1, 0) it grows from the left edge; a midpoint of (1, 0.5) grows it from the
// right. The percentage is kept within 0..100. Its content size is the sprite's.
#pragma once

#include "runtime/scene/Node.h"

namespace rt {

class Sprite;

class ProgressBar : public Node {
  public:
    // The only kind there is: a bar.
    enum class Type { BAR };

    // Retains the sprite (which is drawn by the bar, not added as a child); nullptr for no sprite.
    static ProgressBar* create(Sprite* sprite);
    bool init(Sprite* sprite);
    ~ProgressBar() override;

    void setType(Type type) {}
    Type getType() const { return Type::BAR; }
    // Values outside 0..100 are clamped (a blow can take a life bar below zero).
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // The point the bar grows from, in fractions of the sprite (each axis clamped to 0..1).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // How much each axis follows the percentage: (1, 0) a horizontal bar, (0, 1) a vertical one.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return changeRate_; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    // The part of the content rectangle the bar covers now, in local coordinates.
    Rect getFilledRect() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* kindName() const override { return "ProgressBar"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    ProgressBar() = default;

  private:
    // The covered fractions of the sprite, (x0, y0) to (x1, y1), y from the bottom.
    void filledFractions(Vec2* low, Vec2* high) const;

    Sprite* sprite_ = nullptr;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.0f, 0.5f};
    Vec2 changeRate_{1.0f, 0.0f};
};

}  // namespace rt
