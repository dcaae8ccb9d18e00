// The earlier smithy: the box of category bars, the recipe list with the smith's mastery, and the
// recipe operation that crafts or unlocks.
#include "superseded/SupersededHub.h"

#include "content/LabelTable.h"
#include "content/TextFormatter.h"
#include "hub/UIManager.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "superseded/SupersededFades.h"

using namespace old_fades;

namespace {
const rt::Vec2 kBottom(0.5f, 0.0f);
// The sum of the row counts createSmith sets: three categories of 23 and one of 20 make 89. Valid
// recipe numbers therefore run from 0 to 88, and a changed row count has to be matched here.
constexpr int kRecipeCount = 89;
}  // namespace

// Static, so these two are shared by every hub object; doSmithType fills them just before it hands
// a recipe to the craft.
int SupersededHub::m_MiniGrade = 0;
int SupersededHub::m_MiniIndex = 0;

// Rebuilds the box from an emptied layer and leaves it at opacity 0, so whoever calls this still
// has to reveal it.
void SupersededHub::createSmithBox() {
    rt::Layer* layer = m_SmithBoxLayer.get();
    if (!layer || !m_DataManager) return;
    layer->removeAllChildren();
    const float W = m_VisibleSize.width, H = m_VisibleSize.height;
    const std::string font = m_DataManager->getFont();
    const int lang = m_DataManager->getLang();
    rt::Sprite* dim = rt::Sprite::create(kDimmerPicture);
    dim->setPosition(rt::Vec2(W / 2, H / 2));
    layer->addChild(dim, 0);
    // Places a bar by its lower edge and hangs its caption inside it, centred by the bar's own
    // width. The row picks the caption from the label table in the current language.
    auto bar = [&](const char* file, float y, int row) {
        rt::Sprite* b = rt::Sprite::create(file);
        b->setAnchorPoint(kBottom);
        b->setPosition(rt::Vec2(W / 2, y));
        layer->addChild(b, 1);
        rt::Label* caption = rt::Label::createWithTTF(g_LabelData.text(row, 0, lang), font, 30);
        caption->setAnchorPoint(kBottom);
        caption->setPosition(rt::Vec2(b->getContentSize().width / 2, 30));
        b->addChild(caption, 1);
        return b;
    };
    // Four category bars going down in steps of 94: y is 735, 641, 547 and 453, with label rows 12
    // to 15. Row 11 belongs to the close bar below them.
    for (int i = 0; i < 4; ++i) m_SmithBoxButton[i] = bar("main/talk/button_talkbar1.png", 735.0f - 94 * i, 12 + i);
    m_SmithBoxClose = bar("main/talk/button_talkbar_close.png", 213.0f, 11);
    old_fades::setOpacity(layer, true, 0);
    rt::log("SBox");
}

// Accepted from the smith box alone. createSmith has to run before the reveals, since it builds
// the layers they show and sets them to opacity 0.
void SupersededHub::doSmith() {
    if (m_PopupState != kOldSmithBox) return;
    m_PopupState = kOldRecipes;
    fadeOut(m_MainLayer.get(), true);
    fadeOut(m_SmithBoxLayer.get(), true);
    createSmith();
    // The true and false flags on these three calls match the ones createSmith passes to
    // setOpacity for the same layers; keep the pairs alike.
    reveal(m_SmithLayer.get(), false);
    reveal(m_SmithInfoLayer.get(), false);
    reveal(m_ScrollLayer.get(), true);
}

void SupersededHub::createSmith() {
    rt::Layer* layer = m_SmithLayer.get();
    if (!layer || !m_DataManager) return;
    // A category outside 1 to 4 falls back to the first, which keeps the row count below and the
    // list built from it on a real category.
    if (m_SmithCategory < 1 || m_SmithCategory > 4) m_SmithCategory = 1;
    m_SmithRowCount = m_SmithCategory == 4 ? 20 : 23;
    layer->removeAllChildren();
    rt::Layer* info = freshLayer(m_SmithInfoLayer, 5);
    const float W = m_VisibleSize.width, H = m_VisibleSize.height;
    const std::string font = m_DataManager->getFont();
    auto put = [&](rt::Node* parent, const char* file, const rt::Vec2& at, int z, const rt::Vec2& anchor = kBottom) {
        rt::Sprite* s = rt::Sprite::create(file);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        parent->addChild(s, z);
        return s;
    };
    put(layer, kBarPicture, rt::Vec2(W / 2, H), 0, rt::Vec2(0.5f, 1.0f))->setFlippedY(true);
    put(info, kBarPicture, rt::Vec2(W / 2, 0), 0);
    m_SmithCloseItem = addCloseButton(info);
    put(layer, "blacksmith/big_bg.png", rt::Vec2(W / 2, 0), 0);
    put(layer, "blacksmith/logo_blacksmith.png", rt::Vec2(W / 2, 865), 1);
    put(layer, "blacksmith/bar_skilllevel.png", rt::Vec2(W / 2, 830), 2);
    rt::Label* caption = rt::Label::createWithTTF(g_LabelData.text(58, 0, m_DataManager->getLang()), font, 30);
    caption->setAnchorPoint(kBottom);
    caption->setPosition(rt::Vec2(W / 2 - 66, 843));
    layer->addChild(caption, 3);
    // Shows m_Text[7] as it stands; the text is not worked out here but in showGoldAndPoints,
    // which later updates this same label through m_SmithPointLabel.
    rt::Label* points = rt::Label::createWithTTF(m_Text[7], font, 30);
    // Anchored at its upper right corner, so a longer number grows to the left and its right edge
    // stays at W / 2 + 115.
    points->setAnchorPoint(rt::Vec2(1, 1));
    points->setPosition(rt::Vec2(W / 2 + 115, 874));
    points->setColor(rt::Color3B(238, 11, 73));
    layer->addChild(points, 3);
    m_SmithPointLabel = points;
    // The list is created before the opacity calls so that it starts hidden along with the two
    // layers around it.
    createScroll();
    old_fades::setOpacity(layer, false, 0);
    old_fades::setOpacity(info, false, 0);
    old_fades::setOpacity(m_ScrollLayer.get(), true, 0);
}

// Reads the data manager without a null check, so the caller must have one, as doSmithType does.
// Labels that do not exist at the moment are skipped, while the two texts are updated regardless.
void SupersededHub::showGoldAndPoints() {
    DataManager* d = m_DataManager;
    m_Text[7] = formatText("%d", {d->getSmithPoint()});
    // The gold the unlock just took is the game state's; the earlier "Gold" key is another purse.
    m_Text[1] = formatText("%d", {d->gold});
    if (rt::Label* l = m_SmithPointLabel.get()) l->setString(m_Text[7]);
    if (rt::Label* l = m_SimulPointLabel.get()) l->setString(m_Text[7]);
    if (rt::Label* l = m_GoldLabel.get()) l->setString(m_Text[1]);
    if (rt::Label* l = m_SimulGoldLabel.get()) l->setString(m_Text[1]);
}

void SupersededHub::doSmithType(int recipe) {
    DataManager* d = m_DataManager;
    if (!d || recipe < 0 || recipe >= kRecipeCount) {
        rt::warn("SupersededHub: no recipe %d", recipe);
        return;
    }
    // Runs before the recipe is read, so the branches below decide on the flags as this call
    // leaves them.
    d->CheckRecipe();
    stRecipeInfo& r = d->recipeInfo[recipe];
    // Tested first and returns, so a craftable recipe goes to the craft and no unlock price is
    // taken.
    if (r.craftable) {
        m_MiniType = r.miniGameType;
        m_MiniGrade = r.rarity;
        m_MiniIndex = recipe;
        // The mini-game plays the game state's job: the live craft sets it and spends the
        // ingredients, so the earlier entry crafts exactly as the live smithy does.
        if (m_UIManager) m_UIManager->doCraft(recipe);
        return;
    }
    // The field requiredMastery serves as the price in gold here. With 500 gold and a price of 300
    // the unlock leaves 200; gold equal to the price is enough and leaves 0. With too little gold
    // nothing changes.
    if (!r.unlocked && d->gold >= r.requiredMastery) {
        // The category less one indexes m_SmithScrollY below, so it is brought into 1 to 4 first.
        if (m_SmithCategory < 1 || m_SmithCategory > 4) m_SmithCategory = 1;
        d->gold -= r.requiredMastery;
        d->SaveGold();
        // The stored key counts from one: recipe 0 is kept under "Recipe1Unlock" and recipe 88
        // under "Recipe89Unlock".
        rt::KeyValueStore::getInstance().setIntegerForKey(formatText("Recipe%dUnlock", {recipe + 1}), 1);
        r.unlocked = true;
        // The offset is noted before createScrollUI rebuilds the list, because afterwards the
        // player's place in the old list could no longer be read.
        if (rt::ScrollView* view = m_ScrollView.get()) m_SmithScrollY[m_SmithCategory - 1] = view->getContentOffset().y;
        createScrollUI();
        showGoldAndPoints();
    }
}
