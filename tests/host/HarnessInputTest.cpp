/*
 * Boots small scenes in the harness and drives them as a player would, checking what each input
 * returns, what the scene then shows and how many frames went by. Each test hands a build lambda
 * to showing(); it runs while the application launches, so the node pointers it fills are usable
 * only after boot(). Frame counts are compared as differences, because booting may already have
 * drawn some.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SceneApp.h"
#include "host/DesktopHostActivity.h"
#include "host/HostInfo.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/Sequence.h"
#include "runtime/actions/Show.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/HostBridge.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/Label.h"
#include "state/GameSharing.h"
#include "support/Harness.h"

using harness::Harness;
using harness::HarnessOptions;
using host_test::showing;

namespace {

TEST(HarnessInput, TouchesGoDownMoveAndLiftFrameByFrameAndSayWhetherTheyWereTaken) {
    std::vector<std::string> phases;
    // Null until boot() has run the build lambda, which captures it by reference; the listener
    // below is therefore added after the boot.
    rt::Layer* lower = nullptr;
    Harness game(showing([&](rt::Layer* layer) {
        lower = rt::Layer::create();
        // Half of the 1136 design height, so there is room above the layer for touches that miss
        // it.
        lower->setContentSize(rt::Size(640, 568));
        layer->addChild(lower);
    }));
    ASSERT_TRUE(game.boot());
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](rt::Touch* t, rt::Event*) {
        // Returning false declines the touch: no moved or ended call follows for it, and
        // touchDown() reports that nobody took it.
        if (!lower->getBoundingBox().containsPoint(t->getLocation())) return false;
        phases.push_back("began");
        return true;
    };
    listener->onTouchMoved = [&](rt::Touch* t, rt::Event*) {
        phases.push_back("moved " + std::to_string(static_cast<int>(t->getLocation().y)));
    };
    listener->onTouchEnded = [&](rt::Touch*, rt::Event*) { phases.push_back("ended"); };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              lower);

    // Down, two moves and up take one frame each, which makes the 4 checked below.
    const unsigned long long before = game.frameCount();
    EXPECT_TRUE(game.touchDown(rt::Vec2(100, 100)));
    EXPECT_EQ(phases, std::vector<std::string>{"began"});
    game.touchMove(rt::Vec2(100, 200));
    game.touchMove(rt::Vec2(100, 300));
    game.touchUp(rt::Vec2(100, 300));
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved 200", "moved 300", "ended"}));
    EXPECT_EQ(game.frameCount() - before, 4u);

    EXPECT_FALSE(game.touchDown(rt::Vec2(100, 1000)));  // above the layer: nobody takes it
    game.touchUp(rt::Vec2(100, 1000));
    // At y 50 the tap falls inside the 568 high layer and is taken; at y 900 it falls above it and
    // is not.
    EXPECT_TRUE(game.tap(300, 50));
    EXPECT_FALSE(game.tap(300, 900));
    // A finger put down while another is held lifts the first one where it was.
    EXPECT_TRUE(game.touchDown(rt::Vec2(10, 10)));
    EXPECT_TRUE(game.touchDown(rt::Vec2(20, 20)));
    game.touchUp(rt::Vec2(20, 20));
    // The four are the drag, the tap at (300, 50), the finger at (10, 10) lifted by the second
    // touch, and that second finger. Refused touches add none.
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "ended"), 4);
    EXPECT_EQ(rt::Director::getInstance()->getEventDispatcher()->activeTouchCount(), 0u);
}

TEST(HarnessInput, TypingGoesToTheBoxBeingEditedAndReturnEndsIt) {
    rt::EditBox* field = nullptr;
    Harness game(showing([&](rt::Layer* layer) {
        field = rt::EditBox::create(rt::Size(400, 60));
        field->setPlaceHolder("Your name");
        // The limit counts characters, not bytes: the three-byte character typed below uses one
        // place of the four, which leaves room for "Ari" and drops the last letter.
        field->setMaxLength(4);
        field->setPosition(320, 700);
        layer->addChild(field);
    }));
    ASSERT_TRUE(game.boot());
    const unsigned long long before = game.frameCount();
    EXPECT_FALSE(game.typeText("Aria"));  // no box is being edited: nothing typed, no frame
    EXPECT_FALSE(game.pressBackspace());
    EXPECT_FALSE(game.pressReturn());
    EXPECT_EQ(game.frameCount(), before);
    // An empty field shows its placeholder as an ordinary text on screen, and that is what the
    // test taps to start editing.
    EXPECT_EQ(game.textsOnScreen("Your name").size(), 1u);

    ASSERT_TRUE(game.tap(game.textsOnScreen("Your name")[0]));
    ASSERT_TRUE(field->isEditing());
    EXPECT_TRUE(game.typeText("\xed\x95\x9c"));  // one character of three bytes
    EXPECT_TRUE(game.typeText("Aria"));          // the box holds four characters
    // The literal is split because a hex escape takes in every hex digit that follows it, and the
    // A of "Ari" is one.
    EXPECT_EQ(field->getText(),
              "\xed\x95\x9c"
              "Ari");
    // Each press removes one whole character, so two presses leave the first character and the A.
    EXPECT_TRUE(game.pressBackspace());
    EXPECT_TRUE(game.pressBackspace());
    EXPECT_EQ(field->getText(),
              "\xed\x95\x9c"
              "A");
    EXPECT_TRUE(game.pressReturn());
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(game.textsOnScreen("\xed\x95\x9c"
                                 "A")
                  .size(),
              1u);
    // Two frames for the tap that opens the field, then one for each of the two typings, two
    // backspaces and the return. The refused keys before them added none.
    EXPECT_EQ(game.frameCount() - before, 2u + 5u);
}

TEST(HarnessInput, WaitingUntilAConditionHoldsStopsAtTheFrameLimit) {
    rt::Label* late = nullptr;
    Harness game(showing([&](rt::Layer* layer) {
        late = rt::Label::createWithTTF("Ready", rt::FontRegistry::kLatinFont, 30);
        late->setPosition(320, 568);
        late->setVisible(false);
        // The label stays hidden for a second of game time, and a hidden label is not among the
        // texts on screen, so the condition turns true only after Show has run.
        late->runAction(rt::Sequence::create(rt::DelayTime::create(1.0f), rt::Show::create()));
        layer->addChild(late);
    }));
    ASSERT_TRUE(game.boot());
    const auto ready = [&] { return !game.textsOnScreen("Ready").empty(); };
    unsigned long long before = game.frameCount();
    // Thirty frames are about half a second, too short for the one second delay, so the wait gives
    // up having used its whole allowance.
    EXPECT_FALSE(game.waitUntil(ready, 30));
    EXPECT_EQ(game.frameCount() - before, 30u);
    before = game.frameCount();
    EXPECT_TRUE(game.waitUntil(ready, 600));
    EXPECT_LT(game.frameCount() - before, 60u);  // about half a second was left of the delay
    before = game.frameCount();
    EXPECT_TRUE(game.waitUntil(ready, 600));  // already true: no frame
    EXPECT_EQ(game.frameCount(), before);
}

TEST(HarnessInput, TheDesktopHostStandInAnswersHostCallsWhenAskedFor) {
    for (const bool install : {false, true}) {
        SCOPED_TRACE(install ? "with the stand-in" : "without it");
        HarnessOptions options = showing([](rt::Layer*) {});
        options.installDesktopHost = install;
        Harness game(options);
        ASSERT_TRUE(game.boot());
        EXPECT_EQ(game.desktopHost() != nullptr, install);
        game.store().setIntegerForKey("GOLD", 1000);
        rt::HostBridge::getInstance().callStatic(GameSharing::kActivityClass, "CloudSave", "()V", {});
        // The calls are looked at only after two more frames have run.
        game.frames(2);
        // An assert rather than an expect, because back() on an empty list is undefined.
        ASSERT_FALSE(game.hostCalls().empty());
        EXPECT_EQ(game.hostCalls().back().method, "CloudSave");
        EXPECT_EQ(game.hostCalls().back().handled, install);
        if (install) { EXPECT_TRUE(std::filesystem::exists(game.desktopHost()->backupPath())); }
    }
}

TEST(HarnessInput, LocalTimeIsReadInTheChosenZone) {
    struct Case {
        const char* zone;
        int hour;  // at the harness's start, midnight UTC
    };
    // Seoul is nine hours ahead of UTC, giving 9. New York is five behind in winter, so midnight
    // UTC is 19 on the evening before.
    for (const Case c : {Case{"UTC", 0}, Case{"Asia/Seoul", 9}, Case{"America/New_York", 19}}) {
        SCOPED_TRACE(c.zone);
        HarnessOptions options = showing([](rt::Layer*) {});
        options.timeZone = c.zone;
        Harness game(options);
        ASSERT_TRUE(game.boot());
        EXPECT_EQ(rt::Clock::getInstance().localTime().tm_hour, c.hour);
    }
}

}  // namespace
