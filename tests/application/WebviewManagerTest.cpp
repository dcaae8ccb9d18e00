// The what's-new overlay: built hidden on the host layer, shown with a reload, hidden with a fresh
// load of its address, rebuilt (and closed) on every new host layer, and safe once its host is gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "application/GameSettings.h"
#include "application/WebviewManager.h"
#include "runtime/base/Ref.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "runtime/ui/WebView.h"
#include "application/WidgetFixture.h"

namespace shell_test {
namespace {

// Fixture with an empty layer as the overlay's host. The scene owns the layer, and `host` is a
// plain pointer that must not be used once a test has removed the layer and run a frame.
class WebviewManagerTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // An address left in the environment or by an earlier test would take the place of the
        // default one that the tests compare with.
        unsetenv(GameSettings::kWhatsNewUrlVariable);
        GameSettings::setWhatsNewUrl("");
        host = rt::Layer::create();
        scene->addChild(host);
    }
    void TearDown() override {
        // The manager is released before the base class destroys the director and, with it, the
        // scene holding the overlay.
        WebviewManager::releaseinstance();
        GameSettings::setWhatsNewUrl("");
        WidgetFixture::TearDown();
    }
    static WebviewManager* web() { return WebviewManager::get_instance(); }
    // The three parts are shown exactly when `shown`.
    void expectShown(bool shown) {
        // Returns from this helper alone when there is no view, so the lines below do not call
        // through null; the test that called it carries on.
        ASSERT_NE(web()->getWebView(), nullptr);
        EXPECT_EQ(web()->getWebView()->isVisible(), shown);
        EXPECT_EQ(web()->getTopBar()->isVisible(), shown);
        EXPECT_EQ(web()->getCloseMenu()->isVisible(), shown);
        EXPECT_EQ(web()->open, shown);
        // `hidden` is an int that mirrors `open` the other way round: 0 while shown, 1 otherwise.
        EXPECT_EQ(web()->hidden, shown ? 0 : 1);
    }

    rt::Layer* host = nullptr;
};

TEST_F(WebviewManagerTest, TheOverlayIsBuiltHiddenOverTheWholeScreen) {
    web()->createWebview(host, 101);
    expectShown(false);
    rt::WebView* view = web()->getWebView();
    rt::Sprite* bar = web()->getTopBar();
    rt::MenuItemImage* close = web()->getCloseButton();
    // The casts give the list a single element type, which a range-for over a braced list needs.
    for (rt::Node* part : {static_cast<rt::Node*>(view), static_cast<rt::Node*>(bar),
                           static_cast<rt::Node*>(web()->getCloseMenu())}) {
        EXPECT_EQ(part->getParent(), host);
        EXPECT_EQ(part->getLocalZOrder(), 101);
    }
    EXPECT_EQ(view->getURL(), GameSettings::kDefaultWhatsNewUrl);
    EXPECT_EQ(view->getLoadCount(), 1);
    EXPECT_TRUE(view->getScalesPageToFit());
    EXPECT_EQ(view->getPosition(), rt::Vec2(0.0f, 0.0f));
    EXPECT_EQ(view->getAnchorPoint(), rt::Vec2(0.0f, 0.0f));
    // The page starts at the bottom left and leaves a strip as high as the close button free at
    // the top. With a button 80 high it would be 1056 high.
    EXPECT_EQ(view->getContentSize(), rt::Size(640.0f, 1136.0f - close->getContentSize().height));
    EXPECT_EQ(bar->getPictureName(), WebviewManager::kTopBarPicture);
    EXPECT_EQ(bar->getAnchorPoint(), rt::Vec2(0.0f, 1.0f));
    EXPECT_EQ(bar->getPosition(), rt::Vec2(0.0f, 1136.0f));
    // The bar is stretched by its scale, not resized, so its width on screen is the product of the
    // two.
    EXPECT_FLOAT_EQ(bar->getScaleX() * bar->getContentSize().width, 640.0f);
    EXPECT_EQ(close->getAnchorPoint(), rt::Vec2(1.0f, 1.0f));
    EXPECT_EQ(close->getPosition(), rt::Vec2(640.0f, 1136.0f));
}

// Tells the two counters apart. Building the overlay is load 1, every opening adds a reload, and a
// close adds a load only if the page was shown. The second close therefore leaves both counters at
// 2.
TEST_F(WebviewManagerTest, OpeningReloadsAndClosingLoadsTheAddressAgainOnce) {
    web()->createWebview(host, 101);
    rt::WebView* view = web()->getWebView();
    struct Step {
        const char* name;
        // A pointer to a member function, so the table can name the call while the loop applies it
        // to the current manager.
        void (WebviewManager::*call)();
        bool shown;
        int loads;
        int reloads;
    };
    const Step steps[] = {
        {"open", &WebviewManager::openWebview, true, 1, 1},
        {"open while shown", &WebviewManager::openWebview, true, 1, 2},
        {"close", &WebviewManager::CloseWebview, false, 2, 2},
        {"close while hidden", &WebviewManager::CloseWebview, false, 2, 2},
        {"open again", &WebviewManager::openWebview, true, 2, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        (web()->*s.call)();
        expectShown(s.shown);
        EXPECT_EQ(view->getLoadCount(), s.loads);
        EXPECT_EQ(view->getReloadCount(), s.reloads);
    }
    EXPECT_EQ(view->getURL(), GameSettings::kDefaultWhatsNewUrl);
}

TEST_F(WebviewManagerTest, TheCloseButtonHidesThePageAndThePageKeepsTapsFromTheScreenBeneath) {
    int beneath = 0;
    rt::MenuItem* button = rt::MenuItem::create([&beneath](rt::Ref*) { ++beneath; });
    button->setContentSize(rt::Size(200.0f, 200.0f));
    button->setPosition(rt::Vec2(320.0f, 500.0f));
    // At order 5 the menu lies under the overlay's 101, so a tap at the same point meets the page
    // first whenever that is shown.
    host->addChild(rt::Menu::create(button), 5);
    web()->createWebview(host, 101);
    frames(1);

    tap(rt::Vec2(320.0f, 500.0f));
    EXPECT_EQ(beneath, 1);  // hidden, the overlay takes nothing
    web()->openWebview();
    tap(rt::Vec2(320.0f, 500.0f));
    // Still 1, because the shown page took the tap. It reaches 2 only after the close button has
    // hidden the page.
    EXPECT_EQ(beneath, 1);
    const rt::Size closeSize = web()->getCloseButton()->getContentSize();
    // The button hangs from the top right corner by its own top right, so its middle lies half its
    // size in from (640, 1136).
    tap(rt::Vec2(640.0f - closeSize.width / 2.0f, 1136.0f - closeSize.height / 2.0f));
    expectShown(false);
    tap(rt::Vec2(320.0f, 500.0f));
    EXPECT_EQ(beneath, 2);
}

TEST_F(WebviewManagerTest, SettingUpTwiceOnOneLayerLeavesOneOverlay) {
    web()->createWebview(host, 101);
    const size_t children = host->getChildrenCount();
    rt::WebView* view = web()->getWebView();
    web()->openWebview();
    web()->createWebview(host, 101);
    EXPECT_EQ(host->getChildrenCount(), children);
    // The same view must come back, still open: a second setup on the current host neither
    // rebuilds the overlay nor hides it, as it would for a new host.
    EXPECT_EQ(web()->getWebView(), view);
    expectShown(true);
}

TEST_F(WebviewManagerTest, ANewLayerGetsAFreshHiddenOverlayEvenAtTheOldLayersAddress) {
    web()->createWebview(host, 101);
    web()->openWebview();
    // The host scene goes while the page is shown.
    const void* oldAddress = host;
    host->removeFromParent();
    frames(1);
    // The manager must have dropped its host by itself, without any call to it in between. The
    // rest of the test depends on that, hence the assertion.
    ASSERT_EQ(web()->getParentLayer(), nullptr);

    // Layers made now may well land where the old one stood; the manager must not take any of them
    // for the old host.
    std::vector<rt::Layer*> made;
    rt::Layer* next = nullptr;
    for (int i = 0; i < 16 && !next; ++i) {
        rt::Layer* candidate = rt::Layer::create();
        // Each candidate is kept alive, so no two share an address and every try is a new chance
        // to land on the old one.
        candidate->retain();
        made.push_back(candidate);
        if (candidate == oldAddress) next = candidate;
    }
    // Whether an address was reused depends on the allocator, so it is recorded and not required.
    // Without a match the last of the 16 layers serves, and the checks are the same.
    RecordProperty("landedOnTheOldAddress", next ? 1 : 0);
    if (!next) next = made.back();
    scene->addChild(next);
    web()->createWebview(next, 101);
    EXPECT_EQ(web()->getParentLayer(), next);
    expectShown(false);
    EXPECT_EQ(web()->getWebView()->getParent(), next);
    web()->openWebview();
    expectShown(true);
    // Gives back the references from the loop. The layer in use lives on, since the scene holds it
    // too.
    for (rt::Layer* layer : made) layer->release();
}

TEST_F(WebviewManagerTest, OnceItsHostIsGoneTheOverlayReadsHiddenAndCallsDoNothing) {
    web()->createWebview(host, 101);
    web()->openWebview();
    host->removeFromParent();
    frames(1);
    // Closing comes first on purpose: the overlay was open when its host went, so this call meets
    // the state left behind by the loss.
    web()->CloseWebview();
    EXPECT_FALSE(web()->open);
    EXPECT_EQ(web()->hidden, 1);
    web()->openWebview();
    EXPECT_FALSE(web()->open);
    EXPECT_EQ(web()->getWebView(), nullptr);
}

TEST_F(WebviewManagerTest, ThePageComesFromTheAddressTheHostSet) {
    // If the address were refused, the comparison below would mean nothing, so the test stops
    // here.
    ASSERT_TRUE(GameSettings::setWhatsNewUrl("https://news.example.org/popup/andwhatsnew.html"));
    web()->createWebview(host, 101);
    EXPECT_EQ(web()->getWebView()->getURL(), "https://news.example.org/popup/andwhatsnew.html");
    web()->openWebview();
    // Changed while the page is open. The close reads the address again and loads the new one, so
    // a change needs no rebuilt overlay.
    GameSettings::setWhatsNewUrl("https://other.example.org/popup/andwhatsnew.html");
    web()->CloseWebview();
    EXPECT_EQ(web()->getWebView()->getURL(), "https://other.example.org/popup/andwhatsnew.html");
}

}  // namespace
}  // namespace shell_test
