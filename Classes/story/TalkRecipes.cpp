// The recipes of every conversation: which rows, in which order, filled with which values.
#include <ctime>

#include "content/LabelTable.h"
#include "content/TalkTables.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "state/DataManager.h"
#include "story/TalkLines.h"
#include "story/TalkManager.h"

namespace {

// Who a line is named after.
enum class Names {
    BySpeaker,  // SettingName of the row's speaker
    Knight,     // always the knight
    RoomPair,   // 1 the knight, 2 the smith, any other none
    GiftPair,   // 1 the knight, 2 the smith, any other the visitor
    Opening43,  // 9 the smith, the others by speaker
    Opening44,  // 8 the knight, 9 the smith, the others by speaker
};

// Collects the lines of one conversation. Every line goes through add(), which appends to the
// TalkManager's queue, so the order of calls in a recipe is the order in which lines are queued.
// It keeps a reference to the manager and must not outlive it.
class Recipe {
  public:
    Recipe(TalkManager& talk, int lang, TalkValues values) : talk_(talk), lang_(lang), values_(std::move(values)) {}

    template <int R, int C>
    void row(const ContentTable<R, C>& table, int r, const char* spec = "", Names names = Names::BySpeaker) {
        // Column 0 holds the speaker. The text is asked for at column 3 in a nine-column table and
        // at column 1 in any other, with lang_ choosing the language.
        const int speaker = table.number(r, 0);
        const std::string cell = table.text(r, C == 9 ? 3 : 1, lang_);
        add(speaker, nameFor(speaker, names), formatTalkCell(cell, spec, lang_, values_));
    }
    template <int R, int C>
    void block(const ContentTable<R, C>& table, const TalkBlock& b, Names names = Names::BySpeaker) {
        // Both ends are included, so a block {7, 12} queues six lines and a block whose first
        // equals its last queues one.
        for (int r = b.first; r <= b.last; ++r) row(table, r, b.specOf(r), names);
    }
    void add(int speaker, const std::string& name, const std::string& text) {
        talk_.talkQueue.push_back(TalkInfo{speaker, name, text});
    }
    // The smith's line of a talk-menu slot.
    void caller(int slot) { add(2, talk_.smithName, talk_.menuLines[slot]); }
    void system(const std::string& text) { add(6, "<SYSTEM>", text); }
    // A pause, then a knight's tip drawn from first..last.
    void tip(int first, int last) {
        // Both bounds can be drawn. Rows 75 and 81 alone get the "S" spec; a range widened to
        // another row with a value to fill needs that row's spec here.
        const int r = rt::random(first, last);
        row(g_MenuTalkData, r, (r == 75 || r == 81) ? "S" : "");
    }
    int lang() const { return lang_; }
    const TalkValues& values() const { return values_; }

  private:
    // Cases that return settle the name here, and those that break go on to SettingName. For a
    // speaker other than 1 or 2, RoomPair gives an empty name where GiftPair gives the visitor's.
    std::string nameFor(int speaker, Names names) {
        switch (names) {
            case Names::Knight: return talk_.knightName;
            case Names::RoomPair:
                return speaker == 1 ? talk_.knightName : speaker == 2 ? talk_.smithName : std::string();
            case Names::GiftPair:
                return speaker == 1 ? talk_.knightName : speaker == 2 ? talk_.smithName : talk_.visitorName;
            case Names::Opening43:
                if (speaker == 9) return talk_.smithName;
                break;
            case Names::Opening44:
                if (speaker == 8) return talk_.knightName;
                if (speaker == 9) return talk_.smithName;
                break;
            case Names::BySpeaker: break;
        }
        return talk_.SettingName(speaker);
    }

    TalkManager& talk_;
    int lang_;
    TalkValues values_;
};

// ---- Room greeting ----

void roomGreeting(Recipe& recipe, const DataManager& data) {
    const float ratio = data.maxLove != 0 ? static_cast<float>(data.love) / static_cast<float>(data.maxLove) : 0.0f;
    // Tested before the ratio so that full love gets its own rows, 9 to 12, of which only 11 goes
    // without the "S" spec.
    if (data.love == data.maxLove) {
        const int r = rt::random(9, 12);
        recipe.row(g_MenuTalkData, r, r == 11 ? "" : "S", Names::Knight);
    } else if (static_cast<double>(ratio) <= 0.3) {
        // The ratio is a float widened to double: 30 of 100 becomes about 0.30000001, which is
        // above 0.3 and goes to the last branch, while 29 of 100 comes here.
        recipe.row(g_MenuTalkData, rt::random(5, 8), "", Names::Knight);
    } else {
        // Gives row 0 to 4. Row 0 needs the "S" spec, row 4 a word for the time of day, and rows 1
        // to 3 are queued without a spec.
        const int r = rt::random(1, 5) - 1;
        if (r == 0) {
            recipe.row(g_MenuTalkData, 0, "S", Names::Knight);
        } else if (r == 4) {
            const std::tm local = rt::Clock::getInstance().localTime();
            rt::log("hour : %d", local.tm_hour);
            // Label 136 covers hours 6 to 11, 137 covers 12 to 17, and 138 the rest, from 18
            // through midnight to 5.
            const int word = (local.tm_hour >= 6 && local.tm_hour <= 11) ? 136 : (local.tm_hour >= 12 && local.tm_hour <= 17) ? 137 : 138;
            // This line does not use row(), because its filling is a label chosen by the hour and
            // not one of the TalkValues. The text column therefore has to be named here.
            const std::string cell = g_MenuTalkData.text(4, 3, recipe.lang());
            const std::string text = recipe.lang() == 2 ? cell : formatText(cell, {g_LabelData.text(word, 0, recipe.lang())});
            recipe.add(g_MenuTalkData.number(4, 0), recipe.values().knight, text);
        } else {
            recipe.row(g_MenuTalkData, r, "", Names::Knight);
        }
    }
}

// ---- Quests ----

struct QuestRows {
    std::vector<RowFormat> offer;
    std::vector<RowFormat> accepted;
    std::vector<RowFormat> declined;
};

// [kind - 1][variant - 1]
const QuestRows& questRows(int kind, int variant) {
    // The two rows after each offer are not queued: kind 1, variant 1 offers rows 0 to 3, then
    // answers with 6 or 7. Variant 1 has one row per answer and variant 2 has three.
    static const QuestRows rows[8][2] = {
        {{{{0, "S"}, {1, "T"}, {2, ""}, {3, ""}}, {{6, ""}}, {{7, "S"}}},
         {{{8, "T"}, {9, "T"}}, {{12, "S"}, {13, ""}, {14, ""}}, {{15, ""}, {16, ""}, {17, ""}}}},
        {{{{18, ""}, {19, "T"}, {20, "TS"}, {21, ""}}, {{24, ""}}, {{25, ""}}},
         {{{26, "T"}, {27, "T"}, {28, ""}, {29, ""}}, {{32, ""}, {33, ""}, {34, ""}}, {{35, "T"}, {36, ""}, {37, ""}}}},
        {{{{38, "T"}, {39, "T"}, {40, "S"}, {41, "T"}}, {{44, ""}}, {{45, ""}}},
         {{{46, "T"}, {47, ""}, {48, ""}, {49, ""}}, {{52, ""}, {53, ""}, {54, ""}}, {{55, "S"}, {56, ""}, {57, ""}}}},
        {{{{58, "T"}, {59, ""}, {60, "S"}, {61, ""}}, {{64, ""}}, {{65, ""}}},
         {{{66, "T"}, {67, ""}, {68, ""}, {69, ""}}, {{72, ""}, {73, ""}, {74, ""}}, {{75, ""}, {76, ""}, {77, ""}}}},
        {{{{78, "S"}, {79, "T"}, {80, ""}, {81, ""}}, {{84, ""}}, {{85, ""}}},
         {{{86, ""}, {87, "T"}, {88, "T"}, {89, "K"}}, {{92, ""}, {93, ""}, {94, "S"}}, {{95, ""}, {96, ""}, {97, "S"}}}},
        {{{{98, "TS"}, {99, ""}, {100, "ST"}, {101, "T"}}, {{104, ""}}, {{105, "S;S;-"}}},
         {{{106, ""}, {107, "T"}, {108, ""}, {109, ""}}, {{112, ""}, {113, ""}, {114, ""}}, {{115, ""}, {116, ""}, {117, ""}}}},
        {{{{118, "T"}, {119, "T"}, {120, ""}, {121, ""}}, {{124, "S"}}, {{125, ""}}},
         {{{126, "ST"}, {127, "T"}, {128, ""}, {129, "T"}}, {{132, ""}, {133, ""}, {134, ""}}, {{135, ""}, {136, ""}, {137, ""}}}},
        {{{{138, "TS"}, {139, "T"}, {140, ""}, {141, ""}}, {{144, ""}}, {{145, ""}}},
         {{{146, "T;T;-"}, {147, "T"}, {148, ""}, {149, "K"}}, {{152, ""}, {153, ""}, {154, ""}}, {{155, ""}, {156, ""}, {157, ""}}}},
    };
    static const QuestRows none;
    // A kind or variant outside the table yields empty lists, so the talk goes on without quest
    // rows. The empty entry is static because a reference to it is returned.
    if (kind < 1 || kind > 8 || variant < 1 || variant > 2) return none;
    return rows[kind - 1][variant - 1];
}

void questRowsOf(Recipe& recipe, const std::vector<RowFormat>& list) {
    for (const RowFormat& f : list) recipe.row(g_QuestTalkData, f.row, f.spec);
}

// The system line of a finished or given-up quest.
std::string questLoveLine(int row, int rowEveryThird, const stQuestInfo& quest, int value, int lang) {
    // A quest number divisible by three takes the other label: for a finished quest, number 6
    // gives label 149 and number 7 gives 147.
    const int r = (quest.questNum % 3 == 0) ? rowEveryThird : row;
    return formatText(g_LabelData.text(r, 0, lang), {value});
}

// ---- Story talks ----

// [pending - 1] for each story conversation.
const std::vector<TalkBlock>& leagueTalks() {
    // A conversation's place in the list is its pending number, so a new one belongs at the end;
    // put in the middle, it would renumber those after it. Rows 0 to 6 of this table are played by
    // talk 6.
    static const std::vector<TalkBlock> blocks = {
        {7, 12, {}}, {13, 18, {{17, "K"}}}, {19, 24, {}}, {25, 30, {{30, "S"}}}, {31, 36, {{36, "S"}}},
        {37, 45, {{44, "K"}, {45, "S"}}}};
    return blocks;
}
const std::vector<TalkBlock>& huntTalks() {
    // Pending 3 is the third entry, rows 13 to 21. The twelve entries cover rows 0 to 98 without a
    // gap.
    static const std::vector<TalkBlock> blocks = {
        {0, 6, {{2, "K;K;-"}}},
        {7, 12, {{7, "S"}, {9, "S;S;-"}}},
        {13, 21, {{15, "S;S;-"}, {21, "S"}}},
        {22, 27, {}},
        {28, 33, {{30, "K"}, {32, "K"}, {33, "S"}}},
        {34, 41, {{37, "S"}}},
        {42, 48, {}},
        {49, 54, {}},
        {55, 61, {}},
        {62, 72, {}},
        {73, 84, {{84, "K"}}},
        {85, 98, {{85, "K"}, {95, "K;K;-"}, {88, "S"}, {98, "S"}}}};
    return blocks;
}
const std::vector<TalkBlock>& levelTalks() {
    static const std::vector<TalkBlock> blocks = {{0, 6, {}},   {7, 12, {}},  {13, 18, {{17, "S"}}},
                                                  {19, 25, {}}, {26, 34, {}}, {35, 42, {}},
                                                  {43, 52, {}}, {53, 61, {}}, {62, 74, {{62, "S"}, {72, "S"}}}};
    return blocks;
}
const std::vector<TalkBlock>& loveTalks() {
    static const std::vector<TalkBlock> blocks = {{0, 6, {}},
                                                  {7, 13, {{7, "K"}, {11, "K"}, {10, "S"}}},
                                                  {14, 21, {{14, "SS;SS;S"}, {19, "SS;-;SS"}}},
                                                  {22, 30, {}},
                                                  {31, 36, {{33, "K"}, {34, "S"}}},
                                                  {37, 46, {{38, "S"}, {42, "S"}}}};
    return blocks;
}
const std::vector<TalkBlock>& recipeTalks() {
    static const std::vector<TalkBlock> blocks = {{0, 4, {}}, {5, 8, {}}, {9, 12, {}}, {13, 17, {{17, "K"}}}};
    return blocks;
}
const std::vector<TalkBlock>& endings() {
    // Row 15 is the smith thanking the knight, so it takes her name.
    static const std::vector<TalkBlock> blocks = {
        {0, 10, {{2, "K"}, {3, "S"}}}, {11, 19, {{15, "-;-;K"}}}, {20, 26, {{21, "S"}}}, {27, 33, {}}};
    return blocks;
}

template <int R, int C>
void storyTalk(Recipe& recipe, const ContentTable<R, C>& table, const std::vector<TalkBlock>& blocks, int pending) {
    // Pending numbers count from 1. With 0 or a number past the list nothing is queued, and as
    // none of the talks that come here ends with a tip, the queue then stays empty.
    if (pending < 1 || pending > static_cast<int>(blocks.size())) return;
    recipe.block(table, blocks[pending - 1]);
}

// ---- Shop visitors ----

// One of several exchanges, drawn uniformly.
void oneOf(Recipe& recipe, const std::vector<TalkBlock>& exchanges) {
    // The list must hold at least one exchange, or the range of the draw would run from 1 to 0.
    const int pick = rt::random(1, static_cast<int>(exchanges.size()));
    recipe.block(g_SimulTalkData, exchanges[pick - 1]);
}
// Wraps each row in a block of its own, so that oneOf draws a single line. The blocks all carry
// the same format list, and block() asks for the spec of the row drawn: in scene 27 only rows 5
// and 9 have one.
void oneRowOf(Recipe& recipe, int first, int last, const std::vector<RowFormat>& formats = {}) {
    std::vector<TalkBlock> rows;
    for (int r = first; r <= last; ++r) rows.push_back({r, r, formats});
    oneOf(recipe, rows);
}

void visitorScene(Recipe& recipe, int n) {
    const char* countAndItem = "IC;CI;CI";  // the item first in Korean and Japanese
    switch (n) {
        case 26: oneRowOf(recipe, 0, 4); break;
        case 27: oneRowOf(recipe, 5, 9, {{5, "K"}, {9, "KK"}}); break;
        case 28: oneRowOf(recipe, 10, 11); break;
        case 29: oneRowOf(recipe, 12, 14); break;
        case 30: oneOf(recipe, {{15, 18, {}}, {19, 22, {}}, {23, 26, {}}}); break;
        case 31: oneRowOf(recipe, 27, 30); break;
        case 32: recipe.block(g_SimulTalkData, {31, 32, {{31, "I"}, {32, "I"}}}); break;
        case 33: recipe.block(g_SimulTalkData, {33, 34, {{33, "I"}}}); break;
        case 34:
            oneOf(recipe, {{35, 38, {{35, countAndItem}, {36, "G"}}},
                           {39, 42, {{39, countAndItem}, {40, "I"}, {41, "G"}}}});
            break;
        case 35: oneOf(recipe, {{43, 46, {{43, "I"}, {44, "I"}, {45, "K"}}}, {47, 50, {{47, "K"}, {49, "I"}}}}); break;
        case 36: oneOf(recipe, {{51, 54, {{51, "K"}, {52, "K"}}}, {55, 59, {{57, "K"}, {59, "K"}}}}); break;
        case 37: recipe.block(g_SimulTalkData, {60, 61, {{61, "I"}}}); break;
        case 38: recipe.block(g_SimulTalkData, {62, 63, {{62, "I"}}}); break;
        case 39: oneOf(recipe, {{64, 67, {{65, "G"}}}, {68, 72, {}}}); break;
        case 40: oneOf(recipe, {{73, 76, {{74, "I"}, {76, "G"}}}, {77, 81, {{77, "I"}, {80, "G"}}}}); break;
        default: break;
    }
}

bool endsWithTip(int n) {
    switch (n) {
        // Talk 19 is left out because it is itself a tip; listing it would queue a second one.
        case 3: case 4: case 9: case 10: case 11: case 12: case 14: case 15: case 16: return true;
        default: return false;
    }
}

}  // namespace

// Starts talk n from scratch: the names are refreshed, the old queue is dropped, the recipe of n
// is run, and a tip may follow. A number with no recipe leaves the queue empty.
void TalkManager::TalkSetting(int n) {
    TalkState = n;
    rt::log("TalkState : %d", n);
    DataManager* data = this->data();
    knightName = data->knight ? data->knight->name : std::string();
    smithName = data->smith ? data->smith->name : std::string();
    talkQueue.clear();

    static const stQuestInfo noQuest;
    const stQuestInfo& quest = data->quest ? *data->quest : noQuest;
    // Only the offer takes a new target here; the other talks use the one already in questTarget.
    // It has to be set before values is built from it.
    if (n == 8) questTarget = quest.targetName;

    TalkValues values{knightName, smithName, questTarget, questText, shopItemName, shopCount, shopGold};
    // A language outside 0 to 5 falls back to 3.
    const int lang = (data->language >= 0 && data->language <= 5) ? data->language : 3;
    Recipe recipe(*this, lang, values);

    switch (n) {
        case 1: roomGreeting(recipe, *data); break;
        case 2: recipe.caller(0); break;
        case 3:
            for (int r = 17; r <= 19; ++r) recipe.row(g_MenuTalkData, r, "", Names::RoomPair);
            break;
        case 4: recipe.row(g_MenuTalkData, 88); break;
        case 5: recipe.caller(1); break;
        case 6: recipe.block(g_TourTalkData, {0, 6, {}}); break;
        case 7: storyTalk(recipe, g_TourTalkData, leagueTalks(), data->tournamentTalkPending); break;
        case 8:
            recipe.caller(2);
            // The variant is kept in the manager because talk 9 has to answer from the same set of
            // rows that was offered here, so talk 9 relies on talk 8 having run first.
            questVariant = rt::random(1, 2);
            questRowsOf(recipe, questRows(quest.kind, questVariant).offer);
            break;
        case 9:
            // Answer 2 accepts and 3 declines; with any other answer only the closing tip is
            // queued. The caption goes in first so that the reaction rows follow it.
            if (questAnswer == 2) recipe.add(2, smithName, acceptCaption);
            if (questAnswer == 3) recipe.add(2, smithName, declineCaption);
            if (questAnswer == 2) questRowsOf(recipe, questRows(quest.kind, questVariant).accepted);
            if (questAnswer == 3) questRowsOf(recipe, questRows(quest.kind, questVariant).declined);
            break;
        case 10:
            recipe.caller(2);
            recipe.row(g_MenuTalkData, 30, "Q");
            recipe.row(g_MenuTalkData, 31, "QK");
            break;
        case 11:
            recipe.caller(2);
            recipe.row(g_MenuTalkData, 40, "S");
            recipe.row(g_MenuTalkData, 41);
            recipe.row(g_MenuTalkData, 42);
            // A finished quest shows its reward and a given-up one, in talk 12, its penalty. Each
            // has its own pair of labels: 147 or 149 here, 148 or 150 there.
            recipe.system(questLoveLine(147, 149, quest, quest.reward, lang));
            break;
        case 12:
            recipe.caller(3);
            for (int r = 35; r <= 37; ++r) recipe.row(g_MenuTalkData, r);
            recipe.system(questLoveLine(148, 150, quest, quest.penalty, lang));
            break;
        case 13: recipe.caller(4); break;
        case 14:
            recipe.row(g_MenuTalkData, 46, "", Names::GiftPair);
            recipe.row(g_MenuTalkData, 47, "K", Names::GiftPair);
            recipe.row(g_MenuTalkData, 48, "S", Names::GiftPair);
            break;
        case 15: recipe.row(g_MenuTalkData, 89); break;
        case 16: {
            const int t = data->talkTopic;
            // A topic out of range queues no topic rows, but the break leaves only the switch, so
            // the closing tip still comes.
            if (t < 1 || t > 4) break;
            // Each topic owns five rows: topic 1 has 52 to 56, topic 2 has 57 to 61, and topic 4
            // ends at 71, just before the tips that start at 72.
            for (int r = 5 * t + 47; r <= 5 * t + 51; ++r) {
                const char* spec = r == 54 ? "K;K;-" : r == 55 ? "S;S;-" : r == 65 ? "S" : "";
                recipe.row(g_MenuTalkData, r, spec);
            }
            break;
        }
        case 17: recipe.row(g_TalkData, 0); break;
        case 18: recipe.caller(5); break;
        case 19: recipe.tip(72, 82); break;
        case 20: storyTalk(recipe, g_HuntTalkData, huntTalks(), data->huntTalkPending); break;
        case 21: storyTalk(recipe, g_LevelTalkData, levelTalks(), data->levelTalkPending); break;
        case 22: storyTalk(recipe, g_LoveTalkData, loveTalks(), data->loveTalkPending); break;
        case 23: storyTalk(recipe, g_RecipeTalkData, recipeTalks(), data->recipeTalkPending); break;
        case 24: storyTalk(recipe, g_EndingTalkData, endings(), data->endingKind); break;
        case 42: recipe.block(g_OpeningTalkData, {13, 20, {}}); break;
        case 43: recipe.block(g_OpeningTalkData, {21, 27, {{21, "S"}}}, Names::Opening43); break;
        case 44:
            recipe.block(g_OpeningTalkData, {28, 33, {{28, "K"}, {29, "KS"}, {30, "K"}, {32, "K"}, {33, "S"}}},
                         Names::Opening44);
            break;
        default:
            if (n >= 26 && n <= 40) visitorScene(recipe, n);
            break;
    }

    if (endsWithTip(n)) {
        // The pause is an entry with speaker 10 and neither name nor text, queued between the
        // conversation and its tip.
        recipe.add(10, "", "");
        recipe.tip(72, 86);
    }
}
