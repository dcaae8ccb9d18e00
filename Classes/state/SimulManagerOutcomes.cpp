// Running one activity of the smithy's day: the outcome roll, storing what changed, the comments on
// the smith's condition and the next offers.
#include <algorithm>

#include "content/LabelTable.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/StoreBatch.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"

namespace {

int within(int value, int low, int high) {
    // A damaged store can hold a maximum below 0; the floor then wins, so nothing goes negative.
    return std::max(low, std::min(value, high));
}

// Comment texts are label rows 60..71 (row 59 + rule number).
constexpr int kCommentLabelBase = 59;

}  // namespace

void SimulManager::doHP(int change) {
    hp = within(hp + change, 0, maxHp);
}

void SimulManager::doMental(int change) {
    mental = within(mental + change, 0, maxMental);
}

void SimulManager::doClean(int change) {
    clean = within(clean + change, 0, maxClean);
}

void SimulManager::doLovePoint(int change) {
    DataManager& dm = data();
    dm.love = within(dm.love + change, 0, dm.maxLove);
}

int SimulManager::rollOutcome(const s_SimulData& activity) {
    int r = rt::random(1, 100);
    for (int k = 0; k < 3; ++k) {
        r -= activity.percent[k];
        if (r <= 0) return k + 1;
    }
    return 3;  // the percentages of every row add up to 100, so this is not reached
}

void SimulManager::doSimul(int id) {
    const s_SimulData* chosen = activity(id);
    if (!chosen) {
        rt::warn("doSimul: activity %d is outside 1..52; nothing runs", id);
        return;
    }

    // The activity's goods, gold, love, mastery and condition land together.
    rt::StoreBatch batch;
    prevHp = hp;
    prevMental = mental;
    prevClean = clean;
    prevVisitors = visitors;

    const int outcome = rollOutcome(*chosen);
    resultGrade = 0;
    const int value = applyEffects(id, outcome);
    setString(id - 1, value);

    rt::log("%s", chosen->description.c_str());
    rt::log("index : %d", outcome - 1);

    storeCondition();
    CheckSimul();
    // Crafting tells nothing of its own, so the last sentence stands.
    if (id != 1) resultText = textBuffer;
    applyComments();
    rt::log("SimulResult : %s", resultText.c_str());
    planOffers();
}

void SimulManager::storeCondition() {
    DataManager& dm = data();
    dm.setHP(hp, 1);
    dm.setHP(maxHp, 2);
    dm.setMental(mental, 1);
    dm.setMental(maxMental, 2);
    dm.setClean(clean, 1);
    dm.setClean(maxClean, 2);
    dm.SaveGold();
    dm.SaveLP();
    dm.SaveMAXLP();
    dm.SaveMastery();
    if (stBlackSmithInfo* smith = dm.smith.get()) {
        // The record follows what was stored, so a reload from it cannot bring older values back.
        smith->hp = hp;
        smith->maxHp = maxHp;
        smith->mental = mental;
        smith->maxMental = maxMental;
        smith->clean = clean;
        smith->maxClean = maxClean;
        std::copy(std::begin(goodsCount), std::end(goodsCount), smith->goods);
    }
    dm.SaveSimul();
}

void SimulManager::applyComments() {
    // Tested in order; only the first rule that holds fires.
    const bool rules[12] = {
        prevHp > 50 && hp <= 50,
        prevHp > 20 && hp <= 20,
        prevHp < 50 && hp >= 50,
        prevMental > 50 && mental <= 50,
        prevMental > 20 && mental <= 20,
        prevMental < 50 && mental >= 50,
        prevClean > 50 && clean <= 50,
        prevClean > 20 && clean <= 20,
        prevClean < 50 && clean >= 50,
        prevClean < 90 && clean >= 90,
        prevVisitors <= 2 && visitors >= 3,
        prevVisitors > 0 && visitors == 0,
    };
    for (int k = 1; k <= 12; ++k) {
        if (!rules[k - 1]) continue;
        prevCommentId = commentId;
        commentText = g_LabelData.text(kCommentLabelBase + k, 0, data().language);
        commentId = k;
        return;
    }
}
