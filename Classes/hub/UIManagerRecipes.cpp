// The way into crafting: the smithy category box (four categories, a pulsing badge where something
// can be crafted now, Cancel) and the recipe list screen of one category with its header of mastery
// points and gold, whose numbers explain themselves in a bubble when touched.
#include "application/SoundManager.h"
#include "content/TextFormatter.h"
#include "hub/ActivityScreen.h"
#include "hub/UIManager.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/ScaleTo.h"
#include "runtime/actions/Sequence.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkManager.h"

namespace {

using activity_screen::attachIconListener;

constexpr const char* kBackdropPicture = "main/talk/talk_bg_black.png";
constexpr const char* kBadgePicture = "common/notification.png";
constexpr const char* kCategoryPicture = "main/talk/button_talkbar1.png";
constexpr const char* kCancelPicture = "main/talk/button_talkbar_close.png";
constexpr const char* kBarPicture = "option/button_mainmenu_bg.png";
constexpr const char* kClosePicture = "blacksmith/button_mainmenu.png";
constexpr const char* kPagePicture = "list/big_bg.png";
constexpr const char* kHeaderPicture = "list/logo_blacksmith.png";
constexpr int kCancelRow = 11;
constexpr int kFirstCategoryRow = 12;  // 12 Weapon, 13 Armor, 14 Helmet, 15 Other
constexpr int kCloseRow = 21;
constexpr int kProficiencyRow = 58;
constexpr int kGoldTag = 191;     // bubble rows 191 and 192
constexpr int kMasteryTag = 193;  // bubble rows 193 and 194
constexpr int kBoxTutorialStep = 7;
constexpr int kListTutorialStep = 8;
// Counts from 0 like the box's loop, so it means the second button, text row 13. The same category
// is 2 in smithCategory.
constexpr int kArmourCategory = 1;
const rt::Color4B kCaptionColour(207, 200, 186, 255);
const rt::Color4B kMasteryColour(238, 11, 73, 255);
const rt::Color4B kGoldNumberColour(255, 183, 58, 255);
const rt::Vec2 kBottom(0.5f, 0.0f);

// One picture serves both states, so pressing the button does not swap its image.
rt::MenuItemImage* pictureButton(const char* picture, const rt::MenuItem::Callback& callback) {
    return rt::MenuItemImage::create(picture, picture, callback);
}

// Adds a number to the header plate, offset from the plate's centre. It is anchored at its right
// edge, so more digits extend it to the left. The tag is the first of the two text rows that
// SmithListTouchEnded shows for it.
rt::Label* headerNumber(UIManager& ui, rt::Sprite* plate, int value, const rt::Color4B& colour, int tag,
                        float dx, float dy) {
    rt::Label* number = ui.makeLabel(formatText("%d", {value}), 0);
    number->setTextColor(colour);
    number->setTag(tag);
    number->setAnchorPoint(rt::Vec2(1.0f, 0.5f));
    const rt::Size size = plate->getContentSize();
    number->setPosition(rt::Vec2(size.width / 2.0f + dx, size.height / 2.0f + dy));
    plate->addChild(number);
    return number;
}

}  // namespace

// Clears and rebuilds the category box, so it serves for the first opening and for the return from
// a recipe list alike.
void UIManager::createSmithBox() {
    if (!smithLayer || !data) return;
    smithLayer->removeAllChildrenWithCleanup(true);
    // Has to run before the counts are copied, so that the badges reflect what can be crafted now.
    data->CheckRecipe();
    for (int i = 0; i < 4; ++i) badgeCounts[i] = static_cast<int>(data->craftableByKind[i].size());
    const bool tutorial = data->tutorialStep == kBoxTutorialStep;

    rt::Menu* menu = rt::Menu::create();
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    smithLayer->addChild(menu, 0);
    // The backdrop is a menu item rather than a sprite, so a tap on it is taken here and runs
    // Empty().
    rt::MenuItemImage* backdrop = pictureButton(kBackdropPicture, [this](rt::Ref*) { Empty(); });
    backdrop->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
    menu->addChild(backdrop, 0);

    for (int i = 0; i < 4; ++i) {
        rt::Sprite* badge = rt::Sprite::create(kBadgePicture);
        badge->setPosition(rt::Vec2(w / 2.0f - 250.0f, 775.0f - 94.0f * i));
        // Each category gets a badge; one with nothing to craft is merely hidden. Its pulse still
        // runs, so making it visible is enough to show it.
        badge->setVisible(badgeCounts[i] > 0);
        badge->runAction(rt::RepeatForever::create(
            rt::Sequence::create(rt::ScaleTo::create(0.25f, 1.1f), rt::ScaleTo::create(0.25f, 1.0f))));
        smithLayer->addChild(badge, 1);

        rt::MenuItemImage* category =
            pictureButton(kCategoryPicture, [this, i](rt::Ref*) { docreateSmith(i); });
        category->setAnchorPoint(kBottom);
        // Rows step down by 94, the same as the badges: the button bottoms run from 735 to 453,
        // the badge centres from 775 to 493. Both steps must change together.
        category->setPosition(rt::Vec2(w / 2.0f, 735.0f - 94.0f * i));
        addCaption(category, labelText(kFirstCategoryRow + i), 0);
        // At this tutorial step the armour button is the only category left enabled.
        if (tutorial && i != kArmourCategory) category->setEnabled(false);
        menu->addChild(category, 1);
    }
    rt::MenuItemImage* cancel = pictureButton(kCancelPicture, [this](rt::Ref*) { closeSmithBox(); });
    cancel->setAnchorPoint(kBottom);
    cancel->setPosition(rt::Vec2(w / 2.0f, 213.0f));
    addCaption(cancel, labelText(kCancelRow), 0);
    menu->addChild(cancel, 1);

    fadeInChildren(smithLayer);
    if (tutorial) {
        // Cancel is shut off here, and closeSmithBox also refuses at this step, so the player
        // cannot leave the box by it.
        cancel->setEnabled(false);
        doTutorial(6, w / 2.0f, h / 2.0f + 30.0f);
    }
}

// At the box's tutorial step this returns before the sound or any removal. docreateSmith calls it
// as well, so a list opened during that step leaves the box in smithLayer.
void UIManager::closeSmithBox() {
    if (data && data->tutorialStep == kBoxTutorialStep) return;
    SoundManager::PlaySound("sound/button1.wav");
    if (smithLayer) smithLayer->removeAllChildrenWithCleanup(true);
    if (bubbleLayer) bubbleLayer->removeAllChildrenWithCleanup(true);
}

// Opens the recipe list for a category counted from 0. The box is closed first, then the recipe
// data is refreshed, the frame and header are built, and the scrolling rows follow. A bad index or
// a missing layer returns at once and leaves the box open.
void UIManager::docreateSmith(int categoryIndex) {
    if (categoryIndex < 0 || categoryIndex > 3 || !data || !recipeLayer || !recipeTopLayer) return;
    closeSmithBox();
    SoundManager::PlaySound("sound/button1.wav");
    // Stored counting from 1, which is what createSmithScrollUI expects; categoryIndex itself goes
    // on being used from 0 below.
    smithCategory = categoryIndex + 1;
    data->SettingItemInfo();
    data->CheckRecipe();
    data->SettingRecipeSort();
    // Read only after the data calls above, since they prepare the lists. createSmithScroll takes
    // its content height and row positions from this number.
    recipeListLength = static_cast<int>(data->smithList[categoryIndex].size());
    recipeLayer->removeAllChildrenWithCleanup(true);
    recipeTopLayer->removeAllChildrenWithCleanup(true);

    rt::Menu* menu = rt::Menu::create();
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    recipeLayer->addChild(menu, 0);
    rt::MenuItemImage* backdrop = pictureButton(kBackdropPicture, [this](rt::Ref*) { Empty(); });
    backdrop->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
    menu->addChild(backdrop, 0);

    rt::Sprite* topBar = rt::Sprite::create(kBarPicture);
    topBar->setFlippedY(true);
    // Anchored at its top edge and placed at h, the flipped bar hangs from the top of the screen,
    // mirroring the bottom one.
    topBar->setAnchorPoint(rt::Vec2(0.5f, 1.0f));
    topBar->setPosition(rt::Vec2(w / 2.0f, h));
    recipeLayer->addChild(topBar, 0);
    rt::Sprite* bottomBar = rt::Sprite::create(kBarPicture);
    bottomBar->setAnchorPoint(kBottom);
    bottomBar->setPosition(rt::Vec2(w / 2.0f, 0.0f));
    recipeTopLayer->addChild(bottomBar, 0);

    rt::MenuItemImage* close = pictureButton(kClosePicture, [this](rt::Ref*) { closeSmith(); });
    close->setAnchorPoint(kBottom);
    close->setPosition(rt::Vec2(w / 2.0f, 9.0f));
    addCaption(close, labelText(kCloseRow), 0);
    // At the list's tutorial step the player cannot close the list; createSmithScroll shows its
    // swipe hint at the same step.
    if (data->tutorialStep == kListTutorialStep) close->setEnabled(false);
    // The close button has its own menu in recipeTopLayer, together with the bottom bar, apart
    // from the backdrop's menu in recipeLayer.
    rt::Menu* closeMenu = rt::Menu::create(close);
    closeMenu->setPosition(rt::Vec2(0.0f, 0.0f));
    recipeTopLayer->addChild(closeMenu, 1);

    rt::Sprite* page = rt::Sprite::create(kPagePicture);
    page->setPosition(rt::Vec2(w / 2.0f, h / 2.0f - 23.0f));
    recipeLayer->addChild(page, 0);
    rt::Sprite* plate = rt::Sprite::create(kHeaderPicture);
    plate->setAnchorPoint(kBottom);
    plate->setPosition(rt::Vec2(w / 2.0f, h / 2.0f + 280.0f));
    recipeLayer->addChild(plate, 1);
    const rt::Size plateSize = plate->getContentSize();
    rt::Label* caption = makeLabel(labelText(kProficiencyRow), 0);
    caption->setTextColor(kCaptionColour);
    caption->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
    caption->setPosition(rt::Vec2(plateSize.width / 2.0f - 130.0f, plateSize.height / 2.0f - 38.0f));
    plate->addChild(caption);
    // Shows 0 when there is no smith record, the same fallback the rows use when they compare
    // mastery.
    rt::Label* mastery = headerNumber(*this, plate, data->smith ? data->smith->mastery : 0, kMasteryColour,
                                      kMasteryTag, 130.0f, -38.0f);
    rt::Label* gold = headerNumber(*this, plate, data->gold, kGoldNumberColour, kGoldTag, 64.0f, -88.0f);

    // Creates scrollContainer, so it must come before the fade that uses it.
    createSmithScroll();
    fadeInChildren(recipeLayer);
    fadeInChildren(recipeTopLayer);
    fadeInChildren(scrollContainer);

    // The bubble is built after closeSmithBox, which empties bubbleLayer; in the other order it
    // would be wiped out again.
    if (bubbleLayer) activity_screen::buildInfoBubble(*this, bubbleLayer, 1, 0);
    attachIconListener(*this, gold, &UIManager::SmithListTouchBegan, &UIManager::SmithListTouchEnded);
    attachIconListener(*this, mastery, &UIManager::SmithListTouchBegan, &UIManager::SmithListTouchEnded);
    smithHeaderListener = nullptr;  // the clones live on the two numbers
}

// Takes the list down and goes back to the category box.
void UIManager::closeSmith() {
    SoundManager::PlaySound("sound/button1.wav");
    if (recipeLayer) recipeLayer->removeAllChildrenWithCleanup(true);
    if (recipeTopLayer) recipeTopLayer->removeAllChildrenWithCleanup(true);
    if (scrollContainer) scrollContainer->removeAllChildrenWithCleanup(true);
    if (listScrollView) listScrollView->removeFromParentAndCleanup(true);
    // Both pointers are cleared once the view is removed. createSmithScrollUI tests them, so a
    // late refresh returns instead of touching nodes that are gone.
    listScrollView = nullptr;
    scrollContainer = nullptr;
    // Builds the box anew, which counts the craftable recipes again, so the badges take in
    // whatever was crafted or unlocked in the list.
    createSmithBox();
}

void UIManager::doItemInfo(int) {}

void UIManager::closeItemInfo() {}

// Claims each touch; whether it hit the number is decided when it ends.
bool UIManager::SmithListTouchBegan(rt::Touch*, rt::Event*) {
    return true;
}

// Explains the touched header number in the bubble. Touches that miss the number, or that come
// while TalkState is not 0, are ignored.
void UIManager::SmithListTouchEnded(rt::Touch* touch, rt::Event*) {
    if (!activity_screen::touchInsideIcon(*this, touch)) return;
    if (talk && talk->TalkState != 0) return;
    // The tag names the first of two neighbouring text rows: gold shows 191 and 192, mastery 193
    // and 194. Moving those texts means changing the tags.
    const int row = touchedIcon->getTag();
    // Comes before infoLine1 and infoLine2 are used, so that the texts go to the lines of this
    // screen's bubble.
    activity_screen::bindInfoBubble(*this, bubbleLayer);
    infoText1 = labelText(row);
    infoText2 = labelText(row + 1);
    if (infoLine1) infoLine1->setString(infoText1);
    if (infoLine2) infoLine2->setString(infoText2);
    activity_screen::flashInfoBubble(*this);
}
