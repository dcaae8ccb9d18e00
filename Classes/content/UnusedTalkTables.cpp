/*
 * Defines four content tables of one row by seven cells, all cells empty-initialised.
 */
#include "content/TalkTables.h"

ContentTable<1, 7> g_NormalTalkData = {"g_NormalTalkData", {}};
ContentTable<1, 7> g_BattleTalkData = {"g_BattleTalkData", {}};
ContentTable<1, 7> g_QuestTalkDataA = {"g_QuestTalkDataA", {}};
ContentTable<1, 7> g_QuestTalkDataB = {"g_QuestTalkDataB", {}};
