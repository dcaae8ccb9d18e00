// The merchant's popup: the gold, a sell tab and a buy tab, and the list of the page shown.
#include "hub/UIManager.h"

#include "application/ItemInfoManager.h"
#include "application/ScrollMenu.h"
#include "content/TextFormatter.h"
#include "hub/HubListGeometry.h"
#include "hub/PopupParts.h"
#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/EventListener.h"
#include "runtime/input/Touch.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"

using namespace popup_parts;

namespace {
// These are rows of the label table, read through labelText.
constexpr int kSellTabRow = 55;
constexpr int kBuyTabRow = 54;
constexpr int kBuyRow = 56;
constexpr int kSellRow = 57;
const rt::Color3B kWhite{255, 255, 255};
const rt::Color3B kDimmed{93, 93, 93};
const rt::Color3B kBlack{0, 0, 0};
const rt::Color3B kGoldColour{255, 183, 58};
const rt::Color3B kLoveColour{254, 127, 127};
const rt::Color3B kCriColour{56, 222, 255};
constexpr float kRowPictureScale = 0.65f;
constexpr float kRowFrameScale = 0.6f;

// The picture the buy row's listener answers for now (each picture gets its own listener).
rt::Node* answeringPicture = nullptr;
}  // namespace

// Builds the whole popup anew each time, which is why both layers are emptied first; SellItem also
// calls it to refresh the shop after a sale. The money bar, its label and the two tabs must exist
// before createShopScroll runs, because that is what gives them their current text, picture and
// colour.
void UIManager::createShop() {
    if (!shopLayer || !shopTopLayer || !data) return;
    popupState = kPopupShop;
    shopLayer->removeAllChildren();
    shopTopLayer->removeAllChildren();
    picture(shopLayer, kBottomBarPicture, rt::Vec2(w / 2.0f, h), 0, kTopCentre)->setFlippedY(true);
    picture(shopTopLayer, kBottomBarPicture, rt::Vec2(w / 2.0f, 0.0f), 0, kBottomCentre);
    rt::Menu* closeMenu = menuOn(shopTopLayer, 1);
    rt::MenuItemImage* close =
        button(kCloseButtonPicture, rt::Vec2(w / 2.0f, 9.0f), kBottomCentre, [this] { doBackButton(); });
    addCaption(close, labelText(kCloseRow), 0);
    closeMenu->addChild(close);
    // The shop cannot be left while the tutorial waits for a sale. SellItem moves step 17 on to 18
    // before it rebuilds the shop, so the new button stays enabled; createShopScroll enables it by
    // hand when there is no armour to sell.
    if (data->tutorialStep == 16 || data->tutorialStep == 17) close->setEnabled(false);
    picture(shopLayer, "list/big_bg.png", rt::Vec2(w / 2.0f, h / 2.0f - 23.0f), 1);
    picture(shopLayer, "shop/logo_shop.png", rt::Vec2(w / 2.0f, h / 2.0f + 280.0f), 2, kBottomCentre);
    moneyBar = picture(shopLayer, "main/bar_main_money.png", rt::Vec2(w / 2.0f, h / 2.0f + 328.0f), 3);
    // Made empty here; createShopScroll writes the gold into it.
    moneyLabel = place(makeLabel("", 0), shopLayer, rt::Vec2(w / 2.0f + 70.0f, h / 2.0f + 328.0f), 4, kGoldColour,
                       kRightMiddle);
    // The pictures and colours given to the two tabs here are those of the sell page.
    // createShopScroll sets them again from shopPage, so opening on the buy page still lights the
    // right tab.
    sellTab = picture(shopLayer, "shop/button_gemmenu1.png", rt::Vec2(w / 2.0f - 127.0f, h / 2.0f + 279.0f), 2);
    const rt::Size s = sellTab->getContentSize();
    sellTabTitle = place(makeLabel(labelText(kSellTabRow), 0), sellTab, rt::Vec2(s.width / 2 + 15, s.height / 2), 0,
                         kWhite);
    buyTab = picture(shopLayer, "shop/button_itemmenu2.png", rt::Vec2(w / 2.0f + 127.0f, h / 2.0f + 279.0f), 2);
    const rt::Size b = buyTab->getContentSize();
    buyTabTitle = place(makeLabel(labelText(kBuyTabRow), 0), buyTab, rt::Vec2(b.width / 2 - 15, b.height / 2), 0,
                        kDimmed);
    createShopScroll(shopPage);
}

// Empties the layers and then clears every pointer into them, since createShopScroll and BuyGem
// test these pointers before writing through them. shopPage is left as it is, so the next
// createShop opens on the same page.
void UIManager::closeShop() {
    popupState = kPopupNone;
    if (shopLayer) shopLayer->removeAllChildren();
    if (shopTopLayer) shopTopLayer->removeAllChildren();
    if (scrollContainer) scrollContainer->removeAllChildren();
    dropListView(listScrollView);
    scrollContainer = nullptr;
    moneyBar = nullptr;
    moneyLabel = nullptr;
    sellTab = buyTab = nullptr;
    sellTabTitle = buyTabTitle = nullptr;
    buyListShown = 0;
    doMainButton(kTabSmithy);
}

// The argument is not used: the page comes from the shopPage member, so a caller must set that
// first. BuyGem and the restock path of a buy row drop the old list view before calling this,
// because a new container and view are made each time.
void UIManager::createShopScroll(int) {
    if (!data) return;
    // Page 2 is the buy list; any other value shows the sell list.
    const bool buying = shopPage == 2;
    if (sellTab) sellTab->setTexture(buying ? "shop/button_gemmenu2.png" : "shop/button_gemmenu1.png");
    if (buyTab) buyTab->setTexture(buying ? "shop/button_itemmenu1.png" : "shop/button_itemmenu2.png");
    if (sellTabTitle) sellTabTitle->setColor(buying ? kDimmed : kWhite);
    if (buyTabTitle) buyTabTitle->setColor(buying ? kWhite : kDimmed);
    if (moneyBar) moneyBar->setTexture("main/bar_main_money.png");
    if (moneyLabel) {
        moneyLabel->setString(formatText("%d", {data->gold}));
        moneyLabel->setColor(kGoldColour);
    }
    scrollContainer = rt::Layer::create();
    int n = 0;
    if (buying) {
        buyListShown = 1;
        n = static_cast<int>(data->shopList.size());
    } else {
        buyListShown = 0;
        // The inventory is loaded and the four kinds are gone through before sellCount is read.
        // The row count is the sum of the counts: 2, 1, 0 and 3 give 6 rows.
        data->LoadInven();
        for (int kind = 1; kind <= 4; ++kind) data->createEquip(kind);
        for (int c : data->sellCount) n += c;
    }
    // Kept in a member because createShopScrollUI takes its number of rows from here. The list
    // view and the start offset below must also be set before that call, which uses both.
    shopRowCount = n;
    // The content grows by one row pitch for each row, plus 53 for the margin, so it has to be
    // worked out from the same n as the rows.
    listScrollView = listView(hostLayer, scrollContainer, w, hub_lists::kShopViewHeight,
                              hub_lists::kShopRowPitch * n + 53.0f, this);
    shopStartOffset = hub_lists::shopStartOffset(n);
    if (n > 0) createShopScrollUI();
    // Read after the rows are built, because an armour row calls doTutorial(16, ...) while it is
    // being made.
    if (!buying && data->tutorialStep == 16) {
        // No armour row took the pointer: the sale it leads to cannot happen, so the tutorial moves
        // past it and the shop can be closed, instead of locking the game.
        rt::warn("UIManager: no armour to sell at tutorial step 16; the tutorial moves on to step 18");
        data->tutorialStep = 18;
        if (shopTopLayer)
            for (rt::Node* child : shopTopLayer->getChildren())
                if (auto* menu = dynamic_cast<rt::Menu*>(child))
                    for (rt::Node* item : menu->getChildren())
                        if (auto* closeButton = dynamic_cast<rt::MenuItem*>(item)) closeButton->setEnabled(true);
    }
    // Reached both from the skip just above and from SellItem, which sets step 18 and then
    // rebuilds the shop. The pointer goes to the hunt tab, if that button has been built.
    if (data->tutorialStep == 18 && tabButtons[kTabHunt])
        doTutorial(18, tabButtons[kTabHunt]->getPositionX(), tabButtons[kTabHunt]->getPositionY());
}

void UIManager::createShopScrollUI() {
    if (!data || !scrollContainer) return;
    scrollContainer->removeAllChildren();
    // The menu that holds the row buttons gets the same width and height as the list view, so the
    // two must be changed together.
    ScrollMenu* rows = ScrollMenu::nullcreate(rt::Vec2(0.0f, hub_lists::kViewY), rt::Size(w, hub_lists::kShopViewHeight));
    rows->setPosition(rt::Vec2(0.0f, 0.0f));
    scrollContainer->addChild(rows, 1);
    if (listScrollView) listScrollView->setContentOffset(rt::Vec2(0.0f, shopStartOffset), false);
    const int n = shopRowCount;
    const bool buying = shopPage == 2;
    for (int i = 0; i < n; ++i) {
        const float plateY = hub_lists::shopPlateY(n, i);
        rt::Sprite* plate = picture(scrollContainer, buying ? "shop/gem_bg.png" : "shop/item_bg.png",
                                    rt::Vec2(w / 2.0f, plateY), 0, kBottomCentre);
        const rt::Size p = plate->getContentSize();
        // Made without a callback, because what a press does depends on the page and is set in the
        // branches below.
        rt::MenuItemImage* act = button("shop/button_gem.png", rt::Vec2(w / 2.0f + 137.0f, plateY + 40.0f),
                                        kBottomCentre, nullptr);
        rows->addChild(act);
        const rt::Size bs = act->getContentSize();
        if (buying) {
            // n was counted before the rows were built, so the index is checked against the list
            // itself before it is used.
            if (i >= static_cast<int>(data->shopList.size())) break;
            const stShopInfo& slot = *data->shopList[i];
            // The row buys what it shows: a restock since the build rebuilds the list instead.
            act->setCallback([this, i, shown = slot.slot, item = slot.itemId, price = slot.price](rt::Ref*) {
                // The slot, item and price were copied when the row was built and are compared
                // with what stands at that index now. If a row was drawn at 500 and the slot now
                // costs 700, nothing is bought and the list is drawn again with the new price.
                const bool same = i < static_cast<int>(data->shopList.size()) && data->shopList[i]->slot == shown &&
                                  data->shopList[i]->itemId == item && data->shopList[i]->price == price;
                if (same) {
                    BuyGem(i);
                    return;
                }
                rt::log("UIManager: the stock changed under the buy list; the list is rebuilt");
                // The view is dropped first, since createShopScroll makes a new one and does not
                // remove the old.
                dropListView(listScrollView);
                createShopScroll(shopPage);
            });
            rt::Sprite* pic = picture(plate, itemPicture(slot.itemId), rt::Vec2(p.width / 2 - 202, 90), 0);
            pic->setScale(kRowPictureScale);
            // The tag carries the item id to ShopRowTouchEnded, which is given only the touch and
            // the event.
            pic->setTag(slot.itemId);
            auto* listener = rt::EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [this](rt::Touch* t, rt::Event* e) { return ShopRowTouchBegan(t, e); };
            listener->onTouchEnded = [this, pic](rt::Touch* t, rt::Event* e) {
                // Set just for the length of the call, so the shared handler knows which picture's
                // listener is speaking, and cleared straight after so that no pointer to a removed
                // picture stays behind.
                answeringPicture = pic;
                ShopRowTouchEnded(t, e);
                answeringPicture = nullptr;
            };
            rt::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, pic);
            picture(plate, formatText("info/item_line%d.png", {slot.rarity}), rt::Vec2(p.width / 2 - 202, 90), 0)
                ->setScale(kRowFrameScale);
            // Ids from 40 up are the ones BuyGem hands to SettingItem together with a grade, so
            // only they show a tier picture; lower ids are counted materials.
            if (slot.itemId >= 40)
                picture(plate, formatText("info/tier%d.png", {slot.shopGrade}), rt::Vec2(p.width / 2 - 224.8f, 135), 0)
                    ->setScale(kRowFrameScale);
            place(makeLabel(slot.name, 0), plate, rt::Vec2(p.width / 2, 195), 0, kBlack);
            addCaption(act, labelText(kBuyRow), 0)->setPosition(rt::Vec2(bs.width / 2, 65));
            place(makeLabel(formatText("%d", {slot.price}), 3), act, rt::Vec2(bs.width / 2, 30), 0, kGoldColour);
            // The buy row is complete here; everything below in the loop belongs to the sell page.
            continue;
        }
        if (i >= static_cast<int>(data->sellList.size())) break;
        const stEquipMent& e = *data->sellList[i];
        // The index alone is enough here: SellItem checks its range again, and a sale rebuilds all
        // the rows with fresh indices.
        act->setCallback([this, i](rt::Ref*) { SellItem(i); });
        place(makeLabel(e.name, 0), plate, rt::Vec2(p.width / 2, 195), 0, kBlack);
        picture(plate, e.icon, rt::Vec2(p.width / 2 - 202, 90), 0)->setScale(kRowPictureScale);
        rt::Sprite* frame = picture(plate, e.frame, rt::Vec2(p.width / 2 - 202, 90), 0);
        frame->setScale(kRowFrameScale);
        picture(plate, e.gradePicture, rt::Vec2(p.width / 2 - 224.8f, 135), 3)->setScale(kRowFrameScale);
        const rt::Size f = frame->getContentSize();
        // The count stands on the frame's bottom left corner. The frame is centred at (p.width / 2
        // - 202, 90) and drawn at 0.6, so a frame 100 wide puts the label 30 to the left of that
        // centre. The 0.6 has to follow kRowFrameScale if that changes.
        outline(place(makeLabel(formatText("X%d", {e.count}), 0), plate,
                      rt::Vec2(p.width / 2 - 202 - 0.6f * f.width / 2, 90 - 0.6f * f.height / 2), 3, kWhite,
                      kBottomLeft));
        // The row's kind follows from its place among the four counts.
        const int swords = data->sellCount[0], armour = data->sellCount[1], helmets = data->sellCount[2];
        // This relies on sellList holding swords, armour, helmets and gifts in that order. With
        // counts of 2, 1, 0 and 3, rows 0 and 1 are kind 1, row 2 is kind 2 and rows 3 to 5 are
        // kind 4; an empty kind simply gets no row.
        const int kind = i < swords ? 1 : i < swords + armour ? 2 : i < swords + armour + helmets ? 3 : 4;
        const rt::Vec2 icon1(p.width / 2 - 109, p.height / 2 - 3), icon2(p.width / 2 - 109, p.height / 2 - 48);
        const rt::Vec2 value1(p.width / 2 - 82, p.height / 2 - 3), value2(p.width / 2 - 82, p.height / 2 - 48);
        // statA and statB hold different stats for each kind: attack and speed for kind 1, defence
        // and HP for kind 2, HP and critical for kind 3. Kind 4 shows statA alone, as love. The
        // picture and colour passed in must therefore match the case.
        auto statLine = [&](const char* file, const rt::Vec2& iconAt, const rt::Vec2& valueAt, int value,
                            const rt::Color3B& colour) {
            picture(plate, file, iconAt, 0);
            place(makeLabel(formatText("%d", {value}), 0), plate, valueAt, 0, colour, kLeftMiddle);
        };
        // statColors: ATK, DEF, HP, SPD.
        switch (kind) {
            case 1:
                statLine("gear/stat_atk.png", icon1, value1, e.statA, statColors[0]);
                statLine("gear/stat_spd.png", icon2, value2, e.statB, statColors[3]);
                break;
            case 2:
                statLine("gear/stat_def.png", icon1, value1, e.statA, statColors[1]);
                statLine("gear/stat_hp.png", icon2, value2, e.statB, statColors[2]);
                break;
            case 3:
                statLine("gear/stat_hp.png", icon1, value1, e.statA, statColors[2]);
                statLine("gear/stat_cri.png", icon2, value2, e.statB, kCriColour);
                break;
            default:
                // The love value starts where the other rows' values do, clear of its heart icon
                // (at pw/2 - 118 it would stand on the icon); its height is the gift row's own.
                statLine("gear/stat_love.png", icon1, rt::Vec2(value1.x, 110), e.statA, kLoveColour);
                break;
        }
        addCaption(act, labelText(kSellRow), 0)->setPosition(rt::Vec2(bs.width / 2, 65));
        place(makeLabel(formatText("%dG", {e.price}), 0), act, rt::Vec2(bs.width / 2, 30), 0, kGoldColour);
        if (kind == 2 && data->tutorialStep == 16) {
            // On the button as it stands on screen: the list's start offset moves it with the row count.
            const rt::Vec2 onScreen = scrollContainer->convertToWorldSpace(act->getPosition());
            doTutorial(16, onScreen.x, onScreen.y);
        }
    }
}

// Claims the touch wherever it lands, so that the end of it is reported; whether it was on the
// picture is decided only on release.
bool UIManager::ShopRowTouchBegan(rt::Touch*, rt::Event*) { return true; }

// Opens the item popup when the touch is released over the picture. The point is turned into the
// picture's own space, where its scale no longer counts, so it is compared with the full content
// size although the picture is drawn at 0.65.
void UIManager::ShopRowTouchEnded(rt::Touch* touch, rt::Event*) {
    rt::Node* pic = answeringPicture;
    if (!pic || !touch) return;
    const rt::Vec2 at = pic->convertToNodeSpace(touch->getLocation());
    const rt::Size size = pic->getContentSize();
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) return;
    const int itemId = pic->getTag();
    // An id outside 1 to 128 opens nothing. The popup goes on the top layer, not on the scrolling
    // list, and so does not move with the rows.
    if (itemId >= 1 && itemId <= 128 && itemInfo) itemInfo->CreateItmeInfoPop(shopTopLayer, 5, itemId);
}
