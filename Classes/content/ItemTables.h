// Items, grades, equipment stats, other items and recipes.
#pragma once

#include "content/ContentTable.h"

extern ContentTable<200, 15> g_ItemData;   // item number 0, names 1-6, rarity 7, descriptions 8-13, 14
extern ContentTable<5, 9> g_GradeData;     // grade names 0-5, reals 6 and 7, number 8
extern ContentTable<23, 5> g_WeaponData;
extern ContentTable<23, 5> g_ArmorData;
extern ContentTable<23, 5> g_HelmetData;
extern ContentTable<20, 4> g_EtcItemData;
extern ContentTable<89, 12> g_RecipeData;
