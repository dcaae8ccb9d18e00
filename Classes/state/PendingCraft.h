// The craft whose mini-game has not given its piece yet. The craft takes the ingredients at once,
// so the job is kept in the store until the mini-game gives the piece; a game killed before its
// end (the process ended in the background) is settled by the next load, at the lowest grade.
#pragma once

class DataManager;

class PendingCraft {
  public:
    static constexpr const char* kTypeKey = "PendingCraftType";
    static constexpr const char* kRarityKey = "PendingCraftRarity";
    static constexpr const char* kItemKey = "PendingCraftItem";
    // The grade a settled craft gives: the lowest, as a game that scored nothing.
    static constexpr int kSettledGrade = 0;

    // Sets the manager's mini-game job (game type 1..3, table grade 1..5, InvenIndex) and keeps it
    // as the pending craft. Callers run it before the scene change to the mini-game.
    static void begin(DataManager& dm, int type, int rarity, int item);
    // Keeps the job already set in the manager as the pending craft (an order's job).
    static void keepJob(const DataManager& dm);

    static bool isPending();

    // One piece of `item` at `grade` into the inventory and the pending craft forgotten, in one
    // store step, so that neither a second piece nor a lost one can come of it.
    static void give(DataManager& dm, int item, int grade);

    // A pending craft whose game never ended (found by a load) or cannot be played: its piece is
    // given at the lowest grade and the pending craft forgotten. A record naming no inventory
    // line is logged and dropped without a piece. Nothing when nothing is pending.
    static void settle(DataManager& dm);
};
