/*
 * Builds the text labels and runs the simple fades that the hub's popups share. Words come from
 * the label table by row and current language, and their size from the game state by slot, with
 * built-in sizes as the fallback. The fades act on a layer's direct children, not on the layer
 * itself.
 */
#include "hub/UIManager.h"

#include "content/LabelTable.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "state/DataManager.h"

namespace {
// The size slots of every font row, used when the game state has none yet.
constexpr int kDefaultSizes[UIManager::kSizeSlots] = {30, 26, 40, 25, 20, 16, 23, 24, 27, 22};
}  // namespace

std::string UIManager::labelText(int row) const {
    const int language = data ? data->language : 0;
    return g_LabelData.text(row, 0, language);
}

// A bad slot is reported and drawn as slot 0. A size of zero or less in the game state counts as
// not set, so slot 3 then uses 25.
rt::Label* UIManager::makeLabel(const std::string& text, int sizeSlot) const {
    if (sizeSlot < 0 || sizeSlot >= kSizeSlots) {
        rt::warn("UIManager: size slot %d is not one of 0..9, slot 0 is used", sizeSlot);
        sizeSlot = 0;
    }
    int size = data ? data->fontSize[sizeSlot] : 0;
    if (size <= 0) size = kDefaultSizes[sizeSlot];
    const std::string font = data ? data->fontPath : std::string();
    return rt::Label::createWithTTF(text, font, static_cast<float>(size));
}

// The caption becomes a child of the button, centred in its content size, and so moves with it.
rt::Label* UIManager::addCaption(rt::Node* button, const std::string& text, int sizeSlot) const {
    rt::Label* caption = makeLabel(text, sizeSlot);
    caption->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    const rt::Size size = button->getContentSize();
    caption->setPosition(rt::Vec2(size.width / 2.0f, size.height / 2.0f));
    button->addChild(caption);
    return caption;
}

void UIManager::fadeInChildren(rt::Node* layer) {
    if (!layer) return;
    for (rt::Node* child : layer->getChildren()) {
        child->setOpacity(0);
        child->runAction(rt::FadeIn::create(kFadeSeconds));
    }
}

// Each child removes itself when its fade ends, so the layer still holds them for kFadeSeconds
// after this returns.
void UIManager::fadeOutChildren(rt::Node* layer) {
    if (!layer) return;
    for (rt::Node* child : layer->getChildren())
        child->runAction(rt::Sequence::create(rt::FadeOut::create(kFadeSeconds), rt::RemoveSelf::create()));
}

void UIManager::setChildrenOpacity(rt::Node* layer, uint8_t opacity) {
    if (!layer) return;
    for (rt::Node* child : layer->getChildren()) child->setOpacity(opacity);
}
