// Running activities: every activity's outcomes against a known smithy, with their effects, result
// grade, sentence and comment; the outcome roll; money in single precision; orders and repairs;
// visitors; what is stored and reported; and the draws that must not happen.
#include <map>
#include <utility>
#include <vector>

#include "SimulFixture.h"
#include "content/LabelTable.h"

namespace {

// Everything an activity can change, read and written the same way.
// clang-format off
enum Field {
    // The order of the names is part of the code: fieldOf turns a Field into an array index by
    // subtraction, so Woods to Belt must follow the order of goodsCount and each run of three tool
    // fields must stay together. Arrow, for example, lies four after Woods and so reaches
    // goodsCount[4]. OrderReady and OrderInStock stay last, outside these runs, because read and
    // write handle them by name.
    Hp, Mental, Clean, MaxHp, MaxMental, Love, MaxLove, Gold, Mastery, Visitors, State,
    Woods, Ingots, Leathers, Horseshoe, Arrow, Hammer, Staff, Nails, Strap, Bucket, Saddle, Knife, Belt,
    Tool1Minutes, Tool2Minutes, Tool3Minutes, Tool1Factor, Tool2Factor, Tool3Factor,
    OrderReady, OrderInStock,
    kFieldCount
};

// Indexed by Field, so the texts must keep the order of the enum. The array has a fixed size: a
// text too many does not compile, but one too few leaves a null pointer at the end, which a
// failing check would then try to print.
const char* const kFieldNames[kFieldCount] = {
    "Hp", "Mental", "Clean", "MaxHp", "MaxMental", "Love", "MaxLove", "Gold", "Mastery", "Visitors", "State",
    "Woods", "Ingots", "Leathers", "Horseshoe", "Arrow", "Hammer", "Staff", "Nails", "Strap", "Bucket",
    "Saddle", "Knife", "Belt", "Tool1Minutes", "Tool2Minutes", "Tool3Minutes", "Tool1Factor", "Tool2Factor",
    "Tool3Factor", "OrderReady", "OrderInStock"};

// Gives the address of the live value, so that one mapping serves both read and write. The pointer
// leads into the simulation or the data manager and lasts no longer than they do. The two order
// flags must not be passed in: they would fall through to the goods branch, where OrderReady gives
// index 19 in a list of thirteen kinds.
int* fieldOf(Field f, SimulManager& s, DataManager& d) {
    switch (f) {
        case Hp: return &s.hp;
        case Mental: return &s.mental;
        case Clean: return &s.clean;
        case MaxHp: return &s.maxHp;
        case MaxMental: return &s.maxMental;
        case Love: return &d.love;
        case MaxLove: return &d.maxLove;
        case Gold: return &d.gold;
        case Mastery: return &d.smith->mastery;
        case Visitors: return &s.visitors;
        // The states as the outcome table uses them: 0 ordinary day; 1, 2 and 3 a visitor asking
        // for an order, a repair or goods; 4 order accepted, 5 order being made, 6 repair
        // accepted; 7 HP used up, 8 mental used up; 9 cleaning due; 10 a fly, 11 a rat, 12 a
        // thief; 13 a rude customer; 14 the love bonus.
        case State: return &s.shopState;
        // Tool 1 is the hammer, 2 the scissors and 3 the axe, at indexes 0 to 2. The count runs at
        // sixty to the minute: the hammer row expects 300 here where its sentence says 5mins.
        case Tool1Minutes: case Tool2Minutes: case Tool3Minutes: return &s.toolMinutes[f - Tool1Minutes];
        case Tool1Factor: case Tool2Factor: case Tool3Factor: return &s.toolFactor[f - Tool1Factor];
        // Woods gives index 0 and Belt index 12. A new Field without a case of its own would also
        // land here and read a wrong element, so it needs a case above.
        default: return &s.goodsCount[f - Woods];  // the goods kinds in order
    }
}
// clang-format on

int read(Field f, SimulManager& s, DataManager& d) {
    // The order flags are returned by value, as 0 or 1, so that they compare with the int
    // expectations like every other field.
    if (f == OrderReady) return s.orderReady;
    if (f == OrderInStock) return s.orderInStock;
    return *fieldOf(f, s, d);
}

// The counterpart of read, with the same two exceptions. It assigns the bare value and runs none
// of the game's rules, so a row can start from a situation that play would reach only after
// several activities.
void write(Field f, int value, SimulManager& s, DataManager& d) {
    if (f == OrderReady)
        s.orderReady = value;
    else if (f == OrderInStock)
        s.orderInStock = value;
    else
        *fieldOf(f, s, d) = value;
}

using Values = std::vector<std::pair<Field, int>>;

// Scripted after the outcome roll: a visitor of type 3 (Cawl Lada) steps up, looks 4, 5, 6.
const std::vector<double> kNextVisitor = {3, 4, 5, 6};
// Takes the draws by value, so the shared kNextVisitor stays as it is. Draws must be listed in the
// order the activity uses them: in the sale of five, the next visitor's 3, 4, 5, 6 come first and
// the appended 1 then picks the second kind in stock, the arrows.
std::vector<double> then(std::vector<double> draws, std::initializer_list<double> more) {
    draws.insert(draws.end(), more);
    return draws;
}

// Put in the store under RecipeString by knownSmithy; the rows that sell an order expect this name
// back in their sentence.
constexpr const char* kOrderName = "Padded Vest";

// One row runs one activity once. The members are filled by position, so a new one belongs at the
// end with a default value, as craftable has, or every row must change.
struct OutcomeCase {
    const char* name;
    // The activity's number, counted from 1, as doSimul takes it. Its entry in simulList is at id
    // - 1.
    int id;
    // The outcome roll, from 1 to 100. It is the first draw of the activity, and rows use values
    // at the edges of a range where they can, such as 1, 20, 21 or 100.
    int roll;
    Values start;  // the known smithy with these changes
    // What the activity draws after the roll: a new visitor's type and looks, or the index of a
    // recipe or a kind of goods. Empty when the outcome draws nothing itself.
    std::vector<double> draws;
    // Final values and not differences: three woods on top of ten are written as {Woods, 13}.
    Values after;  // what changed; every other field keeps its starting value
    // The grade shown with the result, which is not the number of the outcome. The better nap has
    // grade 2, for instance, although it is the first outcome.
    int grade;
    const char* sentence;
    // The number of the remark that the new condition calls forth, or 0 for none. HP going from 60
    // to 50 gives 1, while 60 to 55 gives 0.
    int comment;
    // False takes away the two materials before loading, so that no recipe can be made. The rows
    // use it to show that a visitor who would have placed an order asks for a repair instead.
    bool craftable = true;
};

// The known smithy: condition 60 of 100, love 40 of 60, 1000 gold, ten of every goods kind, two
// visitors with Bloody Kara at the counter, an order of ItemId 65 worth 1000 with one owned,
// and a repair worth 1000.
class SimulOutcomeTest : public SimulFixture {
  protected:
    // Loads the settled game first and then assigns the live fields, since loading afterwards
    // would overwrite them. No planning runs in between, so simulList and the slots still describe
    // the game as loaded. That does not hinder the tests: doSimul is called with the wanted id
    // whether or not the activity was on offer.
    SimulManager* knownSmithy(bool craftable) {
        SimulManager* s = smithy(craftable);
        DataManager& d = dm();
        d.SettingItem(25, 0, 1);  // one ItemId 65 owned
        s->hp = s->mental = s->clean = 60;
        s->maxHp = s->maxMental = s->maxClean = 100;
        d.love = 40;
        d.maxLove = 60;
        d.gold = 1000;
        d.smith->mastery = 0;
        // Ten of each is more than any recipe in the table uses up, so a row runs short only if it
        // says so, as the one with three ingots does.
        for (int& g : s->goodsCount) g = 10;
        s->visitors = 2;
        // Type and name are set together because they are separate fields: the type decides
        // whether a newly drawn visitor counts as the same one, and the name goes into the
        // sentences.
        s->visitor.kind = 1;
        s->visitor.name = "Bloody Kara";
        s->prevVisitorName = "Scampecat";
        s->shopState = 0;
        // The order and the repair are filled in although the state is 0. A row for an accepted
        // job then has only to set State to 4, 5 or 6 and finds a job worth 1000, which makes a 50
        // % tip 1500 and a tenth 100.
        s->orderItem = 65;
        s->orderValue = 1000;
        s->repairItem = 40;
        s->repairValue = 1000;
        // A marker. If it is still there after doSimul, the activity wrote no result, which is
        // what the row for activity 1 and the test with ids outside the table expect.
        s->resultText = "earlier";
        store().setStringForKey("RecipeString", kOrderName);
        return s;
    }
};

}  // namespace

// Each row checks both what changes and what does not. In "saddle at HP 5" the roll of 100 gives
// the second outcome: three leathers and one strap go, one saddle comes, and the cost of 10 HP
// stops at 0 instead of -5. HP 0 then puts the smithy in state 7, so the row lists State as well.
// Limits show in the same way at the top, as when love 58 plus 10 ends at the maximum of 60.
TEST_F(SimulOutcomeTest, EveryActivityAgainstAKnownSmithy) {
    // clang-format off
    const OutcomeCase cases[] = {
        // Raw stock and making
        {"chop wood, best", 2, 1, {}, {}, {{Woods, 13}, {Hp, 55}, {Mastery, 10}}, 1, "Acquired 3 Woods.", 0},
        {"chop wood, axe repaired", 2, 1, {{Tool3Factor, 2}, {Tool3Minutes, 100}}, {},
         {{Woods, 16}, {Hp, 55}, {Mastery, 10}}, 1, "Acquired 6 Woods.", 0},
        {"chop wood, only the hammer repaired", 2, 100, {{Tool1Factor, 2}, {Tool1Minutes, 100}}, {},
         {{Woods, 11}, {Hp, 55}, {Mastery, 10}}, 3, "Acquired 1 Woods.", 0},
        {"ingots, hammer repaired", 3, 100, {{Tool1Factor, 2}, {Tool1Minutes, 100}}, {},
         {{Ingots, 12}, {Hp, 55}, {Mastery, 10}}, 3, "Acquired 2 Ingots.", 0},
        {"leather, scissors repaired", 4, 11, {{Tool2Factor, 2}, {Tool2Minutes, 100}}, {},
         {{Leathers, 14}, {Hp, 55}, {Mastery, 10}}, 2, "Acquired 4 Leathers.", 0},
        {"nails from the last three ingots", 5, 1, {{Ingots, 3}}, {},
         {{Ingots, 0}, {Nails, 20}, {Hp, 53}, {Mastery, 20}}, 1, "Crafted 10 Nails.", 0},
        {"leather straps", 6, 6, {}, {}, {{Leathers, 7}, {Strap, 14}, {Hp, 53}, {Mastery, 20}}, 2,
         "Crafted 4 Leather Straps.", 0},
        {"staff", 7, 100, {}, {}, {{Woods, 7}, {Staff, 11}, {Hp, 53}, {Mastery, 20}}, 3, "Crafted 1 Staffs.", 0},
        {"saddle", 8, 1, {}, {}, {{Leathers, 7}, {Strap, 9}, {Saddle, 12}, {Hp, 50}, {Mastery, 20}}, 1,
         "Crafted 2 Saddles.", 1},
        {"saddle at HP 5", 8, 100, {{Hp, 5}}, {},
         {{Leathers, 7}, {Strap, 9}, {Saddle, 11}, {Hp, 0}, {Mastery, 20}, {State, 7}}, 2, "Crafted 1 Saddles.", 0},
        {"horseshoe", 9, 21, {}, {}, {{Ingots, 8}, {Nails, 9}, {Horseshoe, 11}, {Hp, 50}, {Mastery, 20}}, 2,
         "Crafted 1 Horseshoes.", 1},
        {"arrows", 10, 20, {}, {}, {{Ingots, 8}, {Woods, 6}, {Arrow, 20}, {Hp, 50}, {Mastery, 20}}, 1,
         "Crafted 10 Arrows.", 1},
        {"hammer", 11, 100, {}, {},
         {{Staff, 9}, {Ingots, 9}, {Strap, 9}, {Hammer, 11}, {Hp, 50}, {Mastery, 20}}, 2, "Crafted 1 Hammers.", 1},
        {"kitchen knives", 12, 1, {}, {},
         {{Woods, 9}, {Ingots, 8}, {Strap, 9}, {Knife, 12}, {Hp, 50}, {Mastery, 20}}, 1,
         "Crafted 2 Kitchen Knifes.", 1},
        {"belt", 13, 50, {}, {}, {{Leathers, 8}, {Ingots, 9}, {Belt, 11}, {Hp, 50}, {Mastery, 20}}, 2,
         "Crafted 1 Belts.", 1},
        {"buckets", 14, 1, {}, {}, {{Woods, 7}, {Ingots, 9}, {Bucket, 12}, {Hp, 50}, {Mastery, 20}}, 1,
         "Crafted 2 Buckets.", 1},

        // Visitors
        {"serve, something craftable", 15, 1, {}, {}, {{State, 1}, {Mental, 55}}, 2, "Customer is placing an order.",
         0},
        {"serve, nothing craftable", 15, 45, {}, {}, {{State, 2}, {Mental, 55}}, 2,
         "Customer is requesting repair.", 0, false},
        {"serve, repair", 15, 46, {}, {}, {{State, 2}, {Mental, 55}}, 2, "Customer is requesting repair.", 0},
        {"serve, walks out", 15, 100, {}, kNextVisitor, {{Visitors, 1}, {Mental, 55}}, 4,
         "Displeased customer walks out.", 0},
        {"greet, repair", 16, 20, {}, {}, {{State, 2}, {Mental, 55}}, 2, "Customer is requesting repair.", 0},
        {"greet, goods", 16, 21, {}, {}, {{State, 3}, {Mental, 55}}, 2, "Customer makes a sales request.", 0},
        {"greet, the last one walks out", 16, 100, {{Visitors, 1}}, {}, {{Visitors, 0}, {Mental, 55}}, 4,
         "Creeped-out customer walks out.", 12},
        {"joke, goods", 17, 70, {}, {}, {{State, 3}, {Mental, 55}}, 2, "Customer makes a sales request.", 0},
        {"joke, order", 17, 71, {}, {}, {{State, 1}, {Mental, 55}}, 2, "Customer is placing an order.", 0},
        {"joke, order nothing can fill", 17, 71, {}, {}, {{State, 2}, {Mental, 55}}, 2,
         "Customer is requesting repair.", 0, false},
        {"joke, walks out", 17, 100, {}, kNextVisitor, {{Visitors, 1}, {Mental, 55}}, 4,
         "Customer didn't like the joke...", 0},
        {"wait, order", 18, 1, {}, {}, {{State, 1}, {Mental, 55}}, 2, "Customer is placing an order.", 0},
        {"wait, repair", 18, 21, {}, {}, {{State, 2}, {Mental, 55}}, 2, "Customer is requesting repair.", 0},
        {"wait, goods", 18, 41, {}, {}, {{State, 3}, {Mental, 55}}, 2, "Customer makes a sales request.", 0},
        {"accept order", 19, 1, {{State, 1}}, {0},
         {{State, 4}, {Mental, 50}, {OrderReady, 1}, {OrderInStock, 1}}, 3, "Bloody Kara is waiting for you...", 4},
        {"accept order, nothing craftable any more", 19, 1, {{State, 1}}, {}, {{State, 0}, {Mental, 50}}, 3,
         "Bloody Kara is waiting for you...", 4, false},
        {"accept repair", 20, 1, {{State, 2}}, {0}, {{State, 6}, {Mental, 50}}, 3,
         "Bloody Kara is waiting for you...", 4},
        {"sell five: the one who stepped up is named", 21, 1, {{State, 3}}, then(kNextVisitor, {1}),
         {{State, 0}, {Mental, 50}, {Visitors, 1}, {Arrow, 5}, {Gold, 3000}}, 1,
         "Sold 5 Arrow\nto Cawl Lada for 2000Gold.", 4},
        {"sell one: three became two", 21, 100, {{State, 3}, {Visitors, 3}}, then(kNextVisitor, {0}),
         {{State, 0}, {Mental, 50}, {Visitors, 2}, {Horseshoe, 9}, {Gold, 2400}}, 3,
         "Sold 1 Horseshoe\nto Bloody Kara for 1400Gold.", 4},
        {"rude, max love", 22, 1, {{State, 13}, {Visitors, 0}, {Love, 5}}, {0},
         {{MaxLove, 59}, {Horseshoe, 9}, {Gold, 2400}}, 4, "Because of Roy\nRia feels distant.", 0},
        {"rude, stress", 22, 16, {{State, 13}, {Visitors, 0}, {Love, 5}}, {0},
         {{Mental, 10}, {Horseshoe, 9}, {Gold, 2400}}, 2, "You're stressed out,\nbut you still sold Horseshoe.", 4},
        {"rude, love", 22, 100, {{State, 13}, {Visitors, 0}, {Love, 5}}, {}, {{Mental, 30}, {Love, 0}}, 3,
         "You wonder about the relationship\nbetween Ria and Roy.", 4},
        {"make the order", 23, 1, {{State, 4}, {OrderReady, 1}}, {}, {{State, 5}}, 3,
         "Starting to make an equipment.", 0},
        {"give up the order", 24, 1, {{State, 4}}, kNextVisitor, {{State, 0}, {Visitors, 1}, {Mental, 40}}, 4,
         "Disappointed customer left.", 4},
        {"sell the order, 50 % tip", 25, 1, {{State, 4}, {OrderReady, 1}, {OrderInStock, 1}}, kNextVisitor,
         {{State, 0}, {Visitors, 1}, {Mental, 50}, {Gold, 2500}, {OrderReady, 0}, {OrderInStock, 0}}, 1,
         "You sold Padded Vest\nfor 1500 Gold with 50% tip included.", 4},
        {"sell the order, 20 % tip", 25, 11, {{State, 4}, {OrderReady, 1}, {OrderInStock, 1}}, kNextVisitor,
         {{State, 0}, {Visitors, 1}, {Mental, 50}, {Gold, 2200}, {OrderReady, 0}, {OrderInStock, 0}}, 2,
         "You sold Padded Vest\nfor 1200 Gold with 20% tip included.", 4},
        {"sell the order, no tip", 25, 41, {{State, 4}, {OrderReady, 1}, {OrderInStock, 1}}, kNextVisitor,
         {{State, 0}, {Visitors, 1}, {Mental, 50}, {Gold, 2000}, {OrderReady, 0}, {OrderInStock, 0}}, 3,
         "You sold Padded Vest\nfor 1000 Gold.", 4},
        {"repair, a tenth", 26, 1, {{State, 6}}, kNextVisitor,
         {{State, 0}, {Visitors, 1}, {Mental, 50}, {Gold, 1100}}, 1, "Received 100 Gold for repair.", 4},
        {"repair, a twentieth", 26, 21, {{State, 6}}, kNextVisitor,
         {{State, 0}, {Visitors, 1}, {Mental, 50}, {Gold, 1050}}, 2, "Received 50 Gold for repair.", 4},
        {"order done, 50 % tip", 27, 1, {{State, 5}}, kNextVisitor,
         {{State, 0}, {Visitors, 1}, {Mental, 50}, {Gold, 2500}}, 1, "You sold Padded Vest\nfor 1500 Gold.", 4},
        {"order done, no tip", 27, 41, {{State, 5}}, kNextVisitor,
         {{State, 0}, {Visitors, 1}, {Mental, 50}, {Gold, 2000}}, 3, "You sold Padded Vest\nfor 1000 Gold.", 4},

        // Tools
        {"repair the hammer", 28, 1, {}, {}, {{Tool1Minutes, 300}, {Tool1Factor, 2}, {Hp, 55}}, 1,
         "Acquisition amount for Ingots will double for 5mins.", 0},
        {"repair the scissors", 29, 11, {}, {}, {{Tool2Minutes, 120}, {Tool2Factor, 2}, {Hp, 55}}, 2,
         "Acquisition amount for Leathers will double for 2mins.", 0},
        {"repair the axe", 30, 100, {}, {}, {{Tool3Minutes, 60}, {Tool3Factor, 2}, {Hp, 55}}, 3,
         "Acquisition amount for Wood will double for 1mins.", 0},

        // Condition, cleaning, love and training
        {"nap, full", 31, 1, {{State, 7}, {Hp, 10}}, {}, {{Hp, 100}, {State, 0}}, 2, "row 35", 3},
        {"nap, half", 31, 31, {{State, 7}, {Hp, 10}}, {}, {{Hp, 60}, {State, 0}}, 3, "row 36", 3},
        {"nap, a thief gets in", 31, 100, {{State, 7}, {Hp, 10}}, {}, {{Hp, 40}, {State, 12}}, 4,
         "Thief is running away with product.", 0},
        {"daydream, full", 32, 1, {{State, 8}, {Mental, 10}}, {}, {{Mental, 100}, {State, 0}}, 1, "row 38", 6},
        {"daydream, half", 32, 31, {{State, 8}, {Mental, 10}}, {}, {{Mental, 60}, {State, 0}}, 2, "row 39", 6},
        {"daydream, a visitor", 32, 100, {{State, 8}, {Mental, 10}}, kNextVisitor,
         {{Mental, 40}, {Visitors, 3}, {State, 0}}, 2, "Customer has entered the store.", 11},
        {"rest, most", 33, 1, {}, {}, {{Hp, 100}, {Mental, 100}}, 1,
         "Your body and mind have recovered significantly.", 0},
        {"rest, some", 33, 31, {}, {}, {{Hp, 90}, {Mental, 90}}, 2,
         "Your body and mind\nhave recovered to some degree.", 0},
        {"rest, a bit", 33, 100, {}, {}, {{Hp, 80}, {Mental, 80}}, 3, "Your body and mind have recovered a bit.", 0},
        {"item design, best", 34, 1, {}, {}, {{Mastery, 300}, {Hp, 20}}, 1, "300 increase in Proficiency Level.", 1},
        {"item design, a visitor", 34, 100, {}, kNextVisitor, {{Visitors, 3}, {Hp, 50}}, 3,
         "Customer has entered the store.", 1},
        {"study, best", 35, 1, {}, {}, {{Mastery, 300}, {Mental, 20}}, 1, "300 increase in Proficiency Level.", 4},
        {"study, some", 35, 6, {}, {}, {{Mastery, 100}, {Mental, 50}}, 2, "100 increase in Proficiency Level.", 4},
        {"solicit, two become five", 36, 1, {{Hp, 100}}, kNextVisitor, {{Visitors, 5}, {Hp, 80}}, 1,
         "Brought 3 customers into store.", 11},
        {"solicit, one", 36, 11, {{Visitors, 0}}, kNextVisitor, {{Visitors, 1}, {Hp, 40}}, 2,
         "Brought 1 customers into store.", 1},
        {"solicit, nobody", 36, 100, {{Visitors, 0}}, {}, {{Hp, 40}}, 4, "Your effort was fruitless.", 1},
        {"dust, a lot", 37, 1, {{State, 9}, {Clean, 15}}, {}, {{Clean, 65}, {Hp, 55}, {State, 0}}, 2,
         "Smithy is a lot cleaner now.", 9},
        {"dust, a bit", 37, 31, {{State, 9}, {Clean, 15}}, {}, {{Clean, 35}, {Hp, 55}, {State, 0}}, 3,
         "Smithy is a bit cleaner now.", 0},
        {"dust, a fly", 37, 100, {{State, 9}, {Clean, 15}}, {}, {{State, 10}, {Hp, 55}}, 4, "Oops, a fly flew in!", 0},
        {"floor, new", 38, 1, {{State, 9}, {Clean, 15}}, {}, {{Clean, 95}, {Hp, 50}, {State, 0}}, 2,
         "Smithy looks like a new building now.", 1},
        {"floor, moderately", 38, 31, {{State, 9}, {Clean, 15}}, {}, {{Clean, 55}, {Hp, 50}, {State, 0}}, 3,
         "Smithy is moderately cleaner now.", 1},
        {"floor, a rat", 38, 100, {{State, 9}, {Clean, 15}}, {}, {{State, 11}, {Hp, 55}}, 4, "Oops, a rat!", 0},
        {"window, clear", 39, 1, {}, {}, {{Clean, 80}, {Hp, 55}}, 2,
         "Glass became so clean that it's transparent now.", 0},
        {"window, stains gone", 39, 31, {}, {}, {{Clean, 70}, {Hp, 55}}, 3, "The stains on the glass are gone.", 0},
        {"window, a visitor", 39, 100, {}, kNextVisitor, {{Visitors, 3}, {Hp, 55}}, 2,
         "Customer has entered the store.", 11},
        {"polish, like new", 40, 1, {{Clean, 85}}, {}, {{Clean, 95}, {Hp, 55}}, 2, "Products have been cleaned.", 10},
        {"polish, dusted", 40, 31, {}, {}, {{Clean, 65}, {Hp, 55}}, 3, "Dust have been removed from products.", 0},
        {"polish, two visitors", 40, 100, {}, kNextVisitor, {{Visitors, 4}, {Hp, 55}}, 2,
         "Brought 2 customers into store.", 11},
        {"sign, three", 41, 1, {{Visitors, 0}, {Hp, 100}}, kNextVisitor, {{Clean, 65}, {Hp, 80}, {Visitors, 3}}, 1,
         "3 customers came into shop.", 11},
        {"sign, two", 41, 31, {{Visitors, 0}}, kNextVisitor, {{Clean, 65}, {Hp, 40}, {Visitors, 2}}, 2,
         "2 customers came into shop.", 1},
        {"sign, one", 41, 100, {{Visitors, 0}}, kNextVisitor, {{Clean, 65}, {Hp, 40}, {Visitors, 1}}, 3,
         "1 customers came into shop.", 1},
        {"letter, max love", 42, 1, {}, {}, {{MaxLove, 61}, {Mental, 20}}, 1, "Max Intimacy Rank with Ria\nis now 61.",
         4},
        {"letter, mental 30 to 0", 42, 1, {{Mental, 30}}, {}, {{MaxLove, 61}, {Mental, 0}, {State, 8}}, 1,
         "Max Intimacy Rank with Ria\nis now 61.", 5},
        {"letter, love", 42, 6, {}, {}, {{Love, 50}, {Mental, 20}}, 2, "Intimacy Rank increased by 10.", 4},
        {"letter, a little love", 42, 100, {}, {}, {{Love, 45}, {Mental, 20}}, 3, "Intimacy Rank increased by 5.", 4},
        {"gift, max love", 43, 1, {}, {}, {{MaxLove, 61}, {Hp, 20}}, 1, "Max Intimacy Rank with Ria\nis now 61.", 1},
        {"gift, love kept within its maximum", 43, 6, {{Love, 58}}, {}, {{Love, 60}, {Hp, 20}}, 2,
         "Intimacy Rank increased by 10.", 1},
        {"gift, HP 30 to 0", 43, 100, {{Hp, 30}}, {}, {{Love, 45}, {Hp, 0}, {State, 7}}, 3,
         "Intimacy Rank increased by 5.", 2},
        {"equipment care, max love", 44, 1, {}, {}, {{MaxLove, 61}, {Hp, 40}}, 1,
         "Max Intimacy Rank with Ria\nis now 61.", 1},
        {"equipment care, love", 44, 6, {}, {}, {{Love, 45}, {Hp, 40}}, 2, "Intimacy Rank increased by 5.", 1},
        {"equipment care, a little love", 44, 100, {}, {}, {{Love, 43}, {Hp, 40}}, 3,
         "Intimacy Rank increased by 3.", 1},
        {"fly caught", 45, 1, {{State, 10}}, {}, {{State, 0}, {Mental, 40}}, 3, "Caught the annoying fly.", 4},
        {"fly caught easily", 45, 26, {{State, 10}}, {}, {{State, 0}, {Mental, 50}}, 2, "Caught the annoying fly.", 4},
        {"fly missed", 45, 100, {{State, 10}}, {}, {{Mental, 40}}, 4, "Missed it!", 4},
        {"rat caught", 46, 1, {{State, 11}}, {}, {{State, 0}, {Hp, 40}}, 3, "You caught a rat.", 1},
        {"rat caught easily", 46, 26, {{State, 11}}, {}, {{State, 0}, {Hp, 50}}, 2, "You caught a rat.", 1},
        {"rat escaped", 46, 100, {{State, 11}}, {}, {{Hp, 50}}, 4, "The rat ran away.", 1},
        {"thief caught", 47, 1, {{State, 12}}, {}, {{State, 0}, {Hp, 45}}, 3,
         "You got the thief, and the stolen money.", 1},
        {"thief caught after a chase", 47, 26, {{State, 12}}, {}, {{State, 0}, {Hp, 30}}, 2,
         "You got the thief, and the stolen money.", 1},
        {"thief away with a fifth of 1001", 47, 100, {{State, 12}, {Gold, 1001}}, {}, {{Mental, 40}, {Gold, 800}}, 4,
         "You lost the thief. He stole 200 Gold.", 4},
        {"push-up, max HP", 48, 1, {{Visitors, 0}}, {}, {{MaxHp, 101}, {Hp, 40}}, 1, "Max HP has been increased.", 1},
        {"push-up, mental 30", 48, 4, {}, {}, {{Mental, 90}, {Hp, 40}}, 3, "row 67", 1},
        {"push-up, mental 20", 48, 100, {}, {}, {{Mental, 80}, {Hp, 50}}, 2, "row 68", 1},
        {"lift, max HP", 49, 1, {}, {}, {{MaxHp, 101}, {Hp, 20}}, 1, "Max HP has been increased.", 1},
        {"lift, mental 40", 49, 4, {}, {}, {{Mental, 100}, {Hp, 30}}, 3, "row 69", 1},
        {"lift, mental 30", 49, 100, {}, {}, {{Mental, 90}, {Hp, 40}}, 2, "row 67", 1},
        {"meditate, max mental", 50, 1, {}, {}, {{MaxMental, 101}, {Mental, 20}}, 1, "row 70", 4},
        {"meditate, HP 30", 50, 4, {}, {}, {{Hp, 90}, {Mental, 50}}, 3, "row 71", 4},
        {"meditate, HP 20", 50, 100, {}, {}, {{Hp, 80}, {Mental, 55}}, 2, "row 72", 0},
        {"eat well", 51, 1, {{Visitors, 0}}, {}, {{Hp, 90}, {Mental, 90}, {Gold, 500}}, 2, "row 73", 0},
        {"eat the last 500 gold", 51, 31, {{Gold, 500}}, {}, {{Hp, 80}, {Mental, 80}, {Gold, 0}}, 3, "row 74", 0},
        {"bonus, a fifth", 52, 1, {{State, 14}, {MaxLove, 20}, {Love, 10}}, {},
         {{MaxLove, 23}, {Gold, 800}, {State, 0}}, 3, "Max Intimacy Rank with Ria\nis now 23.", 0},
        {"bonus, a tenth", 52, 31, {{State, 14}, {MaxLove, 20}, {Love, 10}}, {},
         {{MaxLove, 23}, {Gold, 900}, {State, 0}}, 2, "Max Intimacy Rank with Ria\nis now 23.", 0},
        {"bonus, a twentieth", 52, 100, {{State, 14}, {MaxLove, 20}, {Love, 10}}, {},
         {{MaxLove, 21}, {Gold, 950}, {State, 0}}, 2, "Max Intimacy Rank with Ria\nis now 21.", 0},

        // Crafting on the smithy screen
        {"craft item", 1, 1, {}, {}, {}, 0, "earlier", 0},
    };
    // clang-format on

    std::set<int> covered;
    // Every row gets a fresh game by calling SetUp and TearDown itself. The framework also calls
    // them around the whole test, so SetUp runs twice before the first row and TearDown twice
    // after the last, and both must bear that. The checks are EXPECT and not ASSERT, so that one
    // failing row neither skips its own TearDown nor hides the rows after it.
    for (const OutcomeCase& c : cases) {
        SetUp();
        // Must come after SetUp, which puts the built-in texts back. Without it the nap, daydream,
        // training and meal rows would all read "NoTranslation", and a wrongly chosen sentence
        // would pass.
        nameUntranslatedSentences();
        SimulManager* s = knownSmithy(c.craftable);
        DataManager& d = dm();
        for (const auto& [field, value] : c.start) write(field, value, *s, d);

        // The expectation is a copy of all fields taken after the row's start values are written,
        // with the entries of `after` laid over it. A side effect the row does not name therefore
        // fails the test. Values without a Field, such as maxClean, are not covered.
        int expected[kFieldCount];
        for (int f = 0; f < kFieldCount; ++f) expected[f] = read(Field(f), *s, d);
        for (const auto& [field, value] : c.after) expected[field] = value;

        // The roll goes in first and the row's own draws behind it, in the order of use. "serve,
        // walks out" gets 100, 3, 4, 5, 6: the roll, the type of the next visitor and three looks.
        // A draw too many or too few in a row would shift the ones that follow.
        rt::Random::getInstance().script({double(c.roll)});
        for (double draw : c.draws) rt::Random::getInstance().pushScripted(draw);
        // Runs the outcome and then plans what is offered next, so the state read below is the one
        // after planning. The three offers drawn for that plan are not scripted, and no row
        // depends on them.
        s->doSimul(c.id);

        for (int f = 0; f < kFieldCount; ++f)
            EXPECT_EQ(read(Field(f), *s, d), expected[f]) << c.name << ": " << kFieldNames[f];
        EXPECT_EQ(s->resultGrade, c.grade) << c.name;
        EXPECT_EQ(s->resultText, c.sentence) << c.name;
        EXPECT_EQ(s->commentId, c.comment) << c.name;
        // The remark's text is label row 59 plus its number, in language 3, English: remark 4 is
        // row 63. With no remark the text is left unchecked, because it keeps whatever was shown
        // before.
        if (c.comment > 0) {
            EXPECT_EQ(s->commentText, g_LabelData.text(59 + c.comment, 0, 3)) << c.name;
        }
        covered.insert(c.id);
        TearDown();
    }
    // Counts different ids, not rows. Several rows may share an activity, but leaving one of the
    // 52 without a row fails here.
    EXPECT_EQ(covered.size(), 52u);
}

// The percentages are added up and the first sum that reaches the roll decides. With 10, 30, 60
// the sums are 10, 40 and 100: a roll of 10 is still outcome 1, 11 and 40 are outcome 2, and 41 is
// outcome 3. A share of 0, as in the saddle's 20, 80, 0, leaves its outcome out of reach even for
// a roll of 100.
TEST_F(SimulOutcomeTest, OutcomeRollFollowsThePercentages) {
    const struct {
        int id;
        int roll;
        int outcome;
    } cases[] = {
        {8, 1, 1},  {8, 20, 1}, {8, 21, 2}, {8, 100, 2},               // 20, 80, 0
        {2, 10, 1}, {2, 11, 2}, {2, 40, 2}, {2, 41, 3},  {2, 100, 3},  // 10, 30, 60
        {5, 5, 1},  {5, 6, 2},  {5, 35, 2}, {5, 36, 3},                // 5, 30, 65
    };
    for (const auto& c : cases) {
        SetUp();
        SimulManager* s = knownSmithy(true);
        rt::Random::getInstance().script({double(c.roll)});
        s->doSimul(c.id);
        EXPECT_EQ(s->resultGrade, c.outcome) << c.id << " roll " << c.roll;  // grade = outcome here
        // The log counts outcomes from 0, while the grade counts from 1.
        EXPECT_TRUE(rt::LogSink::getInstance().contains("index : " + std::to_string(c.outcome - 1)));
        TearDown();
    }
}

// The tips, fees, the thief and the bonuses are worked out in single precision.
TEST_F(SimulOutcomeTest, MoneyInSinglePrecision) {
    // Fractions are cut off, not rounded: 1066 with 20 % is 1279.2 and pays 1279, and a tenth of
    // it, 106.6, pays 106. For losses the cut falls on the gold that remains. A thief on 4 gold
    // leaves 3.2, so 3; cutting his share of 0.8 to 0 first would leave 4. In the same way 5 % off
    // 999 leaves 949, not 950.
    const struct {
        const char* name;
        int id;
        int roll;
        int state;
        int gold;
        int jobValue;  // order value or repair value
        int goldAfter;
        // What the activity reports as earned by the job. It is set by sales and repairs, and
        // stays 0 for the thief and the bonus, which only take gold away.
        int orderGold;
    } cases[] = {
        {"order sale of 1066 with 50 %", 25, 1, 4, 0, 1066, 1599, 1599},
        {"order sale of 1066 with 20 %", 25, 11, 4, 0, 1066, 1279, 1279},
        {"order sale of 1066 plain", 25, 41, 4, 0, 1066, 1066, 1066},
        {"order done of 1066 with 20 %", 27, 11, 5, 0, 1066, 1279, 1279},
        {"repair of 1066, a tenth", 26, 1, 6, 0, 1066, 106, 106},
        {"repair of 1066, a twentieth", 26, 21, 6, 0, 1066, 53, 53},
        {"thief on 1001", 47, 100, 12, 1001, 0, 800, 0},
        {"thief on 4", 47, 100, 12, 4, 0, 3, 0},
        {"bonus on 1000, 20 %", 52, 1, 14, 1000, 0, 800, 0},
        {"bonus on 1000, 10 %", 52, 31, 14, 1000, 0, 900, 0},
        {"bonus on 1000, 5 %", 52, 100, 14, 1000, 0, 950, 0},
        {"bonus on 999, 5 %", 52, 100, 14, 999, 0, 949, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        SimulManager* s = knownSmithy(true);
        s->shopState = c.state;
        // Both jobs get the same value; the row's activity decides which of them is paid. The
        // thief and bonus rows use neither.
        s->orderValue = s->repairValue = c.jobValue;
        dm().gold = c.gold;
        // Love 10 of 20 is the same start that the bonus rows of the outcome table use. It has no
        // part in the amounts checked here.
        dm().maxLove = 20;
        dm().love = 10;
        // Cleared so that the 0 expected of the thief and the bonus cannot be confused with an
        // amount left from before.
        s->orderGold = 0;
        rt::Random::getInstance().script({double(c.roll)});
        s->doSimul(c.id);
        EXPECT_EQ(dm().gold, c.goldAfter) << c.name;
        // The gold is checked in memory and in the store, since doSimul has to save the new amount
        // as well as set it.
        EXPECT_EQ(intKey("GOLD"), c.goldAfter) << c.name;
        EXPECT_EQ(s->orderGold, c.orderGold) << c.name;
        TearDown();
    }
}

// A roll of 1 sells five when there are enough, but never more than are in stock. Three arrows at
// 400 each bring 1200, which takes the gold from 1000 to 2200.
TEST_F(SimulOutcomeTest, LastThreeArrowsSoldToTheOnlyVisitor) {
    SimulManager* s = knownSmithy(true);
    // With the other kinds at 0, the list to pick from holds only the arrows, and the scripted
    // pick of 0 finds them.
    for (int& g : s->goodsCount) g = 0;
    s->goodsCount[4] = 3;  // Arrows
    s->visitors = 1;
    s->visitor.kind = 5;
    s->visitor.name = "Valeria";
    s->shopState = 3;
    // Read after the game is set up, so that draws made while creating it do not count.
    const uint64_t draws = rt::Random::getInstance().drawCount();
    rt::Random::getInstance().script({1, 0});
    s->doSimul(21);
    // Kinds are numbered from 1 here, so the arrows at index 4 are kind 5.
    EXPECT_EQ(s->soldKind, 5);
    EXPECT_EQ(s->soldCount, 3);
    EXPECT_EQ(s->soldGold, 1200);
    EXPECT_EQ(s->goodsCount[4], 0);
    EXPECT_EQ(dm().gold, 2200);
    EXPECT_EQ(s->visitors, 0);
    EXPECT_EQ(s->visitor.name, "Valeria");  // the last one left: the figure stays
    EXPECT_EQ(s->resultText, "Sold 3 Arrow\nto Valeria for 1200Gold.");
    EXPECT_EQ(store().getStringForKey("SellString"), "Arrow");
    // The roll, the pick of the goods and three offers; no visitor was drawn.
    EXPECT_EQ(rt::Random::getInstance().drawCount(), draws + 5);
}

// The sentence is a format text from the table, and its order of name, goods, count and gold
// differs by language: 0 and 1 start with name and goods, 2 puts the count between them, and 3 to
// 5 start with the count. The arguments must follow the same order, or a %s would be handed a
// number. The bars in the cells make the order easy to read.
TEST_F(SimulOutcomeTest, SaleSentenceOrdersItsArgumentsByLanguage) {
    const struct {
        int lang;
        const char* cell;
        const char* sentence;
    } cases[] = {
        {0, "%s|%s|%d|%d", "Valeria|Arrow|3|1200"}, {1, "%s|%s|%d|%d", "Valeria|Arrow|3|1200"},
        {2, "%s|%d|%s|%d", "Valeria|3|Arrow|1200"}, {3, "%d|%s|%s|%d", "3|Arrow|Valeria|1200"},
        {4, "%d|%s|%s|%d", "3|Arrow|Valeria|1200"}, {5, "%d|%s|%s|%d", "3|Arrow|Valeria|1200"},
    };
    for (const auto& c : cases) {
        SetUp();
        // Set after SetUp, which would restore the original text. The TearDown at the end of each
        // round takes the change out again.
        g_SimulStringData.setText(21, c.lang, c.cell);
        // The goods name is looked up by language too. Giving label 162 the same word everywhere
        // leaves the order of the arguments as the only difference between the rows.
        g_LabelData.setText(162, c.lang, "Arrow");
        SimulManager* s = knownSmithy(true);
        // The language is changed after knownSmithy, because that loads a saved game, and
        // changeLANG then lets the simulation take it over.
        dm().language = c.lang;
        s->changeLANG();
        for (int& g : s->goodsCount) g = 0;
        s->goodsCount[4] = 3;
        s->visitors = 1;
        s->visitor.name = "Valeria";
        s->shopState = 3;
        rt::Random::getInstance().script({1, 0});
        s->doSimul(21);
        EXPECT_EQ(s->resultText, c.sentence) << "language " << c.lang;
        TearDown();
    }
}

// Follows one order through three activities: 19 accepts it, 23 starts the work and 27 sells the
// result. The order is kept under the ItemId, 65, while the crafting side receives the recipe's
// index, 25, so the two numbers must not be mixed up.
TEST_F(SimulOutcomeTest, AcceptedOrderFillsTheCraftingHandOff) {
    SimulManager* s = knownSmithy(true);
    DataManager& d = dm();
    // With exactly one recipe craftable, the scripted pick of 0 can only mean recipe 25. It is an
    // ASSERT because the rest of the test would make no sense otherwise.
    ASSERT_EQ(d.craftableRecipes.size(), 1u);
    const stRecipeInfo& recipe = d.recipeInfo[25];
    s->shopState = 1;
    // Emptied first, so that the values found below must have been written by accepting the order.
    d.miniGameItem = d.miniGameType = d.miniGameRarity = 0;
    rt::Random::getInstance().script({1, 0});
    s->doSimul(19);
    EXPECT_EQ(s->orderItem, 65);
    EXPECT_EQ(s->orderValue, recipe.materialValue);
    EXPECT_EQ(s->orderItemName, recipe.name);
    EXPECT_EQ(store().getStringForKey("RecipeString"), recipe.name);
    EXPECT_EQ(d.miniGameItem, 25);
    EXPECT_EQ(d.miniGameType, recipe.miniGameType);
    EXPECT_EQ(d.miniGameRarity, recipe.rarity);
    EXPECT_TRUE(rt::LogSink::getInstance().contains("ORDERCREATE INDEX : 65"));
    EXPECT_TRUE(rt::LogSink::getInstance().contains("ORDERCREATE MINI INDEX : 25"));
    EXPECT_TRUE(s->orderReady);
    EXPECT_TRUE(s->orderInStock);  // one ItemId 65 is owned

    // Making it hands the item over again; selling it takes it from the inventory.
    d.miniGameItem = 0;
    rt::Random::getInstance().script({1});
    s->doSimul(23);
    EXPECT_EQ(d.miniGameItem, 25);
    EXPECT_EQ(s->shopState, 5);
    // A roll of 41 is the first one without a tip, so the gold earned equals the recipe's material
    // value.
    rt::Random::getInstance().script({41});
    s->doSimul(27);
    // No crafting takes place in this test. The item that goes is the one knownSmithy put in the
    // inventory, and the count falls from 1 to 0.
    EXPECT_EQ(d.getInven(25, 0), 0);
    EXPECT_EQ(intKey("SellGold"), recipe.materialValue);
    EXPECT_EQ(s->shopState, 0);
    EXPECT_FALSE(s->orderReady);
}

// A repair needs no materials, so its item comes from the unlocked recipes and not from the
// craftable ones. Scripting the last index shows that the draw reaches the end of that list.
TEST_F(SimulOutcomeTest, RepairJobIsDrawnAmongTheOpenRecipes) {
    SimulManager* s = knownSmithy(true);
    DataManager& d = dm();
    const int last = static_cast<int>(d.unlockedRecipes.size()) - 1;
    // Stops the test on an empty list, where `last` would be -1 and the access below would read
    // outside the list.
    ASSERT_GE(last, 0);
    const stRecipeInfo& recipe = *d.unlockedRecipes[last];
    s->shopState = 2;
    rt::Random::getInstance().script({1, double(last)});
    s->doSimul(20);
    EXPECT_EQ(s->repairItem, recipe.resultItemId);
    EXPECT_EQ(s->repairValue, recipe.materialValue);
    EXPECT_EQ(store().getStringForKey("RecipeString"), recipe.name);
    // Accepting a repair prepares nothing to craft, unlike accepting an order.
    EXPECT_FALSE(s->orderReady);
    EXPECT_EQ(s->shopState, 6);
}

// A job or a sale over an empty list draws nothing and the day goes on as usual.
TEST_F(SimulOutcomeTest, EmptyListsAreNeverDrawnFrom) {
    // The two lists an accepted job can draw from: the craftable recipes for activity 19 and the
    // goods in stock for activity 21.
    enum class Empty { NoCraftableRecipe, NoGoods };
    for (Empty empty : {Empty::NoCraftableRecipe, Empty::NoGoods}) {
        SetUp();
        SimulManager* s = knownSmithy(empty != Empty::NoCraftableRecipe);
        s->visitors = 1;  // the leaving buyer is the last one, so no visitor is drawn either
        int id = 19;
        if (empty == Empty::NoCraftableRecipe) {
            // State 1 asks for an order. This is the case where the materials were lacking when
            // the order came to be accepted.
            s->shopState = 1;
        } else {
            for (int& g : s->goodsCount) g = 0;
            s->shopState = 3;
            id = 21;
        }
        const int gold = dm().gold;
        const uint64_t draws = rt::Random::getInstance().drawCount();
        // Only the roll is scripted. A pick from the empty list would show up as a fifth draw in
        // the count below.
        rt::Random::getInstance().script({1});
        s->doSimul(id);
        // The roll and the three offers of an ordinary day, nothing in between.
        EXPECT_EQ(rt::Random::getInstance().drawCount(), draws + 4) << id;
        // The job is dropped and the smithy returns to the ordinary day, instead of staying in a
        // state that waits for a job that does not exist.
        EXPECT_EQ(s->shopState, 0) << id;
        EXPECT_FALSE(s->orderReady) << id;
        EXPECT_EQ(s->soldCount, 0) << id;
        EXPECT_EQ(dm().gold, gold) << id;
        TearDown();
    }
}

// Whatever a visitor's talk leads to, the next plan offers something to do: an order that nothing
// can fill would open no activity at all and leave the smithy with no button to press.
TEST_F(SimulOutcomeTest, AVisitorsTalkNeverLeavesTheDayWithNothingOffered) {
    // Rolls that lead to each kind of request a visitor can make. With 15 and 1, 17 and 71, or 18
    // and 1 an order is due; without a craftable recipe it turns into a repair, state 2, which can
    // always be accepted.
    const struct {
        int id;
        int roll;
    } cases[] = {{15, 1}, {16, 1}, {16, 21}, {17, 70}, {17, 71}, {18, 1}, {18, 21}, {18, 41}};
    for (bool craftable : {true, false}) {
        for (const auto& c : cases) {
            SetUp();
            SimulManager* s = knownSmithy(craftable);
            rt::Random::getInstance().script({double(c.roll)});
            s->doSimul(c.id);
            // A slot holds the id of an offered activity, or 0 when it is empty. One filled slot
            // is enough for the day to go on.
            EXPECT_TRUE(s->slot[0] > 0 || s->slot[1] > 0 || s->slot[2] > 0)
                << c.id << " roll " << c.roll << (craftable ? "" : ", nothing craftable") << ": state "
                << s->shopState;
            TearDown();
        }
    }
}

TEST_F(SimulOutcomeTest, VisitorsComeAndGo) {
    const struct {
        const char* name;
        int visitors;
        // The argument of doVisitor: negative when visitors leave, positive when they come in. The
        // number present stops at 0, as the row with nobody to leave shows.
        int change;
        int kind;  // the visitor at the counter
        // The type first, then three looks. If the drawn type equals the one at the counter, one
        // more draw comes in between and moves it: 1 is one down, 2 one up, 3 two down, 4 two up,
        // kept within 1 to 7. From type 4, the draws 4 and 1 give type 3. From type 1, the draws 1
        // and 3 would give -1 and end at 1, so the same type can still return at either end.
        std::vector<double> draws;
        int visitorsAfter;
        int kindAfter;
        // Whether someone new takes the counter. That holds even when three come at once, but only
        // one visitor is then drawn, which makes four draws and not twelve.
        bool stepsUp;
        bool double_;
    } cases[] = {
        {"one of two leaves", 2, -1, 1, {3, 4, 5, 6}, 1, 3, true, false},
        {"the last one leaves", 1, -1, 1, {}, 0, 1, false, false},
        {"nobody to leave", 0, -1, 1, {}, 0, 1, false, false},
        {"three come at once, one steps up", 0, 3, 2, {6, 23, 1, 12}, 3, 6, true, false},
        {"same type, moved up and back", 1, 1, 7, {7, 2, 9, 8, 7}, 2, 7, true, true},
        {"same type, one down", 1, 1, 4, {4, 1, 2, 3, 4}, 2, 3, true, true},
        {"same type, two up", 1, 1, 4, {4, 4, 5, 6, 7}, 2, 6, true, true},
        {"same type, two down from 1", 1, 1, 1, {1, 3, 20, 21, 22}, 2, 1, true, true},
    };
    // Indexed by type, which counts from 1; the empty first entry only fills index 0.
    const char* names[8] = {"",           "Bloody Kara", "Scampecat", "Cawl Lada",
                            "Sugar Rune", "Valeria",     "Vinella",   "Maynie"};
    for (const auto& c : cases) {
        SetUp();
        SimulManager* s = knownSmithy(true);
        s->visitors = c.visitors;
        s->visitor.kind = c.kind;
        s->visitor.name = names[c.kind];
        // A name no visitor has. It must survive when nobody steps up, and give way to the name of
        // the visitor leaving the counter when somebody does.
        s->prevVisitorName = "someone earlier";
        s->newVisitor = false;
        const uint64_t draws = rt::Random::getInstance().drawCount();
        rt::Random::getInstance().script({});
        for (double d : c.draws) rt::Random::getInstance().pushScripted(d);
        s->doVisitor(c.change);
        // An exact count: doVisitor is called directly here, so no planning follows and the three
        // offers of doSimul are not drawn.
        EXPECT_EQ(rt::Random::getInstance().drawCount(), draws + c.draws.size()) << c.name;
        EXPECT_EQ(s->visitors, c.visitorsAfter) << c.name;
        EXPECT_EQ(s->visitor.kind, c.kindAfter) << c.name;
        EXPECT_EQ(s->visitor.name, names[c.kindAfter]) << c.name;
        EXPECT_EQ(s->newVisitor, c.stepsUp) << c.name;
        EXPECT_EQ(s->prevVisitorName, c.stepsUp ? names[c.kind] : "someone earlier") << c.name;
        if (c.stepsUp) {
            EXPECT_EQ(s->prevVisitorType, c.kind) << c.name;
            // The three looks are the last three draws.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(s->visitor.parts[k], c.draws[c.draws.size() - 3 + k])
                    << c.name << " look " << k + 1;
        }
        // The log line tells that the drawn type matched the current one. It is expected even
        // where the type ends up the same after the move.
        EXPECT_EQ(rt::LogSink::getInstance().contains("Vistor double"), c.double_) << c.name;
        TearDown();
    }
}

// The three rolls stand for the three outcomes: lower maximum love, stress and lower love. All of
// them must set the same waiting time. The scripted 0 picks the goods for the first two; with 100
// nothing is sold.
TEST_F(SimulOutcomeTest, RudeCustomerStaysAwayHalfAnHour) {
    for (int roll : {1, 16, 100}) {
        SetUp();
        SimulManager* s = knownSmithy(true);
        s->shopState = 13;
        s->visitors = 0;
        dm().love = 5;
        rt::Random::getInstance().script({double(roll), 0});
        s->doSimul(22);
        // The time counts in seconds, so 1800 is the half hour. It is stored as well, so that it
        // outlasts the running game.
        EXPECT_EQ(dm().rudeVisitorTime, kNow + 1800) << roll;
        EXPECT_EQ(intKey("JSVisitorTime"), static_cast<int>(kNow + 1800)) << roll;
        // Index 21 is activity 22, the rude customer, which the planning inside doSimul must
        // already have closed.
        EXPECT_FALSE(s->simulList[21].available) << roll;
        TearDown();
    }
}

// The last maximum love step of a rude customer: love follows it down, and the planning finds the
// smith short of love, so only the bonus is offered.
TEST_F(SimulOutcomeTest, RudeCustomerAtMaxLove21LeavesOnlyTheBonus) {
    // Roll 1 takes one from the maximum love, 21 to 20, and still sells one piece of goods. The
    // state then goes from 13 to 14 within the same doSimul call, because the planning comes after
    // the outcome and sees the lowered value.
    SimulManager* s = knownSmithy(true);
    s->shopState = 13;
    s->visitors = 0;
    dm().maxLove = 21;
    dm().love = 9;
    rt::Random::getInstance().script({1, 0});
    s->doSimul(22);
    EXPECT_EQ(dm().maxLove, 20);
    EXPECT_EQ(s->soldCount, 1);
    EXPECT_EQ(s->resultGrade, 4);
    EXPECT_EQ(s->shopState, 14);
    EXPECT_EQ(s->slot[0], 52);
    EXPECT_EQ(s->slot[1], 0);
    EXPECT_EQ(s->slot[2], 0);
}

TEST_F(SimulOutcomeTest, StoresEveryValueAndReportsInOrder) {
    SimulManager* s = knownSmithy(true);
    DataManager& d = dm();
    // Indexes 3 to 12 are the goods for sale. The three raw materials before them keep their ten,
    // which do not count as goods for the achievement.
    for (int k = 3; k < 13; ++k) s->goodsCount[k] = 0;
    s->goodsCount[7] = 2;  // Nails, the one kind for sale
    d.smith->mastery = 500;
    s->shopState = 13;
    s->visitors = 0;
    // The rude customer takes max love from 61 to 60, and the love store follows it down.
    d.maxLove = 61;
    d.love = 61;
    // Drops what was reported while the game was set up, so that the list below holds only the
    // calls made by this one activity.
    clearHostCalls();
    rt::Random::getInstance().script({1, 0});
    s->doSimul(22);

    EXPECT_EQ(d.love, 60);
    const struct {
        const char* key;
        int value;
    } stored[] = {
        {"HP", s->hp},       {"MAXHP", s->maxHp},       {"Mental", s->mental}, {"MAXMental", s->maxMental},
        {"Clean", s->clean}, {"MAXClean", s->maxClean}, {"GOLD", d.gold},      {"LOVE", 60},
        {"MAXLOVE", 60},     {"MASTERY", 500},          {"SimulETCItem8", 1},  {"SimulETCItem1", 10}};
    // Goods keys count from 1, so SimulETCItem8 is the nails at index 7: two in stock, one sold,
    // one stored. The ten woods under SimulETCItem1 show that untouched kinds are written too.
    for (const auto& k : stored) EXPECT_EQ(intKey(k.key), k.value) << k.key;
    for (int k = 0; k < 13; ++k) EXPECT_EQ(d.smith->goods[k], s->goodsCount[k]) << "kind " << k + 1;

    // Love achievements, then the max-love and mastery scores, then the goods achievement.
    std::vector<std::string> reports;
    // A score call does not say which leaderboard it is for; that comes from the openLeaderboard
    // call before it. The last one opened is therefore remembered, and -1 in a report would mean
    // that a score was sent without one.
    int board = -1;
    for (const rt::HostCall& call : rt::HostBridge::getInstance().calls()) {
        if (call.method == "openAchievement")
            reports.push_back("achievement " + std::to_string(std::get<int>(call.arguments.at(0))));
        if (call.method == "openLeaderboard") board = std::get<int>(call.arguments.at(0));
        if (call.method == "submitScoreToLeaderboard")
            reports.push_back("board " + std::to_string(board) + " " +
                              std::to_string(std::get<int>(call.arguments.at(0))));
    }
    // The order counts, not only the contents. Achievement 4 comes from the nails being the one
    // kind left in stock.
    EXPECT_EQ(reports,
              (std::vector<std::string>{"achievement 0", "board 0 60", "board 2 500", "achievement 4"}));
}

// The achievement depends on the exact number of kinds in stock after the work, not on passing a
// limit: one kind gives 4, three give 5, ten give 6, and two or four give none. Two other kinds
// plus the new nails make three, hence 5. With nails there beforehand the number is three as well,
// and 5 is reported again although no kind was added.
TEST_F(SimulOutcomeTest, GoodsAchievementsGoByKindsInStock) {
    const struct {
        int otherKinds;  // kinds of goods for sale besides nails before making nails
        bool nailsAlready;
        int achievement;  // -1 none
    } cases[] = {{0, false, 4}, {1, false, -1}, {2, false, 5}, {2, true, 5},
                 {1, true, -1}, {9, false, 6},  {3, false, -1}};
    for (const auto& c : cases) {
        SetUp();
        SimulManager* s = knownSmithy(true);
        for (int k = 3; k < 13; ++k) s->goodsCount[k] = 0;
        // Index 7 is left out because that is the nails, which the activity itself brings into
        // stock.
        const int others[9] = {3, 4, 5, 6, 8, 9, 10, 11, 12};  // kinds 4..13 less nails, index kind - 1
        for (int i = 0; i < c.otherKinds; ++i) s->goodsCount[others[i]] = 1;
        if (c.nailsAlready) s->goodsCount[7] = 1;
        clearHostCalls();
        rt::Random::getInstance().script({1});
        s->doSimul(5);
        std::vector<int> goods;
        // Lower numbers belong to other achievements, such as 0 for love, and are not the subject
        // here.
        for (int id : unlockedAchievements())
            if (id >= 4) goods.push_back(id);
        EXPECT_EQ(goods, c.achievement < 0 ? std::vector<int>{} : std::vector<int>{c.achievement})
            << c.otherKinds << (c.nailsAlready ? " with nails" : "");
        TearDown();
    }
}

// A remark needs a change that brings the condition into a new range, not merely a low value. From
// 60 to 50 HP it appears, from 50 to 45 it does not. The text stays as it was, so commentId alone
// tells whether there is something new to show.
TEST_F(SimulOutcomeTest, CommentFiresOnceForANewThreshold) {
    SimulManager* s = knownSmithy(true);
    rt::Random::getInstance().script({1});
    s->doSimul(8);  // HP 60 to 50: rule 1
    EXPECT_EQ(s->commentId, 1);
    EXPECT_EQ(s->prevCommentId, 0);
    EXPECT_EQ(s->commentText, "You feel a little tired.");
    s->commentId = 0;  // as the activity screen does once it has shown it
    rt::Random::getInstance().script({1});
    s->doSimul(2);  // HP 50 to 45: no rule holds, nothing changes
    EXPECT_EQ(s->commentId, 0);
    EXPECT_EQ(s->commentText, "You feel a little tired.");
    // Set directly to come just above the next range: making nails costs 7 HP, and 18 falls under
    // rule 2, whereas a row of the outcome table that ends at exactly 20 still gets rule 1.
    s->hp = 25;
    rt::Random::getInstance().script({1});
    s->doSimul(5);  // 25 to 18: rule 2
    EXPECT_EQ(s->commentId, 2);
    EXPECT_EQ(s->prevCommentId, 0);
}

// Here the sentences are not renamed, so the full nap shows the text that SetUp restored, where
// the outcome table expects "row 35".
TEST_F(SimulOutcomeTest, NapShowsTheBuiltInTextWithoutTheTextFile) {
    SimulManager* s = knownSmithy(true);
    s->shopState = 7;
    s->hp = 10;
    rt::Random::getInstance().script({1});
    s->doSimul(31);
    EXPECT_EQ(s->resultText, "NoTranslation");
}

TEST_F(SimulOutcomeTest, ActivityOutsideTheTableDoesNothing) {
    SimulManager* s = knownSmithy(true);
    // A copy of the whole store, so that any key written, added or removed by the calls below is
    // noticed.
    const auto before = store().values();
    const int slots[3] = {s->slot[0], s->slot[1], s->slot[2]};
    const uint64_t draws = rt::Random::getInstance().drawCount();
    // The ids on both sides of the valid range from 1 to 52, and one far beyond it. Taken as id -
    // 1 they would index simulList at -1, -2, 52 and 999, so they must be turned away before any
    // access, roll or new plan.
    for (int id : {0, -1, 53, 1000}) s->doSimul(id);
    EXPECT_EQ(store().values(), before);
    EXPECT_EQ(rt::Random::getInstance().drawCount(), draws);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s->slot[k], slots[k]);
    EXPECT_EQ(s->resultText, "earlier");
}
