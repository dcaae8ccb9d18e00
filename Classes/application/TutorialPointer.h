// The tutorial's prompt, as the hub, the hunting map and the crafting mini-game each show it: the
// screen dimmed on a layer of the screen's own, and a pointer bobbing at the one control the player
// is meant to use. Where each pointer stands, and which way it points, is the screen's.
#pragma once

#include "runtime/base/Types.h"

namespace rt {
class Node;
class Sprite;
}  // namespace rt

namespace tutorial_pointer {

constexpr const char* kPointerPicture = "tutorial/tutorial.png";
constexpr const char* kDimPicture = "main/talk/talk_bg_black.png";

// Clears `layer` and lays the dim at z 0 on it, centred at `centre` (the visible area's middle).
void dim(rt::Node* layer, const rt::Vec2& centre);

// A pointer at `at` on `layer` at z 1, turned upside down when `pointsDown`, bobbing for ever: up
// 30 in 0.5 s, down 30 in 0.5 s.
rt::Sprite* addPointer(rt::Node* layer, const rt::Vec2& at, bool pointsDown = false);

}  // namespace tutorial_pointer
