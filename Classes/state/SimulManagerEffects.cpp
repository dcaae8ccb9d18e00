// What each activity does to the smithy for each of its outcomes: making goods, tool repairs, and
// the care, cleaning, love and training activities. The visitor activities are in
// SimulManagerTrade.cpp.
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"
#include "state/SavedRanges.h"

namespace {

// ---- Goods: raw stock and making ----

struct Take {
    int kind;
    int count;
};

struct GoodsActivity {
    int id;
    int tool;  // the tool whose factor multiplies the yield, 0 none
    Take takes[3];
    int makes;       // GoodsKind made
    int amounts[3];  // by outcome
    int hp;
    int mastery;
};

// Goods kinds: 1 woods, 2 ingots, 3 leathers, 4 horseshoe, 5 arrow, 6 hammer, 7 staff, 8 nails,
// 9 leather strap, 10 bucket, 11 saddle, 12 kitchen knife, 13 belt. Tools: 1 hammer, 2 scissors, 3 axe.
// clang-format off
constexpr GoodsActivity kGoodsActivities[] = {
    {2, 3, {}, 1, {3, 2, 1}, -5, 10},
    {3, 1, {}, 2, {3, 2, 1}, -5, 10},
    {4, 2, {}, 3, {3, 2, 1}, -5, 10},
    {5, 0, {{2, 3}}, 8, {10, 5, 3}, -7, 20},
    {6, 0, {{3, 3}}, 9, {6, 4, 2}, -7, 20},
    {7, 0, {{1, 3}}, 7, {3, 2, 1}, -7, 20},
    {8, 0, {{3, 3}, {9, 1}}, 11, {2, 1, 0}, -10, 20},
    {9, 0, {{2, 2}, {8, 1}}, 4, {2, 1, 0}, -10, 20},
    {10, 0, {{2, 2}, {1, 4}}, 5, {10, 6, 0}, -10, 20},
    {11, 0, {{7, 1}, {2, 1}, {9, 1}}, 6, {2, 1, 0}, -10, 20},
    {12, 0, {{1, 1}, {2, 2}, {9, 1}}, 12, {2, 1, 0}, -10, 20},
    {13, 0, {{3, 2}, {2, 1}}, 13, {2, 1, 0}, -10, 20},
    {14, 0, {{1, 3}, {2, 1}}, 10, {2, 1, 0}, -10, 20},
};
// clang-format on

// ---- Care, cleaning, love and training ----

enum class ValueFrom { Fixed, NewMaxLove, NewMaxHp, NewMaxMental, Stolen };

// One outcome: the changes it makes, its grade and its sentence value. Built by chaining, so that
// each row below reads like the activity's description.
struct Outcome {
    int grade = 0;
    int value = 0;
    ValueFrom valueFrom = ValueFrom::Fixed;
    int dHp = 0, dMental = 0, dClean = 0, dLove = 0;
    int dMaxHp = 0, dMaxMental = 0, dMaxLove = 0;
    int dMastery = 0;
    int dGold = 0;
    float goldCut = 0.0f;  // the gold is lowered by this fraction
    int visitorsCome = 0;
    int state = -1;  // -1 leaves the shop state as it is

    constexpr Outcome with(int Outcome::*field, int amount) const {
        Outcome o = *this;
        o.*field = amount;
        return o;
    }
    constexpr Outcome hp(int d) const { return with(&Outcome::dHp, d); }
    constexpr Outcome mental(int d) const { return with(&Outcome::dMental, d); }
    constexpr Outcome cleanliness(int d) const { return with(&Outcome::dClean, d); }
    constexpr Outcome love(int d) const { return with(&Outcome::dLove, d); }
    constexpr Outcome maxHp(int d) const { return with(&Outcome::dMaxHp, d).from(ValueFrom::NewMaxHp); }
    constexpr Outcome maxMental(int d) const {
        return with(&Outcome::dMaxMental, d).from(ValueFrom::NewMaxMental);
    }
    constexpr Outcome maxLove(int d) const { return with(&Outcome::dMaxLove, d).from(ValueFrom::NewMaxLove); }
    constexpr Outcome mastery(int d) const { return with(&Outcome::dMastery, d); }
    constexpr Outcome gold(int d) const { return with(&Outcome::dGold, d); }
    constexpr Outcome visitorsIn(int n) const { return with(&Outcome::visitorsCome, n); }
    constexpr Outcome toState(int s) const { return with(&Outcome::state, s); }
    constexpr Outcome val(int v) const { return with(&Outcome::value, v); }
    constexpr Outcome cut(float fraction) const {
        Outcome o = *this;
        o.goldCut = fraction;
        return o;
    }
    constexpr Outcome from(ValueFrom source) const {
        Outcome o = *this;
        o.valueFrom = source;
        return o;
    }
};

constexpr Outcome grade(int g) {
    Outcome o;
    o.grade = g;
    return o;
}

// Activities 31..52 at index id - 31, outcomes 1..3.
// clang-format off
constexpr Outcome kCareOutcomes[22][3] = {
    /* 31 Nap */
    {grade(2).hp(100).val(100), grade(3).hp(50).val(50), grade(4).hp(30).val(30).toState(12)},
    /* 32 Daydream */
    {grade(1).mental(100).val(100), grade(2).mental(50).val(50), grade(2).mental(30).val(30).visitorsIn(1)},
    /* 33 Rest */
    {grade(1).hp(50).mental(50).val(50), grade(2).hp(30).mental(30).val(30), grade(3).hp(20).mental(20).val(20)},
    /* 34 Item Design */
    {grade(1).mastery(300).hp(-40).val(300), grade(2).mastery(100).hp(-10).val(100),
     grade(3).visitorsIn(1).hp(-10).val(0)},
    /* 35 Study */
    {grade(1).mastery(300).mental(-40).val(300), grade(2).mastery(100).mental(-10).val(100),
     grade(3).visitorsIn(1).mental(-10).val(0)},
    /* 36 Solicit */
    {grade(1).visitorsIn(3).hp(-20).val(3), grade(2).visitorsIn(1).hp(-20).val(1), grade(4).hp(-20).val(0)},
    /* 37 Clean Dust */
    {grade(2).cleanliness(50).hp(-5).val(50), grade(3).cleanliness(20).hp(-5).val(20),
     grade(4).toState(10).hp(-5).val(0)},
    /* 38 Clean Floor */
    {grade(2).cleanliness(80).hp(-10).val(80), grade(3).cleanliness(40).hp(-10).val(40),
     grade(4).toState(11).hp(-5).val(0)},
    /* 39 Clean Window */
    {grade(2).cleanliness(20).hp(-5).val(20), grade(3).cleanliness(10).hp(-5).val(10),
     grade(2).visitorsIn(1).hp(-5).val(0)},
    /* 40 Polish Items */
    {grade(2).cleanliness(10).hp(-5).val(10), grade(3).cleanliness(5).hp(-5).val(5),
     grade(2).visitorsIn(2).hp(-5).val(0)},
    /* 41 Clean Sign */
    {grade(1).cleanliness(5).hp(-20).visitorsIn(3).val(3), grade(2).cleanliness(5).hp(-20).visitorsIn(2).val(2),
     grade(3).cleanliness(5).hp(-20).visitorsIn(1).val(1)},
    /* 42 Write Letter */
    {grade(1).maxLove(1).mental(-40), grade(2).love(10).mental(-40).val(10), grade(3).love(5).mental(-40).val(5)},
    /* 43 Make Gift */
    {grade(1).maxLove(1).hp(-40), grade(2).love(10).hp(-40).val(10), grade(3).love(5).hp(-40).val(5)},
    /* 44 Clean Up Items */
    {grade(1).maxLove(1).hp(-20), grade(2).love(5).hp(-20).val(5), grade(3).love(3).hp(-20).val(3)},
    /* 45 Catch Flies */
    {grade(3).toState(0).mental(-20).val(0), grade(2).toState(0).mental(-10).val(0), grade(4).mental(-20).val(1)},
    /* 46 Catch Mice */
    {grade(3).toState(0).hp(-20).val(0), grade(2).toState(0).hp(-10).val(0), grade(4).hp(-10).val(1)},
    /* 47 Catch Thief */
    {grade(3).toState(0).hp(-15).val(0), grade(2).toState(0).hp(-30).val(0),
     grade(4).mental(-20).from(ValueFrom::Stolen)},
    /* 48 Push-up */
    {grade(1).maxHp(1).hp(-20), grade(3).mental(30).hp(-20).val(30), grade(2).mental(20).hp(-10).val(20)},
    /* 49 Lift */
    {grade(1).maxHp(1).hp(-40), grade(3).mental(40).hp(-30).val(40), grade(2).mental(30).hp(-20).val(30)},
    /* 50 Meditate */
    {grade(1).maxMental(1).mental(-40), grade(3).hp(30).mental(-10).val(30), grade(2).hp(20).mental(-5).val(20)},
    /* 51 Eat (no third outcome) */
    {grade(2).hp(30).mental(30).gold(-500).val(30), grade(3).hp(20).mental(20).gold(-500).val(20), grade(0)},
    /* 52 Pay Bonus */
    {grade(3).maxLove(3).cut(0.2f), grade(2).maxLove(3).cut(0.1f), grade(2).maxLove(1).cut(0.05f)},
};
// clang-format on

}  // namespace

int SimulManager::applyEffects(int id, int outcome) {
    if (id >= 2 && id <= 14) return applyGoodsActivity(id, outcome);
    if (id >= 15 && id <= 27) return applyVisitorActivity(id, outcome);
    if (id >= 28 && id <= 30) return applyToolActivity(id, outcome);
    if (id >= 31 && id <= 52) return applyCareActivity(id, outcome);
    createSmith();  // activity 1: crafting has no effect of its own here
    return 0;
}

int SimulManager::applyGoodsActivity(int id, int outcome) {
    const GoodsActivity& a = kGoodsActivities[id - 2];
    for (const Take& take : a.takes)
        if (take.kind > 0) goodsCount[take.kind - 1] -= take.count;
    int amount = a.amounts[outcome - 1];
    if (a.tool > 0) amount *= toolFactor[a.tool - 1];
    goodsCount[a.makes - 1] += amount;
    doHP(a.hp);
    if (stBlackSmithInfo* smith = data().smith.get()) smith->mastery = saved_range::addSaturating(smith->mastery, a.mastery);
    resultGrade = outcome;
    return amount;
}

int SimulManager::applyToolActivity(int id, int outcome) {
    static constexpr int kHours[3] = {5, 2, 1};
    const int hours = kHours[outcome - 1];
    doBuff(id - 27, hours);  // 28 hammer, 29 scissors, 30 axe
    doHP(-5);
    resultGrade = outcome;
    return hours;
}

int SimulManager::applyCareActivity(int id, int outcome) {
    const Outcome& o = kCareOutcomes[id - 31][outcome - 1];
    DataManager& dm = data();

    maxHp += o.dMaxHp;
    maxMental += o.dMaxMental;
    dm.maxLove = saved_range::addSaturating(dm.maxLove, o.dMaxLove);
    if (o.dHp) doHP(o.dHp);
    if (o.dMental) doMental(o.dMental);
    if (o.dClean) doClean(o.dClean);
    if (o.dLove) doLovePoint(o.dLove);
    if (o.dMastery)
        if (stBlackSmithInfo* smith = dm.smith.get()) smith->mastery = saved_range::addSaturating(smith->mastery, o.dMastery);

    int value = o.value;
    if (o.valueFrom == ValueFrom::Stolen) {
        // Money in single precision: the thief's share is taken before the gold changes.
        value = static_cast<int>(static_cast<float>(dm.gold) * 0.2f);
        dm.gold = static_cast<int>(static_cast<float>(dm.gold) - 0.2f * static_cast<float>(dm.gold));
    }
    dm.gold = saved_range::addSaturating(dm.gold, o.dGold);
    if (o.goldCut > 0.0f)
        dm.gold = static_cast<int>(static_cast<float>(dm.gold) - static_cast<float>(dm.gold) * o.goldCut);
    if (o.visitorsCome > 0) doVisitor(o.visitorsCome);
    if (o.state >= 0) shopState = o.state;

    if (o.valueFrom == ValueFrom::NewMaxLove) value = dm.maxLove;
    if (o.valueFrom == ValueFrom::NewMaxHp) value = maxHp;
    if (o.valueFrom == ValueFrom::NewMaxMental) value = maxMental;
    resultGrade = o.grade;
    return value;
}
