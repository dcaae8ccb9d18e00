// How a conversation recipe turns talk-table rows into queued lines: the cell of the current
// language, either as stored or filled with named values.
#pragma once

#include <string>
#include <vector>

#include "content/TextFormatter.h"
#include "story/TalkManager.h"

// The values a recipe can write into a row, by letter: K knight, S smith, T quest target,
// Q quest text, I shop item, C shop count, G shop gold.
struct TalkValues {
    std::string knight;
    std::string smith;
    std::string target;
    std::string questText;
    std::string item;
    int count = 0;
    int gold = 0;
};

// Formats `cell` by `spec` for language `lang` (0..5).
// A spec is "" (as stored everywhere), one list of value letters for every language, or
// "KR/JP;TW;EN/FR/SP" with one piece per group, or "KR/JP;TW;EN/SP;FR"; a piece "-" is as stored.
std::string formatTalkCell(const std::string& cell, const char* spec, int lang, const TalkValues& values);

// One formatted row of a block.
struct RowFormat {
    int row;
    const char* spec;
};

// Rows first..last of one table, with the rows that are formatted.
struct TalkBlock {
    int first;
    int last;
    std::vector<RowFormat> formats;

    const char* specOf(int row) const {
        for (const RowFormat& f : formats)
            if (f.row == row) return f.spec;
        return "";
    }
};
