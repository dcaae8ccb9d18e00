// The text loader: reads the nineteen XML text files under "xml/" once at launch and puts every
// non-empty text they hold into its content-table cell, in place of the built-in text.
#pragma once

#include <cstddef>
#include <string>

class XmlLoader {
  public:
    // The loader, made on first use.
    static XmlLoader* getInstance();
    static void releaseInstance();

    // Does nothing: the loader keeps no state.
    void DataInit();
    // Runs the nineteen readers in their fixed order; a missing or broken file never stops the others.
    void LoadXmlFile();

    // Parses `size` bytes as the contents of text file `fileIndex` (0..18, the reading order) and fills
    // its table, exactly as its reader does with the file. Whatever parsed before an XML error is used.
    void LoadFromBuffer(int fileIndex, const void* data, size_t size);

    // The first text file the last LoadXmlFile could not read whole, as "<path>: what is wrong"
    // ("cannot be read", "it is not XML (... at byte N)", "it holds no <Root><Section>"); empty when
    // every file was read. A launch the player would see with blank labels is refused over it.
    static const std::string& firstProblem();

    static constexpr int kFileCount = 19;
    // The asset name of file `fileIndex` ("xml/UIText.xml" ...), or nullptr outside 0..18.
    static const char* fileName(int fileIndex);

    // Gives every cell that a file filled its built-in text back and frees the copies. For the
    // application's destruction and for tests: no text pointer taken from a copy may be used afterwards.
    static void releaseTexts();

    // A section of the text files by its element name ("UIText", "OpeningTalk", ...): the names
    // scripts use to point at a table's cell.
    static bool hasSection(const std::string& section);
    // Row `row` of the section in language `lang` (0..5) as the table holds it now (the file's
    // text, else the built-in one); false, leaving `text` alone, when the section has no such row
    // or the row no text in that language.
    static bool sectionText(const std::string& section, int row, int lang, std::string* text);

  private:
    XmlLoader();

    void Load_UIText();
    void Load_StageText();
    void Load_MonsterText();
    void Load_SmithText();
    void Load_ItemText();
    void Load_DiaryText();
    void Load_LeagueText();
    void Load_HuntTalkText();
    void Load_TourTalkText();
    void Load_LevelTalkText();
    void Load_LoveTalkText();
    void Load_RecipeTalkText();
    void Load_EndingTalkText();
    void Load_QuestTalkText();
    void Load_MenuTalkText();
    void Load_SmithTalkText();
    void Load_SmithResultText();
    void Load_OpeningTalkText();
    void Load_EtcTalkText();

    // Reads file `fileIndex` through the runtime's file utilities and hands it to LoadFromBuffer.
    void loadFile(int fileIndex);
    // LoadFromBuffer's work; what is wrong with the bytes is logged and noted when `sayWhatIsWrong`
    // (a file that could not be read at all has said so already).
    void fill(int fileIndex, const void* data, size_t size, bool sayWhatIsWrong);
    static void noteProblem(int fileIndex, const std::string& what);

    static XmlLoader* instance;
    static std::string problem;
};
