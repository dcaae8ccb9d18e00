// A running hub with the earlier interface built on it by its set-up.
#pragma once

#include <gtest/gtest.h>

#include "hub/HubFixture.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/Sprite.h"
#include "story/TalkManager.h"
#include "superseded/SupersededHub.h"

namespace oldhub_test {

class OldHubFixture : public hub_test::HubFixture {
  public:
    // Open to the tables' lambdas, which reach the fixture through a reference.
    using HubFixture::data;
    using HubFixture::game;
    using HubFixture::logged;
    using HubFixture::ui;

    // Enters the hub and builds the earlier interface on it.
    void buildOld() {
        enterHub();
        old = SupersededHub::setUp(hubLayer());
        ASSERT_NE(old, nullptr);
        talk = TalkManager::getInstance();
    }
    size_t childrenOf(const rt::WeakPtr<rt::Layer>& layer) const {
        return layer ? layer->getChildrenCount() : 0;
    }
    // Lets every fade of 0.5 s and the removals after it run.
    void settle() { game->advance(0.6); }

    SupersededHub* old = nullptr;
    TalkManager* talk = nullptr;
};

}  // namespace oldhub_test
