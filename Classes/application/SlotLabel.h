// Labels of the hub's screens in the current language's font, sized by a slot of its font row.
#pragma once

#include <string>

#include "runtime/base/Types.h"
#include "runtime/render/TextLayout.h"

namespace rt {
class Label;
}

// A label of `text` at size slot 0..9 of the current font row; `colour` tints its glyphs.
rt::Label* slotLabel(const std::string& text, int slot,
                     const rt::Color4B& colour = rt::Color4B(255, 255, 255, 255));
// The same with the font row's line height, for texts that may hold several lines.
rt::Label* slotLabelLines(const std::string& text, int slot, rt::TextHAlignment alignment,
                          const rt::Color4B& colour = rt::Color4B(255, 255, 255, 255));
