// The earlier merchant: three materials drawn anew from the drop lists of the grounds reached,
// with their prices, and a detail popup of one material.
#include "superseded/SupersededHub.h"

#include <cmath>

#include "content/ItemTables.h"
#include "content/StageTables.h"
#include "content/TextFormatter.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "superseded/SupersededFades.h"

namespace {

const rt::Vec2 kBottom(0.5f, 0.0f);
const rt::Color3B kInk(66, 53, 47);
const rt::Color3B kGold(255, 183, 58);
constexpr int kOffers = 3;

bool isMaterial(int id) {
    return id >= 1 && id <= 39;
}

}  // namespace

void SupersededHub::createShop() {
    rt::Layer* layer = m_ShopLayer.get();
    if (!layer || !m_DataManager) return;
    layer->removeAllChildren();
    const float W = m_VisibleSize.width, H = m_VisibleSize.height;
    const std::string font = m_DataManager->getFont();
    const int lang = m_DataManager->getLang();
    auto put = [&](rt::Node* parent, const std::string& file, const rt::Vec2& at, int z,
                   const rt::Vec2& anchor = kBottom) {
        rt::Sprite* s = rt::Sprite::create(file);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        parent->addChild(s, z);
        return s;
    };
    auto text = [&](rt::Node* parent, const std::string& t, float size, const rt::Vec2& at, int z,
                    const rt::Color3B& colour, const rt::Vec2& anchor = rt::Vec2(0.5f, 0.5f)) {
        rt::Label* l = rt::Label::createWithTTF(t, font, size);
        l->setAnchorPoint(anchor);
        l->setPosition(at);
        l->setColor(colour);
        parent->addChild(l, z);
        return l;
    };
    put(layer, kDimmerPicture, rt::Vec2(W / 2, H / 2), 0, rt::Vec2(0.5f, 0.5f));
    put(layer, "merchant/paper1_bg.png", rt::Vec2(W / 2, 0), 0);
    m_ShopCloseButton = put(layer, "option/button_mainmenu.png", rt::Vec2(W / 2, 9), 1);
    put(layer, kBarPicture, rt::Vec2(W / 2, 0), 0);
    text(layer, "\xec\x83\x81\xed\x92\x88\xeb\xaa\xa9\xeb\xa1\x9d", 35, rt::Vec2(W / 2, 825), 1, kInk, kBottom);
    put(layer, "main/bar_main_money.png", rt::Vec2(W / 2, 770), 0);
    text(layer, m_Text[1], 30, rt::Vec2(W / 2 + 70, 775), 1, kGold, rt::Vec2(1.0f, 0.0f));

    // The draw: every drop of every ground reached, once per ground that drops it.
    m_ShopCandidates.clear();
    int stage = m_DataManager->hunt ? m_DataManager->hunt->ground : 0;
    if (stage > 10) stage = 10;
    for (int s = 1; s <= stage; ++s)
        for (int cell = 0; cell < 10; ++cell)
            if (int id = g_StageItemData.number(s - 1, cell)) m_ShopCandidates.push_back(id);
    // Fewer candidates than offers give fewer offers (none before the first hunt).
    m_ShopOffers = 0;
    for (int k = 0; k < kOffers; ++k) {
        m_ShopPick[k] = 0;
        m_ShopPrice[k] = 0;
        if (m_ShopCandidates.empty()) continue;
        const int r = rt::random(1, static_cast<int>(m_ShopCandidates.size()));
        m_ShopPick[k] = m_ShopCandidates[r - 1];
        m_ShopCandidates.erase(m_ShopCandidates.begin() + (r - 1));
        const int id = m_ShopPick[k];
        m_ShopPrice[k] = isMaterial(id) ? static_cast<int>(2.5 * g_MonsterItemData.number(id - 1, 1)) : 0;
        ++m_ShopOffers;
    }
    if (m_ShopOffers < kOffers)
        rt::log("SupersededHub: the merchant has %d offers (ground %d reached)", m_ShopOffers, stage);

    for (int k = 0; k < m_ShopOffers; ++k) {
        const int m = m_ShopPick[k];
        const float dy = 169.0f * k;
        m_ShopRowBG[k] = put(layer, "merchant/merchant_list_bg.png", rt::Vec2(W / 2, 609 - dy), 1);
        const int grade = isMaterial(m) ? g_ItemData.number(m - 1, 7) : 1;
        rt::Sprite* frame =
            put(layer, formatText("hunting/hunting_popup/item_line%d.png", {grade}), rt::Vec2(W / 2 - 203, 639 - dy), 2);
        frame->setScale(0.5f);
        m_ShopRowFrame[k] = frame;
        const int picture = isMaterial(m) ? g_MonsterItemData.number(m - 1, 0) : 0;
        put(layer, formatText("item/material/item%d.png", {picture}), rt::Vec2(W / 2 - 203, 649 - dy), 3)->setScale(0.5f);
        rt::Sprite* buy = put(layer, "merchant/button_merchant_buy.png", rt::Vec2(W / 2 + 55, 630 - dy), 2);
        m_ShopBuyButton[k] = buy;
        text(layer, isMaterial(m) ? g_ItemData.text(m - 1, 1, lang) : "", 28, rt::Vec2(W / 2 + 55, 702 - dy), 2, kInk,
             kBottom);
        text(buy, "\xea\xb5\xac\xeb\xa7\xa4", 30, rt::Vec2(115, 25), 1, rt::Color3B(255, 255, 255));
        text(buy, formatText("%d", {m_ShopPrice[k]}), 28, rt::Vec2(260, 25), 1, kGold);
    }
    old_fades::setOpacity(layer, true, 0);
}

void SupersededHub::doShopPop() {
    if (m_PopupState != kOldShop) return;
    m_PopupState = kOldShopPop;
    createShopPop();
    for (rt::Node* child : m_ShopPopLayer ? m_ShopPopLayer->getChildren() : std::vector<rt::Node*>())
        old_fades::fadeNode(child, true, 0.25f);
}

void SupersededHub::createShopPop() {
    rt::Layer* layer = m_ShopPopLayer.get();
    if (!layer || !m_DataManager) return;
    layer->removeAllChildren();
    const float W = m_VisibleSize.width, H = m_VisibleSize.height;
    const std::string font = m_DataManager->getFont();
    const int m = m_ShopPopItem;
    auto put = [&](const std::string& file, const rt::Vec2& at, int z, const rt::Vec2& anchor = kBottom) {
        rt::Sprite* s = rt::Sprite::create(file);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        layer->addChild(s, z);
        return s;
    };
    auto text = [&](const std::string& t, const rt::Vec2& at, int z) {
        rt::Label* l = rt::Label::createWithTTF(t, font, 30);
        l->setPosition(at);
        layer->addChild(l, z);
        return l;
    };
    put(kDimmerPicture, rt::Vec2(W / 2, H / 2), 0, rt::Vec2(0.5f, 0.5f));
    put("merchant/popup/merchant_popup_material.png", rt::Vec2(W / 2, 212), 0);
    m_ShopPopCloseButton = put("hunting/button_hunting_close.png", rt::Vec2(W / 2, 244), 1);
    text("\xeb\x8b\xab\xea\xb8\xb0", rt::Vec2(W / 2, 278), 2);
    // No row ever chose a material: with none the popup shows its frame and no material.
    if (!isMaterial(m)) {
        rt::warn("SupersededHub: the merchant's detail shows no material (%d)", m);
    } else {
        text(g_ItemData.text(m - 1, 1, m_DataManager->getLang()), rt::Vec2(W / 2, 807), 1)->setColor(rt::Color3B(0, 0, 0));
        put(formatText("hunting/hunting_popup/item_line%d.png", {g_ItemData.number(m - 1, 7)}), rt::Vec2(W / 2, 577), 1);
        put(formatText("item/material/item%d.png", {m}), rt::Vec2(W / 2, 600), 3);
    }
    old_fades::setOpacity(layer, false, 0);
}

void SupersededHub::buyItem() {}
