/*
 * Builds small scenes and checks that the answers about what shows, what can be touched and what
 * the tree looks like match what a player would meet. A test hands a lambda to showing(), boots a
 * Harness on the resulting app and then asks the harness or ScreenQuery about the live scene.
 * Pointers to nodes are passed out of the lambda through captured locals, so they may be used only
 * once boot() has succeeded. Most coordinates are picked against a 640 x 1136 screen whose origin
 * is the bottom left corner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneApp.h"
#include "application/ImageLabel.h"
#include "host/ScreenQuery.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/ClippingNode.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "support/Harness.h"

using harness::Harness;
using harness::HarnessOptions;
using host::ScreenQuery;
using host_test::showing;

namespace {

// The label is centred on `at`, which is why a case that puts it at x = 0 has it half over the
// left edge.
rt::Label* text(const std::string& words, const rt::Vec2& at) {
    rt::Label* label = rt::Label::createWithTTF(words, rt::FontRegistry::kLatinFont, 30);
    label->setPosition(at);
    return label;
}

rt::ColorLayer* blackCurtain(uint8_t alpha) {
    return rt::ColorLayer::create(rt::Color4B(0, 0, 0, alpha));
}

// "X" in the middle of the screen with a black full-screen layer of `alpha` drawn above it.
void textUnderCurtain(rt::Layer* layer, uint8_t alpha) {
    // Siblings are drawn in rising order, so the curtain at 1 comes after the label at 0 and
    // covers it.
    layer->addChild(text("X", rt::Vec2(320, 568)), 0);
    layer->addChild(blackCurtain(alpha), 1);
}

// A list of 400 x 300 whose row "X" starts in the middle of the window, scrolled up by `offset`.
void listRowScrolledBy(rt::Layer* layer, float offset) {
    rt::ScrollView* list = rt::ScrollView::create(rt::Size(400, 300));
    list->setPosition(100, 400);
    // The row sits at 150 in a window 300 high. An offset of 0 leaves it there; an offset of 600
    // moves it to 750, well above the window's top edge at 300.
    list->getContainer()->addChild(text("X", rt::Vec2(200, 150)));
    list->setContentOffset(rt::Vec2(0, offset));
    layer->addChild(list);
}

// Each case boots its own game, so nothing from one scene can cover or duplicate the label of the
// next.
TEST(ScreenQuery, ATextIsVisibleOnlyWhereAPlayerCanSeeIt) {
    struct Case {
        const char* what;
        std::function<void(rt::Layer*)> build;  // places a label reading "X"
        bool visible;
    };
    // The middle of the 640 x 1136 screen. Cases that use it and expect false are hidden by
    // something other than the screen's edge.
    const rt::Vec2 centre(320, 568);
    const Case cases[] = {
        {"in the middle of the screen", [&](rt::Layer* l) { l->addChild(text("X", centre)); }, true},
        {"far off the screen", [&](rt::Layer* l) { l->addChild(text("X", rt::Vec2(-900, -900))); }, false},
        {"half over the left edge", [&](rt::Layer* l) { l->addChild(text("X", rt::Vec2(0, 568))); }, true},
        {"under a hidden parent",
         [&](rt::Layer* l) {
             // The label's own visible flag stays set here; the answer has to come from looking at
             // its parent as well.
             rt::Node* parent = rt::Node::create();
             parent->setVisible(false);
             parent->addChild(text("X", centre));
             l->addChild(parent);
         },
         false},
        {"fully transparent",
         [&](rt::Layer* l) {
             // Opacity is separate from the visible flag, so a label at opacity 0 has to be ruled
             // out by a check of its own.
             rt::Label* label = text("X", centre);
             label->setOpacity(0);
             l->addChild(label);
         },
         false},
        {"under an opaque full-screen layer drawn above it", [](rt::Layer* l) { textUnderCurtain(l, 255); },
         false},
        {"under a half-transparent layer", [](rt::Layer* l) { textUnderCurtain(l, 128); }, true},
        {"above an opaque layer",
         [&](rt::Layer* l) {
             // The same two nodes as in the covered case with their orders swapped: overlap alone
             // must not hide a text, only something drawn later.
             l->addChild(blackCurtain(255), 0);
             l->addChild(text("X", centre), 1);
         },
         true},
        {"on an opaque layer that is its parent",
         [&](rt::Layer* l) {
             // A parent is drawn before this child, so a panel must not count as covering the text
             // it carries, although it is opaque and fills the screen.
             rt::ColorLayer* panel = blackCurtain(255);
             panel->addChild(text("X", centre));
             l->addChild(panel);
         },
         true},
        {"a list row inside the scroll view's window", [](rt::Layer* l) { listRowScrolledBy(l, 0); }, true},
        {"a list row scrolled out of the window", [](rt::Layer* l) { listRowScrolledBy(l, 600); }, false},
        {"outside the clip around it",
         [&](rt::Layer* l) {
             // The stencil spans 0 to 100 both ways while the label is at 320,568. The label is on
             // the screen and uncovered, so the clip is the one thing that hides it.
             rt::Node* stencil = rt::Node::create();
             stencil->setContentSize(rt::Size(100, 100));
             stencil->setPosition(0, 0);
             rt::ClippingNode* clip = rt::ClippingNode::create(stencil);
             clip->addChild(text("X", centre));
             l->addChild(clip);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness game(showing(c.build));
        ASSERT_TRUE(game.boot());
        // findByText() has to return the label even in the hidden cases, otherwise there would be
        // nothing to ask isReallyVisible() about. textsOnScreen() below is the lookup that leaves
        // hidden labels out.
        const std::vector<rt::Label*> labels = game.findByText("X");
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(game.isReallyVisible(labels[0]), c.visible);
        EXPECT_EQ(game.textsOnScreen("X").size(), c.visible ? 1u : 0u);
        if (c.visible) {
            // The touch point must fall in the part that shows, not merely in the label's box. For
            // the label centred on x = 0 the left half is cut away, so a point with a negative x
            // would miss the screen.
            rt::Rect part;
            ASSERT_TRUE(ScreenQuery::visiblePart(labels[0], &part));
            EXPECT_TRUE(part.containsPoint(ScreenQuery::touchPoint(labels[0])));
            EXPECT_GE(ScreenQuery::touchPoint(labels[0]).x, 0.0f);
        }
    }
}

TEST(ScreenQuery, APictureButtonAndAnOutlinedTextAreFoundOnce) {
    // Both locals come before the harness because the lambda fills them by reference. Destruction
    // runs in reverse order, so the ImageLabel goes after the harness.
    std::unique_ptr<ImageLabel> outlined;
    rt::MenuItemImage* button = nullptr;
    Harness game(showing([&](rt::Layer* l) {
        button = rt::MenuItemImage::create("main/button.png", "main/button.png");
        button->setPosition(200, 300);
        l->addChild(rt::Menu::createWithItem(button));
        rt::Sprite* plain = rt::Sprite::create("main/button.png");
        plain->setPosition(500, 900);
        l->addChild(plain);
        outlined = std::make_unique<ImageLabel>(l, "Forge", rt::FontRegistry::kLatinFont, 30,
                                                rt::Vec2(0.5f, 0.5f), 255, rt::Vec2(320, 700), 1);
    }));
    ASSERT_TRUE(game.boot());

    const std::vector<rt::Node*> pictures = game.picturesOnScreen("main/button.png");
    ASSERT_EQ(pictures.size(), 2u);  // the button once, the plain sprite once
    // The match is the menu item itself, not a node inside it, and it comes first because its menu
    // was added before the plain sprite.
    EXPECT_EQ(pictures[0], button);

    const std::vector<rt::Node*> texts = game.textsOnScreen("Forge");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], outlined->getMainLabel());
    // With true as second argument a part of the text is enough, so "org" finds "Forge". Without
    // it the whole text must match, and "org" finds nothing.
    EXPECT_EQ(game.textsOnScreen("org", true).size(), 1u);
    EXPECT_TRUE(game.textsOnScreen("org").empty());

    const std::string seen = ScreenQuery::describe();
    EXPECT_NE(seen.find("\"Forge\""), std::string::npos) << seen;
    EXPECT_NE(seen.find("\"main/button.png\" (button)"), std::string::npos) << seen;
}

TEST(ScreenQuery, TheHitTestNamesTheListenerATouchWouldReach) {
    rt::MenuItemImage* button = nullptr;
    rt::Layer* under = nullptr;
    Harness game(showing([&](rt::Layer* l) {
        // A layer taking touches on the lower half of the screen, below a menu with one button.
        under = rt::Layer::create();
        // The lower half of the screen, from y = 0 to 568. The button at 200,300 lies inside it,
        // so a touch there has two possible takers.
        under->setContentSize(rt::Size(640, 568));
        l->addChild(under, 0);
        button = rt::MenuItemImage::create("main/button.png", "main/button.png");
        button->setPosition(200, 300);
        l->addChild(rt::Menu::createWithItem(button), 1);
    }));
    ASSERT_TRUE(game.boot());
    auto* listener = rt::EventListenerTouchOneByOne::create();
    // Returning true claims the touch. A touch at y = 1000 is above the layer's box, so it is
    // refused and stays unclaimed.
    listener->onTouchBegan = [under](rt::Touch* t, rt::Event*) {
        return under->getBoundingBox().containsPoint(t->getLocation());
    };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              under);

    // Button and layer both cover this point. The menu is drawn above the layer, so the button has
    // to win.
    const ScreenQuery::Hit onButton = game.hitTest(rt::Vec2(200, 300));
    EXPECT_EQ(onButton.node, button);
    EXPECT_NE(onButton.listener, nullptr);
    const ScreenQuery::Hit beside = game.hitTest(rt::Vec2(600, 100));
    EXPECT_EQ(beside.node, under);
    EXPECT_EQ(beside.listener, listener);
    EXPECT_EQ(game.hitTest(rt::Vec2(320, 1000)).listener, nullptr);  // above the layer, off the button

    // The real taps agree: the button and the layer take theirs, the empty top does not.
    EXPECT_TRUE(game.tap(200, 300));
    EXPECT_TRUE(game.tap(600, 100));
    EXPECT_FALSE(game.tap(320, 1000));
    // This has to follow the taps, which need the button enabled. A disabled button lets the touch
    // through to the layer beneath it.
    button->setEnabled(false);
    EXPECT_EQ(game.hitTest(rt::Vec2(200, 300)).node, under);
}

TEST(ScreenQuery, TheDumpShowsEveryNodeWithItsPlaceAndWhetherItShows) {
    Harness game(showing([&](rt::Layer* l) {
        rt::Sprite* picture = rt::Sprite::create("main/button.png");
        picture->setPosition(100, 100);
        picture->setTag(4);
        l->addChild(picture);
        // The quotes in the text check that the dump escapes them, and the position puts the label
        // off the screen.
        rt::Label* gone = text("Gone \"away\"", rt::Vec2(-900, -900));
        gone->setName("note");
        l->addChild(gone);
    }));
    ASSERT_TRUE(game.boot());
    const std::string dump = game.dumpScene();
    // The expected place and size are taken from the node, so the test holds whatever the
    // picture's dimensions are.
    const rt::Rect box = game.findByPicture("main/button.png")[0]->getBoundingBox();
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "Scene at 0,0 size 640x1136 visible");
    EXPECT_NE(dump.find("\n  Layer at 0,0 size 640x1136 visible\n"), std::string::npos) << dump;
    // Each level of the tree is indented by two spaces: the scene by none, the layer by two, the
    // sprite by four. Places and sizes are cut to whole numbers.
    const std::string sprite = "\n    Sprite tag=4 picture=\"main/button.png\" at " +
                               std::to_string(static_cast<int>(box.getMinX())) + "," +
                               std::to_string(static_cast<int>(box.getMinY())) + " size " +
                               std::to_string(static_cast<int>(box.size.width)) + "x" +
                               std::to_string(static_cast<int>(box.size.height)) + " visible\n";
    EXPECT_NE(dump.find(sprite), std::string::npos) << dump;
    EXPECT_NE(dump.find("    Label name=\"note\" text=\"Gone \\\"away\\\"\" at "), std::string::npos) << dump;
    // No node was made invisible here; lying off the screen is enough for the dump to say hidden.
    EXPECT_NE(dump.find(" hidden\n"), std::string::npos) << dump;
    // A second dump must be identical, so dumping neither changes the scene nor depends on
    // anything that varies between calls.
    EXPECT_EQ(dump, game.dumpScene());
}

}  // namespace
