/*
 * Makes labels from the font path, sizes and line height that DataManager holds at the moment of
 * the call, so labels already on screen keep their look when those values change.
 */
#include "application/SlotLabel.h"

#include "runtime/ui/Label.h"
#include "state/DataManager.h"

namespace {
constexpr int kSlotCount = 10;
}

rt::Label* slotLabel(const std::string& text, int slot, const rt::Color4B& colour) {
    DataManager* dm = DataManager::get_instance();
    // A slot outside 0 to 9 falls back to slot 0 instead of reading past the table: both -1 and 12
    // give fontSize[0].
    const int size = (slot >= 0 && slot < kSlotCount) ? dm->fontSize[slot] : dm->fontSize[0];
    rt::Label* label = rt::Label::createWithTTF(text, dm->fontPath, static_cast<float>(size));
    label->setTextColor(colour);
    return label;
}

rt::Label* slotLabelLines(const std::string& text, int slot, rt::TextHAlignment alignment,
                          const rt::Color4B& colour) {
    rt::Label* label = slotLabel(text, slot, colour);
    label->setHorizontalAlignment(alignment);
    label->setLineHeight(static_cast<float>(DataManager::get_instance()->lineHeight));
    return label;
}
