// The texts of a diary page that follow from numbers: the date line and the reward values.
#pragma once

#include <cstdint>
#include <string>

// The weather word's label row for a draw of 1..20.
int diaryWeatherRow(int draw);
// The date line of `time` (local time, the year shown 2200 years on) in language `lang`.
std::string diaryDateLine(int64_t time, int lang, const std::string& weather);
// "+N" above 0, else "N"; gold shows a loss without its sign.
std::string diaryRewardValue(int value, bool gold);
// The picture of an item by its ItemId; "" for an id outside 1..128.
std::string diaryItemIcon(int itemId);
