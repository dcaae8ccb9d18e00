#include "application/AppDelegate.h"

#include "application/LogoScene.h"
#include "content/XmlLoader.h"
#include "runtime/app/Director.h"
#include "runtime/app/Scheduler.h"
#include "runtime/platform/Log.h"
#include "state/CloudKeyManager.h"
#include "state/DataManager.h"
#include "state/GameSharing.h"

namespace {

std::function<bool()>& diaryOpenQuery() {
    static std::function<bool()> query;
    return query;
}

// Nothing is started here yet; kept as the launch's place for it.
void startUpHook() {}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    if (rt::Director* director = rt::Director::getInstanceIfExists())
        director->getScheduler()->unscheduleAllForTarget(this);
    XmlLoader::releaseTexts();
}

void AppDelegate::setDiaryOpenQuery(std::function<bool()> query) {
    diaryOpenQuery() = std::move(query);
}

bool AppDelegate::isDiaryOpen() {
    return diaryOpenQuery() && diaryOpenQuery()();
}

void AppDelegate::initGLContextAttrs() {
    rt::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    rt::Application::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    rt::Director* director = rt::Director::getInstance();
    rt::View* view = director->getOpenGLView();
    if (!view) {
        view = rt::View::create(kViewName);
        director->setOpenGLView(view);
    }
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, rt::ResolutionPolicy::FIXED_HEIGHT);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    startUpHook();

    // The host may report a finished restore from its own thread at any moment from now on; the
    // manager that takes the news must exist before that, not be made in a race.
    CloudKeyManager::createInstance();
    // A score the host delivers from its thread reaches the game's state here, between frames.
    director->getScheduler()->scheduleUpdate([](float) { GameSharing::DeliverPendingScore(); }, this, false);

    XmlLoader::getInstance();
    XmlLoader::getInstance()->LoadXmlFile();

    director->runWithScene(LogoScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    rt::Director::getInstance()->stopAnimation();
    rt::log("BACK_GROUND");
    DataManager::get_instance()->setStartHuntTime();
}

void AppDelegate::applicationWillEnterForeground() {
    rt::Director::getInstance()->startAnimation();
    rt::log("FORE_GROUND");
    if (isDiaryOpen()) {
        // Working the hunt out again would renumber the entries under the open pages and change the
        // diary's mode. The time away stays counted from the stored start: the next load, or the next
        // return with no diary open, rolls it, unless the diary's last payout or another trip to the
        // background starts a new stretch first.
        rt::log("FORE_GROUND: a diary is open; the away hunt waits");
        return;
    }
    DataManager* dataManager = DataManager::get_instance();
    dataManager->SettingHunt();
    dataManager->ForegroundMarker = 2;
}
