// Switching the language renames what stands on screen: the tabs and the offered activities.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "state/SimulManager.h"

namespace {

class LanguageSwitchTest : public popups_test::PopupFixture {};

TEST_F(LanguageSwitchTest, TheOfferedActivitiesAreRenamedInTheNewLanguage) {
    enterSettledHub();
    ASSERT_EQ(ui->simulShown, 1) << "the hub should open on the activity screen";
    SimulManager* simul = ui->simul;
    ASSERT_NE(simul, nullptr);
    int offered = 0;
    for (int i = 0; i < 3; ++i) {
        if (!simul->activity(simul->slot[i])) continue;
        ASSERT_NE(ui->simulButtonLabels[i], nullptr);
        EXPECT_EQ(ui->simulButtonLabels[i]->getString(), simul->activity(simul->slot[i])->name);
        ++offered;
    }
    ASSERT_GT(offered, 0);
    const int before = data->language;
    // Cycle through every language and back: at each one the buttons show the names of that one.
    for (int n = 0; n < 6; ++n) {
        ui->ChangeLANG();
        SCOPED_TRACE(data->language);
        for (int i = 0; i < 3; ++i) {
            const s_SimulData* offer = simul->activity(simul->slot[i]);
            if (!offer || !ui->simulButtonLabels[i]) continue;
            EXPECT_EQ(ui->simulButtonLabels[i]->getString(), offer->name);
        }
        EXPECT_EQ(ui->tabLabels[kTabRoom]->getString(), ui->labelText(0));
    }
    EXPECT_EQ(data->language, before);
}

TEST_F(LanguageSwitchTest, WithoutTheActivityScreenNothingIsWrittenThroughOldLabels) {
    enterSettledHub();
    tapTab(kTabRoom);
    game->frames(2);
    ASSERT_EQ(ui->simulShown, 0);
    ui->ChangeLANG();  // must not touch the labels of the screen that was removed
    EXPECT_EQ(ui->tabLabels[kTabSmithy]->getString(), ui->labelText(1));
}

}  // namespace
