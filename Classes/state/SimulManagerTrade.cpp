// The shop's customers: the visitor activities, the visitors who come and go, goods sales, orders,
// repairs, tool repairs and the hand-over to the crafting mini-game.
#include <algorithm>
#include <vector>

#include "content/LabelTable.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "state/SavedRanges.h"
#include "state/SimulManager.h"
#include "state/StoreAccess.h"
#include "state/StoredTime.h"

using store_access::store;

namespace {

// Visitor names are label rows 109..115 (row 108 + type).
constexpr int kVisitorLabelBase = 108;
// No rude customer comes back for half an hour of real time.

}  // namespace

int SimulManager::applyVisitorActivity(int id, int outcome) {
    DataManager& dm = data();
    int value = 0;
    // The first outcome of Serve Customer and of Wait: an order when something can be made, else a repair.
    auto orderOrRepair = [&]() {
        if (CheckCreate()) {
            shopState = 1;
            value = 0;
        } else {
            shopState = 2;
            value = 1;
        }
    };

    switch (id) {
        case 15:  // Serve Customer
        case 16:  // Greet
        case 17:  // Joke
            doMental(-5);
            if (outcome == 3) {
                doVisitor(-1);
                value = 2;
                resultGrade = 4;
                break;
            }
            resultGrade = 2;
            value = outcome - 1;
            if (id == 15) {
                if (outcome == 1)
                    orderOrRepair();
                else
                    shopState = 2;
            } else if (id == 16) {
                shopState = outcome == 1 ? 2 : 3;
            } else if (outcome == 1) {
                shopState = 3;
            } else if (CheckCreate()) {
                shopState = 1;
            } else {
                // An order nothing can fill would leave no activity open at all, and nothing
                // would plan the day again: the visitor asks for a repair instead, as at Serve.
                shopState = 2;
                value = 3;
            }
            break;
        case 18:  // Wait
            doMental(-5);
            resultGrade = 2;
            if (outcome == 1) {
                orderOrRepair();
            } else {
                shopState = outcome == 2 ? 2 : 3;
                value = outcome - 1;
            }
            break;
        case 19:  // Accept Order
        case 20:  // Accept Repair Order
            shopState = id == 19 ? 4 : 6;
            createRecipe();
            doMental(-10);
            value = 0;
            resultGrade = 3;
            break;
        case 21: {  // Accept Sales Order
            static constexpr int kMost[3] = {5, 2, 1};
            doSell(kMost[outcome - 1]);
            shopState = 0;
            doMental(-10);
            value = soldCount;
            resultGrade = outcome;
            break;
        }
        case 22:  // Serve Rude Customer
            if (outcome == 1) {
                dm.maxLove -= 1;
                doSell(1);
                value = dm.maxLove;
                resultGrade = 4;
            } else if (outcome == 2) {
                doMental(-50);
                doSell(1);
                value = -50;
                resultGrade = 2;
            } else {
                doMental(-30);
                doLovePoint(-5);
                value = -30;
                resultGrade = 3;
            }
            shopState = 0;
            dm.rudeVisitorTime = rt::Clock::getInstance().now() + stored_time::kRudeVisitorWait;
            dm.SaveJSVisitorTime();
            break;
        case 23:  // Make Order Item
            doMini();
            shopState = 5;
            value = 0;
            resultGrade = 3;
            break;
        case 24:  // Give Up Order
            doVisitor(-1);
            doMental(-20);
            shopState = 0;
            value = 0;
            resultGrade = 4;
            break;
        case 25:  // Sell Order Item
        case 27:  // Order Item Done
            doSellOrder(outcome);
            doMental(-10);
            shopState = 0;
            value = orderGold;
            resultGrade = outcome;
            break;
        case 26:  // Repair
            doRepair(outcome);
            doMental(-10);
            shopState = 0;
            value = orderGold;
            resultGrade = outcome;
            break;
        default:
            break;
    }
    return value;
}

void SimulManager::doVisitor(int change) {
    visitors = std::max(0, visitors + change);
    if (visitors <= 0) return;  // the last one left: the figure keeps that visitor

    prevVisitorType = visitor.kind;
    prevVisitorName = visitor.name;
    newVisitor = true;
    int type = rt::random(1, 7);
    if (type == prevVisitorType) {
        rt::log("Vistor double");
        static constexpr int kShift[4] = {-1, 1, -2, 2};
        type += kShift[rt::random(1, 4) - 1];
        type = std::clamp(type, 1, 7);  // so the type can still equal the previous one
    }
    visitor.kind = type;
    visitor.name = g_LabelData.text(kVisitorLabelBase + type, 0, data().language);
    for (int& look : visitor.parts) look = rt::random(1, 23);
    visitor.showFlag = 1;
    visitor.greetFlag = 1;
}

void SimulManager::doSell(int most) {
    DataManager& dm = data();
    doVisitor(-1);

    std::vector<int> inStock;
    for (int kind = 4; kind <= kGoodsKinds; ++kind)
        if (goodsCount[kind - 1] > 0) inStock.push_back(kind);
    if (inStock.empty()) {
        // Nothing left to sell: the visitor goes empty-handed and nothing is drawn.
        rt::log("doSell: no goods in stock; nothing sold");
        soldKind = 0;
        soldCount = 0;
        soldGold = 0;
        soldGoodsName.clear();
        return;
    }

    const int kind = inStock[rt::random(0, static_cast<int>(inStock.size()) - 1)];
    soldKind = kind;
    soldGoodsName = goodsName[kind - 1];
    store().setStringForKey("SellString", soldGoodsName);

    int& count = goodsCount[kind - 1];
    const int price = goodsPrice[kind - 4];
    soldCount = std::min(count, most);
    soldGold = price * soldCount;
    count -= soldCount;
    dm.gold = saved_range::addSaturating(dm.gold, soldGold);
}

void SimulManager::doSellOrder(int kind) {
    DataManager& dm = data();
    orderSaleKind = kind;
    int price = orderValue;
    // Money in single precision, as the tips have always been worked out.
    if (kind == 1)
        price = static_cast<int>(static_cast<float>(price) * 1.5f);
    else if (kind == 2)
        price = static_cast<int>(static_cast<float>(price) * 1.2f);

    rt::log("SellIndex : %d", orderItem - 40);
    // Paid even when none is left in the inventory: the customer was promised the item.
    if (saved_range::isInvenIndex(orderItem - 40)) dm.RemoveInven(orderItem - 40, 1);

    orderGold = price;
    store().setIntegerForKey("SellGold", orderGold);
    dm.gold = saved_range::addSaturating(dm.gold, orderGold);
    doVisitor(-1);
    orderReady = false;
    orderInStock = false;
}

void SimulManager::doRepair(int kind) {
    const float share = kind == 1 ? 0.1f : 0.05f;
    orderGold = static_cast<int>(static_cast<float>(repairValue) * share);
    data().gold = saved_range::addSaturating(data().gold, orderGold);
    doVisitor(-1);
}

void SimulManager::doBuff(int tool, int hours) {
    if (tool < 1 || tool > 3) return;
    toolMinutes[tool - 1] = hours * 60;
    toolFactor[tool - 1] = 2;
}

void SimulManager::createRecipe() {
    DataManager& dm = data();
    orderReady = false;
    orderInStock = false;

    if (shopState == 4) {
        // The list can have emptied since the planning that opened Accept Order (items sold in the
        // shop meanwhile): then there is no order to take and the day goes on as usual.
        if (dm.craftableRecipes.empty()) {
            rt::log("createRecipe: nothing can be crafted any more; no order taken");
            shopState = 0;
            return;
        }
        const stRecipeInfo& recipe =
            *dm.craftableRecipes[rt::random(0, static_cast<int>(dm.craftableRecipes.size()) - 1)];
        orderItem = recipe.resultItemId;
        orderValue = recipe.materialValue;
        orderItemName = recipe.name;
        rt::log("ORDERCREATE INDEX : %d", orderItem);
        orderReady = true;
        dm.miniGameItem = orderItem - 40;
        dm.miniGameType = recipe.miniGameType;
        dm.miniGameRarity = recipe.rarity;
        rt::log("ORDERCREATE MINI INDEX : %d", dm.miniGameItem);
        orderInStock = saved_range::isInvenIndex(orderItem - 40) && dm.invenInfo[orderItem - 40].total > 0;
    } else if (shopState == 6) {
        if (dm.unlockedRecipes.empty()) {
            rt::log("createRecipe: no recipe is open; no repair taken");
            shopState = 0;
            return;
        }
        const stRecipeInfo& recipe =
            *dm.unlockedRecipes[rt::random(0, static_cast<int>(dm.unlockedRecipes.size()) - 1)];
        repairItem = recipe.resultItemId;
        repairValue = recipe.materialValue;
        orderItemName = recipe.name;
    }
    store().setStringForKey("RecipeString", orderItemName);
}

void SimulManager::doMini() {
    rt::log("Simul_MiniGame");
    data().miniGameItem = orderItem - 40;
}
