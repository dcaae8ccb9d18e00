// The smithy's day: a simulation of short timed activities, with the clock that the hub advances
// once a second (one real second is one game minute), the smith's condition, the tools, the shop's
// visitors and the three offers of the activity screen. It runs without a screen; the hub only
// shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/Ref.h"

class DataManager;
namespace rt {
class Node;
}

// One activity of the smithy's day (ActivityId 1..52, at index ActivityId - 1 of the list).
struct s_SimulData {
    std::string name;        // in the current language; may hold a line break
    int duration = 0;        // seconds it runs on the activity screen
    int weight = 0;          // its weight in the draw of the offers
    int percent[3] = {};     // chances out of 100 of outcomes 1, 2, 3
    bool available = false;  // open now; cleared again once drawn into a slot
    std::string description;
    int iconKind = 0;      // 1..13, 0 none
    std::string iconName;  // skin of the activity animation ("axe" .. "dumbbell"), empty for none
};

// A figure drawn from parts: the shop's current visitor, or the hub's knight.
struct s_Chara {
    std::string name;
    int kind = 0;  // visitor type 1..7 (the knight leaves it 0)
    // The visitor's three looks 1..23, or the knight's sword, armour and helmet numbers.
    int parts[3] = {};
    int showFlag = 1;
    int greetFlag = 1;
    // Body, armour, back hair, hand armour, sword, hair: filled by the screen that draws the figure.
    rt::WeakPtr<rt::Node> pictures[6];
};

class SimulManager {
  public:
    static constexpr int kActivityCount = 52;
    static constexpr int kGoodsKinds = 13;

    // Creates the manager on first use (the constructor ends with DataInit).
    static SimulManager* getInstance();
    // Destroys the manager; nothing in play calls it.
    static void releaseInstance();
    // ReloadData on the manager if it exists; a manager created later reads the saved game anyway.
    static void reloadInstance();

    SimulManager();
    ~SimulManager();
    SimulManager(const SimulManager&) = delete;
    SimulManager& operator=(const SimulManager&) = delete;

    // ---- Members ----

    DataManager* dataManager = nullptr;  // taken at DataInit
    std::vector<s_SimulData> simulList;  // the 52 activities, index ActivityId - 1
    int shopState = 0;                   // SimulShopState 0..14

    // The smith's condition; each current value stays within 0 and its maximum.
    int maxHp = 0;
    int hp = 0;
    int maxMental = 0;
    int mental = 0;
    int maxClean = 0;
    int clean = 0;

    // Values before the last activity ran: for the comments and the buyer of a sale sentence.
    int prevHp = 0;
    int prevMental = 0;
    int prevClean = 0;
    int prevVisitors = 0;

    // The smithy's stock by GoodsKind 1..13 at index kind - 1 (1 woods, 2 ingots, 3 leathers,
    // 4..13 goods for sale); prices of the kinds 4..13 at index kind - 4.
    std::string goodsName[kGoodsKinds];
    int goodsCount[kGoodsKinds] = {};
    int goodsPrice[10] = {};
    int goodsKindsInStock = 0;  // kinds 4..13 with a count above 0, as of the last CheckSimul

    int visitors = 0;  // customers waiting, never below 0
    int prevVisitorType = 0;

    int orderGold = 0;      // gold of the last order sale or repair fee
    int orderSaleKind = 0;  // 1 with a 50 % tip, 2 with a 20 % tip, 3 plain
    int orderItem = 0;      // ItemId the current order asks for
    int repairItem = 0;     // ItemId brought for repair
    int repairValue = 0;    // material value of the repaired item's recipe
    int orderValue = 0;     // material value of the ordered item's recipe
    int soldKind = 0;       // GoodsKind of the last goods sale, 0 none
    int soldCount = 0;
    int soldGold = 0;
    bool orderInStock = false;  // the ordered item was owned when the order was taken
    bool orderReady = false;    // an accepted order can go to the crafting mini-game

    int slot[3] = {};  // the three offers (ActivityId, 0 empty)

    // Tools 1 hammer (ingots), 2 scissors (leathers), 3 axe (woods) at index tool - 1: the yield
    // factor (1, or 2 while repaired) and the game minutes the repair still lasts.
    int toolFactor[3] = {1, 1, 1};
    int toolMinutes[3] = {};

    int minuteCount = 0;  // game minutes since the manager was created
    int nextHour = 1;     // hour mark of the next hourly condition change

    std::string resultText;  // sentence of the last activity's result
    std::string commentText;
    int commentId = 0;  // 1..12 after a comment, 0 none (the activity screen resets it)
    int prevCommentId = 0;
    std::string orderItemName;  // name of the ordered or repaired item ("RecipeString")
    std::string soldGoodsName;
    std::string textBuffer;  // the sentence that setString built last
    std::string currentDescription;  // the running activity's description, set by the activity screen

    // The running activity, kept for the activity screen, which sets them when an offer is taken.
    int64_t endTime = 0;
    int64_t startTime = 0;
    int countdown = 0;  // seconds left
    int selectedActivity = 0;

    int resultGrade = 0;      // 1..4 how the last activity went (best first); 0 after activity 1
    int rudeVisitorFlag = 0;  // set and cleared by the activity screen

    s_Chara visitor;              // the current visitor
    bool newVisitor = false;      // a visitor has just stepped up
    bool talkEnded = false;       // set by the hub when a visitor's conversation has ended
    bool countdownEnded = false;  // set by the hub when a visitor activity's countdown ran out
    std::string prevVisitorName;  // the visitor served before the current one

    // ---- Clock and schedule ----

    // Builds the activities and the start state from the saved game and plans the first offers.
    void DataInit();
    // Forgets the run's state and rereads every saved value, as a fresh manager would. Run it after
    // the game-state manager has reloaded (a game reset, a cloud restore) so that values held from
    // before are not written back over the new ones.
    void ReloadData();
    // Advances the game clock by `minutes`: the hourly condition change and the tool repairs.
    void CheckTime(int minutes);
    // Counts the running activity's countdown down by one second.
    void CheckDelayTime();
    // Reads the stored "SimulSelect" as the selected activity; a value outside 1..52 counts as none (0).
    int LoadSelectedActivity();
    // Re-points the activity and goods names to the current language.
    void changeLANG();
    // The activity `id`, or nullptr outside 1..52.
    const s_SimulData* activity(int id) const;

    // ---- Choice ----

    // Recomputes the shop state and every activity's available flag.
    void CheckSimul();
    // Draws one offer into slot 0..2 by weight among the available activities.
    void SelectSimul(int slotIndex);
    // Whether at least one recipe can be crafted now (rebuilds the recipe lists).
    bool CheckCreate();

    // ---- Outcomes and effects ----

    // Runs activity `id` (1..52): rolls its outcome, applies the effects, stores every changed value,
    // writes the result and comment, and plans the next offers. An id outside 1..52 does nothing.
    void doSimul(int id);
    // Condition and love changes, each kept within 0 and its maximum.
    void doHP(int change);
    void doMental(int change);
    void doClean(int change);
    void doLovePoint(int change);
    // Changes the visitor count and, while any wait, draws the visitor who steps up.
    void doVisitor(int change);
    // Sells up to `most` of one kind of goods to the leaving visitor.
    void doSell(int most);
    // Sells the ordered item; kind 1 with a 50 % tip, 2 with 20 %, 3 plain.
    void doSellOrder(int kind);
    // Takes the repair fee; kind 1 a tenth of the repair value, 2 a twentieth.
    void doRepair(int kind);
    // Repairs tool 1..3 for `hours` game hours: its yield doubles meanwhile.
    void doBuff(int tool, int hours);
    // Draws the visitor's job: an order in state 4, a repair in state 6.
    void createRecipe();
    // Hands the ordered item to the crafting mini-game.
    void doMini();
    void createSmith() {}
    void PrintLog() {}

    // ---- Sentences ----

    // Builds the result sentence of activity row `row` (ActivityId - 1) for sentence value `value`
    // into textBuffer.
    void setString(int row, int value);

  private:
    static SimulManager* instance;

    DataManager& data();
    int rollOutcome(const s_SimulData& activity);
    // Applies the effects of one outcome (1..3) and returns the sentence value.
    int applyEffects(int id, int outcome);
    int applyGoodsActivity(int id, int outcome);
    int applyVisitorActivity(int id, int outcome);
    int applyToolActivity(int id, int outcome);
    int applyCareActivity(int id, int outcome);
    void storeCondition();
    void applyComments();
    void planOffers();
    void applyTutorialOffers();
    void resetRunState();
};
