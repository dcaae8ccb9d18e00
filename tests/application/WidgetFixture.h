// A director running one empty scene, stepped in frames of 1/60 s, with touches fed through the
// director's input queue as the backends feed them: for the shell's widgets, without the game.
#pragma once

#include <gtest/gtest.h>

#include "runtime/app/Director.h"
#include "runtime/base/Types.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Scene.h"

namespace shell_test {

class WidgetFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        rt::Director::destroyInstance();
        director = rt::Director::getInstance();
        rt::View* view = rt::View::create("test");
        view->setFrameSize(640.0f, 1136.0f);
        view->setDesignResolutionSize(640.0f, 1136.0f, rt::ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        scene = rt::Scene::create();
        director->runWithScene(scene);
        frames(1);
    }
    void TearDown() override { rt::Director::destroyInstance(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(1.0f / 60.0f);
    }
    void press(const rt::Vec2& at) {
        director->queueTouchBegan(touchId, at);
        frames(1);
    }
    void move(const rt::Vec2& to) {
        director->queueTouchMoved(touchId, to);
        frames(1);
    }
    void lift(const rt::Vec2& at) {
        director->queueTouchEnded(touchId, at);
        frames(1);
        ++touchId;
    }
    void tap(const rt::Vec2& at) {
        press(at);
        lift(at);
    }

    rt::Director* director = nullptr;
    rt::Scene* scene = nullptr;
    int touchId = 1;
};

}  // namespace shell_test
