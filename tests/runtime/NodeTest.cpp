/*
 * Checks the scene tree: how children are ordered and drawn, how transforms, opacity and colour
 * combine, and when nodes enter, leave and die. The first group builds loose trees without a
 * running scene, since order, transforms and cascading need none. The second group uses
 * SceneFixture, whose running scene makes nodes enter at once and whose frames drain the pool that
 * holds removed nodes. Order is read either from the children list or from a journal that Probe
 * nodes write to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Node.h"
#include "runtime/scene/Scene.h"

using rt::Color3B;
using rt::Color4B;
using rt::Node;
using rt::Rect;
using rt::Size;
using rt::Vec2;
using rt_test::SceneFixture;

namespace {

// Writes its name to a shared list when drawn, entered or left.
class Probe : public Node {
  public:
    // The journal is borrowed and must outlive the node. It has to be set before the node is
    // drawn, entered or left, as those methods use it unchecked.
    static Probe* make(const std::string& name, std::vector<std::string>* journal) {
        Probe* p = rt::createAutoreleased<Probe>();
        p->name_ = name;
        p->journal_ = journal;
        return p;
    }
    void draw(rt::Renderer&, const rt::AffineTransform&) override { journal_->push_back(name_); }
    void onEnter() override {
        // Written before the base call, because the base call makes the children enter. A parent's
        // entry therefore comes before those of its children.
        journal_->push_back("enter " + name_);
        Node::onEnter();
    }
    void onExit() override {
        // Here the base call goes first, so the children have left before this node writes its own
        // entry. Swapping the two lines would hide the order in which nodes leave.
        Node::onExit();
        journal_->push_back("exit " + name_);
    }

  private:
    std::vector<std::string>* journal_ = nullptr;
};

// Reads the children as the parent lists them, with no drawing in between, so the list itself has
// to be in order whenever it is asked for.
std::vector<int> tagsInOrder(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

// Compares with a small tolerance, because scaling and rotation in float do not land on exact
// values.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

void expectPoint(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTest : public ::testing::Test {
  protected:
    void SetUp() override { rt::LogSink::getInstance().setEcho(false); }
    // Most cases build trees with no director; drain what they left in the pool so nothing leaks.
    void TearDown() override {
        rt::Director::destroyInstance();
        rt::AutoreleasePool::getInstance().clear();
    }
};

// --- children order ---

struct OrderCase {
    // Shown through SCOPED_TRACE when a row fails.
    const char* name;
    std::vector<int> zInArrivalOrder;  // child i gets tag i
    std::vector<int> expectedTags;
};

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    // In the third row children 1 and 3 have z -1 and come first, then 0 and 2 with z 0. Within
    // each pair the order of arrival holds. The last row does the same with three levels: -100
    // gives 1 and 4, 5 gives 2 and 3, and 100 gives 0.
    const OrderCase cases[] = {
        {"equal z keeps arrival", {0, 0, 0}, {0, 1, 2}},
        {"z decides first", {1, 0, -1}, {2, 1, 0}},
        {"ties within each z", {0, -1, 0, -1}, {1, 3, 0, 2}},
        {"large and negative z", {100, -100, 5, 5, -100}, {1, 4, 2, 3, 0}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        for (size_t i = 0; i < c.zInArrivalOrder.size(); ++i)
            parent->addChild(Node::create(), c.zInArrivalOrder[i], static_cast<int>(i));
        EXPECT_EQ(tagsInOrder(parent), c.expectedTags);
    }
}

TEST_F(NodeTest, ReorderingGivesANewArrival) {
    Node* parent = Node::create();
    for (int i = 0; i < 3; ++i) parent->addChild(Node::create(), 0, i);
    parent->reorderChild(parent->getChildByTag(0), 0);  // same z, but now the latest
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{1, 2, 0}));
    // Setting z on the child itself must also move it in its parent's list: tag 2 goes from the
    // middle to the front.
    parent->getChildByTag(2)->setLocalZOrder(-1);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 1, 0}));
}

TEST_F(NodeTest, AddChildRefusesASecondParentAndLoops) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // Refused, since the child already has a parent. The first parent keeps it and the second
    // stays empty, so moving a node means removing it first.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // Accepting this would make a node its own ancestor, and a walk over the tree would not end.
    child->addChild(a);  // a is child's ancestor
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(child->getChildrenCount(), 0u);
}

TEST_F(NodeTest, LookupByTagAndNameAndRemovalByThem) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 0, 7);
    parent->addChild(Node::create(), 0, std::string("bar"));
    EXPECT_NE(parent->getChildByTag(7), nullptr);
    // An unknown tag gives null, so callers have to check the result before using it.
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("bar")->getName(), "bar");
    parent->removeChildByTag(7);
    parent->removeChildByName("bar");
    parent->removeChildByTag(99);  // nothing to remove
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RemovingAChildOfAnotherParentDoesNothing) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->removeChild(child);
    // A null child is accepted and ignored, just like a child that belongs to another parent.
    b->removeChild(nullptr);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

// --- drawing order ---

TEST_F(NodeTest, DrawsNegativeZChildrenThenSelfThenTheRest) {
    std::vector<std::string> drawn;
    Probe* root = Probe::make("root", &drawn);
    Probe* a = Probe::make("A", &drawn);
    // Added first but with the highest z, so that drawing in order of arrival would give a
    // different journal.
    root->addChild(a, 1);
    root->addChild(Probe::make("B", &drawn), -1);
    root->addChild(Probe::make("C", &drawn), 0);
    a->addChild(Probe::make("A1", &drawn), -2);
    a->addChild(Probe::make("A2", &drawn), 0);
    Probe* hidden = Probe::make("hidden", &drawn);
    // The child itself stays visible. It must be missing from the journal because hiding a node
    // leaves out its whole subtree.
    hidden->addChild(Probe::make("under hidden", &drawn));
    hidden->setVisible(false);
    root->addChild(hidden, 0);

    rt_test::RecordingRenderer renderer;
    // Visited directly, without a scene. The nodes never enter, so the journal holds drawing
    // entries alone.
    root->visit(renderer, rt::AffineTransform::IDENTITY);
    // B has negative z and precedes the root. C has z 0 and precedes A with z 1. Inside A the same
    // rule applies again: A1, then A itself, then A2.
    EXPECT_EQ(drawn, (std::vector<std::string>{"B", "root", "C", "A1", "A", "A2"}));
}

// --- transforms ---

struct TransformCase {
    // One row of settings for a node and the box it should cover in its parent. The anchor is a
    // fraction of the content size, so (0.5, 0.5) is the point (50, 25) of this node.
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Rect expectedBox;  // node of 100 x 50 at (200, 300)
};

TEST_F(NodeTest, BoundingBoxInParentSpace) {
    // With a centre anchor the left edge is 200 - 50 = 150 and the bottom is 300 - 25 = 275. When
    // the anchor is ignored, (200, 300) is the unscaled corner but scaling still turns about the
    // centre at (250, 325): doubled half sizes of 100 and 50 give the corner (150, 275). The
    // quarter turn swaps width and height around (200, 300), so the box starts at (175, 250).
    const TransformCase cases[] = {
        {"default anchor is the centre", {0.5f, 0.5f}, false, 1, 1, 0, {150, 275, 100, 50}},
        {"anchor bottom-left", {0, 0}, false, 1, 1, 0, {200, 300, 100, 50}},
        {"scale about the anchor", {0.5f, 0}, false, 2, 2, 0, {100, 300, 200, 100}},
        {"ignore anchor: position is the corner", {0.5f, 0.5f}, true, 1, 1, 0, {200, 300, 100, 50}},
        {"ignore anchor still scales about it", {0.5f, 0.5f}, true, 2, 2, 0, {150, 275, 200, 100}},
        {"quarter turn", {0.5f, 0.5f}, false, 1, 1, 90, {175, 250, 50, 100}},
        {"per-axis scale, top-right anchor", {1, 1}, false, 0.5f, 2, 0, {150, 200, 50, 100}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize(Size(100, 50));
        n->setPosition(200, 300);
        n->setAnchorPoint(c.anchor);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        expectRect(n->getBoundingBox(), c.expectedBox);
        // The box corner maps back inside the content, unscaled.
        Vec2 local = n->convertToNodeSpace(n->convertToWorldSpace(Vec2(30, 40)));
        // Going to world space and back must undo the scale, rotation and anchor of the row, so
        // the point returns unchanged.
        expectPoint(local, Vec2(30, 40));
    }
}

TEST_F(NodeTest, NodeSpaceIsUnscaledAndRotationIsClockwise) {
    Node* parent = Node::create();
    // With the anchor in the corner, the position is also the origin of the node's own space,
    // which keeps the sums in this test simple.
    parent->setAnchorPoint(Vec2(0, 0));
    parent->setPosition(100, 100);
    parent->setScale(2.0f);
    Node* child = Node::create();
    // The child's anchor is zero as well. At the default centre its origin would sit 10 units
    // lower and further left in the parent.
    child->setAnchorPoint(Vec2(0, 0));
    child->setContentSize(Size(20, 20));
    child->setPosition(10, 10);
    parent->addChild(child);
    // (130, 130) is (15, 15) in the parent and (5, 5) in the child: scale is undone.
    expectPoint(child->convertToNodeSpace(Vec2(130, 130)), Vec2(5, 5));
    expectPoint(child->convertToWorldSpace(Vec2(5, 5)), Vec2(130, 130));

    // This node has no parent and stands at the origin, so the rotation alone decides the result.
    Node* turned = Node::create();
    turned->setAnchorPoint(Vec2(0, 0));
    turned->setRotation(90.0f);
    // Clockwise: the node's x axis points down the screen.
    expectPoint(turned->convertToWorldSpace(Vec2(10, 0)), Vec2(0, -10));
    expectPoint(turned->convertToNodeSpace(Vec2(0, -10)), Vec2(10, 0));
}

TEST_F(NodeTest, ScenesAndLayersFillTheVisibleAreaFromTheCorner) {
    // The casts give the three types one common pointer type for the list.
    for (Node* n : {static_cast<Node*>(rt::Scene::create()), static_cast<Node*>(rt::Layer::create()),
                    static_cast<Node*>(rt::ColorLayer::create(Color4B::BLACK))}) {
        SCOPED_TRACE(n->kindName());
        EXPECT_EQ(n->getAnchorPoint(), Vec2(0, 0));
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(n->getContentSize(), rt::Director::getInstance()->getVisibleSize());
        // The position names the lower left corner although these nodes are as large as the
        // visible area. A plain node, checked after the loop, is placed by its centre.
        n->setPosition(10, 20);
        EXPECT_EQ(n->getBoundingBox().origin, Vec2(10, 20));
    }
    Node* plain = Node::create();
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(plain->isIgnoreAnchorPointForPosition());
}

// --- opacity and colour ---

struct CascadeCase {
    // One row: what the parent and child are set to, and what the child should then show. All
    // values are opacities from 0 to 255.
    const char* name;
    bool parentCascades;
    uint8_t parentOpacity, childOpacity, expected;
};

TEST_F(NodeTest, DisplayedOpacityFollowsAParentOnlyWhenItCascades) {
    // When cascading, the displayed value is own * parent / 255. In the second row that is 200 *
    // 128 / 255 = 100.4, shown as 100. An opaque parent leaves 77 as it is.
    const CascadeCase cases[] = {
        {"no cascade: own value", false, 128, 200, 200},
        {"cascade multiplies", true, 128, 200, 100},
        {"transparent parent", true, 0, 255, 0},
        {"opaque parent", true, 255, 77, 77},
    };
    for (const CascadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        Node* child = Node::create();
        Node* grandchild = Node::create();
        parent->setCascadeOpacityEnabled(c.parentCascades);
        parent->addChild(child);
        child->addChild(grandchild);
        child->setOpacity(c.childOpacity);
        parent->setOpacity(c.parentOpacity);  // after adding: the change reaches the child
        EXPECT_EQ(child->getDisplayedOpacity(), c.expected);
        // The node's own value is kept apart from the displayed one, so a cascade must not
        // overwrite it.
        EXPECT_EQ(child->getOpacity(), c.childOpacity);
        EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child itself does not cascade
    }
}

TEST_F(NodeTest, CascadeIsOffByDefaultAndCanBeTurnedOnAndOff) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    EXPECT_FALSE(parent->isCascadeOpacityEnabled());
    EXPECT_FALSE(parent->isCascadeColorEnabled());
    EXPECT_FALSE(rt::Layer::create()->isCascadeOpacityEnabled());
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(102);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    // The parent's values are already set, but with cascading off the child shows its own.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));

    // Switching the cascade on must update nodes that are already in the tree, without setting
    // opacity or colour again.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Each level passes values on by its own switch. Without this one the grandchild would stay at
    // 255.
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 102);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 102);  // 255 * 102 / 255 down two levels
    // Colour is multiplied channel by channel: 128 * 255 / 255 = 128, 255 * 0 / 255 = 0 and 255 *
    // 128 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));

    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // The child still cascades, but it now shows 255 itself, so the grandchild goes back to 255
    // too.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);

    // A child removed from a cascading parent shows its own values again.
    parent->removeChild(child);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
}

// --- lifecycle in a running scene ---

class RunningNodeTest : public SceneFixture {};

// No frame is run here, because drawing would add the names of the probes to the same journal.
TEST_F(RunningNodeTest, EnterAndExitPropagateParentFirstOnEnterChildFirstOnExit) {
    std::vector<std::string> journal;
    Probe* parent = Probe::make("parent", &journal);
    parent->addChild(Probe::make("child", &journal));
    EXPECT_FALSE(parent->isRunning());
    scene->addChild(parent);  // enters at once: the scene runs
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    EXPECT_EQ(parent->getScene(), scene);

    Probe* late = Probe::make("late", &journal);
    // A node added to a running parent enters during the call, without waiting for a frame.
    parent->addChild(late);
    EXPECT_TRUE(late->isRunning());

    // Removal without clean-up still makes the subtree leave. The children leave in list order,
    // and the parent comes last.
    scene->removeChild(parent, false);
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(parent->getScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter parent", "enter child", "enter late", "exit child",
                                                 "exit late", "exit parent"}));
}

TEST_F(RunningNodeTest, RemovedNodesLiveUntilTheEndOfTheFrame) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Weak pointers watch the nodes without holding them, so the tree and the pool alone decide
    // how long they live.
    rt::WeakPtr<Node> weakParent(parent), weakChild(child);
    frames(1);  // the create() references are gone; the tree holds them now
    ASSERT_TRUE(weakParent);

    scene->removeChild(parent);
    EXPECT_TRUE(weakParent);  // still usable by the code that removed it
    // The subtree is still whole: the removed parent keeps holding its child until the frame ends,
    // and then both go together.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    frames(1);
    EXPECT_FALSE(weakParent);
    EXPECT_FALSE(weakChild);
}

TEST_F(RunningNodeTest, ANodeCanRemoveItselfOrItsParentFromItsOwnTimer) {
    // The flag picks which node the timer removes: the scheduled node, or the parent that holds
    // it.
    struct Case {
        const char* name;
        bool removeParent;
    };
    for (const Case c : {Case{"itself", false}, Case{"its parent", true}}) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        Node* node = Node::create();
        parent->addChild(node);
        scene->addChild(parent);
        // The test keeps no strong reference, so these show what removal does to the lifetime of
        // each node.
        rt::WeakPtr<Node> weakNode(node), weakParent(parent);
        int calls = 0;
        node->schedule(
            [&, node, c](float) {
                ++calls;
                if (c.removeParent)
                    node->getParent()->removeFromParent();
                else
                    node->removeFromParent();
                node->setPosition(1, 1);  // still valid inside the callback
            },
            "tick");
        // Three frames give a timer that was not stopped the chance to run again and raise the
        // count above one.
        frames(3);
        EXPECT_EQ(calls, 1);  // cleanup stopped the timer for good
        EXPECT_FALSE(weakNode);
        // Removing just the node leaves the parent in the scene. Removing the parent takes both.
        EXPECT_EQ(static_cast<bool>(weakParent), !c.removeParent);
        // Clears the scene for the next row. In the other row the timer has already taken the
        // parent out.
        if (!c.removeParent) scene->removeChild(parent);
    }
}

TEST_F(RunningNodeTest, ReallyVisibleNeedsEveryAncestorAndTheRunningScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isReallyVisible());  // not in the running scene
    scene->addChild(parent);
    EXPECT_TRUE(child->isReallyVisible());
    // The child's own flag stays on, so the false answer comes from its parent.
    parent->setVisible(false);
    EXPECT_FALSE(child->isReallyVisible());
    parent->setVisible(true);
    // The harness has a method of the same name that does take zero opacity as invisible, so the
    // two are not interchangeable.
    child->setOpacity(0);  // opacity is no matter of visibility
    EXPECT_TRUE(child->isReallyVisible());
}

TEST_F(RunningNodeTest, ColorLayerDrawsTwoFlatTrianglesOfItsRectangle) {
    rt::ColorLayer* layer = rt::ColorLayer::create(Color4B(10, 20, 30, 200), 100, 50);
    // A layer ignores its anchor for positioning, so (5, 6) is the lower left corner of the
    // expected rectangle.
    layer->setPosition(5, 6);
    scene->addChild(layer);
    rt_test::RecordingRenderer renderer;
    director->drawScene(renderer);
    // The scene and the layer together must produce one batch, and the checks below index into it.
    ASSERT_EQ(renderer.batches.size(), 1u);
    const auto& batch = renderer.batches[0];
    EXPECT_EQ(batch.texture, nullptr);
    // Two triangles of three corners each.
    ASSERT_EQ(batch.indices.size(), 6u);
    // Starts as an empty rectangle on the first vertex and grows over the others. Starting from a
    // default rectangle could pull the origin (0, 0) into the result.
    Rect covered(batch.vertices[0].position, Size());
    for (const rt::Vertex& v : batch.vertices) {
        EXPECT_EQ(v.color, Color4B(10, 20, 30, 200));
        covered = covered.unionWith(Rect(v.position, Size()));
    }
    expectRect(covered, Rect(5, 6, 100, 50));
    // The two triangles use all four corners.
    std::vector<int> used(batch.indices.begin(), batch.indices.end());
    // std::unique drops only neighbours that are equal, so the indices have to be sorted first.
    // Six indices then shrink to the four different corners.
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3}));

    // Drops the batch of the first drawing, so the last check sees the second drawing alone.
    renderer.batches.clear();
    // A fully transparent layer must send no batch at all, not one with transparent vertices.
    layer->setOpacity(0);
    director->drawScene(renderer);
    EXPECT_TRUE(renderer.batches.empty());
}

}  // namespace
