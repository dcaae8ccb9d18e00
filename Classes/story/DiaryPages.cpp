// The pages of the picture diary: the common frame, entry pages, the event list and the level-up page.
#include <ctime>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "story/DiaryManager.h"
#include "story/DiaryText.h"

namespace {

const rt::Color4B kBlack(0, 0, 0, 255);
const rt::Color4B kSentence(40, 30, 30, 255);
const rt::Color4B kReward(120, 70, 35, 255);
constexpr float kRewardGap = 16.0f;  // between a reward's name and its value

// The default anchor is the middle of the lower edge, so y is where a picture stands, not its
// centre. The layer keeps the sprite; the returned pointer is for further set-up, such as a flip,
// a scale or a tag.
rt::Sprite* addPicture(rt::Layer* layer, const std::string& file, float x, float y, int z,
                       rt::Vec2 anchor = rt::Vec2(0.5f, 0.0f)) {
    rt::Sprite* sprite = rt::Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(rt::Vec2(x, y));
    layer->addChild(sprite, z);
    return sprite;
}

// The knight's picture and its height for a happening.
struct Happening {
    const char* picture;
    float y;
};
// Results 3 to 12 map to slots 0 to 9, so kind 5 gives slot 2, the study picture. Any other kind,
// the fights 1 and 2 included, gives nullptr, and the caller then draws no knight from this table.
const Happening* happeningOf(int kind) {
    static const Happening happenings[10] = {
        {"diary/knight_happy.png", 608}, {"diary/knight_sad.png", 618},   {"diary/knight_study.png", 603},
        {"diary/knight_studysleep.png", 603}, {"diary/knight_angry.png", 634}, {"diary/knight_love.png", 603},
        {"diary/knight_sleep.png", 569}, {"diary/knight_item.png", 569},  {"diary/knight_eat.png", 634},
        {"diary/knight_go.png", 594}};
    if (kind < 3 || kind > 12) return nullptr;
    return &happenings[kind - 3];
}

}  // namespace

static rt::Label* makeDiaryLabel(const std::string& text, const std::string& font, int size, const rt::Color4B& color) {
    rt::Label* label = rt::Label::createWithTTF(text, font, static_cast<float>(size));
    label->setTextColor(color);
    return label;
}

// Lays the parts common to entry, list and level-up pages. It uses layer_ without a null test and
// trusts visible_, so callers check the layer and empty it first. The parts spread over baseZ to
// baseZ + 2, and page contents are stacked against the same base.
void DiaryManager::buildFrame(bool withButtons) {
    rt::Layer* layer = layer_.get();
    const float w = visible_.width;
    const float h = visible_.height;
    const int z = baseZ;

    // One strip picture serves both edges of the screen: here it hangs from the top edge and is
    // flipped, below it stands on the bottom edge as drawn.
    rt::Sprite* top = addPicture(layer, "option/button_mainmenu_bg.png", w / 2.0f, h, z, rt::Vec2(0.5f, 1.0f));
    top->setFlippedY(true);

    // The callback looks the manager up when the tap comes instead of capturing this, so it holds
    // no pointer that could outlive the object.
    rt::MenuItemImage* tap = rt::MenuItemImage::create("main/talk/talk_bg_black.png", "main/talk/talk_bg_black.png",
                                                       [](rt::Ref*) { DiaryManager::getInstance()->Empty(); });
    tap->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
    rt::Menu* tapMenu = rt::Menu::create();
    tapMenu->setPosition(rt::Vec2(0.0f, 0.0f));
    tapMenu->addChild(tap);
    layer->addChild(tapMenu, z);

    addPicture(layer, "option/button_mainmenu_bg.png", w / 2.0f, 0.0f, z);
    // Remembered weakly because buildEventList later swaps this sprite's texture; the frame must
    // therefore be built before the list.
    background_.reset(addPicture(layer, "diary/diary_bg.png", w / 2.0f + 21.0f, 22.0f, z + 1));
    if (!withButtons) return;

    rt::Menu* buttons = rt::Menu::create();
    buttons->setPosition(rt::Vec2(0.0f, 0.0f));
    layer->addChild(buttons, z + 2);
    // The outer lambda may capture by reference because it is used only inside this call. The
    // item's callback lives on after it, so that one copies the member pointer.
    auto makeButton = [&](float x, int labelRow, void (DiaryManager::*action)()) {
        rt::MenuItemImage* item = rt::MenuItemImage::create(
            "hunting/button_hunting_close.png", "hunting/button_hunting_close.png",
            [action](rt::Ref*) { (DiaryManager::getInstance()->*action)(); });
        item->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        item->setPosition(rt::Vec2(x, 22.0f));
        rt::Label* caption = rt::Label::createWithTTF(g_LabelData.text(labelRow, 0, language), fontPath,
                                                      static_cast<float>(sizeOf(1)));
        caption->setPosition(rt::Vec2(95.0f, 33.0f));
        item->addChild(caption);
        buttons->addChild(item);
        return item;
    };
    makeButton(w / 2.0f, 21, &DiaryManager::CloseDiary);
    rt::MenuItemImage* back = makeButton(w / 2.0f - 216.0f, 20, &DiaryManager::Prev);
    rt::MenuItemImage* next = makeButton(w / 2.0f + 216.0f, 22, &DiaryManager::Next);
    // A button with nowhere to lead is both made invisible and disabled, so it neither shows nor
    // reacts.
    auto hide = [](rt::MenuItem* item) {
        item->setVisible(false);
        item->setEnabled(false);
    };
    const int page = data()->diaryPage;
    const int mode = data()->diaryMode;
    if (page == data()->keptDiaryCount - 1) hide(next);
    if (page == 0) hide(back);
    // A single result has no neighbouring pages, so both arrows go whatever the page number is.
    if (mode == 2) {
        hide(next);
        hide(back);
    }
    // The event list shows ten rows a page and counts pages from 0: with 25 events, 25 / 10 = 2,
    // so the forward arrow goes on page 2, which holds events 20 to 24.
    if (mode == 4 && page == static_cast<int>(data()->events.size()) / 10) hide(next);
}

// The weather is not part of the entry: it is drawn afresh at each call, so building the same page
// again may show another word. The logged year carries the same shift of 2200 as the visible line.
void DiaryManager::addDateLine(int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    rt::log("%d-%d-%d %d:%d:%d", local.tm_year + 1900 + 2200, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min, local.tm_sec);
    const std::string weather = g_LabelData.text(diaryWeatherRow(rt::random(1, 20)), 0, language);
    rt::Label* date = makeDiaryLabel(diaryDateLine(time, language, weather), fontPath, sizeOf(1), kBlack);
    date->setPosition(rt::Vec2(visible_.width / 2.0f + 21.0f, 921.0f));
    layer_->addChild(date, baseZ + 2);
}

// The name is anchored at its left end and the value at its right end, so the two grow towards
// each other inside a row 313 wide (from 83 left of the middle to 230 right of it). The size
// arguments are indexes for sizeOf, not point sizes.
void DiaryManager::addRewardRow(const std::string& name, const std::string& value, float y, int nameSize,
                                int valueSize, int z) {
    rt::Label* nameLabel = makeDiaryLabel(name, fontPath, sizeOf(nameSize), kReward);
    nameLabel->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
    nameLabel->setPosition(rt::Vec2(visible_.width / 2.0f - 83.0f, y));
    layer_->addChild(nameLabel, z);
    rt::Label* valueLabel = makeDiaryLabel(value, fontPath, sizeOf(valueSize), kReward);
    valueLabel->setAnchorPoint(rt::Vec2(1.0f, 0.5f));
    valueLabel->setPosition(rt::Vec2(visible_.width / 2.0f + 230.0f, y));
    layer_->addChild(valueLabel, z);
    // A long name ("Líquido pegajoso") is set smaller rather than run into its value.
    const float room = 313.0f - valueLabel->getContentSize().width - kRewardGap;
    const float width = nameLabel->getContentSize().width;
    // With a value 100 wide, room is 313 - 100 - 16 = 197, and a name 250 wide is scaled to 197 /
    // 250, about 0.79. When the value alone fills the row, room is zero or negative and the name
    // keeps its scale, since such a factor would make it vanish or mirror it.
    if (width > room && room > 0.0f) nameLabel->setScale(room / width);
}

// frameNumber picks the frame picture by itself, while grade is used only for the badge; callers
// decide which of their numbers plays which part. The icon lies at baseZ + 3, under its frame at +
// 4 and the badge at + 5.
void DiaryManager::addItemIcon(int itemId, int grade, bool touchable, bool tierBadge, int frameNumber) {
    rt::Layer* layer = layer_.get();
    const float x = visible_.width / 2.0f - 166.0f;
    rt::Sprite* frame = addPicture(layer, formatText("info/item_line%d.png", {frameNumber}), x, 234.0f, baseZ + 4,
                                   rt::Vec2(0.5f, 0.5f));
    frame->setScale(0.53f);
    if (tierBadge) {
        rt::Sprite* badge = addPicture(layer, formatText("info/tier%d.png", {grade}), visible_.width / 2.0f - 186.14f,
                                       273.75f, baseZ + 5, rt::Vec2(0.5f, 0.5f));
        badge->setScale(0.53f);
    }
    rt::Sprite* icon = addPicture(layer, diaryItemIcon(itemId), x, 234.0f, baseZ + 3, rt::Vec2(0.5f, 0.5f));
    icon->setScale(0.55f);
    if (!touchable) return;
    // The tag carries the item id to the touch handler, which reads it back from the icon and
    // ignores ids that are not positive.
    icon->setTag(itemId);
    auto* listener = rt::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [icon](rt::Touch* touch, rt::Event*) {
        // The point is converted to the icon's own coordinates and compared with its content size
        // there, so the 0.55 scale needs no handling here. A touch outside returns false and stays
        // unclaimed.
        const rt::Vec2 at = icon->convertToNodeSpace(touch->getLocation());
        const rt::Size size = icon->getContentSize();
        if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) return false;
        DiaryManager* diary = DiaryManager::getInstance();
        // openItemInfo is a replaceable hook and may be empty; the touch on the icon is claimed
        // even then.
        if (icon->getTag() > 0 && diary->openItemInfo) diary->openItemInfo(diary->layerNode(), diary->baseZ + 4, icon->getTag());
        return true;
    };
    rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, icon);
}

// Draws one entry from top to bottom: picture, date, sentence, rewards. entry.result chooses both
// the picture and the reward rows: 1 and 2 are fights with up to three rows, 3 to 11 have at most
// one, and 12 has a picture but no row. Rewards are only displayed here, not paid.
void DiaryManager::buildEntryPage(const stDiaryInfo& entry) {
    rt::Layer* layer = layer_.get();
    const float w = visible_.width;
    const int z = baseZ;
    const int mode = data()->diaryMode;
    // A kept diary remembers its own ground, because the current hunt may be elsewhere by the time
    // it is read. The other modes take the ground of the hunt now in the data, or 0 when there is
    // none.
    const int stage = mode == 3 ? entry.ground : (data()->hunt ? data()->hunt->ground : 0);
    const bool fight = entry.result == 1 || entry.result == 2;

    // The depth comes from z, not from the order of these calls: the ground picture at z + 2, the
    // monster at z + 3, the knight at z + 4, and this cover over them all at z + 5.
    addPicture(layer, "diary/diary_cover.png", w / 2.0f + 22.0f, 545.0f, z + 5);
    if (fight || mode == 2) addPicture(layer, formatText("diary/diary_pic%d.png", {stage}), w / 2.0f + 22.0f, 545.0f, z + 2);
    if (entry.result == 2) {
        addPicture(layer, formatText("diary/monster_damage/monster_damage%d.png", {entry.monster}), w / 2.0f + 55.0f,
                   545.0f, z + 3);
        // Either of two poses is drawn by chance, each with its own offset, so a picture and its
        // position must be changed together.
        if (rt::random(1, 2) == 1)
            addPicture(layer, "diary/knight_hit1.png", w / 2.0f - 74.0f, 555.0f, z + 4);
        else
            addPicture(layer, "diary/knight_hit2.png", w / 2.0f - 51.0f, 555.0f, z + 4);
    } else if (entry.result == 1) {
        addPicture(layer, formatText("diary/monster_hit/monster_hit%d.png", {entry.monster}), w / 2.0f + 55.0f, 545.0f,
                   z + 3);
        addPicture(layer, "diary/knight_hit3.png", w / 2.0f - 60.0f, 548.0f, z + 4);
    } else if (const Happening* happening = happeningOf(entry.result)) {
        addPicture(layer, happening->picture, w / 2.0f + 22.0f, happening->y, z + 4);
    }

    addDateLine(entry.time);

    rt::Label* sentence = makeDiaryLabel(entry.text, fontPath, sizeOf(4), kSentence);
    sentence->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    sentence->setLineHeight(static_cast<float>(data()->lineHeight));
    sentence->setPosition(rt::Vec2(w / 2.0f + 22.0f, mode == 3 ? 430.0f : 400.0f));
    layer->addChild(sentence, z + 2);

    // "size 0" on new-hunt pages reads as the first size.
    const int newHuntSize = mode == 1 ? 1 : 3;
    // Item ids start at 1 and table rows at 0, so item 128 reads row 127. An id outside the table
    // gives an empty name instead of a read past its end.
    const std::string itemName =
        (entry.item >= 1 && entry.item <= 128) ? g_ItemData.text(entry.item - 1, 1, language) : std::string();
    if (fight) {
        // Three rows 33 apart: at the third size (40) they ran into each other, so a fight's rows
        // take the first size (30), as the level-up page's do.
        const int rowSize = 1;
        // Each reward has a fixed height, so a missing one leaves its line blank and the others do
        // not move up. The test is for non-zero, so a loss is shown too.
        if (entry.exp != 0)
            addRewardRow("EXP", diaryRewardValue(entry.exp, false), 267.0f, rowSize, mode == 2 ? 4 : rowSize, z + 2);
        if (entry.gold != 0) addRewardRow("GOLD", diaryRewardValue(entry.gold, true), 234.0f, rowSize, rowSize, z + 2);
        if (entry.item > 0) {
            addRewardRow(itemName, formatText("+%d", {entry.count}), 201.0f, rowSize, rowSize, z + 2);
            // In a fight the entry's grade selects the frame, there is no badge, and the icon can
            // be touched for its information.
            addItemIcon(entry.item, entry.grade, true, false, entry.grade);
        }
        return;
    }
    switch (entry.result) {
        case 3:
            if (entry.item > 0) {
                addRewardRow(itemName, formatText("+%d", {entry.count}), 267.0f, 3, newHuntSize, z + 2);
                // Here the frame comes from the item table and the grade goes to the badge, the
                // reverse of the fight page. An id past the table takes frame 0 so that the lookup
                // stays in range.
                const int tier = entry.item <= 128 ? g_ItemData.number(entry.item - 1, 7) : 0;
                addItemIcon(entry.item, entry.grade, false, true, tier);
            }
            break;
        case 4: case 10:
            if (entry.gold != 0) addRewardRow("GOLD", diaryRewardValue(entry.gold, true), 267.0f, 3, 3, z + 2);
            break;
        case 5: case 6: case 11:
            if (entry.exp != 0) addRewardRow("EXP", diaryRewardValue(entry.exp, false), 267.0f, 3, 3, z + 2);
            break;
        case 7: case 9:
            // Unlike the EXP and GOLD rows, this one has no test for zero and then reads "0".
            addRewardRow(g_LabelData.text(145, 0, language), diaryRewardValue(entry.love, false), 267.0f, 3, 3, z + 2);
            break;
        case 8:
            addRewardRow(g_LabelData.text(146, 0, language), diaryRewardValue(entry.maxLove, false), 267.0f, 3, 3, z + 2);
            break;
        default: break;
    }
}

// Turns the frame into a list by swapping the background picture, then adds one button for each
// event on the page. It expects buildFrame to have run just before.
void DiaryManager::buildEventList() {
    rt::Layer* layer = layer_.get();
    if (rt::Sprite* background = background_.get()) background->setTexture("diary/diary_list.png");
    rt::Menu* menu = rt::Menu::create();
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    layer->addChild(menu, baseZ + 1);
    const int count = static_cast<int>(data()->events.size());
    for (int i = 0; i < 10; ++i) {
        // Page 2, row 3 gives event 23. The button's callback copies this 0-based index, so a tap
        // does not depend on the page shown by then.
        const int index = data()->diaryPage * 10 + i;
        rt::log("DiaryIndex : %d", index);
        // The last page may be partly filled; slots past the end are skipped and stay blank.
        if (index < 0 || index >= count) continue;
        const std::string text = diaryDateLine(data()->events[index]->time, language, "");
        rt::MenuItemImage* row = rt::MenuItemImage::create("diary/button_list.png", "diary/button_list.png",
                                                           [index](rt::Ref*) { DiaryManager::getInstance()->doEventView(index); });
        // Rows go down in steps of 64 from 338 above the middle of the screen, so the tenth lies
        // at 338 - 576 = -238, below it.
        row->setPosition(rt::Vec2(visible_.width / 2.0f, visible_.height / 2.0f + 338.0f - 64.0f * i));
        rt::Label* label = makeDiaryLabel(text, data()->fontPath, sizeOf(4), kBlack);
        const rt::Size size = row->getContentSize();
        label->setPosition(rt::Vec2(size.width / 2.0f, size.height / 2.0f));
        row->addChild(label);
        menu->addChild(row);
    }
}

// Rebuilds the whole page from the mode, page and browse flag in the data; nothing is updated in
// place. Modes 1 to 3 show an entry, mode 4 the event list, and any other mode leaves the bare
// frame.
void DiaryManager::CreateDiary() {
    rt::Layer* layer = layer_.get();
    if (!layer) {
        rt::warn("DiaryManager: no layer to build the page on");
        return;
    }
    // The font follows the language: a change of language in the options shows in the next page.
    copyFontRow();
    layer->removeAllChildren();
    // The cover picture was among the children just removed, so the reference to it is dropped
    // before a new one may be set.
    topPictureNode_.reset();
    refresh = 0;
    const bool browse = data()->diaryBrowse == 1;
    buildFrame(browse);
    // Only reading mode, the one without buttons, has a cover, and only on its first page. It lies
    // at baseZ + 10, above everything else on the page, and topPicture records that it is showing.
    if (!browse && data()->diaryPage == 0) {
        topPictureNode_.reset(addPicture(layer, "diary/diary_top.png", visible_.width / 2.0f, 114.0f, baseZ + 10));
        topPicture = 1;
    }
    const int mode = data()->diaryMode;
    if (mode >= 1 && mode <= 3) {
        if (const stDiaryInfo* entry = currentEntry())
            buildEntryPage(*entry);
        else
            rt::warn("DiaryManager: diary mode %d has no entry on page %d", mode, data()->diaryPage);
    } else if (mode == 4) {
        buildEventList();
    }
}

// Builds the page that shows the knight's growth in the entry page's layout, without buttons. The
// knight's level must already have been raised, as the gains are measured from the level below the
// present one.
void DiaryManager::CreateLevelUp() {
    rt::log("DiaryManager::LevelUP");
    visible_ = rt::Director::getInstance()->getVisibleSize();
    rt::Layer* layer = layer_.get();
    if (!layer) return;
    layer->removeAllChildren();
    topPictureNode_.reset();
    buildFrame(false);
    const float w = visible_.width;
    const int z = baseZ;
    const int stage = data()->hunt ? data()->hunt->ground : 0;
    addPicture(layer, formatText("diary/diary_pic%d.png", {stage}), w / 2.0f + 22.0f, 545.0f, z + 2);
    addPicture(layer, "diary/knight_levelup.png", w / 2.0f + 23.0f, 573.0f, z + 4);
    addPicture(layer, "diary/diary_cover.png", w / 2.0f + 22.0f, 545.0f, z + 5);

    // The date is that of the entry that brought the level: the one at the current page in mode 1,
    // otherwise the single result.
    const stDiaryInfo* entry = data()->diaryMode == 1 ? currentEntry() : data()->singleResult.get();
    addDateLine(entry ? entry->time : 0);

    const int r = rt::random(40, 44);
    std::string text = g_DiaryTalkData.text(r, 0, language);
    // Row 43 is a format with a place for the smith's name, so it needs this extra pass; without a
    // smith the name is empty.
    if (r == 43) text = formatText(text, {data()->smith ? data()->smith->name : std::string()});
    rt::Label* sentence = makeDiaryLabel(text, fontPath, sizeOf(4), kSentence);
    sentence->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    sentence->setLineHeight(static_cast<float>(data()->lineHeight));
    sentence->setPosition(rt::Vec2(w / 2.0f + 22.0f, 400.0f));
    layer->addChild(sentence, z + 2);

    visible_ = rt::Director::getInstance()->getVisibleSize();
    const int level = data()->knight ? data()->knight->level : 1;
    // Both totals are cut to whole numbers before subtracting, so the gain matches the difference
    // between whole-number totals. Going from 10.6 to 12.4 gives 12 - 10 = 2, where cutting the
    // difference 1.8 would give 1.
    auto gain = [level](float (*stat)(int, int)) {
        return static_cast<int>(stat(level, 0)) - static_cast<int>(stat(level - 1, 0));
    };
    addRewardRow("HP", formatText("+%d", {gain(&GameData::getHP)}), 267.0f, 1, 1, z + 3);
    addRewardRow("ATK", formatText("+%d", {gain(&GameData::getATK)}), 234.0f, 1, 1, z + 3);
    // The same size as the two rows above it: a larger last row read as a heading.
    addRewardRow("DEF", formatText("+%d", {gain(&GameData::getDEF)}), 201.0f, 1, 1, z + 3);
}
