// The second root for pictures: searched after the asset folder, so a real picture dropped into
// the assets wins; a missing folder is said once and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"

namespace {

namespace fs = std::filesystem;
using rt::FileUtils;

// Builds a small asset folder and a small art folder in the temp directory, points the shared
// FileUtils at them for one test and puts the old roots back afterwards. Each file holds the name
// of the folder it lies in, so the text read back tells which root answered. The table of lookups
// covers the search order, and the two tests after it cover absolute paths and a missing art
// folder.
class PictureRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::LogSink::getInstance().setEcho(false);
        rt::LogSink::getInstance().clear();
        // The process id keeps test processes running side by side out of each other's files;
        // leftovers under a reused id are removed first.
        base_ = fs::temp_directory_path() / ("picture-root-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        write("assets/both.png", "asset");
        write("assets/asset_only.png", "asset");
        write("art/both.png", "art");
        write("art/art_only.png", "art");
        // The old roots must be read before the new ones are set, or TearDown would restore the
        // temporary folders.
        savedAssets_ = files().getAssetRoot();
        savedPictures_ = files().getPictureRoot();
        files().setAssetRoot((base_ / "assets").string());
        files().setPictureRoot((base_ / "art").string());
    }
    void TearDown() override {
        files().setAssetRoot(savedAssets_);
        files().setPictureRoot(savedPictures_);
        fs::remove_all(base_);
    }
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((base_ / name).parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be read at once.
        std::ofstream(base_ / name) << text;
    }
    static FileUtils& files() { return FileUtils::getInstance(); }
    fs::path base_;
    std::string savedAssets_, savedPictures_;
};

struct Lookup {
    const char* name;
    const char* file;
    const char* content;  // empty: not found
};

class PictureRootLookups : public PictureRoot, public ::testing::WithParamInterface<Lookup> {};

// Reading and the existence check must agree: a row with empty content expects no data, a false
// flag and no file. The row with a parent segment names a file that does exist when followed from
// the assets folder, so only a refusal makes it come back empty.
TEST_P(PictureRootLookups, FindTheAssetFirstThenTheArt) {
    const Lookup& c = GetParam();
    bool ok = false;
    std::vector<char> data = files().getDataFromFile(c.file, &ok);
    EXPECT_EQ(ok, *c.content != '\0');
    EXPECT_EQ(std::string(data.begin(), data.end()), c.content);
    EXPECT_EQ(files().isFileExist(c.file), *c.content != '\0');
}

INSTANTIATE_TEST_SUITE_P(Table, PictureRootLookups,
                         ::testing::Values(Lookup{"InBothTheAssetWins", "both.png", "asset"},
                                           Lookup{"OnlyAnAsset", "asset_only.png", "asset"},
                                           Lookup{"OnlyArt", "art_only.png", "art"},
                                           Lookup{"Neither", "nowhere.png", ""},
                                           Lookup{"ParentSegmentStillRefused", "../art/art_only.png", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureRoot, AnAbsolutePathUnderTheArtIsAccepted) {
    const std::string inside = (base_ / "art" / "art_only.png").string();
    // An accepted absolute path comes back unchanged, while one beside the two folders gives an
    // empty string.
    EXPECT_EQ(files().fullPathForFilename(inside), inside);
    EXPECT_TRUE(files().fullPathForFilename((base_ / "elsewhere.png").string()).empty());
}

TEST_F(PictureRoot, AMissingArtFolderIsSaidOnceAndLeftOff) {
    const std::string missing = (base_ / "no-art").string();
    // SetUp cleared the log and set a folder that exists, so the one line counted below comes from
    // these two calls.
    files().setPictureRoot(missing);
    files().setPictureRoot(missing);
    EXPECT_EQ(files().getPictureRoot(), "");
    EXPECT_EQ(rt::LogSink::getInstance().count("no picture folder"), 1u);
    // The art folder set by SetUp is no longer searched either, yet the assets still answer.
    EXPECT_FALSE(files().isFileExist("art_only.png"));
    EXPECT_TRUE(files().isFileExist("both.png"));
}

}  // namespace
