// The picture diary: paging in each mode, each entry paid once, experience and level-ups, the level
// talks, the event list's pages, the date line in each language, and what it refuses to open.
#include <algorithm>

#include "StoryFixture.h"
#include "application/AppDelegate.h"
#include "application/ItemInfoManager.h"
#include "content/LabelTable.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/Sprite.h"
#include "state/GameData.h"
#include "story/DiaryText.h"
#include "support/CaseName.h"

namespace {

using story_test::StoryFixture;

// These tests open the diary on a layer of its own and turn its pages with Next and Prev, checking
// both what is drawn and what changes in the game data. The fixture fills the shared data with
// entries or events, and diaryMode then decides what InitDiary shows: 1 the hunt's entries, 2 a
// single result, 4 the event list. Leaving an entry pays its gold and experience, and a gained
// level puts an extra page in between. Separate table-driven suites cover the experience sums, the
// level-up gains, the list's paging and the date line.
constexpr int64_t kMarch5 = 1741132800;  // 2025-03-05 00:00 UTC

class Diary : public StoryFixture {
  protected:
    // The base fixture has to run first, as it provides the game and the data used here. The
    // knight's level, EXP and need are set together because they depend on each other: at level 1
    // the need is 100.
    void SetUp() override {
        StoryFixture::SetUp();
        diary = DiaryManager::getInstance();
        diaryLayer = rt::Layer::create();
        game->runningScene()->addChild(diaryLayer, 101);
        data->knight->level = 1;
        data->knight->exp = 0;
        data->knight->maxExp = GameData::getEXP(1);
        data->hunt->ground = 1;
    }
    // Three won fights of 20 gold and 10 EXP each, in the new-hunt diary.
    void threeEntries() {
        // Old entries go first, so page numbers match the indices 0 to 2 used in the texts.
        data->diaryEntries.clear();
        for (int i = 0; i < 3; ++i) {
            auto entry = std::make_unique<stDiaryInfo>();
            entry->result = 2;
            entry->monster = 1;
            entry->time = kMarch5;
            entry->gold = 20;
            entry->exp = 10;
            entry->text = "A slime, page " + std::to_string(i);
            data->diaryEntries.push_back(std::move(entry));
        }
        // The hunt keeps its own count beside the vector. The two agree here, and a test that
        // wants them to differ shrinks the vector afterwards.
        data->hunt->entries = 3;
        data->diaryMode = 1;
        data->diaryPage = 0;
    }
    // Adds events one day (86400 seconds) apart. The mode is left alone, so a test that wants the
    // list must set diaryMode to 4 itself.
    void events(int count) {
        data->events.clear();
        for (int i = 0; i < count; ++i) {
            auto event = std::make_unique<stEventInfo>();
            event->time = kMarch5 + i * 86400;
            event->type = 1;
            event->value = 1;
            data->events.push_back(std::move(event));
        }
    }
    // A text can exist in a hidden node, so finding the label is not enough; at least one match
    // must really be visible.
    bool shown(const std::string& text) {
        for (rt::Label* label : game->findByText(text))
            if (game->isReallyVisible(label)) return true;
        return false;
    }
    // Returns a count rather than a yes or no, so a test can tell one button from a duplicate left
    // behind by a page that was built again.
    int visibleButtons(const std::string& caption) {
        int n = 0;
        for (rt::Label* label : game->findByText(caption))
            if (game->isReallyVisible(label)) ++n;
        return n;
    }

    // Neither pointer is owned here: the manager comes from getInstance, and the layer belongs to
    // the running scene.
    DiaryManager* diary = nullptr;
    rt::Layer* diaryLayer = nullptr;
};

// With diaryBrowse 0 a cover lies over the first page and the first tap only removes it. Each
// later tap pays the page being left, so gold rises by 20, 40 and 60 and EXP by 10, 20 and 30.
// That stays below the need of 100, so no level-up page comes between. The third payment also
// closes the diary and leaves diaryMode at 4.
TEST_F(Diary, ReadingThreeEntriesPaysEachInTurnAndClosesOnTheLast) {
    threeEntries();
    data->diaryBrowse = 0;
    const int gold = data->gold;
    diary->InitDiary(diaryLayer, 0);
    EXPECT_EQ(diary->closed, 0);
    EXPECT_EQ(diary->topPicture, 1);
    EXPECT_FALSE(game->findByPicture("diary/diary_top.png").empty());

    diary->Next();  // only the cover goes
    EXPECT_EQ(data->gold, gold);
    EXPECT_EQ(data->diaryPage, 0);
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(shown("A slime, page " + std::to_string(page)));
        diary->Next();
        EXPECT_EQ(data->gold, gold + 20 * (page + 1));
        EXPECT_EQ(data->knight->exp, 10 * (page + 1));
    }
    EXPECT_EQ(diary->closed, 1);
    EXPECT_EQ(diary->refresh, 1);
    EXPECT_EQ(data->diaryMode, 4);
    EXPECT_TRUE(diaryLayer->getChildren().empty());
    const std::vector<std::string> sounds = game->soundsPlayed();
    // Guards the index below: size() is unsigned, so size() - 2 would wrap round for a shorter
    // list.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2], "sound/page.wav");
    EXPECT_EQ(sounds.back(), "sound/forge.mp3");
}

// With diaryBrowse 1 there is no cover and a Back button appears from page 1 on.
TEST_F(Diary, TurningBackAndForthPaysAnEntryOnlyOnce) {
    threeEntries();
    data->diaryBrowse = 1;
    diary->InitDiary(diaryLayer, 0);
    EXPECT_EQ(visibleButtons("Back"), 0);  // page 0
    diary->Next();
    // Read after the first Next, so page 0's payment is already included. Going back and leaving
    // page 0 again must add nothing to it.
    const int gold = data->gold;
    const int exp = data->knight->exp;
    EXPECT_EQ(data->diaryPage, 1);
    EXPECT_EQ(visibleButtons("Back"), 1);
    diary->Prev();
    EXPECT_EQ(data->diaryPage, 0);
    diary->Next();
    EXPECT_EQ(data->gold, gold);
    EXPECT_EQ(data->knight->exp, exp);
    diary->Prev();
    diary->Prev();  // page 0 stays page 0
    EXPECT_EQ(data->diaryPage, 0);
    EXPECT_EQ(diary->closed, 0);
}

// The hunt still counts 3 entries while only index 0 is left. A bound taken from the count would
// read index 1, so Next has to check the vector itself and closes the diary instead.
TEST_F(Diary, NeverReadsPastItsEntries) {
    threeEntries();
    data->diaryBrowse = 1;
    diary->InitDiary(diaryLayer, 0);
    data->diaryEntries.resize(1);  // fewer entries than the hunt counted
    diary->Next();
    EXPECT_EQ(diary->closed, 1);
    diary->Next();  // closed: the event list (empty), no entry is read
    diary->Prev();
}

// Mode 2 needs singleResult. When it is null, InitDiary ends in the closed state with refresh set
// and adds no nodes to the layer.
TEST_F(Diary, ASingleResultWithoutItsEntryDoesNotOpen) {
    data->diaryMode = 2;
    data->singleResult.reset();
    diary->InitDiary(diaryLayer, 0);
    EXPECT_EQ(diary->closed, 1);
    EXPECT_EQ(diary->refresh, 1);
    EXPECT_TRUE(diaryLayer->getChildren().empty());
}

// Without Next and Back buttons a tap on the page is what ends it. Closing also moves the story
// on: with one hunt talk counted, talk 2 becomes pending, the new count is stored under HuntTalk,
// and the tutorial goes from step 5 to 6.
TEST_F(Diary, ASingleResultClosesOnItsTapAndStartsTheSecondHuntTalk) {
    data->diaryMode = 2;
    data->diaryBrowse = 0;
    data->diaryPage = 1;  // reading mode, no cover
    data->singleResult = std::make_unique<stDiaryInfo>();
    data->singleResult->result = 1;
    data->singleResult->exp = 5;
    data->huntTalkCount = 1;
    data->tutorialStep = 5;
    diary->InitDiary(diaryLayer, 0);
    EXPECT_EQ(visibleButtons("Next") + visibleButtons("Back"), 0);
    diary->Next();
    EXPECT_EQ(diary->closed, 1);
    EXPECT_EQ(data->huntTalkPending, 2);
    EXPECT_EQ(data->huntTalkCount, 2);
    EXPECT_EQ(game->store().getIntegerForKey("HuntTalk"), 2);
    EXPECT_EQ(data->tutorialStep, 6);
    EXPECT_EQ(game->soundsPlayed().back(), "sound/forge.mp3");
}

TEST_F(Diary, TheFirstHuntsDiaryMovesTheTutorialToCraftingOnTheHubOrOnTheMap) {
    // Read on the hub the step is 5; read on the map, where the first hunt can end too, it is 4.
    const struct {
        int step;
        int after;
    } cases[] = {{4, 6}, {5, 6}, {6, 6}, {7, 7}, {22, 22}};
    for (const auto& c : cases) {
        // The cases share one test and one diary, so the trace tells which starting step failed.
        SCOPED_TRACE(c.step);
        data->tutorialStep = c.step;
        diary->CloseDiary();
        EXPECT_EQ(data->tutorialStep, c.after);
    }
}

// The diary stays open during an absence of 7200 seconds, two hours. Coming back must leave the
// mode and the three entries being read as they were; only CloseDiary ends the open state that
// AppDelegate reports.
TEST_F(Diary, AReturnFromTheBackgroundWaitsWhileADiaryIsOpen) {
    threeEntries();
    diary->InitDiary(diaryLayer, 0);
    EXPECT_TRUE(AppDelegate::isDiaryOpen());
    game->goBackground();
    game->passTime(7200);
    game->goForeground();
    EXPECT_EQ(data->diaryMode, 1);
    EXPECT_EQ(data->diaryEntries.size(), 3u);
    diary->CloseDiary();
    EXPECT_FALSE(AppDelegate::isDiaryOpen());
}

// Experience: (level, EXP, added, level talks played) -> (level, EXP, need, level-up page, pending talk).
struct ExpCase {
    const char* label;
    int level, exp, add, played;
    // wantLevelUp is the diary's flag after the sum, 1 when a level was gained. wantPending is the
    // number of the level talk now due, 0 for none.
    int wantLevel, wantExp, wantNeed, wantLevelUp, wantPending;
};

class Experience : public Diary, public ::testing::WithParamInterface<ExpCase> {};

// Calls EXPUP directly, without opening the diary, so only the sum and its stored values are
// tested. The need is taken from the starting level, since EXPUP compares against maxExp.
TEST_P(Experience, LevelsUpAndDueTalks) {
    const ExpCase& c = GetParam();
    data->knight->level = c.level;
    data->knight->exp = c.exp;
    data->knight->maxExp = GameData::getEXP(c.level);
    data->levelTalkCount = c.played;
    data->levelTalkPending = 0;
    diary->EXPUP(c.add);
    EXPECT_EQ(data->knight->level, c.wantLevel);
    EXPECT_EQ(data->knight->exp, c.wantExp);
    EXPECT_EQ(data->knight->maxExp, c.wantNeed);
    EXPECT_EQ(diary->levelUp, c.wantLevelUp);
    EXPECT_EQ(data->levelTalkPending, c.wantPending);
    EXPECT_EQ(game->store().getIntegerForKey("EXP"), c.wantExp);
    // The stored level is checked only where a level was gained; the stored EXP is checked in each
    // case.
    if (c.wantLevelUp) { EXPECT_EQ(game->store().getIntegerForKey("LV"), c.wantLevel); }
}

// The needs of levels 1 to 5 are 100, 400, 800, 800 and 1800, so 5000 EXP from level 1 leaves 5000
// - 3900 = 1100 at level 6. Reaching level 3 makes the first talk due; the number is the next one
// after those played, so a jump to level 6 still starts with talk 1. At level 50 the EXP is held
// at that level's need, and after nine talks nothing more becomes due.
INSTANTIATE_TEST_SUITE_P(
    Levels, Experience,
    ::testing::Values(ExpCase{"belowTheNeed", 1, 0, 99, 0, 1, 99, 100, 0, 0},
                      ExpCase{"oneLevelAndTheSecondTalk", 4, 700, 1000, 1, 5, 900, 1800, 1, 2},
                      ExpCase{"fiveLevelsAtOnce", 1, 0, 5000, 0, 6, 1100, 3600, 1, 1},
                      ExpCase{"belowTheTalkThreshold", 1, 0, 100, 0, 2, 0, 400, 1, 0},
                      ExpCase{"atTheThreshold", 2, 0, 400, 0, 3, 0, 800, 1, 1},
                      ExpCase{"nineTalksPlayedSetNothing", 2, 0, 400, 9, 3, 0, 800, 1, 0},
                      ExpCase{"lastLevelKeepsWithinItsNeed", 50, 0, 999999999, 0, 50, GameData::getEXP(50),
                              GameData::getEXP(50), 0, 0},
                      ExpCase{"reachingTheLastLevelStopsThere", 49, 0, 999999999, 8, 50, GameData::getEXP(50),
                              GameData::getEXP(50), 1, 9}),
    [](const ::testing::TestParamInfo<ExpCase>& info) { return std::string(info.param.label); });

// The 100 EXP of the first entry are exactly the need of level 1. EXPUP sets levelUp to 1, showing
// the page raises it to 2, and the next tap resets it to 0. Only that second tap moves diaryPage
// on, so the extra page takes no page number.
TEST_F(Diary, ALevelUpShowsItsPageBeforeTheNextEntry) {
    threeEntries();
    data->diaryEntries[0]->exp = 100;
    data->diaryBrowse = 1;
    diary->InitDiary(diaryLayer, 0);
    diary->Next();
    EXPECT_EQ(diary->levelUp, 2);
    EXPECT_EQ(data->diaryPage, 0);
    EXPECT_FALSE(game->findByPicture("diary/knight_levelup.png").empty());
    diary->Next();
    EXPECT_EQ(diary->levelUp, 0);
    EXPECT_EQ(data->diaryPage, 1);
    EXPECT_TRUE(game->findByPicture("diary/knight_levelup.png").empty());
}

// Gains shown on the level-up page: (new level) -> HP, ATK, DEF.
struct Gain {
    int level;
    const char* hp;
    const char* atk;
    const char* def;
};

class LevelUpPage : public Diary, public ::testing::WithParamInterface<Gain> {};

// The level is set by hand after InitDiary has attached the layer, so CreateLevelUp has to work
// out the gains from the new level alone.
TEST_P(LevelUpPage, ShowsTheGainsOfItsLevel) {
    threeEntries();
    diary->InitDiary(diaryLayer, 0);
    data->knight->level = GetParam().level;
    diary->CreateLevelUp();
    for (const char* row : {"HP", "ATK", "DEF"}) EXPECT_TRUE(shown(row)) << row;
    EXPECT_TRUE(shown(GetParam().hp));
    EXPECT_TRUE(shown(GetParam().atk));
    EXPECT_TRUE(shown(GetParam().def));
}

// Levels 2 and 3 differ only in DEF, and level 11 differs from level 2 only in ATK, so a mix-up of
// the rows shows.
INSTANTIATE_TEST_SUITE_P(Gains, LevelUpPage,
                         ::testing::Values(Gain{2, "+21", "+5", "+1"}, Gain{3, "+21", "+5", "+2"},
                                           Gain{11, "+21", "+4", "+1"}),
                         [](const auto& info) { return caseName("Level", info.param.level); });

TEST_F(Diary, TheLevelUpSentenceOfRow43NamesTheSmith) {
    threeEntries();
    diary->InitDiary(diaryLayer, 0);
    // Set after InitDiary, so CreateLevelUp is the first to use these draws; the order must match
    // the order in which it draws.
    draws({1, 43});  // weather, sentence
    diary->CreateLevelUp();
    bool named = false;
    for (rt::Label* label : game->findAll<rt::Label>())
        if (label->getString().find("Brom") != std::string::npos) named = true;
    EXPECT_TRUE(named);
}

// The event list: (events, page) -> rows shown, Next shown.
struct ListCase {
    int events, page, rows;
    bool next;
};

class EventList : public Diary, public ::testing::WithParamInterface<ListCase> {};

// Hidden sprites are left out of the count, so only rows the player can see are compared with the
// expected number.
TEST_P(EventList, ShowsTenRowsAPage) {
    const ListCase& c = GetParam();
    events(c.events);
    data->diaryMode = 4;
    data->diaryBrowse = 1;
    data->diaryPage = c.page;
    diary->InitDiary(diaryLayer, 0);
    std::vector<rt::Sprite*> rows = game->findByPicture("diary/button_list.png");
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](rt::Sprite* s) { return game->isReallyVisible(s); }), c.rows);
    EXPECT_EQ(visibleButtons("Next"), c.next ? 1 : 0);
}

// A page holds ten rows: with 23 events, page 2 shows the last three. Next depends on the page
// being full, so exactly ten events still offer it, and page 1 is then empty.
INSTANTIATE_TEST_SUITE_P(Pages, EventList,
                         ::testing::Values(ListCase{23, 0, 10, true}, ListCase{23, 2, 3, false},
                                           ListCase{10, 0, 10, true}, ListCase{10, 1, 0, false},
                                           ListCase{0, 0, 0, false}),
                         [](const auto& info) {
                             return caseName(info.param.events, "EventsPage", info.param.page);
                         });

// Unlike a hunt's diary, the list does not close when Next is used on its last page: the page
// sound plays, diaryPage stays 0 and the page is built anew.
TEST_F(Diary, TheLastEventPageIsBuiltAgainByATapAndClosesOnlyByItsButton) {
    events(3);
    data->diaryMode = 4;
    data->diaryBrowse = 1;
    data->diaryPage = 0;
    diary->InitDiary(diaryLayer, 0);
    diary->Next();
    EXPECT_EQ(diary->closed, 0);
    EXPECT_EQ(data->diaryPage, 0);
    EXPECT_EQ(game->soundsPlayed().back(), "sound/page.wav");
    diary->CloseDiary();
    EXPECT_EQ(diary->closed, 1);
}

// The hook is replaced to record the call instead of opening a popup. The icon carries the item id
// as its tag, which is what reaches the hook, and the grade picks the frame, here item_line4. The
// unchanged page shows that the tap went no further than the icon.
TEST_F(Diary, AnItemIconOpensItsInformationAndDoesNotTurnThePage) {
    threeEntries();
    data->diaryEntries[0]->item = 6;
    data->diaryEntries[0]->count = 2;
    data->diaryEntries[0]->grade = 4;
    data->diaryBrowse = 1;
    int opened = 0;
    diary->openItemInfo = [&](rt::Layer* parent, int z, int id) {
        EXPECT_EQ(parent, diaryLayer);
        EXPECT_EQ(z, 4);
        opened = id;
    };
    diary->InitDiary(diaryLayer, 0);
    EXPECT_TRUE(shown("+2"));
    EXPECT_FALSE(game->findByPicture("info/item_line4.png").empty());
    std::vector<rt::Sprite*> icons = game->findByPicture("item/material/item6.png");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->getTag(), 6);
    game->frames(1);
    ASSERT_TRUE(game->tap(icons[0]));
    EXPECT_EQ(opened, 6);
    EXPECT_EQ(data->diaryPage, 0);
}

// The date line of 5 March 2025 with a clear sky, in each language.
struct DateCase {
    int lang;
    const char* line;
};

// The texts' language columns, in their order.
const char* columnName(int column) {
    static const char* const kColumns[] = {"Korean", "Japanese", "Chinese", "English", "French", "Spanish"};
    // The index is not checked, so a column must be from 0 to 5.
    return kColumns[column];
}

class DateLine : public Diary, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateLine, ReadsInTheLanguagesOrder) {
    const int lang = GetParam().lang;
    EXPECT_EQ(diaryDateLine(kMarch5, lang, g_LabelData.text(141, 0, lang)), GetParam().line);
}

// The year shown is the calendar year plus 2200, so 2025 becomes 4225. Month and day are written
// without leading zeros, and the unit words stand before or after the numbers depending on the
// language.
INSTANTIATE_TEST_SUITE_P(Languages, DateLine,
                         ::testing::Values(DateCase{0, "AP 4225년 3월 5일 맑음"},
                                           DateCase{1, "AP 4225年 3月 5日 晴れ"},
                                           DateCase{2, "AP 4225年 3月 5日 晴"},
                                           DateCase{3, "AP Year4225 Month3 Day5 Clear"},
                                           DateCase{4, "AP An 4225 Mois 3 Jour 5 Dégagé"},
                                           DateCase{5, "AP Año 4225 Mes 3 Día 5 Despejado"}),
                         [](const auto& info) { return caseName(columnName(info.param.lang)); });

// Checks the edges of the ranges. Weather numbers 4 and 8 share row 142, while 3 and 9 fall
// outside it. With the flag set, a positive value gets a plus sign and a negative one loses its
// minus. Item pictures are numbered anew within each kind: 40 is sword 1, 85 is armor 23 and 86 is
// helmet 1.
TEST(DiaryTexts, WeatherRewardsAndItemPictures) {
    EXPECT_EQ(diaryWeatherRow(1), 144);
    EXPECT_EQ(diaryWeatherRow(3), 143);
    EXPECT_EQ(diaryWeatherRow(4), 142);
    EXPECT_EQ(diaryWeatherRow(8), 142);
    EXPECT_EQ(diaryWeatherRow(9), 141);
    EXPECT_EQ(diaryRewardValue(37, true), "+37");
    EXPECT_EQ(diaryRewardValue(-37, true), "37");
    EXPECT_EQ(diaryRewardValue(-10, false), "-10");
    EXPECT_EQ(diaryRewardValue(0, false), "0");
    EXPECT_EQ(diaryItemIcon(6), "item/material/item6.png");
    EXPECT_EQ(diaryItemIcon(40), "item/sword/itemsword1.png");
    EXPECT_EQ(diaryItemIcon(85), "item/armor/itemarmor23.png");
    EXPECT_EQ(diaryItemIcon(86), "item/helmet/itemhelmet1.png");
    EXPECT_EQ(diaryItemIcon(110), "item/etc/itemetc2.png");
    EXPECT_EQ(diaryItemIcon(0), "");
}

}  // namespace

namespace {

// The first page is built before the language changes, so only the labels made by Next can have
// the new font. One matching label with the current fontPath is enough.
TEST_F(Diary, APageAfterAChangeOfLanguageUsesTheNewLanguagesFont) {
    threeEntries();
    data->diaryBrowse = 1;
    diary->InitDiary(diaryLayer, 0);
    data->language = 0;
    data->ChangeLANG();
    diary->Next();
    bool korean = false;
    for (rt::Label* label : game->findByText("다음"))
        korean = korean || label->getFontFile() == data->fontPath;
    EXPECT_TRUE(korean);
}

}  // namespace

namespace {

// Leaves openItemInfo unset, so the tap must reach the real popup manager and, as with the hook,
// leave the page where it is.
TEST_F(Diary, AnItemIconOpensTheItemPopupByDefault) {
    threeEntries();
    data->diaryEntries[0]->item = 6;
    data->diaryEntries[0]->count = 2;
    data->diaryEntries[0]->grade = 1;
    data->diaryBrowse = 1;
    diary->InitDiary(diaryLayer, 0);
    game->frames(1);
    std::vector<rt::Sprite*> icons = game->findByPicture("item/material/item6.png");
    ASSERT_EQ(icons.size(), 1u);
    ASSERT_TRUE(game->tap(icons[0]));
    EXPECT_TRUE(ItemInfoManager::getInstane()->isOpen());
    EXPECT_EQ(data->diaryPage, 0);
}

}  // namespace
