// The hub entered from the title over a settled saved game with a few pieces to play with: two
// armours (one worn), a gift, gold, level 3 and love below its maximum.
#pragma once

#include <string>

#include "hub/HubFixture.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItem.h"
#include "story/TalkManager.h"
#include "tournament/TourManager.h"

namespace popups_test {

class PopupFixture : public hub_test::HubFixture {
  protected:
    void seedSave() {
        make();
        rt::KeyValueStore& kv = game->store();
        kv.setBoolForKey("isStart", true);
        kv.setStringForKey("KnightName", "Ria");
        kv.setIntegerForKey("LV", 3);
        kv.setIntegerForKey("GOLD", 5000);
        kv.setIntegerForKey("MAXLOVE", 60);
        kv.setIntegerForKey("LOVE", 40);
        for (const char* k : {"Sword", "Armor", "Helmet"}) kv.setIntegerForKey(k, 1);
        kv.setIntegerForKey("Inven0_0Num", 1);   // sword 1, worn
        kv.setIntegerForKey("Inven23_0Num", 1);  // armour 1, worn
        kv.setIntegerForKey("Inven24_2Num", 1);  // armour 2 at grade 2, spare
        kv.setIntegerForKey("Inven46_0Num", 1);  // helmet 1, worn
        kv.setIntegerForKey("Inven79_2Num", 2);  // two Gnome Dolls at grade 2 (love 10 each)
    }
    void enterSettledHub() {
        seedSave();
        enterHub();
        game->advance(1.0);
    }
    // The first label showing `text` that lies in the running scene, or null.
    rt::Label* label(const std::string& text) const {
        for (rt::Label* l : game->findByText(text))
            if (l->getScene()) return l;
        return nullptr;
    }
    // Taps the button that carries the caption `text`; false when no such caption is shown.
    bool tapCaption(const std::string& text) {
        rt::Label* l = label(text);
        if (!l) return false;
        const bool tapped = game->tap(l);
        game->frames(2);
        return tapped;
    }
    // The league list, opened from the talk menu's battle event.
    void openLeagues() {
        ui->createTalkBox();
        ui->doTalkEvent(2);
        ui->doBattle();
        game->advance(0.6);
    }
    // The Enter button of the league row whose fee is shown.
    rt::MenuItem* enterOf(int league) {
        rt::Label* fee = label(std::to_string(league * league * 500) + "G");
        return fee ? dynamic_cast<rt::MenuItem*>(fee->getParent()) : nullptr;
    }
    std::string labelRow(int row) const { return ui->labelText(row); }
    TalkManager* talk() const { return TalkManager::getInstance(); }
    TourManager* tour() const { return TourManager::get_instance(); }
    int key(const std::string& k) { return game->store().getIntegerForKey(k); }
};

}  // namespace popups_test
