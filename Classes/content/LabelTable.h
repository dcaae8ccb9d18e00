// The interface texts: 300 rows of six language cells; screens name label rows by number.
#pragma once

#include "content/ContentTable.h"

extern ContentTable<300, 6> g_LabelData;
