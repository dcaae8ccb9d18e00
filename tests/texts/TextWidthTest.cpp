// Every line of the shipped texts fits the box that shows it, measured in pixels with the font and
// text size the box draws it with, its slots filled with the widest value the player can meet: a
// name typed in the naming box (eight of the script's widest letters), the widest monster, item,
// ground or league name of the language, a six-digit number. Counting columns misses that a line
// of capitals or of full-width characters runs wider than a line of small letters.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "content/SimulTables.h"
#include "content/StageTables.h"
#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "texts/TextChecks.h"

namespace {

using namespace texts;

// What goes into a row's slots, in order, one letter per slot:
//   K knight's name  S smith's name (both typed by the player)   N a number ("%d")
//   G ground         M monster          I any item          O ordered or repaired item
//   A material       C craftable gear   T grade             L league
//   R rival          W goods for sale   H time of day       Q the quest sentence
//   V visitor
// A row not listed among a text set's fills takes a typed name in every "%s" and a number in
// every "%d".
struct Fill {
    int first;
    int last;
    PerLang letters;
};

// One block of a table's texts, and what the slots of its rows receive.
struct TextSet {
    const char* name;
    std::function<const char*(int row, int lang)> text;
    std::vector<Fill> fills;
};

// Eight characters, the most the naming box takes, of the widest letter of the script.
std::string longestTypedName(int lang) {
    switch (lang) {
        case KR:
            return "가나다라마바사아";
        case JP:
            return "あいうえおかきく";
        case TW:
            return "鐵匠鋪騎士鍛冶場";
        default:
            return "WWWWWWWW";
    }
}

std::vector<std::string> column(const std::function<const char*(int, int)>& text, int first, int last,
                                int lang) {
    std::vector<std::string> values;
    for (int r = first; r <= last; ++r) values.push_back(text(r, lang));
    return values;
}

std::vector<std::string> labelRows(int first, int last, int lang) {
    return column([](int r, int l) { return g_LabelData.text(r, 0, l); }, first, last, lang);
}
std::vector<std::string> itemNames(int first, int last, int lang) {
    return column([](int r, int l) { return g_ItemData.text(r, 1, l); }, first, last, lang);
}

std::vector<std::string> valuesOf(char letter, int lang);

// The quest sentence: each kind's goal label filled with each target of that kind.
std::vector<std::string> questSentences(int lang) {
    const char targetOfKind[8] = {'G', 'M', 'L', 'R', 'A', 'C', 'T', 'C'};
    std::vector<std::string> sentences;
    for (int kind = 1; kind <= 8; ++kind) {
        const char* goal = g_LabelData.text(116 + kind, 0, lang);
        for (const std::string& target : valuesOf(targetOfKind[kind - 1], lang))
            sentences.push_back(formatText(goal, {target}));
    }
    return sentences;
}

// Every value a slot of the given letter can receive in `lang`.
std::vector<std::string> valuesOf(char letter, int lang) {
    switch (letter) {
        case 'K':
        case 'S':
            return {longestTypedName(lang)};
        case 'G':
            return column([](int r, int l) { return g_StageData.text(r, 1, l); }, 0, 9, lang);
        case 'M':
            return column([](int r, int l) { return g_MonsterData.text(r, 0, l); }, 0, 24, lang);
        case 'I':
            return itemNames(0, 127, lang);
        case 'O':
            return itemNames(39, 127, lang);
        case 'A':
            return itemNames(0, 38, lang);
        case 'C':
            return itemNames(39, 107, lang);
        case 'T':
            return column([](int r, int l) { return g_GradeData.text(r, 0, l); }, 0, 4, lang);
        case 'L':
            return column([](int r, int l) { return g_LeagueData.text(r, 0, l); }, 0, 5, lang);
        case 'R':
        case 'V':
            return labelRows(109, 115, lang);
        case 'W':
            return labelRows(161, 170, lang);
        case 'H':
            return labelRows(136, 138, lang);
        case 'Q':
            return questSentences(lang);
        default:
            return {};
    }
}

// The widest values found so far, by letter, language and text size; emptied whenever the tables
// may have changed.
std::map<std::tuple<char, int, int>, std::string>& widestSoFar() {
    static std::map<std::tuple<char, int, int>, std::string> found;
    return found;
}

// The value of `letter` that is widest in `lang`'s font at `sizeSlot`; a number slot takes a number.
TextArg widestValue(char letter, int lang, int sizeSlot) {
    if (letter == 'N') return 999999;
    const auto key = std::make_tuple(letter, lang, sizeSlot);
    const auto known = widestSoFar().find(key);
    if (known != widestSoFar().end()) return known->second;
    std::string widest;
    int widestPixels = -1;
    for (const std::string& value : valuesOf(letter, lang)) {
        const int pixels = pixelWidthOf(value, lang, sizeSlot);
        if (pixels > widestPixels) {
            widest = value;
            widestPixels = pixels;
        }
    }
    widestSoFar()[key] = widest;
    return widest;
}

// The letters of a row's slots: its fill, or a typed name per text slot and a number per number slot.
std::string lettersOf(const TextSet& set, int row, int lang) {
    for (const Fill& fill : set.fills) {
        if (row >= fill.first && row <= fill.last) return fill.letters.lang[lang];
    }
    std::string letters;
    for (char kind : slotKindsOf(set.text(row, lang), nullptr)) letters += kind == 'd' ? 'N' : 'S';
    return letters;
}

// The row as the box shows it with the widest values in its slots.
std::string widestShown(const TextSet& set, int row, int lang, int sizeSlot) {
    std::vector<TextArg> args;
    for (char letter : lettersOf(set, row, lang)) args.push_back(widestValue(letter, lang, sizeSlot));
    return formatText(set.text(row, lang), args);
}

// --- The text sets -------------------------------------------------------------------------------

template <int Rows, int Cols>
std::function<const char*(int, int)> cells(const ContentTable<Rows, Cols>& table, int firstCell) {
    return [&table, firstCell](int r, int l) { return table.text(r, firstCell, l); };
}

constexpr PerLang cjkOnly(const char* letters) {
    return {{letters, letters, letters, "", "", ""}};
}

TextSet menuTalk() {
    return {"MenuTalk",
            cells(g_MenuTalkData, 3),
            {
                {4, 4, {{"H", "H", "", "H", "H", "H"}}},  // the time of day; Chinese as it stands
                {30, 30, all("Q")},
                {31, 31, all("QK")},
            }};
}

// The quest target of each kind's block, then the names.
TextSet questTalk() {
    return {"QuestTalk",
            cells(g_QuestTalkData, 1),
            {
                {1, 1, all("G")},
                {4, 4, all("G")},
                {8, 9, all("G")},
                {19, 19, all("M")},
                {20, 20, all("MS")},
                {26, 27, all("M")},
                {35, 35, all("M")},
                {38, 39, all("L")},
                {41, 41, all("L")},
                {46, 46, all("L")},
                {50, 50, all("L")},
                {58, 58, all("R")},
                {63, 63, {{"KR", "KR", "KR", "R", "R", "R"}}},
                {66, 66, all("R")},
                {79, 79, all("A")},
                {87, 88, all("A")},
                {98, 98, all("CS")},
                {100, 100, all("SC")},
                {101, 101, all("C")},
                {107, 107, all("C")},
                {118, 119, all("T")},
                {126, 126, all("ST")},
                {127, 127, all("T")},
                {129, 130, all("T")},
                {138, 138, all("CS")},
                {139, 139, all("C")},
                {146, 146, cjkOnly("C")},
                {147, 147, all("C")},
            }};
}

// The smithy's visitors: ordered and repaired items, goods sold, counts and gold.
TextSet smithTalk() {
    const PerLang goodsSold = {{"WN", "WN", "NW", "NW", "NW", "NW"}};
    return {"SmithTalk",
            cells(g_SimulTalkData, 1),
            {
                {31, 33, all("O")},
                {35, 35, goodsSold},
                {39, 39, goodsSold},
                {40, 40, all("W")},
                {43, 44, all("W")},
                {49, 49, all("W")},
                {61, 62, all("O")},
                {74, 74, all("O")},
                {77, 77, all("O")},
            }};
}

// Story talks and the opening take names only.
TextSet namesOnly(const char* name, std::function<const char*(int, int)> text) {
    return {name, std::move(text), {}};
}

TextSet diary() {
    return {"Diary",
            cells(g_DiaryTalkData, 0),
            {
                {0, 0, all("M")},     {1, 1, all("GM")},   {2, 2, all("M")},
                {3, 3, all("MK")},    {4, 4, all("GM")},   {5, 5, all("MIS")},
                {6, 6, all("IS")},    {7, 7, all("I")},    {8, 8, all("MI")},
                {9, 9, all("IS")},    {10, 10, all("M")},  {11, 11, {{"KG", "KG", "K", "KG", "KG", "KG"}}},
                {12, 12, all("M")},   {14, 14, all("MS")}, {15, 15, all("MM")},
                {16, 16, all("M")},   {17, 17, all("MI")}, {18, 18, all("MSI")},
                {19, 19, all("MM")},  {20, 22, all("M")},  {23, 23, all("MS")},
                {24, 24, all("MSG")}, {26, 28, all("M")},  {29, 29, all("MS")},
                {30, 30, all("M")},   {32, 32, all("M")},  {33, 33, all("MS")},
                {34, 34, all("M")},   {35, 35, all("MK")}, {38, 38, all("MS")},
                {39, 39, all("M")},   {45, 47, all("I")},
            }};
}

TextSet results() {
    return {"Results",
            cells(g_SimulStringData, 0),
            {
                {19, 20, all("V")},
                {21, 21, {{"VWNN", "VWNN", "VNWN", "NWVN", "NWVN", "NWVN"}}},
                {23, 23, all("W")},
                {27, 29, all("ON")},
            }};
}

TextSet labels() {
    return {"Labels", cells(g_LabelData, 0), {}};
}

// --- The boxes -----------------------------------------------------------------------------------

struct Rows {
    int first;
    int last;
};

// A box: the rows it shows of a text set, the text size it draws them at, the pixels a line may
// take and the lines it holds; where something sits beside the last line, that line is narrower.
struct Box {
    const char* what;
    TextSet (*texts)();
    std::vector<Rows> rows;
    int sizeSlot;
    int width;
    size_t lines;
    int lastLineWidth = 0;  // 0: as wide as the others
};

TextSet huntTalk() {
    return namesOnly("HuntTalk", cells(g_HuntTalkData, 1));
}
TextSet tourTalk() {
    return namesOnly("TournamentTalk", cells(g_TourTalkData, 1));
}
TextSet levelTalk() {
    return namesOnly("LevelTalk", cells(g_LevelTalkData, 1));
}
TextSet loveTalk() {
    return namesOnly("LoveTalk", cells(g_LoveTalkData, 1));
}
TextSet recipeTalk() {
    return namesOnly("RecipeTalk", cells(g_RecipeTalkData, 1));
}
TextSet endingTalk() {
    return namesOnly("EndingTalk", cells(g_EndingTalkData, 1));
}
TextSet openingTalk() {
    return namesOnly("OpeningTalk", cells(g_OpeningTalkData, 1));
}
TextSet etcTalk() {
    return namesOnly("EtcTalk", cells(g_TalkData, 1));
}
TextSet stageInfo() {
    return {"StageInfo", cells(g_StageData, 7), {}};
}
TextSet itemInfo() {
    return {"ItemInfo", cells(g_ItemData, 8), {}};
}
TextSet activityNames() {
    return {"ActivityNames", cells(g_SimulData, 0), {}};
}
TextSet activityInfo() {
    return {"ActivityInfo", cells(g_SimulData, 6), {}};
}

// The speech bubble is 600 wide, centred on the 640-wide screen; its text starts 287 left of the
// centre (277 for a visitor) and must stay 27 short of the bubble's right edge: 560 pixels, four
// lines of 30 at text size 25.
constexpr int kBubbleWidth = 560;
// A choice bar is 600 wide and its caption starts 40 in from the left, at text size 25, two lines
// at most. The caption's upper line may run to 40 short of the right edge: 520 pixels. Its lower
// line, or a single line, sits level with the arrow that bobs 230 right of the bar's centre, 40
// wide, and must end before it: 470 pixels.
constexpr int kChoiceBarWidth = 520;
constexpr int kBesideTheArrow = 470;

const Box kBoxes[] = {
    {"the dialogue box", &menuTalk, {{0, 89}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &questTalk, {{0, 157}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &smithTalk, {{0, 81}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &openingTalk, {{13, 33}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &etcTalk, {{0, 0}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &huntTalk, {{0, 98}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &tourTalk, {{0, 45}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &levelTalk, {{0, 74}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &loveTalk, {{0, 46}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &recipeTalk, {{0, 17}}, 3, kBubbleWidth, 4},
    {"the dialogue box", &endingTalk, {{0, 33}}, 3, kBubbleWidth, 4},
    // The smith's lines of the talk menu, each on its bar.
    {"a talk-menu bar",
     &menuTalk,
     {{13, 16}, {20, 29}, {33, 34}, {38, 39}, {43, 45}, {49, 52}, {57, 57}, {62, 62}, {67, 67}},
     3,
     kChoiceBarWidth,
     2,
     kBesideTheArrow},
    {"a talk-menu bar", &tourTalk, {{0, 0}}, 3, kChoiceBarWidth, 2, kBesideTheArrow},
    // The accept and decline captions of each quest kind's two offers.
    {"a quest choice bar",
     &questTalk,
     {{4, 5},
      {10, 11},
      {22, 23},
      {30, 31},
      {42, 43},
      {50, 51},
      {62, 63},
      {70, 71},
      {82, 83},
      {90, 91},
      {102, 103},
      {110, 111},
      {122, 123},
      {130, 131},
      {142, 143},
      {150, 151}},
     3,
     kChoiceBarWidth,
     2,
     kBesideTheArrow},
    // The prologue's pages, centred on the black screen at text size 25.
    {"a prologue page", &openingTalk, {{0, 6}, {8, 12}}, 3, 600, 8},

    // The result and comment sentences, centred on the 580-wide result bar at text size 27.
    {"the result bar", &results, {{0, 74}}, 8, 560, 2},
    // An activity's name on its 200-wide button, its description on the 580-wide gauge bar.
    {"an activity button", &activityNames, {{0, 51}}, 8, 190, 2},
    {"the running activity's gauge", &activityInfo, {{1, 51}}, 8, 560, 1},
    // The stage popup's description starts 242 left of the centre, in a 620-wide panel.
    {"the stage popup's description", &stageInfo, {{0, 9}}, 3, 484, 2},
    // The item popups are 520 wide; a material's description sits between its picture and the
    // drop list, a gear item's above its two stats.
    {"a material's information popup", &itemInfo, {{0, 38}}, 3, 480, 2},
    {"an item's information popup", &itemInfo, {{39, 127}}, 1, 480, 3},
    // The diary's sentence, centred on the 580-wide page, 20 in from either edge.
    {"a diary page", &diary, {{0, 74}}, 3, 540, 6},

    // Label rows on buttons and in the hub's small dialogs, at text size 30 unless told.
    {"a tab of the hub's menu bar", &labels, {{0, 4}}, 0, 120, 1},
    {"a smithy category button", &labels, {{11, 15}}, 0, 440, 1},
    {"the recall popup's button", &labels, {{19, 19}}, 0, 210, 1},
    {"a hunting or diary button", &labels, {{20, 22}, {59, 59}}, 0, 180, 1},
    {"an equip or gift button", &labels, {{52, 53}, {75, 75}}, 3, 190, 1},
    {"a dialog button", &labels, {{211, 211}, {219, 220}, {223, 223}}, 0, 190, 1},
    {"a line of the hub's small dialogs", &labels, {{218, 218}, {250, 251}}, 0, 480, 2},
};

// The English lines the game was written around (the built-in cells, which the files keep as
// they stand, line breaks included) that run past a box. They stay as written.
struct Quoted {
    const char* box;
    const char* set;
    int row;
};
const Quoted kQuotedOverflows[] = {
    // The quest sentence in the middle of a line: "Craft Solid Leather Breastplate".
    {"the dialogue box", "MenuTalk", 30},
    {"the dialogue box", "MenuTalk", 31},
    {"the dialogue box", "MenuTalk", 81},  // by one pixel
    {"a talk-menu bar", "MenuTalk", 20},
    {"a talk-menu bar", "MenuTalk", 21},  // three lines
    {"a talk-menu bar", "MenuTalk", 50},
    {"a quest choice bar", "QuestTalk", 23},
    {"a quest choice bar", "QuestTalk", 31},
    {"a quest choice bar", "QuestTalk", 51},
    {"a quest choice bar", "QuestTalk", 63},
    {"a quest choice bar", "QuestTalk", 82},
    {"a quest choice bar", "QuestTalk", 83},
    {"a quest choice bar", "QuestTalk", 90},
    {"a quest choice bar", "QuestTalk", 110},
    {"a quest choice bar", "QuestTalk", 111},
    {"a quest choice bar", "QuestTalk", 122},
    {"a quest choice bar", "QuestTalk", 123},
    {"a quest choice bar", "QuestTalk", 130},
    {"a quest choice bar", "QuestTalk", 142},  // three lines
    {"a quest choice bar", "QuestTalk", 143},  // three lines
    {"a quest choice bar", "QuestTalk", 151},
    {"the result bar", "Results", 31},  // with a six-digit count of minutes
    {"the result bar", "Results", 32},
    {"the result bar", "Results", 33},
    {"a diary page", "Diary", 60},  // with an eight-letter name
    {"a diary page", "Diary", 61},
};

bool isQuotedOverflow(const Box& box, const TextSet& set, int row, int lang) {
    if (lang != EN) return false;
    for (const Quoted& q : kQuotedOverflows) {
        if (std::string(q.box) == box.what && std::string(q.set) == set.name && q.row == row) return true;
    }
    return false;
}

// What of row `row` in `lang` does not fit the box: one line per line too wide, one when there
// are too many lines.
std::vector<std::string> misfits(const Box& box, const TextSet& set, int row, int lang) {
    const std::string shown = widestShown(set, row, lang, box.sizeSlot);
    const std::vector<std::string> lines = linesOf(shown);
    const std::string where =
        std::string(box.what) + ", " + set.name + " row " + std::to_string(row) + " " + kLangTags[lang];
    std::vector<std::string> found;
    if (lines.size() > box.lines) {
        found.push_back(where + ": " + std::to_string(lines.size()) + " lines where " +
                        std::to_string(box.lines) + " fit: " + shown);
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        const bool beside = k + 1 == lines.size() && box.lastLineWidth > 0;
        const int limit = beside ? box.lastLineWidth : box.width;
        const int pixels = pixelWidthOf(lines[k], lang, box.sizeSlot);
        if (pixels > limit) {
            found.push_back(where + (beside ? ", last line: " : ": ") + std::to_string(pixels) + " of " +
                            std::to_string(limit) + " px: " + lines[k]);
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// The shipped texts loaded for one test, and the English the game was written around, taken from
// the built-in tables before the files replace them.
class TextWidths : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const Box& box : kBoxes) {
            const TextSet set = box.texts();
            for (const Rows& rows : box.rows)
                for (int r = rows.first; r <= rows.last; ++r)
                    builtInEnglish_[{set.name, r}] = set.text(r, EN);
        }
        texts_.load();
        widestSoFar().clear();
    }
    void TearDown() override {
        texts_.unload();
        widestSoFar().clear();
    }

    bool isBuiltInEnglish(const TextSet& set, int row) const {
        const auto found = builtInEnglish_.find({set.name, row});
        return found != builtInEnglish_.end() && !found->second.empty() && found->second == set.text(row, EN);
    }

  private:
    ShippedTexts texts_;
    std::map<std::pair<std::string, int>, std::string> builtInEnglish_;
};

TEST_F(TextWidths, EveryLineFitsTheBoxThatShowsIt) {
    // Without its font a language measures nothing, and everything would fit.
    for (int l = KR; l <= SP; ++l) ASSERT_GT(pixelWidthOf("W", l, 3), 0) << "no font for " << kLangTags[l];
    std::vector<std::string> found;
    int checked = 0;
    for (const Box& box : kBoxes) {
        const TextSet set = box.texts();
        for (const Rows& rows : box.rows) {
            for (int r = rows.first; r <= rows.last; ++r) {
                for (int l = KR; l <= SP; ++l) {
                    if (isQuotedOverflow(box, set, r, l)) continue;
                    const std::vector<std::string> more = misfits(box, set, r, l);
                    found.insert(found.end(), more.begin(), more.end());
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 5000) << "far fewer texts than the boxes show";
    EXPECT_TRUE(found.empty()) << found.size() << " lines do not fit:\n" << joined(found);
}

TEST_F(TextWidths, OnlyTheGamesOwnEnglishMayRunPastItsBox) {
    // A listed line that the files have changed, or that fits now, no longer needs its pass.
    for (const Quoted& q : kQuotedOverflows) {
        const Box* box = nullptr;
        for (const Box& b : kBoxes) {
            if (std::string(b.what) == q.box && std::string(b.texts().name) == q.set) box = &b;
        }
        ASSERT_NE(box, nullptr) << q.box << ", " << q.set;
        const TextSet set = box->texts();
        EXPECT_TRUE(isBuiltInEnglish(set, q.row))
            << q.set << " row " << q.row << " is not the built-in English";
        EXPECT_FALSE(misfits(*box, set, q.row, EN).empty())
            << q.box << ", " << q.set << " row " << q.row << " fits";
    }
}

// The check itself: it measures pixels, not columns, fills every slot with its widest value and
// holds the line beside the arrow to its narrower limit.
struct Probe {
    const char* text;
    int lang;
    int width;
    size_t lines;
    int lastLineWidth;
    size_t misfits;
};

TEST(TextWidthCheck, FindsEveryLineThatRunsPastItsBox) {
    const std::string capitals(30, 'W');      // 30 columns, some 700 pixels
    const std::string smallLetters(60, 'i');  // 60 columns, some 420 pixels
    const std::string barLine(21, 'W');       // some 500 pixels
    std::string kana;
    for (int i = 0; i < 23; ++i) kana += "あ";  // 25 pixels each
    const std::string kanaLine = kana.substr(0, kana.size() - 3);
    const std::string twoBarLines = barLine + "\n" + barLine;
    const std::string barThenShort = barLine + "\nWWW";
    const Probe probes[] = {
        {"Hello there.", EN, 560, 4, 0, 0},
        {capitals.c_str(), EN, 560, 4, 0, 1},
        {smallLetters.c_str(), EN, 560, 4, 0, 0},
        {"%s, hello", EN, 300, 1, 0, 0},
        {"%s, hello", EN, 200, 1, 0, 1},      // the typed name is filled at its widest
        {"%d gold", EN, 100, 1, 0, 1},        // a number slot takes six digits
        {"a\nb\nc\nd\ne", EN, 560, 4, 0, 1},  // five lines in a box of four
        {twoBarLines.c_str(), EN, 520, 2, 470, 1},
        {barThenShort.c_str(), EN, 520, 2, 470, 0},
        {kanaLine.c_str(), JP, 560, 4, 0, 0},
        {kana.c_str(), JP, 560, 4, 0, 1},
        {"%sさん", JP, 200, 1, 0, 1},  // eight full-width characters and more
    };
    static const Probe* current = nullptr;
    const auto probeSet = []() { return TextSet{"probe", [](int, int) { return current->text; }, {}}; };
    for (const Probe& p : probes) {
        current = &p;
        const Box box{"a probe box", nullptr, {}, 3, p.width, p.lines, p.lastLineWidth};
        EXPECT_EQ(misfits(box, probeSet(), 0, p.lang).size(), p.misfits)
            << p.text << " in " << kLangTags[p.lang] << ":\n"
            << joined(misfits(box, probeSet(), 0, p.lang));
    }
}

}  // namespace
