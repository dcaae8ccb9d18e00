/*
 * Holds one set of callbacks in a function-local static and forwards each call to the matching
 * one, so callers need not know who implements it.
 */
#include "application/HubLink.h"

#include <utility>

#include "runtime/platform/Log.h"

namespace hub_link {

namespace {

Hub& connected() {
    static Hub hub;
    return hub;
}

// The hook, or a warning naming what was asked for when the link has none.
template <class Hook>
const Hook* hook(const Hook& h, const char* what) {
    // Calling an empty std::function throws std::bad_function_call, so callers get null for one
    // and skip the call.
    if (h) return &h;
    rt::warn("hub_link: %s asked for before the hub was connected", what);
    return nullptr;
}

}  // namespace

void connect(Hub hub) {
    // The whole set is replaced, so a hook left empty in the new set no longer answers.
    connected() = std::move(hub);
}

rt::Scene* createScene() {
    const auto* h = hook(connected().createScene, "the hub scene");
    return h ? (*h)() : nullptr;
}

void buildStatusBar(rt::Layer* layer) {
    if (const auto* h = hook(connected().buildStatusBar, "the status bar")) (*h)(layer);
}

void settle(rt::Layer* interfaceLayer) {
    if (const auto* h = hook(connected().settle, "the hub's interface")) (*h)(interfaceLayer);
}

void showKnight() {
    if (const auto* h = hook(connected().showKnight, "the knight")) (*h)();
}

void fadeInCover(float seconds) {
    if (const auto* h = hook(connected().fadeInCover, "the black cover")) (*h)(seconds);
}

}  // namespace hub_link
