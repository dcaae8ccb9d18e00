// Opening the earlier managers on a live game's save changes only their own keys (and the love
// the time away costs, which the live game would take as well).
#include "superseded/SupersededFixture.h"

namespace {

using LiveSaveUntouchedTest = SupersededFixture;

TEST_F(LiveSaveUntouchedTest, OpeningEveryManagerKeepsTheLiveKeys) {
    DataManager* dm = load();
    dm->gold = 1234;
    dm->SaveGold();
    dm->SettingItem(5, 2, 3);
    dm->SaveEquip(1, 6, 2);
    store().setIntegerForKey("HuntType", 2);
    store().setStringForKey("HuntStartTime", std::to_string(kNow - 30));  // within the first hour

    dm->getDiaryMAX();  // the live getter writes its default once, as the live game's first hunt does

    const Snapshot before = snapshot();
    InvenManager::getInstance();
    SmithManager::getInstance()->createSmith(2);
    SmithManager::getInstance()->createEquip(1);
    SmithManager::getInstance()->createGift();
    HuntManager::getInstance();
    const std::set<std::string> changed = changedKeys(before, snapshot());
    EXPECT_EQ(changed, std::set<std::string>({"isStartItem"}));
    EXPECT_EQ(InvenManager::getInstance()->swordLine, 5);
    EXPECT_EQ(InvenManager::getInstance()->swordGrade, 2);
}

}  // namespace
