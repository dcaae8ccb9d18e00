// An earlier keeper of the graded equipment inventory, kept whole although only the earlier
// crafting manager uses it: it mirrors the stored piece counts of every inventory line, knows the
// three equipped lines, and adds or removes pieces. The counts are the live game's own keys.
#pragma once

#include <vector>

// One inventory line (InvenIndex 0..88).
struct s_ItemData {
    int counts[5] = {};  // pieces of ItemGrade 0..4
    int total = 0;
    bool equipped = false;
    bool owned = true;  // cleared when the total is 0
};

class InvenManager {
  public:
    static InvenManager* getInstance();
    static void releaseInstance();

    // Reloads the equipped lines and every line's counts; a first start gets the starting gear.
    void ItemLoading();
    // Stored count of (line, grade) += delta.
    void SettingItem(int line, int grade, int delta);
    // Removes up to `count` pieces of one line, lowest grade first, never the equipped piece.
    void SellItem(int line, int count);

    std::vector<s_ItemData> lines;
    // Equipped lines (InvenIndex) and grades; -1 when nothing of that kind is equipped.
    int swordLine = -1;
    int armorLine = -1;
    int helmetLine = -1;
    int swordGrade = 0;
    int armorGrade = 0;
    int helmetGrade = 0;

    // The equipped line of the kind that `line` belongs to, and its grade.
    int equippedLineOfKind(int line) const;
    int equippedGradeOfKind(int line) const;

  private:
    InvenManager();
    void giveStartingGear();
    static InvenManager* instance;
};
