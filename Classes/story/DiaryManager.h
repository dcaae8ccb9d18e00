// The picture diary: one process-wide object that shows, on a host's layer, the pages of what the
// knight lived through while away (paying each entry's rewards and experience once, with a level-up
// page when she grows), the single result of a hunt, and the list of recorded events to replay.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"

namespace rt {
class Layer;
class Node;
class Sprite;
}  // namespace rt
class DataManager;
struct stDiaryInfo;

class DiaryManager {
  public:
    static DiaryManager* getInstance();
    static void releaseInstance();

    void DataInit();
    // Opens the diary in the mode, page and close-button state the caller has set.
    void InitDiary(rt::Layer* layer, int z);
    void Empty();     // tap area of every page
    void NextPage();  // Next while open
    void Next();
    void Prev();
    void CloseDiary();
    // Adds experience to the knight and performs the level-ups (never past the last level).
    void EXPUP(int exp);
    // Leaves for the replay of recorded event i (0-based).
    void doEventView(int index);
    void CreateDiary();
    void CreateLevelUp();

    // The host's scene is leaving: forget the layer and the page nodes, and close.
    void releaseNodes();

    // The entry whose page is showing: mode 1 the new entry at the page, mode 2 the single
    // result, mode 3 the kept diary at the page; nullptr when there is none.
    stDiaryInfo* currentEntry() const;
    // Pages of the current mode (entries, kept diaries, or event count / 10 + 1).
    int pageCount() const;

    int closed = 1;      // 1 while no diary shows
    int topPicture = 0;  // 1 while the cover picture of a reading-mode first page shows
    int levelUp = 0;     // 0 none, 1 a level-up page is due, 2 it shows
    int refresh = 0;     // 1 after a close; the host clears it
    int baseZ = 0;
    int language = 0;
    std::string fontPath;
    int fontSize[10] = {};

    rt::Layer* layerNode() const;

    // Opens the item-information popup (parent, z-order, item id): the hub's item popup unless replaced.
    std::function<void(rt::Layer*, int, int)> openItemInfo;

  private:
    DiaryManager();
    static DiaryManager* instance;

    // The language with its font and sizes, as the game-state manager has them now.
    void copyFontRow();
    // Sizes are 1..10; 0 (and anything outside) means the first size.
    int sizeOf(int k) const;
    void buildFrame(bool withButtons);
    void buildEntryPage(const stDiaryInfo& entry);
    void buildEventList();
    void addDateLine(int64_t time);
    void addRewardRow(const std::string& name, const std::string& value, float y, int nameSize,
                      int valueSize, int z);
    void addItemIcon(int itemId, int grade, bool touchable, bool tierBadge, int frameNumber);

    rt::WeakPtr<rt::Layer> layer_;
    rt::WeakPtr<rt::Sprite> topPictureNode_;
    rt::WeakPtr<rt::Sprite> background_;
    // The game-state manager of now (a reset or a restore may have made a new one).
    static DataManager* data();
    rt::Size visible_;
};
