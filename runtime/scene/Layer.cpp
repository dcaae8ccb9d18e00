/*
 * Routes keyboard and touch events to virtual handlers on a node, and draws flat colour
 * rectangles. Listeners call back through lambdas that capture the layer and are registered with
 * it as target, so Node's cleanup and destructor, which remove listeners by target, also end
 * these. The ColorLayer init overloads funnel into the one taking a size, which fills the Node
 * fields that draw later reads in displayed form.
 */
#include "runtime/scene/Layer.h"

#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/render/Renderer.h"

namespace rt {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    EventListenerKeyboard* current = keyboardListener_.get();
    // Counting an unregistered listener as off lets a layer enable its keyboard again after
    // cleanup, instead of returning early at the next test.
    if (current && !current->isRegistered()) current = nullptr;  // dropped by a clean-up
    if (enabled == (current != nullptr)) return;
    if (!enabled) {
        dispatcher->removeEventListener(current);
        keyboardListener_.reset();
        return;
    }
    EventListenerKeyboard* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    listener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    // This reference is weak because the dispatcher keeps the listener.
    keyboardListener_.reset(listener);
}

EventListenerTouchOneByOne* Layer::addTouchListener(bool swallowTouches) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowTouches);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    // Nothing here remembers the listener, so two calls register two of them.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return listener;
}

bool Layer::isKeyboardEnabled() const {
    EventListenerKeyboard* current = keyboardListener_.get();
    return current && current->isRegistered();
}

ColorLayer* ColorLayer::create(const Color4B& color) {
    return createAutoreleased<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return createAutoreleased<ColorLayer>(color, width, height);
}

bool ColorLayer::init() {
    return init(Color4B(0, 0, 0, 0));
}

bool ColorLayer::init(const Color4B& color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return init(color, visible.width, visible.height);
}

bool ColorLayer::init(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Replaces the visible size that Layer::init has just set, so it must come after that call.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (displayedOpacity_ == 0) return;
    const float w = contentSize_.width;
    const float h = contentSize_.height;
    const Color4B c(displayedColor_, displayedOpacity_);
    Vertex v[4];
    const Vec2 corners[4] = {{0.0f, 0.0f}, {w, 0.0f}, {0.0f, h}, {w, h}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = nodeToWorld.apply(corners[i]);
        v[i].color = c;
        // Texture v runs downwards while local y runs up: corner 3, at (w, h), gets u 1 and v 0.
        v[i].u = (i % 2 == 0) ? 0.0f : 1.0f;
        v[i].v = (i < 2) ? 1.0f : 0.0f;
    }
    // Both triangles share the diagonal between corners 1 and 2.
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(nullptr, v, 4, indices, 6);
}

}  // namespace rt
