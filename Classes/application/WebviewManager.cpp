/*
 * Keeps one web page overlay for the process and switches it between shown and hidden.
 * createWebview builds the parts on a host layer, which owns them, while the manager holds weak
 * pointers; openWebview and CloseWebview then toggle visibility and keep open and hidden in step.
 * Since the host may vanish between calls, both check that the parts still stand before touching
 * them, and otherwise reset the state.
 */
#include "application/WebviewManager.h"

#include <cstdio>

#include "application/GameSettings.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/render/TextureCache.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "runtime/ui/WebView.h"

WebviewManager* WebviewManager::instance = nullptr;

WebviewManager* WebviewManager::get_instance() {
    if (!instance) {
        instance = new WebviewManager();
        instance->init();
    }
    return instance;
}

void WebviewManager::releaseinstance() {
    if (!instance) return;
    WebviewManager* manager = instance;
    // Cleared before the teardown, so a get_instance call from here on makes a new manager rather
    // than returning the one being destroyed.
    instance = nullptr;
    // Removes every child of the host, not just the overlay, and has to run while parent_ is still
    // set.
    if (rt::Node* parent = manager->parent_.get()) parent->removeAllChildren();
    manager->forgetOverlay();
    manager->parent_.reset();
    rt::TextureCache::getInstance().removeUnusedTextures();
    manager->release();
}

WebviewManager::WebviewManager() {
    visibleSize_ = rt::Director::getInstance()->getVisibleSize();
}

WebviewManager::~WebviewManager() {
    if (instance == this) instance = nullptr;
}

bool WebviewManager::overlayStands() const {
    rt::Node* parent = parent_.get();
    if (!parent) return false;
    rt::WebView* view = webView_.get();
    rt::Sprite* bar = topBar_.get();
    rt::Menu* menu = menu_.get();
    // A live pointer is not enough: a part kept alive elsewhere after leaving the host still fails
    // the parent test.
    return view && bar && menu && view->getParent() == parent && bar->getParent() == parent &&
           menu->getParent() == parent;
}

void WebviewManager::forgetOverlay() {
    webView_.reset();
    topBar_.reset();
    closeButton_.reset();
    menu_.reset();
    rewardMarker_.reset();
    open = false;
    hidden = 1;
}

void WebviewManager::showParts(bool shown) {
    if (rt::WebView* view = webView_.get()) view->setVisible(shown);
    if (rt::Sprite* bar = topBar_.get()) bar->setVisible(shown);
    if (rt::Menu* menu = menu_.get()) menu->setVisible(shown);
}

void WebviewManager::createWebview(rt::Node* parent, int z) {
    if (!parent) return;
    // A repeat call for the same host keeps the overlay and its current state, so a shown page is
    // not hidden.
    if (parent_.get() == parent && overlayStands()) return;

    // A new host: whatever the old overlay showed went away with its layer.
    forgetOverlay();
    parent_.reset(parent);
    visibleSize_ = rt::Director::getInstance()->getVisibleSize();
    const float width = visibleSize_.width;
    const float height = visibleSize_.height;

    rt::Sprite* bar = rt::Sprite::create(kTopBarPicture);
    bar->setAnchorPoint(rt::Vec2(0.0f, 1.0f));
    const float barWidth = bar->getContentSize().width;
    // Stretches only the width: a 64-wide picture on a 640-wide screen gets scale 10. The test
    // avoids dividing by zero.
    if (barWidth > 0.0f) bar->setScaleX(width / barWidth);
    bar->setPosition(rt::Vec2(0.0f, height));
    parent->addChild(bar, z);
    topBar_.reset(bar);

    // Fetches the manager when pressed, so the callback holds no pointer to one that may have been
    // released.
    rt::MenuItemImage* close = rt::MenuItemImage::create(kClosePicture, kClosePressedPicture, [](rt::Ref*) {
        WebviewManager::get_instance()->CloseWebview();
    });
    close->setAnchorPoint(rt::Vec2(1.0f, 1.0f));
    close->setPosition(rt::Vec2(width, height));
    rt::Menu* menu = rt::Menu::create(close);
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    parent->addChild(menu, z);
    closeButton_.reset(close);
    menu_.reset(menu);

    rt::WebView* view = rt::WebView::create();
    view->setPosition(rt::Vec2(0.0f, 0.0f));
    view->setAnchorPoint(rt::Vec2(0.0f, 0.0f));
    // The page fills what is left under the close button: a height of 1136 with a 100-high button
    // leaves 1036.
    view->setContentSize(rt::Size(width, height - close->getContentSize().height));
    view->loadURL(GameSettings::whatsNewUrl());
    view->setScalesPageToFit(true);
    // The device's page sits over the game and takes the touches that land on it; the stand-in
    // does the same while it is shown, so a tap on the page never reaches the screen beneath.
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [view](rt::Touch* touch, rt::Event*) {
        // Declining the touch lets it reach the game while the overlay is hidden; swallowing
        // applies only to touches this callback accepts.
        if (!view->isReallyVisible()) return false;
        const rt::Size size = view->getContentSize();
        return rt::Rect(0.0f, 0.0f, size.width, size.height)
            .containsPoint(view->convertToNodeSpace(touch->getLocation()));
    };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, view);
    parent->addChild(view, z);
    webView_.reset(view);

    showParts(false);
    hidden = 1;
}

void WebviewManager::openWebview() {
    if (!overlayStands()) {
        // Nothing to show: the layer it stood on has gone.
        forgetOverlay();
        return;
    }
    open = true;
    webView_->reload();
    showParts(true);
    hidden = 0;
}

void WebviewManager::CloseWebview() {
    if (!open) return;
    if (!overlayStands()) {
        forgetOverlay();
        return;
    }
    webView_->loadURL(GameSettings::whatsNewUrl());
    showParts(false);
    hidden = 1;
    open = false;
}

void WebviewManager::RemoveReward() {
    if (!reward_) return;
    if (rt::Node* marker = rewardMarker_.get()) {
        if (rt::Node* parent = parent_.get()) parent->removeChild(marker, true);
        rewardMarker_.reset();
    }
    char text[64];
    // If now() is 1000, the stored text is "37000.000000". Clearing reward_ afterwards makes a
    // second call leave that time alone.
    std::snprintf(text, sizeof text, "%f", static_cast<double>(rt::Clock::getInstance().now() + 36000));
    rt::KeyValueStore::getInstance().setStringForKey("MoreRewardTime", text);
    reward_ = false;
}
