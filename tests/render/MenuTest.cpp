// The standard menu: which touches it takes and swallows, what the finger's path does to the
// pressed picture and to activation, and how opacity and colour pass down to its items.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "runtime/input/EventListener.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"

namespace {

using render_test::RenderFixture;
using rt::Menu;
using rt::MenuItemImage;

// A menu at (0, 0) inside a holder layer, with button A (120 x 60) centred at (320, 568) and
// button B at (320, 868); a listener on a node drawn below the menu and one on a node above it,
// neither swallowing.
class MenuWorld : public RenderFixture {
  protected:
    // The base SetUp must come first, since it makes the director and the scene that everything
    // here hangs on. The scene's z orders then stack the world: the lower listener at 0, the
    // holder with the menu at 1 and the upper listener at 2.
    void SetUp() override {
        RenderFixture::SetUp();
        below = listenOn(0, &belowBegan);
        holder = rt::Layer::create();
        scene->addChild(holder, 1);
        a = MenuItemImage::create("test/button.png", "test/button_pushed.png",
                                  [this](rt::Ref*) { ++activatedA; });
        b = MenuItemImage::create("test/button.png", "test/button_pushed.png",
                                  [this](rt::Ref*) { ++activatedB; });
        a->setPosition(rt::Vec2(320, 568));
        b->setPosition(rt::Vec2(320, 868));
        // The order of the arguments matters: b is added after a, so b lies on top where the two
        // overlap.
        menu = Menu::create(a, b);
        // With the menu at the origin, an item's position is also its place on the screen, so
        // touch points can be compared with item positions directly.
        menu->setPosition(rt::Vec2(0, 0));
        holder->addChild(menu);
        listenOn(2, &aboveBegan);
        frames(1);
    }

  public:
    // The listener counts only the start of a touch, through a pointer, so the counter must
    // outlive the listener; the callers pass members of the fixture. It claims the touch by
    // returning true but doesn't swallow it, so listeners further down still get their turn.
    rt::Node* listenOn(int z, int* counter) {
        rt::Node* node = rt::Node::create();
        scene->addChild(node, z);
        auto* listener = rt::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [counter](rt::Touch*, rt::Event*) {
            ++*counter;
            return true;
        };
        // The listener's priority follows the node's place in the drawing order, which is what
        // makes z decide who hears a touch first.
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    // Public, because the lambdas in the case table lie outside the class and change these nodes
    // through a MenuWorld reference.
    rt::Node* below = nullptr;
    rt::Layer* holder = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* a = nullptr;
    MenuItemImage* b = nullptr;
    int activatedA = 0, activatedB = 0, belowBegan = 0, aboveBegan = 0;
};

struct MenuCase {
    const char* name;
    // Runs after SetUp and before the first touch; null leaves the world as SetUp built it.
    std::function<void(MenuWorld&)> arrange;
    // The touches are sent in this order, all with finger id 1. A row needs exactly one 'b', as
    // the test expects the upper listener to count one, and must finish with 'e' or 'c' so that
    // the menu is back in WAITING.
    std::vector<std::pair<char, rt::Vec2>> touches;  // 'b'egan, 'm'oved, 'e'nded, 'c'ancelled
    int activatedA, activatedB;
    int belowBegan;  // 0 when the menu swallowed the touch
};

class MenuRulesTest : public MenuWorld, public ::testing::WithParamInterface<MenuCase> {};

// Item A spans x 260 to 380 and y 538 to 598, so kEdgeOfA is exactly its top right corner and
// checks that the border belongs to the item. kOffA lies in the gap between A's top at 598 and B's
// bottom at 838.
const rt::Vec2 kOnA(320, 568), kEdgeOfA(380, 598), kOffA(320, 700), kOnB(320, 868);

TEST_P(MenuRulesTest, DecideWhoGetsTheTouchAndWhatIsActivated) {
    const MenuCase& c = GetParam();
    if (c.arrange) c.arrange(*this);
    for (const auto& [kind, at] : c.touches) {
        if (kind == 'b') dispatcher()->dispatchTouchBegan(1, at);
        if (kind == 'm') dispatcher()->dispatchTouchMoved(1, at);
        if (kind == 'e') dispatcher()->dispatchTouchEnded(1, at);
        if (kind == 'c') dispatcher()->dispatchTouchCancelled(1, at);
    }
    EXPECT_EQ(activatedA, c.activatedA);
    EXPECT_EQ(activatedB, c.activatedB);
    EXPECT_EQ(belowBegan, c.belowBegan);
    EXPECT_EQ(aboveBegan, 1) << "a listener above the menu sees every touch first";
    // Holds for each row, whether the touch was refused, released or cancelled: no press may be
    // left behind for the next touch.
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

// Rows whose numbers need working out: with b moved to (330, 570) it spans x 270 to 390 and y 540
// to 600, so kOnA hits both items and b, the later child, wins. At scale 2 item A is 240 wide and
// reaches x = 440, so 430 hits it although the unscaled item ends at 380. A press that is released
// elsewhere or cancelled still leaves belowBegan at 0, because swallowing is decided when the
// touch begins.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuRulesTest,
    ::testing::Values(
        MenuCase{"TapOnItem", nullptr, {{'b', kOnA}, {'e', kOnA}}, 1, 0, 0},
        MenuCase{"TapOnTheEdge", nullptr, {{'b', kEdgeOfA}, {'e', kEdgeOfA}}, 1, 0, 0},
        MenuCase{"TapBesideTheItems", nullptr, {{'b', kOffA}, {'e', kOffA}}, 0, 0, 1},
        MenuCase{"MenuDisabled",
                 [](MenuWorld& w) { w.menu->setEnabled(false); },
                 {{'b', kOnA}, {'e', kOnA}},
                 0,
                 0,
                 1},
        MenuCase{"MenuHidden",
                 [](MenuWorld& w) { w.menu->setVisible(false); },
                 {{'b', kOnA}, {'e', kOnA}},
                 0,
                 0,
                 1},
        MenuCase{"AncestorHidden",
                 [](MenuWorld& w) { w.holder->setVisible(false); },
                 {{'b', kOnA}, {'e', kOnA}},
                 0,
                 0,
                 1},
        MenuCase{"ItemDisabled",
                 [](MenuWorld& w) { w.a->setEnabled(false); },
                 {{'b', kOnA}, {'e', kOnA}},
                 0,
                 0,
                 1},
        MenuCase{"ItemHiddenButEnabled",
                 [](MenuWorld& w) { w.a->setVisible(false); },
                 {{'b', kOnA}, {'e', kOnA}},
                 0,
                 0,
                 1},
        MenuCase{"TransparentItemStillAnswers",
                 [](MenuWorld& w) { w.a->setOpacity(0); },
                 {{'b', kOnA}, {'e', kOnA}},
                 1,
                 0,
                 0},
        MenuCase{"ReleasedAwayFromTheItem", nullptr, {{'b', kOnA}, {'m', kOffA}, {'e', kOffA}}, 0, 0, 0},
        MenuCase{"LeftAndCameBack", nullptr, {{'b', kOnA}, {'m', kOffA}, {'m', kOnA}, {'e', kOnA}}, 1, 0, 0},
        MenuCase{"SlidToTheOtherItem", nullptr, {{'b', kOnA}, {'m', kOnB}, {'e', kOnB}}, 0, 1, 0},
        MenuCase{"Cancelled", nullptr, {{'b', kOnA}, {'c', kOnA}}, 0, 0, 0},
        MenuCase{"TopmostOfOverlappingItems",
                 [](MenuWorld& w) { w.b->setPosition(rt::Vec2(330, 570)); },
                 {{'b', kOnA}, {'e', kOnA}},
                 0,
                 1,
                 0},
        MenuCase{"ScaledUpItemGrowsItsArea",
                 [](MenuWorld& w) { w.a->setScale(2.0f); },
                 {{'b', rt::Vec2(430, 568)}, {'e', rt::Vec2(430, 568)}},
                 1,
                 0,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWorld, ThePressedPictureShowsOnlyWhileTheFingerIsOnTheItem) {
    // Each call also checks that exactly one of the two pictures is visible, so no step can show
    // both or neither.
    const auto pressed = [this] {
        EXPECT_NE(a->getNormalImage()->isVisible(), a->getSelectedImage()->isVisible());
        return a->getSelectedImage()->isVisible();
    };
    EXPECT_FALSE(pressed());
    touchBegan(kOnA.x, kOnA.y);
    EXPECT_TRUE(pressed());
    touchMoved(kOffA.x, kOffA.y);
    EXPECT_FALSE(pressed());
    touchMoved(kOnA.x, kOnA.y);
    EXPECT_TRUE(pressed());
    touchEnded(kOnA.x, kOnA.y);
    EXPECT_FALSE(pressed());
    EXPECT_EQ(a->getContentSize(), rt::Size(120, 60)) << "the item keeps the normal picture's size";
}

TEST_F(MenuWorld, ASecondFingerIsIgnoredWhileOneIsTracked) {
    touchBegan(kOnA.x, kOnA.y, 1);
    touchBegan(kOnB.x, kOnB.y, 2);
    touchEnded(kOnB.x, kOnB.y, 2);
    EXPECT_EQ(activatedB, 0);
    // This one comes from the second finger: the busy menu refused it, so it went on to the
    // listener below. The first finger was swallowed.
    EXPECT_EQ(belowBegan, 1);
    // The second finger's release must not have ended the first one's press, which still activates
    // A here.
    touchEnded(kOnA.x, kOnA.y, 1);
    EXPECT_EQ(activatedA, 1);
}

TEST_F(MenuWorld, AnItemMayRemoveItsOwnMenuFromItsCallback) {
    // Replaces the callback from SetUp, so it has to count for itself. It runs inside the dispatch
    // of the touch's end, which means the menu is taken out of the tree while it is still handling
    // that touch.
    a->setCallback([this](rt::Ref* sender) {
        ++activatedA;
        EXPECT_EQ(sender, a);
        menu->removeFromParent();
    });
    tap(kOnA.x, kOnA.y);
    // From here on only the holder and the counters are read, since the menu and its items may no
    // longer exist.
    frames(2);
    EXPECT_EQ(activatedA, 1);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    tap(kOnA.x, kOnA.y);
    EXPECT_EQ(activatedA, 1);
    // The first tap was swallowed by the menu; the second finds no menu and reaches the listener
    // below.
    EXPECT_EQ(belowBegan, 1);
}

TEST_F(MenuWorld, LeavingTheSceneWhilePressedDropsThePress) {
    touchBegan(kOnA.x, kOnA.y);
    // Without a real press the checks after onExit would pass without proving anything.
    ASSERT_TRUE(a->isSelected());
    menu->onExit();
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    // Pairs the onExit called by hand, as the menu is still the holder's child and teardown should
    // find it in its entered state.
    menu->onEnter();
}

TEST_F(MenuWorld, ADisabledPictureShowsWhenThereIsOneAndTheNormalOneOtherwise) {
    MenuItemImage* withDisabled =
        MenuItemImage::create("test/button.png", "test/button_pushed.png", "test/square.png", nullptr);
    withDisabled->setEnabled(false);
    EXPECT_TRUE(withDisabled->getDisabledImage()->isVisible());
    EXPECT_FALSE(withDisabled->getNormalImage()->isVisible());
    // Item a was made without a disabled picture, so its normal one has to stay visible.
    a->setEnabled(false);
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    a->setEnabled(true);
    EXPECT_TRUE(a->getNormalImage()->isVisible());
}

TEST_F(MenuWorld, MenusAndItemsPassOpacityAndColourDownButSpritesDoNot) {
    rt::Label* caption = rt::Label::createWithTTF("Close", rt::FontRegistry::kLatinFont, 20.0f);
    a->addChild(caption);
    rt::Sprite* plate = rt::Sprite::create("test/square.png");
    rt::Sprite* onPlate = rt::Sprite::create("test/square.png");
    plate->addChild(onPlate);
    // The plate hangs on the holder, beside the menu, so the menu's opacity and colour don't reach
    // it.
    holder->addChild(plate);

    menu->setOpacity(128);
    menu->setColor(rt::Color3B(255, 0, 0));
    plate->setOpacity(100);
    EXPECT_EQ(a->getDisplayedOpacity(), 128);
    EXPECT_EQ(caption->getDisplayedOpacity(), 128);
    EXPECT_EQ(a->getNormalImage()->getDisplayedOpacity(), 128);
    EXPECT_EQ(caption->getDisplayedColor(), rt::Color3B(255, 0, 0));
    a->setOpacity(128);
    // Opacities multiply down the tree: 128 from the menu times 128 from the item, over 255, is
    // 64.25, cut to 64.
    EXPECT_EQ(caption->getDisplayedOpacity(), 64);
    // The plate's own 100 stops at the plate, so its child stays fully opaque.
    EXPECT_EQ(onPlate->getDisplayedOpacity(), 255);
}

TEST_F(MenuWorld, AMenuSitsAtTheOriginAndCoversTheVisibleArea) {
    Menu* fresh = Menu::create();
    EXPECT_EQ(fresh->getPosition(), rt::Vec2(0, 0));
    EXPECT_TRUE(fresh->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(fresh->getContentSize(), director->getVisibleSize());
    EXPECT_EQ(fresh->getBoundingBox().origin, rt::Vec2(0, 0));
    // The cast gives the null an item type, so the call passes one item that is null; it is left
    // out and the menu has no children.
    EXPECT_TRUE(Menu::create(static_cast<rt::MenuItem*>(nullptr))->getChildren().empty());
}

}  // namespace
