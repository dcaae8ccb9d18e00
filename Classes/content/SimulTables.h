// The smithy's 52 activities and their result sentences.
#pragma once

#include "content/ContentTable.h"

extern ContentTable<52, 18> g_SimulData;         // names 0-5, descriptions 6-11, numbers 12-17
extern ContentTable<200, 6> g_SimulStringData;   // sentences 0-5
