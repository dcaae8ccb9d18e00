#include "story/HubStage.h"

namespace hub_stage {
void settle(rt::Layer*) {}
void showKnight() {}
void fadeInCover(float) {}
}  // namespace hub_stage
