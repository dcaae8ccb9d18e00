// The earlier lists in one shared scroll area: the smithy's recipes, the owned equipment of one
// kind, the owned gifts and the six leagues, chosen by the popup state.
#include "superseded/SupersededHub.h"

#include "application/ScrollMenu.h"
#include "content/LabelTable.h"
#include "content/TextFormatter.h"
#include "hub/MainScene.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "tournament/TourManager.h"

namespace {

const rt::Vec2 kBottom(0.5f, 0.0f);
constexpr float kListY = 120.0f;
constexpr int kScrollZ = 4;

// The geometry of one list: its pitch, extra content height, view height and initial offset.
struct ListGeometry {
    float pitch, extra, view, offsetBase;
    int menuZ;
};

bool geometryOf(int state, ListGeometry& g) {
    switch (state) {
        case kOldRecipes: g = {378, 30, 690, 660, 0}; return true;
        case kOldEquip: g = {270, 0, 790, 810, 0}; return true;
        case kOldGift: g = {270, 53, 843, 810, 0}; return true;
        case kOldLeagues: g = {170, 53, 630, 577, 1}; return true;
        default: return false;
    }
}

const std::vector<stEquipMent*>* ownedList(DataManager* d, int kind) {
    if (kind == 1) return &d->swordList;
    if (kind == 2) return &d->armorList;
    if (kind == 3) return &d->helmetList;
    return nullptr;
}

rt::Sprite* at(rt::Node* parent, const std::string& file, const rt::Vec2& p, int z, const rt::Vec2& anchor = kBottom) {
    rt::Sprite* s = rt::Sprite::create(file);
    s->setAnchorPoint(anchor);
    s->setPosition(p);
    parent->addChild(s, z);
    return s;
}

}  // namespace

// The recipes of a smithy category: a first recipe and a count (23, or 20 for the other items).
static void categoryRange(int category, int& first, int& count) {
    if (category < 1 || category > 4) category = 1;
    first = (category - 1) * 23;
    count = category == 4 ? 20 : 23;
}

void SupersededHub::createScroll() {
    ListGeometry g;
    MainScene* hub = m_Host.get();
    if (!geometryOf(m_PopupState, g) || !hub || !m_DataManager) return;
    // Every list, the smithy's too, replaces the previous view: an old one left behind would keep
    // its rows and their touches under the new one.
    if (rt::ScrollView* previous = m_ScrollView.get()) previous->removeFromParent();
    int n = 0;
    switch (m_PopupState) {
        case kOldRecipes: {
            if (m_SmithCategory < 1 || m_SmithCategory > 4) m_SmithCategory = 1;
            n = m_SmithRowCount = m_SmithCategory == 4 ? 20 : 23;
            for (float& y : m_SmithScrollY) y = g.offsetBase - g.pitch * n;
            break;
        }
        case kOldEquip: {
            m_DataManager->LoadInven();
            const auto* list = ownedList(m_DataManager, m_EquipKind);
            n = m_EquipCount = list ? static_cast<int>(list->size()) : 0;
            for (float& y : m_EquipScrollY) y = g.offsetBase - g.pitch * n;
            break;
        }
        case kOldGift:
            m_DataManager->LoadInven();
            n = m_GiftCount = static_cast<int>(m_DataManager->giftList.size());
            m_GiftScrollY = g.offsetBase - g.pitch * n;
            break;
        default:
            n = m_LeagueCount = m_TourManager ? m_TourManager->leagueCount : 0;
            m_LeagueScrollY = g.offsetBase - g.pitch * n;
            break;
    }
    const float w = m_VisibleSize.width;
    rt::Layer* content = rt::Layer::create();
    content->setContentSize(rt::Size(w, g.pitch * n + g.extra));
    m_ScrollLayer = content;
    rt::ScrollView* view = rt::ScrollView::create(rt::Size(w, g.view), content);
    view->setDirection(rt::ScrollView::Direction::VERTICAL);
    view->setContentSize(content->getContentSize());
    view->setPosition(rt::Vec2(0, kListY));
    view->setDelegate(hub);
    view->setBounceable(true);
    addChild(view, kScrollZ);
    m_ScrollView = view;
    createScrollUI();
}

void SupersededHub::createScrollUI() {
    rt::Layer* content = m_ScrollLayer.get();
    if (!content || !m_DataManager) return;
    content->removeAllChildren();
    ListGeometry g;
    if (!geometryOf(m_PopupState, g)) return;
    DataManager* d = m_DataManager;
    const float w = m_VisibleSize.width;
    const int lang = d->getLang();
    const std::string font = d->getFont();
    auto text = [&](rt::Node* parent, const std::string& s, float size, const rt::Vec2& p, int z) {
        rt::Label* l = rt::Label::createWithTTF(s, font, size);
        l->setPosition(p);
        parent->addChild(l, z);
        return l;
    };
    // The row buttons, the smithy's ingredient buttons among them, sit in one clipped menu that
    // takes touches only inside the visible window.
    ScrollMenu* menu = ScrollMenu::nullcreate(rt::Vec2(0, kListY), rt::Size(w, g.view));
    menu->setPosition(rt::Vec2(0, 0));
    content->addChild(menu, g.menuZ);
    m_ScrollMenu = menu;
    auto rowButton = [&](const std::string& file, const rt::Vec2& p, std::function<void()> pressed) {
        rt::MenuItemImage* item = rt::MenuItemImage::create(file, file, [pressed](rt::Ref*) {
            if (pressed) pressed();
        });
        item->setAnchorPoint(kBottom);
        item->setPosition(p);
        menu->addChild(item);
        return item;
    };
    rt::ScrollView* view = m_ScrollView.get();
    auto applyOffset = [&](float y) {
        if (view) view->setContentOffset(rt::Vec2(0, y), false);
    };

    if (m_PopupState == kOldRecipes) {
        int first = 0, count = 0;
        categoryRange(m_SmithCategory, first, count);
        applyOffset(m_SmithScrollY[m_SmithCategory - 1]);
        d->CheckRecipe();
        d->prepareRecipeList();
        const int n = m_SmithRowCount;
        for (int i = 0; i < count && i < n; ++i) {
            const int r = first + i;
            const stRecipeInfo& rec = d->recipeInfo[r];
            const float Y = (n - 1 - i) * g.pitch;
            at(content, "blacksmith/blacksmith_box1.png", rt::Vec2(w / 2 + 2, Y + 101), 0);
            text(content, rec.name, 30, rt::Vec2(w / 2 + 2, Y + 332), 1)->setAnchorPoint(kBottom);
            rt::Label* desc = text(content, rec.description, 26, rt::Vec2(w / 2 - 252, Y + 267), 1);
            desc->setAnchorPoint(rt::Vec2(0, 0.5f));
            desc->setLineHeight(30);
            desc->setColor(rt::Color3B(255, 207, 175));
            at(content, rec.iconPicture, rt::Vec2(w / 2 + 179, Y + 222), 1, rt::Vec2(0.5f, 0.5f))->setScale(0.91f);
            at(content, rec.framePicture, rt::Vec2(w / 2 + 179, Y + 222), 2, rt::Vec2(0.5f, 0.5f))->setScale(0.85f);
            for (int j = 0; j < 4; ++j) {
                const int id = rec.ingredientIds[j];
                if (id == 0) continue;
                rt::MenuItemImage* b = rowButton(rec.ingredientIcons[j], rt::Vec2(w / 2 - 174 + 85 * j, Y + 227),
                                                 id < 40 ? std::function<void()>([this, id] { doItemInfo(id); })
                                                         : std::function<void()>());
                b->setAnchorPoint(rt::Vec2(0.5f, 0.5f));
                b->setScale(0.38f);
                at(content, rec.ingredientFrames[j], rt::Vec2(w / 2 - 216 + 85 * j, Y + 184), 2, rt::Vec2(0.5f, 0.5f))
                    ->setScale(0.35f);
                rt::Label* c = text(content, rec.ingredientAmounts[j], 20, rt::Vec2(w / 2 - 216 + 85 * j, Y + 127), 1);
                c->setAnchorPoint(kBottom);
                c->setScaleX(0.95f);
                const bool shortOf = id >= 1 && id <= 128 && d->itemInfo[id - 1].count < rec.ingredientCounts[j];
                if (shortOf) c->setColor(rt::Color3B(255, 0, 0));
                if (j < 3) text(content, "+", 30, rt::Vec2(w / 2 - 174 + 85 * j, Y + 184), 1);
            }
            const rt::Vec2 bottom(w / 2 + 2, Y + 16);
            if (rec.craftable || rec.unlocked) {
                rt::MenuItemImage* b = rowButton("blacksmith/button_make.png", bottom, [this, r] { doSmithType(r); });
                text(b, g_LabelData.text(rec.craftable ? 76 : 116, 0, lang), 30, rt::Vec2(120, 40), 1);
                text(b, rec.craftable ? std::string("FREE") : formatText("%dG", {rec.unlockPrice}), 30, rt::Vec2(465, 40), 1)
                    ->setColor(rt::Color3B(255, 183, 58));
            } else {
                rt::Sprite* plate = at(content, "blacksmith/button_make.png", bottom, 1);
                text(plate, g_LabelData.text(77, 0, lang), 30, rt::Vec2(120, 40), 1)->setColor(rt::Color3B(207, 200, 186));
                text(plate, formatText("%d", {GameData::RecipeUnlock(rec.rarity)}), 30, rt::Vec2(465, 40), 1)
                    ->setColor(rt::Color3B(238, 11, 73));
                at(content, "blacksmith/blacksmith_box2.png", rt::Vec2(w / 2 + 2, Y + 101), 3);
                rt::Label* grey = text(content, rec.name, 30, rt::Vec2(w / 2 + 2, Y + 332), 4);
                grey->setAnchorPoint(kBottom);
                grey->setColor(rt::Color3B(207, 200, 186));
            }
        }
    } else if (m_PopupState == kOldEquip || m_PopupState == kOldGift) {
        const bool gifts = m_PopupState == kOldGift;
        d->LoadInven();
        if (gifts)
            d->createGift();
        else
            d->createEquip(m_EquipKind);
        const std::vector<stEquipMent*> none;
        const std::vector<stEquipMent*>& list = gifts ? d->giftList : *(ownedList(d, m_EquipKind) ? ownedList(d, m_EquipKind) : &none);
        const int n = gifts ? m_GiftCount : m_EquipCount;
        applyOffset(gifts ? m_GiftScrollY : m_EquipScrollY[(m_EquipKind >= 1 && m_EquipKind <= 3 ? m_EquipKind : 1) - 1]);
        for (int i = 0; i < n && i < static_cast<int>(list.size()); ++i) {
            const stEquipMent& e = *list[i];
            const float Y = (n - 1 - i) * g.pitch;
            const bool worn = !gifts && e.equipped == 1;
            rt::Sprite* bg = at(content,
                                gifts ? "main/gift&weapon/gift_bg.png"
                                      : worn ? "main/gift&weapon/weapon_bg_use.png" : "main/gift&weapon/weapon_bg.png",
                                rt::Vec2(w / 2 + 141, Y + (gifts ? 123 : 70)), 0);
            rt::MenuItemImage* b =
                rowButton(worn ? "main/gift&weapon/button_useon.png" : "main/gift&weapon/button_use.png",
                          rt::Vec2(w / 2 + 141, Y + (gifts ? 58 : 5)), [this, gifts, i] {
                              if (gifts)
                                  doGiftType(i);
                              else
                                  doEquipType(i);
                          });
            const int captionRow = gifts ? 75 : worn ? 53 : 52;
            text(b, g_LabelData.text(captionRow, 0, lang), gifts ? 30 : 25, rt::Vec2(b->getContentSize().width / 2, 27), 1);
            const float bw = bg->getContentSize().width;
            text(bg, e.name, gifts ? 30 : 25, rt::Vec2(bw / 2, 150), 1);
            if (!gifts) at(bg, e.frame, rt::Vec2(65, 68), 1, rt::Vec2(0.5f, 0.5f))->setScale(0.6f);
            at(bg, e.icon, rt::Vec2(65, 68), 2, rt::Vec2(0.5f, 0.5f))->setScale(0.65f);
            text(bg, formatText("%d", {e.count}), 30, rt::Vec2(250, 130), 1)->setColor(rt::Color3B(255, 207, 175));
            if (gifts) {
                text(bg, formatText("+%d", {e.statA}), 30, rt::Vec2(230, 70), 1)->setColor(rt::Color3B(255, 140, 130));
            } else {
                text(bg, formatText("%d", {e.statA}), 30, rt::Vec2(230, 90), 1)->setColor(rt::Color3B(255, 185, 185));
                text(bg, formatText("%d", {e.statB}), 30, rt::Vec2(230, 45), 1)->setColor(rt::Color3B(255, 207, 175));
            }
        }
    } else if (m_PopupState == kOldLeagues && m_TourManager) {
        applyOffset(m_LeagueScrollY);
        const int n = m_LeagueCount;
        for (int i = 0; i < n; ++i) {
            const float Y = (n - 1 - i) * g.pitch;
            at(content, "tournament/tournament_list_bg.png", rt::Vec2(w / 2, Y + 53), 0);
            at(content, formatText("tournament/icon_tournament%d.png", {i + 1}), rt::Vec2(w / 2 - 204, Y + 69), 2);
            text(content, g_LabelData.text(28 + i, 0, lang), 30, rt::Vec2(w / 2, Y + 168), 1)->setColor(rt::Color3B(0, 0, 0));
            text(content, "Lv.999", 30, rt::Vec2(w / 2 + 178, Y + 168), 1)->setColor(rt::Color3B(250, 65, 50));
            const int league = i + 1;
            rt::MenuItemImage* b =
                rowButton("tournament/button_tournament.png", rt::Vec2(w / 2, Y + 92), [this, league] { doLeague(league); });
            const rt::Size bs = b->getContentSize();
            rt::Label* enter = text(b, g_LabelData.text(35, 0, lang), 30, rt::Vec2(35, bs.height / 2), 1);
            enter->setAnchorPoint(rt::Vec2(0, 0.5f));
            const int fee = i < TourManager::kLeagueCount ? m_TourManager->enterPrice[i] : 0;
            rt::Label* price = text(b, formatText("%dG", {fee}), 30, rt::Vec2(bs.width - 35, bs.height / 2), 1);
            price->setAnchorPoint(rt::Vec2(1, 0.5f));
            price->setColor(rt::Color3B(255, 183, 58));
            if (m_TourManager->unlockLeague < i) {
                b->setEnabled(false);
                at(content, "tournament/tournament_list_off.png", rt::Vec2(w / 2, Y + 53), 1);
            }
        }
    }
}
