#include "runtime/ui/ClippingNode.h"

#include "runtime/platform/Log.h"
#include "runtime/render/Renderer.h"

namespace rt {

ClippingNode* ClippingNode::create() {
    return createAutoreleased<ClippingNode>();
}
ClippingNode* ClippingNode::create(Node* stencil) {
    return createAutoreleased<ClippingNode>(stencil);
}

bool ClippingNode::init() {
    return Node::init();
}

bool ClippingNode::init(Node* stencil) {
    if (!init()) return false;
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    if (stencil) stencil->retain();
    if (stencil_) stencil_->release();
    stencil_ = stencil;
}

Rect ClippingNode::getClipRect(const AffineTransform& nodeToWorld) const {
    if (!stencil_) return Rect();
    const Size size = stencil_->getContentSize();
    const AffineTransform stencilToWorld = nodeToWorld.after(stencil_->getNodeToParentTransform());
    return stencilToWorld.applyToRect(Rect(0.0f, 0.0f, size.width, size.height));
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!stencil_ || inverted_) {
        if (inverted_) logOnce("clip-inverted", "an inverted clipping node is drawn without clipping");
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform world = parentToWorld.after(getNodeToParentTransform());
    renderer.pushClipRect(getClipRect(world));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace rt
