/*
 * Answers questions about the running scene: which nodes, texts and pictures show, where to touch
 * a node and which listener a touch would reach. Most queries build a Snapshot, which lists the
 * nodes in drawing order and picks out the opaque colour layers that cover the screen. A node
 * counts as visible when it is shown, survives the clipping around it and has no such layer drawn
 * over it. Results point to the scene's own nodes and describe the moment of the call, so they
 * should not be kept across scene changes.
 */
#include "host/ScreenQuery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "host/Printable.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Node.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/ClippingNode.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/MenuItemSprite.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"

namespace host {

namespace {

// Shadow copies of a text stand this close to the text they shadow (design units, each axis).
constexpr float kShadowCopyReach = 2.0f;
// A failed expectation lists at most this many texts and as many pictures.
constexpr size_t kDescribedPerKind = 30;

// Children with a negative z order are drawn before their parent and the others after it. The
// first loop stops at the first child that is not negative, so getChildren() has to be sorted by z
// order. With children at -1, 0 and 2 the result is -1, the node, 0, 2.
void collectInDrawOrder(rt::Node* node, std::vector<rt::Node*>& out) {
    const std::vector<rt::Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectInDrawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collectInDrawOrder(children[i], out);
}

rt::Rect visibleArea() {
    const rt::Director* director = rt::Director::getInstanceIfExists();
    if (!director) return rt::Rect();
    return rt::Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

// The node's box on screen; a scroll view's box is its window.
rt::Rect worldBox(const rt::Node* node) {
    if (const auto* scroll = dynamic_cast<const rt::ScrollView*>(node)) return scroll->getViewRectInWorld();
    const rt::Size& size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(rt::Rect(0.0f, 0.0f, size.width, size.height));
}

// Cuts `box` to `clip`. A box without width or height (a bare node) stays a line or a point, kept
// while it lies inside; a box with extent must keep some.
bool clipBox(rt::Rect* box, const rt::Rect& clip) {
    const float x0 = std::max(box->getMinX(), clip.getMinX());
    const float y0 = std::max(box->getMinY(), clip.getMinY());
    const float x1 = std::min(box->getMaxX(), clip.getMaxX());
    const float y1 = std::min(box->getMaxY(), clip.getMaxY());
    if (x1 < x0 || y1 < y0) return false;
    // Meeting the clip only along an edge is not enough for a box with extent. A box from x 0 to
    // 10 against a clip from 10 to 20 gives x0 = x1 = 10 and is refused, while a box of no width
    // at x 10 is kept.
    if ((x1 == x0 && box->size.width > 0.0f) || (y1 == y0 && box->size.height > 0.0f)) return false;
    *box = rt::Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

// Starts at the node itself and looks at the visible flags alone, not at opacity, clipping or what
// is drawn above.
bool everyAncestorVisible(const rt::Node* node) {
    for (const rt::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool isAncestorOf(const rt::Node* ancestor, const rt::Node* node) {
    for (const rt::Node* n = node->getParent(); n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

// The running scene at one moment: its nodes in drawing order and the opaque full-screen layers
// that hide whatever is drawn before them.
class Snapshot {
  public:
    // order_ gives each node its place in drawing order, so that visiblePart() can tell what is
    // drawn later without searching the list. Only a layer at full displayed opacity can become a
    // curtain, since a weaker one lets the nodes behind it show through.
    Snapshot() {
        nodes_ = ScreenQuery::nodesInDrawOrder();
        for (size_t i = 0; i < nodes_.size(); ++i) order_[nodes_[i]] = i;
        const rt::Rect screen = visibleArea();
        for (rt::Node* node : nodes_) {
            const auto* layer = dynamic_cast<const rt::ColorLayer*>(node);
            if (!layer || layer->getDisplayedOpacity() < 255) continue;
            rt::Rect part;
            if (!shownPart(node, &part)) continue;
            // shownPart() has cut `part` to the clips around the layer, so a large layer inside a
            // small list window does not pass as a curtain.
            if (part.getMinX() <= screen.getMinX() && part.getMinY() <= screen.getMinY() &&
                part.getMaxX() >= screen.getMaxX() && part.getMaxY() >= screen.getMaxY())
                curtains_.push_back(node);
        }
    }

    const std::vector<rt::Node*>& nodes() const { return nodes_; }

    // A node that is not in the snapshot also gives 0, the index of the first node. Where the two
    // must be told apart, order_ has to be searched directly, as visiblePart() does.
    size_t indexOf(const rt::Node* node) const {
        auto found = order_.find(node);
        return found == order_.end() ? 0 : found->second;
    }

    // Drawn and not clipped away, before looking at what lies above it.
    static bool shownPart(const rt::Node* node, rt::Rect* part) {
        // A null node is simply not shown. *part is written only on success.
        if (!node || !node->isReallyVisible() || node->getDisplayedOpacity() == 0) return false;
        rt::Rect box = worldBox(node);
        if (!clipBox(&box, visibleArea())) return false;
        if (!cutToClips(node, &box)) return false;
        *part = box;
        return true;
    }

    // Cuts `box` to the window of every list and the clip of every clipping node around `node`.
    static bool cutToClips(const rt::Node* node, rt::Rect* box) {
        // Starts at the parent, so a node's own window or clip is not applied to it; for a scroll
        // view, worldBox() has already given the window. After a false result the box may be
        // partly cut and should not be used.
        for (const rt::Node* n = node->getParent(); n; n = n->getParent()) {
            if (const auto* scroll = dynamic_cast<const rt::ScrollView*>(n)) {
                if (!clipBox(box, scroll->getViewRectInWorld())) return false;
            } else if (const auto* clipper = dynamic_cast<const rt::ClippingNode*>(n)) {
                // An inverted clipper shows what lies outside its stencil, which is not one
                // rectangle, so it leaves the box as it is.
                if (clipper->getStencil() && !clipper->isInverted() &&
                    !clipBox(box, clipper->getClipRect(clipper->getNodeToWorldTransform())))
                    return false;
            }
        }
        return true;
    }

    // Only the curtains count as hiding a node here; an ordinary picture drawn over it does not. A
    // layer is no curtain to itself or to nodes inside it. `part` may be null when only the answer
    // matters.
    bool visiblePart(const rt::Node* node, rt::Rect* part) const {
        rt::Rect box;
        if (!shownPart(node, &box)) return false;
        const auto found = order_.find(node);
        // A node outside the running scene has no place in the drawing order and counts as not
        // visible.
        if (found == order_.end()) return false;
        for (const rt::Node* curtain : curtains_)
            if (indexOf(curtain) > found->second && curtain != node && !isAncestorOf(curtain, node))
                return false;
        if (part) *part = box;
        return true;
    }

  private:
    // Plain pointers that keep nothing alive: a snapshot is valid only until nodes are added,
    // removed or reordered.
    std::vector<rt::Node*> nodes_;
    std::unordered_map<const rt::Node*, size_t> order_;
    std::vector<const rt::Node*> curtains_;
};

// A label standing within reach of a later label of the same text under the same parent is one
// of its shadow copies.
bool isShadowCopy(const Snapshot& screen, const rt::Label* label) {
    const rt::Node* parent = label->getParent();
    if (!parent) return false;
    const size_t index = screen.indexOf(label);
    for (const rt::Node* sibling : parent->getChildren()) {
        const auto* other = dynamic_cast<const rt::Label*>(sibling);
        if (!other || other == label || other->getString() != label->getString()) continue;
        // Only a label drawn later can make this one a copy. In a group of equal labels that lie
        // close together, the last one drawn is therefore the text and the earlier ones are its
        // shadows.
        if (screen.indexOf(other) < index) continue;
        const rt::Vec2 a = label->getPosition();
        const rt::Vec2 b = other->getPosition();
        // Both positions are relative to the same parent, so they compare directly. An offset of 2
        // on both axes still counts as a shadow; 2.5 on either axis does not.
        if (std::fabs(a.x - b.x) <= kShadowCopyReach && std::fabs(a.y - b.y) <= kShadowCopyReach) return true;
    }
    return false;
}

// The picture button a sprite is an image of, else the sprite itself.
rt::Node* pictureOwner(rt::Node* sprite) {
    auto* item = dynamic_cast<rt::MenuItemSprite*>(sprite->getParent());
    // A sprite that merely lies on a button without being one of its three images stays its own
    // owner, and so does one without a parent.
    if (item && (item->getNormalImage() == sprite || item->getSelectedImage() == sprite ||
                 item->getDisabledImage() == sprite))
        return item;
    return sprite;
}

std::string quoted(const std::string& text, size_t maxCharacters = static_cast<size_t>(-1)) {
    return "\"" + printable(text, maxCharacters) + "\"";
}

std::string listed(const std::vector<std::string>& items) {
    std::string out;
    // With 32 items the first 30 are written, followed by "and 2 more".
    for (size_t i = 0; i < items.size() && i < kDescribedPerKind; ++i) out += (i ? ", " : "") + items[i];
    if (items.size() > kDescribedPerKind)
        out += " and " + std::to_string(items.size() - kDescribedPerKind) + " more";
    return out.empty() ? "none" : out;
}

long rounded(float value) {
    const long v = std::lround(value);
    return v == 0 ? 0 : v;  // no "-0"
}

// Writes the tree with each child indented under its parent, in the order of getChildren(), which
// differs from drawing order where a z order is negative. Place and size come from worldBox()
// before any clipping, so hidden nodes still tell where they stand.
void dumpNode(const Snapshot& screen, const rt::Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->kindName();
    if (node->getTag() != rt::Node::INVALID_TAG) out += " tag=" + std::to_string(node->getTag());
    if (!node->getName().empty()) out += " name=" + quoted(node->getName());
    const std::string picture = ScreenQuery::pictureOf(node);
    if (!picture.empty()) out += " picture=" + quoted(picture);
    if (dynamic_cast<const rt::Label*>(node) || dynamic_cast<const rt::EditBox*>(node))
        out += " text=" + quoted(ScreenQuery::textOf(node));
    const rt::Rect box = worldBox(node);
    char place[96];
    std::snprintf(place, sizeof place, " at %ld,%ld size %ldx%ld", rounded(box.getMinX()),
                  rounded(box.getMinY()), rounded(box.size.width), rounded(box.size.height));
    out += place;
    // Asks the one snapshot shared by the whole dump; ScreenQuery::isReallyVisible() would build a
    // new one for each node.
    out += screen.visiblePart(node, nullptr) ? " visible\n" : " hidden\n";
    for (const rt::Node* child : node->getChildren()) dumpNode(screen, child, depth + 1, out);
}

}  // namespace

// Empty when there is no director or no running scene, which leaves the queries built on it with
// nothing to find.
std::vector<rt::Node*> ScreenQuery::nodesInDrawOrder() {
    std::vector<rt::Node*> out;
    rt::Director* director = rt::Director::getInstanceIfExists();
    if (director && director->getRunningScene()) collectInDrawOrder(director->getRunningScene(), out);
    return out;
}

bool ScreenQuery::isReallyVisible(const rt::Node* node) {
    return visiblePart(node, nullptr);
}

bool ScreenQuery::visiblePart(const rt::Node* node, rt::Rect* part) {
    // This cheap test spares building a snapshot for a node that cannot be visible. Past it, each
    // call walks the whole scene, so a loop over many nodes should hold one Snapshot, as the
    // queries below do.
    if (!node || !node->isReallyVisible()) return false;
    return Snapshot().visiblePart(node, part);
}

rt::Vec2 ScreenQuery::touchPoint(const rt::Node* node) {
    if (!node) return rt::Vec2();
    rt::Rect part;
    // Aims at the middle of what shows, not of the whole node: a button from x 0 to 100 cut at 60
    // by its list is touched at 30, not at 50. A node that is not visible still gives the middle
    // of its full box, so a caller who cares has to check visibility separately.
    if (!visiblePart(node, &part)) part = worldBox(node);
    return rt::Vec2(part.getMidX(), part.getMidY());
}

std::string ScreenQuery::pictureOf(const rt::Node* node) {
    if (const auto* sprite = dynamic_cast<const rt::Sprite*>(node)) return sprite->getPictureName();
    // The button goes by its normal image, even while its selected or disabled image is the one on
    // screen.
    if (const auto* item = dynamic_cast<const rt::MenuItemSprite*>(node))
        if (const auto* normal = dynamic_cast<const rt::Sprite*>(item->getNormalImage()))
            return normal->getPictureName();
    return std::string();
}

std::string ScreenQuery::textOf(const rt::Node* node) {
    if (const auto* label = dynamic_cast<const rt::Label*>(node)) return label->getString();
    // An empty box shows its placeholder.
    if (const auto* box = dynamic_cast<const rt::EditBox*>(node))
        return box->getText().empty() ? box->getPlaceHolder() : box->getText();
    return std::string();
}

std::vector<rt::Node*> ScreenQuery::findPicture(const std::string& pictureName) {
    std::vector<rt::Node*> out;
    const Snapshot screen;
    for (rt::Node* node : screen.nodes()) {
        const auto* sprite = dynamic_cast<const rt::Sprite*>(node);
        if (!sprite || sprite->getPictureName() != pictureName || !screen.visiblePart(node, nullptr))
            continue;
        // The sprite was tested for visibility, but its button is returned, since that is the node
        // a touch is meant for. The search keeps a button from being listed twice when two of its
        // images use the same picture.
        rt::Node* owner = pictureOwner(node);
        if (std::find(out.begin(), out.end(), owner) == out.end()) out.push_back(owner);
    }
    return out;
}

std::vector<rt::Node*> ScreenQuery::findText(const std::string& text, bool partial) {
    std::vector<rt::Node*> out;
    const Snapshot screen;
    for (rt::Node* node : screen.nodes()) {
        const bool showsText = dynamic_cast<const rt::Label*>(node) || dynamic_cast<const rt::EditBox*>(node);
        if (!showsText) continue;
        const std::string shown = textOf(node);
        // With `partial` set, an empty text is found in every string, so all visible labels and
        // edit boxes match.
        const bool matches = partial ? shown.find(text) != std::string::npos : shown == text;
        if (!matches || !screen.visiblePart(node, nullptr)) continue;
        // Leaves out the shadow copies, so a text drawn several times for its shadow is found
        // once, as the copy drawn last.
        if (const auto* label = dynamic_cast<const rt::Label*>(node); label && isShadowCopy(screen, label))
            continue;
        out.push_back(node);
    }
    return out;
}

std::vector<rt::Node*> ScreenQuery::visibleTexts() {
    std::vector<rt::Node*> out;
    const Snapshot screen;
    for (rt::Node* node : screen.nodes()) {
        const bool showsText = dynamic_cast<const rt::Label*>(node) || dynamic_cast<const rt::EditBox*>(node);
        // Texts made only of blanks, tabs and line breaks have nothing to read. An empty edit box
        // is judged by its placeholder, because textOf() returns that.
        if (!showsText || textOf(node).find_first_not_of(" \t\n") == std::string::npos) continue;
        if (!screen.visiblePart(node, nullptr)) continue;
        if (const auto* label = dynamic_cast<const rt::Label*>(node); label && isShadowCopy(screen, label))
            continue;
        out.push_back(node);
    }
    return out;
}

// Gives the visible copies drawn under a text such as findText() returns. Nodes other than labels,
// and labels without a parent, have none.
std::vector<rt::Node*> ScreenQuery::shadowCopiesOf(const rt::Node* node) {
    std::vector<rt::Node*> out;
    const auto* label = dynamic_cast<const rt::Label*>(node);
    if (!label || !label->getParent()) return out;
    const Snapshot screen;
    for (rt::Node* sibling : label->getParent()->getChildren()) {
        auto* other = dynamic_cast<rt::Label*>(sibling);
        // isShadowCopy() may have matched the sibling with some other label, so the distance to
        // this one is tested as well. With equal labels drawn at x 0, 2 and 4, the first is a
        // shadow of the second but lies too far from the third to be listed for it.
        if (other && other != label && isShadowCopy(screen, other) && other->getString() == label->getString() &&
            screen.visiblePart(other, nullptr) &&
            std::fabs(other->getPosition().x - label->getPosition().x) <= kShadowCopyReach &&
            std::fabs(other->getPosition().y - label->getPosition().y) <= kShadowCopyReach)
            out.push_back(other);
    }
    return out;
}

rt::Rect ScreenQuery::screenArea() {
    return visibleArea();
}

rt::Rect ScreenQuery::clipArea(const rt::Node* node) {
    rt::Rect area = visibleArea();
    // cutToClips() can leave the area half cut when it fails, so a fresh empty rectangle is
    // returned instead. A null node gives the whole visible area.
    if (node && !Snapshot::cutToClips(node, &area)) return rt::Rect();
    return area;
}

// Foretells which listener would take a touch, by position and state alone; onTouchBegan is
// checked for being set but not called, so nothing in the scene changes. The first match from the
// top wins, and an empty Hit means that nothing takes the touch.
ScreenQuery::Hit ScreenQuery::hitTest(const rt::Vec2& point) {
    Hit hit;
    rt::Director* director = rt::Director::getInstanceIfExists();
    if (!director || !director->getEventDispatcher()) return hit;
    const Snapshot screen;
    const std::vector<rt::Node*>& nodes = screen.nodes();
    // Walks backwards because the node drawn last lies on top.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        rt::Node* node = *it;
        if (!node->isRunning()) continue;
        for (rt::EventListener* listener : director->getEventDispatcher()->listenersForTarget(node)) {
            auto* touch = dynamic_cast<rt::EventListenerTouchOneByOne*>(listener);
            if (!touch || !touch->onTouchBegan || !touch->isEnabled() || touch->isPaused()) continue;
            if (auto* menu = dynamic_cast<rt::Menu*>(node)) {
                // Menus, and scroll views below, are tested by their visible flags and not by
                // visiblePart(). One that is fully transparent or lies behind a curtain can
                // therefore still be the answer.
                if (!menu->isEnabled() || !everyAncestorVisible(menu) ||
                    menu->getState() != rt::Menu::State::WAITING)
                    continue;
                const std::vector<rt::Node*>& children = menu->getChildren();
                // Later children lie on top, so they are tried first. The Hit names the item and
                // not the menu, which tells the caller which button was reached.
                for (auto child = children.rbegin(); child != children.rend(); ++child) {
                    auto* item = dynamic_cast<rt::MenuItem*>(*child);
                    if (item && item->isVisible() && item->isEnabled() && worldBox(item).containsPoint(point))
                        return Hit{listener, item};
                }
                // No item lies under the point, so the search goes on to whatever is beneath the
                // menu.
                continue;
            }
            if (auto* scroll = dynamic_cast<rt::ScrollView*>(node)) {
                // The window decides, not the content, so a point on content scrolled out of the
                // window does not reach the view.
                if (scroll->isTouchEnabled() && everyAncestorVisible(scroll) &&
                    scroll->getViewRectInWorld().containsPoint(point))
                    return Hit{listener, node};
                continue;
            }
            rt::Rect part;
            // Other nodes must have the point inside the part that shows; a part cut away by a
            // list or a clip takes no touch.
            if (screen.visiblePart(node, &part) && part.containsPoint(point)) return Hit{listener, node};
        }
    }
    return hit;
}

std::string ScreenQuery::describe() {
    const Snapshot screen;
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    for (rt::Node* node : screen.nodes()) {
        if (!screen.visiblePart(node, nullptr)) continue;
        if (const auto* label = dynamic_cast<const rt::Label*>(node)) {
            // Shadow copies are left out here too, so each shadowed text takes one of the limited
            // places in the list.
            if (!label->getString().empty() && !isShadowCopy(screen, label))
                texts.push_back(quoted(label->getString(), kEchoedLineCharacters));
        } else if (dynamic_cast<const rt::EditBox*>(node)) {
            texts.push_back(quoted(textOf(node), kEchoedLineCharacters) + " (edit box)");
        } else if (dynamic_cast<const rt::Sprite*>(node)) {
            const std::string name = pictureOf(node);
            if (name.empty()) continue;
            const bool button = pictureOwner(node) != node;
            const std::string entry = quoted(name, kEchoedLineCharacters) + (button ? " (button)" : "");
            // Compared after " (button)" was added, so a picture used both on a button and alone
            // is listed once for each. Texts are not merged: two equal labels give two entries.
            if (std::find(pictures.begin(), pictures.end(), entry) == pictures.end())
                pictures.push_back(entry);
        }
    }
    return "texts " + listed(texts) + "; pictures " + listed(pictures);
}

std::string ScreenQuery::dump() {
    const Snapshot screen;
    if (screen.nodes().empty()) return "no running scene\n";
    std::string out;
    // Nodes in the snapshot prove that a director and a running scene exist, so neither is tested
    // for null again.
    dumpNode(screen, rt::Director::getInstance()->getRunningScene(), 0, out);
    return out;
}

}  // namespace host
