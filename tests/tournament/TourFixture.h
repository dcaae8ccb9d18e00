// A fresh saved game and no league manager until the test asks for one.
#pragma once

#include "state/StateFixture.h"
#include "tournament/TourManager.h"

class TourFixture : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        TourManager::releaseInstance();
    }
    void TearDown() override {
        TourManager::releaseInstance();
        StateFixture::TearDown();
    }
    static rt::Random& rng() { return rt::Random::getInstance(); }
    TourManager* tour() {
        load();
        return TourManager::get_instance();
    }
};
