/*
 * Runs the diary screen: it opens on a host layer, turns pages, pays out the rewards of hunt
 * entries and closes again. DataManager holds the mode, the page and the entries, and diaryMode
 * decides which list currentEntry and pageCount look at. InitDiary opens the screen, and each
 * NextPage call then does one step: it dismisses a picture, shows a level-up or turns the page.
 * EXPUP hands a level gain to Next through levelUp, and CloseDiary resets the screen state and may
 * move the tutorial on.
 */
#include "story/DiaryManager.h"

#include <algorithm>

#include "application/AppDelegate.h"
#include "application/ItemInfoManager.h"
#include "application/SoundManager.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/SavedRanges.h"
#include "story/EventScene.h"

DiaryManager* DiaryManager::instance = nullptr;

DiaryManager* DiaryManager::getInstance() {
    if (!instance) instance = new DiaryManager();
    return instance;
}

void DiaryManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

DiaryManager::DiaryManager() {
    visible_ = rt::Director::getInstance()->getVisibleSize();
    refresh = 0;
    DataInit();
    openItemInfo = [](rt::Layer* parent, int z, int itemId) {
        ItemInfoManager::getInstane()->CreateItmeInfoPop(parent, z, itemId);
    };
    // A return from the background leaves the hunt alone while a diary is open.
    AppDelegate::setDiaryOpenQuery([] { return instance && instance->closed == 0; });
}

void DiaryManager::DataInit() {
    layer_.reset();
    closed = 1;
    topPicture = 0;
    levelUp = 0;
    copyFontRow();
    visible_ = rt::Director::getInstance()->getVisibleSize();
}

// This is a copy, so a later change of font or language in DataManager shows here only after
// another call.
void DiaryManager::copyFontRow() {
    fontPath = data()->fontPath;
    language = data()->language;
    std::copy(std::begin(data()->fontSize), std::end(data()->fontSize), fontSize);
}

DataManager* DiaryManager::data() { return DataManager::get_instance(); }

rt::Layer* DiaryManager::layerNode() const { return layer_.get(); }

// Sizes are numbered from 1, and a number outside 1..10 falls back to the first size.
int DiaryManager::sizeOf(int k) const {
    if (k < 1 || k > 10) k = 1;
    return fontSize[k - 1];
}

// The result is borrowed from DataManager and is null for mode 4, for a page out of range or when
// the single result is missing, so callers must test it.
stDiaryInfo* DiaryManager::currentEntry() const {
    const int page = data()->diaryPage;
    switch (data()->diaryMode) {
        case 1:
            if (page >= 0 && page < static_cast<int>(data()->diaryEntries.size())) return data()->diaryEntries[page].get();
            return nullptr;
        case 2: return data()->singleResult.get();
        case 3:
            if (page >= 0 && page < static_cast<int>(data()->keptDiaries.size())) return data()->keptDiaries[page].get();
            return nullptr;
        default: return nullptr;
    }
}

int DiaryManager::pageCount() const {
    switch (data()->diaryMode) {
        case 3: return std::min<int>(data()->keptDiaryCount, static_cast<int>(data()->keptDiaries.size()));
        // Counts the full tens of events plus one page: 25 events give 3 pages, and no events
        // still give 1.
        case 4: return static_cast<int>(data()->events.size()) / 10 + 1;
        default: {
            // The pages are the entries that exist, however many the hunt counted.
            const int counted = data()->hunt ? data()->hunt->entries : 0;
            return std::min<int>(counted, static_cast<int>(data()->diaryEntries.size()));
        }
    }
}

void DiaryManager::InitDiary(rt::Layer* layer, int z) {
    layer_.reset(layer);
    baseZ = z;
    // While a diary is already open, only the host layer and baseZ change; nothing is drawn again.
    if (closed != 1) return;
    rt::Layer* host = layer_.get();
    if (!host) {
        rt::warn("DiaryManager: no layer to open the diary on");
        return;
    }
    const int mode = data()->diaryMode;
    if ((mode == 2 && !data()->singleResult) || ((mode == 1 || mode == 3) && !currentEntry())) {
        // Nothing to show: close at once, so the host goes back to its own screen.
        rt::warn("DiaryManager: diary mode %d has no entry on page %d; the diary stays closed", mode,
                 data()->diaryPage);
        CloseDiary();
        return;
    }
    closed = 0;
    CreateDiary();
    SoundManager::PlayBGM("sound/diary.mp3");
    rt::Sprite* black = rt::Sprite::create("main/img_black.png");
    black->setPosition(rt::Vec2(visible_.width / 2.0f, visible_.height / 2.0f));
    host->addChild(black, 0);
}

void DiaryManager::Empty() { NextPage(); }

void DiaryManager::NextPage() {
    if (closed == 0) Next();
}

// One call does one visible step. A reward that brings a level puts off the page turn: levelUp
// goes from 0 to 1 in EXPUP, to 2 when the level-up is drawn, and back to 0 on the next call,
// which then turns the page.
void DiaryManager::Next() {
    visible_ = rt::Director::getInstance()->getVisibleSize();
    rt::log("NEXT_START");
    // A page's payout, the EXP and level it brings and the hunt talk it starts land together.
    rt::StoreBatch batch;
    rt::Layer* layer = layer_.get();
    if (levelUp == 2) {
        if (layer) layer->removeAllChildren();
        levelUp = 0;
        SoundManager::PlaySound("sound/page.wav");
    }
    // An open picture uses up the whole call: no reward is paid and the page stays.
    if (topPicture == 1) {
        if (rt::Sprite* top = topPictureNode_.get())
            top->runAction(rt::Sequence::create(rt::FadeOut::create(0.25f), rt::RemoveSelf::create()));
        SoundManager::PlaySound("sound/button1.wav");
        topPicture = 0;
        rt::log("NEXT_END");
        return;
    }

    const int mode = data()->diaryMode;
    if (mode == 1) {
        rt::log("DIARY_EXPINDEX : %d", data()->diaryPage);
        if (stDiaryInfo* entry = currentEntry()) {
            // After a level-up the next call meets the same page again, and this flag is what
            // guards against paying it twice.
            if (entry->rewardPending) {
                // Read before the payout, so the EXP given does not depend on what GetDiaryReward
                // does to the entry.
                const int exp = entry->exp;
                data()->GetDiaryReward(data()->diaryPage);
                EXPUP(exp);
            }
        }
    } else if (mode == 2) {
        if (stDiaryInfo* entry = data()->singleResult.get()) {
            if (entry->rewardPending) {
                const int exp = entry->exp;
                data()->GetDiaryReward(0);
                EXPUP(exp);
            }
        }
    }

    if (levelUp == 1) {
        levelUp = 2;
        CreateLevelUp();
    } else if (mode == 1 || mode == 3) {
        data()->setDiaryIndex(1);
        if (data()->diaryPage >= pageCount()) {
            CloseDiary();
            SoundManager::PlaySound("sound/page.wav");
            SoundManager::PlayBGM("sound/forge.mp3");
        } else {
            CreateDiary();
            SoundManager::PlaySound("sound/page.wav");
        }
    } else if (mode == 2) {
        CloseDiary();
        SoundManager::PlayBGM("sound/forge.mp3");
        // Raising the count to 2 makes this a one-time step, since a later close no longer finds
        // 1.
        if (data()->huntTalkCount == 1) {
            data()->huntTalkPending = 2;
            data()->huntTalkCount = 2;
            data()->SaveHuntTalk();
        }
    } else if (mode == 4) {
        data()->setDiaryIndex(1);
        if (data()->diaryPage >= pageCount()) {
            CloseDiary();
        } else {
            CreateDiary();
            SoundManager::PlaySound("sound/page.wav");
        }
    }
    rt::log("NEXT_END");
}

// Going back pays no reward and never closes the diary.
void DiaryManager::Prev() {
    data()->setDiaryIndex(2);
    if (data()->diaryPage < pageCount()) CreateDiary();
}

void DiaryManager::CloseDiary() {
    closed = 1;
    // From here on currentEntry and pageCount answer for mode 4, so anything that depends on the
    // diary just read must be worked out before closing.
    data()->diaryMode = 4;
    refresh = 1;
    topPicture = 0;
    levelUp = 0;
    if (rt::Layer* layer = layer_.get()) layer->removeAllChildren();
    topPictureNode_.reset();
    background_.reset();
    // The diary of the first hunt's return moves the tutorial on to crafting. Read on the hub the
    // step is 5; read on the map, where the first hunt can end too, it is still the map's 4, and
    // left there the hub would take every activity's result back to the activity pointers for good.
    if (data()->tutorialStep == 4 || data()->tutorialStep == 5) data()->tutorialStep = 6;
}

// Adds EXP and climbs as many levels as it covers. With needs of 100 and then 120, 90 EXP plus 150
// makes 240: the first level leaves 140, the second leaves 20.
void DiaryManager::EXPUP(int exp) {
    stKnightInfo* knight = data()->knight.get();
    if (!knight) {
        rt::warn("DiaryManager: no knight to give %d EXP to", exp);
        return;
    }
    constexpr int kLastLevel = 50;
    knight->exp = saved_range::addSaturating(knight->exp, exp);
    if (knight->level >= kLastLevel) {
        // No level past the last: the EXP stops at the last level's need.
        knight->exp = std::min(knight->exp, knight->maxExp);
        data()->setEXP(knight->exp);
        rt::log("DIARY_EXP : %d / %d", knight->exp, knight->maxExp);
        return;
    }
    data()->setEXP(knight->exp);
    rt::log("DIARY_EXP : %d / %d", knight->exp, knight->maxExp);
    if (knight->exp < knight->maxExp) return;

    // The old need must be subtracted before maxExp is replaced by that of the new level.
    knight->exp -= knight->maxExp;
    knight->level += 1;
    knight->maxExp = GameData::getEXP(knight->level);
    data()->setLv(knight->level);
    data()->setEXP(knight->exp);
    levelUp = 1;

    static const int thresholds[9] = {3, 5, 10, 20, 30, 35, 40, 45, 50};
    const int played = data()->levelTalkCount;
    // levelTalkCount picks the next threshold: with 2 played, level 10 is needed and talk 3
    // becomes pending. From 9 on there is none left.
    if (played >= 0 && played <= 8 && knight->level >= thresholds[played]) data()->levelTalkPending = played + 1;

    // Adding 0 runs the level check again on the remainder, and the last-level branch ends the
    // climb at 50.
    if (knight->exp >= knight->maxExp) EXPUP(0);
}

// index counts from 0 and replayEvent from 1. CloseDiary is not called, so diaryMode, refresh and
// the tutorial step stay as they are.
void DiaryManager::doEventView(int index) {
    closed = 1;
    data()->replayEvent = index + 1;
    rt::Director::getInstance()->replaceScene(EventScene::createScene());
}

// Lets go of the nodes without removing the layer's children, and leaves diaryMode, refresh and
// the tutorial step alone, unlike CloseDiary.
void DiaryManager::releaseNodes() {
    layer_.reset();
    topPictureNode_.reset();
    background_.reset();
    closed = 1;
    topPicture = 0;
    levelUp = 0;
}
