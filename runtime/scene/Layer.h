// Layer: a full-screen container node whose position names its bottom-left corner, with overridable
// touch and key handlers. ColorLayer: a flat colour rectangle of its content size.
#pragma once

#include "runtime/input/EventListener.h"
#include "runtime/scene/Node.h"

namespace rt {

class Event;
class Touch;

class Layer : public Node {
  public:
    // A layer the size of the visible area.
    static Layer* create();
    bool init() override;
    const char* kindName() const override { return "Layer"; }

    // Handlers a subclass binds to its own touch listener.
    virtual bool onTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}
    // Registers a one-by-one touch listener bound to the four handlers above, at this layer's
    // scene-graph priority, and returns it (the dispatcher keeps it).
    EventListenerTouchOneByOne* addTouchListener(bool swallowTouches);

    // With keyboard input on, keys (the back key among them) reach onKeyPressed/onKeyReleased
    // while the layer is running, through a key listener at the layer's scene-graph priority.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const;
    virtual void onKeyPressed(KeyCode key, Event* event) {}
    virtual void onKeyReleased(KeyCode key, Event* event) {}

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    Layer() = default;

  private:
    WeakPtr<EventListenerKeyboard> keyboardListener_;
};

class ColorLayer : public Layer {
  public:
    // A layer of the colour (its alpha is the opacity) over the whole visible area.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);
    const char* kindName() const override { return "ColorLayer"; }

    // Two triangles of the displayed colour and opacity; nothing when fully transparent.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    ColorLayer() = default;
};

}  // namespace rt
