// What the opening and the event replay ask of the hub's interface: its layers and black cover on
// a layer of theirs, the dialogue backdrop and the knight figure.
#pragma once

namespace rt {
class Layer;
}

namespace hub_stage {
// The hub's interface on `interfaceLayer`, the dialogue backdrop still transparent, the cover clear.
void settle(rt::Layer* interfaceLayer);
// The knight in her equipment; the backdrop fades in.
void showKnight();
// The black cover fades in.
void fadeInCover(float seconds);
}  // namespace hub_stage
