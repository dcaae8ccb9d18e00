// A small application standing in for the game in the host's tests: it launches the way the game
// does (design 640 x 1136, fixed height, 1/60 s), shows a scene whose look depends on the random
// source and on time, and writes down what reaches it: trips to the background and back (with
// the wall clock at that moment), touches in design coordinates and keys. The back key ends it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/app/Application.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Random.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Sprite.h"

namespace host_test {

// The listeners made at launch hold a pointer to this object, so it must outlive the scene and the
// director. The lists only grow; a test that needs a fresh one clears it.
class TestGame : public rt::Application {
  public:
    // Plain values taken at the moment of the event, so they can be read after the touch is over.
    struct Touched {
        std::string phase;  // "began", "moved", "ended", "cancelled"
        int id;
        rt::Vec2 location;
    };

    bool applicationDidFinishLaunching() override {
        rt::Director* director = rt::Director::getInstance();
        // A view set before the launch is kept. The window tests rely on this: they install one
        // with a frame of 360 x 640 points.
        if (!director->getOpenGLView()) director->setOpenGLView(rt::View::create("test"));
        // Under fixed height the width follows the frame: 360 x 640 points give 1136 * 360 / 640 =
        // 639 units, not 640.
        director->getOpenGLView()->setDesignResolutionSize(640.0f, 1136.0f,
                                                           rt::ResolutionPolicy::FIXED_HEIGHT);
        director->setDisplayStats(false);
        director->setAnimationInterval(1.0 / 60.0);
        launchedAt = rt::Clock::getInstance().now();

        rt::Scene* scene = rt::Scene::create();
        // Asked for after the design size is set, so that the layer below fills the visible area.
        const rt::Size visible = director->getVisibleSize();
        // Three draws from the seeded source, so runs with one seed share a background and another
        // seed gives another.
        rt::Color4B colour(static_cast<uint8_t>(rt::random(0, 255)), static_cast<uint8_t>(rt::random(0, 255)),
                           static_cast<uint8_t>(rt::random(0, 255)), 255);
        scene->addChild(rt::ColorLayer::create(colour, visible.width, visible.height), 0);
        marker = rt::Sprite::create("test/marker.png");
        marker->setPosition(rt::Vec2(100.0f, 568.0f));
        // 300 units in 2 s, so the marker is 75 units further after half a second. This is what
        // makes pictures depend on time.
        marker->runAction(rt::RepeatForever::create(rt::MoveBy::create(2.0f, rt::Vec2(300.0f, 0.0f))));
        scene->addChild(marker, 1);

        auto* touches = rt::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](rt::Touch* t, rt::Event*) {
            touched.push_back({"began", t->getId(), t->getLocation()});
            marker->setPosition(t->getLocation());
            // Claims the touch, so that its moves and its end are delivered here as well.
            return true;
        };
        touches->onTouchMoved = [this](rt::Touch* t, rt::Event*) {
            touched.push_back({"moved", t->getId(), t->getLocation()});
        };
        touches->onTouchEnded = [this](rt::Touch* t, rt::Event*) {
            touched.push_back({"ended", t->getId(), t->getLocation()});
        };
        touches->onTouchCancelled = [this](rt::Touch* t, rt::Event*) {
            touched.push_back({"cancelled", t->getId(), t->getLocation()});
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
        auto* keys = rt::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](rt::KeyCode key, rt::Event*) {
            // Written down before the director may be ended, so the key that ends the game is in
            // the list too.
            keysReleased.push_back(static_cast<int>(key));
            if (key == rt::KeyCode::BACK && backKeyEnds) rt::Director::getInstance()->end();
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        rt::Director::getInstance()->stopAnimation();
        lifecycle.push_back("background@" + std::to_string(rt::Clock::getInstance().now()));
    }
    void applicationWillEnterForeground() override {
        rt::Director::getInstance()->startAnimation();
        lifecycle.push_back("foreground@" + std::to_string(rt::Clock::getInstance().now()));
    }

    // Off by default, so a test can press back and go on stepping frames.
    bool backKeyEnds = false;
    int64_t launchedAt = 0;
    // Belongs to the scene; null before the launch and not to be used once the scene is gone.
    rt::Sprite* marker = nullptr;
    // Entries such as "background@" followed by the clock in whole seconds.
    std::vector<std::string> lifecycle;
    std::vector<Touched> touched;
    std::vector<int> keysReleased;
};

}  // namespace host_test
