// The caption that names a screen which is still a stand-in, centred on its layer.
#pragma once

namespace rt {
class Layer;
}

void addStandInCaption(rt::Layer* layer, const char* caption);
