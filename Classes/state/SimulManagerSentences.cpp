// The result sentence of an activity's outcome, from the smithy's sentence table.
#include <initializer_list>
#include <utility>

#include "content/SimulTables.h"
#include "content/TextFormatter.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"
#include "state/SimulManager.h"
#include "state/StoreAccess.h"

namespace {

// The sentence row that goes with a value, or -1 when the value matches none.
int rowFor(int value, std::initializer_list<std::pair<int, int>> valueToRow) {
    for (const auto& [v, row] : valueToRow)
        if (v == value) return row;
    // cell turns -1 into an empty text, so an unlisted value leaves the activity without a
    // sentence.
    return -1;
}

}  // namespace

// For ids 15 to 27, value matches what applyVisitorActivity returns: an outcome code, a count or
// an amount of gold, depending on the activity. The activity must have run first, because the
// sentence also reads what it left behind, such as soldKind, orderSaleKind, visitor and
// dm.maxLove. textBuffer stays empty when no case applies.
void SimulManager::setString(int row, int value) {
    DataManager& dm = data();
    const int lang = dm.language;
    textBuffer.clear();

    // createRecipe writes this key, so the item named here is the last one stored, whatever
    // orderItemName held before.
    orderItemName = store_access::store().getStringForKey("RecipeString");
    rt::log("setString : %s", orderItemName.c_str());

    const std::string knightName = dm.knight ? dm.knight->name : std::string();
    auto cell = [&](int sentenceRow) -> std::string {
        return sentenceRow < 0 ? std::string() : g_SimulStringData.text(sentenceRow, 0, lang);
    };
    // plain writes textBuffer even for row -1, which empties it, while filled leaves it alone for
    // a negative row.
    auto plain = [&](int sentenceRow) { textBuffer = cell(sentenceRow); };
    auto filled = [&](int sentenceRow, std::initializer_list<TextArg> args) {
        if (sentenceRow >= 0) textBuffer = formatText(cell(sentenceRow), args);
    };

    // The cases below use the one-based ids of applyVisitorActivity: row 14 is id 15, Serve
    // Customer.
    const int id = row + 1;
    if (id >= 2 && id <= 14) {
        // Raw stock and making: rows 0..12 in activity order, with the amount made.
        filled(id - 2, {value});
    } else {
        switch (id) {
            case 15:
                // Rows 13, 14 and 16 are shared among cases 15 to 18 and follow the shopState that
                // was set: 13 for state 1, 14 for state 2, 16 for state 3. The codes differ per
                // case, so the maps cannot be swapped: state 1 is value 0 for Serve Customer but 1
                // for Joke.
                plain(rowFor(value, {{0, 13}, {1, 14}, {2, 15}}));
                break;
            case 16:
                plain(rowFor(value, {{0, 14}, {1, 16}, {2, 17}}));
                break;
            case 17:
                // Value 3 is the Joke that would have brought an order while CheckCreate was
                // false, so it shares the repair row 14.
                plain(rowFor(value, {{0, 16}, {1, 13}, {2, 18}, {3, 14}}));
                break;
            case 18:
                plain(rowFor(value, {{0, 13}, {1, 14}, {2, 16}}));
                break;
            case 19:
                filled(19, {visitor.name});
                break;
            case 20:
                filled(20, {visitor.name});
                break;
            case 21: {
                // The sale sent its buyer away; when a queue of three became two, the buyer is the one
                // who stood before the visitor now at the counter.
                const std::string buyer = visitors == 2 && prevVisitors == 3 ? prevVisitorName : visitor.name;
                // goodsPrice starts at kind 4, so kind 6 reads goodsPrice[2]. doSell sets soldKind
                // to 0 when nothing was in stock, and the range check then gives price 0 instead
                // of reading index -4.
                const int price = soldKind >= 4 && soldKind <= kGoodsKinds ? goodsPrice[soldKind - 4] : 0;
                const int gold = value * price;
                // The same four values go in a different order per language, so a reworded row 21
                // needs its branch checked too.
                if (lang == 0 || lang == 1)
                    filled(21, {buyer, soldGoodsName, value, gold});
                else if (lang == 2)
                    filled(21, {buyer, value, soldGoodsName, gold});
                else
                    filled(21, {value, soldGoodsName, buyer, gold});
                break;
            }
            case 22:
                // The activity has already lowered maxLove and returned the lowered figure:
                // starting from 10, both sides are 9.
                if (value == dm.maxLove)
                    filled(22, {knightName});
                else if (value == -50)
                    filled(23, {soldGoodsName});
                else if (value == -30)
                    filled(24, {knightName});
                break;
            case 23:
                if (value == 0) plain(25);
                break;
            case 24:
                plain(26);
                break;
            case 25:
                // doSellOrder set orderSaleKind, and value is the gold it paid: an orderValue of
                // 100 sold as kind 1 gives 150 with row 27.
                filled(rowFor(orderSaleKind, {{1, 27}, {2, 28}, {3, 29}}), {orderItemName, value});
                break;
            case 26:
                filled(30, {value});
                break;
            case 27:
                filled(29, {orderItemName, value});
                break;
            case 28:
            case 29:
            case 30:
                filled(id + 3, {value});  // rows 31..33
                break;
            case 31:
                plain(rowFor(value, {{30, 34}, {100, 35}, {50, 36}}));
                break;
            case 32:
                plain(rowFor(value, {{30, 37}, {100, 38}, {50, 39}}));
                break;
            case 33:
                plain(rowFor(value, {{50, 40}, {30, 41}, {20, 42}}));
                break;
            case 34:
            case 35:
                // Row 37 also serves case 32 at value 30 and case 39 at value 0, so a new text
                // there shows in all of them.
                if (value == 0)
                    plain(37);
                else
                    filled(43, {value});
                break;
            case 36:
                if (value == 0)
                    plain(44);
                else
                    filled(45, {value});
                break;
            case 37:
                plain(rowFor(value, {{0, 46}, {50, 47}, {20, 48}}));
                break;
            case 38:
                plain(rowFor(value, {{0, 49}, {80, 50}, {40, 51}}));
                break;
            case 39:
                plain(rowFor(value, {{0, 37}, {20, 52}, {10, 53}}));
                break;
            case 40:
                plain(rowFor(value, {{0, 54}, {10, 55}, {5, 56}}));
                break;
            case 41:
                filled(57, {value});
                break;
            case 42:
            case 43:
            case 44:
                if (value == dm.maxLove)
                    filled(58, {knightName, value});
                else
                    filled(59, {value});
                break;
            case 45:
                plain(value == 0 ? 60 : 61);
                break;
            case 46:
                plain(value == 0 ? 62 : 63);
                break;
            case 47:
                if (value == 0)
                    plain(64);
                else
                    filled(65, {value});
                break;
            case 48:
                // The maximum is tested first, so with a maxHp of 30 a value of 30 gives row 66,
                // not 67.
                if (value == maxHp)
                    plain(66);
                else
                    plain(rowFor(value, {{30, 67}, {20, 68}}));
                break;
            case 49:
                if (value == maxHp)
                    plain(66);
                else
                    plain(rowFor(value, {{40, 69}, {30, 67}}));
                break;
            case 50:
                if (value == maxMental)
                    plain(70);
                else
                    plain(rowFor(value, {{30, 71}, {20, 72}}));
                break;
            case 51:
                plain(rowFor(value, {{30, 73}, {20, 74}}));
                break;
            case 52:
                filled(58, {knightName, value});
                break;
            default:  // 1 Craft Item tells nothing
                break;
        }
    }

    rt::log("Result : %s", textBuffer.c_str());
}
