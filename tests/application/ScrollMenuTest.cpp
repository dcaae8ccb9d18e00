// The clipped menu of the scrolling lists: a press inside the window activates its row, a drag of
// more than 20 units does not, a touch that begins outside the window is not taken, and every
// touch still reaches the scroll view beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/ScrollMenu.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/MenuItem.h"
#include "application/WidgetFixture.h"

namespace shell_test {
namespace {

// Puts a ScrollMenu with one row inside a listening layer and counts what each of them receives.
// The menu is a child of the list, so hiding, removing or re-adding the list takes the menu with
// it.
class ScrollMenuTest : public WidgetFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, because the scene and the director used below come from it.
        WidgetFixture::SetUp();
        // The scroll view beneath: a layer that takes every touch without swallowing it.
        list = rt::Layer::create();
        scene->addChild(list, 0);
        auto* listener = rt::EventListenerTouchOneByOne::create();
        // Returning true claims the touch; a listener that refuses the beginning is not told of
        // the end, and listEnded would stay at zero.
        listener->onTouchBegan = [this](rt::Touch*, rt::Event*) {
            ++listBegan;
            return true;
        };
        listener->onTouchEnded = [this](rt::Touch*, rt::Event*) { ++listEnded; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, list);

        // The window of the list: (0, 120) to (640, 810); a row button at (320, 400), 400 x 100.
        menu = ScrollMenu::nullcreate(rt::Vec2(0.0f, 120.0f), rt::Size(640.0f, 690.0f));
        // With the menu at the origin, a row's position and a touch's position are given in the
        // same numbers.
        menu->setPosition(rt::Vec2(0.0f, 0.0f));
        row = addRow(rt::Vec2(320.0f, 400.0f));
        list->addChild(menu, 1);
        frames(1);
    }

    // The position is the middle of the row, so one at (320, 400) covers x 120 to 520 and y 350 to
    // 450. All rows add to the same counter, which therefore tells how many activations there were
    // but not of which row.
    rt::MenuItem* addRow(const rt::Vec2& at) {
        rt::MenuItem* item = rt::MenuItem::create([this](rt::Ref*) { ++activated; });
        item->setContentSize(rt::Size(400.0f, 100.0f));
        item->setPosition(at);
        menu->addChild(item);
        return item;
    }

    // A touch from `from` over `path` to its end, lifted where it ends.
    void stroke(const rt::Vec2& from, const std::vector<rt::Vec2>& path) {
        press(from);
        // The points here are screen positions, unlike the offsets kept in TravelCase. An empty
        // path lifts the touch where it was pressed.
        for (const rt::Vec2& p : path) move(p);
        lift(path.empty() ? from : path.back());
    }

    rt::Layer* list = nullptr;
    ScrollMenu* menu = nullptr;
    rt::MenuItem* row = nullptr;
    int activated = 0;
    int listBegan = 0;
    int listEnded = 0;
};

struct TravelCase {
    const char* name;
    std::vector<rt::Vec2> path;  // offsets from the press at (320, 400)
    bool activates;
};

TEST_F(ScrollMenuTest, APressActivatesAndADragOfMoreThanTwentyUnitsDoesNot) {
    // The limit holds for each axis by itself and includes 20: the move by (-20, 20) is about 28
    // units long and still activates. Only the place of the lift counts, so wandering 150 away and
    // ending 5 from the press activates too. The scrolling case ends at y = 355, still on the row,
    // and is refused for its 45 units of travel.
    const TravelCase cases[] = {
        {"still", {}, true},
        {"20 right", {{20, 0}}, true},
        {"20 down", {{0, -20}}, true},
        {"20 left and up", {{-20, 20}}, true},
        {"21 right", {{21, 0}}, false},
        {"21 left", {{-21, 0}}, false},
        {"21 up", {{0, 21}}, false},
        {"21 down", {{0, -21}}, false},
        {"wanders off and back", {{60, 0}, {150, 30}, {5, 0}}, true},
        {"scrolls the list", {{0, -10}, {0, -30}, {0, -45}}, false},
    };
    const rt::Vec2 start(320.0f, 400.0f);
    for (const TravelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one menu and one list, so the counters start again for each.
        activated = 0;
        listBegan = listEnded = 0;
        std::vector<rt::Vec2> path;
        for (const rt::Vec2& offset : c.path) path.push_back(start + offset);
        stroke(start, path);
        EXPECT_EQ(activated, c.activates ? 1 : 0);
        // Whether or not the row was activated, it must end up unselected and the menu waiting, or
        // the next press would start from a leftover state.
        EXPECT_FALSE(row->isSelected());
        EXPECT_EQ(menu->getState(), rt::Menu::State::WAITING);
        // The list beneath had the touch too, from its beginning to its end.
        EXPECT_EQ(listBegan, 1);
        EXPECT_EQ(listEnded, 1);
    }
}

TEST_F(ScrollMenuTest, APressThatActivatesARowKeepsItsTapForTheScreenToLeaveAlone) {
    // The screen beneath asks at the touch's end, after the menu, as the hub's handler does.
    int taken = 0;
    int ended = 0;
    auto* screen = rt::EventListenerTouchOneByOne::create();
    screen->onTouchBegan = [](rt::Touch*, rt::Event*) {
        // A new touch drops any tap remembered from an earlier one, so the answer at its end
        // concerns this touch alone.
        ScrollMenu::forgetTap();
        return true;
    };
    screen->onTouchEnded = [&](rt::Touch* touch, rt::Event*) {
        ++ended;
        // Asks whether this very touch has already activated a row; if so, the screen should not
        // act on it as well.
        if (ScrollMenu::takeTap(touch)) ++taken;
    };
    rt::Layer* below = rt::Layer::create();
    // Order -1 puts this layer under the list, so the menu has dealt with the touch before the
    // screen asks about it.
    scene->addChild(below, -1);
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(screen, below);
    frames(1);
    struct Case {
        const char* name;
        rt::Vec2 from;
        std::vector<rt::Vec2> path;
        int taken;
    };
    // The last case moves only 15 units, within the limit of 20, but ends at y = 455, above the
    // row's top edge at 450. Staying on the row is thus a condition of its own. The tap at (600,
    // 700) is inside the window but beside the row, which ends at x = 520.
    const Case cases[] = {
        {"a tap on the row", {320, 400}, {}, 1},
        {"a drag from the row", {320, 400}, {{320, 450}}, 0},
        {"a tap beside the row", {600, 700}, {}, 0},
        {"a press slid off the row's edge", {320, 440}, {{320, 455}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taken = ended = listEnded = 0;
        stroke(c.from, c.path);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(listEnded, 1) << "the list beneath still hears the end";
    }
}

TEST_F(ScrollMenuTest, ARowScrolledOutOfTheWindowCannotBePressed) {
    // This row covers y 50 to 150, so its lower part lies outside the window while still being
    // part of the row.
    addRow(rt::Vec2(320.0f, 100.0f));  // straddles the window's bottom edge at 120
    addRow(rt::Vec2(320.0f, 860.0f));  // straddles its top edge at 810
    struct Case {
        rt::Vec2 at;
        bool activates;
    };
    // Both edges belong to the window: 120 and 810 activate, 119 and 811 do not. Every point lies
    // on one of the added rows, so a refusal comes from the window and not from a missing row.
    const Case cases[] = {{{320, 60}, false}, {{320, 119}, false}, {{320, 120}, true},
                          {{320, 810}, true}, {{320, 811}, false}, {{320, 900}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.y));
        activated = 0;
        listBegan = 0;
        tap(c.at);
        EXPECT_EQ(activated, c.activates ? 1 : 0);
        EXPECT_EQ(listBegan, 1);  // the scroll view still gets it
    }
}

TEST_F(ScrollMenuTest, AHiddenOrDisabledMenuTakesNoTouchInsideItsWindow) {
    struct Case {
        const char* name;
        bool menuVisible;
        bool menuEnabled;
        bool listVisible;
    };
    const Case cases[] = {{"hidden", false, true, true},
                          {"disabled", false, false, true},
                          {"disabled only", true, false, true},
                          {"parent hidden", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets all three switches, so nothing carries over from the case before.
        menu->setVisible(c.menuVisible);
        menu->setEnabled(c.menuEnabled);
        list->setVisible(c.listVisible);
        activated = 0;
        tap(rt::Vec2(320.0f, 400.0f));
        EXPECT_EQ(activated, 0);
    }
    // With everything switched back on the same tap works, which shows that the refusals came from
    // the switches. The counter was left at 0 by the last case.
    menu->setVisible(true);
    menu->setEnabled(true);
    list->setVisible(true);
    tap(rt::Vec2(320.0f, 400.0f));
    EXPECT_EQ(activated, 1);
}

TEST_F(ScrollMenuTest, AWindowWithoutAreaIsRefusedAndTheOldOneKept) {
    const rt::Size refused[] = {{0.0f, 100.0f}, {100.0f, 0.0f}, {-5.0f, 100.0f}, {100.0f, -1.0f}};
    for (const rt::Size& size : refused) {
        // Clearing the log makes each refused size write its own message, instead of passing on
        // the one before.
        rt::LogSink::getInstance().clear();
        menu->setScrollView(rt::Vec2(10.0f, 10.0f), size);
        EXPECT_EQ(menu->getScrollView(), rt::Rect(0.0f, 120.0f, 640.0f, 690.0f));
        EXPECT_TRUE(
            rt::LogSink::getInstance().contains("Assert failed: ScrollMenu::setScrollView is fail !!!"));
        EXPECT_TRUE(rt::LogSink::getInstance().contains("setScrollView"));
    }
    // A window with an area does replace the old one: it spans y 300 to 500, and the row at 400
    // can still be pressed.
    menu->setScrollView(rt::Vec2(0.0f, 300.0f), rt::Size(640.0f, 200.0f));
    tap(rt::Vec2(320.0f, 400.0f));
    EXPECT_EQ(activated, 1);
}

TEST_F(ScrollMenuTest, LeavingTheSceneMidPressDropsTheSelection) {
    press(rt::Vec2(320.0f, 400.0f));
    ASSERT_TRUE(row->isSelected());
    // Removal gives up the parent's hold on the list, so the test keeps its own until the list is
    // back in the scene.
    list->retain();
    // Passing false leaves out the cleanup, since the list goes back into the scene below.
    list->removeFromParentAndCleanup(false);
    EXPECT_FALSE(row->isSelected());
    EXPECT_EQ(menu->getState(), rt::Menu::State::WAITING);
    scene->addChild(list, 0);
    list->release();
    frames(1);
    // The finger is lifted over the row again, but its press was dropped when the list left, so
    // nothing may be activated.
    lift(rt::Vec2(320.0f, 400.0f));
    EXPECT_EQ(activated, 0);
}

TEST_F(ScrollMenuTest, MadeFromItemsItHoldsThemInOrderUpToTheFirstNone) {
    rt::MenuItem* a = rt::MenuItem::create();
    rt::MenuItem* b = rt::MenuItem::create();
    rt::MenuItem* c = rt::MenuItem::create();
    // The null ends the argument list, so the item after it is never added and only two children
    // are expected.
    ScrollMenu* made = ScrollMenu::create(rt::Vec2(0.0f, 0.0f), rt::Size(10.0f, 10.0f), a, b, nullptr, c);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->getChildrenCount(), 2u);
    EXPECT_EQ(made->getChildren()[0], a);
    EXPECT_EQ(made->getChildren()[1], b);
    // The items get rising orders as they are added; the second one has 1.
    EXPECT_EQ(b->getLocalZOrder(), 1);
    // Its own set-up: centred on the window, the window's size, sharing touches.
    EXPECT_TRUE(made->isIgnoreAnchorPointForPosition());
    // The middle and the size are those of the whole 640 x 1136 screen, not of the 10 x 10 scroll
    // window passed in.
    EXPECT_EQ(made->getPosition(), rt::Vec2(320.0f, 568.0f));
    EXPECT_EQ(made->getContentSize(), rt::Size(640.0f, 1136.0f));
    // Not swallowing is what lets the scroll view beneath hear the touches that the menu takes.
    EXPECT_FALSE(made->isSwallowTouches());
    EXPECT_TRUE(made->isCascadeOpacityEnabled());
}

}  // namespace
}  // namespace shell_test
