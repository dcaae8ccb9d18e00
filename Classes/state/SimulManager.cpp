// The smithy simulation's life: creation, the start state read from the saved game, the game clock
// and the running activity's countdown.
#include "state/SimulManager.h"

#include "content/LabelTable.h"
#include "content/SimulTables.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/StoreAccess.h"

using store_access::key;
using store_access::store;

namespace {

// Skin names of the activity animation by icon kind 1..13.
const char* const kIconNames[13] = {"axe", "hammer",  "tanning", "zzz",   "txt",   "note",    "bulb",
                                    "pen", "speaker", "clean",   "bonus", "catch", "dumbbell"};

// Sale prices of the goods kinds 4..13.
constexpr int kGoodsPrices[10] = {1400, 400, 4650, 900, 300, 450, 2400, 2100, 3150, 1800};

// Goods names are label rows 158..170.
constexpr int kGoodsLabelBase = 157;

}  // namespace

SimulManager* SimulManager::instance = nullptr;

SimulManager* SimulManager::getInstance() {
    if (!instance) instance = new SimulManager();
    return instance;
}

void SimulManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

void SimulManager::reloadInstance() {
    if (instance) instance->ReloadData();
}

SimulManager::SimulManager() {
    // Registered before DataInit so that anything it reaches finds this object.
    if (!instance) instance = this;
    resetRunState();
    DataInit();
}

SimulManager::~SimulManager() {
    if (instance == this) instance = nullptr;
}

DataManager& SimulManager::data() {
    // Taken afresh each time: the game-state manager may have been recreated since DataInit.
    dataManager = DataManager::get_instance();
    return *dataManager;
}

void SimulManager::resetRunState() {
    prevHp = prevMental = prevClean = prevVisitors = 0;
    visitors = 0;
    prevVisitorType = 0;
    orderGold = orderSaleKind = orderItem = repairItem = repairValue = orderValue = 0;
    soldKind = soldCount = soldGold = 0;
    orderInStock = orderReady = false;
    commentId = prevCommentId = 0;
    newVisitor = talkEnded = countdownEnded = false;
    rudeVisitorFlag = 0;
    resultGrade = 0;
    selectedActivity = 0;
    for (int t = 0; t < 3; ++t) {
        toolFactor[t] = 1;
        toolMinutes[t] = 0;
    }
    minuteCount = 0;
    nextHour = 1;
    simulList.clear();
    resultText.clear();
    commentText.clear();
    orderItemName.clear();
    soldGoodsName.clear();
    textBuffer.clear();
    prevVisitorName.clear();
}

void SimulManager::ReloadData() {
    resetRunState();
    DataInit();
}

void SimulManager::DataInit() {
    DataManager& dm = data();
    const int lang = dm.language;

    // Rebuilt, not appended to, so that a second run leaves 52 activities.
    simulList.clear();
    for (int row = 0; row < kActivityCount; ++row) {
        s_SimulData activity;
        activity.name = g_SimulData.text(row, 0, lang);
        activity.description = g_SimulData.text(row, 6, lang);
        activity.duration = g_SimulData.number(row, 12);
        activity.weight = g_SimulData.number(row, 13);
        for (int k = 0; k < 3; ++k) activity.percent[k] = g_SimulData.number(row, 14 + k);
        activity.iconKind = g_SimulData.number(row, 17);
        if (activity.iconKind >= 1 && activity.iconKind <= 13)
            activity.iconName = kIconNames[activity.iconKind - 1];
        simulList.push_back(activity);
    }

    shopState = 0;

    const stBlackSmithInfo* smith = dm.smith.get();
    if (smith) {
        hp = smith->hp;
        maxHp = smith->maxHp;
        mental = smith->mental;
        maxMental = smith->maxMental;
        clean = smith->clean;
        maxClean = smith->maxClean;
    }
    prevHp = hp;
    prevMental = mental;
    prevClean = clean;
    // Every run starts with an empty shop; the stored "VISITOR" is not read.
    visitors = 0;
    prevVisitors = visitors;

    for (int k = 0; k < 10; ++k) goodsPrice[k] = kGoodsPrices[k];
    for (int kind = 1; kind <= kGoodsKinds; ++kind) {
        goodsCount[kind - 1] = smith ? smith->goods[kind - 1] : 0;
        goodsName[kind - 1] = g_LabelData.text(kGoodsLabelBase + kind, 0, lang);
    }

    visitor = s_Chara{};

    // A running activity is not carried over from an earlier run.
    startTime = endTime = rt::Clock::getInstance().now();
    countdown = 0;

    // The factors stay 1 even while minutes are left: a repair's doubling ends with the run.
    for (int tool = 1; tool <= 3; ++tool)
        toolMinutes[tool - 1] = store().getIntegerForKey(key("BuffTime%d", tool));

    for (int& s : slot) s = 0;
    CheckSimul();
    for (int s = 0; s < 3; ++s) SelectSimul(s);
    applyTutorialOffers();
}

void SimulManager::changeLANG() {
    const int lang = data().language;
    for (int row = 0; row < static_cast<int>(simulList.size()) && row < kActivityCount; ++row) {
        simulList[row].name = g_SimulData.text(row, 0, lang);
        simulList[row].description = g_SimulData.text(row, 6, lang);
    }
    for (int kind = 1; kind <= kGoodsKinds; ++kind)
        goodsName[kind - 1] = g_LabelData.text(kGoodsLabelBase + kind, 0, lang);
}

const s_SimulData* SimulManager::activity(int id) const {
    if (id < 1 || id > static_cast<int>(simulList.size())) return nullptr;
    return &simulList[id - 1];
}

void SimulManager::CheckTime(int minutes) {
    rt::StoreBatch batch;  // one operation: all of it reaches the file, or none
    minuteCount += minutes;
    if (minuteCount / 60 == nextHour) {
        nextHour += 1;
        doHP(1);
        doMental(1);
        doClean(-1);
    }
    for (int tool = 1; tool <= 3; ++tool) {
        int& left = toolMinutes[tool - 1];
        if (left > 0) {
            left -= minutes;
            if (left <= 0) {
                left = 0;
                toolFactor[tool - 1] = 1;
            }
        }
        store().setIntegerForKey(key("BuffTime%d", tool), left);
    }
}

void SimulManager::CheckDelayTime() {
    if (countdown > 0) {
        countdown -= 1;
        store().setIntegerForKey("SimulDelayTime", countdown);
    }
}

int SimulManager::LoadSelectedActivity() {
    int id = store().getIntegerForKey("SimulSelect");
    if (id < 1 || id > kActivityCount) {
        if (id != 0) rt::warn("stored SimulSelect %d is outside 1..52; no activity is selected", id);
        id = 0;
    }
    selectedActivity = id;
    return id;
}
