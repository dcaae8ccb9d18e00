// An application showing one scene that a test builds on a full-screen layer, for the harness.
#pragma once

#include <functional>
#include <utility>

#include "runtime/app/Application.h"
#include "runtime/app/Director.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Scene.h"
#include "support/Harness.h"

namespace host_test {

class SceneApp : public rt::Application {
  public:
    explicit SceneApp(std::function<void(rt::Layer*)> build) : build_(std::move(build)) {}
    bool applicationDidFinishLaunching() override {
        rt::Director* director = rt::Director::getInstance();
        director->getOpenGLView()->setDesignResolutionSize(640, 1136, rt::ResolutionPolicy::FIXED_HEIGHT);
        rt::Scene* scene = rt::Scene::create();
        rt::Layer* layer = rt::Layer::create();
        scene->addChild(layer);
        build_(layer);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

  private:
    std::function<void(rt::Layer*)> build_;
};

// Harness options whose game shows what `build` places.
inline harness::HarnessOptions showing(std::function<void(rt::Layer*)> build) {
    harness::HarnessOptions options;
    options.makeApplication = [build] { return new SceneApp(build); };
    return options;
}

}  // namespace host_test
