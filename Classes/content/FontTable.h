// The font table: per LangIndex (row), the font file (cell 0), the ten text sizes (cells 1..10) and
// the line height of multi-line labels (cell 11).
#pragma once

#include "content/ContentTable.h"

extern ContentTable<6, 12> g_FontData;
