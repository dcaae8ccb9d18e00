// The live hub never builds or runs the earlier interface; once built, every earlier popup opens
// and closes cleanly; and the earlier screens' Korean font draws Korean.
#include <SDL_ttf.h>

#include "OldHubFixture.h"
#include "runtime/render/FontRegistry.h"
#include "state/DataManager.h"
#include "tournament/TourManager.h"

namespace oldhub_test {
namespace {

using Reach = OldHubFixture;

// Drives the live hub through its tabs and options popup to show that no earlier hub is built,
// then builds the earlier hub and walks its popups by calling its members directly. In that walk
// one lambda does the closing: it repeats the close until the popup state settles, then releases
// the talk nodes and restores touch before the next popup opens. The last test needs no hub and
// asks the font registry alone.
TEST_F(Reach, TheLiveHubsTabsAndPopupsRunNoEarlierMember) {
    const int madeBefore = SupersededHub::instancesMade();  // counted for the whole process
    enterHub();
    for (int tab : {kTabRoom, kTabSmithy, kTabDiary, kTabShop, kTabRoom}) {
        tapTab(tab);
        game->advance(1.0);
        game->back();
        game->advance(0.6);
    }
    ui->doOPTION();
    game->advance(0.6);
    ui->doBackButton();
    game->advance(3.0);
    // Only the difference counts, because earlier tests in the same process may have built
    // instances. The search on the next line would miss one that was built and destroyed again.
    EXPECT_EQ(SupersededHub::instancesMade() - madeBefore, 0);
    EXPECT_TRUE(game->findAll<SupersededHub>().empty());
    EXPECT_FALSE(logged("SceneState :"));
    EXPECT_FALSE(logged("MAINSCENE_BG"));
}

TEST_F(Reach, EveryEarlierPopupOpensAndClosesCleanly) {
    seedHunt(3, 900);
    buildOld();
    auto closeAll = [&] {
        // One close need not reach the empty state, so it repeats; the bound of four keeps a state
        // that never settles from hanging the test.
        for (int i = 0; i < 4 && old->m_PopupState != kOldNone && old->m_PopupState != kOldLeaving; ++i) {
            old->doClosePop();
            game->advance(0.6);
        }
        talk->releaseNodes();
        old->setTouch();
    };
    old->doOption();
    game->advance(0.6);
    closeAll();
    old->doCloudSave();
    game->advance(0.6);
    closeAll();
    old->m_KnightAway = 0;
    old->doButton(1);  // room talk
    game->advance(0.6);
    old->createTalkbox();
    game->advance(0.6);
    old->doTalkEvent(3);  // draws a quest
    game->advance(0.6);
    // With questAnswer at 0 doTalkSelect leaves the popup state alone; at 1 it moves to the
    // choice, the state doQuest starts from.
    talk->questAnswer = 1;
    old->doTalkSelect(2);
    game->advance(1.0);
    old->doQuest();
    game->advance(0.6);
    old->createQuestInfo();
    old->doTalkEvent(5);
    game->advance(0.6);
    old->doQuestFail();
    game->advance(0.6);
    closeAll();
    old->doButton(2);
    game->advance(0.6);
    closeAll();
    old->m_KnightAway = 1;
    old->createRecall();
    game->advance(1.1);
    old->doCloseCall();
    game->advance(1.1);
    old->doItemInfo(5);
    old->doLevelUP(250);
    old->doDiaryOpen(2);
    old->doDiaryOpen(1);
    old->doDiaryOpen(0);
    old->m_PopupState = kOldDiary;
    closeAll();
    for (int state : {kOldEquip, kOldGift, kOldLeagues, kOldNewBracket, kOldBracketInPlay, kOldRecipes,
                      kOldShopPop}) {
        // The state is set by hand with no opener called in this loop, so doClosePop must cope
        // with a popup that was not built.
        old->m_PopupState = state;
        closeAll();
    }
    game->advance(1.0);
    EXPECT_EQ(old->m_PopupState, kOldNone);
    // And the scene leaves with it in place.
    old->ChangeScene(kSceneHunt);
    game->advance(0.5);
    EXPECT_EQ(hubLayer(), nullptr);
}

TEST(KoreanFont, TheEarlierScreensFontDrawsKorean) {
    rt::FontRegistry& fonts = rt::FontRegistry::getInstance();
    const rt::FontRegistry::Source korean = fonts.resolve(rt::FontRegistry::kKoreanFont);
    ASSERT_TRUE(korean.found);
    EXPECT_EQ(korean.path, fonts.resolve(rt::FontRegistry::kCjkFont).path);
    TTF_Font* font = fonts.getFont(rt::FontRegistry::kKoreanFont, 30);
    ASSERT_NE(font, nullptr);
    // "무기" and "숙련도", captions of the earlier screens.
    for (Uint32 letter : {0xBB34u, 0xAE30u, 0xC219u, 0xB828u, 0xB3C4u})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << std::hex << letter;
}

}  // namespace
}  // namespace oldhub_test
