// Hunting grounds, monsters, their drops and the diary's sentences.
#pragma once

#include "content/ContentTable.h"

extern ContentTable<10, 18> g_StageData;        // names 1-6, descriptions 7-12, numbers 0 and 13-17
extern ContentTable<25, 19> g_MonsterData;      // names 0-5, numbers 6-18
extern ContentTable<39, 10> g_MonsterItemData;  // numbers 0-9
extern ContentTable<10, 10> g_StageItemData;    // numbers 0-9
extern ContentTable<75, 6> g_DiaryTalkData;     // sentences 0-5
