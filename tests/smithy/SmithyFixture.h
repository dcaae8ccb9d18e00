// The hub entered from the title (opening seen, tutorial finished), with helpers for the smithy's
// screens: the simulation manager, the activity layer's nodes, log counts and sounds.
#pragma once

#include <string>
#include <vector>

#include "hub/HubFixture.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Audio.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/SimulManager.h"
#include "story/TalkManager.h"

namespace smithy_test {

class SmithyFixture : public hub_test::HubFixture {
  protected:
    void enterSmithy() {
        enterHub();
        game->advance(0.6);  // the curtain of the hub's entry has faded
        simul = SimulManager::getInstance();
    }
    // The first activity (after `after`) whose duration is `seconds`; 0 when none.
    int activityLasting(int seconds, int after = 1) const {
        for (int id = after + 1; id <= SimulManager::kActivityCount; ++id)
            if (simul->activity(id) && simul->activity(id)->duration == seconds) return id;
        return 0;
    }
    // Offers `id` in the first slot and rebuilds the screen, as the planner would have it.
    void offer(int a, int b = 0, int c = 0) {
        simul->slot[0] = a;
        simul->slot[1] = b;
        simul->slot[2] = c;
        ui->createSimul(1);
    }
    static size_t logCount(const std::string& text) {
        size_t n = 0;
        for (const std::string& line : rt::LogSink::getInstance().lines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    std::vector<rt::Sprite*> visiblePictures(const std::string& picture) const {
        std::vector<rt::Sprite*> out;
        for (rt::Sprite* s : game->findByPicture(picture))
            if (game->isReallyVisible(s)) out.push_back(s);
        return out;
    }
    bool showsText(const std::string& text) const {
        for (rt::Label* label : game->findByText(text))
            if (game->isReallyVisible(label)) return true;
        return false;
    }
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const rt::AudioEvent& e : game->audioEvents())
            if (e.action == "playEffect") out.push_back(e.file);
        return out;
    }
    size_t effectCount(const std::string& file) const {
        size_t n = 0;
        for (const std::string& e : effects())
            if (e == file) ++n;
        return n;
    }

    // A new visitor's greeting open on the hub's talk layer, as the activity screen starts it.
    void greet() {
        TalkManager* talk = TalkManager::getInstance();
        talk->visitorName = "Vinella";
        talk->TalkSetting(26);
        talk->CreateUI(ui->talkLayer, 0);
        ASSERT_EQ(talk->TalkState, 26);
    }
    // Back from the mini-game (or any scene) to a new hub, its first frames run.
    void backToHub() {
        rt::Director::getInstance()->replaceScene(MainScene::createScene());
        game->advance(0.6);
        ui = UIManager::getInstance();
    }
    // Nothing the player cannot see waits for a tap: the first tap on the room tab opens the room.
    void expectNoConversationLeft() {
        EXPECT_EQ(TalkManager::getInstance()->TalkState, 0);
        EXPECT_EQ(TalkManager::getInstance()->queuedCount(), 0);
        tapTab(kTabRoom);
        game->advance(0.6);
        EXPECT_EQ(ui->mainTab, kTabRoom);
    }

    SimulManager* simul = nullptr;
};

}  // namespace smithy_test
