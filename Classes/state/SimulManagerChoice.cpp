// Which activities the smithy's state opens, and the weighted draw of the three offers.
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"
#include "state/StoredTime.h"

namespace {

// Goods kinds as the availability rules name them.
enum Goods { kWoods = 1, kIngots, kLeathers, kHorseshoe, kArrow, kHammer, kStaff, kNails, kStrap, kBucket };

// What the availability rules look at, taken once per CheckSimul.
struct ShopView {
    int state;
    bool general;    // state 0 or 13: the ordinary activities are open
    bool craftable;  // a recipe can be crafted (asked only where a rule needs it)
    int visitors;
    int kindsInStock;
    int gold;
    bool rudeVisitorMayCome;
    bool orderReady;
    bool orderInStock;
    const int* goods;        // by kind - 1
    const int* toolMinutes;  // by tool - 1

    int count(int kind) const { return goods[kind - 1]; }
};

// clang-format off
bool isOpen(int id, const ShopView& v) {
    const bool g = v.general;
    const bool empty = v.visitors == 0;
    switch (id) {
        case 1: return g && v.craftable;
        case 2: return g && v.count(kWoods) <= 19;
        case 3: return g && v.count(kIngots) <= 19;
        case 4: return g && v.count(kLeathers) <= 19;
        case 5: return g && v.count(kIngots) > 2;
        case 6: return g && v.count(kLeathers) > 2;
        case 7: return g && v.count(kWoods) > 2;
        case 8: return g && v.count(kLeathers) > 2 && v.count(kStrap) > 0;
        case 9: return g && v.count(kIngots) > 1 && v.count(kNails) > 0;
        case 10: return g && v.count(kIngots) > 1 && v.count(kWoods) > 3;
        case 11: return g && v.count(kStaff) > 0 && v.count(kIngots) > 0 && v.count(kStrap) > 0;
        case 12: return g && v.count(kWoods) > 0 && v.count(kIngots) > 1 && v.count(kStrap) > 0;
        case 13: return g && v.count(kLeathers) > 1 && v.count(kIngots) > 0;
        case 14: return g && v.count(kWoods) > 2 && v.count(kIngots) > 0;
        case 15: return g && v.visitors > 0;
        case 16:
        case 17:
        case 18: return g && v.visitors > 0 && v.kindsInStock > 0;
        case 19: return v.state == 1 && v.craftable;
        case 20: return v.state == 2;
        case 21: return v.state == 3 && v.kindsInStock > 0;
        case 22: return v.state == 13 && empty && v.rudeVisitorMayCome;
        case 23: return v.state == 4 && v.orderReady;
        case 24: return v.state == 4;
        case 25: return v.state == 4 && v.orderInStock;
        case 26: return v.state == 6;
        case 27: return v.state == 5;
        case 28: return g && v.toolMinutes[0] <= 0;
        case 29: return g && v.toolMinutes[1] <= 0;
        case 30: return g && v.toolMinutes[2] <= 0;
        case 31: return v.state == 7;
        case 32: return v.state == 8;
        case 33:
        case 34:
        case 35: return g;
        case 36: return g && empty;
        case 37:
        case 38: return v.state == 9;
        case 39:
        case 40: return g;
        case 41: return g && empty;
        case 42:
        case 43:
        case 44: return g;
        case 45: return v.state == 10;
        case 46: return v.state == 11;
        case 47: return v.state == 12;
        case 48:
        case 49:
        case 50: return g && empty;
        case 51: return g && empty && v.gold >= 500;
        case 52: return v.state == 14;
        default: return false;
    }
}
// clang-format on

}  // namespace

bool SimulManager::CheckCreate() {
    DataManager& dm = data();
    dm.CheckRecipe();
    return !dm.craftableRecipes.empty();
}

void SimulManager::CheckSimul() {
    DataManager& dm = data();

    for (s_SimulData& activity : simulList) activity.available = false;
    if (visitors < 0) visitors = 0;

    // A condition state ends once its cause is gone.
    if ((shopState == 7 && hp > 19) || (shopState == 8 && mental > 19) || (shopState == 9 && clean > 19) ||
        (shopState == 13 && dm.love > 9) || (shopState == 14 && dm.maxLove > 20))
        shopState = 0;

    goodsKindsInStock = 0;
    for (int kind = 4; kind <= kGoodsKinds; ++kind)
        if (goodsCount[kind - 1] > 0) ++goodsKindsInStock;
    rt::log("ItemCount : %d", goodsKindsInStock);

    // Only from the ordinary day; each test overwrites the one before, so the last that holds wins.
    if (shopState == 0) {
        int state = 0;
        if (hp <= 19) state = 7;
        if (mental <= 19) state = 8;
        if (clean <= 19) state = 9;
        if (dm.love <= 9 && goodsKindsInStock > 0) state = 13;
        if (dm.maxLove <= 20) state = 14;
        shopState = state;
    }

    ShopView view{};
    view.state = shopState;
    view.general = shopState == 0 || shopState == 13;
    // The general test and the state-1 test never both apply, so the recipes are rebuilt at most once.
    view.craftable = (view.general || shopState == 1) && CheckCreate();
    view.visitors = visitors;
    view.kindsInStock = goodsKindsInStock;
    view.gold = dm.gold;
    view.rudeVisitorMayCome =
        stored_time::waitIsOver(dm.rudeVisitorTime, rt::Clock::getInstance().now(),
                                stored_time::kRudeVisitorWait, "the rude visitor's pause");
    view.goods = goodsCount;
    view.toolMinutes = toolMinutes;
    view.orderReady = orderReady;
    view.orderInStock = orderInStock;

    for (int id = 1; id <= static_cast<int>(simulList.size()); ++id)
        simulList[id - 1].available = isOpen(id, view);
}

void SimulManager::SelectSimul(int slotIndex) {
    if (slotIndex < 0 || slotIndex > 2) return;
    slot[slotIndex] = 0;
    int sum = 0;
    for (const s_SimulData& activity : simulList)
        if (activity.available) sum += activity.weight;
    // Nothing open: no draw at all, and the slot offers nothing.
    if (sum <= 0) return;
    int r = rt::random(1, sum);
    for (int id = 1; id <= static_cast<int>(simulList.size()); ++id) {
        s_SimulData& activity = simulList[id - 1];
        if (!activity.available) continue;
        r -= activity.weight;
        if (r <= 0) {
            slot[slotIndex] = id;
            activity.available = false;
            return;
        }
    }
}

void SimulManager::applyTutorialOffers() {
    const int step = data().tutorialStep;
    if (step <= 5) {
        slot[0] = 2;  // Chop Wood
        slot[1] = 3;  // Make Ingot
        slot[2] = 4;  // Leather Tanning
    } else if (step == 7) {
        slot[0] = 1;  // Craft Item
    }
}

void SimulManager::planOffers() {
    CheckSimul();
    for (int s = 0; s < 3; ++s) {
        SelectSimul(s);
        if (const s_SimulData* drawn = activity(slot[s])) rt::log("%s", drawn->name.c_str());
    }
    applyTutorialOffers();
}
