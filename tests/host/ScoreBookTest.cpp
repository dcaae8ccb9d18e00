/*
 * Checks how ScoreBook reads its text file and writes it back. load() fills one map of best scores
 * and one of achievement progress, and submitScore() and updateAchievement() write to disk
 * themselves when they accept a value. The tests look at both sides: the maps in memory, and the
 * files that a write leaves in a fresh folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "host/ScoreBook.h"
#include "platform/TempFolder.h"
#include "runtime/platform/Log.h"

namespace {

using host::ScoreBook;

class ScoreBookFile : public ::testing::Test {
  protected:
    void SetUp() override { rt::LogSink::getInstance().setEcho(false); }
    // Must stay declared before path, whose initializer calls it: members are initialized in the
    // order they are declared.
    TempFolder folder;
    std::string path = folder.file("scores.txt");
};

TEST_F(ScoreBookFile, ReadsWhatMakesSenseAndSkipsTheRest) {
    struct Case {
        const char* what;
        const char* text;
        std::map<int, int> scores;
        std::map<int, int> achievements;
        // True when some line could not be understood. A repeated entry or a progress outside 0 to
        // 100 is put right on reading and does not count as damage.
        bool damaged;
    };
    const Case cases[] = {
        {"a clean file",
         "# comment\nleaderboard 0 150\nleaderboard 2 9\nachievement 4 100\n",
         {{0, 150}, {2, 9}},
         {{4, 100}},
         false},
        {"windows line ends and blank lines",
         "leaderboard 1 5\r\n\r\n  \nachievement 0 40\r\n",
         {{1, 5}},
         {{0, 40}},
         false},
        {"a repeated entry keeps the better",
         "leaderboard 0 10\nleaderboard 0 30\nleaderboard 0 20\n",
         {{0, 30}},
         {},
         false},
        {"progress out of range is clamped",
         "achievement 1 250\nachievement 2 -5\n",
         {},
         {{1, 100}, {2, 0}},
         false},
        {"an unknown kind", "trophy 1 1\nleaderboard 0 3\n", {{0, 3}}, {}, true},
        {"a word for a number",
         "leaderboard zero 3\nleaderboard 1 lots\nleaderboard 2 4\n",
         {{2, 4}},
         {},
         true},
        {"too many or too few words",
         "leaderboard 0\nleaderboard 1 2 3\nachievement 5 100\n",
         {},
         {{5, 100}},
         true},
        {"a number too big", "leaderboard 0 99999999999\n", {}, {}, true},
        {"binary junk", "\x01\x02\xff leaderboard\n", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one folder, so a copy left by an earlier damaged case would otherwise be
        // found in a later clean one.
        std::filesystem::remove(path + ".damaged");
        folder.write("scores.txt", c.text);
        ScoreBook book(path);
        book.load();
        EXPECT_EQ(book.scores(), c.scores);
        EXPECT_EQ(book.achievements(), c.achievements);
        // The first write keeps a damaged file aside, so nothing that was recorded is lost.
        book.submitScore(9, 1);
        // Board 9 is in none of the texts, so the score just submitted is a first one and surely
        // causes a write. It comes after the maps are compared, which it would change.
        EXPECT_EQ(std::filesystem::exists(book.damagedCopyPath()), c.damaged);
        if (c.damaged) {
            // The copy holds the text as it was found, unreadable lines included. No case contains
            // a zero byte, so comparing with a C string covers the whole file.
            EXPECT_EQ(TempFolder::read(book.damagedCopyPath()), c.text);
        }
    }
}

TEST_F(ScoreBookFile, WritesOnlyWhatChangesAndReadsItBack) {
    ScoreBook book(path);
    book.load();  // no file yet: an empty book
    EXPECT_TRUE(book.scores().empty());
    EXPECT_FALSE(std::filesystem::exists(path));

    EXPECT_TRUE(book.submitScore(0, 100));
    EXPECT_FALSE(book.submitScore(0, 100));  // a tie is no new best
    EXPECT_FALSE(book.submitScore(0, 40));
    EXPECT_TRUE(book.submitScore(0, 101));
    // A board without a score answers 0 from bestScore(), yet -3 is accepted: the first score is
    // decided by presence, not by comparing with that 0.
    EXPECT_TRUE(book.submitScore(1, -3));  // a first score counts whatever it is
    EXPECT_TRUE(book.updateAchievement(6, 0));
    EXPECT_TRUE(book.updateAchievement(6, 100));
    EXPECT_FALSE(book.updateAchievement(6, 50));
    EXPECT_EQ(book.bestScore(7), 0);
    // Tells a board never played from one whose best really is 0.
    EXPECT_FALSE(book.hasScore(7));

    // A second book on the same path knows only what reached the disk, which shows that the
    // accepted values were written without a separate save call.
    ScoreBook reread(path);
    reread.load();
    EXPECT_EQ(reread.scores(), (std::map<int, int>{{0, 101}, {1, -3}}));
    EXPECT_EQ(reread.achievements(), (std::map<int, int>{{6, 100}}));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
