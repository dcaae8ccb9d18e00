/*
 * Turns numbers into the strings a diary page shows: label rows, date lines, signed amounts and
 * picture paths. The functions keep no state; the caller looks up the weather word by its row and
 * passes it into the date line.
 */
#include "story/DiaryText.h"

#include <cstdlib>
#include <ctime>

#include "content/LabelTable.h"
#include "content/TextFormatter.h"
#include "runtime/platform/Log.h"

// Of 20 equally likely draws, 1 is foggy, 2 rainy, 5 cloudy and 12 clear.
int diaryWeatherRow(int draw) {
    if (draw == 1) return 144;               // foggy
    if (draw == 2 || draw == 3) return 143;  // rainy
    if (draw >= 4 && draw <= 8) return 142;  // cloudy
    return 141;                              // clear
}

std::string diaryDateLine(int64_t time, int lang, const std::string& weather) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int year = local.tm_year + 1900 + 2200;
    const int month = local.tm_mon + 1;
    const std::string format = g_LabelData.text(228, 0, lang);
    const std::string yearWord = g_LabelData.text(23, 0, lang);
    const std::string monthWord = g_LabelData.text(24, 0, lang);
    const std::string dayWord = g_LabelData.text(25, 0, lang);
    // Languages 0 to 2 put each number before its word, the others after it; the format in row 228
    // must expect the same order.
    if (lang >= 0 && lang <= 2)
        return formatText(format, {year, yearWord, month, monthWord, local.tm_mday, dayWord, weather});
    return formatText(format, {yearWord, year, monthWord, month, dayWord, local.tm_mday, weather});
}

// A value of -50 gives "50" as gold, otherwise "-50".
std::string diaryRewardValue(int value, bool gold) {
    if (value > 0) return "+" + std::to_string(value);
    return std::to_string(gold ? std::abs(value) : value);
}

// Each range restarts its picture numbers at 1: id 63 gives itemarmor1.png.
std::string diaryItemIcon(int id) {
    if (id >= 1 && id <= 39) return formatText("item/material/item%d.png", {id});
    if (id >= 40 && id <= 62) return formatText("item/sword/itemsword%d.png", {id - 39});
    if (id >= 63 && id <= 85) return formatText("item/armor/itemarmor%d.png", {id - 62});
    if (id >= 86 && id <= 108) return formatText("item/helmet/itemhelmet%d.png", {id - 85});
    if (id >= 109 && id <= 128) return formatText("item/etc/itemetc%d.png", {id - 108});
    rt::warn("DiaryManager: item %d has no picture", id);
    return std::string();
}
