// Pictures of a bout as the player sees it, written beside the test program (screenshots/): the
// waiting room, a blow landing, and the champion panel of a won final. Each checks what it shows.
#include <filesystem>

#include "BoutFixture.h"
#include "runtime/ui/Label.h"

namespace {

std::string pictureFile(const std::string& name) {
    std::error_code ec;
    std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "screenshots";
    std::filesystem::create_directories(folder, ec);
    return (folder / name).string();
}

// A knight with a name, as every game past its opening has.
void nameTheKnight(DataManager* data) {
    data->setKnightName("Aria");
    data->SettingKnight();
}

void expectShown(harness::Harness& game, const std::string& text) {
    const auto labels = game.findByText(text);
    ASSERT_FALSE(labels.empty()) << text;
    EXPECT_TRUE(game.isReallyVisible(labels.front())) << text;
}

TEST_F(BoutFixture, PictureTheWaitingRoom) {
    nameTheKnight(data);
    chooseLeague(1);
    enter();
    game->advance(1.2);
    expectShown(*game, "Rookie League");
    expectShown(*game, "FIGHT");
    expectShown(*game, "Aria");
    EXPECT_TRUE(game->screenshot(pictureFile("bout-waiting-room.png")));
}

TEST_F(BoutFixture, PictureABlowLanding) {
    nameTheKnight(data);
    chooseLeague(1);
    TournamentScene* scene = enter();
    scene->doFight();
    game->advance(4.5);
    // Until the first blow, then to the moment its flash and number show.
    for (int i = 0; i < 600 && scene->isCounting(); ++i) game->frames(1);
    ASSERT_FALSE(scene->isCounting());
    game->advance(0.45);
    EXPECT_EQ(scene->getPhase(), TournamentScene::kFighting);
    expectShown(*game, tour->chara[1].name);
    EXPECT_TRUE(game->screenshot(pictureFile("bout-blow.png")));
}

TEST_F(BoutFixture, PictureTheChampionPanel) {
    nameTheKnight(data);
    chooseLeague(1);
    tour->currentRound = 2;
    tour->setLeague(1);
    seatKnight();
    tour->chara[tour->opponentSlot].hp = 1.0f;
    tour->chara[tour->opponentSlot].speed = 1000.0f;
    tour->chara[0].speed = 1000.0f;
    TournamentScene* scene = enter();
    scene->doBattle();
    rt::Random::getInstance().script({100, 1.0});
    scene->createHitEffect(0);
    game->advance(0.8 + 2.6 + 0.6);
    expectShown(*game, "Champion");
    expectShown(*game, "Aria");
    expectShown(*game, "5000");
    expectShown(*game, "3500XP");
    EXPECT_TRUE(game->screenshot(pictureFile("bout-champion.png")));
}

}  // namespace
