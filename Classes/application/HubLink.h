// What the scenes below the hub ask of it: the title, the opening, an event's replay, the map, a
// bout and the mini-game lead back to the hub scene, and the story scenes and the map show parts of
// its interface. The hub stands above them, so they reach it through this link, which the game's
// entry connects (hub/HubLinkHooks.h) before the first scene runs.
#pragma once

#include <functional>

namespace rt {
class Layer;
class Scene;
}  // namespace rt

namespace hub_link {

struct Hub {
    std::function<rt::Scene*()> createScene;
    std::function<void(rt::Layer*)> buildStatusBar;
    std::function<void(rt::Layer*)> settle;
    std::function<void()> showKnight;
    std::function<void(float)> fadeInCover;
};

// Each call replaces what the last one connected.
void connect(Hub hub);

// Each of these warns and does nothing (a null scene) while the link is not connected.

// A new hub scene.
rt::Scene* createScene();
// The knight's status bar, on a layer of the map.
void buildStatusBar(rt::Layer* layer);
// The hub's interface on a story scene's `interfaceLayer`, the dialogue backdrop still
// transparent, the black cover clear.
void settle(rt::Layer* interfaceLayer);
// The knight in her equipment; the dialogue backdrop fades in.
void showKnight();
// The interface's black cover fades in.
void fadeInCover(float seconds);

}  // namespace hub_link
