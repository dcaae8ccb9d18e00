// Feeds one input as the contents of each of the nineteen text files, then reads every text cell of
// every table through the formatter, as the screens would. Any crash, leak or undefined behaviour in
// the loader or the formatter shows here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "content/SimulTables.h"
#include "content/StageTables.h"
#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "content/XmlLoader.h"
#include "runtime/platform/Log.h"

namespace {

const std::vector<TextArg>& sampleArguments() {
    static const std::vector<TextArg> arguments = {"Kara", 12, 3.5, "Roy", -7, 1700000000000LL, "가나다", 0};
    return arguments;
}

size_t sink = 0;

template <int R, int C>
void readAll(const ContentTable<R, C>& table) {
    for (int row = 0; row < R; ++row)
        for (int cell = 0; cell < C; ++cell) {
            const char* text = table.at(row, cell).text;
            if (!text) continue;
            sink += formatText(text, sampleArguments()).size();
            sink += static_cast<size_t>(countTextSlots(text));
        }
}

void readEveryTable() {
    readAll(g_LabelData);
    readAll(g_StageData);
    readAll(g_MonsterData);
    readAll(g_DiaryTalkData);
    readAll(g_ItemData);
    readAll(g_GradeData);
    readAll(g_SimulData);
    readAll(g_SimulStringData);
    readAll(g_HuntTalkData);
    readAll(g_TourTalkData);
    readAll(g_LevelTalkData);
    readAll(g_LoveTalkData);
    readAll(g_RecipeTalkData);
    readAll(g_EndingTalkData);
    readAll(g_QuestTalkData);
    readAll(g_MenuTalkData);
    readAll(g_SimulTalkData);
    readAll(g_OpeningTalkData);
    readAll(g_TalkData);
    readAll(g_LeagueData);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::LogSink::getInstance().setEcho(false);
        return true;
    }();
    (void)quiet;
    XmlLoader* loader = XmlLoader::getInstance();
    for (int file = 0; file < XmlLoader::kFileCount; ++file) loader->LoadFromBuffer(file, data, size);
    readEveryTable();
    // The copies would otherwise pile up over the run.
    XmlLoader::releaseTexts();
    rt::LogSink::getInstance().clear();
    return 0;
}
