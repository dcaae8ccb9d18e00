// The six leagues and the seven rivals.
#pragma once

#include "content/ContentTable.h"

extern ContentTable<6, 29> g_LeagueData;  // names 0-5, numbers 6-27, real 28
extern ContentTable<7, 2> g_RivalData;
