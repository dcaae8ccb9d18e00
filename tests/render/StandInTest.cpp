// The web view and skeletal animation stand-ins: they report what they were told and draw a
// labelled panel where the real thing would be.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "runtime/ui/SkeletonAnimation.h"
#include "runtime/ui/WebView.h"

namespace {

using render_test::RenderFixture;
using render_test::ScratchFolder;
using rt::SkeletonAnimation;
using rt::WebView;

class StandIns : public RenderFixture {};

// The view keeps a history, not just its latest state. A repeated address is logged and counted
// again, and both visibility changes stay in the list although they cancel out.
TEST_F(StandIns, AWebViewKeepsEveryCallInOrder) {
    WebView* web = WebView::create();
    web->setAnchorPoint(rt::Vec2(0, 0));
    web->setContentSize(rt::Size(640, 1036));
    scene->addChild(web, 101);
    web->loadURL("https://example.invalid/news");
    web->setScalesPageToFit(true);
    web->reload();
    web->setVisible(false);
    web->setVisible(true);
    web->loadURL("https://example.invalid/news");
    EXPECT_EQ(web->getURL(), "https://example.invalid/news");
    EXPECT_EQ(web->getLoadCount(), 2);
    EXPECT_EQ(web->getReloadCount(), 1);
    EXPECT_TRUE(web->getScalesPageToFit());
    EXPECT_TRUE(web->isVisible());
    // The whole list is compared, so order matters and nothing else may be in it: setting the
    // anchor and the content size leaves no entry.
    EXPECT_EQ(web->getCalls(), (std::vector<std::string>{
                                   "loadURL https://example.invalid/news", "setScalesPageToFit 1", "reload",
                                   "setVisible 0", "setVisible 1", "loadURL https://example.invalid/news"}));
}

TEST_F(StandIns, AWebViewDrawsItsPanelOnlyWhileShown) {
    WebView* web = WebView::create();
    // No position is set, so the anchor at (0, 0) puts the panel's bottom-left corner at the
    // scene's origin. It covers 640 x 1036 from there, and y = 1100 shows the empty scene above
    // it.
    web->setAnchorPoint(rt::Vec2(0, 0));
    web->setContentSize(rt::Size(640, 1036));
    web->loadURL("https://example.invalid/");
    scene->addChild(web);
    SDL_Surface* shown = render();
    web->setVisible(false);
    // A second surface of its own: the first is still read below, and both have to be freed.
    SDL_Surface* hidden = render();
    EXPECT_EQ(designPixel(shown, 20, 20), rt::Color4B(235, 235, 240, 255));
    EXPECT_EQ(designPixel(shown, 630, 1030), rt::Color4B(120, 40, 40, 255));  // the close area
    EXPECT_EQ(designPixel(shown, 320, 1100), rt::Color4B(0, 0, 0, 255));
    EXPECT_EQ(designPixel(hidden, 20, 20), rt::Color4B(0, 0, 0, 255));
    SDL_FreeSurface(shown);
    SDL_FreeSurface(hidden);
}

TEST_F(StandIns, ASkeletonReportsItsFilesTracksQueueAndSkin) {
    SkeletonAnimation* spine =
        SkeletonAnimation::createWithJsonFile("spine/actions.json", "spine/actions.atlas", 1.0f);
    EXPECT_EQ(spine->getSkeletonFile(), "spine/actions.json");
    EXPECT_EQ(spine->getAtlasFile(), "spine/actions.atlas");
    EXPECT_EQ(spine->getSkeletonScale(), 1.0f);
    // A track that nothing was set on has no current entry, so callers must expect a null pointer
    // here.
    EXPECT_EQ(spine->getCurrent(0), nullptr);

    spine->setAnimation(0, "axe", true);
    spine->setSkin("axe");
    ASSERT_NE(spine->getCurrent(0), nullptr);
    EXPECT_EQ(spine->getCurrent(0)->animation, "axe");
    EXPECT_TRUE(spine->getCurrent(0)->loop);
    EXPECT_EQ(spine->getSkin(), "axe");

    // Track 0 is busy, so the addition waits: "axe" stays current and the queue grows to one.
    spine->addAnimation(0, "hammer", false, 0.5f);
    EXPECT_EQ(spine->getCurrent(0)->animation, "axe");
    EXPECT_EQ(spine->getQueuedCount(0), 1u);
    spine->addAnimation(1, "blink", true);
    EXPECT_EQ(spine->getCurrent(1)->animation, "blink") << "on an empty track it plays at once";

    // Setting an animation replaces what plays and also throws away what was waiting, so "hammer"
    // never gets its turn.
    spine->setAnimation(0, "awesome", false);
    EXPECT_EQ(spine->getCurrent(0)->animation, "awesome");
    EXPECT_FALSE(spine->getCurrent(0)->loop);
    EXPECT_EQ(spine->getQueuedCount(0), 0u);
    spine->clearTracks();
    // Track 1 still held "blink" before the call, so this shows that the clearing reaches tracks
    // other than 0.
    EXPECT_EQ(spine->getCurrent(1), nullptr);
}

TEST_F(StandIns, ASkeletonDrawsAPanelCentredOnItsPositionAndIsLoggedOnce) {
    SkeletonAnimation* spine =
        SkeletonAnimation::createWithJsonFile("spine/results.json", "spine/results.atlas");
    // A second skeleton from the same file, never added to the scene. It is there for the log
    // check: two skeletons of one file must still give a single line.
    SkeletonAnimation::createWithJsonFile("spine/results.json", "spine/results.atlas");
    spine->setPosition(rt::Vec2(320, 568));
    spine->setAnimation(0, "good", false);
    scene->addChild(spine);
    SDL_Surface* frame = render();
    // The panel is 160 x 160 around the position, so it reaches 80 units each way: 70 is inside
    // and 90 outside. The inside points are only required not to be black, which leaves the
    // panel's colours free to change.
    EXPECT_NE(designPixel(frame, 320 - 70, 568 - 70), rt::Color4B(0, 0, 0, 255));
    EXPECT_NE(designPixel(frame, 320 + 70, 568 + 70), rt::Color4B(0, 0, 0, 255));
    EXPECT_EQ(designPixel(frame, 320 + 90, 568), rt::Color4B(0, 0, 0, 255));
    EXPECT_EQ(rt::LogSink::getInstance().count("spine/results.json is drawn as a labelled panel"), 1u);
    SDL_FreeSurface(frame);
}

// A 40 x 20 still of "axe": red on the left, blue on the right, green in the top-left quarter.
class SkeletonStills : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The still lies in a folder named after the skeleton file without its extension, under
        // the name of the animation: "spine/actions.json" playing "axe" gives
        // "spine/actions/axe.png".
        folder_.writePng("spine/actions/axe.png", 40, 20, kRed, kBlue, kGreen);
        useAssetRoot(folder_.path());
    }
    static constexpr rt::Color4B kRed{255, 0, 0, 255};
    static constexpr rt::Color4B kBlue{0, 0, 255, 255};
    static constexpr rt::Color4B kGreen{0, 255, 0, 255};
    static constexpr rt::Color4B kBlack{0, 0, 0, 255};
    ScratchFolder folder_;
};

// The name is put together from strings alone: most of the pictures listed here are never written
// to the folder. A skeleton name without ".json" is used as it stands.
TEST_F(SkeletonStills, NameThePictureAfterTheSkeletonFileAndTrackZerosAnimation) {
    struct Case {
        const char* skeleton;
        const char* animation;  // nullptr: nothing plays
        const char* picture;
    } cases[] = {
        {"spine/actions.json", "axe", "spine/actions/axe.png"},
        {"spine/results.json", "cool", "spine/results/cool.png"},
        {"effects/unlock", "burst", "effects/unlock/burst.png"},
        {"spine/actions.json", nullptr, ""},
    };
    for (const Case& c : cases) {
        SkeletonAnimation* spine = SkeletonAnimation::createWithJsonFile(c.skeleton, "x.atlas");
        if (c.animation) spine->setAnimation(0, c.animation, true);
        // Track 1 plays something in every case and must never affect the name. In the last case
        // it is the only track playing, and the name still has to be empty.
        spine->addAnimation(1, "other", true);
        EXPECT_EQ(spine->getPictureName(), c.picture) << c.skeleton;
    }
}

TEST_F(SkeletonStills, DrawTheStillWhereOneExistsAndThePanelElse) {
    SkeletonAnimation* spine = SkeletonAnimation::createWithJsonFile("spine/actions.json", "spine/actions.atlas", 2.0f);
    spine->setPosition(rt::Vec2(320, 568));
    spine->setAnimation(0, "hammer", true);
    scene->addChild(spine);
    SDL_Surface* frame = render();
    // No still of "hammer": the 320 x 320 panel (160 scaled by 2) stands in for it.
    EXPECT_NE(designPixel(frame, 320 + 100, 568), kBlack);
    EXPECT_EQ(rt::LogSink::getInstance().count("no picture spine/actions/hammer.png"), 1u);
    SDL_FreeSurface(frame);

    // The same skeleton changes over to an animation that has a still, so the choice between still
    // and panel must be made afresh and not remembered from the first frame.
    spine->setAnimation(0, "axe", true);
    frame = render();
    // The still, 80 x 40 at scale 2, centred on the position and upright.
    EXPECT_EQ(designPixel(frame, 300, 558), kRed);
    EXPECT_EQ(designPixel(frame, 300, 578), kGreen);
    EXPECT_EQ(designPixel(frame, 340, 568), kBlue);
    // 380 was inside the earlier panel, which reached from 160 to 480, but lies outside the still.
    EXPECT_EQ(designPixel(frame, 320 + 60, 568), kBlack) << "nothing of the panel is left";
    // The one line dates from the frame drawn with "hammer"; drawing the still must not add
    // another.
    EXPECT_EQ(rt::LogSink::getInstance().count("labelled panel"), 1u);
    SDL_FreeSurface(frame);
}

}  // namespace
