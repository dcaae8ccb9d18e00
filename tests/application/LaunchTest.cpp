// Launch, the logo and the title: the display set-up, the scene order and its timing, the title
// picture by language, the first touch, and what the two scenes leave behind when they go.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "application/AppDelegate.h"
#include "application/LogoScene.h"
#include "application/TitleScene.h"
#include "hub/MainScene.h"
#include "jni/PlatformEntry.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/RotateBy.h"
#include "runtime/platform/HostBridge.h"
#include "runtime/platform/Log.h"
#include "runtime/render/Texture.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Sprite.h"
#include "application/ShellFixture.h"
#include "state/GameSharing.h"
#include "story/OpeningScene.h"
#include "support/CaseName.h"

namespace shell_test {
namespace {

using LaunchTest = GameFixture;

// boot() launches the game and runs one frame, so these checks see the state the launch itself
// leaves, with the logo already on screen.
TEST_F(LaunchTest, LaunchSetsTheDisplayUpAndLoadsTheTexts) {
    boot();
    rt::Director* director = rt::Director::getInstance();
    const rt::View* view = director->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDesignResolutionSize(), rt::Size(640.0f, 1136.0f));
    EXPECT_EQ(view->getResolutionPolicy(), rt::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);

    // The six depths are read through a static call that needs no view. Comparing them as one list
    // makes a failure print them all together.
    const rt::GLContextAttrs attrs = rt::Application::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));

    // make() empties the log right after it builds the harness, so a message found here was
    // written during the launch.
    EXPECT_TRUE(rt::LogSink::getInstance().contains("tarnwickPlatformEntry"));
    EXPECT_TRUE(rt::LogSink::getInstance().contains("=======LOAD_XML==========="));
    // The launch makes no manager of the game's own: the saved game waits for the title.
    EXPECT_FALSE(rt::LogSink::getInstance().contains("DataManager INIT"));

    LogoScene* logo = game->runningLayer<LogoScene>();
    ASSERT_NE(logo, nullptr);
    std::vector<rt::Sprite*> pictures = game->findByPicture(LogoScene::kLogoPicture);
    ASSERT_EQ(pictures.size(), 1u);
    // The logo sits in the middle of the design size: 640 / 2 = 320 and 1136 / 2 = 568.
    EXPECT_EQ(pictures[0]->getPosition(), rt::Vec2(320.0f, 568.0f));
}

TEST_F(LaunchTest, ALaunchKeepsAViewItFindsAndMakesOneWhenThereIsNone) {
    boot();
    rt::Director* director = rt::Director::getInstance();
    rt::View* first = director->getOpenGLView();
    // A second launch on a runtime that has its view.
    ASSERT_TRUE(game->application()->applicationDidFinishLaunching());
    EXPECT_EQ(director->getOpenGLView(), first);

    // With the view taken away, the next launch has to make one itself. Its name shows that it
    // came from AppDelegate.
    director->setOpenGLView(nullptr);
    ASSERT_TRUE(game->application()->applicationDidFinishLaunching());
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getName(), AppDelegate::kViewName);
    // A scene handed to the director enters on a frame, so one has to run before the logo can be
    // found.
    game->frames(1);
    EXPECT_NE(game->runningLayer<LogoScene>(), nullptr);
}

TEST_F(LaunchTest, AScoreTheHostDeliversFromItsThreadReachesTheGameBetweenFrames) {
    boot();
    // This stands in for the host's side: when the game asks for the collected score, it gets 321.
    rt::HostBridge::getInstance().registerMethod(
        GameSharing::kActivityClass, "collectScore", "()I",
        [](const std::vector<rt::HostArgument>&) { return rt::HostArgument(321); });
    std::thread::id ranOn;
    // The callback notes the thread it runs on, which is compared with the test's own thread at
    // the end.
    GameSharing::RequestCurrentScoreFromLeaderboard(0, [&ranOn] { ranOn = std::this_thread::get_id(); });
    std::thread host([] { Java_com_velmora_tarnwick_AppActivity_callCppCallback(nullptr, nullptr); });
    // After the join the host's call has fully returned, so the flag read next shows what that
    // call alone changed. It is still set, because the result waits for a frame.
    host.join();
    EXPECT_TRUE(GameSharing::requestIsBeingProcessed.load());  // nothing reached the game's state yet
    // This frame delivers the result on the game's thread: the score becomes 321, the flag drops
    // and the callback runs.
    game->frames(1);
    EXPECT_EQ(GameSharing::localPlayerScore.load(), 321);
    EXPECT_FALSE(GameSharing::requestIsBeingProcessed.load());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // The stored callback is static and holds a reference to the local ranOn, so it must be
    // cleared before the test returns. The checks above are EXPECT and not ASSERT, which means a
    // failure still gets here.
    GameSharing::requestCallback = nullptr;
}

TEST_F(LaunchTest, TheLogoHandsOverTwoSecondsAfterItStartsRunning) {
    boot();
    // The logo entered in the frame that boot() ran. After 119 more frames it has had 119 / 60 =
    // 1.98 s, and the 120th completes the two seconds.
    game->frames(119);
    EXPECT_NE(game->runningLayer<LogoScene>(), nullptr);
    game->frames(1);
    EXPECT_NE(game->runningLayer<TitleScene>(), nullptr);
}

TEST_F(LaunchTest, TheLogosTwoSecondsCountFromItsEntranceNotItsMaking) {
    boot();
    // A logo made now but run only a second later still shows for its full two seconds.
    rt::Scene* later = LogoScene::createScene();
    // Nothing else owns the new scene while the second passes, so the test holds it until the
    // director has taken it over.
    later->retain();
    // One second is short of the first logo's two, so that logo is still running when it is
    // replaced.
    game->advance(1.0);
    rt::Director::getInstance()->replaceScene(later);
    later->release();
    // The replacement happens on the next frame, which is therefore the new logo's entrance and
    // the start of its count.
    game->frames(1);
    ASSERT_EQ(game->runningScene(), later);
    // Had the count begun when the logo was made, a second of it would be gone and the title would
    // appear after about 60 of these frames.
    game->frames(119);
    EXPECT_EQ(game->runningScene(), later);
    game->frames(1);
    EXPECT_NE(game->runningLayer<TitleScene>(), nullptr);
}

TEST_F(LaunchTest, EverySoundIsPreloadedBeforeTheLogoRunsAndAgainByTheTitle) {
    boot();
    // Counts all the preloads since the start of the game, not those since the last call. The
    // title's round therefore shows as a doubling, from 6 and 26 to 12 and 52.
    auto preloads = [&] {
        int music = 0, effects = 0;
        for (const rt::AudioEvent& e : game->audioEvents()) {
            music += e.action == "preloadMusic";
            effects += e.action == "preloadEffect";
        }
        return std::make_pair(music, effects);
    };
    EXPECT_EQ(preloads(), std::make_pair(6, 26));
    toTitle();
    EXPECT_EQ(preloads(), std::make_pair(12, 52));
}

struct TitlePictureCase {
    rt::LanguageType language;
    const char* picture;
};

// Gives each test instance a readable name. The enum's numeric value is the index, so the names
// must stay in the enum's order and a language passed in must have a value from 0 to 5.
const char* languageName(rt::LanguageType language) {
    static const char* const kNames[] = {"English", "Korean", "Japanese", "Chinese", "French", "Spanish"};
    return kNames[static_cast<int>(language)];
}

class TitlePictureTest : public GameFixture, public ::testing::WithParamInterface<TitlePictureCase> {};

TEST_P(TitlePictureTest, TheTitleShowsThePictureOfThePlayersLanguage) {
    // The harness is built from the options on the first make(), which boot() calls, so the
    // language must be set before that.
    options.language = GetParam().language;
    boot();
    toTitle();
    ASSERT_NE(game->runningLayer<TitleScene>(), nullptr);
    std::vector<rt::Sprite*> titles = game->findByPicture(GetParam().picture);
    ASSERT_EQ(titles.size(), 1u);
    // The picture's position is 128 units below the top of the 1136 high design, at y = 1008.
    EXPECT_EQ(titles[0]->getPosition(), rt::Vec2(320.0f, 1136.0f - 128.0f));
    EXPECT_EQ(titles[0]->getLocalZOrder(), 1);
    // The pictures of the other languages must not be there as well, hidden under the right one.
    // The names are compared as strings, since comparing the pointers would not compare the text.
    for (const char* other : {"main/title_kr.png", "main/title_jp.png", "main/title_en.png"}) {
        if (std::string(other) != GetParam().picture) {
            EXPECT_TRUE(game->findByPicture(other).empty()) << other;
        }
    }
    EXPECT_EQ(game->findByPicture(TitleScene::kBackgroundPicture).size(), 1u);
}

// Only Korean and Japanese have a picture of their own here; the other four languages all show the
// English one.
INSTANTIATE_TEST_SUITE_P(Languages, TitlePictureTest,
                         ::testing::Values(TitlePictureCase{rt::LanguageType::KOREAN, "main/title_kr.png"},
                                           TitlePictureCase{rt::LanguageType::JAPANESE, "main/title_jp.png"},
                                           TitlePictureCase{rt::LanguageType::CHINESE, "main/title_en.png"},
                                           TitlePictureCase{rt::LanguageType::ENGLISH, "main/title_en.png"},
                                           TitlePictureCase{rt::LanguageType::FRENCH, "main/title_en.png"},
                                           TitlePictureCase{rt::LanguageType::SPANISH, "main/title_en.png"}),
                         [](const auto& info) { return caseName(languageName(info.param.language)); });

struct OpeningCase {
    int stored;
    bool toHub;
};

class TitleLeadsOnTest : public GameFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(TitleLeadsOnTest, TheStoredOpeningDecidesBetweenTheOpeningAndTheHub) {
    // make() opens the store before the launch, so the value is in place by the time the title
    // reads the saved game.
    make().store().setIntegerForKey("OPENING", GetParam().stored);
    boot();
    toTitle();
    tapThrough();
    // The two checks are opposites, so each case must end in exactly one of the two scenes.
    EXPECT_EQ(game->runningLayer<MainScene>() != nullptr, GetParam().toHub);
    EXPECT_EQ(game->runningLayer<OpeningScene>() != nullptr, !GetParam().toHub);
}

// Only 0 leads to the opening. The values 7 and -1 show that whatever is not zero counts as seen,
// not just 1.
INSTANTIATE_TEST_SUITE_P(OpeningValues, TitleLeadsOnTest,
                         ::testing::Values(OpeningCase{0, false}, OpeningCase{1, true}, OpeningCase{7, true},
                                           OpeningCase{-1, true}),
                         [](const auto& info) { return caseName("Opening", info.param.stored); });

TEST_F(LaunchTest, TheTitleFadesInFromBlack) {
    boot();
    toTitle();
    std::vector<rt::ColorLayer*> curtains = game->findAll<rt::ColorLayer>();
    ASSERT_EQ(curtains.size(), 1u);
    EXPECT_EQ(curtains[0]->getLocalZOrder(), 10);
    EXPECT_EQ(curtains[0]->getColor(), rt::Color3B(0, 0, 0));
    // The fade takes 30 frames, or 0.5 s. Halfway, the opacity should be near 255 / 2 = 127, and
    // the bounds leave room for a frame's difference.
    game->frames(15);
    EXPECT_GT(curtains[0]->getOpacity(), 100);
    EXPECT_LT(curtains[0]->getOpacity(), 155);
    game->frames(15);
    EXPECT_EQ(curtains[0]->getOpacity(), 0);
}

TEST_F(LaunchTest, OnlyTheFirstTouchOnTheTitleCounts) {
    // Taps at several moments of the title, the first during its own fade-in: in each case the
    // next scene runs 0.5 s after the first tap, the curtain closing to black on the way.
    for (int waitFrames : {0, 12, 60}) {
        SCOPED_TRACE(waitFrames);
        // Dropping the harness makes the next boot() build a new one, so each round starts from a
        // fresh launch.
        game.reset();
        boot();
        toTitle();
        game->frames(waitFrames);
        TitleScene* title = game->runningLayer<TitleScene>();
        ASSERT_NE(title, nullptr);
        rt::ColorLayer* curtain = game->findAll<rt::ColorLayer>().at(0);

        // The tap takes two frames and the fade starts in the first. With 14, 2 and 12 more, 30
        // frames have run by the check that the title is still there, and the 31st brings the next
        // scene.
        game->tap(320.0f, 568.0f);  // began in the first of its two frames
        EXPECT_TRUE(title->isTouched());
        game->frames(14);
        game->tap(100.0f, 100.0f);  // during the fade: taken, and ignored
        game->frames(12);
        ASSERT_EQ(game->runningLayer<TitleScene>(), title);
        EXPECT_GE(curtain->getOpacity(), 230);
        game->frames(1);
        EXPECT_NE(game->runningLayer<OpeningScene>(), nullptr);
        // The ignored tap began in frame 17. Had it started a fade of its own, another scene
        // change would come near frame 47, well within these 40 frames.
        game->frames(40);
        EXPECT_NE(game->runningLayer<OpeningScene>(), nullptr);
    }
}

// Leaves the running shell scene, with a probe tick and a probe action on its layer.
struct PurgeCase {
    const char* name;
    // Picks the scene that is left: the title if true, the logo if false.
    bool title;
};

class PurgeTest : public GameFixture, public ::testing::WithParamInterface<PurgeCase> {};

TEST_P(PurgeTest, LeavingTheSceneDropsTheCachedTexturesAndEmptiesTheLayer) {
    boot();
    if (GetParam().title) toTitle();
    rt::Layer* layer = GetParam().title ? static_cast<rt::Layer*>(game->runningLayer<TitleScene>())
                                        : static_cast<rt::Layer*>(game->runningLayer<LogoScene>());
    ASSERT_NE(layer, nullptr);
    // Keeps the layer alive after its scene has gone, so that its children, timers and actions can
    // still be counted. The release at the end balances it.
    layer->retain();
    layer->schedule([](float) {}, 1.0f, "probe");
    // An action that repeats forever never finishes by itself, so a count of zero later can only
    // come from the layer being emptied.
    layer->runAction(rt::RepeatForever::create(rt::RotateBy::create(1.0f, 90.0f)));
    // The title finds the cache empty (the logo's purge ran after it was built): give it an entry.
    rt::TextureCache::getInstance().addImage(LogoScene::kLogoPicture);
    // Without an entry to begin with, finding the cache empty afterwards would prove nothing.
    ASSERT_GT(rt::TextureCache::getInstance().size(), 0u);

    if (GetParam().title)
        tapThrough();
    else
        toTitle();
    // Makes sure the hand-over really took place before its effects are checked.
    ASSERT_NE(game->runningScene(), layer->getParent());

    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_FALSE(layer->isScheduled("probe"));
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    // The new scene was built before the old one left, so its pictures went out of the cache too;
    // its sprites still hold them.
    EXPECT_EQ(rt::TextureCache::getInstance().size(), 0u);
    for (rt::Sprite* sprite : game->findAll<rt::Sprite>()) {
        ASSERT_NE(sprite->getTexture(), nullptr) << sprite->getPictureName();
        EXPECT_GT(sprite->getTexture()->getPixelsWide(), 0) << sprite->getPictureName();
    }
    layer->release();
}

INSTANTIATE_TEST_SUITE_P(ShellScenes, PurgeTest,
                         ::testing::Values(PurgeCase{"logo", false}, PurgeCase{"title", true}),
                         [](const ::testing::TestParamInfo<PurgeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LaunchTest, TheStartIsPicturedFromTheLogoThroughTheTitleToTheNextScreen) {
    // A stored opening of 1 makes the tap lead to the hub, which the last picture needs.
    make().store().setIntegerForKey("OPENING", 1);
    boot();
    const std::string folder = screenshotFolder();
    game->frames(30);
    EXPECT_TRUE(game->screenshot(folder + "/start-1-logo.png"));
    // With the 30 frames above, the logo goes after 120 of the 150, and the title has had 30
    // frames. That is its whole fade-in, so the curtain is clear in the picture.
    game->advance(2.0);
    ASSERT_NE(game->runningLayer<TitleScene>(), nullptr);
    EXPECT_TRUE(game->screenshot(folder + "/start-2-title.png"));
    tapThrough();
    ASSERT_NE(game->runningLayer<MainScene>(), nullptr);
    EXPECT_TRUE(game->screenshot(folder + "/start-3-hub.png"));
}

}  // namespace
}  // namespace shell_test
