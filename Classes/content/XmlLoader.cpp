/*
 * Fills the content tables with texts in six languages read from XML. One static list ties each
 * file to its table, its section elements and the first cell of each language block, and the
 * loader works from an index into that list. Each reader passes its index to loadFile, which
 * fetches the bytes for fill; fill parses them, notes what is wrong and writes the non-empty texts
 * through writeText. Lookups by section name go through the same list, so they read the cells that
 * loading writes.
 */
#include "content/XmlLoader.h"

#include <pugixml.hpp>
#include <cstring>
#include <string>
#include <vector>

#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/LeagueTables.h"
#include "content/SimulTables.h"
#include "content/StageTables.h"
#include "content/TalkTables.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"

namespace {

// The language elements of a TextData, in the order of the language index.
const char* const kLanguages[6] = {"KR", "JP", "TW", "EN", "FR", "SP"};

// One text file: its sections, the first cell of the six-language block each one fills, and the
// table's cells (row-major, `cols` to a row) that its texts go into.
struct TextFile {
    const char* name;
    const char* sections[2];  // the second is nullptr for a file of one section
    int firstCells[2];
    int rows;
    int cols;
    TableCell* cells;
    const char* tableName;
};

// Takes the row and column limits from the table's type, so they cannot drift from the array. The
// entry keeps pointers into the table, which therefore has to outlive the list.
template <int Rows, int Cols>
TextFile textFile(const char* name, ContentTable<Rows, Cols>& table, const char* section, int firstCell,
                  const char* secondSection = nullptr, int secondFirstCell = 0) {
    return {name, {section, secondSection}, {firstCell, secondFirstCell}, Rows, Cols, table.cells, table.name};
}

// Only the column is checked here; `row` must already lie within the table, as fillSection
// ensures. For ItemInfoText, whose block starts at cell 8, the sixth language goes to cell 8 + 5 =
// 13, so a table with fewer than 14 columns would refuse it.
void writeText(const TextFile& file, int row, int cell, const char* text) {
    if (cell < 0 || cell >= file.cols) {
        content_table::refuse(file.tableName, row, cell);
        return;
    }
    TableCell& target = file.cells[row * file.cols + cell];
    content_table::noteReplaced(target);
    // `text` points into the parsed document, which dies when fill returns, so the cell takes the
    // pointer from keepText instead.
    target.text = content_table::keepText(text, std::strlen(text));
}

// The nineteen files in their reading order.
const std::vector<TextFile>& textFiles() {
    // Built on the first call. A position in this list is the file index that the readers,
    // fileName and LoadFromBuffer use, so moving an entry means changing the readers' numbers too.
    static const std::vector<TextFile> files = {
        textFile("xml/UIText.xml", g_LabelData, "UIText", 0),
        textFile("xml/StageText.xml", g_StageData, "StageText", 1, "StageInfoText", 7),
        textFile("xml/MonsterText.xml", g_MonsterData, "MonsterNameText", 0),
        textFile("xml/SmithText.xml", g_SimulData, "SmithNameText", 0, "SmithInfoText", 6),
        textFile("xml/ItemText.xml", g_ItemData, "ItemNameText", 1, "ItemInfoText", 8),
        textFile("xml/DiaryText.xml", g_DiaryTalkData, "DiaryText", 0),
        textFile("xml/LeagueText.xml", g_LeagueData, "LeagueText", 0),
        textFile("xml/HuntTalkText.xml", g_HuntTalkData, "HuntTalkText", 1),
        textFile("xml/TournamentText.xml", g_TourTalkData, "TournamentTalk", 1),
        textFile("xml/LevelupTalkText.xml", g_LevelTalkData, "LevelTalk", 1),
        textFile("xml/LoveTalkText.xml", g_LoveTalkData, "LoveTalk", 1),
        textFile("xml/RecipeTalkText.xml", g_RecipeTalkData, "RecipeTalk", 1),
        textFile("xml/EndingTalkText.xml", g_EndingTalkData, "EndingTalk", 1),
        textFile("xml/QuestTalkText.xml", g_QuestTalkData, "QuestTalk", 1),
        textFile("xml/MenuTalkText.xml", g_MenuTalkData, "MenuTalk", 3),
        textFile("xml/SmithTalkText.xml", g_SimulTalkData, "SmithTalk", 1),
        textFile("xml/SmithResultText.xml", g_SimulStringData, "SmithResultTalk", 0),
        textFile("xml/OpeningTalkText.xml", g_OpeningTalkData, "OpeningTalk", 1),
        textFile("xml/EtcTalkText.xml", g_TalkData, "EtcTalk", 1),
    };
    return files;
}

// The n-th TextData of the section fills row n; other children take no row number. An empty language
// element (pugixml drops text that is only white space) keeps the cell's text.
void fillSection(pugi::xml_node section, const TextFile& file, int firstCell) {
    int row = 0;
    // Rows beyond the table's last are ignored without a message.
    for (pugi::xml_node data = section.child("TextData"); data && row < file.rows;
         data = data.next_sibling("TextData"), ++row) {
        for (int lang = 0; lang < 6; ++lang) {
            // A missing language element gives an empty string too, never a null pointer. If the
            // third TextData has no JP, cell firstCell + 1 of row 2 stays as it was.
            const char* text = data.child(kLanguages[lang]).text().get();
            if (text[0] != '\0') writeText(file, row, firstCell + lang, text);
        }
    }
}

}  // namespace

XmlLoader* XmlLoader::instance = nullptr;

XmlLoader* XmlLoader::getInstance() {
    if (!instance) instance = new XmlLoader();
    return instance;
}

// Deletes only the loader object; loaded texts stay in the tables until releaseTexts.
void XmlLoader::releaseInstance() {
    delete instance;
    instance = nullptr;
}

XmlLoader::XmlLoader() {
    DataInit();
}

void XmlLoader::DataInit() {}

const char* XmlLoader::fileName(int fileIndex) {
    if (fileIndex < 0 || fileIndex >= kFileCount) return nullptr;
    return textFiles()[static_cast<size_t>(fileIndex)].name;
}

void XmlLoader::LoadXmlFile() {
    // Makes firstProblem speak of this run alone. The readers then go through indices 0 to 18 in
    // order, so of several bad files the one with the lowest index is reported.
    problem.clear();
    Load_UIText();
    Load_StageText();
    Load_MonsterText();
    Load_SmithText();
    Load_ItemText();
    Load_DiaryText();
    Load_LeagueText();
    Load_HuntTalkText();
    Load_TourTalkText();
    Load_LevelTalkText();
    Load_LoveTalkText();
    Load_RecipeTalkText();
    Load_EndingTalkText();
    Load_QuestTalkText();
    Load_MenuTalkText();
    Load_SmithTalkText();
    Load_SmithResultText();
    Load_OpeningTalkText();
    Load_EtcTalkText();
}

// This reader and those below differ only in the index, which must match the file's place in
// textFiles().
void XmlLoader::Load_UIText() {
    loadFile(0);
}
void XmlLoader::Load_StageText() {
    loadFile(1);
}
void XmlLoader::Load_MonsterText() {
    loadFile(2);
}
void XmlLoader::Load_SmithText() {
    loadFile(3);
}
void XmlLoader::Load_ItemText() {
    loadFile(4);
}
void XmlLoader::Load_DiaryText() {
    loadFile(5);
}
void XmlLoader::Load_LeagueText() {
    loadFile(6);
}
void XmlLoader::Load_HuntTalkText() {
    loadFile(7);
}
void XmlLoader::Load_TourTalkText() {
    loadFile(8);
}
void XmlLoader::Load_LevelTalkText() {
    loadFile(9);
}
void XmlLoader::Load_LoveTalkText() {
    loadFile(10);
}
void XmlLoader::Load_RecipeTalkText() {
    loadFile(11);
}
void XmlLoader::Load_EndingTalkText() {
    loadFile(12);
}
void XmlLoader::Load_QuestTalkText() {
    loadFile(13);
}
void XmlLoader::Load_MenuTalkText() {
    loadFile(14);
}
void XmlLoader::Load_SmithTalkText() {
    loadFile(15);
}
void XmlLoader::Load_SmithResultText() {
    loadFile(16);
}
void XmlLoader::Load_OpeningTalkText() {
    loadFile(17);
}
void XmlLoader::Load_EtcTalkText() {
    loadFile(18);
}

void XmlLoader::loadFile(int fileIndex) {
    // A missing file gives no data (the file utilities log it); the tables then keep their texts.
    bool read = false;
    std::vector<char> data = rt::FileUtils::getInstance().getDataFromFile(fileName(fileIndex), &read);
    if (!read) noteProblem(fileIndex, "cannot be read");
    // An unreadable file still passes through fill, where its empty data yields no rows. Passing
    // `read` keeps the parse error of that empty data from being logged as a second complaint.
    fill(fileIndex, data.data(), data.size(), read);
}

namespace {

// Parses the bytes of a text file; what parsed before an error is kept.
pugi::xml_parse_result parse(pugi::xml_document* document, const void* data, size_t size) {
    static const char nothing = '\0';
    // A null or empty buffer goes in as a valid pointer with length 0, which pugixml answers with
    // a parse error. load_buffer copies the bytes, so the document does not depend on the caller's
    // buffer.
    return document->load_buffer(size > 0 && data ? data : &nothing, data ? size : 0, pugi::parse_default,
                                 pugi::encoding_auto);
}

// Returns an empty string when nothing is wrong. A parse error comes before a missing section, and
// the number of rows in a section is not examined.
std::string problemIn(const TextFile& file, const pugi::xml_document& document,
                      const pugi::xml_parse_result& parsed) {
    if (!parsed)
        return std::string("it is not XML (") + parsed.description() + " at byte " +
               std::to_string(parsed.offset) + ")";
    for (const char* section : file.sections)
        if (section && !document.child("Root").child(section))
            return std::string("it holds no <Root><") + section + ">";
    return std::string();
}

}  // namespace

std::string XmlLoader::problem;

const std::string& XmlLoader::firstProblem() {
    return problem;
}

// Keeps the first problem until LoadXmlFile clears it. `fileIndex` must be in range, since
// fileName returns nullptr otherwise and no string can be built from that. If the full path comes
// back empty, the asset root stands in for it, so the message still names a place.
void XmlLoader::noteProblem(int fileIndex, const std::string& what) {
    if (!problem.empty()) return;
    const std::string name = fileName(fileIndex);
    const rt::FileUtils& files = rt::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(name);
    problem = (path.empty() ? files.getAssetRoot() + "/" + name : path) + ": " + what;
}

void XmlLoader::LoadFromBuffer(int fileIndex, const void* data, size_t size) {
    fill(fileIndex, data, size, true);
}

void XmlLoader::fill(int fileIndex, const void* data, size_t size, bool sayWhatIsWrong) {
    if (fileIndex < 0 || fileIndex >= kFileCount) {
        rt::warn("XmlLoader: there is no text file %d", fileIndex);
        return;
    }
    const TextFile& file = textFiles()[static_cast<size_t>(fileIndex)];
    pugi::xml_document document;
    // What parsed before an error is walked all the same; the error is said.
    const pugi::xml_parse_result parsed = parse(&document, data, size);
    if (const std::string wrong = problemIn(file, document, parsed); sayWhatIsWrong && !wrong.empty()) {
        rt::log("XmlLoader: \"%s\": %s", file.name, wrong.c_str());
        noteProblem(fileIndex, wrong);
    }
    if (file.sections[1]) rt::log("=======LOAD_XML===========");
    const pugi::xml_node root = document.child("Root");
    // An absent section is a null node with no children, so it writes nothing and the file's other
    // section is still filled.
    for (int s = 0; s < 2; ++s)
        if (file.sections[s]) fillSection(root.child(file.sections[s]), file, file.firstCells[s]);
}

namespace {

// The file and the first cell of the section called `section`; false when no file has it.
bool findSection(const std::string& section, const TextFile** file, int* firstCell) {
    for (const TextFile& candidate : textFiles())
        for (int s = 0; s < 2; ++s)
            if (candidate.sections[s] && section == candidate.sections[s]) {
                *file = &candidate;
                *firstCell = candidate.firstCells[s];
                return true;
            }
    return false;
}

}  // namespace

bool XmlLoader::hasSection(const std::string& section) {
    const TextFile* file = nullptr;
    int firstCell = 0;
    return findSection(section, &file, &firstCell);
}

bool XmlLoader::sectionText(const std::string& section, int row, int lang, std::string* text) {
    const TextFile* file = nullptr;
    int firstCell = 0;
    // The lookup has to come first, because `file` is null until it succeeds. The column test
    // keeps a language from reading into the next row.
    if (!findSection(section, &file, &firstCell) || row < 0 || row >= file->rows || lang < 0 || lang > 5 ||
        firstCell + lang >= file->cols)
        return false;
    // With 14 columns, row 2, first cell 8 and language 3, the index is 2 * 14 + 8 + 3 = 39.
    const char* cell = file->cells[row * file->cols + firstCell + lang].text;
    if (!cell) return false;
    *text = cell;
    return true;
}

void XmlLoader::releaseTexts() {
    content_table::restoreBuiltInTexts();
}
