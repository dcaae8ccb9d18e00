// The dialogue lines: cell 0 is the speaker, the six languages follow (cells 1-6; in the menu-talk
// table cells 1 and 2 are numbers and the languages are cells 3-8).
#pragma once

#include "content/ContentTable.h"

extern ContentTable<100, 7> g_HuntTalkData;
extern ContentTable<46, 7> g_TourTalkData;
extern ContentTable<100, 7> g_LevelTalkData;
extern ContentTable<50, 7> g_LoveTalkData;
extern ContentTable<50, 7> g_RecipeTalkData;
extern ContentTable<50, 7> g_EndingTalkData;
extern ContentTable<160, 7> g_QuestTalkData;
extern ContentTable<100, 9> g_MenuTalkData;
extern ContentTable<100, 7> g_SimulTalkData;
extern ContentTable<34, 7> g_OpeningTalkData;
extern ContentTable<20, 7> g_TalkData;

// Four talk tables of an earlier version, kept empty: nothing reads them and no file refills them.
extern ContentTable<1, 7> g_NormalTalkData;
extern ContentTable<1, 7> g_BattleTalkData;
extern ContentTable<1, 7> g_QuestTalkDataA;
extern ContentTable<1, 7> g_QuestTalkDataB;
