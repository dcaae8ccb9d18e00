/*
 * Runs fades and opacity changes on the nodes beneath a layer, leaving the layer itself alone. The
 * layer functions share one step, targets, which lists the nodes before any action starts;
 * fadeNode works on a single node instead.
 */
#include "superseded/SupersededFades.h"

#include <functional>
#include <vector>

#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/scene/Node.h"

namespace old_fades {

namespace {

// The children of a layer (and deep, theirs), copied first: a removal must not shift the walk.
std::vector<rt::Node*> targets(rt::Node* layer, bool deep) {
    // A null layer gives an empty list, so the callers then do nothing. Deep reaches two levels
    // and no further.
    std::vector<rt::Node*> out;
    if (!layer) return out;
    for (rt::Node* child : layer->getChildren()) {
        out.push_back(child);
        if (deep)
            for (rt::Node* grandchild : child->getChildren()) out.push_back(grandchild);
    }
    return out;
}

}  // namespace

// Each node gets its own sequence, in which removal waits for the fade to finish.
void dismiss(rt::Node* layer, bool deep) {
    for (rt::Node* n : targets(layer, deep))
        n->runAction(rt::Sequence::create(rt::FadeOut::create(kFadeSeconds), rt::RemoveSelf::create()));
}

void reveal(rt::Node* layer, bool deep) {
    for (rt::Node* n : targets(layer, deep)) n->runAction(rt::FadeIn::create(kFadeSeconds));
}

void fadeOut(rt::Node* layer, bool deep) {
    for (rt::Node* n : targets(layer, deep)) n->runAction(rt::FadeOut::create(kFadeSeconds));
}

// The cast keeps only the low eight bits, so opacity must lie in 0..255; 256 would become 0.
void setOpacity(rt::Node* layer, bool deep, int opacity) {
    for (rt::Node* n : targets(layer, deep)) n->setOpacity(static_cast<uint8_t>(opacity));
}

void fadeNode(rt::Node* node, bool in, float seconds) {
    if (!node) return;
    if (in)
        node->runAction(rt::FadeIn::create(seconds));
    else
        node->runAction(rt::FadeOut::create(seconds));
}

}  // namespace old_fades
