// The scrolling rows of the recipe list: each recipe's result, name, description, ingredients with
// their owned/needed counts, and its action area (craft, unlock with its price, or the proficiency
// it still needs). A tap on an item icon opens the item popup.
#include "application/ItemInfoManager.h"
#include "application/ScrollMenu.h"
#include "application/TutorialPointer.h"
#include "content/TextFormatter.h"
#include "hub/ActivityScreen.h"
#include "hub/UIManager.h"
#include "runtime/actions/Hide.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/Sequence.h"
#include "runtime/actions/Show.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"

namespace {

// Distance between row centres. The window is 690 high, so fewer than two whole rows show at once.
constexpr float kRowHeight = 378.0f;
constexpr float kViewHeight = 690.0f;
constexpr float kListY = 120.0f;
constexpr int kListZ = 7;
constexpr int kHintStep = 8;
// These are text rows handed to labelText, not positions in the list.
constexpr int kCraftRow = 76;
constexpr int kUnlockRow = 116;
constexpr int kProficiencyRow = 58;
constexpr int kPopupZ = 5;
const rt::Color4B kBlack(0, 0, 0, 255);
const rt::Color4B kDescriptionColour(255, 207, 175, 255);
const rt::Color4B kShortColour(255, 0, 0, 255);
const rt::Color4B kLockedColour(207, 200, 186, 255);
const rt::Color4B kPriceColour(255, 183, 58, 255);
const rt::Color4B kMasteryColour(238, 11, 73, 255);

rt::Sprite* addPicture(rt::Node* parent, const std::string& file, const rt::Vec2& at, int z,
                       float scale = 1.0f) {
    rt::Sprite* picture = rt::Sprite::create(file);
    picture->setPosition(at);
    picture->setScale(scale);
    parent->addChild(picture, z);
    return picture;
}

// Puts a label inside a button or plate, dx away from its centre. anchorX 0 makes the text start
// at that point and 1 makes it end there, so a caption at -217 and a number at 182 both grow
// inwards. A null colour keeps the one makeLabel gave.
rt::Label* addSideLabel(UIManager& ui, rt::Node* button, const std::string& text, int slot, float dx,
                        float anchorX, const rt::Color4B* colour) {
    rt::Label* label = ui.makeLabel(text, slot);
    if (colour) label->setTextColor(*colour);
    label->setAnchorPoint(rt::Vec2(anchorX, 0.5f));
    const rt::Size size = button->getContentSize();
    label->setPosition(rt::Vec2(size.width / 2.0f + dx, size.height / 2.0f));
    button->addChild(label, 1);
    return label;
}

// Builds one recipe row centred on (x, y). Pictures and labels go straight into the scroll
// container, while the craft or unlock button goes into the shared menu. It reads ui.data and
// ui.scrollContainer unchecked; createSmithScrollUI has tested both before calling.
void buildRow(UIManager& ui, ScrollMenu* menu, const stRecipeInfo& r, float x, float y) {
    rt::Layer* container = ui.scrollContainer;
    const DataManager& dm = *ui.data;
    addPicture(container, "list/blacksmith_box1.png", rt::Vec2(x, y), 0);
    rt::Label* name = ui.makeLabel(r.name, 0);
    name->setTextColor(kBlack);
    name->setPosition(rt::Vec2(x, y + 147.0f));
    container->addChild(name, 1);
    rt::Label* description = ui.makeLabel(r.description, 1);
    description->setLineHeight(30.0f);
    description->setTextColor(kDescriptionColour);
    description->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
    description->setPosition(rt::Vec2(x - 240.0f, y + 77.0f));
    container->addChild(description, 1);

    for (int j = 0; j < 4; ++j) {
        const int id = r.ingredientIds[j];
        // Id 0 marks an empty slot. Positions come from j, so a skipped slot leaves a gap and the
        // others do not move up.
        if (id == 0) continue;
        const rt::Vec2 at(x - 190.0f + 84.0f * j, y - 12.0f);
        rt::Sprite* icon = addPicture(container, r.ingredientIcons[j], at, 1, 0.4f);
        // The tag carries the item id to SmithRowTouchEnded, which has nothing else to tell the
        // icons apart.
        icon->setTag(id);
        activity_screen::attachIconListener(ui, icon, &UIManager::SmithRowTouchBegan,
                                            &UIManager::SmithRowTouchEnded);
        addPicture(container, r.ingredientFrames[j], at, 2, 0.4f);
        rt::Label* count = ui.makeLabel(r.ingredientAmounts[j], 4);
        count->setScaleX(0.95f);
        // Item ids start at 1 and the array at 0, hence id - 1. An id outside 1 to 128 counts as
        // none owned instead of reading past the table.
        const int owned = (id >= 1 && id <= 128) ? dm.itemInfo[id - 1].count : 0;
        // The text was prepared in the recipe record; only its colour is decided here. Owning 2 of
        // 3 turns it red, owning 3 of 3 keeps the default.
        if (owned < r.ingredientCounts[j]) count->setTextColor(kShortColour);
        count->setPosition(rt::Vec2(at.x, y - 60.0f));
        container->addChild(count, 3);
        // The plus stands halfway to the next slot: slots 0 and 1 are at x - 190 and x - 106, so
        // the first plus is at x - 148. The last slot has no neighbour and gets none.
        if (j < 3) addPicture(container, "list/plus.png", rt::Vec2(x - 148.0f + 84.0f * j, y - 12.0f), 1);
    }
    const rt::Vec2 resultAt(x + 176.0f, y - 32.0f);
    rt::Sprite* result = addPicture(container, r.iconPicture, resultAt, 1, 0.6f);
    result->setTag(r.resultItemId);
    activity_screen::attachIconListener(ui, result, &UIManager::SmithRowTouchBegan,
                                        &UIManager::SmithRowTouchEnded);
    addPicture(container, r.framePicture, resultAt, 2, 0.6f);

    const rt::Vec2 actionAt(x, y - 126.0f);
    // Copied out so that the callbacks hold a plain number and not a reference into the recipe
    // record. It is the recipe's own index, not its place in the list, so sorting does not affect
    // it.
    const int index = r.recipeIndex;
    // Without a smith record the mastery counts as 0, so a recipe that is still locked and needs
    // any points shows the proficiency plate.
    const int mastery = dm.smith ? dm.smith->mastery : 0;
    // One of three action areas is chosen. An unlocked recipe gets the craft button whatever the
    // mastery. A locked one needing 30 points gets the unlock button at 30 and the plate at 29.
    // Both buttons call doCraft with the same index, so the row does not tell it which of the two
    // was pressed.
    if (r.unlocked) {
        rt::MenuItemImage* craft = rt::MenuItemImage::create("list/button_make.png", "list/button_make.png",
                                                             [&ui, index](rt::Ref*) { ui.doCraft(index); });
        craft->setPosition(actionAt);
        rt::Label* caption = ui.addCaption(craft, ui.labelText(kCraftRow), 8);
        caption->setLocalZOrder(1);
        menu->addChild(craft);
    } else if (mastery >= r.requiredMastery) {
        rt::MenuItemImage* unlock = rt::MenuItemImage::create("list/button_lock.png", "list/button_lock.png",
                                                              [&ui, index](rt::Ref*) { ui.doCraft(index); });
        unlock->setPosition(actionAt);
        addSideLabel(ui, unlock, ui.labelText(kUnlockRow), 8, -217.0f, 0.0f, nullptr);
        addSideLabel(ui, unlock, formatText("%d", {r.unlockPrice}), 0, 182.0f, 1.0f, &kPriceColour);
        menu->addChild(unlock);
    } else {
        // A plain sprite outside the menu, so it cannot be pressed. Its z of 5 keeps it above the
        // covering box added below.
        rt::Sprite* plate = addPicture(container, "list/button_lock2.png", actionAt, 5);
        addSideLabel(ui, plate, ui.labelText(kProficiencyRow), 8, -217.0f, 0.0f, &kLockedColour);
        addSideLabel(ui, plate, formatText("%d", {r.requiredMastery}), 8, 182.0f, 1.0f, &kMasteryColour);
        // This box at z 3 lies over the name drawn earlier at z 1, which is why the name is added
        // again at z 4 in the locked colour.
        addPicture(container, "list/blacksmith_box2.png", rt::Vec2(x, y), 3);
        rt::Label* again = ui.makeLabel(r.name, 0);
        again->setTextColor(kLockedColour);
        again->setPosition(rt::Vec2(x, y + 147.0f));
        container->addChild(again, 4);
    }
}

}  // namespace

// Creates the scroll view and its container for one category, then has createSmithScrollUI fill
// them. recipeListLength must be set beforehand, as docreateSmith does, because the content height
// and the offsets depend on it.
void UIManager::createSmithScroll() {
    if (!hostLayer || !data) return;
    const int n = recipeListLength;
    scrollContainer = rt::Layer::create();
    scrollContainer->setContentSize(rt::Size(w, kRowHeight * n + 30.0f));
    listScrollView = rt::ScrollView::create(rt::Size(w, kViewHeight), scrollContainer);
    listScrollView->setDirection(rt::ScrollView::Direction::VERTICAL);
    listScrollView->setContentSize(scrollContainer->getContentSize());
    listScrollView->setPosition(rt::Vec2(0.0f, kListY));
    listScrollView->setDelegate(this);
    listScrollView->setBounceable(true);
    hostLayer->addChild(listScrollView, kListZ);
    // Each list opens at its top: the offset that puts the content's top at the window's top.
    for (float& offset : smithOffsets) offset = kViewHeight - 30.0f - kRowHeight * n;

    // Runs after the offsets are set because it applies one of them. With five recipes the content
    // is 1920 high and the offset is 690 - 30 - 1890 = -1230.
    createSmithScrollUI();

    if (data->tutorialStep == kHintStep && tutorialLayer) {
        // The pointer swipes up the list instead of bobbing: it shows the scroll, not a control.
        tutorial_pointer::dim(tutorialLayer, rt::Vec2(w / 2.0f, h / 2.0f));
        rt::Sprite* hint = addPicture(tutorialLayer, tutorial_pointer::kPointerPicture,
                                      rt::Vec2(w / 2.0f, h / 2.0f - 150.0f), 1);
        // The pointer rises 300 in one second, then drops the same 300 while hidden. The two moves
        // cancel out, so it does not drift however long the loop runs.
        hint->runAction(rt::RepeatForever::create(
            rt::Sequence::create(rt::Show::create(), rt::MoveBy::create(1.0f, rt::Vec2(0.0f, 300.0f)),
                                 rt::Hide::create(), rt::MoveBy::create(0.1f, rt::Vec2(0.0f, -300.0f)))));
    }
}

// Fills the existing container from scratch. Since it clears the old rows first, it can run again
// on an open list without doubling them.
void UIManager::createSmithScrollUI() {
    if (!scrollContainer || !listScrollView || !data) return;
    scrollContainer->removeAllChildrenWithCleanup(true);
    // Takes the same origin and size as the scroll view's window, so a change to the list's place
    // or height has to reach both.
    ScrollMenu* menu = ScrollMenu::nullcreate(rt::Vec2(0.0f, kListY), rt::Size(w, kViewHeight));
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    scrollContainer->addChild(menu, 4);
    // smithCategory counts from 1, the offsets and lists from 0. A value outside 1 to 4 falls back
    // to the first category.
    const int category = (smithCategory >= 1 && smithCategory <= 4) ? smithCategory : 1;
    listScrollView->setContentOffset(rt::Vec2(0.0f, smithOffsets[category - 1]), false);
    smithIconListener = nullptr;  // every icon carries its own clone
    // Called before the rows are read, so the loop sees smithList as this call leaves it.
    data->prepareRecipeList();

    const std::vector<stRecipeInfo*>& rows = data->smithList[category - 1];
    for (size_t i = 0; i < rows.size(); ++i) {
        // y grows upwards, so the first recipe gets the largest value: with five recipes it stands
        // at 1724 and the last at 212. recipeListLength has to match the size of this list, or the
        // rows shift against the content height.
        const float y = kRowHeight * static_cast<float>(recipeListLength - 1 - static_cast<int>(i)) + 212.0f;
        buildRow(*this, menu, *rows[i], w / 2.0f, y);
    }
}

// Accepts the touch without looking where it is, so that the end of it is delivered; the hit test
// waits until then.
bool UIManager::SmithRowTouchBegan(rt::Touch*, rt::Event*) {
    return true;
}

// Opens the item popup when the touch ends on an icon. touchedIcon is read only after
// touchInsideIcon has accepted the touch, and a tag outside the item range opens nothing.
void UIManager::SmithRowTouchEnded(rt::Touch* touch, rt::Event*) {
    if (!activity_screen::touchInsideIcon(*this, touch)) return;
    const int itemId = touchedIcon->getTag();
    if (itemId >= 1 && itemId <= 128 && itemInfo)
        itemInfo->CreateItmeInfoPop(recipeTopLayer, kPopupZ, itemId);
}
