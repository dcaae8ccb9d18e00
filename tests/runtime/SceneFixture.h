// Shared pieces of the runtime tests: a director running one scene, stepped in frames of exactly
// 1/60 s, and a renderer that records what the draw pass hands it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "runtime/app/Director.h"
#include "runtime/base/Ref.h"
#include "runtime/platform/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Scene.h"

namespace rt_test {

constexpr float kFrame = 1.0f / 60.0f;

class RecordingRenderer : public rt::Renderer {
  public:
    struct Batch {
        const rt::Texture* texture;
        std::vector<rt::Vertex> vertices;
        std::vector<int> indices;
    };
    void drawTriangles(const rt::Texture* texture, const rt::Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override {
        batches.push_back({texture, std::vector<rt::Vertex>(vertices, vertices + vertexCount),
                           std::vector<int>(indices, indices + indexCount)});
    }
    void pushClipRect(const rt::Rect&) override {}
    void popClipRect() override {}

    std::vector<Batch> batches;
};

// A director with a scene that has entered (one frame has run).
class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        director = rt::Director::getInstance();
        scene = rt::Scene::create();
        director->runWithScene(scene);
        frames(1);
    }
    void TearDown() override { rt::Director::destroyInstance(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(kFrame);
    }

    rt::Director* director = nullptr;
    rt::Scene* scene = nullptr;
};

}  // namespace rt_test
