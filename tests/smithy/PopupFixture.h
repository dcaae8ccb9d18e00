// A director running one empty scene over a fresh in-memory saved game, stepped in frames of 1/60 s,
// for the smithy's popups without the whole game.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/ItemInfoManager.h"
#include "runtime/platform/Audio.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Language.h"
#include "runtime/platform/Random.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "application/WidgetFixture.h"
#include "state/DataManager.h"

namespace smithy_test {

// Gives each popup test a fresh host layer in the scene and functions that search that scene for
// texts and pictures. The searches walk the node tree anew on each call, so they show the scene as
// it is at that moment. They do not look at visibility: a hidden node is found like any other.
class PopupFixture : public shell_test::WidgetFixture {
  protected:
    // The managers live longer than a test, so both are dropped before anything is set up. The
    // store, clock, seed and language are in place before the base set-up runs, and host comes
    // after it because it needs the scene. Sounds are cleared late, so that those of the set-up do
    // not count.
    void SetUp() override {
        DataManager::ReleaseInstance();
        ItemInfoManager::releaseInstance();
        rt::FileUtils::getInstance().setAssetRoot(TARNWICK_ASSETS);  // the picture manifest's sizes
        rt::KeyValueStore::getInstance().setReadOnly(false);
        rt::KeyValueStore::getInstance().open(":memory:");
        rt::Clock::getInstance().setFixed(1767225600);
        rt::Random::getInstance().seed(7);
        rt::Language::getInstance().setCurrentLanguage(rt::LanguageType::ENGLISH);
        WidgetFixture::SetUp();
        rt::AudioEngine::getInstance().clearEvents();
        host = rt::Layer::create();
        scene->addChild(host);
    }
    void TearDown() override {
        // The popup manager goes first, while the base fixture still stands, and the saved data
        // goes last.
        ItemInfoManager::releaseInstance();
        WidgetFixture::TearDown();
        DataManager::ReleaseInstance();
    }

    // Every node under `root`, depth first.
    static void collect(rt::Node* root, std::vector<rt::Node*>& out) {
        for (rt::Node* child : root->getChildren()) {
            // A parent is listed before its children, and root itself is left out.
            out.push_back(child);
            collect(child, out);
        }
    }
    // The pointers do not own their nodes, so use the list before a frame or a call can remove
    // any.
    std::vector<rt::Node*> all() const {
        std::vector<rt::Node*> out;
        collect(scene, out);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (rt::Node* n : all())
            if (auto* label = dynamic_cast<rt::Label*>(n)) out.push_back(label->getString());
        return out;
    }
    // The whole text must match: "7" is not found in a label that reads "17".
    bool hasText(const std::string& text) const {
        for (const std::string& t : texts())
            if (t == text) return true;
        return false;
    }
    bool hasPicture(const std::string& picture) const {
        for (rt::Node* n : all())
            if (auto* sprite = dynamic_cast<rt::Sprite*>(n))
                if (sprite->getPictureName() == picture) return true;
        return false;
    }

    // The effect files played since the set-up, in order.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const rt::AudioEvent& e : rt::AudioEngine::getInstance().events())
            if (e.action == "playEffect") out.push_back(e.file);
        return out;
    }

    // The layer the popups are opened on. A test may remove it from the scene and must then open
    // on another.
    rt::Layer* host = nullptr;
};

}  // namespace smithy_test
